/*
 * Owns category nodes through unique_ptr children below a hidden root of depth -1, so top-level
 * nodes get depth 0 and each node's depth is its parent's plus one. Changes go through
 * CategoryTree, which keeps m_count equal to the number of non-root nodes and calls the observer
 * before and after each change. The flat-index lookups all walk the tree in pre-order with
 * visitPreOrder, so their cost grows with the number of nodes passed. The free functions at the
 * end convert between names, flat indices and "~" paths.
 */
#include "core/categories/categorytree.h"

#include "core/seams/prompter.h"
#include "core/base/textcase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

CategoryNode* CategoryNode::parent() const
{
    // Top-level nodes hang under the hidden root, whose depth is -1.
    return (m_parent && m_parent->m_depth >= 0) ? m_parent : nullptr;
}

CategoryNode* CategoryNode::child(int row) const
{
    if (row < 0 || row >= childCount())
        return nullptr;
    return m_children[static_cast<size_t>(row)].get();
}

// Scans the parent's children in order. It returns 0 for the root, and also when the node is not
// found.
int CategoryNode::row() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

CategoryTree::CategoryTree() : m_root(std::make_unique<CategoryNode>()) {}

CategoryTree::~CategoryTree() = default;

CategoryTree::CategoryTree(CategoryTree&& other) noexcept
    : m_root(std::move(other.m_root)), m_count(other.m_count)
{
    // The source gets a fresh empty root and a count of 0, so it stays usable. The new tree's
    // observer stays null.
    other.m_root = std::make_unique<CategoryNode>();
    other.m_count = 0;
}

// This tree keeps its own observer and reports a reset to it. The source's observer is not told
// that its tree is now empty.
CategoryTree& CategoryTree::operator=(CategoryTree&& other) noexcept
{
    if (this != &other) {
        if (m_observer)
            m_observer->treeAboutToBeReset();
        m_root = std::move(other.m_root);
        m_count = other.m_count;
        other.m_root = std::make_unique<CategoryNode>();
        other.m_count = 0;
        if (m_observer)
            m_observer->treeReset();
    }
    return *this;
}

CategoryNode* CategoryTree::addTopLevel(const QString& name)
{
    return addChild(nullptr, name);
}

CategoryNode* CategoryTree::addChild(CategoryNode* parent, const QString& name)
{
    // A null parent means the hidden root. The observer still receives nullptr, its top-level
    // sign, and the row is the current child count because the node is appended.
    CategoryNode* owner = parent ? parent : m_root.get();
    if (m_observer)
        m_observer->nodeAboutToBeAdded(parent, owner->childCount());
    auto node = std::make_unique<CategoryNode>();
    node->m_name = name;
    node->m_parent = owner;
    node->m_depth = owner->m_depth + 1;
    CategoryNode* added = node.get();
    owner->m_children.push_back(std::move(node));
    ++m_count;
    if (m_observer)
        m_observer->nodeAdded();
    return added;
}

namespace {
int subtreeSize(const CategoryNode* node)
{
    int n = 1;
    for (int i = 0; i < node->childCount(); ++i)
        n += subtreeSize(node->child(i));
    return n;
}

// Visits each child, then that child's subtree, and returns false as soon as visit does, so the
// whole walk stops. The starting node itself is never visited.
template <typename Visit>
bool visitPreOrder(const CategoryNode* parent, Visit&& visit)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        CategoryNode* c = parent->child(i);
        if (!visit(c) || !visitPreOrder(c, visit))
            return false;
    }
    return true;
}
} // namespace

void CategoryTree::remove(CategoryNode* node)
{
    // Null and the hidden root, which has no parent, are ignored.
    if (!node || !node->m_parent)
        return;
    if (m_observer)
        m_observer->nodeAboutToBeRemoved(node);
    // The size is counted before the erase destroys the subtree. For example, a node with two
    // children and one grandchild lowers m_count by 4.
    const int removed = subtreeSize(node);
    auto& siblings = node->m_parent->m_children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == node; }));
    m_count -= removed;
    if (m_observer)
        m_observer->nodeRemoved();
}

