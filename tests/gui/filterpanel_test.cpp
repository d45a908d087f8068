/*
 * Drives the main window's filter panel from end to end. SetUp seeds four laptops, A-marked
 * products, a tax row and a category pair with product links, plus a fieldnames row for every
 * product column. It then builds a MainWindow, installs its commands, starts it and finds the
 * FilterPanel inside it. Tests tick panel items by index, pick values in each item's
 * FilterValueModel, apply, and compare the product list's SQL and listed ids. The Filter command
 * shows and hides the panel, and its caption tells whether a filter is active. The picture-name
 * and image-availability windows and commands run on an empty list are covered too.
 */
#include "core/catalog/productfilter.h"
#include "core/catalog/productlist.h"
#include "core/shopexport/picturenames.h"
#include "gui/intake/picturewindows.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/filterpanel.h"
#include "gui/mainwindow/filtervaluemodel.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/session/guisession.h"
#include "gui/managers/categorytreemodel.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

class FilterPanelTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Products 1 to 3 are published and 4 is not. Two products share a maker, and product 2's
        // name has an apostrophe. a_betu marks products 3 and 4. Category 8 is a child of 7;
        // products 2 and 4 sit in 8 and product 1 in 7.
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status, published) VALUES "
                 "('1', '11001', 'Norvik', 'Arvel 15', 'Raktáron', 1), ('2', '11002', 'Kelto', 'O''Neil 15', 'Rendelhető', 1), "
                 "('3', '11003', 'Norvik', 'Arvel 17', 'Rendelhető', 1), ('4', '11004', 'Talvo', 'Zed', 'Raktáron', 0);"
                 "INSERT INTO a_betu VALUES ('', '3'), ('', '4');"
                 "INSERT INTO taxes VALUES ('', 'hu', '27');" // the price label reads it
                 "INSERT INTO categories (cat_id, cat_category_name, cat_category_level, cat_category_parent_id) VALUES "
                 "('7', 'Laptop', '0', '-1'), ('8', 'Ultrabook', '1', '7');"
                 "INSERT INTO product_categories (prod_cat_id, prod_cat_type_id, prod_cat_product_id, prod_cat_category_id) "
                 "VALUES ('', '0', '2', '8'), ('', '0', '4', '8'), ('', '0', '1', '7');"_s);
        // Builds one fieldnames row per product column, plus a_id and a_product_id, each using the
        // column name twice followed by 60 and 1. A column c yields "('', 'c', 'c', 60, 1)", and
        // each later row is prefixed with ", ".
        QString sql = u"INSERT INTO fieldnames VALUES "_s;
        const QStringList extra = {u"a_id"_s, u"a_product_id"_s};
        const QStringList columns = ProductColumns() + extra;
        for (int i = 0; i < columns.size(); ++i)
            sql += (i ? u", "_s : QString()) + u"('', '%1', '%1', 60, 1)"_s.arg(columns[i]);
        db->exec(sql + QLatin1Char(';'));
        // The window is built, its commands installed and then started, in that order, before the
        // panel is looked up among its children.
        window = std::make_unique<MainWindow>(*ctx);
        installCommands(*window);
        window->startUp();
        panel = window->findChild<FilterPanel*>();
        ASSERT_TRUE(panel);
    }
    void TearDown() override
    {
        // The window is destroyed before DbTest tears the database down, so it never outlives the
        // fixture it reads from.
        window.reset();
        DbTest::TearDown();
    }
    // The caption is the text of the Filter action, which says whether a filter is active.
    QString caption() const { return window->action(QString::fromLatin1(cmd::Filter))->text(); }

    std::unique_ptr<MainWindow> window;
    FilterPanel* panel = nullptr;
};

} // namespace

