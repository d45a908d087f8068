/*
 * Exercises MainWindow without installed commands: start-up choices, quick search, statement
 * building from the sort and limit boxes, row colouring, title and width prompts, column layout
 * persistence, running without a connection, timers, the command table, purchase links, the price
 * label, status panels and value-list hooks. The fixture inserts four products. seedFieldNames
 * stores a title for every column so start-up asks nothing. openWindow starts, shows and waits for
 * the window. statements() reads the context's statement counter, so a test can prove that a
 * change ran no query.
 */
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/db/connectionsettings.h"
#include "gui/mainwindow/clickablelabel.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/productlistmodel.h"
#include "gui/mainwindow/rowdelegate.h"
#include "support/testdb.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

// The window runs this statement at start: the newest 100 products.
const QString DefaultStatement = u"SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT 100;"_s;

class MainWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Four products: 1 published, 2 unpublished, 3 unpublished and in stock, 4 published.
        db->exec(u"INSERT INTO laptop_adatbazis (sorszam, beszerzesi_link, gyarto, nev, published, special) VALUES "
            "('LT-0001', 'http://supplier.example/p/1', 'Lenor', 'O''Neil 14', 1, 0),"
            "('LT-0002', '', 'Vexa', 'Aero 15', 0, 1),"
            "('LT-0003', 'supplier.example/p/3', 'Lenor', 'Brio 13', 0, 0),"
            "('LT-0004', '', 'Quanta', 'Zen 17', 1, 1);"_s);
    }

    // Titles for every column of the product table, so start-up asks nothing.
    void seedFieldNames(int width = 80)
    {
        // Every column gets the same width, 80 by default. Later tests read this value back as
        // section sizes, prompt defaults and stored widths.
        QString sql = u"INSERT INTO fieldnames VALUES "_s;
        for (int i = 0; i < ProductColumns().size(); ++i)
            sql += (i ? u", "_s : QString()) + u"('', '%1', '%2', %3, 1)"_s
                       .arg(ProductColumns()[i], ProductColumnTitles()[i])
                       .arg(width);
        db->exec(sql + QLatin1Char(';'));
    }

    // startUp runs before show. EXPECT is used instead of ASSERT because gtest's fatal assertions
    // cannot be used in a function that returns a value.
    std::unique_ptr<MainWindow> openWindow(AppContext& context)
    {
        auto window = std::make_unique<MainWindow>(context);
        window->startUp();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    std::unique_ptr<MainWindow> openWindow() { return openWindow(*ctx); }

    // Tests compare this count before and after a change to show that the change ran no statement.
    qint64 statements() const { return ctx->counter()->count(); }
};

} // namespace