void CategoryTree::rename(CategoryNode* node, const QString& name)
{
    if (!node)
        return;
    node->m_name = name;
    if (m_observer)
        m_observer->nodeRenamed(node);
}

void CategoryTree::clear()
{
    if (m_observer)
        m_observer->treeAboutToBeReset();
    m_root->m_children.clear();
    m_count = 0;
    if (m_observer)
        m_observer->treeReset();
}

CategoryNode* CategoryTree::nodeAt(int index) const
{
    // An index out of range returns null without walking. Indices count from 0 in pre-order: for
    // A(B, C), D they are A 0, B 1, C 2, D 3.
    if (index < 0 || index >= m_count)
        return nullptr;
    CategoryNode* found = nullptr;
    int i = 0;
    visitPreOrder(m_root.get(), [&](CategoryNode* n) {
        if (i++ == index) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

int CategoryTree::indexOf(const CategoryNode* node) const
{
    if (!node)
        return -1;
    int i = 0;
    int found = -1;
    // i counts the nodes passed before the match. A node that is not in this tree gives -1.
    visitPreOrder(m_root.get(), [&](CategoryNode* n) {
        if (n == node) {
            found = i;
            return false;
        }
        ++i;
        return true;
    });
    return found;
}

QVector<CategoryNode*> CategoryTree::nodes() const
{
    QVector<CategoryNode*> all;
    all.reserve(m_count);
    visitPreOrder(m_root.get(), [&](CategoryNode* n) {
        all.append(n);
        return true;
    });
    return all;
}

CategoryNode* CategoryTree::find(const QString& name, int depth) const
{
    CategoryNode* found = nullptr;
    visitPreOrder(m_root.get(), [&](CategoryNode* n) {
        if (n->depth() == depth && n->name() == name) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

CategoryNode* CategoryTree::findContaining(const QString& text) const
{
    CategoryNode* found = nullptr;
    visitPreOrder(m_root.get(), [&](CategoryNode* n) {
        if (containsIgnoreCaseAscii(n->name(), text)) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

// Walks up with parent(), which returns null above top-level nodes, so the hidden root's name
// never appears. For example, "USB" under "Cables" gives "Cables~USB".
QString CategoryTree::path(const CategoryNode* node, const QString& separator)
{
    QStringList names;
    for (const CategoryNode* n = node; n; n = n->parent())
        names.prepend(n->name());
    return names.join(separator);
}

QStringList CategoryTree::paths(const QString& separator) const
{
    QStringList all;
    for (const CategoryNode* n : nodes())
        all.append(path(n, separator));
    return all;
}

QString CategoryTree::dump() const
{
    QString text;
    // Two blanks per depth, so a depth-2 node is indented by 4.
    for (const CategoryNode* n : nodes())
        text += QString(n->depth() * 2, QLatin1Char(' ')) + n->name() + QLatin1Char('\n');
    return text;
}

int GetIdxFromTreeViewByName(const CategoryTree& tree, const QString& name, int level)
{
    // An empty tree returns -1 at once. Otherwise a failed find gives nullptr, and indexOf turns
    // that into -1.
    if (tree.isEmpty())
        return -1;
    return tree.indexOf(tree.find(name, level));
}

int GetCategoryIndex(const CategoryTree& tree, const QString& name, int level)
{
    return GetIdxFromTreeViewByName(tree, name, level);
}

QString GetCategoryPath(Prompter& prompter, const CategoryTree& tree, int index)
{
    if (tree.isEmpty()) {
        prompter.message(u"Jelenleg még nincs egy kategória sem létrehozva"_s);
        return QString();
    }
    // Index -1 and any other out-of-range index make nodeAt return null, which leads to the
    // "nothing selected" message.
    const CategoryNode* node = tree.nodeAt(index);
    if (!node) {
        prompter.message(u"Nincs kijelölve elem!"_s);
        return QString();
    }
    return CategoryTree::path(node);
}

} // namespace vornelda
