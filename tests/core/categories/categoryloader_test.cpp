#include "core/categories/categoryloader.h"
#include "core/categories/categorymanagersession.h"
#include "core/categories/categorytree.h"
#include "categoryfixture.h"

using namespace vornelda;
using namespace vornelda::test;

class CategoryLoaderTest : public CategoryDbTest {};

TEST_F(CategoryLoaderTest, WholeTreeAttachesByParentNameAndDepth)
{
    loadSampleTree();
    CategoryTree tree;
    tree.addTopLevel(QStringLiteral("left over"));
    LoadCategories(*ctx, tree, CategoryModeTree);
    // "Orphan" has no parent row; "HP Envy" belongs to the second "HP Laptop" (under Tablet)
    // but is shown under the first node of that name.
    EXPECT_EQ(tree.dump().toStdString(),
              "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\nTablet\n  HP Tablet\n  HP Laptop\n");
    EXPECT_TRUE(prompter.messages.isEmpty());

    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& window = *progress.windows[0];
    EXPECT_EQ(window.kind.toStdString(), "categories");
    EXPECT_EQ(window.titles, QStringList({"Initialize Progress..."}));
    EXPECT_EQ(window.captions.first().toStdString(), "=Getting Category: Laptop");
    EXPECT_EQ(window.captions.last().toStdString(), "=Getting Category: HP Envy");
    EXPECT_EQ(window.captions.size(), 7);
    // Level 0: row / rows; level 2: row * 2 / (rows * 10).
    EXPECT_EQ(window.percents.mid(0, 2), QList<int>({50, 100}));
    EXPECT_EQ(window.percents.last(), 20);
}

TEST_F(CategoryLoaderTest, AChildOfAParentMissingFromTheTreeIsLeftOut)
{
    addCategory(1, QStringLiteral("Laptop"), 0, QStringLiteral("-1"));
    addCategory(2, QStringLiteral("Dell Laptop"), 2, QStringLiteral("1")); // level 2 under a level-0 parent
    addCategory(3, QStringLiteral("Dell Laptop"), 1, QStringLiteral("1"));
    addCategory(4, QStringLiteral("Vostro"), 2, QStringLiteral("3"));
    addCategory(5, QStringLiteral("Latitude"), 3, QStringLiteral("4"));
    addCategory(6, QStringLiteral("Lost"), 3, QStringLiteral("2"));
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    // "Lost" has a parent row ("Dell Laptop", cat 2) but it names a level-1 node, not one on level 2.
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  Dell Laptop\n    Vostro\n      Latitude\n");
}

TEST_F(CategoryLoaderTest, WithoutMainCategoriesNothingElseIsRead)
{
    addCategory(3, QStringLiteral("HP Laptop"), 1, QStringLiteral("1"));
    CategoryTree tree;
    ctx->counter()->reset();
    LoadCategories(*ctx, tree, CategoryModeTree);
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_LE(ctx->counter()->count(), 4); // session set-up and the one statement
}

TEST_F(CategoryLoaderTest, ProductModeShowsOnlyAssignedCategories)
{
    loadSampleTree();
    for (const char* cat : {"1", "3", "5", "4", "8"})
        assign(QStringLiteral("100"), QString::fromLatin1(cat));
    assign(QStringLiteral("101"), QStringLiteral("2"));
    assign(QStringLiteral("100"), QStringLiteral("-1"));
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeProduct, QStringLiteral("100"));
    // "HP Tablet" is assigned but its parent "Tablet" is not; "HP Envy" hangs under the
    // assigned "HP Laptop" by name.
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n");

    CategoryTree same;
    LoadCategoryTree(*ctx->connection(), prompter, same, CategoryModeProduct, QStringLiteral("100"));
    EXPECT_EQ(same.dump(), tree.dump());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, NoConnectionLeavesAnEmptyTree)
{
    loadSampleTree();
    AppContext unreachable(prompter, progress);
    ConnectionSettings wrong = db->settings();
    wrong.port = 1;
    unreachable.settings = wrong;
    CategoryTree tree;
    tree.addTopLevel(QStringLiteral("old"));
    LoadCategories(unreachable, tree, CategoryModeTree);
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_EQ(progress.windows.size(), 1u);
}

