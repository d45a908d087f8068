/*
 * Tests the serial number helpers. MakeMinimal4CharNumber pads a number to four characters.
 * GetNextSorszam reads the newest rows of laptop_adatbazis and proposes the next free number.
 * SorszamAvailable checks one number with a single query. The database tests use the test::DbTest
 * fixture's db, ctx, prompter and progress. addSerials inserts rows in order, so each later value
 * is newer, which matters because the lookup sorts by id descending.
 */
#include "core/specs/serial.h"
#include "core/specs/specformat.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {
// Adds products with these serial numbers, oldest first.
void addSerials(test::TestDatabase& db, const QStringList& serials)
{
    // Each value goes through sqlQuote, so a quote inside a serial such as "it's" stays part of
    // the stored value.
    for (const QString& s : serials)
        db.exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ("_s + sqlQuote(s) + u");"_s);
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
    EXPECT_EQ(GetNextSorszam(*ctx), u"0000"_s);
}

TEST_F(SerialNumbersDb, SaleNumbersAreSkipped)
{
    // The newest row, AKC12, is ignored, and the number after the taken 1500 is proposed.
    addSerials(*db, {u"1499"_s, u"1500"_s, u"AKC12"_s});
    EXPECT_EQ(GetNextSorszam(*ctx), u"1501"_s);
}

TEST_F(SerialNumbersDb, TakenNumbersAreSkipped)
{
    // Rows are inserted out of order and the lowercase "akc12" is skipped too. The result 1503 is
    // the first number after the taken 1500 to 1502. The counter difference measures the database
    // queries made by this one call.
    addSerials(*db, {u"1501"_s, u"1502"_s, u"1499"_s, u"1500"_s,
                     u"akc12"_s});
    const qint64 before = ctx->counter()->count();
    EXPECT_EQ(GetNextSorszam(*ctx), u"1503"_s);
    // the ten newest, then the free test of 1500, 1501, 1502 and 1503
    EXPECT_EQ(ctx->counter()->count() - before, 5);
}

TEST_F(SerialNumbersDb, LeadingZerosAreNotKept)
{
    addSerials(*db, {u"0042"_s});
    // "0042" is read as the integer 42, and the next number is written without padding.
    EXPECT_EQ(GetNextSorszam(*ctx), u"43"_s);
}

TEST_F(SerialNumbersDb, OnlySaleNumbersFailTheDraw)
{
    QStringList serials;
    // Twelve rows, AKC0 to AKC11, with AKC11 the newest. Counting back ten rows reaches AKC2, and
    // that row is read as a number and fails with its text quoted in the message.
    for (int i = 0; i < 12; ++i)
        serials << u"AKC%1"_s.arg(i);
    addSerials(*db, serials);
    try {
        GetNextSorszam(*ctx);
        FAIL() << "no failure";
    } catch (const SpecFormatError& e) {
        // the tenth newest is AKC2
        EXPECT_EQ(e.message(), u"'AKC2' is not a valid integer value"_s);
    }
}

TEST_F(SerialNumbersDb, NotConnectedGivesNothing)
{
    // A context with no connection gives a null QString rather than throwing.
    AppContext offline(prompter, progress);
    EXPECT_EQ(GetNextSorszam(offline), QString());
}

TEST_F(SerialNumbersDb, FreeTest)
{
    addSerials(*db, {u"1500"_s, u"it's"_s});
    Query query(*ctx->connection());
    EXPECT_FALSE(SorszamAvailable(u"1500"_s, query, prompter));
    // The number is quoted inline in the SQL, and only the newest matching row is fetched.
    EXPECT_EQ(query.sql(), u"SELECT sorszam FROM laptop_adatbazis WHERE sorszam='1500' ORDER BY id DESC LIMIT 1;"_s);
    EXPECT_TRUE(SorszamAvailable(u"1501"_s, query, prompter));
    // A stored value that contains a quote is matched exactly. The text with quotes and OR is
    // compared as one value, matches no row, and so counts as available.
    EXPECT_FALSE(SorszamAvailable(u"it's"_s, query, prompter));
    EXPECT_TRUE(SorszamAvailable(u"x' OR '1'='1"_s, query, prompter));
    EXPECT_TRUE(prompter.messages.isEmpty());

    // Once the table is dropped the query fails. SorszamAvailable then answers true and shows one
    // message that starts with the SQL and the "SQL Return Message" header, separated by "\r\r".
    db->exec(u"DROP TABLE laptop_adatbazis;"_s);
    EXPECT_TRUE(SorszamAvailable(u"1500"_s, query, prompter));
    // ASSERT stops the test here, so messages[0] is never read from an empty list.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rSELECT sorszam FROM laptop_adatbazis WHERE sorszam='1500' ORDER BY id DESC LIMIT 1;\r\r"
        "SQL Return Message: \r\r"_s))
        << prompter.messages[0].toStdString();
}
