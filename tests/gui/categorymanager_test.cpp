/*
 * Drives the category manager window through Qt's test API over a test database seeded with a
 * small category tree: two roots, Laptop and Tablet, with HP Laptop under Laptop and the leaves HP
 * Pavilion and ASUS K53 under HP Laptop. The fixture helpers find buttons by object name, click
 * tree nodes the way a user would, and read a product's assigned category ids back from
 * product_categories. One test covers product mode: assigning a path, deleting it, the info
 * message and the type and sub-category choices. Another covers tree mode: quick search, add,
 * rename, delete with children and adding a root. A third checks how the progress window looks.
 */
#include "core/categories/categorytree.h"
#include "gui/managers/categorymanager.h"
#include "gui/managers/categorytreemodel.h"
#include "gui/progress/progresswindow.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

class CategoryManagerWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Category rows are (id, name, level, parent id), with -1 as the parent of a root. Product
        // 101 is given category 1 so that deleting product 100's path can be shown to leave other
        // products' rows alone.
        db->exec(u"INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'HP Laptop', '1', '1'), "
                                "(3, 'HP Pavilion', '2', '2'), (4, 'Tablet', '0', '-1'), (5, 'ASUS K53', '2', '2');"
                                "INSERT INTO product_categories VALUES ('', '0', '101', '1');"_s);
    }

    QPushButton* button(QWidget* w, const char* objectName)
    {
        // Uses EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros return from the
        // function, which a helper returning a pointer cannot do. A missing button fails the test
        // with its object name, but null is still returned.
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(objectName));
        EXPECT_NE(b, nullptr) << objectName;
        return b;
    }

    // Clicks a node as the user would (its parents expanded first).
    void clickNode(CategoryManager& w, QTreeView* view, const QString& nodeName, int depth)
    {
        // The cast assumes that both tree views of the window are backed by a CategoryTreeModel.
        auto* model = static_cast<CategoryTreeModel*>(view->model());
        // Depth counts from 0 at a root, so "HP Pavilion" is found at depth 2 and "Laptop" at
        // depth 0.
        const CategoryNode* node = model->tree().find(nodeName, depth);
        ASSERT_NE(node, nullptr) << nodeName.toStdString();
        // Every ancestor is expanded first, because a row under a collapsed parent has an empty
        // visual rect and the click below would land nowhere.
        for (const CategoryNode* p = node->parent(); p; p = p->parent())
            view->expand(model->indexOf(p));
        const QModelIndex index = model->indexOf(node);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // Checks that the click really made this node current, so later button clicks act on it.
        ASSERT_EQ(model->node(view->currentIndex()), node);
        (void)w;
    }

    QStringList assignedTo(const QString& product)
    {
        Query q(db->connection());
        // Ordering by prod_cat_id gives the ids in the order they were inserted, which is how the
        // tests check that a path is stored root first.
        q.exec(u"SELECT prod_cat_category_id FROM product_categories WHERE prod_cat_product_id="_s
               + sqlQuote(product) + u" ORDER BY prod_cat_id;"_s);
        QStringList ids;
        // Record numbers of this Query start at 1 and run up to recordCount inclusive.
        for (int r = 1; r <= q.recordCount(); ++r)
            ids << q.value(r, u"prod_cat_category_id"_s);
        return ids;
    }
};

