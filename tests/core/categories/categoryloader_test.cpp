/*
 * Checks the functions that fill and change a CategoryTree from the categories and
 * product_categories tables. LoadCategories and LoadCategoryTree fill the tree either with every
 * category (tree mode) or with one product's assignments (product mode). AddNewCategory assigns
 * each element of a "~"-separated path to a product. DeleteChilds and DeleteEntry remove nodes and
 * rows. Trees are compared through dump(), which puts each node on its own line, indented two
 * spaces per depth. The sample tree holds a duplicate "HP Laptop", a row whose parent is missing
 * and a child of the second duplicate. That pins down that the tree attaches a child by its
 * parent's name and depth, while deletion finds rows by parent id.
 */
#include "core/categories/categorydelete.h"
#include "core/categories/categoryloader.h"
#include "core/categories/categorymanagersession.h"
#include "core/categories/categorytree.h"
#include "categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class CategoryLoaderTest : public CategoryDbTest {};

TEST_F(CategoryLoaderTest, WholeTreeAttachesByParentNameAndDepth)
{
    loadSampleTree();
    CategoryTree tree;
    // This node is absent from the expected dump, so LoadCategories empties the tree before
    // filling it.
    tree.addTopLevel(u"left over"_s);
    LoadCategories(*ctx, tree, CategoryModeTree);
    // "Orphan" has no parent row; "HP Envy" belongs to the second "HP Laptop" (under Tablet)
    // but is shown under the first node of that name.
    EXPECT_EQ(tree.dump().toStdString(),
              "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\nTablet\n  HP Tablet\n  HP Laptop\n");
    EXPECT_TRUE(prompter.messages.isEmpty());

    // One progress window is opened. It gets seven captions, as many as there are nodes in the
    // dump.
    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& window = *progress.windows[0];
    EXPECT_EQ(window.kind.toStdString(), "categories");
    EXPECT_EQ(window.titles, QStringList({"Initialize Progress..."}));
    EXPECT_EQ(window.captions.first().toStdString(), "=Getting Category: Laptop");
    EXPECT_EQ(window.captions.last().toStdString(), "=Getting Category: HP Envy");
    EXPECT_EQ(window.captions.size(), 7);
    // Level 0: row / rows; level 2: row * 2 / (rows * 10).
    EXPECT_EQ(window.percents.mid(0, 2), QList<int>({50, 100}));
    // Level 2 has two rows, so the last one, HP Envy, gives 2 * 2 / (2 * 10) = 0.2, reported as
    // 20. On level 0, the two rows give 1/2 and 2/2, that is 50 and 100.
    EXPECT_EQ(window.percents.last(), 20);
}

TEST_F(CategoryLoaderTest, AChildOfAParentMissingFromTheTreeIsLeftOut)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    // Its parent "Laptop" is on level 0, not on level 1, so no node on the level above matches and
    // this row is not shown.
    addCategory(2, u"Dell Laptop"_s, 2, u"1"_s); // level 2 under a level-0 parent
    addCategory(3, u"Dell Laptop"_s, 1, u"1"_s);
    addCategory(4, u"Vostro"_s, 2, u"3"_s);
    addCategory(5, u"Latitude"_s, 3, u"4"_s);
    addCategory(6, u"Lost"_s, 3, u"2"_s);
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    // "Lost" has a parent row ("Dell Laptop", cat 2) but it names a level-1 node, not one on level 2.
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  Dell Laptop\n    Vostro\n      Latitude\n");
}

TEST_F(CategoryLoaderTest, WithoutMainCategoriesNothingElseIsRead)
{
    addCategory(3, u"HP Laptop"_s, 1, u"1"_s);
    CategoryTree tree;
    // Resetting the counter first means only the statements LoadCategories issues are counted.
    ctx->counter()->reset();
    LoadCategories(*ctx, tree, CategoryModeTree);
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_LE(ctx->counter()->count(), 4); // session set-up and the one statement
}