TEST_F(MainWindowTest, StartsWithTheDefaultStatementAndItsChoices)
{
    seedFieldNames();
    auto w = openWindow();
    EXPECT_EQ(w->productList().statement(), DefaultStatement);
    // Ids are listed newest first, and the first row starts out selected.
    EXPECT_EQ(w->listedIds(), (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(w->selectedRow(), 0);
    EXPECT_EQ(w->searchColumnChoice()->currentText(), u"Sorszám"_s);
    EXPECT_EQ(w->searchColumnChoice()->count(), 42);
    EXPECT_EQ(w->sortColumnChoice()->currentText(), u"ID"_s);
    EXPECT_EQ(w->sortColumnChoice()->count(), 42);
    EXPECT_EQ(w->sortDirectionChoice()->currentText(), u"Növekvő"_s);
    EXPECT_EQ(w->limitChoice()->currentText(), u"100"_s);
    EXPECT_EQ(w->siteChoice()->currentText(), u"HU"_s);
    for (QComboBox* box : w->findChildren<QComboBox*>())
        EXPECT_EQ(box->maxVisibleItems(), 16);
    // The server address in the title comes from the test database settings.
    EXPECT_TRUE(w->windowTitle().startsWith(u"Vornelda - Connected: (Server: 127.0.0.1 | DB: "_s));
    EXPECT_EQ(w->model()->columnTitle(1), u"Sorszám"_s);
    // Section 1 has the width 80 that seedFieldNames stored.
    EXPECT_EQ(w->grid()->horizontalHeader()->sectionSize(1), 80);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.textPrompts.empty());
}

TEST_F(MainWindowTest, QuickSearchRunsFromTheThirdCharacter)
{
    seedFieldNames();
    auto w = openWindow();
    QLineEdit* search = w->quickSearch();

    const qint64 before = statements();
    // Two typed characters leave both the statement counter and the statement unchanged. The
    // search only runs from the third character on.
    QTest::keyClicks(search, u"LT"_s);
    EXPECT_EQ(statements(), before) << "one or two characters run nothing";
    EXPECT_EQ(w->productList().statement(), DefaultStatement);
    EXPECT_EQ(w->listedIds().size(), 4);

    QTest::keyClicks(search, u"-0003"_s);
    // The typed text is wrapped as %text% in a LIKE on the default search column, while order and
    // limit are kept.
    EXPECT_EQ(w->productList().statement(),
              u"SELECT * FROM laptop_adatbazis WHERE sorszam LIKE '%LT-0003%' ORDER BY id DESC LIMIT 100;"_s);
    EXPECT_EQ(w->listedIds(), QStringList{"3"});

    // Another search column searches there.
    search->clear();
    // Search column 4 finds the two rows with "Lenor" in them, ids 3 and 1.
    w->searchColumnChoice()->setCurrentIndex(4);
    search->setText(u"Lenor"_s);
    EXPECT_EQ(w->listedIds(), (QStringList{"3", "1"}));

    // Emptying the text lists everything again.
    search->clear();
    // With empty text the WHERE part is empty, which leaves two spaces before ORDER BY. The
    // expected strings here and below keep that double space.
    EXPECT_EQ(w->productList().statement(),
              u"SELECT * FROM laptop_adatbazis  ORDER BY id DESC LIMIT 100;"_s);
    EXPECT_EQ(w->listedIds().size(), 4);

    // The clear icon empties the search and lists again.
    search->setText(u"Zen"_s);
    // Changing the column while text is present searches again. "Zen" only matches id 4 in column
    // 7.
    w->searchColumnChoice()->setCurrentIndex(7);
    EXPECT_EQ(w->listedIds(), QStringList{"4"});
    // Double-clicking the clear icon both empties the text and lists all four rows again.
    QTest::mouseDClick(w->clearSearchIcon(), Qt::LeftButton);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(w->listedIds().size(), 4);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MainWindowTest, AQuoteInTheSearchIsHarmlessAndAFailingListKeepsTheRows)
{
    seedFieldNames();
    auto w = openWindow();
    w->searchColumnChoice()->setCurrentIndex(7); // Név
    // The quote in the text raises no message and still finds id 1, so the quote does not break
    // the statement.
    w->quickSearch()->setText(u"O'Neil"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(w->listedIds(), QStringList{"1"});

    w->quickSearch()->clear();
    ASSERT_EQ(w->listedIds().size(), 4);
    // A statement naming an unknown column makes RunQuery return false. It reports one message
    // that starts with the statement itself, and the four rows listed before stay in place.
    EXPECT_FALSE(w->RunQuery(u"SELECT * FROM laptop_adatbazis WHERE nincs='1';"_s));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        u"Error in Query: \r\rSELECT * FROM laptop_adatbazis WHERE nincs='1';\r\rSQL Return Message: "_s));
    EXPECT_EQ(w->listedIds().size(), 4);
    EXPECT_EQ(w->model()->rowCount(), 4);
}

