#pragma once

#include "core/catalog/productfilter.h"
#include "gui/managers/categorytreemodel.h"

#include <QHash>

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTreeView;

namespace vornelda {
class CategoryTree;
}

namespace vornelda::gui {

class FilterValueModel;
class MainWindow;

// The category tree with a check box per category; a click toggles it.
class CheckableCategoryModel : public CategoryTreeModel {
public:
    using CategoryTreeModel::CategoryTreeModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::CheckStateRole && index.isValid())
            return m_checked.value(node(index)) ? Qt::Checked : Qt::Unchecked;
        return CategoryTreeModel::data(index, role);
    }
    bool isChecked(const QModelIndex& index) const { return m_checked.value(node(index)); }
    void toggle(const QModelIndex& index)
    {
        const CategoryNode* n = node(index);
        m_checked[n] = !m_checked.value(n);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    void clearChecks()
    {
        beginResetModel();
        m_checked.clear();
        endResetModel();
    }

private:
    QHash<const CategoryNode*, bool> m_checked;
};


// The advanced filter above the product list: the 45 filter items on the left, the value
// group of every ticked item on the right (a search edit and a tickable value list; the
// categories also as a tree), the AND/OR choice, and "Apply Filters", "Cancel" and
// "Deactivate Filters". The values come from the session's value lists; no statement runs
// while values are ticked or searched.
class FilterPanel : public QWidget {
    Q_OBJECT
public:
    explicit FilterPanel(MainWindow& window);
    ~FilterPanel() override;

    // The toolbar button: shows the panel (with the groups of the ticked items) or hides it.
    void toggleShown();

    // --- For tests and the window ------------------------------------------------------
    QListWidget* itemList() const { return m_items; }
    QGroupBox* group(int item) const { return m_groups[item]; }
    QLineEdit* searchEdit(int item) const { return m_searches[item]; }
    QListView* valueView(int item) const { return m_views[item]; }
    FilterValueModel* values(int item) const { return m_models[item]; }
    QTreeView* categoryView() const { return m_categoryView; }
    CheckableCategoryModel* categoryModel() const { return m_categoryModel; }
    QComboBox* operatorChoice() const { return m_operator; }
    QMenu* valueMenu() const { return m_valueMenu; }
    // The filter as ticked now.
    ProductFilter currentFilter() const;
    // Ticks or unticks a filter item as a click on it does.
    void setItemTicked(int item, bool ticked);
    // A click on a category of the tree: toggles its box and ticks or unticks its products.
    void clickCategory(const QModelIndex& index);
    // The value list the context menu works on (the last one the pointer was over or that
    // was right-clicked); -1 when none.
    void rememberValueList(int item) { m_menuList = item; }
    void checkAllValues();
    void uncheckAllValues();
    void invertValues();

public slots:
    void applyFilters();
    void deactivateFilters();

private:
    void itemChanged(QListWidgetItem* item);
    QStringList valuesOfItem(int item);
    void showGroup(int item);
    void reloadAMarkers();
    void loadCategories();
    void searchCategory(const QString& text);

    MainWindow& m_window;
    QListWidget* m_items = nullptr;
    std::array<QGroupBox*, FilterItemCount> m_groups{};
    std::array<QLineEdit*, FilterItemCount> m_searches{};
    std::array<QListView*, FilterItemCount> m_views{};
    std::array<FilterValueModel*, FilterItemCount> m_models{};
    std::unique_ptr<CategoryTree> m_tree;
    CheckableCategoryModel* m_categoryModel = nullptr;
    QTreeView* m_categoryView = nullptr;
    QComboBox* m_operator = nullptr;
    QMenu* m_valueMenu = nullptr;
    int m_menuList = -1;
    bool m_changing = false;
    QListWidgetItem* m_pressedItem = nullptr; // the filter item under the last press, and its tick then
    Qt::CheckState m_pressedState = Qt::Unchecked;
};

} // namespace vornelda::gui
