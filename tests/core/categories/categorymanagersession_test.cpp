/*
 * Checks CategoryManagerSession. It holds two CategoryTrees: every category, and in Product mode
 * the categories assigned to one product id. Its editing actions (add, add child, edit, delete,
 * assign, delete assigned, delete all) change both the trees and the tables. Before each action
 * the test queues the prompter's answer with answerText, answerYes, answerNo or answerCancel, then
 * checks the questions and messages it recorded. Sessions are load()ed before use, or their trees
 * are filled directly with LoadCategories. The last tests check, through orphans(), that no
 * remaining row loses its parent.
 */
#include "core/categories/categoryloader.h"
#include "core/categories/categorymanagersession.h"
#include "categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// The prompt expected whenever a name is asked for. Answering "exit" adds nothing, as the addItem
// test shows.
const char* const namePrompt =
    "Add meg a nevet, amennyiben nem szeretnél újat megadni írd be az \"exit\" szót idézõjelek nélkül: ";
}

class CategoryManagerSessionTest : public CategoryDbTest {
protected:
    // Builds a Product-mode session for the given product id and loads it; treeSession() does the
    // same in Tree mode, with no product id.
    std::unique_ptr<CategoryManagerSession> productSession(const QString& id = u"100"_s)
    {
        auto s = std::make_unique<CategoryManagerSession>(*ctx, CategoryManagerSession::Mode::Product, id);
        s->load();
        return s;
    }
    std::unique_ptr<CategoryManagerSession> treeSession()
    {
        auto s = std::make_unique<CategoryManagerSession>(*ctx, CategoryManagerSession::Mode::Tree);
        s->load();
        return s;
    }
};