TEST_F(MainWindowTest, SortColumnDirectionAndLimitChangeTheStatement)
{
    seedFieldNames();
    auto w = openWindow();
    struct Step {
        QComboBox* box;
        int index;
        const char* statement;
    };
    // Each step sets one box and expects the full statement. The boxes keep their state, so the
    // steps build on each other. Direction index 0 is ASC and index 1 is DESC. Limit index 0 drops
    // the LIMIT clause and limit index 1 gives LIMIT 10.
    const Step steps[] = {
        {w->sortDirectionChoice(), 0, "SELECT * FROM laptop_adatbazis  ORDER BY id ASC LIMIT 100;"},
        {w->limitChoice(), 0, "SELECT * FROM laptop_adatbazis  ORDER BY id ASC;"},
        {w->sortColumnChoice(), 1, "SELECT * FROM laptop_adatbazis  ORDER BY sorszam ASC;"},
        {w->sortDirectionChoice(), 1, "SELECT * FROM laptop_adatbazis  ORDER BY sorszam DESC;"},
        {w->limitChoice(), 1, "SELECT * FROM laptop_adatbazis  ORDER BY sorszam DESC LIMIT 10;"},
    };
    for (const Step& step : steps) {
        step.box->setCurrentIndex(step.index);
        EXPECT_EQ(w->productList().statement(), QString::fromUtf8(step.statement));
    }
    // Sorting by sorszam DESC gives 4,3,2,1 because the LT-0001 to LT-0004 values follow id order.
    // ASC reverses the order.
    EXPECT_EQ(w->listedIds(), (QStringList{"4", "3", "2", "1"}));
    w->sortDirectionChoice()->setCurrentIndex(0);
    EXPECT_EQ(w->listedIds(), (QStringList{"1", "2", "3", "4"}));

    // With one or two characters in the search a sort change runs nothing.
    w->quickSearch()->setText(u"LT"_s);
    // With only two characters in the search, a limit change counts no statement.
    const qint64 before = statements();
    w->limitChoice()->setCurrentIndex(4);
    EXPECT_EQ(statements(), before);
}

TEST_F(MainWindowTest, RowsAreColouredByTheirState)
{
    seedFieldNames();
    auto w = openWindow();
    // Only id 3 counts as in stock.
    w->setInStockCheck([](const QString& id) { return id == QLatin1String("3"); });
    // Rows: 0 = id 4 (published), 1 = id 3 (in stock, unpublished), 2 = id 2 (unpublished), 3 = id 1.
    w->selectRow(3);
    // The short wait lets the view repaint before its viewport is grabbed.
    QTest::qWait(20);
    const QImage image = w->grid()->viewport()->grab().toImage();
    // Reads the pixel two points inside the top-left corner of column 1 of the given row.
    const auto background = [&](int row) {
        const QRect cell = w->grid()->visualRect(w->model()->index(row, 1));
        return image.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    EXPECT_EQ(background(1), QColor(Qt::yellow)) << "stock beats unpublished";
    EXPECT_EQ(background(2), QColor(Qt::red));
    EXPECT_EQ(background(3), QColor(Qt::blue)) << "the selected row";
    for (QColor c : {QColor(Qt::yellow), QColor(Qt::red), QColor(Qt::blue)})
        EXPECT_NE(background(0), c);

    ProductRowDelegate* d = w->rowDelegate();
    // The second argument is the selection state. Selection wins over in-stock for the same row.
    EXPECT_EQ(d->rowStyle(w->model()->index(0, 0), false), RowStyle::Default);
    EXPECT_EQ(d->rowStyle(w->model()->index(1, 0), false), RowStyle::InStock);
    EXPECT_EQ(d->rowStyle(w->model()->index(2, 0), false), RowStyle::Unpublished);
    EXPECT_EQ(d->rowStyle(w->model()->index(1, 0), true), RowStyle::Selected);
    EXPECT_TRUE(rowColors(RowStyle::Selected).bold);
    EXPECT_TRUE(rowColors(RowStyle::InStock).bold);
    EXPECT_TRUE(rowColors(RowStyle::Unpublished).italic);
    // Columns 38 and 39 are check-box columns and column 37 is not.
    EXPECT_TRUE(w->model()->isCheckBoxColumn(38));
    EXPECT_TRUE(w->model()->isCheckBoxColumn(39));
    EXPECT_FALSE(w->model()->isCheckBoxColumn(37));
}

TEST_F(MainWindowTest, FirstStartAsksForEveryTitleOnce)
{
    const QStringList columns = ProductColumns();
    for (const QString& c : columns)
        prompter.answerText(c == QLatin1String("nagyraktar") ? u"exit"_s : c);
    auto w = openWindow();
    // Start-up asked once per column, in column order, with the column name as the default.
    ASSERT_EQ(prompter.textPrompts.size(), static_cast<size_t>(columns.size()));
    for (int i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(prompter.textPrompts[i].caption, u"Enter fieldnames real name"_s);
        EXPECT_EQ(prompter.textPrompts[i].defaultValue, columns[i]);
    }
    EXPECT_EQ(w->fieldNames().size(), columns.size());
    EXPECT_EQ(w->model()->columnTitle(4), u"gyarto"_s);
    // The column answered "exit" shows "NA" and gets no fieldnames row. The other columns are
    // stored with width 10 and visible set to 1.
    EXPECT_EQ(w->model()->columnTitle(2), u"NA"_s);
    EXPECT_EQ(w->grid()->horizontalHeader()->sectionSize(4), 10);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM fieldnames WHERE realname=fieldname AND width=10 "
                                        "AND visible=1;"_s),
              QString::number(columns.size() - 1));
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM fieldnames WHERE fieldname='nagyraktar';"_s),
              u"0"_s);

    // Later list queries with the same columns ask nothing.
    w->sortDirectionChoice()->setCurrentIndex(0);
    EXPECT_EQ(prompter.textPrompts.size(), static_cast<size_t>(columns.size()));
    w->close();

    // The next start asks for the column answered with "exit" again.
    ASSERT_TRUE(ctx->connectWith(db->settings()));
    // Only the column left unstored is asked again. Its answer becomes the title of column 2.
    prompter.answerText(u"Nagyraktár"_s);
    auto again = openWindow();
    ASSERT_EQ(prompter.textPrompts.size(), static_cast<size_t>(columns.size() + 1));
    EXPECT_EQ(prompter.textPrompts.back().defaultValue, u"nagyraktar"_s);
    EXPECT_EQ(again->model()->columnTitle(2), u"Nagyraktár"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MainWindowTest, WidthsChangedByDraggingAreStoredAtClose)
{
    seedFieldNames();
    auto w = openWindow();
    QHeaderView* header = w->grid()->horizontalHeader();
    // Resizing a section updates the width in memory at once. The database still holds 80 until
    // close.
    header->resizeSection(4, 150);
    EXPECT_EQ(w->fieldNames()[4].width, 150);
    // A new list query lays the columns out from the layout in memory.
    w->limitChoice()->setCurrentIndex(0);
    EXPECT_EQ(header->sectionSize(4), 150);
    EXPECT_EQ(db->scalar(u"SELECT width FROM fieldnames WHERE fieldname='gyarto';"_s), u"80"_s);
    w->close();
    // Close stores the changed gyarto width, leaves nev at 80 and disconnects.
    EXPECT_EQ(db->scalar(u"SELECT width FROM fieldnames WHERE fieldname='gyarto';"_s), u"150"_s);
    EXPECT_EQ(db->scalar(u"SELECT width FROM fieldnames WHERE fieldname='nev';"_s), u"80"_s);
    EXPECT_FALSE(ctx->isConnected());
}

