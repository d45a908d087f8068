#include "core/db/conventions.h"
#include "core/shopexport/exportcommands.h"
#include "core/shopexport/exportfile.h"
#include "core/shopexport/productexport.h"
#include "core/shopexport/shopgenerators.h"
#include "core/text/description.h"
#include "core/text/descriptionstyle.h"
#include "core/text/dictionary.h"
#include "shopfixture.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {

class ProductExportTest : public ShopFilesTest {
protected:
    void loadCatalogueWithTexts()
    {
        loadCatalogue();
        db->loadFile(QStringLiteral(VORNELDA_SOURCE_DIR "/db/demo_descriptions.sql"));
        db->loadFile(QStringLiteral(VORNELDA_SOURCE_DIR "/db/demo_export.sql"));
        db->exec(QStringLiteral("INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20'), ('', 'cz', '21');"
                                "INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '300'), ('', 'EUR', 'EUR', '1');"
                                "UPDATE laptop_adatbazis SET nagyraktar='ATC|3', netto_darabar='400', uj_netto_darabar='400';"));
    }
    // Writes products.csv (and the picture files) of the ids for a site.
    void exportSite(const QString& site, const QStringList& exportIds, ExportOptions options = {}, bool useCache = true)
    {
        ExportRun run(*ctx, *ctx->connection(), options, exportIds, useCache);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        Generate_EXPORT(run, exportIds, site);
    }
    QStringList lines(const QString& site)
    {
        const QString text = QString::fromUtf8(readAll(siteFolder(site) + QStringLiteral("products.csv")));
        QStringList l = text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.takeLast(), QString()) << "every line ends with CR LF";
        return l;
    }
    // The fields of a line (no field of these fixtures holds "~,~").
    static QStringList fields(const QString& line)
    {
        QString inner = line.mid(1, line.size() - 2);
        return inner.split(QStringLiteral("~,~"));
    }
};

} // namespace

TEST_F(ProductExportTest, ReviewedProductFilesForHuAndSk)
{
    loadCatalogueWithTexts();
    for (const QString site : {QStringLiteral("hu"), QStringLiteral("sk")}) {
        exportSite(site, ids);
        expectGolden(site, QStringLiteral("products.csv"));
    }
}

TEST_F(ProductExportTest, LinesFieldsAndFileForm)
{
    loadCatalogueWithTexts();
    exportSite(QStringLiteral("hu"), ids);
    const QByteArray bytes = readAll(siteFolder(QStringLiteral("hu")) + QStringLiteral("products.csv"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList l = lines(QStringLiteral("hu"));
    ASSERT_EQ(l.size(), 4) << "three ids give a header and three lines";
    EXPECT_EQ(l[0].toStdString(),
              "~product_sku~,~category_path~,~name~,~product_s_desc~,~product_desc~,~price_with_tax~,~product_tax~,"
              "~product_full_image~,~product_thumb_image~,~product_publish~,~product_special~,~slug~,~metadesc~,"
              "~customtitle~,~product_discount_id~,~shopper_group_name_price~");
    // "," and "~" inside a field are written unchanged.
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("~11202/Quenar, Ltd.~,"))) << l[3].toStdString();
    EXPECT_TRUE(l[3].contains(QStringLiteral("~QUENAR, LTD.-Q15~X-2-01-solventra.hu.jpg~"))) << l[3].toStdString();
    const QStringList f = fields(l[1]);
    ASSERT_EQ(f.size(), 16);
    EXPECT_EQ(f[0].toStdString(), "11200/Norvik");
    EXPECT_EQ(f[6].toStdString(), "27");
    EXPECT_EQ(f[7].toStdString(), "NORVIK-AR15-3210-HOT_PINK-01-solventra.hu.jpg");
    EXPECT_EQ(f[8].toStdString(), "NORVIK-AR15-3210-HOT_PINK-01-solventra.hu_thumb.jpg");
    EXPECT_EQ(f[9].toStdString(), "Y");
    EXPECT_EQ(f[10].toStdString(), "N");
    EXPECT_EQ(f[14].toStdString(), "43");
    EXPECT_EQ(f[15].toStdString(), "*");
    EXPECT_TRUE(f[12].startsWith(f[2] + QStringLiteral(" Laptop üzletünkben megvásárolható.")));
    EXPECT_EQ(f[13], f[2] + QStringLiteral(" | SOLVENTRA laptop bolt és webáruház"));
    // Toggle script ticked: the shop's style sheet classes and no script.
    EXPECT_TRUE(f[4].contains(QStringLiteral("<p id=\"item_detail_text\">")));
    EXPECT_FALSE(f[4].contains(toggleScript()));
}

