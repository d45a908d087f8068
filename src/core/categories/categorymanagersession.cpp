/*
 * Carries out the Category Manager's commands against two CategoryTree objects and a connection of
 * the session's own: the whole tree (m_all) and, in product mode, the product's assigned
 * categories (m_assigned). Each command checks or changes the database first and then makes the
 * same change in the tree, whose observer lets a view follow. Nodes hold names only, so the
 * database row behind a node is looked up by its name and depth, the depth being the
 * cat_category_level value. Without a connection the add commands still change the tree and only
 * show a message, and editItem renames after its message. Both trees stay empty until load runs.
 */
#include "core/categories/categorymanagersession.h"

#include "core/categories/categories.h"
#include "core/categories/categorydelete.h"
#include "core/categories/categoryloader.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"
#include "core/specs/texthelpers.h"
#include "core/base/textcase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

CategoryManagerSession::CategoryManagerSession(AppContext& ctx, Mode mode, QString productId, info8 info)
    : m_ctx(ctx), m_mode(mode), m_productId(std::move(productId)), m_info(std::move(info))
{
    // The connection is opened only when the main one is up. Otherwise m_connection stays null,
    // isConnected reports false and every command takes its offline branch.
    if (m_ctx.isConnected())
        m_connection = m_ctx.openConnection();
}

CategoryManagerSession::~CategoryManagerSession() = default;

bool CategoryManagerSession::isConnected() const
{
    // The null check comes first because no connection exists when the main one was down at
    // construction.
    return m_connection && m_connection->isConnected();
}

void CategoryManagerSession::load()
{
    // The whole tree is loaded in both modes. The assigned tree is loaded only in product mode, so
    // in Mode::Tree m_assigned stays empty.
    LoadCategories(m_ctx, m_all, CategoryModeTree);
    if (m_mode == Mode::Product)
        LoadCategories(m_ctx, m_assigned, CategoryModeProduct, m_productId);
}

QStringList CategoryManagerSession::subCategoryNames(const QStringList& manufacturers)
{
    if (!isConnected())
        return {};
    Query query(*m_connection);
    // A failed query makes RunQuery return false, which gives an empty list.
    if (!RunQuery(m_ctx.prompter(), query,
                  u"SELECT cat_category_name FROM categories WHERE cat_category_level='2' ORDER BY "
                                 "cat_id;"_s))
        return {};
    QStringList names = query.columnValues(u"cat_category_name"_s);
    // A sorted list without duplicates, letter case ignored; of equal names the first read stays.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // std::unique drops only adjacent equals, so the stable sort by the same case-insensitive
    // order must run first. For example "Kabel", "kabel", "Adapter" sorts to "Adapter", "Kabel",
    // "kabel" and leaves "Adapter", "Kabel".
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
    for (QString& name : names) {
        // Each non-empty manufacturer found in the name is removed, ignoring case. For example,
        // with "Acme" the name "ACME Kabel" becomes " Kabel", and trimBlanks then applies to that.
        for (const QString& manufacturer : manufacturers) {
            if (!manufacturer.isEmpty() && name.contains(manufacturer, Qt::CaseInsensitive))
                name = replaceIgnoreCase(name, manufacturer, QString());
        }
        name = trimBlanks(name);
    }
    return names;
}

void CategoryManagerSession::assign(const CategoryNode* selection)
{
    // The selection's flat index is turned into its "~"-joined path. A null selection gives index
    // -1, so GetCategoryPath shows a message and returns an empty path, and that empty path is
    // still passed to AddNewCategory.
    const QString path = GetCategoryPath(m_ctx.prompter(), m_all, m_all.indexOf(selection));
    AddNewCategory(m_ctx, m_assigned, path, m_productId);
}

QString CategoryManagerSession::categoryIdForNode(const QString& name, int level, const QString& failureText)
{
    Query query(*m_connection);
    const QString sql = u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(name)
        + u" AND cat_category_level="_s + sqlQuote(QString::number(level)) + QLatin1Char(';');
    try {
        query.exec(sql);
        // An empty result falls through to "-1". A SqlError is reported and gives "", so callers
        // test for "" before "-1".
        if (!query.isEmpty())
            return query.value(1, u"cat_id"_s);
    } catch (const SqlError&) {
        Exception_Found(m_ctx.prompter(), sql, failureText);
        return QString();
    }
    return u"-1"_s;
}

