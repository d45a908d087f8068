#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

namespace vornelda {

class Prompter;
class CategoryTree;

// One node of a category tree: a category name at a depth (0 for a main category).
// Nodes carry names only; the database rows behind a node are found by name and depth.
class CategoryNode {
public:
    const QString& name() const { return m_name; }
    // The parent node; nullptr for a main (top-level) node.
    CategoryNode* parent() const;
    int depth() const { return m_depth; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    CategoryNode* child(int row) const;
    bool hasChildren() const { return !m_children.empty(); }
    // Position among its siblings.
    int row() const;

private:
    friend class CategoryTree;
    QString m_name;
    CategoryNode* m_parent = nullptr; // the tree's hidden root for top-level nodes
    std::vector<std::unique_ptr<CategoryNode>> m_children;
    int m_depth = -1;
};

// Told about every change of a tree, so a view over it can follow (the Category
// Manager's tree views). Calls come in pairs: about-to, then done.
class CategoryTreeObserver {
public:
    virtual ~CategoryTreeObserver() = default;
    // A node will be added to `parent` (nullptr: top level) at `row`.
    virtual void nodeAboutToBeAdded(const CategoryNode* parent, int row) = 0;
    virtual void nodeAdded() = 0;
    // `node` and its descendants will be removed.
    virtual void nodeAboutToBeRemoved(const CategoryNode* node) = 0;
    virtual void nodeRemoved() = 0;
    virtual void nodeRenamed(const CategoryNode* node) = 0;
    virtual void treeAboutToBeReset() = 0;
    virtual void treeReset() = 0;
};

// The category tree as the Category Manager shows it and the exports read it: main
// categories at the top, children in the order they were added. A node's "index" is its
// position in the flat, depth-first (pre-order) order of the whole tree.
class CategoryTree {
public:
    CategoryTree();
    ~CategoryTree();
    CategoryTree(CategoryTree&& other) noexcept;
    CategoryTree& operator=(CategoryTree&& other) noexcept;
    CategoryTree(const CategoryTree&) = delete;
    CategoryTree& operator=(const CategoryTree&) = delete;

    bool isEmpty() const { return m_count == 0; }
    // Number of nodes in the whole tree.
    int count() const { return m_count; }
    int topLevelCount() const { return m_root->childCount(); }
    CategoryNode* topLevelNode(int row) const { return m_root->child(row); }

    // Appends a main node / a last child of `parent` (a main node when parent is nullptr).
    CategoryNode* addTopLevel(const QString& name);
    CategoryNode* addChild(CategoryNode* parent, const QString& name);
    // Removes the node with all its descendants.
    void remove(CategoryNode* node);
    void rename(CategoryNode* node, const QString& name);
    void clear();

    // Flat order.
    CategoryNode* nodeAt(int index) const;
    int indexOf(const CategoryNode* node) const;
    QVector<CategoryNode*> nodes() const;

    // The first node in flat order whose name equals `name` exactly (letter case counts)
    // and whose depth is `depth`; nullptr when there is none.
    CategoryNode* find(const QString& name, int depth) const;
    // The first node in flat order whose name contains `text`, ignoring the case of a-z.
    CategoryNode* findContaining(const QString& text) const;

    // The node's name preceded by its ancestors' names, joined by `separator`.
    static QString path(const CategoryNode* node, const QString& separator = QStringLiteral("~"));
    // The path of every node, in flat order.
    QStringList paths(const QString& separator = QStringLiteral("~")) const;

    // One line per node in flat order, indented by two blanks per level.
    QString dump() const;

    void setObserver(CategoryTreeObserver* observer) { m_observer = observer; }
    CategoryTreeObserver* observer() const { return m_observer; }

private:
    std::unique_ptr<CategoryNode> m_root;
    int m_count = 0;
    CategoryTreeObserver* m_observer = nullptr;
};

// Flat index of the first node whose text equals `name` exactly and whose depth is
// `level`; -1 when there is none or the tree is empty.
int GetIdxFromTreeViewByName(const CategoryTree& tree, const QString& name, int level);
// The same search.
int GetCategoryIndex(const CategoryTree& tree, const QString& name, int level);

// The path ("~"-joined names from the main category down) of the node at flat `index`
// (-1: nothing selected). An empty tree shows "Jelenleg még nincs egy kategória sem
// létrehozva", no selected node "Nincs kijelölve elem!"; both give an empty path.
QString GetCategoryPath(Prompter& prompter, const CategoryTree& tree, int index);

} // namespace vornelda
