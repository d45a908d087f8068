#pragma once

#include "core/categories/categorytree.h"

#include <QAbstractItemModel>

class QTreeView;
class QWidget;

namespace vornelda::gui {

// A read-only tree view for category trees: no header, one row selected at a time, and rows
// tall enough for the accents of capital letters ("Üzleti").
QTreeView* makeCategoryTreeView(const QString& objectName, QWidget* parent);
// The same settings for a tree view made elsewhere (a tree widget with check boxes).
void setUpCategoryTreeView(QTreeView* view, const QString& objectName);

// Shows a core CategoryTree in a tree view and follows its changes.
class CategoryTreeModel : public QAbstractItemModel, private CategoryTreeObserver {
    Q_OBJECT
public:
    explicit CategoryTreeModel(CategoryTree& tree, QObject* parent = nullptr);
    ~CategoryTreeModel() override;

    CategoryTree& tree() const { return m_tree; }
    CategoryNode* node(const QModelIndex& index) const;
    QModelIndex indexOf(const CategoryNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void nodeAboutToBeAdded(const CategoryNode* parent, int row) override;
    void nodeAdded() override;
    void nodeAboutToBeRemoved(const CategoryNode* node) override;
    void nodeRemoved() override;
    void nodeRenamed(const CategoryNode* node) override;
    void treeAboutToBeReset() override;
    void treeReset() override;

    CategoryTree& m_tree;
};

} // namespace vornelda::gui
