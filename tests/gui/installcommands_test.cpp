/*
 * Checks that installCommands attaches working routines to a MainWindow: flag and marker commands
 * on the selected row, the price label for each shop, and exporting the listed items into per-site
 * files. The fixture seeds two products and one fieldnames row per product column, so start-up
 * asks for no titles. It then builds the window, installs the commands and starts it, in that
 * order. TearDown destroys the window before the base database fixture tears down. The export test
 * builds its own demo database, context and window instead of using the fixture.
 */
#include "core/catalog/productlist.h"
#include "gui/mainwindow/commands.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "gui/mainwindow/clickablelabel.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

class InstalledCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Two products are inserted. The list shows the newest first, so grid row 1 is the older
        // product with id 1 and the "add all listed" step later covers ids 1 and 2.
        db->exec(u"INSERT INTO laptop_adatbazis (sorszam, published, special) VALUES "
                                "('11001', 0, 0), ('11002', 1, 0);"_s);
        QString sql = u"INSERT INTO fieldnames VALUES "_s;
        // Adds one title row per product column, each with width 60 and visible set to 1, so
        // startUp prompts for nothing.
        for (int i = 0; i < ProductColumns().size(); ++i)
            sql += (i ? u", "_s : QString())
                + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
        db->exec(sql + QLatin1Char(';'));
        window = std::make_unique<MainWindow>(*ctx);
        // Commands are installed before startUp, the same order the export test uses.
        installCommands(*window);
        window->startUp();
    }
    void TearDown() override
    {
        // The window was built on *ctx, so it is released before the base fixture tears the
        // context and database down.
        window.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(InstalledCommandsTest, FlagCommandsWorkOnTheSelectedRow)
{
    window->selectRow(1); // product 1 (newest first)
    ASSERT_EQ(window->selectedId().toStdString(), "1");
    // Each flag command acts on id 1. The checks read back published and special concatenated as
    // "11", one stock row and one A marker.
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::PublishYes)));
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::SpecialYes)));
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::StockYes)));
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(published, special) FROM laptop_adatbazis WHERE id='1';"_s).toStdString(), "11");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='1';"_s).toStdString(), "1");
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(a_product_id) FROM a_betu;"_s).toStdString(), "1");

    // The "add all listed" routine asks a question first. The queued yes lets it run, and it ends
    // with the message "Finished".
    prompter.answerYes();
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::AddAllListedToA)));
    EXPECT_EQ(prompter.messages.last().toStdString(), "Finished");
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;"_s).toStdString(), "1,2");
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::CopyAToB)));
    // The B table lists 2 then 1 by a_id, which is the newest-first order of the list rather than
    // the order of A.
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;"_s).toStdString(), "2,1");
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::DeleteAMarkers)));
    // Only the question text of the delete routine is checked here.
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete \"A\" Markers?");
}

TEST_F(InstalledCommandsTest, PriceLabelInTheThreeShops)
{
    // Gives both products supplier ATC, net price 1000 and currency EUR. Product 1 also gets fix
    // price 349990, which the HU pattern expects as "349 990 Ft".
    db->exec(u"UPDATE laptop_adatbazis SET nagyraktar='ATC', netto_darabar='1000', uj_netto_darabar='1000', "
        "tobbletnyeresegek='0|0|0', kedvezmenyek='0|0|0';"
        "INSERT INTO product_valuta VALUES ('', '0', '1', 'EUR'), ('', '0', '2', 'EUR');"
        "INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '300'), ('', 'EUR', 'EUR', '1'), ('', 'EUR', 'CZK', '25');"
        "INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20'), ('', 'cz', '21');"
        "INSERT INTO fix_arak VALUES ('', '1', '0', '349990', '0', '');"_s);
    prompter.messages.clear(); // the start-up priced a row before the price tables existed
    window->selectRow(1);
    ASSERT_EQ(window->selectedId().toStdString(), "1");
    // There is one pattern per site index 0 to 2. Each pattern is a regular price and a fix price
    // separated by " / ", with thousands grouped by spaces.
    const QRegularExpression forms[] = {
        QRegularExpression(u"^\\d{1,3}( \\d{3})* Ft / 349 990 Ft$"_s),
        QRegularExpression(u"^\\d{1,3}( \\d{3})*\\.90 € / \\d{1,3}( \\d{3})*\\.90 €$"_s),
        QRegularExpression(u"^\\d{1,3}( \\d{3})* Kè / \\d{1,3}( \\d{3})* Kè$"_s),
    };
    for (int i = 0; i < 3; ++i) {
        window->siteChoice()->setCurrentIndex(i);
        // showPrice is called explicitly after each site change, so the label reflects the newly
        // chosen shop.
        window->showPrice();
        const QString text = window->priceLabel()->text();
        EXPECT_TRUE(forms[i].match(text).hasMatch()) << i << ": " << text.toStdString();
    }
    // An empty message list shows that pricing the three shops raised no error.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
}

TEST(InstalledExport, ExportOnlyListedItemsWritesTheHuAndSkFiles)
{
    TestDatabase db;
    db.loadDemo();
    ScriptedPrompter prompter;
    RecordingProgressFactory progress;
    AppContext ctx(prompter, progress);
    QTemporaryDir appDir;
    // The path ends in '/' so that export paths can be appended to it directly. Every export file
    // lands inside the temporary directory.
    ctx.applicationpath = appDir.path() + QLatin1Char('/');
    ASSERT_TRUE(ctx.connectWith(db.settings()));
    MainWindow window(ctx);
    installCommands(window);
    window.startUp();
    ASSERT_EQ(window.listedIds().size(), 58);
    // The export routine asks this question first. The queued yes lets the export proceed, and the
    // check below verifies the question text.
    prompter.answerYes(); // "Export only listed items?"
    EXPECT_TRUE(window.triggerCommand(QString::fromLatin1(cmd::ExportOnlyListedItems)));
    EXPECT_EQ(prompter.questions.value(0).toStdString(), "Export only listed items?");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
    for (const char* site : {"hu", "sk"}) {
        QFile products(appDir.filePath(u"export/%1/products.csv"_s.arg(QString::fromLatin1(site))));
        ASSERT_TRUE(products.open(QIODevice::ReadOnly)) << site;
        // The products file of each site has 56 CRLF line ends, one more than the 55 products the
        // message names.
        EXPECT_EQ(products.readAll().count("\r\n"), 56) << "the 55 products that are not reserved for one feed";
        for (const char* file : {"pictures01.csv", "pictures04.csv", "filter_parameters.csv"})
            EXPECT_TRUE(QFile::exists(appDir.filePath(u"export/%1/%2"_s.arg(QString::fromLatin1(site), QString::fromLatin1(file)))))
                << site << " " << file;
    }
    // Only HU and SK files are expected. No cz products file is written, which matches the CZ shop
    // option being unchecked by default.
    EXPECT_FALSE(QFile::exists(appDir.filePath(u"export/cz/products.csv"_s)));
    QStringList exportTitles;
    // Collects the first title of every progress window of kind "export". The first such window
    // belongs to site HU.
    for (const auto& w : progress.windows)
        if (w->kind == QLatin1String("export"))
            exportTitles << w->titles.front();
    EXPECT_EQ(exportTitles.value(0).toStdString(), ":: EXPORT :: Progress windows (Site HU)");
}
