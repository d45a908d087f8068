#pragma once

#include "core/categories/categoryinfo.h"
#include "core/categories/categorytree.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vornelda {

class AppContext;
class Connection;
class Prompter;

// What the Category Manager window does, without widgets: its connection (`conn_cat`),
// its two trees, the product and `cat_info`, and one routine per command. The window
// passes the selected node of the tree a command belongs to (nullptr: nothing selected)
// and shows the trees.
class CategoryManagerSession {
public:
    enum class Mode {
        Tree,    // MODIFY > Categories: the whole tree only
        Product, // from the record editor: one product's assignments and the whole tree
    };

    // Opens the window's own connection when the main connection is up.
    CategoryManagerSession(AppContext& ctx, Mode mode, QString productId = QString(), info8 info = {});
    ~CategoryManagerSession();
    CategoryManagerSession(const CategoryManagerSession&) = delete;
    CategoryManagerSession& operator=(const CategoryManagerSession&) = delete;

    Mode mode() const { return m_mode; }
    const QString& productId() const { return m_productId; }
    const info8& cat_info() const { return m_info; }
    AppContext& context() const { return m_ctx; }
    bool isConnected() const;

    // The lower pane: the whole tree. The upper pane: the product's categories.
    CategoryTree& allCategories() { return m_all; }
    CategoryTree& assignedCategories() { return m_assigned; }

    // Loads the whole tree and, in product mode, the product's categories.
    void load();

    // The sub-category choices: the distinct level-2 names, sorted, each without the
    // manufacturer names (of `manufacturers`) it contains, trimmed.
    QStringList subCategoryNames(const QStringList& manufacturers);

    // "Assign": the selected node's path of the whole tree becomes the product's.
    void assign(const CategoryNode* selection);
    // "AddItem", "Add Child Item", "Edit Item", "Delete Item" of the whole tree. A name the
    // categories table can't hold whole is refused with the reason, and so is a new category
    // whose parent is not in the database; neither changes the tree. "Delete Item" deletes
    // the category with every row below it (found by parent id), asking first when there are any.
    CategoryNode* addItem(CategoryNode* selection);
    CategoryNode* addChildItem(CategoryNode* selection);
    void editItem(CategoryNode* selection);
    void deleteItem(CategoryNode* selection);
    // "Delete" and "Delete All" of the product's categories.
    void deleteAssigned(CategoryNode* selection);
    void deleteAll();

    // The "?" text.
    QString infoText() const { return categoryInfoText(m_info); }
    // The status bar texts.
    QString allCategoriesStatus() const;
    QString assignedCategoriesStatus() const;
    // The number of the product's assignments, for the editor's "Categories (n)" caption.
    QString assignedCount() const;

private:
    // cat_id (first row) of the category with this name on this level; "-1" when there is
    // none, "" when the lookup failed (reported with `failureText`).
    QString categoryIdForNode(const QString& name, int level, const QString& failureText);
    // Whether the node's category (the newest row of its name and depth) has rows below it.
    bool hasChildRows(const CategoryNode* node);

    AppContext& m_ctx;
    Mode m_mode;
    QString m_productId;
    info8 m_info;
    std::unique_ptr<Connection> m_connection; // conn_cat
    CategoryTree m_all;
    CategoryTree m_assigned;
};

} // namespace vornelda
