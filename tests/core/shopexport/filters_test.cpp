/*
 * Tests the filter export of the shops: the text rules that turn spec fields into filter values
 * (processor family, graphics chip, colour, operating system), the per-type file prefixes and
 * column labels, and whole Generate_FILTER runs. Whole-run tests write into the fixture's site
 * folders and compare against reviewed files. The run-cache tests run the picture, custom field
 * and filter generators together, once with the cache and once with a statement per field. They
 * compare the bytes, the messages and the number of statements.
 */
#include "core/shopexport/customfields.h"
#include "core/export/exportfile.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/pictures.h"
#include "core/export/productfields.h"
#include "shopfixture.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace vornelda;
using namespace vornelda::test;

namespace {

// One case of a text rule: a and b are the inputs and expected is the result. b is empty for
// one-argument rules and is the site for the prefixes.
struct TextCase {
    const char* a;
    const char* b;
    const char* expected;
};

// The generation comes from the model number after the dash: four digits give their first digit
// (3210M to 3rd, 4700MQ to 4th), and three digits give 1st (520M, 740QM). The vendor is
// capitalised, every series in the text is kept, and an empty model gives Egyéb. AMD names are cut
// at the dash except E types, C-50 loses its dash, and an unknown family gives Egyéb. Other
// vendors give their family name, and N/A gives empty text.
TEST(FilterValues, ProcessorFamily)
{
    const TextCase cases[] = {
        {"Intel", "Core i5-3210M", "Intel i5 (3rd Generation)"},
        {"Intel", "Core i5-520M", "Intel i5 (1st Generation)"},
        {"Intel", "Core i7-4700MQ", "Intel i7 (4th Generation)"},
        {"Intel", "Core i3-2350M", "Intel i3 (2nd Generation)"},
        {"Intel", "Core i7-740QM", "Intel i7 (1st Generation)"},
        {"Intel", "Core i7-5500U", "Intel i7 (5th Generation)"},
        {"Intel", "Core i5 M450", "Intel i5"},          // no "-": no generation
        {"Intel", "Core i5-M450", "Intel i5"},          // no digit after the "-": no generation
        {"Intel", "CORE I5-3317U", "Intel i5 (3rd Generation)"}, // the series ignore case
        {"Intel", "Core i5-3317u i7", "Intel i5 i7 (3rd Generation)"},
        {"Intel", "Atom N2600", "Intel Atom"},
        {"intel", "Core 2 Duo T6600", "Intel Core 2 Duo"},
        {"Intel", "Pentium B960", "Intel Pentium"},
        {"Intel", "Celeron 847", "Intel Celeron"},
        {"Intel", "Xeon E3", "Intel Xeon"},
        {"Intel", "", "Intel Egyéb"},
        {"AMD", "A6-4400M", "AMD A6"},
        {"AMD", "E-350", "AMD E-350"},
        {"AMD", "E-450", "AMD E-450"},
        {"AMD", "A10-4600M", "AMD A10"},
        {"AMD", "A4-3300M", "AMD A4"},
        {"AMD", "C-50", "AMD C50"},
        {"AMD", "C60", "AMD C60"},
        {"AMD", "E2-1800", "AMD E2"},
        {"AMD", "Phenom II N660", "AMD Phenom"},
        {"AMD", "FX-8800P", "AMD Egyéb"},
        {"ARM", "nVidia Tegra 3", "nVidia"},
        {"ARM", "Cortex A9", "Cortex"},
        {"", "Qualcomm Snapdragon", "Qualcomm"},
        {"", "N/A", ""},
        {"", "", "Egyéb"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(GetTipus(QString::fromUtf8(c.a), QString::fromUtf8(c.b)).toStdString(), c.expected)
            << c.a << " / " << c.b;
    // Gives the English ordinal suffix of one digit; 0 gives nothing.
    EXPECT_EQ(GetFokozas("1").toStdString(), "st");
    EXPECT_EQ(GetFokozas("2").toStdString(), "nd");
    EXPECT_EQ(GetFokozas("3").toStdString(), "rd");
    EXPECT_EQ(GetFokozas("9").toStdString(), "th");
    EXPECT_EQ(GetFokozas("0").toStdString(), "");
}

// Values keep series and model, written Geforce, and drop memory sizes, DirectX and text after a +
// or ;. Runs of blanks are collapsed, and an unknown NVIDIA line gives Egyéb.
TEST(FilterValues, GraphicsChips)
{
    const TextCase nvidia[] = {
        {"GeForce GT 740M 2GB DDR3", "", "Geforce GT 740M"},
        {"Geforce GT 540M", "", "Geforce GT 540M"},
        {"GeForce GT 630M + Intel HD", "", "Geforce GT 630M"},
        {"GeForce GT 555M; 3GB", "", "Geforce GT 555M"},
        {"GeForce GTX 670MX DirectX 11 3GB", "", "Geforce GTX 670MX"},
        {"GeForce Dual GT 750M 2 x", "", "Geforce Dual GT 750M"},
        {"GeForce  GT   720M", "", "Geforce GT 720M"},
        {"Quadro K1000M 2GB", "", "Quadro K1000M"},
        {"ION 2 512MB", "", "ION 2"},
        {"NVS 5200M", "", "Egyéb"},
    };
    for (const TextCase& c : nvidia)
        EXPECT_EQ(NvidiaFilterValue(QString::fromUtf8(c.a)).toStdString(), c.expected) << c.a;
    // Radeon values keep Mobility when present, put HD before the model past a DirectX11 in
    // between, and a Robson text gives just Robson.
    const TextCase amd[] = {
        {"Radeon HD 7670M 2GB DDR3", "", "Radeon HD 7670M"},
        {"Radeon HD 7520G DirectX 11 Dual Graphics 1GB", "", "Radeon HD 7520G"},
        {"Mobility Radeon HD 5470 + CrossFire", "", "Mobility Radeon HD 5470"},
        {"Radeon HD 6650M CrossFire", "", "Radeon HD 6650M"},
        {"Radeon DirectX11 HD 6470M", "", "Radeon HD 6470M"},
        {"Mobility Radeon Robson", "", "Robson"},
    };
    for (const TextCase& c : amd)
        EXPECT_EQ(AmdFilterValue(QString::fromUtf8(c.a)).toStdString(), c.expected) << c.a;
}

TEST(FilterValues, ColoursOperatingSystemsAndTexts)
{
    // Colours come from the type code, the last matching code deciding, so HOT_PINK gives Pink.
    // Trailing blanks do not matter, and a code with no colour gives empty text.
    const TextCase colours[] = {
        {"AR15-HOT_PINK", "", "Pink"},     // after PINK matched
        {"X-BROWN_CLEMENTINE", "", "Clementine barna"},
        {"X-GOLDROSE", "", "Aranyrózsa"},
        {"X-BRONZE", "", "Bronz"},
        {"X-SILVER ", "", "Ezüst"},
        {"X-silver", "", ""},              // codes are matched in capitals only
        {"", "", ""},
        {"Q15", "", ""},
    };
    for (const TextCase& c : colours)
        EXPECT_EQ(ColourOfType(QString::fromUtf8(c.a)).toStdString(), c.expected) << c.a;
    // Bit counts and brackets are dropped, and a bare Windows gains the Microsoft prefix. Vista
    // and XP without an edition get a default one, and Windows RT without a number gives just
    // Microsoft. Linux versions are dropped, and FreeDOS maps to a fixed text.
    const TextCase systems[] = {
        {"Microsoft Windows 8 64bit", "", "Microsoft Windows 8"},
        {"Microsoft Windows 8 Professional", "", "Microsoft Windows 8 Professional"},
        {"Microsoft Windows RT", "", "Microsoft"},
        {"Microsoft Windows 8 RT", "", "Microsoft Windows 8 RT"},
        {"Microsoft Windows 7 Home Premium 64bit", "", "Microsoft Windows 7 Home Premium"},
        {"Windows 7 Professional", "", "Microsoft Windows 7 Professional"}, // as the templates write it
        {"Microsoft Windows 7 Starter", "", "Microsoft Windows 7 Starter"},
        {"Microsoft Windows Vista Business", "", "Microsoft Windows Vista Business"},
        {"Microsoft Windows Vista", "", "Microsoft Windows Vista Home Premium"},
        {"Microsoft Windows XP", "", "Microsoft Windows XP Home"},
        {"Microsoft Windows 8 Professional (Windows 7 Professional)", "",
         "Microsoft Windows 8 Professional Windows 7 Professional"},
        {"Suse Linux", "", "Suse Linux"},
        {"Ubuntu Linux 12.04", "", "Ubuntu Linux"},
        {"Linux", "", "Linux"},
        {"Android 4.1", "", "Android"},
        {"MeeGo", "", "Intel Meego"},
        {"Mac OS X Lion", "", "Mac OS X"},
        {"FreeDOS", "", "Operációs rendszer nélkül"},
    };
    for (const TextCase& c : systems)
        EXPECT_EQ(OperatingSystemFilterValue(QString::fromUtf8(c.a)).toStdString(), c.expected) << c.a;

    // MakeValid trims blanks and the inch mark. LastPos gives the 1-based position of the last
    // match, 5 for ab in xAbyab, and 0 when there is none. CollapseSpaces turns each run of blanks
    // into one.
    EXPECT_EQ(MakeValid(" 15.6\" ").toStdString(), "15.6");
    EXPECT_EQ(LastPos("ab", "xAbyab"), 5);
    EXPECT_EQ(LastPos("q", "xAbyab"), 0);
    EXPECT_EQ(CollapseSpaces("a     b  c").toStdString(), "a b c");
}

// Each shop knows only its own type names: Notebook gives nothing on hu, Laptop gives nothing on
// sk, and the unknown site de gives nothing.
TEST(FilterNames, PrefixesAndLabels)
{
    const TextCase prefixes[] = {
        {"Laptop", "hu", "laptop_"},
        {"Tablet", "hu", "tablet_"},
        {"Asztali PC", "hu", "asztali_"},
        {"Minden egyben PC - AIO PC", "hu", "aio_"},
        {"Laptop tablet", "hu", "tablet_"}, // the last match wins
        {"Notebook", "hu", ""},
        {"Notebooky", "sk", "ntb_"},
        {"Stolne PC", "cz", "stolne_"},
        {"Tablety", "sk", "tabl_"},
        {"All-in-One PC", "cz", "aio_"},
        {"Laptop", "sk", ""},
        {"Laptop", "de", ""},
    };
    for (const TextCase& c : prefixes)
        EXPECT_EQ(GetPreHeader(QString::fromUtf8(c.a), c.b).toStdString(), c.expected) << c.a << " " << c.b;

    // hu maps column names to labels and passes unknown names through. cz keeps every name as it
    // is, and those names equal the sk header of oszlop_db entries.
    EXPECT_EQ(ChangeNameForSite("hu", "gyarto").toStdString(), "Gyártó");
    EXPECT_EQ(ChangeNameForSite("hu", "billentyuzetvilagitas").toStdString(), "Billentyûzet világítás");
    EXPECT_EQ(ChangeNameForSite("hu", "product_sku").toStdString(), "product_sku");
    EXPECT_EQ(ChangeNameForSite("sk", "touchscreen").toStdString(), "Obrazovka (TouchScreen)");
    EXPECT_EQ(ChangeNameForSite("sk", "vyrobca").toStdString(), "vyrobca");
    for (const QString& name : FilterColumnNames("cz"))
        EXPECT_EQ(ChangeNameForSite("cz", name), name);
    EXPECT_EQ(FilterColumnNames("cz"), header_s_sk());
    EXPECT_EQ(FilterColumnNames("hu").size(), oszlop_db);
    EXPECT_EQ(header_s_sk().size(), oszlop_db);
    // Characters a file name cannot take, / and : here, become underscores.
    EXPECT_EQ(filterFileName("Laptop").toStdString(), "filter_Laptop.csv");
    EXPECT_EQ(filterFileName("A/B:C").toStdString(), "filter_A_B_C.csv");
}

class FilterExportTest : public ShopFilesTest {
protected:
    QStringList filesIn(const QString& site) const
    {
        // Sorted by name, so the expected lists are alphabetical.
        QStringList names = QDir(siteFolder(site)).entryList(QDir::Files, QDir::Name);
        return names;
    }
};

// One filter file is written per product type, named by the type's label in the shop's language,
// besides filter_parameters.csv.
TEST_F(FilterExportTest, FilesEqualTheReviewedOnesForBothShops)
{
    loadCatalogue();
    for (const QString site : {"hu", "sk"}) {
        ensureExportFolder(ctx->applicationpath, site);
        auto run = makeRun();
        Generate_FILTER(*run, ids, site);
        expectGolden(site, "filter_parameters.csv");
    }
    EXPECT_EQ(filesIn("hu"), (QStringList{"filter_Laptop.csv", "filter_Tablet.csv", "filter_parameters.csv"}));
    EXPECT_EQ(filesIn("sk"), (QStringList{"filter_Notebooky.csv", "filter_Tablety.csv", "filter_parameters.csv"}));
    expectGolden("hu", "filter_Laptop.csv");
    expectGolden("hu", "filter_Tablet.csv");
    expectGolden("sk", "filter_Notebooky.csv");
    expectGolden("sk", "filter_Tablety.csv");
    EXPECT_EQ(prompter.messages, QStringList());
    EXPECT_TRUE(prompter.textPrompts.empty());
    // Two product types: 2 x 26 parameter lines after the header.
    EXPECT_EQ(readAll(siteFolder("hu") + "filter_parameters.csv").count("\r\n"), 53);
}

// The warranty is column 27 of the line and is worded per shop; a product without a warranty gives
// empty text.
TEST_F(FilterExportTest, WarrantyMonthsInTheShopsLanguage)
{
    loadCatalogue();
    auto run = makeRun();
    EXPECT_EQ(Generate_Filter_jotallas(*run, ids[0], "hu").toStdString(), "24 hónap");
    EXPECT_EQ(Generate_Filter_line(*run, ids[0], "hu")[27].toStdString(), "24 hónap");
    EXPECT_EQ(Generate_Filter_line(*run, ids[0], "sk")[27].toStdString(), "24 mesiacov");
    EXPECT_EQ(Generate_Filter_jotallas(*run, ids[2], "hu").toStdString(), "");
    // The Hungarian values stay Hungarian, whichever shops are ticked.
    run->options().tick(u"sk"_s);
    EXPECT_EQ(Generate_Filter_line(*run, ids[0], "hu")[1].toStdString(), "Laptop");
}

// Spec texts are lists of | separated items, the text after ^ being a second entry. Each item a
// column needs but the text lacks adds one message holding the failed statement. So processzor
// fails once, grafikus_kartya twice and merevlemez three times, and values set before a failure
// stay.
TEST_F(FilterExportTest, SpecTextWithTooFewItemsIsReportedAndKeepsTheValueSoFar)
{
    const QString id = addProduct({{"sorszam", "1"},
                                   {"processzor", "Intel Core i5"},
                                   {"grafikus_kartya", "1|nVidia|GeForce GT 540M 1GB|1GB|DDR3||1^2|ATI"},
                                   {"merevlemez", "500GB SATA"}});
    auto run = makeRun(true, {id});
    const FilterRow row = Generate_Filter_line(*run, id, "hu");
    EXPECT_EQ(row[3].toStdString(), "Intel Core i5"); // item 0 is there
    EXPECT_EQ(row[4].toStdString(), "");              // item 1 is not
    EXPECT_EQ(row[10].toStdString(), "Geforce GT 540M"); // set by the first entry before the second failed
    EXPECT_EQ(row[12].toStdString(), "");
    EXPECT_EQ(row[13].toStdString(), "");
    const auto statement = [&](const QString& column) -> QString {
        return "Error in Query: \r\rSELECT " + column + " FROM laptop_adatbazis WHERE id='" + id + "';\r\r";
    };
    EXPECT_EQ(prompter.messages,
              (QStringList{statement("processzor"), statement("grafikus_kartya"), statement("grafikus_kartya"),
                           statement("merevlemez"), statement("merevlemez"), statement("merevlemez")}));
}

// Titles count the products. Percents go 0, 33, 67, 100, with 2 of 3 being 66.7 and rounded to 67,
// and then 0 again. The logs list each product, then each category's header and data, then the
// parameters.
TEST_F(FilterExportTest, RunShowsItsProgress)
{
    loadCatalogue();
    ensureExportFolder(ctx->applicationpath, "hu");
    auto run = makeRun();
    Generate_FILTER(*run, {}, "hu");
    EXPECT_TRUE(progress.windows.empty());
    Generate_FILTER(*run, ids, "hu");
    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& w = *progress.windows[0];
    EXPECT_EQ(w.titles, (QStringList{":: GENERATE :: Progress windows (Type: Filter :: Site: HU)",
                                     ":: GENERATE :: Progress windows (Type: Filter :: Site: HU) 1 of 3",
                                     ":: GENERATE :: Progress windows (Type: Filter :: Site: HU) 2 of 3",
                                     ":: GENERATE :: Progress windows (Type: Filter :: Site: HU) 3 of 3"}));
    EXPECT_EQ(w.percents, (QList<int>{0, 33, 67, 100, 0}));
    // The resolution of the first product holds "~", which the log names.
    EXPECT_EQ(w.logs, (QStringList{"Export starting..", "Creating filters for product With ID: " + ids[0],
                                   "Product With ID: " + ids[0]
                                       + " has the text delimiter \"~\" in the field kijelzofelbontas of "
                                         "hu/filter_Laptop.csv; the shop's importer will split it there.",
                                   "Creating filters for product With ID: " + ids[1],
                                   "Creating filters for product With ID: " + ids[2],
                                   "Exporting filters for category: Laptop", "Exporting header...",
                                   "Exporting Data...", "Exporting filters for category: Tablet",
                                   "Exporting header...", "Exporting Data...", "Exporting filter parameters...",
                                   "Exporting header...", "Exporting data..."}));
}

TEST_F(FilterExportTest, MissingFolderEndsTheRunAndLeavesNoFile)
{
    loadCatalogue();
    auto run = makeRun();
    // When the run fails, not even the site folder is created.
    EXPECT_THROW(Generate_FILTER(*run, ids, "hu"), ExportWriteError);
    EXPECT_FALSE(QFileInfo::exists(siteFolder("hu")));
}

// Every shop file of the three generators, with the run cache and with a statement per
// field: the same bytes, the same messages.
TEST_F(FilterExportTest, RunCacheWritesTheSameFilesAsStatementsPerField)
{
    // The three catalogue products, plus the one added below.
    loadCatalogue();
    // A product whose texts the readers cannot take apart, so messages are compared too.
    ids.append(addProduct({{"sorszam", "11203"}, {"gyarto", "Ostrel"}, {"processzor", "Intel Core i7"},
                           {"usb", "2 x USB"}}));
    // Index 0 holds the cached pass, and index 1 the pass with a statement per field.
    QMap<QString, QByteArray> files[2];
    QStringList messages[2];
    for (const bool cached : {true, false}) {
        // A fresh folder per pass keeps the relative paths equal and leaves no file of the first
        // pass behind.
        QTemporaryDir dir;
        ctx->applicationpath = dir.path() + "/";
        prompter.messages.clear();
        for (const QString site : {"hu", "sk"}) {
            ensureExportFolder(ctx->applicationpath, site);
            auto run = makeRun(cached);
            writePictureFiles(*run, ids, site);
            Generate_CUSTOM_FIELDS(*run, ids, site);
            Generate_FILTER(*run, ids, site);
        }
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keys are paths relative to the pass folder, such as export/hu/filter_.csv.
            files[cached ? 0 : 1].insert(QDir(dir.path()).relativeFilePath(path), readAll(path));
        }
        messages[cached ? 0 : 1] = prompter.messages;
    }
    EXPECT_EQ(files[0].keys(), files[1].keys());
    // Per shop: four picture files, the custom fields, the parameters and three filter
    // files (the new product has no main category, so its type is empty).
    EXPECT_EQ(files[0].size(), 2 * (4 + 1 + 1 + 3));
    EXPECT_TRUE(files[0].contains("export/hu/filter_.csv"));
    for (auto it = files[0].cbegin(); it != files[0].cend(); ++it)
        EXPECT_EQ(it.value().toStdString(), files[1].value(it.key()).toStdString()) << it.key().toStdString();
    EXPECT_EQ(messages[0], messages[1]);
    // A non-empty list shows that the comparison also covered reported errors.
    EXPECT_FALSE(messages[0].isEmpty());
}

// The statements of a whole shop run (pictures, custom fields, filters) do not grow with
// the number of products: rows and side tables are read in batches.
TEST_F(FilterExportTest, StatementsOfTheCachedRunDoNotGrowWithTheProducts)
{
    loadCatalogue();
    ensureExportFolder(ctx->applicationpath, "sk");
    // Counts statements from before the run is made until all three generators finish, so the
    // run's own batched reads are included.
    const auto statementsFor = [&](const QStringList& list) {
        const auto counter = ctx->connection()->counter();
        const qint64 before = counter->count();
        auto run = makeRun(true, list);
        writePictureFiles(*run, list, "sk");
        Generate_CUSTOM_FIELDS(*run, list, "sk");
        Generate_FILTER(*run, list, "sk");
        return counter->count() - before;
    };
    const qint64 few = statementsFor(ids);
    QStringList many = ids;
    // Sixty more products are added and joined to category 1, so they reach the filter files too.
    for (int i = 0; i < 60; ++i)
        many.append(addProduct({{"sorszam", QString::number(20000 + i)}, {"gyarto", "Norvik"},
                                {"tipus", "AR15-3210-HOT_PINK"}, {"garancia", QString::number(i) + " hónap"}}));
    for (const QString& id : many.mid(3))
        assignCategory(id, "1");
    const qint64 more = statementsFor(many);
    // 63 products may cost at most five statements more than 3.
    EXPECT_LE(more, few + 5) << few << " statements for 3 products, " << more << " for 63";
}

} // namespace
