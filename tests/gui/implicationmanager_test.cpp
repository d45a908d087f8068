/*
 * Tests the implication manager, its details dialog, the fix commands of the main window, the
 * association progress window and the category manager's infer button, all against a test
 * database. The fixture seeds a small category tree before every test. rules() reads
 * category_implications back as "parent id:parent name:child id" strings in impl_id order. The
 * dialogs never open modally: setDetailsShower receives the details window directly, and
 * setFixRunner records the rule number that a save would run. Questions and messages go through
 * the prompter, and its answers must be queued before the click that asks.
 */
#include "core/catalog/productlist.h"
#include "core/categories/categorymanagersession.h"
#include "gui/mainwindow/commands.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/managers/categorymanager.h"
#include "gui/managers/implicationmanager.h"
#include "gui/progress/associationprogresswindow.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

class ImplicationManagerTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The last value is the parent id (-1 for a root), as the tree paths used below confirm: 2
        // sits under 1, 3 and 4 sit under 2, and 5, 6 and 7 are roots.
        db->exec(u"INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'HP Laptop', '1', '1'), "
                 "(3, 'HP Spectre', '2', '2'), (4, 'HP Envy', '2', '2'), (5, 'Ultrabook', '0', '-1'), "
                 "(6, 'Gamer laptop', '0', '-1'), (7, 'Üzleti laptop', '0', '-1');"_s);
    }
    QStringList rules()
    {
        Query q(db->connection());
        q.exec(u"SELECT impl_parent_category_id, impl_parent_category_name, impl_child_category_id FROM "
               "category_implications ORDER BY impl_id;"_s);
        QStringList rows;
        // The query is walked with first/eof/next; for the row (1, '5', 'Ultrabook', '3') the
        // result reads "5:Ultrabook:3".
        for (q.first(); !q.eof(); q.next())
            rows << q.value(0) + QLatin1Char(':') + q.value(1) + QLatin1Char(':') + q.value(2);
        return rows;
    }
};

// Rows are grouped by the stored parent name, not by the parent id. Rule 3 has parent 6 but is
// stored under the name Ultrabook, so it joins that row. This gives two rows, and Ultrabook's
// children 3, 4 and 2 make three names.
TEST_F(ImplicationManagerTest, GridShowsOneRowPerImplicatedName)
{
    db->exec(u"INSERT INTO category_implications VALUES (1, '5', 'Ultrabook', '3'), (2, '5', 'Ultrabook', '4'), "
             "(3, '6', 'Ultrabook', '2'), (4, '7', 'Üzleti laptop', '3');"_s);
    ImplicationManager w(*ctx);
    EXPECT_EQ(w.windowTitle(), u"Implication Manager"_s);
    EXPECT_EQ(w.okButton()->text(), u"CLOSE"_s);
    EXPECT_FALSE(w.commandButton(GridCommand::DeleteAll)->isVisibleTo(&w));
    ASSERT_EQ(w.rowCount(), 2);
    EXPECT_EQ(w.value(0, u"impl_parent_category_name"_s), u"Üzleti laptop"_s);
    EXPECT_EQ(w.value(0, u"child_categories"_s), u"HP Spectre"_s);
    // Two implicated categories stored under one name share a row.
    EXPECT_EQ(w.value(1, u"child_categories"_s).split(u", "_s).size(), 3);
    // Only the titles of columns that are not hidden are gathered, so the check below shows that
    // every other model column stays hidden.
    const QStringList visible = [&] {
        QStringList titles;
        for (int c = 0; c < w.model()->columnCount(); ++c)
            if (!w.grid()->isColumnHidden(c))
                titles << w.model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }();
    EXPECT_EQ(visible, (QStringList{u"Parent Category"_s, u"Child Categories"_s}));
    EXPECT_EQ(w.grid()->columnWidth(1), 200);
}