TEST_F(MainWindowTest, TitleClickAsksForTheWidth)
{
    seedFieldNames();
    auto w = openWindow();
    QHeaderView* header = w->grid()->horizontalHeader();
    // Two answers are queued: 133 for the first title click and a non-number for the second.
    prompter.answerText(u"133"_s);
    prompter.answerText(u"széles"_s);
    // The click lands 20 points into section 7, halfway down the header.
    const QPoint title(header->sectionViewportPosition(7) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    ASSERT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_EQ(prompter.textPrompts[0].caption, u"New Width"_s);
    EXPECT_EQ(prompter.textPrompts[0].prompt, u"Enter New Width:"_s);
    // The prompt defaults to the current width, 80.
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, u"80"_s);
    EXPECT_EQ(header->sectionSize(7), 133);
    EXPECT_EQ(w->fieldNames()[7].width, 133);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    // A non-integer answer raises one message and leaves the width at 133. The close below stores
    // 133 for nev.
    EXPECT_EQ(prompter.messages, QStringList{u"'széles' is not a valid integer value"_s});
    EXPECT_EQ(header->sectionSize(7), 133);
    w->close();
    EXPECT_EQ(db->scalar(u"SELECT width FROM fieldnames WHERE fieldname='nev';"_s), u"133"_s);
}

TEST_F(MainWindowTest, HiddenColumnsStayHidden)
{
    seedFieldNames();
    // The columns tv and esata are hidden through their visible flag. They appear as sections 21
    // and 25, while section 24 stays visible.
    db->exec(u"UPDATE fieldnames SET visible=0 WHERE fieldname IN ('tv', 'esata');"_s);
    auto w = openWindow();
    QHeaderView* header = w->grid()->horizontalHeader();
    EXPECT_TRUE(header->isSectionHidden(21));
    EXPECT_TRUE(header->isSectionHidden(25));
    EXPECT_FALSE(header->isSectionHidden(24));
    w->close();
    // Close keeps the visible flag at 0 and the width unchanged.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(visible, '/', width) FROM fieldnames WHERE fieldname='tv';"_s),
              u"0/80"_s);
}

