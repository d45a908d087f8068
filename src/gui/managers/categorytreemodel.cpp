/*
 * Adapts a core CategoryTree to Qt's item-model interface and gives tree views the common look for
 * category trees. Each model index carries the CategoryNode pointer itself, so node() and
 * indexOf() convert between the two without any lookup table, and parent() simply asks the node.
 * The model registers as the tree's observer, and the tree's before and after callbacks map one to
 * one onto Qt's insert, remove and reset pairs, which Qt requires to be called around the change
 * in that order.
 */
#include "gui/managers/categorytreemodel.h"

#include <QTreeView>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

QTreeView* makeCategoryTreeView(const QString& objectName, QWidget* parent)
{
    auto* v = new QTreeView(parent);
    setUpCategoryTreeView(v, objectName);
    return v;
}

void setUpCategoryTreeView(QTreeView* v, const QString& objectName)
{
    v->setObjectName(objectName);
    v->setHeaderHidden(true);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setUniformRowHeights(true);
    v->setStyleSheet(u"QTreeView::item { padding: 2px 0px; }"_s);
}

CategoryTreeModel::CategoryTreeModel(CategoryTree& tree, QObject* parent) : QAbstractItemModel(parent), m_tree(tree)
{
    m_tree.setObserver(this);
}

CategoryTreeModel::~CategoryTreeModel()
{
    // Clears the observer only if it is still this model, so a model registered later on the same
    // tree keeps its updates.
    if (m_tree.observer() == this)
        m_tree.setObserver(nullptr);
}

CategoryNode* CategoryTreeModel::node(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<CategoryNode*>(index.internalPointer()) : nullptr;
}

QModelIndex CategoryTreeModel::indexOf(const CategoryNode* node) const
{
    if (!node)
        return QModelIndex();
    // The row is taken from the node, so the index is right as long as row() gives the node's
    // current place; the const_cast exists because createIndex stores a non-const pointer.
    return createIndex(node->row(), 0, const_cast<CategoryNode*>(node));
}

QModelIndex CategoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    const CategoryNode* p = node(parent);
    // An invalid parent means the top level, read from the tree's top-level list; a null lookup
    // result gives an invalid index.
    CategoryNode* child = p ? p->child(row) : m_tree.topLevelNode(row);
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex CategoryTreeModel::parent(const QModelIndex& child) const
{
    const CategoryNode* n = node(child);
    // For a node without a parent indexOf returns an invalid index, which is how Qt marks a
    // top-level row.
    return n ? indexOf(n->parent()) : QModelIndex();
}

int CategoryTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const CategoryNode* p = node(parent);
    return p ? p->childCount() : m_tree.topLevelCount();
}

int CategoryTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CategoryTreeModel::data(const QModelIndex& index, int role) const
{
    const CategoryNode* n = node(index);
    if (!n)
        return QVariant();
    // The name serves as the tooltip too; every other role gets an empty QVariant.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return n->name();
    return QVariant();
}

void CategoryTreeModel::nodeAboutToBeAdded(const CategoryNode* parent, int row)
{
    beginInsertRows(indexOf(parent), row, row);
}

void CategoryTreeModel::nodeAdded()
{
    endInsertRows();
}

void CategoryTreeModel::nodeAboutToBeRemoved(const CategoryNode* node)
{
    // The row is read before the removal, while the node is still under its parent.
    const int row = node->row();
    beginRemoveRows(indexOf(node->parent()), row, row);
}

void CategoryTreeModel::nodeRemoved()
{
    endRemoveRows();
}

void CategoryTreeModel::nodeRenamed(const CategoryNode* node)
{
    const QModelIndex i = indexOf(node);
    emit dataChanged(i, i);
}

void CategoryTreeModel::treeAboutToBeReset()
{
    beginResetModel();
}

void CategoryTreeModel::treeReset()
{
    endResetModel();
}

} // namespace vornelda::gui
