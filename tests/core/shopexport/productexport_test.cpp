/*
 * Tests the products.csv writer Generate_EXPORT and the generators behind its fields. The tests
 * compare whole files with stored expected files for hu and sk, and check the header and field
 * layout, the toggle-script option and the slug rules. They also check that cached and uncached
 * runs write identical files, and that the all-items command writes rows past the 2000 mark. The
 * fixture adds descriptions, taxes, exchange rates and stock to the shared catalogue. Each run
 * sets UntranslatedPolicy::UseSource so that untranslated texts are written as they are rather
 * than asked about.
 */
#include "core/base/conventions.h"
#include "core/export/exportcommands.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/shopexport/productexport.h"
#include "core/outputs/standardoutputs.h"
#include "core/text/description.h"
#include "core/text/descriptionstyle.h"
#include "core/text/dictionary.h"
#include "shopfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

class ProductExportTest : public ShopFilesTest {
protected:
    // Must run before any export. The UPDATE gives every product the same warehouse, stock and
    // prices, so prices and tax fields depend only on the site's tax and rate rows.
    void loadCatalogueWithTexts()
    {
        loadCatalogue();
        db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_descriptions.sql"));
        db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_export.sql"));
        db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20'), ('', 'cz', '21');"
                                "INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '300'), ('', 'EUR', 'EUR', '1');"
                                "UPDATE laptop_adatbazis SET nagyraktar='ATC|3', netto_darabar='400', uj_netto_darabar='400';"_s);
    }
    // Writes products.csv (and the picture files) of the ids for a site.
    void exportSite(const QString& site, const QStringList& exportIds, ExportOptions options = {}, bool useCache = true)
    {
        // Each call builds its own ExportRun, so nothing cached carries over between sites or
        // options.
        ExportRun run(*ctx, *ctx->connection(), options, exportIds, useCache);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        Generate_EXPORT(run, exportIds, site);
    }
    QStringList lines(const QString& site)
    {
        const QString text = QString::fromUtf8(readAll(siteFolder(site) + u"products.csv"_s));
        QStringList l = text.split(u"\r\n"_s);
        // Splitting a text that ends in CR LF leaves one empty last piece. Taking it off checks
        // the ending and leaves only real lines.
        EXPECT_EQ(l.takeLast(), QString()) << "every line ends with CR LF";
        return l;
    }
    // The fields of a line (no field of these fixtures holds "~,~").
    static QStringList fields(const QString& line)
    {
        // Drops the first and last "~" and splits on the separator. For example, "~a~,~b~" becomes
        // "a~,~b", which splits into a and b.
        QString inner = line.mid(1, line.size() - 2);
        return inner.split(u"~,~"_s);
    }
};

} // namespace

TEST_F(ProductExportTest, ReviewedProductFilesForHuAndSk)
{
    loadCatalogueWithTexts();
    for (const QString& site : {u"hu"_s, u"sk"_s}) {
        exportSite(site, ids);
        expectGolden(site, u"products.csv"_s);
    }
}