TEST_F(MainWindowTest, StartsWithoutAConnection)
{
    QTemporaryDir dir; // no server.conf
    // The directory has no server.conf, so start leaves the context unconnected.
    AppContext unconnected(prompter, progress);
    unconnected.start({}, dir.path());
    ASSERT_FALSE(unconnected.isConnected());
    auto w = openWindow(unconnected);
    // With no connection, no rows, no columns and no statement are set. Three timers still run at
    // 2 s, 15 s and 10 min. DeleteButtons stays stopped at 100 ms.
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_EQ(w->model()->columnCount(), 0);
    EXPECT_TRUE(w->productList().statement().isEmpty());
    EXPECT_TRUE(w->timer(MainWindow::Timer::StatusBar)->isActive());
    EXPECT_TRUE(w->timer(MainWindow::Timer::Stock)->isActive());
    EXPECT_TRUE(w->timer(MainWindow::Timer::FilterUpdate)->isActive());
    EXPECT_FALSE(w->timer(MainWindow::Timer::DeleteButtons)->isActive());
    EXPECT_EQ(w->timer(MainWindow::Timer::StatusBar)->interval(), 2000);
    EXPECT_EQ(w->timer(MainWindow::Timer::Stock)->interval(), 15000);
    EXPECT_EQ(w->timer(MainWindow::Timer::FilterUpdate)->interval(), 600000);
    EXPECT_EQ(w->timer(MainWindow::Timer::DeleteButtons)->interval(), 100);
    // The title still names the server and database, both empty.
    EXPECT_EQ(w->windowTitle().left(40), u"Vornelda - Connected: (Server:  | DB: ) "_s);
    EXPECT_TRUE(w->priceText().isEmpty());
    w->close();
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.textPrompts.empty());
}

TEST_F(MainWindowTest, DeleteButtonsFollowTheListOnceTheTimerRuns)
{
    seedFieldNames();
    auto w = openWindow();
    QAction* del = w->action(cmd::Delete);
    QAction* delAll = w->action(cmd::DeleteAll);
    // Delete and Delete All stay disabled until a handler is set.
    EXPECT_FALSE(del->isEnabled()) << "no routine yet";
    w->setCommandHandler(cmd::Delete, [] {});
    w->setCommandHandler(cmd::DeleteAll, [] {});
    EXPECT_TRUE(del->isEnabled());

    // A search with no match leaves the list empty, yet the actions stay enabled because the
    // DeleteButtons timer is not running.
    w->quickSearch()->setText(u"nincs ilyen"_s);
    ASSERT_FALSE(w->hasRows());
    QTest::qWait(250);
    EXPECT_TRUE(del->isEnabled()) << "the timer is off until the first export";

    w->stopTimers();
    EXPECT_FALSE(w->timer(MainWindow::Timer::StatusBar)->isActive());
    // startTimers also starts DeleteButtons. Its ticks then disable both actions while the list is
    // empty and enable them again once rows return.
    w->startTimers();
    EXPECT_TRUE(w->timer(MainWindow::Timer::DeleteButtons)->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !del->isEnabled() && !delAll->isEnabled(); }, 2000));
    w->quickSearch()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return del->isEnabled() && delAll->isEnabled(); }, 2000));
}

TEST_F(MainWindowTest, TimerRoutinesRunWithTheirTimerStopped)
{
    seedFieldNames();
    auto w = openWindow();
    int runs = 0;
    bool stoppedWhileRunning = false;
    QTimer* status = w->timer(MainWindow::Timer::StatusBar);
    // The handler records whether the status timer was stopped while it ran. The timer being
    // active again afterwards shows that the window stops it around the routine and restarts it.
    w->setTimerHandler(MainWindow::Timer::StatusBar, [&] {
        ++runs;
        stoppedWhileRunning = !status->isActive();
    });
    // A 10 ms interval lets two runs happen quickly.
    status->setInterval(10);
    status->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs >= 2; }, 2000));
    EXPECT_TRUE(stoppedWhileRunning);
    EXPECT_TRUE(status->isActive());
}

