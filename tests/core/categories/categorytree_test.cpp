/*
 * Builds CategoryTree forests through its add methods and checks them by flat index, name and
 * level, substring, path, and observer callbacks. The fill helper gives most tests the same seven
 * nodes, with "HP Laptop" at depth 1 under both top-level nodes, so every lookup by name and level
 * has to choose between two equal candidates. GetCategoryPath reports bad input through a
 * ScriptedPrompter rather than failing. RecordingObserver turns the tree's change notifications
 * into strings, so one comparison checks their whole order.
 */
#include "core/categories/categorytree.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Laptop > HP Laptop > HP Pavilion, HP Envy ; Laptop > ASUS Laptop ; Tablet > HP Laptop
void fill(CategoryTree& tree)
{
    // Each add returns the new node, so the children that follow can be attached to it.
    CategoryNode* laptop = tree.addTopLevel(u"Laptop"_s);
    CategoryNode* hp = tree.addChild(laptop, u"HP Laptop"_s);
    tree.addChild(hp, u"HP Pavilion"_s);
    tree.addChild(hp, u"HP Envy"_s);
    tree.addChild(laptop, u"ASUS Laptop"_s);
    CategoryNode* tablet = tree.addTopLevel(u"Tablet"_s);
    // This second "HP Laptop" at depth 1 is the duplicate that the search and implication tests
    // rely on.
    tree.addChild(tablet, u"HP Laptop"_s);
}

// Each callback appends one line to log. A null parent in nodeAboutToBeAdded means a top-level
// insert and is written as <top>.
class RecordingObserver : public CategoryTreeObserver {
public:
    void nodeAboutToBeAdded(const CategoryNode* parent, int row) override
    {
        log.push_back("add " + (parent ? parent->name().toStdString() : std::string("<top>")) + " " + std::to_string(row));
    }
    void nodeAdded() override { log.push_back("added"); }
    void nodeAboutToBeRemoved(const CategoryNode* node) override { log.push_back("remove " + node->name().toStdString()); }
    void nodeRemoved() override { log.push_back("removed"); }
    void nodeRenamed(const CategoryNode* node) override { log.push_back("renamed " + node->name().toStdString()); }
    void treeAboutToBeReset() override { log.push_back("reset"); }
    void treeReset() override { log.push_back("was reset"); }
    std::vector<std::string> log;
};

} // namespace

// Flat indexes run depth-first with each parent before its children. 0–4 are Laptop's subtree, 5
// is Tablet and 6 is its child, so 7 and -1 fall outside the tree and give null.
TEST(CategoryTree, FlatOrderIsDepthFirst)
{
    CategoryTree tree;
    fill(tree);
    EXPECT_EQ(tree.count(), 7);
    EXPECT_EQ(tree.dump().toStdString(),
              "Laptop\n  HP Laptop\n    HP Pavilion\n    HP Envy\n  ASUS Laptop\nTablet\n  HP Laptop\n");
    const QStringList expected = {"Laptop", "HP Laptop", "HP Pavilion", "HP Envy", "ASUS Laptop", "Tablet", "HP Laptop"};
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_NE(tree.nodeAt(i), nullptr);
        EXPECT_EQ(tree.nodeAt(i)->name(), expected[i]);
        EXPECT_EQ(tree.indexOf(tree.nodeAt(i)), i);
    }
    EXPECT_EQ(tree.nodeAt(7), nullptr);
    EXPECT_EQ(tree.nodeAt(-1), nullptr);
    // HP Pavilion is two levels below Laptop, so top-level nodes have depth 0.
    EXPECT_EQ(tree.nodeAt(2)->depth(), 2);
    EXPECT_EQ(tree.nodeAt(5)->parent(), nullptr);
    // row is the position among siblings. Tablet's HP Laptop is its only child (row 0), and ASUS
    // Laptop comes after HP Laptop under Laptop (row 1).
    EXPECT_EQ(tree.nodeAt(6)->row(), 0);
    EXPECT_EQ(tree.nodeAt(4)->row(), 1);
}