TEST_F(ProductExportTest, LinesFieldsAndFileForm)
{
    loadCatalogueWithTexts();
    exportSite(u"hu"_s, ids);
    const QByteArray bytes = readAll(siteFolder(u"hu"_s) + u"products.csv"_s);
    // No UTF-8 byte order mark is written.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList l = lines(u"hu"_s);
    ASSERT_EQ(l.size(), 4) << "three ids give a header and three lines";
    EXPECT_EQ(l[0].toStdString(),
              "~product_sku~,~category_path~,~name~,~product_s_desc~,~product_desc~,~price_with_tax~,~product_tax~,"
              "~product_full_image~,~product_thumb_image~,~product_publish~,~product_special~,~slug~,~metadesc~,"
              "~customtitle~,~product_discount_id~,~shopper_group_name_price~");
    // "," and "~" inside a field are written unchanged.
    EXPECT_TRUE(l[3].startsWith(u"~11202/Quenar, Ltd.~,"_s)) << l[3].toStdString();
    // The picture name keeps the "," of the maker and the "~" of the type, upper-cased.
    EXPECT_TRUE(l[3].contains(u"~QUENAR, LTD.-Q15~X-2-01-solventra.hu.jpg~"_s)) << l[3].toStdString();
    const QStringList f = fields(l[1]);
    ASSERT_EQ(f.size(), 16);
    EXPECT_EQ(f[0].toStdString(), "11200/Norvik");
    // The product tax is the hu row of the taxes table.
    EXPECT_EQ(f[6].toStdString(), "27");
    EXPECT_EQ(f[7].toStdString(), "NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg");
    // The thumbnail name is the full image name with "_thumb" before ".jpg".
    EXPECT_EQ(f[8].toStdString(), "NORVIK-AR15-3210-HOT_PINK-01-solventra.hu_thumb.jpg");
    EXPECT_EQ(f[9].toStdString(), "Y");
    EXPECT_EQ(f[10].toStdString(), "N");
    EXPECT_EQ(f[14].toStdString(), "43");
    EXPECT_EQ(f[15].toStdString(), "*");
    // The meta description and the custom title are both built from the product name (field 2)
    // plus a fixed shop text.
    EXPECT_TRUE(f[12].startsWith(f[2] + u" Laptop üzletünkben megvásárolható."_s));
    EXPECT_EQ(f[13], f[2] + u" | SOLVENTRA laptop bolt és webáruház"_s);
    // Toggle script ticked: the shop's style sheet classes and no script.
    EXPECT_TRUE(f[4].contains(u"<p id=\"item_detail_text\">"_s));
    EXPECT_FALSE(f[4].contains(toggleScript()));
}

TEST_F(ProductExportTest, ToggleScriptUntickedKeepsTheDescription)
{
    loadCatalogueWithTexts();
    ExportOptions options;
    options.appendToggleScript = false;
    exportSite(u"hu"_s, {ids[0]}, options);
    const QStringList f = fields(lines(u"hu"_s)[1]);
    // A second run with the same options gives the description generator's own output, so field 4
    // must equal it unchanged.
    ExportRun run(*ctx, *ctx->connection(), options, {ids[0]});
    run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
    EXPECT_EQ(f[4], GenerateLeiras(run, ids[0], u"hu"_s));
    EXPECT_FALSE(f[4].contains(u"item_detail_text"_s));
    // ReplaceDescriptionStyles on its own turns the inline-styled paragraph into the id form the
    // shop's style sheet uses.
    EXPECT_EQ(ReplaceDescriptionStyles(u"<P STYLE=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\">x"_s).toStdString(),
              "<p id=\"item_detail_text\">x");
}

TEST_F(ProductExportTest, Slugs)
{
    struct Case {
        const char* sorszam;
        const char* gyarto;
        const char* nev;
        const char* tipusmegnevezes;
        const char* slug;
    };
    // Rows three and four have the same names but different slugs depending on sorszam. Accented
    // letters lose their accents. Each space or parenthesis becomes a hyphen, so " (" gives "--",
    // while the double space after Zelo gives one hyphen.
    const Case cases[] = {
        {"AKC104", "Norvik", "Arvel", "Arvel 15 AR15", "http://www.solventra.hu"},
        {"xakcx", "Norvik", "Arvel", "Arvel", "http://www.solventra.hu"},
        {"11129", "Norvik", "Arvel 15", "Arvel 15 AR15-3210", "norvik-arvel-15-ar15-3210-11129"},
        {"11130", "Norvik", "Arvel 15", "Arvel 15 AR15-3210", "norvik-arvel-15-11130"},
        {"11140", "Ostrel", "Nimra Árvíztűrő (fúrógép)", "x", "ostrel-nimra-arvizturo--furogep--11140"},
        {"11141", "Vireska", "Zelo  Õs Ûr 2.0", "x", "vireska-zelo-os-ur-2-0-11141"},
    };
    QStringList slugIds;
    for (const Case& c : cases)
        slugIds << addProduct({{"sorszam", c.sorszam}, {"gyarto", c.gyarto}, {"nev", c.nev}, {"tipusmegnevezes", c.tipusmegnevezes}});
    // The maker and type columns are left unset (X only), and the slug comes out empty with one
    // query error naming this row's id.
    const QString bad = addProduct({{"sorszam", "12 34"}, {"gyarto", "X"}});
    ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, slugIds);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(Generate_slug(run, slugIds[i], u"hu"_s).toStdString(), cases[i].slug) << cases[i].sorszam;
    EXPECT_EQ(Generate_slug(run, bad, u"hu"_s).toStdString(), "");
    EXPECT_EQ(prompter.messages,
              QStringList{u"Error in Query: \r\rSELECT sorszam, gyarto, nev, tipusmegnevezes FROM laptop_adatbazis WHERE id='%1';\r\r"_s.arg(bad)});
}