TEST_F(CategoryLoaderTest, ProductModeShowsOnlyAssignedCategories)
{
    loadSampleTree();
    for (const char* cat : {"1", "3", "5", "4", "8"})
        assign(u"100"_s, QString::fromLatin1(cat));
    // An assignment to another product must not show in product 100's tree.
    assign(u"101"_s, u"2"_s);
    // No row has id -1, so this assignment adds no node.
    assign(u"100"_s, u"-1"_s);
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeProduct, u"100"_s);
    // "HP Tablet" is assigned but its parent "Tablet" is not; "HP Envy" hangs under the
    // assigned "HP Laptop" by name.
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n");

    CategoryTree same;
    // LoadCategoryTree is given the connection and prompter directly instead of the context; it
    // must build the same tree and report nothing.
    LoadCategoryTree(*ctx->connection(), prompter, same, CategoryModeProduct, u"100"_s);
    EXPECT_EQ(same.dump(), tree.dump());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, NoConnectionLeavesAnEmptyTree)
{
    loadSampleTree();
    AppContext& unreachable = unreachableContext();
    CategoryTree tree;
    // Even when the connection fails, the node left from before is removed, and one progress
    // window is still opened.
    tree.addTopLevel(u"old"_s);
    LoadCategories(unreachable, tree, CategoryModeTree);
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_EQ(progress.windows.size(), 1u);
}

TEST_F(CategoryLoaderTest, AssigningAPathAssignsEveryLevelOnce)
{
    loadSampleTree();
    CategoryTree assigned;
    // Each path element is looked up by name on the level equal to its position. Of the two "HP
    // Laptop" rows on level 1, id 7 is the one assigned.
    AddNewCategory(*ctx, assigned, u"Tablet~HP Laptop~HP Envy"_s, u"100"_s);
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"2", "7", "8"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Tablet\n  HP Laptop\n    HP Envy\n");

    // Again, with a longer path: nothing twice, nodes reused.
    AddNewCategory(*ctx, assigned, u"Tablet~HP Laptop~HP Envy~Nincs ilyen"_s, u"100"_s);
    // The unknown last element is assigned as -1, and the three earlier elements are not inserted
    // a second time.
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"2", "7", "8", "-1"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Tablet\n  HP Laptop\n    HP Envy\n      Nincs ilyen\n");
    // Four rows in all means that no insert was repeated.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_categories WHERE prod_cat_type_id='0';"_s).toStdString(),
              "4");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, UnknownPathElementsAreAssignedToMinusOne)
{
    loadSampleTree();
    CategoryTree assigned;
    // The apostrophe in "O'Neil Laptop" passes through the lookup without an error message. The
    // node keeps the name as given, and the id comes out as -1.
    AddNewCategory(*ctx, assigned, u"Laptop~O'Neil Laptop~HP Pavilion"_s, u"-512"_s);
    // The second element is no category on level 1; the third is found by name and level.
    EXPECT_EQ(assignedTo(u"-512"_s), QStringList({"1", "-1", "5"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n  O'Neil Laptop\n    HP Pavilion\n");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, AssigningReusesAnyNodeOfTheSameNameAndDepth)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, u"Laptop~HP Laptop"_s, u"100"_s);
    AddNewCategory(*ctx, assigned, u"Tablet~HP Laptop~HP Envy"_s, u"100"_s);
    // The node "HP Laptop" at depth 1 exists (under Laptop) and is used for the Tablet path too.
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Envy\nTablet\n");
    // The first call assigns 1 and 7. The second call skips "HP Laptop" (7, already assigned) and
    // adds 2 and 8. In the tree, the depth-1 "HP Laptop" under Laptop is reused, so Tablet gets no
    // child and HP Envy hangs under Laptop's branch.
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"1", "7", "2", "8"}));
}

TEST_F(CategoryLoaderTest, AnEmptyPathOrNoConnectionDoesNothing)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QString(), u"100"_s);
    EXPECT_EQ(prompter.messages, QStringList({"Az átadott szöveg üres, ezért nemtudom létrehozni a kategóriát"}));

    // This context shares the prompter, the progress and the database settings, but is given no
    // connection, so nothing reaches the tree or the table.
    AppContext offline(prompter, progress);
    offline.settings = db->settings();
    AddNewCategory(offline, assigned, u"Laptop"_s, u"100"_s);
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_TRUE(assignedTo(u"100"_s).isEmpty());
}