// Both lookups must agree on every case. The name must match exactly and case-sensitively at
// exactly the given depth, the first match in flat order wins, and anything else gives -1. An
// empty tree also gives -1.
TEST(CategoryTree, SearchByNameAndLevel)
{
    CategoryTree empty;
    EXPECT_EQ(GetIdxFromTreeViewByName(empty, u"Laptop"_s, 0), -1);

    CategoryTree tree;
    fill(tree);
    struct Case {
        const char* name;
        int level;
        int index;
    } cases[] = {
        {"Laptop", 0, 0},
        {"HP Laptop", 1, 1},   // the first of two in flat order
        {"HP Laptop", 0, -1},  // depth counts
        {"hp laptop", 1, -1},  // letter case counts
        {"HP Envy", 2, 3},
        {"Tablet", 0, 5},
        {"Tablet ", 0, -1},
        {"Nincs", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetIdxFromTreeViewByName(tree, QString::fromUtf8(c.name), c.level), c.index) << c.name << " " << c.level;
        EXPECT_EQ(GetCategoryIndex(tree, QString::fromUtf8(c.name), c.level), c.index) << c.name;
    }
}

// ASCII letters fold, so "pavil" finds HP Pavilion and "LAPTOP" finds Laptop, the first node in
// flat order. "É" and "Ő" do not fold, so only the stored spelling "Érintő" finds the accented
// node.
TEST(CategoryTree, QuickSearchFoldsOnlyAsciiLetters)
{
    CategoryTree tree;
    fill(tree);
    tree.addTopLevel(u"Érintőképernyős pc"_s);
    EXPECT_EQ(tree.findContaining(u"pavil"_s)->name().toStdString(), "HP Pavilion");
    EXPECT_EQ(tree.findContaining(u"LAPTOP"_s)->name().toStdString(), "Laptop");
    EXPECT_EQ(tree.findContaining(u"érintő"_s), nullptr);
    EXPECT_EQ(tree.findContaining(u"ÉRINTŐ"_s), nullptr);
    EXPECT_NE(tree.findContaining(u"Érintő"_s), nullptr);
}

// An empty tree gives one message, and each out-of-range index gives another. Every refusal
// returns an empty string.
TEST(CategoryTree, PathsAndTheirMessages)
{
    ScriptedPrompter prompter;
    CategoryTree tree;
    EXPECT_TRUE(GetCategoryPath(prompter, tree, 0).isEmpty());
    fill(tree);
    EXPECT_TRUE(GetCategoryPath(prompter, tree, -1).isEmpty());
    EXPECT_TRUE(GetCategoryPath(prompter, tree, 99).isEmpty());
    EXPECT_EQ(prompter.messages, QStringList({"Jelenleg még nincs egy kategória sem létrehozva", "Nincs kijelölve elem!",
                                              "Nincs kijelölve elem!"}));
    prompter.messages.clear();
    // The path runs from the top-level ancestor down to the node, joined with '~'. Index 3 gives
    // three parts.
    EXPECT_EQ(GetCategoryPath(prompter, tree, 3).toStdString(), "Laptop~HP Laptop~HP Envy");
    EXPECT_EQ(GetCategoryPath(prompter, tree, 5).toStdString(), "Tablet");
    EXPECT_TRUE(prompter.messages.isEmpty());
    // paths takes the separator and returns one path per node, in flat order.
    EXPECT_EQ(tree.paths(u"/"_s),
              QStringList({"Laptop", "Laptop/HP Laptop", "Laptop/HP Laptop/HP Pavilion", "Laptop/HP Laptop/HP Envy",
                           "Laptop/ASUS Laptop", "Tablet", "Tablet/HP Laptop"}));
}

// Removing flat index 1 takes out HP Laptop with its two children, so the count drops from 7 to 4
// and index 3 becomes Tablet's HP Laptop.
TEST(CategoryTree, RemovingRenamingAndObserving)
{
    CategoryTree tree;
    fill(tree);
    RecordingObserver observer;
    tree.setObserver(&observer);
    tree.remove(tree.nodeAt(1)); // HP Laptop with its two children
    EXPECT_EQ(tree.count(), 4);
    EXPECT_EQ(tree.dump().toStdString(), "Laptop\n  ASUS Laptop\nTablet\n  HP Laptop\n");
    tree.rename(tree.nodeAt(3), u"HP Tablet"_s);
    // Laptop has one child left, so the new node is announced at row 1.
    tree.addChild(tree.nodeAt(0), u"Dell Laptop"_s);
    tree.clear();
    EXPECT_TRUE(tree.isEmpty());
    // clear produces one reset pair, not one remove pair per node.
    EXPECT_EQ(observer.log, (std::vector<std::string>{"remove HP Laptop", "removed", "renamed HP Tablet",
                                                      "add Laptop 1", "added", "reset", "was reset"}));
    // observer is declared after tree, so it is destroyed first. Clearing the pointer leaves the
    // tree without a pointer to a dead object.
    tree.setObserver(nullptr);
}
