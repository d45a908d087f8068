#pragma once

#include "core/categories/categoryinfo.h"
#include "core/categories/categorymanagersession.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;

namespace vornelda {
class AppContext;
}

namespace vornelda::gui {

class CategoryTreeModel;

// The Category Manager window ("Category Manager"). Tree mode edits the category tree
// (main window MODIFY > "Categories"); product mode also shows and edits one product's
// assignments (the record editor's "Categories (n)" button). All database work is done by
// CategoryManagerSession; the window shows its two trees and passes the selections on.
class CategoryManager : public QDialog {
    Q_OBJECT
public:
    using Mode = CategoryManagerSession::Mode;

    // Creates the window and loads its trees; show it with exec().
    static std::unique_ptr<CategoryManager> createForTree(AppContext& ctx, QWidget* parent = nullptr);
    // `info` is the record editor's `cat_info`; `manufacturers` the `gyarto` field list, whose
    // names are removed from the sub-category choices.
    static std::unique_ptr<CategoryManager> createForProduct(AppContext& ctx, const QString& productId,
                                                             const info8& info, const QStringList& manufacturers,
                                                             QWidget* parent = nullptr);

    // Opens the window modally and frees it afterwards.
    static void openTreeMode(AppContext& ctx, QWidget* parent = nullptr);
    // The same in product mode; returns CountAssignedCategories of the product after the
    // window closed, for the editor's "Categories (" + n + ")" caption.
    static QString openProductMode(AppContext& ctx, const QString& productId, const info8& info,
                                   const QStringList& manufacturers, QWidget* parent = nullptr);

    CategoryManager(AppContext& ctx, Mode mode, const QString& productId, const info8& info,
                    const QStringList& manufacturers, QWidget* parent = nullptr);
    ~CategoryManager() override;

    CategoryManagerSession& session() { return *m_session; }
    QTreeView* allCategoriesView() const { return m_allView; }
    QTreeView* assignedCategoriesView() const { return m_assignedView; }
    CategoryTreeModel* allCategoriesModel() const { return m_allModel; }
    CategoryTreeModel* assignedCategoriesModel() const { return m_assignedModel; }
    // Selects a node of a tree as the user would.
    void selectNode(QTreeView* view, const CategoryNode* node);

    // What the per-product inference reads: the chosen type (0 = "Select Type") and its
    // text, the sub-category text, and its button.
    int typeIndex() const;
    QString typeText() const;
    QString subCategoryText() const;
    QPushButton* inferButton() const { return m_inferButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void assignSelected();
    // "Kategóriák kikövetkeztetése": the per-product inference.
    void inferCategories();
    void addItem();
    void addChildItem();
    void editItem();
    void deleteItem();
    void deleteAssigned();
    void deleteAllAssigned();
    void quickSearch(const QString& text);
    void showProductData();
    void updateStatusBar();

private:
    void buildWindow();
    CategoryNode* selectedNode(QTreeView* view) const;
    void selectSubCategoryTypedText();

    std::unique_ptr<CategoryManagerSession> m_session;
    CategoryTreeModel* m_allModel = nullptr;
    CategoryTreeModel* m_assignedModel = nullptr;

    QLabel* m_productIdLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
    QComboBox* m_typeList = nullptr;
    QLabel* m_subCategoryLabel = nullptr;
    QComboBox* m_subCategoryList = nullptr;
    QPushButton* m_inferButton = nullptr;
    QPushButton* m_infoButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QGroupBox* m_assignedPane = nullptr;
    QTreeView* m_assignedView = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_deleteAllButton = nullptr;
    QTreeView* m_allView = nullptr;
    QPushButton* m_assignButton = nullptr;
    QPushButton* m_addItemButton = nullptr;
    QPushButton* m_addChildButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_deleteItemButton = nullptr;
    QLineEdit* m_quickSearch = nullptr;
    QLabel* m_allStatus = nullptr;
    QLabel* m_assignedStatus = nullptr;
    QTimer* m_statusTimer = nullptr;
};

} // namespace vornelda::gui