namespace {
// The table name given to both execWrite and refuseUnfitValues.
const QString categoriesTable = u"categories"_s;

void insertCategory(Connection& connection, Prompter& prompter, const QString& name, int level, const QString& parentId)
{
    Query query(connection);
    // The values follow the table's column order: an empty first value, then name, level and
    // parent id, each quoted with sqlQuote.
    const QString sql = u"INSERT INTO categories VALUES ('', "_s + sqlQuote(name) + u", "_s
        + sqlQuote(QString::number(level)) + u", "_s + sqlQuote(parentId) + u");"_s;
    try {
        // A failing write is reported and swallowed. Callers have already added the node to the
        // tree, so it stays there.
        execWrite(query, prompter, categoriesTable, sql);
    } catch (const SqlError&) {
        Exception_Found(prompter, sql, u"Nem lehetett az új kategóriát hozzáadni az adatbázishoz!"_s);
    }
}

// A name the user typed is refused (with the reason shown) when the column can't hold it whole.
bool refuseName(Connection& connection, Prompter& prompter, const QString& name)
{
    return refuseUnfitValues(prompter, connection, categoriesTable,
                             {{u"cat_category_name"_s, name, u"név"_s}});
}

const QString parentIdFailure = u"Nem lehetett a szülõelem egyedi id-jét lekérni a szervertõl!"_s;

QString missingParentText(const QString& parentName)
{
    return u"A szülő kategória („"_s + parentName
        + u"”) nem található az adatbázisban, ezért az új kategóriát nem mentettem el."_s;
}
} // namespace

// Adds a sibling of the selection under the selection's parent, at the selection's depth. With no
// selection, or a main node selected, the new node goes on top level with parent id "-1". For
// example, with a depth-2 node under "Cables" selected, the new row gets level 2 and the cat_id of
// "Cables" at depth 1.
CategoryNode* CategoryManagerSession::addItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    const QString name = EnterElem(prompter, QString());
    // An empty name, from cancelled or blank input, stops here with nothing changed.
    if (name.isEmpty())
        return nullptr;
    CategoryNode* parent = selection ? selection->parent() : nullptr;
    // Offline, the node goes into the tree only and no row is written.
    if (!isConnected()) {
        CategoryNode* added = parent ? m_all.addChild(parent, name) : m_all.addTopLevel(name);
        prompter.message(u"You are not connected to the database"_s);
        return added;
    }
    if (refuseName(*m_connection, prompter, name))
        return nullptr;
    const int level = selection ? selection->depth() : 0;
    QString parentId = u"-1"_s;
    if (parent) {
        // A row below a parent that is not in the database would never be shown: nothing is written.
        parentId = categoryIdForNode(parent->name(), parent->depth(), parentIdFailure);
        // An empty parentId means the lookup failed and has already been reported.
        if (parentId.isEmpty())
            return nullptr;
        if (parentId == QLatin1String("-1")) {
            prompter.message(missingParentText(parent->name()));
            return nullptr;
        }
    }
    // The tree changes before the insert, so a failed insert leaves the node shown but not stored.
    CategoryNode* added = parent ? m_all.addChild(parent, name) : m_all.addTopLevel(name);
    insertCategory(*m_connection, prompter, name, level, parentId);
    return added;
}

// Unlike addItem, the selection itself becomes the parent: the new row's level is the selection's
// depth plus one, and its parent id is the selection's own cat_id.
CategoryNode* CategoryManagerSession::addChildItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(u"Nincs kijelölve elem ezért nemtudom hova rakjam az új elemet!"_s);
        return nullptr;
    }
    const QString name = EnterElem(prompter, QString());
    if (name.isEmpty())
        return nullptr;
    if (!isConnected()) {
        CategoryNode* added = m_all.addChild(selection, name);
        prompter.message(u"You are not connected to database"_s);
        return added;
    }
    if (refuseName(*m_connection, prompter, name))
        return nullptr;
    const QString parentId = categoryIdForNode(selection->name(), selection->depth(), parentIdFailure);
    if (parentId.isEmpty())
        return nullptr;
    if (parentId == QLatin1String("-1")) {
        prompter.message(missingParentText(selection->name()));
        return nullptr;
    }
    CategoryNode* added = m_all.addChild(selection, name);
    insertCategory(*m_connection, prompter, name, selection->depth() + 1, parentId);
    return added;
}

void CategoryManagerSession::editItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(u"Nincs kijelölve elem!"_s);
        return;
    }
    const QString name = EnterElem(prompter, selection->name());
    if (name.isEmpty())
        return;
    // Offline, the message is shown and the tree is still renamed below.
    if (!isConnected()) {
        prompter.message(u"You are not connected to server"_s);
    } else {
        // A refused name changes neither the database nor the tree.
        if (refuseName(*m_connection, prompter, name))
            return;
        const QString failure = u"Nem sikerült módosítani a kategória nevét az adatbázisban!"_s;
        const QString level = QString::number(selection->depth());
        Query query(*m_connection);
        // The newest row (highest cat_id) with the old name and level is taken, and its parent id
        // narrows the UPDATE further. When no row matches, nothing is written, but the tree is
        // still renamed.
        QString sql = u"SELECT cat_id, cat_category_parent_id FROM categories WHERE cat_category_name="_s
            + sqlQuote(selection->name()) + u" AND cat_category_level="_s + sqlQuote(level)
            + u" ORDER BY cat_id DESC LIMIT 1;"_s;
        try {
            query.exec(sql);
            if (!query.isEmpty()) {
                const QString id = query.value(1, u"cat_id"_s);
                const QString parentId = query.value(1, u"cat_category_parent_id"_s);
                sql = u"UPDATE categories SET cat_category_name="_s + sqlQuote(name)
                    + u" WHERE cat_id="_s + sqlQuote(id) + u" AND cat_category_level="_s
                    + sqlQuote(level) + u" AND cat_category_parent_id="_s + sqlQuote(parentId)
                    + QLatin1Char(';');
                execWrite(query, prompter, categoriesTable, sql);
            }
        } catch (const SqlError&) {
            // sql holds whichever statement failed, the SELECT or the UPDATE.
            Exception_Found(prompter, sql, failure);
        }
    }
    // Reached on success, after a reported SQL failure and offline. Only an empty name or a
    // refused name skips the rename.
    m_all.rename(selection, name);
}