TEST_F(CategoryLoaderTest, AssigningAPathAssignsEveryLevelOnce)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QStringLiteral("Tablet~HP Laptop~HP Envy"), QStringLiteral("100"));
    EXPECT_EQ(assignedTo(QStringLiteral("100")), QStringList({"2", "7", "8"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Tablet\n  HP Laptop\n    HP Envy\n");

    // Again, with a longer path: nothing twice, nodes reused.
    AddNewCategory(*ctx, assigned, QStringLiteral("Tablet~HP Laptop~HP Envy~Nincs ilyen"), QStringLiteral("100"));
    EXPECT_EQ(assignedTo(QStringLiteral("100")), QStringList({"2", "7", "8", "-1"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Tablet\n  HP Laptop\n    HP Envy\n      Nincs ilyen\n");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM product_categories WHERE prod_cat_type_id='0';")).toStdString(),
              "4");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, UnknownPathElementsAreAssignedToMinusOne)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QStringLiteral("Laptop~O'Neil Laptop~HP Pavilion"), QStringLiteral("-512"));
    // The second element is no category on level 1; the third is found by name and level.
    EXPECT_EQ(assignedTo(QStringLiteral("-512")), QStringList({"1", "-1", "5"}));
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n  O'Neil Laptop\n    HP Pavilion\n");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, AssigningReusesAnyNodeOfTheSameNameAndDepth)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QStringLiteral("Laptop~HP Laptop"), QStringLiteral("100"));
    AddNewCategory(*ctx, assigned, QStringLiteral("Tablet~HP Laptop~HP Envy"), QStringLiteral("100"));
    // The node "HP Laptop" at depth 1 exists (under Laptop) and is used for the Tablet path too.
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Envy\nTablet\n");
    EXPECT_EQ(assignedTo(QStringLiteral("100")), QStringList({"1", "7", "2", "8"}));
}

TEST_F(CategoryLoaderTest, AnEmptyPathOrNoConnectionDoesNothing)
{
    loadSampleTree();
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QString(), QStringLiteral("100"));
    EXPECT_EQ(prompter.messages, QStringList({"Az átadott szöveg üres, ezért nemtudom létrehozni a kategóriát"}));

    AppContext offline(prompter, progress);
    offline.settings = db->settings();
    AddNewCategory(offline, assigned, QStringLiteral("Laptop"), QStringLiteral("100"));
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_TRUE(assignedTo(QStringLiteral("100")).isEmpty());
}

TEST_F(CategoryLoaderTest, AssignmentFailuresAreReportedWithTheirStatement)
{
    loadSampleTree();
    db->exec(QStringLiteral("DROP TABLE product_categories;"));
    CategoryTree assigned;
    AddNewCategory(*ctx, assigned, QStringLiteral("Laptop"), QStringLiteral("100"));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              "Error in Query: \r\rSELECT * FROM product_categories WHERE prod_cat_type_id='0' AND "
              "prod_cat_product_id='100' AND prod_cat_category_id='1' \r\rA kategória már létezik!");
    EXPECT_EQ(assigned.dump().toStdString(), "Laptop\n");
}

TEST_F(CategoryLoaderTest, DeletingChildrenGoesDeepestFirst)
{
    loadSampleTree();
    addCategory(9, QStringLiteral("HP Pavilion dv6"), 3, QStringLiteral("5"));
    assign(QStringLiteral("100"), QStringLiteral("5"));
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    CategoryNode* laptop = tree.find(QStringLiteral("Laptop"), 0);
    DeleteChilds(*ctx, tree, laptop, CategoryModeTree, QString());
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\nTablet\n  HP Tablet\n  HP Laptop\n");
    // "HP Laptop" is looked up by name and level: the newest row of that name (7) goes, 3 stays.
    EXPECT_EQ(categoryRows(), QStringList({"1:Laptop:0:-1", "2:Tablet:0:-1", "3:HP Laptop:1:1", "4:HP Tablet:1:2",
                                           "6:Orphan:1:99"}));
    // Deleting a category leaves its assignments.
    EXPECT_EQ(assignedTo(QStringLiteral("100")), QStringList({"5"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLoaderTest, DeleteEntryRemovesTheNodeInEveryCase)
{
    loadSampleTree();
    CategoryTree tree;
    LoadCategories(*ctx, tree, CategoryModeTree);
    tree.addChild(tree.find(QStringLiteral("Tablet"), 0), QStringLiteral("Not in the database"));

    DeleteEntry(ctx->connection(), prompter, tree, tree.find(QStringLiteral("Not in the database"), 1),
                CategoryModeTree, QString());
    EXPECT_EQ(prompter.messages, QStringList({"Nem találtam meg az adatbázisban a megfelelõ kategóriát!"}));
    EXPECT_EQ(tree.find(QStringLiteral("Not in the database"), 1), nullptr);

    prompter.messages.clear();
    DeleteEntry(nullptr, prompter, tree, tree.find(QStringLiteral("HP Tablet"), 1), CategoryModeTree, QString());
    EXPECT_EQ(prompter.messages, QStringList({"You are not connected to server"}));
    EXPECT_EQ(tree.find(QStringLiteral("HP Tablet"), 1), nullptr);
    EXPECT_EQ(categoryRows().size(), 8);

    prompter.messages.clear();
    db->exec(QStringLiteral("DROP TABLE categories;"));
    DeleteEntry(ctx->connection(), prompter, tree, tree.find(QStringLiteral("Tablet"), 0), CategoryModeTree, QString());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        QStringLiteral("Error in Query: \r\rSELECT cat_id FROM categories WHERE cat_category_name='Tablet' AND "
                       "cat_category_level='0' ORDER BY cat_id DESC LIMIT 1;\r\rSQL Return Message: \r\r")));
    EXPECT_TRUE(prompter.messages[0].endsWith(QStringLiteral("Nem lehet elérni a kijelölt kategóriát az adatbázisban!")));
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n");
}