// The first save happens with "Select" still current, so it only shows a message. After Ultrabook
// is chosen, the checked Spectre (3) and Gamer laptop (6) become two rules with parent 5.
// Accepting the fix question then calls the runner once, with 8.
TEST_F(ImplicationManagerTest, NewSavesTheCheckedTriggersAndOffersTheUltrabookRun)
{
    ImplicationManager w(*ctx);
    QList<int> runs;
    w.setFixRunner([&runs](int rule) { runs << rule; });
    w.setDetailsShower([&](ImplicationDetailsWindow& d) {
        EXPECT_EQ(d.windowTitle(), u"Implication Details"_s);
        EXPECT_EQ(d.implicatedList()->currentText(), u"Select"_s);
        // Entries read "name|id". Index 0 is the Select placeholder, and the first real entry is
        // Üzleti laptop.
        EXPECT_EQ(d.implicatedList()->itemText(1), u"Üzleti laptop|7"_s);
        // Saving without a choice says so and keeps the window.
        d.save();
        ASSERT_TRUE(d.chooseImplicatedCategory(u"Ultrabook|5"_s));
        EXPECT_TRUE(d.triggerTree()->isEnabled());
        EXPECT_TRUE(d.setChecked(u"Laptop~HP Laptop~HP Spectre"_s, true));
        EXPECT_TRUE(d.setChecked(u"Gamer laptop"_s, true));
        // The search only moves the tree's current item to the first match. HP Envy stays
        // unchecked, which is why id 4 is missing from rules() below.
        d.searchEdit()->setText(u"envy"_s);
        EXPECT_EQ(d.triggerTree()->currentItem()->text(0), u"HP Envy"_s);
        // The answer is queued before the click because the question is asked while the save runs.
        prompter.answerYes();
        QTest::mouseClick(d.saveButton(), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    QTest::mouseClick(w.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{u"You haven't selected an implicated category"_s});
    EXPECT_EQ(prompter.questions, QStringList{u"Changes has been made. Do you wish to inititate a Global "
                                              "Association FIX for this implicated category?"_s});
    EXPECT_EQ(runs, QList<int>{8});
    EXPECT_EQ(rules(), (QStringList{u"5:Ultrabook:3"_s, u"5:Ultrabook:6"_s}));
    ASSERT_EQ(w.rowCount(), 1); // the grid was refreshed
}

// Double-clicking the selected row opens the details for that parent name with the implicated list
// locked, and the stored children already checked. Saving with nothing checked deletes every rule
// of that name, runs fix 9 and empties the grid.
TEST_F(ImplicationManagerTest, EditShowsTheTriggersAndSavingNoneDeletesEveryRule)
{
    db->exec(u"INSERT INTO category_implications VALUES (1, '7', 'Üzleti laptop', '3'), "
             "(2, '7', 'Üzleti laptop', '6');"_s);
    ImplicationManager w(*ctx);
    QList<int> runs;
    w.setFixRunner([&runs](int rule) { runs << rule; });
    w.setDetailsShower([&](ImplicationDetailsWindow& d) {
        EXPECT_EQ(d.implicatedList()->currentText(), u"Üzleti laptop|7"_s);
        EXPECT_FALSE(d.implicatedList()->isEnabled());
        EXPECT_EQ(d.checkedPaths(), (QStringList{u"Laptop~HP Laptop~HP Spectre"_s, u"Gamer laptop"_s}));
        d.setChecked(u"Laptop~HP Laptop~HP Spectre"_s, false);
        d.setChecked(u"Gamer laptop"_s, false);
        prompter.answerYes();
        d.save();
    });
    ASSERT_EQ(w.rowCount(), 1);
    w.setCurrentRow(0);
    w.doubleClickGrid();
    EXPECT_TRUE(rules().isEmpty());
    EXPECT_EQ(runs, QList<int>{9});
    EXPECT_EQ(w.rowCount(), 0);
}

// The rule is saved as 6:Gamer laptop:2; checking a parent path stores only that node, not its
// descendants. Because no fix reads Gamer laptop's implications, the save shows a message instead
// of asking, and the runner is never called.
TEST_F(ImplicationManagerTest, ACategoryWithoutARuleRunsNothing)
{
    ImplicationManager w(*ctx);
    QList<int> runs;
    w.setFixRunner([&runs](int rule) { runs << rule; });
    w.setDetailsShower([&](ImplicationDetailsWindow& d) {
        ASSERT_TRUE(d.chooseImplicatedCategory(u"Gamer laptop|6"_s));
        d.setChecked(u"Laptop~HP Laptop"_s, true);
        d.save();
    });
    w.newClicked();
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(prompter.questions.isEmpty());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"No Association FIX reads the implications of \"Gamer laptop\""_s));
    EXPECT_EQ(rules(), QStringList{u"6:Gamer laptop:2"_s});
}

// Each command with nothing to act on shows one message and changes nothing. Which message appears
// depends on whether the grid is empty or only lacks a current row. Delete asks first, and
// answering No keeps the rule.
TEST_F(ImplicationManagerTest, CommandsSayWhyTheyHaveNothingToDo)
{
    ImplicationManager w(*ctx);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.commandButton(GridCommand::Edit), Qt::LeftButton);
    QTest::mouseClick(w.commandButton(GridCommand::Delete), Qt::LeftButton);
    // A double click on the empty grid itself.
    QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, w.grid()->viewport()->rect().center());
    EXPECT_EQ(prompter.messages,
              (QStringList{u"No items in database"_s, u"No records listed"_s, u"No records listed"_s}));

    db->exec(u"INSERT INTO category_implications VALUES (1, '5', 'Ultrabook', '3');"_s);
    // The rule was inserted behind the window's back, so listRecords must reread the table before
    // the grid holds it.
    w.listRecords();
    w.setCurrentRow(-1);
    prompter.messages.clear();
    QTest::mouseClick(w.commandButton(GridCommand::Edit), Qt::LeftButton);
    w.doubleClickGrid();
    EXPECT_EQ(prompter.messages, (QStringList{u"No record has been selected"_s, u"No item has been selected"_s}));

    w.setCurrentRow(0);
    prompter.answerNo();
    QTest::mouseClick(w.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(rules().size(), 1);
    prompter.answerYes();
    QTest::mouseClick(w.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(prompter.questions.last(), u"Do you really want to delete the selected implications?"_s);
    EXPECT_TRUE(rules().isEmpty());
    EXPECT_EQ(w.rowCount(), 0);
}

// Both products are HP with a Core i5 and sit in category 1. Rule 6 from the grid menu handles
// only the product at the cursor and adds it to category 8. The same rule from the main menu
// covers every product: when declined, the count stays 1, and when accepted, it becomes 2. The two
// FixAll commands are only asked and declined here.
TEST_F(ImplicationManagerTest, FixMenuRunsTheRulesWithTheirQuestions)
{
    db->exec(u"INSERT INTO categories VALUES (8, 'Laptop i5 processzorral', '0', '-1');"
             "INSERT INTO laptop_adatbazis (id, sorszam, gyarto, processzor) VALUES (1, '0001', 'HP', 'Intel|Core i5|'), "
             "(2, '0002', 'HP', 'Intel|Core i5|');"
             "INSERT INTO product_categories VALUES ('', '0', '1', '1'), ('', '0', '2', '1');"_s);
    QString sql = u"INSERT INTO fieldnames VALUES "_s;
    for (int i = 0; i < ProductColumns().size(); ++i)
        sql += (i ? u", "_s : QString()) + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
    db->exec(sql + QLatin1Char(';'));
    MainWindow w(*ctx);
    installCommands(w);
    w.startUp();
    ASSERT_TRUE(w.hasRows());

    // The grid menu's rule works on the product at the cursor.
    w.selectRow(0); // product 2, newest first
    prompter.answerYes();
    EXPECT_TRUE(w.triggerCommand(cmd::gridFixRule(6)));
    EXPECT_EQ(prompter.questions.last(), u"Do you wish to initiate a full scale Category association fix?"_s);
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(prod_cat_product_id) FROM product_categories WHERE "
                         "prod_cat_category_id='8';"_s),
              u"2"_s);

    // The main menu's rule runs over every product; declined, it does nothing.
    prompter.answerNo();
    EXPECT_TRUE(w.triggerCommand(cmd::fixRule(6)));
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_categories WHERE prod_cat_category_id='8';"_s), u"1"_s);
    prompter.answerYes();
    EXPECT_TRUE(w.triggerCommand(cmd::fixRule(6)));
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_categories WHERE prod_cat_category_id='8';"_s), u"2"_s);

    prompter.answerNo();
    EXPECT_TRUE(w.triggerCommand(QString::fromLatin1(cmd::FixAll)));
    EXPECT_EQ(prompter.questions.last(),
              u"FIX Associations for all products and all categories? (This can take up a very long time)"_s);
    prompter.answerNo();
    EXPECT_TRUE(w.triggerCommand(QString::fromLatin1(cmd::GridFixAll)));
    EXPECT_EQ(prompter.questions.last(), u"FIX Associations for all the categories?"_s);
    // With the commands installed and startUp done, the menu entry that opens the implication
    // manager is enabled.
    EXPECT_TRUE(w.action(QString::fromLatin1(cmd::ImplicationManager))->isEnabled());
}