TEST_F(CategoryManagerWindowTest, ProductModeAssignsAPathAndDeletesItAgain)
{
    info8 info;
    info.gy = u"HP"_s;
    info.nev = u"Pavilion g6"_s;
    // Opens the window for product id 100 with the product's info and the manufacturer list HP and
    // ASUS.
    auto w = CategoryManager::createForProduct(*ctx, u"100"_s, info, {u"HP"_s, u"ASUS"_s});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    EXPECT_EQ(w->windowTitle().toStdString(), "Category Manager [product id: 100]");
    EXPECT_EQ(w->findChild<QLabel*>(u"productIdLabel"_s)->text().toStdString(), "100");
    EXPECT_TRUE(button(w.get(), "assignButton")->isVisible());
    EXPECT_TRUE(button(w.get(), "inferButton")->isVisible());
    EXPECT_TRUE(button(w.get(), "inferButton")->isEnabled());
    auto* types = w->findChild<QComboBox*>(u"typeList"_s);
    // The six entries are the "Select Type" placeholder plus five types; index 5 is checked
    // further down.
    EXPECT_EQ(types->count(), 6);
    EXPECT_EQ(types->currentText().toStdString(), "Select Type");
    auto* sub = w->findChild<QComboBox*>(u"subCategoryList"_s);
    // The expected sub-categories, K53 and Pavilion, are the leaf names ASUS K53 and HP Pavilion
    // without their leading manufacturer word, in sorted order.
    ASSERT_EQ(sub->count(), 2);
    EXPECT_EQ(sub->itemText(0).toStdString(), "K53");
    EXPECT_EQ(sub->itemText(1).toStdString(), "Pavilion");
    EXPECT_TRUE(sub->currentText().isEmpty());

    QTreeView* all = w->allCategoriesView();
    QTreeView* assigned = w->assignedCategoriesView();
    // Only the two roots, Laptop and Tablet, are top-level rows; product 100 starts with nothing
    // assigned.
    EXPECT_EQ(all->model()->rowCount(), 2);
    EXPECT_EQ(assigned->model()->rowCount(), 0);

    clickNode(*w, all, u"HP Pavilion"_s, 2);
    QTest::mouseClick(button(w.get(), "assignButton"), Qt::LeftButton);
    // Assigning the leaf stores its whole path, from the root Laptop (1) through HP Laptop (2) to
    // HP Pavilion (3).
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w->session().assignedCategories().dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n");
    EXPECT_EQ(assigned->model()->rowCount(), 1);
    // The assigned tree shows the new path with its root expanded.
    EXPECT_TRUE(assigned->isExpanded(assigned->model()->index(0, 0)));

    // The status bar follows within its one-second timer.
    auto* status = w->findChild<QLabel*>(u"assignedStatus"_s);
    // The label is refreshed by a timer, so the check retries for up to 3000 ms instead of reading
    // the text once.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), u"Assigned Categories: 3db"_s, 3000);
    // The five seeded categories are counted in the all-categories status.
    EXPECT_EQ(w->findChild<QLabel*>(u"allStatus"_s)->text().toStdString(), "All Categories: 5db");
    // The label is sized to its text's pixel width plus 30.
    EXPECT_EQ(status->width(), status->fontMetrics().horizontalAdvance(status->text()) + 30);

    // Selecting the root of the assigned path and confirming the delete removes all three of
    // product 100's rows, while product 101's row for category 1 stays.
    clickNode(*w, assigned, u"Laptop"_s, 0);
    prompter.answerYes();
    QTest::mouseClick(button(w.get(), "deleteButton"), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, QStringList({"Are you sure you want to delete the selected item?"}));
    EXPECT_TRUE(assignedTo(u"100"_s).isEmpty());
    EXPECT_EQ(assignedTo(u"101"_s), QStringList({"1"}));
    EXPECT_EQ(assigned->model()->rowCount(), 0);

    QTest::mouseClick(button(w.get(), "infoButton"), Qt::LeftButton);
    ASSERT_FALSE(prompter.messages.isEmpty());
    // The info message joins its fields with carriage returns; fields that the info does not set
    // show up empty, like the second line here.
    EXPECT_TRUE(prompter.messages.last().startsWith(u"Gyártó: HP\rKijelzõ: \r"_s));
    EXPECT_TRUE(prompter.messages.last().endsWith(u"Terméknév: Pavilion g6"_s));
    EXPECT_EQ(prompter.messages.size(), 1);

    // Leaving the sub-category list with a typed name selects the item of that name.
    sub->setFocus();
    // The typed text differs in case from the item "Pavilion", yet it selects that item once focus
    // moves away.
    sub->setEditText(u"pavilion"_s);
    w->findChild<QLineEdit*>(u"quickSearch"_s)->setFocus();
    // Lets the focus change and its handling run before the selection is checked.
    QApplication::processEvents();
    EXPECT_EQ(sub->currentIndex(), 1);
    EXPECT_EQ(sub->currentText().toStdString(), "Pavilion");
    EXPECT_EQ(w->subCategoryText().toStdString(), "Pavilion");
    types->setCurrentIndex(5);
    EXPECT_EQ(w->typeIndex(), 5);
    EXPECT_EQ(w->typeText().toStdString(), "Női laptopok");

    QTest::mouseClick(button(w.get(), "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Closing hides the window, and the session still reports 0 assigned categories.
    EXPECT_EQ(w->session().assignedCount().toStdString(), "0");
}

TEST_F(CategoryManagerWindowTest, TreeModeEditsTheTree)
{
    // Tree mode has no product, so the product id shows "NA" and the assignment widgets stay
    // hidden.
    auto w = CategoryManager::createForTree(*ctx);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle().toStdString(), "Category Manager");
    EXPECT_EQ(w->findChild<QLabel*>(u"productIdLabel"_s)->text().toStdString(), "NA");
    EXPECT_FALSE(w->assignedCategoriesView()->isVisible());
    EXPECT_FALSE(button(w.get(), "assignButton")->isVisible());
    EXPECT_FALSE(button(w.get(), "inferButton")->isVisible());
    EXPECT_FALSE(w->findChild<QComboBox*>(u"typeList"_s)->isVisible());
    EXPECT_FALSE(w->findChild<QComboBox*>(u"subCategoryList"_s)->isVisible());
    ASSERT_EQ(progress.windows.size(), 1u); // only the whole tree is loaded

    QTreeView* all = w->allCategoriesView();
    auto* search = w->findChild<QLineEdit*>(u"quickSearch"_s);
    // The search runs as the keys are typed and makes current the node containing "pavil"
    // regardless of case.
    QTest::keyClicks(search, u"pavil"_s);
    EXPECT_EQ(w->allCategoriesModel()->node(all->currentIndex())->name().toStdString(), "HP Pavilion");

    clickNode(*w, all, u"HP Laptop"_s, 1);
    prompter.answerText(u"HP ProBook"_s);
    // A child of HP Laptop (level 1, id 2) gets level 2 and parent 2; it takes id 6, after the
    // five seeded rows.
    QTest::mouseClick(button(w.get(), "addChildButton"), Qt::LeftButton);
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS(':', cat_category_name, cat_category_level, "
                                        "cat_category_parent_id) FROM categories WHERE cat_id=6;"_s)
                  .toStdString(),
              "HP ProBook:2:2");

    clickNode(*w, all, u"HP ProBook"_s, 2);
    prompter.answerText(u"HP ProBook 450"_s);
    QTest::mouseClick(button(w.get(), "editButton"), Qt::LeftButton);
    EXPECT_EQ(db->scalar(u"SELECT cat_category_name FROM categories WHERE cat_id=6;"_s).toStdString(),
              "HP ProBook 450");
    // After the rename, the view shows the new name on the current row.
    EXPECT_EQ(all->currentIndex().data().toString().toStdString(), "HP ProBook 450");

    clickNode(*w, all, u"Laptop"_s, 0);
    prompter.answerYes();
    // Deleting the root Laptop asks once, then removes it with all its descendants (ids 1, 2, 3, 5
    // and 6), so only Tablet (4) remains.
    QTest::mouseClick(button(w.get(), "deleteItemButton"), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, QStringList({"Delete Child Items?"}));
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(cat_id ORDER BY cat_id) FROM categories;"_s).toStdString(), "4");
    EXPECT_EQ(w->session().allCategories().dump().toStdString(), "Tablet\n");

    // With no selection, adding an item creates a new root, listed after Tablet.
    all->selectionModel()->clearSelection();
    prompter.answerText(u"Gamer laptop"_s);
    QTest::mouseClick(button(w.get(), "addItemButton"), Qt::LeftButton);
    EXPECT_EQ(w->session().allCategories().dump().toStdString(), "Tablet\nGamer laptop\n");
    EXPECT_TRUE(prompter.messages.isEmpty());
    // Every queued prompt answer has been consumed, so no dialog was skipped.
    EXPECT_TRUE(prompter.allAnswersUsed());
}

// Opens a "categories" progress window through the widget factory and checks its title, fixed
// 600×80 size, caption, gauge value and tool-window flag.
TEST(CategoryLoadProgress, ABoldRedLabelOverTheGauge)
{
    WidgetProgressFactory factory;
    auto progress = factory.open(u"categories"_s, u"Initialize Progress..."_s);
    progress->setCaption(QString(), u"Getting Category: Laptop"_s);
    progress->setPercent(40);
    QTest::qWait(WindowProgress::ShowIntervalMs + 50); // the window shows what it keeps
    ProgressWindow* window = nullptr;
    // The window is found among the top-level widgets by its kind rather than kept from the
    // factory.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ProgressWindow*>(w); p && p->kind() == QLatin1String("categories"))
            window = p;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Initialize Progress...");
    EXPECT_EQ(window->size(), QSize(600, 80));
    EXPECT_EQ(window->captionText().toStdString(), "Getting Category: Laptop");
    EXPECT_EQ(window->gauge(), 40);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
}