TEST_F(CategoryLoaderTest, AssignmentFailuresAreReportedWithTheirStatement)
{
    loadSampleTree();
    // With the table gone, the existence check fails. Its SELECT is quoted in the message.
    db->exec(u"DROP TABLE product_categories;"_s);
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, u"Laptop"_s, u"100"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              "Error in Query: \r\rSELECT * FROM product_categories WHERE prod_cat_type_id='0' AND "
              "prod_cat_product_id='100' AND prod_cat_category_id='1' \r\rA kategória már létezik!");
    // The node is still added to the tree although no row could be written.
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n");
}

TEST_F(CategoryLoaderTest, DeletingChildrenGoesDeepestFirst)
{
    loadSampleTree();
    // A level-3 row under HP Pavilion makes the deletion reach three levels deep.
    addCategory(9, u"HP Pavilion dv6"_s, 3, u"5"_s);
    // This assignment to the deleted category 5 must survive.
    assign(u"100"_s, u"5"_s);
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    CategoryNode* laptop = tree.find(u"Laptop"_s, 0);
    DeleteChilds(*ctx, tree, laptop, CategoryModeTree, QString());
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\nTablet\n  HP Tablet\n  HP Laptop\n");
    // The rows below Laptop (1) are found by parent id: 3, 5 and 9 go. The tree showed HP Envy (8)
    // under Laptop, but it belongs to the other "HP Laptop" (7, under Tablet): both stay.
    EXPECT_EQ(categoryRows(), QStringList({"1:Laptop:0:-1", "2:Tablet:0:-1", "4:HP Tablet:1:2", "6:Orphan:1:99",
                                           "7:HP Laptop:1:2", "8:HP Envy:2:7"}));
    // Deleting a category leaves its assignments.
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"5"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// DeleteEntry is tried three ways: a node with no row, a null connection, and a failing query. In
// every case the node leaves the tree. Only the database is left untouched when the deletion
// fails.
TEST_F(CategoryLoaderTest, DeleteEntryRemovesTheNodeInEveryCase)
{
    loadSampleTree();
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    tree.addChild(tree.find(u"Tablet"_s, 0), u"Not in the database"_s);

    DeleteEntry(ctx->connection(), prompter, tree, tree.find(u"Not in the database"_s, 1),
                CategoryModeTree, QString());
    EXPECT_EQ(prompter.messages, QStringList({"Nem találtam meg az adatbázisban a megfelelõ kategóriát!"}));
    EXPECT_EQ(tree.find(u"Not in the database"_s, 1), nullptr);

    prompter.messages.clear();
    DeleteEntry(nullptr, prompter, tree, tree.find(u"HP Tablet"_s, 1), CategoryModeTree, QString());
    EXPECT_EQ(prompter.messages, QStringList({"You are not connected to server"}));
    EXPECT_EQ(tree.find(u"HP Tablet"_s, 1), nullptr);
    // The null connection only stopped the database part, so all eight rows remain.
    EXPECT_EQ(categoryRows().size(), 8);

    prompter.messages.clear();
    db->exec(u"DROP TABLE categories;"_s);
    DeleteEntry(ctx->connection(), prompter, tree, tree.find(u"Tablet"_s, 0), CategoryModeTree, QString());
    ASSERT_EQ(prompter.messages.size(), 1);
    // The quoted statement shows how a node's row is found: by name and level, taking the highest
    // cat_id.
    EXPECT_TRUE(prompter.messages[0].startsWith(
        u"Error in Query: \r\rSELECT cat_id FROM categories WHERE cat_category_name='Tablet' AND "
                       "cat_category_level='0' ORDER BY cat_id DESC LIMIT 1;\r\rSQL Return Message: \r\r"_s));
    EXPECT_TRUE(prompter.messages[0].endsWith(u"Nem lehet elérni a kijelölt kategóriát az adatbázisban!"_s));
    // Tablet goes from the tree with both of its children, even though its row could not be read.
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n");
}
