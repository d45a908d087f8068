#include "core/specs/serial.h"
#include "core/specs/specformat.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace vornelda;

namespace {
// Adds products with these serial numbers, oldest first.
void addSerials(test::TestDatabase& db, const QStringList& serials)
{
    for (const QString& s : serials)
        db.exec(QStringLiteral("INSERT INTO laptop_adatbazis (sorszam) VALUES (") + sqlQuote(s) + QStringLiteral(");"));
}
} // namespace

TEST(SerialNumbers, MakeMinimal4CharNumber)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"0", "0000"}, {"12", "0012"}, {"", "0000"}, {"1234", "1234"}, {"12345", "12345"}, {"akc", "0akc"}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeMinimal4CharNumber(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

using SerialNumbersDb = test::DbTest;

TEST_F(SerialNumbersDb, EmptyTableGivesFourZeros)
{
    EXPECT_EQ(GetNextSorszam(*ctx), QStringLiteral("0000"));
}

TEST_F(SerialNumbersDb, SaleNumbersAreSkipped)
{
    addSerials(*db, {QStringLiteral("1499"), QStringLiteral("1500"), QStringLiteral("AKC12")});
    EXPECT_EQ(GetNextSorszam(*ctx), QStringLiteral("1501"));
}

TEST_F(SerialNumbersDb, TakenNumbersAreSkipped)
{
    addSerials(*db, {QStringLiteral("1501"), QStringLiteral("1502"), QStringLiteral("1499"), QStringLiteral("1500"),
                     QStringLiteral("akc12")});
    const qint64 before = ctx->counter()->count();
    EXPECT_EQ(GetNextSorszam(*ctx), QStringLiteral("1503"));
    // the ten newest, then the free test of 1500, 1501, 1502 and 1503
    EXPECT_EQ(ctx->counter()->count() - before, 5);
}

TEST_F(SerialNumbersDb, LeadingZerosAreNotKept)
{
    addSerials(*db, {QStringLiteral("0042")});
    EXPECT_EQ(GetNextSorszam(*ctx), QStringLiteral("43"));
}

TEST_F(SerialNumbersDb, OnlySaleNumbersFailTheDraw)
{
    QStringList serials;
    for (int i = 0; i < 12; ++i)
        serials << QStringLiteral("AKC%1").arg(i);
    addSerials(*db, serials);
    try {
        GetNextSorszam(*ctx);
        FAIL() << "no failure";
    } catch (const SpecFormatError& e) {
        // the tenth newest is AKC2
        EXPECT_EQ(e.message(), QStringLiteral("'AKC2' is not a valid integer value"));
    }
}

TEST_F(SerialNumbersDb, NotConnectedGivesNothing)
{
    AppContext offline(prompter, progress);
    EXPECT_EQ(GetNextSorszam(offline), QString());
}

TEST_F(SerialNumbersDb, FreeTest)
{
    addSerials(*db, {QStringLiteral("1500"), QStringLiteral("it's")});
    Query query(*ctx->connection());
    EXPECT_FALSE(SorszamAvailable(QStringLiteral("1500"), query, prompter));
    EXPECT_EQ(query.sql(), QStringLiteral("SELECT sorszam FROM laptop_adatbazis WHERE sorszam='1500' ORDER BY id DESC LIMIT 1;"));
    EXPECT_TRUE(SorszamAvailable(QStringLiteral("1501"), query, prompter));
    EXPECT_FALSE(SorszamAvailable(QStringLiteral("it's"), query, prompter));
    EXPECT_TRUE(SorszamAvailable(QStringLiteral("x' OR '1'='1"), query, prompter));
    EXPECT_TRUE(prompter.messages.isEmpty());

    db->exec(QStringLiteral("DROP TABLE laptop_adatbazis;"));
    EXPECT_TRUE(SorszamAvailable(QStringLiteral("1500"), query, prompter));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(QStringLiteral(
        "Error in Query: \r\rSELECT sorszam FROM laptop_adatbazis WHERE sorszam='1500' ORDER BY id DESC LIMIT 1;\r\r"
        "SQL Return Message: \r\r")))
        << prompter.messages[0].toStdString();
}