TEST_F(FilterPanelTest, ItemsGroupsAndSearch)
{
    EXPECT_EQ(caption(), u"FILTER - DEACTIVATED"_s);
    ASSERT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::Filter)));
    EXPECT_FALSE(panel->isHidden());
    // The panel has 45 items. The tests use 4 (maker), 7 (name), 33 (stock status), 42 (A-marked)
    // and 44 (category).
    EXPECT_EQ(panel->itemList()->count(), 45);
    EXPECT_EQ(panel->itemList()->item(22)->text(), u"Express Card"_s);
    EXPECT_EQ(panel->group(43)->title(), u"Raktáron van a készülék"_s);
    EXPECT_EQ(panel->operatorChoice()->currentText(), u"ÉS (AND)"_s);
    // A group stays hidden until its item is ticked.
    EXPECT_TRUE(panel->group(4)->isHidden());

    panel->setItemTicked(4, true);
    EXPECT_FALSE(panel->group(4)->isHidden());
    FilterValueModel* makers = panel->values(4);
    // Maker values are listed sorted, each once, and all start ticked.
    EXPECT_EQ(makers->checkedValues(), (QStringList{u"Kelto"_s, u"Norvik"_s, u"Talvo"_s}));
    // The search shows the values containing the text, any letter case, all ticked.
    QTest::keyClicks(panel->searchEdit(4), u"NOR"_s);
    // Typing "NOR" leaves one maker shown and ticked. Clearing the search shows all three again,
    // and all are ticked, as the next click shows.
    EXPECT_EQ(makers->shownCount(), 1);
    EXPECT_EQ(makers->checkedValues(), QStringList{u"Norvik"_s});
    panel->searchEdit(4)->clear();
    EXPECT_EQ(makers->shownCount(), 3);
    // A click on a value toggles its tick.
    QListView* view = panel->valueView(4);
    // The view is shown so visualRect gives a real position to click.
    view->show();
    // Index 2 is the third maker in sorted order; the click unticks it and leaves the first two
    // ticked.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(makers->index(2)).center());
    EXPECT_EQ(makers->checkedValues(), (QStringList{u"Kelto"_s, u"Norvik"_s}));

    // The context menu works on the list it was opened over.
    panel->rememberValueList(4);
    const QList<QAction*> menu = panel->valueMenu()->actions();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0]->text(), u"Mindent kijelöl"_s);
    // Inverting the two ticked makers leaves only the third ticked.
    menu[2]->trigger(); // invert
    EXPECT_EQ(makers->checkedValues(), QStringList{u"Talvo"_s});
    // The second action clears every tick.
    menu[1]->trigger();
    EXPECT_TRUE(makers->checkedValues().isEmpty());
    menu[0]->trigger();
    EXPECT_EQ(makers->checkedValues().size(), 3);

    // Unticking hides the group; the toolbar button hides and shows the panel with the
    // groups of the ticked items.
    panel->setItemTicked(33, true);
    panel->setItemTicked(4, false);
    EXPECT_TRUE(panel->group(4)->isHidden());
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    EXPECT_TRUE(panel->isHidden());
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    EXPECT_FALSE(panel->group(33)->isHidden());
    EXPECT_TRUE(panel->group(4)->isHidden());
}

TEST_F(FilterPanelTest, AClickOnAnItemsTextOrBoxTogglesIt)
{
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* items = panel->itemList();
    QListWidgetItem* maker = items->item(4);
    items->scrollToItem(maker);
    const QRect rect = items->visualItemRect(maker);
    // The check box rectangle is asked from the style, the same way the view places its indicator.
    QStyleOptionViewItem option;
    option.initFrom(items);
    option.rect = rect;
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = items->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, items);
    // A point near the row's right edge, on the text and away from the box.
    const QPoint text(rect.right() - 10, rect.center().y());
    // Each point is clicked twice: the first click ticks the item and opens its group, the second
    // unticks it and hides the group.
    for (const auto& [what, point] : {std::pair{"text", text}, std::pair{"box", box.center()}}) {
        SCOPED_TRACE(what);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(maker->checkState(), Qt::Checked);
        EXPECT_FALSE(panel->group(4)->isHidden());
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(maker->checkState(), Qt::Unchecked);
        EXPECT_TRUE(panel->group(4)->isHidden());
    }
}