TEST_F(CategoryManagerSessionTest, AddItemAddsASiblingOfTheSelection)
{
    loadSampleTree();
    auto s = treeSession();
    CategoryTree& all = s->allCategories();

    prompter.answerText(u"Dell Laptop"_s);
    // The selection is on depth 1 under Laptop, so the new row goes on level 1 with parent 1, and
    // the node goes beside the selection.
    CategoryNode* added = s->addItem(all.find(u"HP Laptop"_s, 1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(CategoryTree::path(added).toStdString(), "Laptop~Dell Laptop");

    prompter.answerText(u"Gamer laptop"_s);
    // With no selection, the new item becomes a main category, with parent -1.
    s->addItem(nullptr);
    prompter.answerText(u"Női laptopok"_s);
    s->addItem(all.find(u"Tablet"_s, 0));
    prompter.answerText(u"exit"_s);
    // The answer "exit" returns null and writes no row.
    EXPECT_EQ(s->addItem(nullptr), nullptr);

    // New rows take ids 9 to 11, after the eight sample rows. A sibling of the main category
    // Tablet is itself a main category.
    EXPECT_EQ(categoryRows().mid(8), QStringList({"9:Dell Laptop:1:1", "10:Gamer laptop:0:-1", "11:Női laptopok:0:-1"}));
    EXPECT_EQ(all.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n  Dell Laptop\n"
                                        "Tablet\n  HP Tablet\n  HP Laptop\nGamer laptop\nNői laptopok\n");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryManagerSessionTest, AddChildItemNeedsASelection)
{
    loadSampleTree();
    auto s = treeSession();
    CategoryTree& all = s->allCategories();
    EXPECT_EQ(s->addChildItem(nullptr), nullptr);
    EXPECT_EQ(prompter.messages, QStringList({"Nincs kijelölve elem ezért nemtudom hova rakjam az új elemet!"}));

    prompter.answerText(u"HP ProBook"_s);
    s->addChildItem(all.find(u"HP Laptop"_s, 1));
    prompter.answerText(u"O'Neil"_s);
    // The parent is a node created moments earlier, so its row (9) is found and becomes the new
    // row's parent.
    s->addChildItem(all.find(u"HP ProBook"_s, 2));
    // The parent is found by name and level (first row): the older "HP Laptop" (3).
    EXPECT_EQ(categoryRows().mid(8), QStringList({"9:HP ProBook:2:3", "10:O'Neil:3:9"}));
    EXPECT_EQ(CategoryTree::path(all.find(u"O'Neil"_s, 3)).toStdString(),
              "Laptop~HP Laptop~HP ProBook~O'Neil");
    // Only the earlier no-selection message is recorded; both adds went through.
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(CategoryManagerSessionTest, EditItemRenamesTheNewestRowOfThatName)
{
    loadSampleTree();
    auto s = treeSession();
    CategoryTree& all = s->allCategories();
    s->editItem(nullptr);
    EXPECT_EQ(prompter.messages, QStringList({"Nincs kijelölve elem!"}));

    prompter.answerText(u"HP Laptopok"_s);
    CategoryNode* node = all.find(u"HP Laptop"_s, 1);
    // The name dialog is shown with the current name as its default. The new name goes to the row
    // with the highest cat_id of that name and level, 7, although the node sits under Laptop.
    s->editItem(node);
    EXPECT_EQ(prompter.textPrompts.back().caption.toStdString(), "Új hozzáadása");
    EXPECT_EQ(prompter.textPrompts.back().prompt.toStdString(), namePrompt);
    EXPECT_EQ(prompter.textPrompts.back().defaultValue.toStdString(), "HP Laptop");
    EXPECT_EQ(node->name().toStdString(), "HP Laptopok");
    EXPECT_EQ(categoryRows().at(2).toStdString(), "3:HP Laptop:1:1");
    EXPECT_EQ(categoryRows().at(6).toStdString(), "7:HP Laptopok:1:2");

    prompter.answerCancel();
    // Cancelling leaves the name unchanged and adds no message.
    s->editItem(node);
    EXPECT_EQ(node->name().toStdString(), "HP Laptopok");
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(CategoryManagerSessionTest, DeleteItemWithTwoLevelsOfDescendants)
{
    loadSampleTree();
    auto s = treeSession();
    CategoryTree& all = s->allCategories();
    CategoryNode* laptop = all.find(u"Laptop"_s, 0);

    // Answering No to the question keeps every row and explains that the children must go too.
    prompter.answerNo();
    s->deleteItem(laptop);
    EXPECT_EQ(prompter.questions, QStringList({"Delete Child Items?"}));
    EXPECT_EQ(prompter.messages, QStringList({"Ahhoz, hogy ezt az elemet törölhesd az alelemeit is törölnod kell!"}));
    EXPECT_EQ(categoryRows().size(), 8);

    prompter.answerYes();
    // Answering Yes deletes the rows found below Laptop by parent id, then Laptop itself, and
    // removes its whole branch from the tree.
    s->deleteItem(laptop);
    EXPECT_EQ(all.dump().toStdString(), "Tablet\n  HP Tablet\n  HP Laptop\n");
    // The rows below Laptop by parent id (HP Laptop 3, HP Pavilion 5), then Laptop. HP Envy (8)
    // belongs to the other "HP Laptop" (7, under Tablet) and stays with it.
    EXPECT_EQ(categoryRows(), QStringList({"2:Tablet:0:-1", "4:HP Tablet:1:2", "6:Orphan:1:99", "7:HP Laptop:1:2",
                                           "8:HP Envy:2:7"}));

    // A node without children goes without a question.
    s->deleteItem(all.find(u"HP Tablet"_s, 1));
    // No second question was added, so a node without children is deleted without asking.
    EXPECT_EQ(prompter.questions.size(), 2);
    // HP Tablet (4) is gone, leaving four rows.
    EXPECT_EQ(categoryRows().size(), 4);
    s->deleteItem(nullptr);
    EXPECT_EQ(prompter.messages.last().toStdString(), "Nincs kijelölve elem!");
}

TEST_F(CategoryManagerSessionTest, AssignAndDeleteTheProductsCategories)
{
    loadSampleTree();
    // Product 101's assignment must survive every deletion made for product 100.
    assign(u"101"_s, u"1"_s);
    auto s = productSession();
    CategoryTree& all = s->allCategories();
    CategoryTree& assigned = s->assignedCategories();

    // With the assigned tree empty, the empty-tree message comes before any check of the
    // selection.
    s->deleteAssigned(nullptr);
    EXPECT_EQ(prompter.messages, QStringList({"Nincs mit törölni!"}));
    s->assign(nullptr);
    // The second message is the same text AddNewCategory gives for an empty path.
    EXPECT_EQ(prompter.messages.mid(1), QStringList({"Nincs kijelölve elem!",
                                                     "Az átadott szöveg üres, ezért nemtudom létrehozni a kategóriát"}));
    prompter.messages.clear();

    // Assigning a node assigns its whole path. HP Pavilion gives 1, 7 and 5, with 7 being the "HP
    // Laptop" row found by name and level. HP Tablet then adds 2 and 4.
    s->assign(all.find(u"HP Pavilion"_s, 2));
    s->assign(all.find(u"HP Tablet"_s, 1));
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"1", "7", "5", "2", "4"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\nTablet\n  HP Tablet\n");
    EXPECT_EQ(s->assignedCategoriesStatus().toStdString(), "Assigned Categories: 5db");
    // Seven is the number of nodes in the all-categories tree; the orphan row is not among them.
    EXPECT_EQ(s->allCategoriesStatus().toStdString(), "All Categories: 7db");
    EXPECT_EQ(s->assignedCount().toStdString(), "5");

    s->deleteAssigned(nullptr);
    EXPECT_EQ(prompter.messages, QStringList({"Nincs kijelölve elem!"}));
    prompter.answerNo();
    // Answering No keeps all five assigned nodes.
    s->deleteAssigned(assigned.find(u"Laptop"_s, 0));
    EXPECT_EQ(assigned.count(), 5);
    prompter.answerYes();
    // Deleting Laptop from the assigned tree removes its branch and product 100's assignments 1, 7
    // and 5; the assignments of product 101 are untouched.
    s->deleteAssigned(assigned.find(u"Laptop"_s, 0));
    EXPECT_EQ(prompter.questions.last().toStdString(), "Are you sure you want to delete the selected item?");
    EXPECT_EQ(assigned.dump().toStdString(), "Tablet\n  HP Tablet\n");
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"2", "4"}));
    EXPECT_EQ(assignedTo(u"101"_s), QStringList({"1"}));

    prompter.answerYes();
    s->deleteAll();
    EXPECT_EQ(prompter.questions.last().toStdString(), "Empty all entries?");
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_TRUE(assignedTo(u"100"_s).isEmpty());
    EXPECT_EQ(assignedTo(u"101"_s), QStringList({"1"}));
    const auto asked = prompter.questions.size();
    s->deleteAll(); // an empty tree asks nothing
    EXPECT_EQ(prompter.questions.size(), asked);
}

TEST_F(CategoryManagerSessionTest, WithoutTheWindowsConnectionTheTreeStillChanges)
{
    loadSampleTree();
    assign(u"100"_s, u"1"_s);
    // The main connection is down when the window opens: no window connection.
    AppContext offline(prompter, progress);
    offline.settings = db->settings();
    // The session's own context has no connection, while its trees are filled through ctx, so
    // isConnected is false but both trees have content.
    CategoryManagerSession s(offline, CategoryManagerSession::Mode::Product, u"100"_s);
    LoadCategories(*ctx, s.allCategories(), 0);
    LoadCategories(*ctx, s.assignedCategories(), 1, u"100"_s);
    EXPECT_FALSE(s.isConnected());

    prompter.answerText(u"A"_s);
    s.addItem(nullptr);
    prompter.answerText(u"B"_s);
    s.addChildItem(s.allCategories().find(u"A"_s, 0));
    prompter.answerText(u"C"_s);
    s.editItem(s.allCategories().find(u"B"_s, 1));
    prompter.answerYes();
    s.deleteAll();
    // Each action reports its own wording of the missing connection. The tree still changes: B,
    // renamed to C, stays under A. deleteAll empties the assigned tree. The tables keep all eight
    // rows and the assignment.
    EXPECT_EQ(prompter.messages, QStringList({"You are not connected to the database", "You are not connected to database",
                                              "You are not connected to server", "You are not connected to the server!"}));
    EXPECT_EQ(CategoryTree::path(s.allCategories().find(u"C"_s, 1)).toStdString(), "A~C");
    EXPECT_TRUE(s.assignedCategories().isEmpty());
    EXPECT_EQ(categoryRows().size(), 8);
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"1"}));
}