// Captions are routed by key. "status" and "Running Query:" fill their own fields, while the other
// keys become statistics, listed in the window's order rather than the order they were set.
// Setting "Total products:" twice keeps a single entry holding the later value.
TEST_F(ImplicationManagerTest, AssociationWindowShowsTheStatisticsInOrder)
{
    auto* window = new AssociationProgressWindow(u"Association Progress Window"_s);
    AssociationProgress progress(window);
    progress.setCaption(u"Current Product:"_s, u"0001/HP"_s);
    progress.setCaption(u"Total products:"_s, u"0"_s);
    progress.setCaption(u"Associations OK:"_s, u"0"_s);
    progress.setCaption(u"status"_s, u"Itherating through Products..."_s);
    progress.setCaption(u"Running Query:"_s, u"SELECT 1;"_s);
    progress.setPercent(40);
    progress.keepAlive();
    progress.setCaption(u"Total products:"_s, u"12"_s);
    // The run waits (a message box, say): what it set last is drawn all the same.
    QTest::qWait(150);
    EXPECT_EQ(window->statisticNames(),
              (QStringList{u"Total products:"_s, u"Associations OK:"_s, u"Current Product:"_s}));
    EXPECT_EQ(window->statistic(u"Total products:"_s), u"12"_s);
    EXPECT_EQ(window->status(), u"Itherating through Products..."_s);
    EXPECT_EQ(window->runningQuery(), u"SELECT 1;"_s);
    EXPECT_EQ(window->gauge(), 40);
}