TEST_F(MainWindowTest, CommandsArePresentAndDisabledUntilTheyHaveARoutine)
{
    seedFieldNames();
    auto w = openWindow();
    // Captions are matched by presence. A few occur more than once, checked by the counts below.
    const QStringList captions = w->commands().captions();
    const QStringList expected = {
        "Add", "Edit", "Clone", "Delete", "Delete All", "FILTER - DEACTIVATED", "Clean Import",
        "Export All Items", "Export Only Listed Items", "Export only products selected With \"A\"",
        "Copy \"A\" betu TO \"B\" Betu", "Delete \"A\" Markers", "Arukereső", "Árgép", "ShopMania", "Olcsóbbat",
        "Grando", "Vatera", "Heureka", "SOLVENTRA", "BRENOVIA", "CALVETKA", "Export View To Excel (SQL -> XLS)",
        "After Succesfully Export Delete \"A\" Marker", "Export Filters", "Append Toggle Script", "Add Modules",
        "Add Custom Fields", "Add Blogs", "REFRESH - All", "REFRESH - Only Listed", "REFRESH - Prices",
        "REFRESH - Availability", "AGEM", "ATC", "eD'System", "Asbis",
        "Filter Update - Get Strings for Product Filters", "Exchange Rates", "Taxes", "Profit Margins", "FIX ALL",
        "Laptop olcsón", "Tablet billentyűzettel", "Implication Manager", "Translations", "Categories", "Modules",
        "By Warehouse", "By Product", "By Category", "CREATE Custom Fields", "Custom Fields For Categories",
        "CREATE Blogs", "Blogs for Categories", "Beszerzési link", "HU", "SK", "CZ",
        "What is the Pictures Filename?", "Pictures Available on Sites?",
        "Check Listed Items For Picture Availability", "Mutasd - Beszerzesi link", "Mutasd - Saját weboldalon",
        "Mutasd - Kép nevei", "Mutasd - Képek elérhetőek?", "Mutasd - SOLVENTRA", "Igen", "Nem", "Selected Item",
        "All Items Listed"};
    for (const QString& caption : expected)
        EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
    EXPECT_EQ(captions.count(u"FIX ALL"_s), 2);
    EXPECT_EQ(captions.count(u"Laptop Windows 7 rendszerrel"_s), 2);
    EXPECT_EQ(captions.count(u"Igen"_s), 3);
    // 15 association-rule captions.
    EXPECT_EQ(AssociationRuleCaptions().size(), 15);

    // Separators are skipped, so only entry texts are compared.
    const auto titles = [](QMenu* menu) {
        QStringList result;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                result << a->text();
        return result;
    };
    EXPECT_EQ(titles(w->optionsMenu()), (QStringList{"IMPORT", "EXPORT", "REFRESH", "RUN", "SET", "FIX", "MODIFY",
                                                     "VISIT", "SHOW", "PICTURES"}));
    EXPECT_EQ(titles(w->gridMenu()),
              (QStringList{"Mutasd - Beszerzesi link", "Mutasd - Saját weboldalon", "Mutasd - Kép nevei",
                           "Mutasd - Képek elérhetőek?", "Mutasd - SOLVENTRA", "FIX Category Associations",
                           "Csináld"}));

    // Entries waiting for a later routine are disabled; entries without routine and check marks are not.
    EXPECT_FALSE(w->action(cmd::Add)->isEnabled());
    EXPECT_FALSE(w->action(cmd::ExportAllItems)->isEnabled());
    EXPECT_FALSE(w->action(cmd::fixRule(14))->isEnabled());
    // triggerCommand returns false for a command without a routine.
    EXPECT_FALSE(w->triggerCommand(cmd::ExportAllItems));
    EXPECT_TRUE(w->action(cmd::ExclusionsByProduct)->isEnabled());
    EXPECT_TRUE(w->action(cmd::RefreshOnlyListed)->isEnabled());
    EXPECT_TRUE(w->action(cmd::VisitPurchaseLink)->isEnabled());

    // Check marks and their defaults.
    const std::pair<const char*, bool> marks[] = {
        {cmd::option::ShopHu, true},          {cmd::option::ShopSk, true},
        {cmd::option::ShopCz, false},         {cmd::option::ExportFilters, true},
        {cmd::option::AppendToggleScript, true}, {cmd::option::AddModules, false},
        {cmd::option::AddBlogs, false},       {cmd::option::Arukereso, false},
        {cmd::option::RefreshPrices, true},   {cmd::option::RefreshAvailability, true},
        {cmd::option::DeleteAAfterExport, false},
    };
    for (const auto& [id, checked] : marks)
        EXPECT_EQ(w->isOptionChecked(id), checked) << id;
    w->action(cmd::option::AddBlogs)->trigger();
    EXPECT_TRUE(w->isOptionChecked(cmd::option::AddBlogs));

    // A routine enables every entry of its command; the grid entry runs the same routine.
    int runs = 0;
    // setCommandHandler rejects an unknown id. PictureFilename has two actions, presumably the
    // menu entry and the grid entry, and both run the one handler, so runs reaches 2.
    EXPECT_TRUE(w->setCommandHandler(cmd::PictureFilename, [&] { ++runs; }));
    EXPECT_FALSE(w->setCommandHandler(u"no.such.command"_s, [] {}));
    for (QAction* a : w->commands().actions(cmd::PictureFilename)) {
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(w->commands().actions(cmd::PictureFilename).size(), 2);

    // A double click on a row runs Edit.
    int edits = 0;
    w->setCommandHandler(cmd::Edit, [&] { ++edits; });
    const QRect cell = w->grid()->visualRect(w->model()->index(1, 1));
    // The first click selects the row, and the double click then runs Edit once.
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(edits, 1);
    // The filter caption can be renamed at run time through the Filter action.
    w->setFilterButtonCaption(u"FILTER - ACTIVATED"_s);
    EXPECT_EQ(w->action(cmd::Filter)->text(), u"FILTER - ACTIVATED"_s);
}

TEST_F(MainWindowTest, PurchaseLinkOpensTheSelectedRowsAddress)
{
    seedFieldNames();
    auto w = openWindow();
    QList<QUrl> opened;
    // The opener is replaced, so URLs are collected instead of opened.
    w->setUrlOpener([&](const QUrl& url) { opened << url; });

    w->selectRow(3); // id 1
    ASSERT_TRUE(w->triggerCommand(cmd::VisitPurchaseLink));
    w->selectRow(1); // id 3, an address without scheme
    // The last action of the command runs the same routine as triggerCommand.
    w->commands().actions(cmd::VisitPurchaseLink).last()->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(u"http://supplier.example/p/1"_s));
    EXPECT_EQ(opened[1], QUrl(u"http://supplier.example/p/3"_s));

    // The row checks and their messages.
    w->grid()->clearSelection();
    w->triggerCommand(cmd::VisitPurchaseLink);
    w->quickSearch()->setText(u"nincs ilyen"_s);
    w->triggerCommand(cmd::VisitPurchaseLink);
    EXPECT_EQ(prompter.messages, (QStringList{"no record selected", "No records in database"}));
    EXPECT_EQ(opened.size(), 2);

    // The other row checks report with their own texts. The first text is for an empty list and
    // the second for no selection, and the check returns false in both cases.
    const std::pair<MainWindow::RowCheck, QStringList> checks[] = {
        {MainWindow::RowCheck::DetailPage, {"no records in database", "no record is selected!"}},
        {MainWindow::RowCheck::PictureName, {"No records in DB", "No record is selected"}},
    };
    for (const auto& [check, texts] : checks) {
        prompter.messages.clear();
        w->quickSearch()->setText(u"nincs ilyen"_s);
        EXPECT_FALSE(w->checkSelectedRow(check));
        w->quickSearch()->clear();
        w->grid()->clearSelection();
        EXPECT_FALSE(w->checkSelectedRow(check));
        EXPECT_EQ(prompter.messages, texts);
    }
}

