#include "core/catalog/productsource.h"
#include "core/db/connection.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Empty spec values of the summary's columns.
struct Specs {
    QString processzor = QStringLiteral("||||||");
    QString kijelzo = QStringLiteral("|||||");
    QString merevlemez = QStringLiteral("||||0|");
    QString memoria = QStringLiteral("|||");
    QString grafikus = QStringLiteral("||||");
    QString optikai = QStringLiteral("0|");
    QString g3 = QStringLiteral("0|");
    QString os = QString();
};
} // namespace

class ProductNameTest : public DbTest {
protected:
    QString add(const Specs& s, const QString& extra = {}, const QString& accessories = {})
    {
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, gyarto, nev, processzor, kijelzo, merevlemez, memoria, "
                                "grafikus_kartya, optikai_meghajto, `3g`, operacios_rendszer, extra_mezo, kiegeszitok) VALUES "
                                "('', 'Norvik', 'Arvel 15', %1, %2, %3, %4, %5, %6, %7, %8, %9, %10);")
                     .arg(sqlQuote(s.processzor), sqlQuote(s.kijelzo), sqlQuote(s.merevlemez), sqlQuote(s.memoria),
                          sqlQuote(s.grafikus), sqlQuote(s.optikai), sqlQuote(s.g3), sqlQuote(s.os), sqlQuote(extra))
                     .arg(sqlQuote(accessories)));
        return db->scalar(QStringLiteral("SELECT MAX(id) FROM laptop_adatbazis;"));
    }
    QString summary(const QString& id)
    {
        DirectProductSource source(*ctx->connection());
        return Termeknev_generator(source, prompter, id, QStringLiteral("hu"));
    }
};

TEST_F(ProductNameTest, SummaryRules)
{
    struct Case {
        const char* what;
        Specs specs;
        const char* expected;
    };
    auto with = [](auto set) { Specs s; set(s); return s; };
    const Case cases[] = {
        {"core removed", with([](Specs& s) { s.processzor = "Talvia|Core i5-3210M|2.5|3M|2|"; }), "i5-3210M"},
        {"upper-case CORE", with([](Specs& s) { s.processzor = "Talvia|CORE i7-4700MQ|2.4|6M|4|"; }), "i7-4700MQ"},
        {"pentium dual-core", with([](Specs& s) { s.processzor = "Talvia|Pentium Dual-Core T4500|2.3|1M|2|"; }), "T4500"},
        {"empty processor, display", with([](Specs& s) { s.kijelzo = "15.6\"|HD|1366x768|LED||"; }), ", 15.6HD"},
        {"two disks", with([](Specs& s) { s.merevlemez = "1|500GB|SATA|5400rpm|1^2|128GB|SSD||1"; }), ", 500GB+128GB"},
        {"graphics first entry only", with([](Specs& s) { s.grafikus = "Quenar|dedikált|QX 640M| 2GB |DDR5^Quenar|integrált|HD 4000||"; }), ", QX 640M 2GB"},
        {"graphics without type", with([](Specs& s) { s.grafikus = "Quenar|dedikált||2GB|DDR5"; }), ""},
        {"dvd before blu", with([](Specs& s) { s.optikai = "1|Blu-ray / DVD combo"; }), ", DVD RW"},
        {"blu", with([](Specs& s) { s.optikai = "1|BluRay író"; }), ", Blu-Ray"},
        {"drive not present", with([](Specs& s) { s.optikai = "0|DVD"; }), ""},
        {"3g", with([](Specs& s) { s.g3 = "1|HSPA+"; }), ", HSPA+"},
        {"windows 8.1", with([](Specs& s) { s.os = "Windows 8.1 64bit"; }), ", Win8"},
        {"windows 7 and 8", with([](Specs& s) { s.os = "Windows 8 Pro (Windows 7 downgrade)"; }), ", Win8"},
        {"mac", with([](Specs& s) { s.os = "Mac OS X"; }), ", OS X"},
        {"freedos", with([](Specs& s) { s.os = "FreeDOS"; }), ""},
        {"all parts", with([](Specs& s) {
             s.processzor = "Talvia|Core i3-2350M|2.3|3M|2|";
             s.kijelzo = "13.3\"|HD+|1600x900|LED||";
             s.merevlemez = "1|320GB|SATA|5400rpm|1";
             s.memoria = "4GB|DDR3|1333MHz|";
             s.grafikus = "Talvia|integrált|HD 3000||";
             s.optikai = "1|DVD író";
             s.g3 = "1|3G";
             s.os = "Linux";
         }), "i3-2350M, 13.3HD+, 320GB, 4GB, HD 3000, DVD RW, 3G, Linux"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(summary(add(c.specs)).toStdString(), c.expected) << c.what;
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProductNameTest, ShortSpecTextsAreReportedPartByPart)
{
    Specs s;
    s.processzor = QStringLiteral("Talvia");            // no type item
    s.grafikus = QStringLiteral("Quenar|dedikált|QX 640M"); // type, but no memory item
    s.memoria = QStringLiteral("8GB|DDR3|1600MHz|");
    const QString id = add(s);
    EXPECT_EQ(summary(id).toStdString(), ", 8GB, QX 640M");
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0], QStringLiteral("Error in Query: \r\rSELECT processzor FROM laptop_adatbazis WHERE id='%1';").arg(id));
    EXPECT_EQ(prompter.messages[1], QStringLiteral("Error in Query: \r\rSELECT grafikus_kartya FROM laptop_adatbazis WHERE id='%1';").arg(id));
}