TEST_F(ProductExportTest, ToggleScriptUntickedKeepsTheDescription)
{
    loadCatalogueWithTexts();
    ExportOptions options;
    options.appendToggleScript = false;
    exportSite(QStringLiteral("hu"), {ids[0]}, options);
    const QStringList f = fields(lines(QStringLiteral("hu"))[1]);
    ExportRun run(*ctx, *ctx->connection(), options, {ids[0]});
    run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
    EXPECT_EQ(f[4], GenerateLeiras(run, ids[0], QStringLiteral("hu")));
    EXPECT_FALSE(f[4].contains(QStringLiteral("item_detail_text")));
    EXPECT_EQ(ReplaceDescriptionStyles(QStringLiteral("<P STYLE=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\">x")).toStdString(),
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
    const QString bad = addProduct({{"sorszam", "12 34"}, {"gyarto", "X"}});
    ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, slugIds);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(Generate_slug(run, slugIds[i], QStringLiteral("hu")).toStdString(), cases[i].slug) << cases[i].sorszam;
    EXPECT_EQ(Generate_slug(run, bad, QStringLiteral("hu")).toStdString(), "");
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral("Error in Query: \r\rSELECT sorszam, gyarto, nev, tipusmegnevezes FROM laptop_adatbazis WHERE id='%1';\r\r").arg(bad)});
}

TEST_F(ProductExportTest, CachedRunWritesTheSameFilesAsStatementPerField)
{
    loadCatalogueWithTexts();
    QMap<QString, QByteArray> written[2];
    QStringList messages[2];
    for (int cached = 0; cached < 2; ++cached) {
        prompter.messages.clear();
        ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, ids, cached == 1);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        for (const QString site : {QStringLiteral("hu"), QStringLiteral("sk")}) {
            ensureExportFolder(ctx->applicationpath, site);
            run.prepare(ids);
            Generate_EXPORT(run, ids, site);
            for (const QString& file : QDir(siteFolder(site)).entryList(QDir::Files))
                written[cached][site + file] = readAll(siteFolder(site) + file);
        }
        messages[cached] = prompter.messages;
    }
    EXPECT_EQ(written[0].keys(), written[1].keys());
    for (const QString& key : written[0].keys())
        EXPECT_EQ(written[0][key], written[1][key]) << key.toStdString();
    EXPECT_EQ(messages[0], messages[1]);
}

TEST_F(ProductExportTest, ExportAllItemsPutsEveryChunkIntoTheFiles)
{
    QString sql = QStringLiteral("INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, published) VALUES ");
    for (int i = 1; i <= 2050; ++i)
        sql += (i > 1 ? QStringLiteral(",") : QString()) + QStringLiteral("('', '%1', 'Norvik', 'N%1', '1')").arg(20000 + i);
    db->exec(sql + QLatin1Char(';'));
    db->exec(QStringLiteral("INSERT INTO a_betu VALUES ('', '1');"));
    ExportOptions options;
    options.shopSk = false;
    options.exportFilters = false;
    options.arukereso = true; // a feed builds the all-ids list
    ShopGenerators generators;
    prompter.answerYes();
    ExportCommandHooks hooks;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    EXPECT_TRUE(RunExportCommand(*ctx, ExportCommand::AllItems, options, {}, generators, hooks));
    const QStringList l = lines(QStringLiteral("hu"));
    ASSERT_EQ(l.size(), 2051);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("~22050/Norvik~")));
    EXPECT_TRUE(l[2050].startsWith(QStringLiteral("~20001/Norvik~")));
    const QString pictures = QString::fromUtf8(readAll(siteFolder(QStringLiteral("hu")) + QStringLiteral("pictures04.csv")));
    EXPECT_EQ(pictures.count(QStringLiteral("\r\n")), 2051);
}