TEST_F(CategoryManagerSessionTest, SubCategoryChoicesLoseTheManufacturerNames)
{
    addCategory(1, u"HP Pavilion dv6"_s, 2, u"3"_s);
    addCategory(2, u"ASUS K53"_s, 2, u"4"_s);
    addCategory(3, u"hp pavilion DV6"_s, 2, u"3"_s);
    addCategory(4, u"Acer Aspire"_s, 2, u"5"_s);
    addCategory(5, u"Acer Laptop"_s, 1, u"6"_s);
    addCategory(6, u"ProBook HP 450"_s, 2, u"3"_s);
    auto s = productSession();
    // Only level-2 rows are listed, so "Acer Laptop" (level 1) is left out. A listed manufacturer
    // is cut out wherever it appears, without regard to case, so "ProBook HP 450" becomes "ProBook
    // 450" with two spaces. "hp pavilion DV6" repeats id 1's name in another case and yields no
    // second entry. The empty string adds nothing.
    EXPECT_EQ(s->subCategoryNames({u"HP"_s, u"ASUS"_s, QString(), u"acer"_s}),
              QStringList({"Aspire", "K53", "Pavilion dv6", "ProBook  450"}));
    // Without manufacturers the full names come back. "Acer Aspire" sorts before "ASUS K53", so
    // the order ignores case.
    EXPECT_EQ(s->subCategoryNames({}), QStringList({"Acer Aspire", "ASUS K53", "HP Pavilion dv6", "ProBook HP 450"}));
}