TEST_F(ProductNameTest, FullNameWithTranslatedAccessoriesAndExtraText)
{
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES "
                            "('', 'Táska, egér', 'SK', 'Taška, myš'), ('', ' ', 'SK', ' '),"
                            "('', 'Limitált', 'SK', 'Limitovaná stará'), ('', 'Limitált', 'SK', 'Limitovaná');"));
    Specs s;
    s.processzor = QStringLiteral("Talvia|Core i5-3210M|2.5|3M|2|");
    const QString id = add(s, QStringLiteral("Limitált"), QStringLiteral("  Táska; egér ;"));
    DirectProductSource source(*ctx->connection());
    Dictionary dict(*ctx->connection(), prompter);
    // The trailing ";" becomes "," and stays: the dictionary is asked for "Táska, egér ,".
    prompter.answerText(QStringLiteral("Taška, myš,"));
    EXPECT_EQ(Generate_name(source, dict, prompter, id, QStringLiteral("sk")).toStdString(),
              "Norvik Arvel 15 - i5-3210M Taška, myš, Limitovaná");

    const QString spaces = add(s, QStringLiteral(" "));
    EXPECT_EQ(Generate_name(source, dict, prompter, spaces, QStringLiteral("sk")).toStdString(),
              "Norvik Arvel 15 - i5-3210M  ");

    EXPECT_EQ(Generate_name(source, dict, prompter, QStringLiteral("9999"), QStringLiteral("sk")).toStdString(), "");
    EXPECT_EQ(summary(QStringLiteral("9999")).toStdString(), "");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductNameTest, BatchedReadingGivesTheSameNames)
{
    QStringList ids;
    for (const char* os : {"Windows 7", "Android 4.2", "MeeGo"}) {
        Specs s;
        s.processzor = QStringLiteral("Talvia|Atom N2600|1.6|1M|2|");
        s.os = QString::fromLatin1(os);
        ids << add(s);
    }
    DirectProductSource direct(*ctx->connection());
    BatchedProductSource batched(*ctx->connection(), ids);
    Dictionary dict(*ctx->connection(), prompter);
    for (const QString& id : ids)
        EXPECT_EQ(Generate_name(direct, dict, prompter, id, QStringLiteral("hu")),
                  Generate_name(batched, dict, prompter, id, QStringLiteral("hu")));
}
