/*
 * Tests implication rules, which link an implicated category, stored by its id and name, to the
 * ids of trigger categories checked in a CategoryTree. The fixture loads the sample category
 * table, adds the top-level Ultrabook with id 9, and only then builds tree from the database so
 * the tree contains it. rules() reads category_implications back as "parent id:parent name:child
 * id" in insertion order. Choice labels have the form "name|id" and are split by the helper
 * functions. Saving replaces every rule of the implicated category, loading maps stored child ids
 * back to every node with the same name, and the grid statement groups rows by the stored name.
 */
#include "core/categories/categoryloader.h"
#include "core/categories/categorytree.h"
#include "core/categories/implications.h"
#include "categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ImplicationsTest : public CategoryDbTest {
protected:
    void SetUp() override
    {
        CategoryDbTest::SetUp();
        loadSampleTree(); // "HP Laptop" twice on level 1 (3 and 7)
        // Added before LoadCategories so the tree and the choice list both include it.
        addCategory(9, u"Ultrabook"_s, 0, u"-1"_s);
        LoadCategories(*ctx, tree, 0);
    }
    QStringList rules()
    {
        Query q(db->connection());
        q.exec(u"SELECT impl_parent_category_id, impl_parent_category_name, impl_child_category_id FROM "
               "category_implications ORDER BY impl_id;"_s);
        QStringList rows;
        // value(i) reads column i of the current row. The loop ends when eof() is true after
        // next().
        for (q.first(); !q.eof(); q.next())
            rows << q.value(0) + QLatin1Char(':') + q.value(1) + QLatin1Char(':') + q.value(2);
        return rows;
    }
    CategoryTree tree;
};

TEST_F(ImplicationsTest, ChoicesAndTheirParts)
{
    Query q(db->connection());
    // "Select" comes first. In this data, only the three top-level categories follow, ordered by
    // descending id (9, 2, 1).
    EXPECT_EQ(implicatedCategoryItems(q, prompter), (QStringList{u"Select"_s, u"Ultrabook|9"_s, u"Tablet|2"_s, u"Laptop|1"_s}));
    EXPECT_EQ(implicatedCategoryName(u"Ultrabook|9"_s), u"Ultrabook"_s);
    EXPECT_EQ(implicatedCategoryId(u"Ultrabook|9"_s), u"9"_s);
    // The placeholder has no '|', so the id part is a null QString.
    EXPECT_EQ(implicatedCategoryId(u"Select"_s), QString());
    EXPECT_EQ(implicationRuleOf(u"Ultrabook"_s), 8);
    EXPECT_EQ(implicationRuleOf(u"Üzleti laptop"_s), 9);
    EXPECT_EQ(implicationRuleOf(u"Laptop"_s), -1);
}

TEST_F(ImplicationsTest, SaveReplacesTheRulesAndLoadChecksEveryNodeOfTheName)
{
    // A stale rule for Ultrabook is added first, so the save can be seen to remove it rather than
    // add to it.
    db->exec(u"INSERT INTO category_implications VALUES ('', '9', 'Ultrabook', '2');"_s);
    Query q(db->connection());
    // HP Laptop (depth 1) resolves to the newest row of the name, 7; Orphan is not in the tree.
    const QVector<const CategoryNode*> checked = {tree.find(u"HP Laptop"_s, 1), tree.find(u"HP Pavilion"_s, 2)};
    ASSERT_TRUE(checked[0] && checked[1]);
    // Each checked node becomes one row holding its category id: HP Laptop gives 7 and HP Pavilion
    // gives 5. The stale ":2" row is gone.
    EXPECT_TRUE(SaveImplications(q, prompter, u"Ultrabook|9"_s, tree, checked));
    EXPECT_EQ(rules(), (QStringList{u"9:Ultrabook:7"_s, u"9:Ultrabook:5"_s}));

    // Both "HP Laptop" nodes are checked, as is the series.
    QStringList paths;
    // Loading matches each stored child id to every node of that category's name.
    for (const CategoryNode* node : Load_implications(q, prompter, tree, u"9"_s))
        paths << CategoryTree::path(node);
    EXPECT_EQ(paths, (QStringList{u"Laptop~HP Laptop"_s, u"Laptop~HP Laptop~HP Pavilion"_s, u"Tablet~HP Laptop"_s}));

    // Saving with nothing checked removes every rule of the category.
    EXPECT_TRUE(SaveImplications(q, prompter, u"Ultrabook|9"_s, tree, {}));
    EXPECT_TRUE(rules().isEmpty());
    // The stream output shows any unexpected messages if this check fails.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

TEST_F(ImplicationsTest, SaveChecksItsInputFirst)
{
    db->exec(u"INSERT INTO category_implications VALUES ('', '9', 'Ultrabook', '2');"_s);
    Query q(db->connection());
    // The "Select" label is refused before anything else. An empty tree is refused even with a
    // valid label. Each refusal leaves one message, and the stored rule is left unchanged.
    EXPECT_FALSE(SaveImplications(q, prompter, u"Select"_s, tree, {}));
    CategoryTree empty;
    EXPECT_FALSE(SaveImplications(q, prompter, u"Ultrabook|9"_s, empty, {}));
    EXPECT_EQ(prompter.messages, (QStringList{u"You haven't selected an implicated category"_s,
                                              u"List of trigger categories is empty"_s}));
    EXPECT_EQ(rules(), QStringList{u"9:Ultrabook:2"_s});
}

TEST_F(ImplicationsTest, GridGroupsByTheStoredName)
{
    // Rows 1–3 all store the name Ultrabook, although one of them has parent id 2.
    db->exec(u"INSERT INTO category_implications VALUES (1, '9', 'Ultrabook', '5'), (2, '9', 'Ultrabook', '8'), "
             "(3, '2', 'Ultrabook', '4'), (4, '1', 'Laptop', '3');"_s);
    Query q(db->connection());
    q.exec(implicationGridStatement());
    // One grid row per stored name, with Laptop first. Laptop's only child id, 3, is shown by its
    // category name.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.value(1, u"impl_parent_category_name"_s), u"Laptop"_s);
    EXPECT_EQ(q.value(1, u"child_categories"_s), u"HP Laptop"_s);
    EXPECT_EQ(q.value(2, u"impl_parent_category_name"_s), u"Ultrabook"_s);
    // Two implicated categories stored with one name show as one row.
    EXPECT_EQ(q.value(2, u"child_categories"_s).split(u", "_s).size(), 3);
}
