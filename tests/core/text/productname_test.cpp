/*
 * Checks the product summary from Termeknev_generator and the full name from Generate_name, both
 * built from one laptop_adatbazis row of pipe-separated spec columns. Each case inserts a fresh
 * row with a fixed maker and model through add, with column values defaulting to the empty layouts
 * in Specs. The row is read back through a DirectProductSource. Covered are the summary rules, the
 * error messages for spec texts with too few items, translation of accessories and extra text
 * through a Dictionary, and equality of names from direct and batched sources. The shared prompter
 * records messages and supplies prepared answers.
 */
#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Empty spec values of the summary's columns.
struct Specs {
    // Each default keeps its column's item layout, so a case can replace one column and leave the
    // others empty without a reported error.
    QString processzor = u"||||||"_s;
    QString kijelzo = u"|||||"_s;
    QString merevlemez = u"||||0|"_s;
    QString memoria = u"|||"_s;
    QString grafikus = u"||||"_s;
    QString optikai = u"0|"_s;
    QString g3 = u"0|"_s;
    QString os = QString();
};
} // namespace

class ProductNameTest : public DbTest {
protected:
    QString add(const Specs& s, const QString& extra = {}, const QString& accessories = {})
    {
        // Each value passes through sqlQuote, so quotes and the '"' inside display texts reach the
        // table as written.
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto, nev, processzor, kijelzo, merevlemez, memoria, "
                                "grafikus_kartya, optikai_meghajto, `3g`, operacios_rendszer, extra_mezo, kiegeszitok) VALUES "
                                "('', 'Norvik', 'Arvel 15', %1, %2, %3, %4, %5, %6, %7, %8, %9, %10);"_s
                     .arg(sqlQuote(s.processzor), sqlQuote(s.kijelzo), sqlQuote(s.merevlemez), sqlQuote(s.memoria),
                          sqlQuote(s.grafikus), sqlQuote(s.optikai), sqlQuote(s.g3), sqlQuote(s.os), sqlQuote(extra))
                     .arg(sqlQuote(accessories)));
        // Returns the largest id, which is the row just inserted as long as only this test writes
        // to the table.
        return db->scalar(u"SELECT MAX(id) FROM laptop_adatbazis;"_s);
    }
    QString summary(const QString& id)
    {
        DirectProductSource source(*ctx->connection());
        // Summaries are always built for the hu site.
        return Termeknev_generator(source, prompter, id, u"hu"_s);
    }
};

TEST_F(ProductNameTest, SummaryRules)
{
    struct Case {
        const char* what;
        Specs specs;
        const char* expected;
    };
    // Starts from the empty defaults and lets each case change only the columns it names.
    auto with = [](auto set) { Specs s; set(s); return s; };
    // The cases expect a 'Core' word in any letter case and 'Pentium Dual-Core' to be dropped from
    // the processor, and only the first '^'-separated graphics entry to count. A DVD mention wins
    // over Blu-ray, while FreeDOS and an absent drive add nothing. When the processor part is
    // empty, the rest still begins with ', '.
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
             // With every part set, the summary joins the parts in column order with ', ' and no
             // leading separator.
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
    // Each case inserts its own row, so earlier rows can't affect later results.
    for (const Case& c : cases)
        EXPECT_EQ(summary(add(c.specs)).toStdString(), c.expected) << c.what;
    // None of the rule cases may report a query error.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProductNameTest, ShortSpecTextsAreReportedPartByPart)
{
    Specs s;
    s.processzor = u"Talvia"_s;            // no type item
    s.grafikus = u"Quenar|dedikált|QX 640M"_s; // type, but no memory item
    s.memoria = u"8GB|DDR3|1600MHz|"_s;
    const QString id = add(s);
    // The processor adds nothing, and the graphics name still appears without a memory size.
    EXPECT_EQ(summary(id).toStdString(), ", 8GB, QX 640M");
    ASSERT_EQ(prompter.messages.size(), 2);
    // Each message carries the query of the column whose text had too few items, processor first
    // and graphics second.
    EXPECT_EQ(prompter.messages[0], u"Error in Query: \r\rSELECT processzor FROM laptop_adatbazis WHERE id='%1';"_s.arg(id));
    EXPECT_EQ(prompter.messages[1], u"Error in Query: \r\rSELECT grafikus_kartya FROM laptop_adatbazis WHERE id='%1';"_s.arg(id));
}

TEST_F(ProductNameTest, FullNameWithTranslatedAccessoriesAndExtraText)
{
    // 'Limitált' has two Slovak translations, and the name expects the later row's 'Limitovaná'.
    // The ' ' row maps a single space to itself.
    db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES "
                            "('', 'Táska, egér', 'SK', 'Taška, myš'), ('', ' ', 'SK', ' '),"
                            "('', 'Limitált', 'SK', 'Limitovaná stará'), ('', 'Limitált', 'SK', 'Limitovaná');"_s);
    Specs s;
    s.processzor = u"Talvia|Core i5-3210M|2.5|3M|2|"_s;
    // Leading spaces and ';' separators in the accessories are turned into a comma-separated text
    // before translation.
    const QString id = add(s, u"Limitált"_s, u"  Táska; egér ;"_s);
    DirectProductSource source(*ctx->connection());
    Dictionary dict(*ctx->connection(), prompter);
    // The trailing ";" becomes "," and stays: the dictionary is asked for "Táska, egér ,".
    prompter.answerText(u"Taška, myš,"_s);
    EXPECT_EQ(Generate_name(source, dict, prompter, id, u"sk"_s).toStdString(),
              "Norvik Arvel 15 - i5-3210M Taška, myš, Limitovaná");

    // An extra text of one space leaves the name ending in two spaces.
    const QString spaces = add(s, u" "_s);
    EXPECT_EQ(Generate_name(source, dict, prompter, spaces, u"sk"_s).toStdString(),
              "Norvik Arvel 15 - i5-3210M  ");

    // An id with no row gives an empty name and an empty summary without any message.
    EXPECT_EQ(Generate_name(source, dict, prompter, u"9999"_s, u"sk"_s).toStdString(), "");
    EXPECT_EQ(summary(u"9999"_s).toStdString(), "");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductNameTest, BatchedReadingGivesTheSameNames)
{
    QStringList ids;
    // Three rows that differ only in the operating system.
    for (const char* os : {"Windows 7", "Android 4.2", "MeeGo"}) {
        Specs s;
        s.processzor = u"Talvia|Atom N2600|1.6|1M|2|"_s;
        s.os = QString::fromLatin1(os);
        ids << add(s);
    }
    DirectProductSource direct(*ctx->connection());
    BatchedProductSource batched(*ctx->connection(), ids);
    Dictionary dict(*ctx->connection(), prompter);
    // The same dictionary serves both sources, so only the reading path differs.
    for (const QString& id : ids)
        EXPECT_EQ(Generate_name(direct, dict, prompter, id, u"hu"_s),
                  Generate_name(batched, dict, prompter, id, u"hu"_s));
}