TEST_F(MainWindowTest, PriceLabelOnTheLan)
{
    seedFieldNames();
    db->exec(u"INSERT INTO product_raktaron VALUES ('', '0', '2');"_s);
    auto w = std::make_unique<MainWindow>(*ctx);
    QStringList asked;
    // The provider is set before startUp, so even the first price comes from it.
    w->setPriceTextProvider([&](const QString& id, const QString& site) -> QString {
        asked << id + QLatin1Char('/') + site;
        return id + u" Ft / "_s + id + u" Ft"_s;
    });
    w->startUp();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Start-up prices the first row, id 4, for site HU.
    EXPECT_EQ(w->priceText(), u"4 Ft / 4 Ft"_s);
    EXPECT_EQ(w->priceLabel()->toolTip(), u"Regular Price / Fix Price"_s);

    const QRect cell = w->grid()->visualRect(w->model()->index(2, 1));
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w->priceText(), u"2 Ft / 2 Ft"_s);
    // A site change prices again for SK. Moving down a row with the keyboard prices id 1.
    w->siteChoice()->setCurrentIndex(1);
    EXPECT_EQ(asked.last(), u"2/SK"_s);
    QTest::keyClick(w->grid(), Qt::Key_Down);
    EXPECT_EQ(asked.last(), u"1/SK"_s);
    // On the LAN a click on the label does nothing.
    const int before = static_cast<int>(asked.size());
    QTest::mouseClick(w->priceLabel(), Qt::LeftButton);
    EXPECT_EQ(asked.size(), before);
}

