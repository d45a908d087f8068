#pragma once

#include "core/categories/categorytree.h"
#include "gui/managers/kit/tablemanager.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vornelda {
class AppContext;
class Connection;
} // namespace vornelda

namespace vornelda::gui {

// "Implication Details": the trigger categories of one implicated category. Choosing the
// implicated category loads the whole category tree and checks its triggers; SAVE replaces
// the rules by the checked nodes and offers the association fix of the rule that reads them.
class ImplicationDetailsWindow : public QDialog {
    Q_OBJECT
public:
    // The run offered after saving: the rule number (8 or 9). The program runs the association
    // fix over every product; tests record the call.
    using FixRunner = std::function<void(int rule)>;

    ImplicationDetailsWindow(AppContext& ctx, Connection& connection, QWidget* parent = nullptr);
    ~ImplicationDetailsWindow() override;

    void setFixRunner(FixRunner runner) { m_fixRunner = std::move(runner); }
    // Fills "Implicated Category:" ("Select" first, which is chosen).
    void fillImplicatedCategories();
    // Chooses an item by its text ("name|id"), which loads the tree; false when it is not listed.
    bool chooseImplicatedCategory(const QString& item);

    QComboBox* implicatedList() const { return m_implicated; }
    QTreeWidget* triggerTree() const { return m_tree; }
    QLineEdit* searchEdit() const { return m_search; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The paths of the checked nodes, in flat order.
    QStringList checkedPaths() const;
    // Checks or unchecks the first node of the path.
    bool setChecked(const QString& path, bool checked);

public slots:
    void save();

private slots:
    void implicatedCategoryChanged(int index);
    void search(const QString& text);

private:
    void showTree();
    QTreeWidgetItem* itemOf(const CategoryNode* node) const;
    // The checked nodes in flat order.
    QVector<const CategoryNode*> checkedNodes() const;

    AppContext& m_ctx;
    Connection& m_connection;
    FixRunner m_fixRunner;
    CategoryTree m_categories;
    QHash<const CategoryNode*, QTreeWidgetItem*> m_items;
    QComboBox* m_implicated;
    QTreeWidget* m_tree;
    QLineEdit* m_search;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

// "Implication Manager" (FIX > "Implication Manager"): one row per implicated category with
// its trigger categories; NEW, EDIT, DELETE, a double click and CLOSE.
ManagerDescription implicationManager();

// Opens the details window for NEW and EDIT and lists the rules again after it closes.
class ImplicationManager : public TableManager {
    Q_OBJECT
public:
    explicit ImplicationManager(AppContext& ctx, QWidget* parent = nullptr);

    // How the details window is shown: modally by default; tests drive it instead.
    using DetailsShower = std::function<void(ImplicationDetailsWindow&)>;
    void setDetailsShower(DetailsShower shower) { m_showDetails = std::move(shower); }
    void setFixRunner(ImplicationDetailsWindow::FixRunner runner) { m_fixRunner = std::move(runner); }

protected:
    void newRecord() override;
    void editRecord(int row) override;
    void deleteRecord(int row) override;

private:
    // Shows the details window, the implicated category chosen when one is given; then lists again.
    void runDetails(const QString& implicatedItem);

    DetailsShower m_showDetails;
    ImplicationDetailsWindow::FixRunner m_fixRunner;
};

} // namespace vornelda::gui