TEST_F(FilterPanelTest, ApplyAndDeactivate)
{
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    panel->setItemTicked(4, true);
    // Passing false unticks the listed value, leaving the other two makers ticked.
    panel->values(4)->setCheckedValues({u"Talvo"_s}, false);
    panel->setItemTicked(33, true);
    panel->values(33)->setCheckedValues({u"Rendelhető"_s}, false); // keep "Raktáron"
    panel->applyFilters();
    // Values within one item are joined by OR and items are joined by AND, ordered newest first
    // with a limit of 100. Only product 1 has a ticked maker and the status "Raktáron".
    EXPECT_EQ(window->productList().statement(),
              u"SELECT * FROM laptop_adatbazis WHERE ((gyarto='Kelto') OR (gyarto='Norvik')) AND "
              "(status='Raktáron') ORDER BY id DESC LIMIT 100;"_s);
    EXPECT_EQ(window->listedIds(), QStringList{u"1"_s});
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(caption(), u"FILTER - ACTIVATED"_s);

    // With index 1, products 2, 3 and 4 also match through one item or the other, so all four are
    // listed.
    panel->operatorChoice()->setCurrentIndex(1);
    panel->applyFilters();
    EXPECT_EQ(window->listedIds(), (QStringList{u"4"_s, u"3"_s, u"2"_s, u"1"_s}));

    // The A-marked products: the list is read again when the item is ticked.
    db->exec(u"INSERT INTO a_betu VALUES ('', '2');"_s);
    panel->deactivateFilters();
    EXPECT_EQ(caption(), u"FILTER - DEACTIVATED"_s);
    EXPECT_TRUE(panel->isHidden());
    // The selected item is ticked again, as a click on it.
    EXPECT_EQ(panel->itemList()->item(33)->checkState(), Qt::Checked);
    EXPECT_EQ(panel->itemList()->item(4)->checkState(), Qt::Unchecked);
    panel->setItemTicked(33, false);
    panel->setItemTicked(42, true);
    panel->operatorChoice()->setCurrentIndex(0);
    panel->applyFilters();
    // Item 42 with AND lists products 4 and 3 from SetUp plus product 2, added after the panel was
    // built.
    EXPECT_EQ(window->listedIds(), (QStringList{u"4"_s, u"3"_s, u"2"_s}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

TEST_F(FilterPanelTest, CategoryGroupTicksTheCategorysProducts)
{
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    panel->setItemTicked(44, true);
    FilterValueModel* products = panel->values(44);
    // The category group lists all four products, with none ticked.
    EXPECT_EQ(products->shownCount(), 4);
    EXPECT_TRUE(products->checkedValues().isEmpty());
    CategoryTreeModel* tree = panel->categoryModel();
    ASSERT_EQ(tree->rowCount(), 1);
    // Category 8 is the first child of the single root.
    const QModelIndex ultrabook = tree->index(0, 0, tree->index(0, 0));
    ASSERT_TRUE(ultrabook.isValid());
    panel->clickCategory(ultrabook);
    // Only the products of category 8 are ticked. Product 1, linked to the parent category, is
    // not.
    EXPECT_EQ(products->checkedValues(), (QStringList{u"2"_s, u"4"_s}));
    panel->applyFilters();
    EXPECT_EQ(window->listedIds(), (QStringList{u"4"_s, u"2"_s}));
    // Clicking it again takes the box and the products' ticks away.
    panel->clickCategory(ultrabook);
    EXPECT_TRUE(products->checkedValues().isEmpty());
    // The search edit selects the first category containing the text.
    panel->searchEdit(44)->setText(u"book"_s);
    EXPECT_EQ(panel->categoryView()->currentIndex(), ultrabook);
}

TEST_F(FilterPanelTest, AValueWithAnApostropheIsFound)
{
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    panel->setItemTicked(7, true);
    // The lower-case search matches product 2's name regardless of case, and the apostrophe has to
    // reach the SQL intact for the row to be found.
    panel->searchEdit(7)->setText(u"o'neil"_s);
    panel->applyFilters();
    EXPECT_EQ(window->listedIds(), QStringList{u"2"_s});
}

TEST_F(FilterPanelTest, ListCommandsAreEnabled)
{
    // With products listed after startUp, each of these list commands is enabled.
    for (const char* id : {cmd::Filter, cmd::ExportViewToExcel, cmd::VisitOwnSiteHu, cmd::VisitOwnSiteSk,
                           cmd::VisitOwnSiteCz, cmd::DetailPageHu, cmd::DetailPageSk, cmd::DetailPageCz,
                           cmd::PictureFilename, cmd::PicturesAvailable, cmd::CheckListedPictures})
        EXPECT_TRUE(window->action(QString::fromLatin1(id))->isEnabled()) << id;
}

TEST_F(FilterPanelTest, PictureFilenameWindow)
{
    // Row 0 is product 4, the newest, whose maker is upper-cased at the start of the picture name.
    window->selectRow(0);
    onNextModal<PictureNameWindow>([](PictureNameWindow* w) {
        EXPECT_EQ(w->windowTitle(), u"::// Picture filename \\\\::"_s);
        EXPECT_TRUE(w->field(0)->text().startsWith(u"TALVO--01-"_s)) << w->field(0)->text().toStdString();
        // Field 3 repeats field 0 with "-01-" replaced by "-04-".
        EXPECT_EQ(w->field(3)->text(), QString(w->field(0)->text()).replace(u"-01-"_s, u"-04-"_s));
        QTest::mouseClick(w->field(1), Qt::LeftButton);
        // Clicking a name field copies its text to the clipboard.
        EXPECT_EQ(QApplication::clipboard()->text(), w->field(1)->text());
        // Accepting ends the modal so triggerCommand can return.
        w->accept();
    });
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::PictureFilename)));
}