TEST_F(MainWindowTest, PriceLabelOutsideTheLan)
{
    seedFieldNames();
    // Only the server name in the settings changes, which makes the window treat the connection as
    // outside the LAN.
    ctx->settings->server = u"db.remote.example"_s; // the connection itself stays local
    auto w = std::make_unique<MainWindow>(*ctx);
    QStringList asked;
    w->setPriceTextProvider([&](const QString& id, const QString& site) -> QString {
        asked << id + QLatin1Char('/') + site;
        return u"price of "_s + id;
    });
    w->startUp();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Outside the LAN neither start-up nor selection asks for a price. Only a click on the label
    // asks, for the selected id 3 and site HU.
    EXPECT_EQ(w->priceText(), u"Click here to get price"_s);
    EXPECT_TRUE(asked.isEmpty());

    const QRect cell = w->grid()->visualRect(w->model()->index(1, 1));
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w->priceText(), u"Click here to get price"_s);
    QTest::mouseClick(w->priceLabel(), Qt::LeftButton);
    EXPECT_EQ(w->priceText(), u"price of 3"_s);
    EXPECT_EQ(asked, QStringList{"3/HU"});
}

TEST_F(MainWindowTest, StatusBarPanels)
{
    seedFieldNames();
    auto w = openWindow();
    // There are 11 panels. Panel 0 is 100 wide and the rest are 50 wide.
    ASSERT_EQ(w->statusPanelCount(), 11);
    EXPECT_EQ(w->statusPanel(0)->width(), 100);
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(w->statusPanel(i)->width(), 50) << i;
    const QString text = u"Termékek: 4db"_s;
    w->setStatusPanelText(0, text);
    EXPECT_EQ(w->statusPanelText(0), text);
    // Setting text widens panel 0 to the text's advance plus 30.
    EXPECT_EQ(w->statusPanel(0)->width(), w->statusPanel(0)->fontMetrics().horizontalAdvance(text) + 30);
    // A new panel takes the next index, 11, and removing it restores the count.
    const int extra = w->addStatusPanel();
    EXPECT_EQ(extra, 11);
    EXPECT_EQ(w->statusPanelCount(), 12);
    w->removeStatusPanel(extra);
    EXPECT_EQ(w->statusPanelCount(), 11);
}

TEST_F(MainWindowTest, ValueListHooksRunAtStartAndClose)
{
    seedFieldNames();
    QStringList calls;
    {
        auto w = std::make_unique<MainWindow>(*ctx);
        // The first hook receives true or false and the second hook takes no argument.
        w->setValueListHooks([&](bool fill) { calls << (fill ? u"fill"_s : u"create"_s); },
                             [&] { calls << u"free"_s; });
        w->startUp();
        w->close();
    }
    // Closing the first window disconnected the context, so it reconnects here.
    ASSERT_TRUE(ctx->connectWith(db->settings()));
    // With filter update disabled, start-up calls the first hook with false. The second window is
    // destroyed without close, so no "free" follows.
    ctx->switches.disable_filterupdate = true;
    {
        auto w = std::make_unique<MainWindow>(*ctx);
        w->setValueListHooks([&](bool fill) { calls << (fill ? u"fill"_s : u"create"_s); },
                             [&] { calls << u"free"_s; });
        w->startUp();
    }
    EXPECT_EQ(calls, (QStringList{"fill", "free", "create"}));
}