// The product is an HP with a Core i5. Choosing type index 1 with the lower-case subcategory text
// "spectre" and pressing infer links the product to 1, 2 and 3, the path down to HP Spectre, and
// also to 9, the i5 category. The order by prod_cat_id shows the order of insertion.
TEST_F(ImplicationManagerTest, CategoryManagerInfersTheProductsCategories)
{
    db->exec(u"INSERT INTO categories VALUES (9, 'Laptop i5 processzorral', '0', '-1');"
             "INSERT INTO laptop_adatbazis (id, gyarto, processzor) VALUES (100, 'HP', 'Intel|Core i5|');"_s);
    info8 info;
    info.gy = u"HP"_s;
    info.cpu = u"Intel|Core i5|"_s;
    info.uj_netto = u"100000"_s;
    auto w = CategoryManager::createForProduct(*ctx, u"100"_s, info, {u"HP"_s});
    w->findChild<QComboBox*>(u"typeList"_s)->setCurrentIndex(1);
    w->findChild<QComboBox*>(u"subCategoryList"_s)->setEditText(u"spectre"_s);
    QTest::mouseClick(w->inferButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.messages.last(), u"VÉGEZTEM!\r\rAzért még ellenõrizd Te is!"_s);
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(prod_cat_category_id ORDER BY prod_cat_id) FROM product_categories "
                         "WHERE prod_cat_product_id='100';"_s),
              u"1,2,3,9"_s);
}

// Saves a picture of the details window with the whole tree when VORNELDA_SCREENSHOT_DIR names
// a folder.
TEST_F(ImplicationManagerTest, Screenshot)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    db->exec(u"INSERT INTO category_implications VALUES (1, '7', 'Üzleti laptop', '3');"_s);
    ImplicationManager w(*ctx);
    // The dialog is shown without a modal loop, and its tree is expanded. The 200 ms wait lets it
    // paint before grab() captures it into the given folder.
    w.setDetailsShower([&](ImplicationDetailsWindow& d) {
        d.show();
        d.triggerTree()->expandAll();
        QTest::qWait(200);
        d.grab().save(QDir(dir).filePath(u"implication_details.png"_s));
    });
    w.setCurrentRow(0);
    w.editClicked();
}