TEST(ImageAvailabilityWindowTest, TabsNamesAndMarkers)
{
    QVector<SitePictures> info;
    // Three sites with four picture names each. The first picture is available on every site, and
    // the third only on hu.
    for (const char* site : {"hu", "sk", "cz"})
        info.append({QString::fromLatin1(site),
                     {u"A-01-x.jpg"_s, u"A-02-x.jpg"_s, u"A-03-x.jpg"_s, u"A-04-x.jpg"_s},
                     {true, false, site[0] == 'h', false}});
    ImageAvailabilityWindow w(info);
    EXPECT_EQ(w.windowTitle(), u"::// Images available on sites \\\\::"_s);
    ASSERT_EQ(w.tabs()->count(), 3);
    EXPECT_EQ(w.tabs()->tabText(0), u"(HU) SOLVENTRA"_s);
    EXPECT_EQ(w.tabs()->tabText(1), u"(SK) BRENOVIA"_s);
    EXPECT_EQ(w.tabs()->tabText(2), u"(CZ) CALVETKA"_s);
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.nameLabel(1, 2)->text(), u"A-03-x.jpg"_s);
    // Row 2's marker reads available on hu (tab 0) and missing on sk (tab 1).
    EXPECT_EQ(w.marker(0, 2)->toolTip(), u"available"_s);
    EXPECT_EQ(w.marker(1, 2)->toolTip(), u"missing"_s);

    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    // The picture is saved only when a folder is named; otherwise the test just ends without being
    // skipped.
    if (!dir.isEmpty()) {
        w.show();
        QTest::qWait(100);
        w.grab().save(QDir(dir).filePath(u"image_availability.png"_s));
    }
}

// Saves a picture of the panel with three groups open when VORNELDA_SCREENSHOT_DIR names a folder.
TEST_F(FilterPanelTest, Screenshot)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    // Two more root categories are added so the picture shows a fuller category tree.
    db->exec(u"INSERT INTO categories (cat_id, cat_category_name, cat_category_level, cat_category_parent_id) VALUES "
             "('9', 'Minden egyben PC - AIO PC', '0', '-1'), ('10', 'Üzleti laptop', '0', '-1');"_s);
    window->resize(1280, 800);
    window->show();
    window->triggerCommand(QString::fromLatin1(cmd::Filter));
    panel->setItemTicked(4, true);
    panel->setItemTicked(33, true);
    panel->setItemTicked(44, true);
    QTest::qWait(200);
    window->grab().save(QDir(dir).filePath(u"filter_panel.png"_s));
}

TEST_F(FilterPanelTest, ListedPictureCheckNeedsListedRows)
{
    // No product has id 0, so the query leaves the list empty.
    ASSERT_TRUE(window->productList().RunQuery(u"SELECT * FROM laptop_adatbazis WHERE id='0';"_s));
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::CheckListedPictures)));
    EXPECT_EQ(prompter.messages.value(0), u"no record is listed"_s);
    // The spreadsheet of an empty list: the file name is asked first, then the refusal.
    prompter.answerFile(u"view"_s);
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::ExportViewToExcel)));
    EXPECT_EQ(prompter.messages.value(1), u"There are no records to export"_s);
}
