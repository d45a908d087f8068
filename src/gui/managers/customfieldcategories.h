#pragma once

#include "core/content/customfields.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace vornelda {
class AppContext;
class CategoryTree;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

class CategoryTreeModel;
class GridWindow;

// "Assign Custom Fields to categories": the category tree with its search on one side, a shop's
// definitions with the site choice and their search on the other. A double click chooses a
// category or a definition (shown in the two selection labels); ASSIGN gives the definition to
// every product of the category, DELETE ASSIGNMENT takes it away again.
class CategoryCustomFieldsWindow : public QDialog {
    Q_OBJECT
public:
    explicit CategoryCustomFieldsWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~CategoryCustomFieldsWindow() override;

    bool isConnected() const { return static_cast<bool>(m_query); }
    QTreeView* categoryView() const { return m_tree; }
    CategoryTreeModel* categoryModel() const { return m_model; }
    QLineEdit* categorySearch() const { return m_treeSearch; }
    GridWindow* definitions() const { return m_grid; }
    QLabel* categoryLabel() const { return m_categoryLabel; }
    QLabel* fieldLabel() const { return m_fieldLabel; }
    QPushButton* assignButton() const { return m_assign; }
    QPushButton* deleteAssignmentButton() const { return m_remove; }
    QPushButton* closeButton() const { return m_close; }
    // The result of the last ASSIGN or DELETE ASSIGNMENT.
    const CategoryAssignResult& lastRun() const { return m_lastRun; }

public slots:
    bool listDefinitions();
    void searchCategory(const QString& text);
    void chooseCategory();
    void assign();
    void removeAssignment();

private:
    void run(CategoryAssignMode mode);

    AppContext& m_ctx;
    std::unique_ptr<CategoryTree> m_categories;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    CategoryTreeModel* m_model;
    QTreeView* m_tree;
    QLineEdit* m_treeSearch;
    GridWindow* m_grid;
    QLabel* m_categoryLabel;
    QLabel* m_fieldLabel;
    QPushButton* m_assign;
    QPushButton* m_remove;
    QPushButton* m_close;
    CategoryAssignResult m_lastRun;
};

} // namespace vornelda::gui