TEST_F(ProductExportTest, CachedRunWritesTheSameFilesAsStatementPerField)
{
    loadCatalogueWithTexts();
    // Index 0 holds the uncached pass and index 1 the cached one.
    QMap<QString, QByteArray> written[2];
    QStringList messages[2];
    for (int cached = 0; cached < 2; ++cached) {
        // Cleared for each pass so the two message lists can be compared.
        prompter.messages.clear();
        ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, ids, cached == 1);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        for (const QString& site : {u"hu"_s, u"sk"_s}) {
            ensureExportFolder(ctx->applicationpath, site);
            // prepare is called again before each site, using the same run object.
            run.prepare(ids);
            Generate_EXPORT(run, ids, site);
            // Every file in the folder is kept under site plus file name, so picture files are
            // compared as well as products.csv.
            for (const QString& file : QDir(siteFolder(site)).entryList(QDir::Files))
                written[cached][site + file] = readAll(siteFolder(site) + file);
        }
        messages[cached] = prompter.messages;
    }
    // Both passes must write the same set of files before their contents are compared.
    EXPECT_EQ(written[0].keys(), written[1].keys());
    for (const QString& key : written[0].keys())
        EXPECT_EQ(written[0][key], written[1][key]) << key.toStdString();
    EXPECT_EQ(messages[0], messages[1]);
}

TEST_F(ProductExportTest, ExportAllItemsPutsEveryChunkIntoTheFiles)
{
    // 2050 products with sorszam 20001 to 22050 in a single INSERT.
    QString sql = u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, published) VALUES "_s;
    for (int i = 1; i <= 2050; ++i)
        sql += (i > 1 ? u","_s : QString()) + u"('', '%1', 'Norvik', 'N%1', '1')"_s.arg(20000 + i);
    db->exec(sql + QLatin1Char(';'));
    db->exec(u"INSERT INTO a_betu VALUES ('', '1'); INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    ExportOptions options;
    // Only the hu shop is exported, without filter files. A feed is ticked because it is what
    // builds the list of all ids.
    options.tick(u"sk"_s, false);
    options.exportFilters = false;
    options.tick(u"arukereso"_s); // a feed builds the all-ids list
    // Answers yes to the command's confirmation question.
    prompter.answerYes();
    ExportCommandHooks hooks;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    EXPECT_TRUE(RunExportCommand(*ctx, ExportCommand::AllItems, options, {}, standardOutputs(), hooks).ran);
    const QStringList l = lines(u"hu"_s);
    // A header plus one line per product: 2051.
    ASSERT_EQ(l.size(), 2051);
    // Lines run from the last inserted product down to the first.
    EXPECT_TRUE(l[1].startsWith(u"~22050/Norvik~"_s));
    EXPECT_TRUE(l[2050].startsWith(u"~20001/Norvik~"_s));
    const QString pictures = QString::fromUtf8(readAll(siteFolder(u"hu"_s) + u"pictures04.csv"_s));
    // The pictures file also has a header and 2050 lines, so every chunk reached it too.
    EXPECT_EQ(pictures.count(u"\r\n"_s), 2051);
}