TEST_F(CategoryManagerSessionTest, InfoTextListsTheProductData)
{
    info8 info;
    info.gy = u"HP"_s;
    info.kijelzo = u"15.6|1366x768|LED|Glare||0"_s;
    info.nev = u"ProBook 450"_s;
    info.val = u"EUR"_s;
    // The info is passed straight to the constructor and no load() is needed. Fields left unset
    // show as empty after their labels, and every label line ends with "\r".
    CategoryManagerSession s(*ctx, CategoryManagerSession::Mode::Product, u"5"_s, info);
    EXPECT_EQ(s.infoText().toStdString(),
              "Gyártó: HP\rKijelzõ: 15.6|1366x768|LED|Glare||0\rGrafikus kártya: \rOperációs rendszer: \r"
              "Billentyûzet: \rMerevlemez: \rProcesszor: \rValuta: EUR\rÚj nettó ár: \rKedvezmény: \r"
              "Többletnyereség: \rNagyraktár: \rTerméknév: ProBook 450");
}

// ---- Names the table can't hold, and deleting without orphans ------------------------------

TEST_F(CategoryManagerSessionTest, ANameTooLongIsRefusedAndTheTreeDeletesWithoutOrphans)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    addCategory(2, u"HP Laptop"_s, 1, u"1"_s);
    auto s = treeSession();
    CategoryTree& all = s->allCategories();

    // A 299-character child: refused with the reason, neither the tree nor the table changes.
    prompter.answerText(QString(299, QLatin1Char('x')));
    // The message gives both the limit (255) and the name's length, and neither the tree nor the
    // table changes.
    EXPECT_EQ(s->addChildItem(all.find(u"HP Laptop"_s, 1)), nullptr);
    EXPECT_EQ(prompter.messages, QStringList({"A név legfeljebb 255 karakter lehet (most 299)."}));
    EXPECT_EQ(all.dump().toStdString(), "Laptop\n  HP Laptop\n");
    EXPECT_EQ(categoryRows().size(), 2);

    prompter.answerText(u"HP ProBook 450 G8"_s);
    // This child is written as row 3, under HP Laptop (2).
    ASSERT_NE(s->addChildItem(all.find(u"HP Laptop"_s, 1)), nullptr);
    // A name that no longer matches the tree (as one cut short by the server once was), and a
    // "HP Laptop" of the same name under another main category, which must stay.
    db->exec(u"UPDATE categories SET cat_category_name='HP ProBook 450' WHERE cat_id=3;"_s);
    addCategory(4, u"Tablet"_s, 0, u"-1"_s);
    addCategory(5, u"HP Laptop"_s, 1, u"4"_s);
    addCategory(6, u"HP Elite x2"_s, 2, u"5"_s);
    prompter.messages.clear();

    prompter.answerYes();
    // Rows below Laptop are found by parent id, so row 3 goes with its parent even though its name
    // no longer matches the tree node. Row 5, another "HP Laptop" on level 1, stays with its own
    // child.
    s->deleteItem(all.find(u"Laptop"_s, 0));
    EXPECT_EQ(prompter.questions, QStringList({"Delete Child Items?"}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u" | "_s).toStdString();
    EXPECT_TRUE(all.isEmpty());
    EXPECT_EQ(categoryRows(), QStringList({"4:Tablet:0:-1", "5:HP Laptop:1:4", "6:HP Elite x2:2:5"}));
    EXPECT_TRUE(orphans().isEmpty()) << orphans().join(u", "_s).toStdString();
}