// Runs two queries: the first finds the cat_id of the newest row with the node's name and depth,
// the second checks whether any row names that id as its parent. Offline, no matching row and a
// SqlError all give false.
bool CategoryManagerSession::hasChildRows(const CategoryNode* node)
{
    if (!isConnected())
        return false;
    Query query(*m_connection);
    try {
        query.exec(u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(node->name())
                   + u" AND cat_category_level="_s + sqlQuote(QString::number(node->depth()))
                   + u" ORDER BY cat_id DESC LIMIT 1;"_s);
        if (query.isEmpty())
            return false;
        const QString id = query.value(1, u"cat_id"_s);
        query.exec(u"SELECT cat_id FROM categories WHERE cat_category_parent_id="_s + sqlQuote(id)
                   + u" LIMIT 1;"_s);
        return !query.isEmpty();
    } catch (const SqlError&) {
        return false; // the delete itself reports what fails
    }
}

void CategoryManagerSession::deleteItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(u"Nincs kijelölve elem!"_s);
        return;
    }
    // Rows below the category go with it, also those the tree does not show under this node
    // (children of a row whose name another node of the same level carries): ask for them too.
    if (selection->hasChildren() || hasChildRows(selection)) {
        // Declining changes nothing. Accepting deletes the descendants through DeleteChilds before
        // the entry itself.
        if (!prompter.askYesNo(u"Delete Child Items?"_s, Prompter::DefaultButton::No)) {
            prompter.message(u"Ahhoz, hogy ezt az elemet törölhesd az alelemeit is törölnod kell!"_s);
            return;
        }
        DeleteChilds(m_ctx, m_all, selection, CategoryModeTree, m_productId);
    }
    // m_connection.get() is null when offline and is passed to DeleteEntry as it is.
    DeleteEntry(m_connection.get(), prompter, m_all, selection, CategoryModeTree, m_productId);
}

// Works on m_assigned in product mode. It always asks once and looks only at the tree's children,
// not at database rows below.
void CategoryManagerSession::deleteAssigned(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (m_assigned.isEmpty()) {
        prompter.message(u"Nincs mit törölni!"_s);
        return;
    }
    if (!selection) {
        prompter.message(u"Nincs kijelölve elem!"_s);
        return;
    }
    if (!prompter.askYesNo(u"Are you sure you want to delete the selected item?"_s, Prompter::DefaultButton::No))
        return;
    if (selection->hasChildren())
        DeleteChilds(m_ctx, m_assigned, selection, CategoryModeProduct, m_productId);
    DeleteEntry(m_connection.get(), prompter, m_assigned, selection, CategoryModeProduct, m_productId);
}

void CategoryManagerSession::deleteAll()
{
    Prompter& prompter = m_ctx.prompter();
    if (m_assigned.isEmpty() || !prompter.askYesNo(u"Empty all entries?"_s, Prompter::DefaultButton::No))
        return;
    // The pane is emptied before the connection check, so offline only the tree changes.
    m_assigned.clear();
    if (!isConnected()) {
        prompter.message(u"You are not connected to the server!"_s);
        return;
    }
    Query query(*m_connection);
    const QString sql = u"DELETE FROM product_categories WHERE prod_cat_product_id="_s
        + sqlQuote(m_productId) + QLatin1Char(';');
    try {
        query.exec(sql);
    } catch (const SqlError& e) {
        // The SqlError's own message comes first, then two "\r", then the fixed text.
        Exception_Found(prompter, sql,
                        e.message() + u"\r\r"_s
                            + u"Nem sikerült törölni a kategóriákat az adatbzásiból!"_s);
    }
}

QString CategoryManagerSession::allCategoriesStatus() const
{
    // The count covers every node of the whole tree, on all levels.
    return u"All Categories: "_s + QString::number(m_all.count()) + u"db"_s;
}

QString CategoryManagerSession::assignedCategoriesStatus() const
{
    return u"Assigned Categories: "_s + QString::number(m_assigned.count()) + u"db"_s;
}

QString CategoryManagerSession::assignedCount() const
{
    // The number comes from CountAssignedCategories for this product, not from m_assigned's node
    // count.
    return CountAssignedCategories(m_ctx, m_productId);
}

} // namespace vornelda