TEST_F(CategoryManagerSessionTest, RowsBelowANodeShownWithoutChildrenAreAskedFor)
{
    // Two main categories of one name: the tree shows the children of both under the first
    // node, so the second node has none, but its row (the newest "Laptop") has them.
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    addCategory(2, u"Laptop"_s, 0, u"-1"_s);
    addCategory(3, u"Acer Laptop"_s, 1, u"2"_s);
    addCategory(4, u"Acer Aspire"_s, 2, u"3"_s);
    auto s = treeSession();
    CategoryTree& all = s->allCategories();
    ASSERT_EQ(all.dump().toStdString(), "Laptop\n  Acer Laptop\n    Acer Aspire\nLaptop\n");
    // The second "Laptop" node has no children in the tree, but its row, 2 (the newest "Laptop"),
    // has rows 3 and 4 beneath it.
    CategoryNode* second = all.topLevelNode(1);

    prompter.answerNo();
    // The question is asked because rows exist below, even though the node shows no children.
    s->deleteItem(second);
    EXPECT_EQ(prompter.questions, QStringList({"Delete Child Items?"}));
    EXPECT_EQ(prompter.messages, QStringList({"Ahhoz, hogy ezt az elemet törölhesd az alelemeit is törölnod kell!"}));
    EXPECT_EQ(categoryRows().size(), 4);

    prompter.answerYes();
    s->deleteItem(second);
    // Rows 2, 3 and 4 are deleted, and the first "Laptop" row stays.
    EXPECT_EQ(categoryRows(), QStringList({"1:Laptop:0:-1"}));
    EXPECT_TRUE(orphans().isEmpty());
}

TEST_F(CategoryManagerSessionTest, AChildOfACategoryMissingFromTheTableIsNotWritten)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    auto s = treeSession();
    CategoryTree& all = s->allCategories();
    CategoryNode* ghost = all.addTopLevel(u"Only in the tree"_s);
    CategoryNode* below = all.addChild(ghost, u"Below it"_s);

    // As a child of it, and as a sibling of its child: a row under a missing parent would
    // never be shown, so nothing is written and the tree stays as it was.
    prompter.answerText(u"Acer Aspire"_s);
    // The node has no row in the table, so the new child is refused and the message names the
    // missing parent.
    EXPECT_EQ(s->addChildItem(ghost), nullptr);
    prompter.answerText(u"Acer Swift"_s);
    // A sibling of "Below it" would take the missing node as its parent, so it is refused with the
    // same message.
    EXPECT_EQ(s->addItem(below), nullptr);
    const QString missing = u"A szülő kategória („Only in the tree”) nem található az adatbázisban, ezért az új "
                            "kategóriát nem mentettem el."_s;
    EXPECT_EQ(prompter.messages, QStringList({missing, missing}));
    EXPECT_EQ(all.dump().toStdString(), "Laptop\nOnly in the tree\n  Below it\n");
    EXPECT_EQ(categoryRows(), QStringList({"1:Laptop:0:-1"}));
}

TEST_F(CategoryManagerSessionTest, AFailedDeleteLeavesEveryRowItsParent)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    addCategory(2, u"HP Laptop"_s, 1, u"1"_s);
    addCategory(3, u"HP Pavilion"_s, 2, u"2"_s);
    addCategory(4, u"HP Envy"_s, 2, u"2"_s);
    Query trigger(db->connection()); // one statement with semicolons inside
    // The trigger raises an error only when row 3 is deleted, so the deletion fails midway through
    // the subtree.
    trigger.exec(u"CREATE TRIGGER keep_pavilion BEFORE DELETE ON categories FOR EACH ROW "
                 "IF OLD.cat_id=3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='kept'; END IF"_s);
    auto s = treeSession();

    prompter.answerYes();
    s->deleteItem(s->allCategories().find(u"Laptop"_s, 0));
    // Deepest first: HP Envy goes, HP Pavilion can't, so neither HP Laptop nor Laptop is deleted.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              "Error in Query: \r\rDELETE FROM categories WHERE cat_id='3';\r\r"
              "Nem sikerült törölni a kategóriát az adatbázisból!");
    EXPECT_TRUE(prompter.messages[1].endsWith(u"Nem lehet törölni az elemet!"_s));
    // HP Envy (4) is gone. Rows 1 to 3 remain, and each of them still has its parent.
    EXPECT_EQ(categoryRows(), QStringList({"1:Laptop:0:-1", "2:HP Laptop:1:1", "3:HP Pavilion:2:2"}));
    EXPECT_TRUE(orphans().isEmpty());
}
