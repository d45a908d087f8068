/*
 * Deletes categories, or one product's assignments to them, from the database, and removes the
 * matching nodes from the in-memory tree. A node's database row is found by its name and depth,
 * and when several rows match, the newest one is used. The rows below a category are collected
 * level by level by parent id and deleted in reverse order, so children go before their parents.
 * Statement failures are shown through the prompter. The tree nodes are removed even when the
 * database work fails or there is no connection.
 */
#include "core/categories/categorydelete.h"

#include "core/categories/categories.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QSet>
#include <functional>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The node's depth is used as cat_category_level, so a root node matches level 0. With several
// rows of the same name and level, the highest cat_id is taken.
QString categoryIdSql(const CategoryNode* node)
{
    return u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(node->name())
        + u" AND cat_category_level="_s + sqlQuote(QString::number(node->depth()))
        + u" ORDER BY cat_id DESC LIMIT 1;"_s;
}

// The id of the node's category row, found by name and depth; empty, with a message, when
// there is none or the statement fails.
QString nodeCategoryId(Query& query, Prompter& prompter, const CategoryNode* node)
{
    const QString lookup = categoryIdSql(node);
    try {
        query.exec(lookup);
        if (query.isEmpty()) {
            prompter.message(u"Nem találom a megfelelõ kategóriát!"_s);
            return {};
        }
        // Query rows are numbered from 1, so this reads the single row that LIMIT 1 leaves.
        return query.value(1, u"cat_id"_s);
    } catch (const SqlError&) {
        prompter.message(categoryQueryErrorText(
            lookup, u"Nem sikerült lekérni a kategória egyedi azonosítóját a szervertõl!"_s));
    }
    return {};
}

QString deleteSql(int kind, const QString& categoryId, const QString& productId)
{
    // Tree mode removes the category row itself. Any other kind removes only the link between the
    // product and the category, and the category stays.
    if (kind == CategoryModeTree)
        return u"DELETE FROM categories WHERE cat_id="_s + sqlQuote(categoryId) + QLatin1Char(';');
    return u"DELETE FROM product_categories WHERE prod_cat_category_id="_s + sqlQuote(categoryId)
        + u" AND prod_cat_product_id="_s + sqlQuote(productId) + QLatin1Char(';');
}

// How a routine reports what went wrong: the failed statement with what it was doing.
using FailureReport = std::function<void(const QString& sql, const QString& text)>;

// Deletes the rows below the category, deepest first. Stops at the first failure (reported
// with `searchFailure` or `deleteFailure`), so every row still there keeps its parent.
bool deleteRowsBelow(Query& query, const QString& categoryId, const FailureReport& report,
                     const QString& searchFailure, const QString& deleteFailure)
{
    QStringList ids;
    try {
        ids = CategoryDescendantIds(query, categoryId);
    } catch (const SqlError& e) {
        report(e.sql(), searchFailure);
        return false;
    }
    // CategoryDescendantIds lists parents before their children, so walking the list backwards
    // deletes the deepest rows first. Stopping at the first failed delete then leaves no remaining
    // row pointing at a deleted parent.
    for (qsizetype i = ids.size() - 1; i >= 0; --i) {
        const QString sql = deleteSql(CategoryModeTree, ids[i], QString());
        try {
            query.exec(sql);
        } catch (const SqlError&) {
            report(sql, deleteFailure);
            return false;
        }
    }
    return true;
}

// The product's assignments to the node's descendants, deepest first, each category found by
// name and depth; the nodes leave the tree.
void deleteAssignmentsBelow(Query* query, Prompter& prompter, CategoryTree& tree, CategoryNode* node,
                            const QString& productId)
{
    // Each pass takes the first child and removes it at the end of the pass, so the loop ends when
    // no children remain. The recursion empties the child's subtree before the child's own
    // assignment is deleted.
    while (node->hasChildren()) {
        CategoryNode* child = node->child(0);
        deleteAssignmentsBelow(query, prompter, tree, child, productId);
        // Without a connection the database work is skipped, but the nodes still leave the tree.
        if (query) {
            const QString id = nodeCategoryId(*query, prompter, child);
            // An empty id means the lookup failed or found nothing, which nodeCategoryId has
            // already reported, so only the tree node is removed.
            if (!id.isEmpty()) {
                const QString sql = deleteSql(CategoryModeProduct, id, productId);
                try {
                    query->exec(sql);
                } catch (const SqlError&) {
                    prompter.message(
                        categoryQueryErrorText(sql, u"Nem sikerült törölni a kategórit az adatbázisból!"_s));
                }
            }
        }
        tree.remove(child);
    }
}

// Removes children starting from the last one until none remain; the node itself is kept.
void removeChildNodes(CategoryTree& tree, CategoryNode* node)
{
    while (node->hasChildren())
        tree.remove(node->child(node->childCount() - 1));
}

} // namespace

QStringList CategoryDescendantIds(Query& query, const QString& categoryId)
{
    QStringList found;
    // Seeding `seen` with the start id means a row that names a descendant, or the start, as its
    // parent is met only once, so a cycle in parent ids cannot loop forever. Example: start 5 with
    // rows 7 (parent 5) and 5 (parent 7). The first pass finds 7; the second finds 5, which is
    // already seen, so the loop ends with {7}.
    QSet<QString> seen{categoryId};
    QStringList parents{categoryId};
    // Each pass issues one statement for a whole level. A SqlError from exec goes on to the
    // caller.
    while (!parents.isEmpty()) {
        query.exec(u"SELECT cat_id FROM categories WHERE cat_category_parent_id IN ("_s + sqlQuoteList(parents)
                   + u") ORDER BY cat_id;"_s);
        QStringList children;
        for (int r = 1; r <= query.recordCount(); ++r) {
            const QString id = query.value(r, u"cat_id"_s);
            if (seen.contains(id))
                continue; // a row that names its own descendant as parent is met once
            seen.insert(id);
            children.append(id);
        }
        found += children;
        parents = children;
    }
    return found;
}

void DeleteChilds(AppContext& ctx, CategoryTree& tree, CategoryNode* node, int mode, const QString& productId)
{
    if (!node)
        return;
    Prompter& prompter = ctx.prompter();
    std::unique_ptr<Connection> connection = ctx.openConnection();
    std::unique_ptr<Query> query;
    if (connection)
        query = std::make_unique<Query>(*connection);
    // Product mode never touches the categories table; it only drops this product's assignments
    // below the node.
    if (mode != CategoryModeTree) {
        deleteAssignmentsBelow(query.get(), prompter, tree, node, productId);
        return;
    }
    // In tree mode, database failures are reported, but the child nodes are still removed from the
    // tree afterwards.
    if (query) {
        const QString id = nodeCategoryId(*query, prompter, node);
        if (!id.isEmpty()) {
            deleteRowsBelow(
                *query, id,
                [&](const QString& sql, const QString& text) { prompter.message(categoryQueryErrorText(sql, text)); },
                u"Nem sikerült lekérni a kategória egyedi azonosítóját a szervertõl!"_s,
                u"Nem sikerült törölni a kategóriát az adatbázisból!"_s);
        }
    }
    removeChildNodes(tree, node);
}

void DeleteEntry(Connection* connection, Prompter& prompter, CategoryTree& tree, CategoryNode* node, int kind,
                 const QString& productId)
{
    if (!node)
        return;
    // Without a usable connection the node is dropped from the tree only, and the database is
    // unchanged.
    if (!connection || !connection->isConnected()) {
        prompter.message(u"You are not connected to server"_s);
        tree.remove(node);
        return;
    }
    Query query(*connection);
    QString id;
    const QString lookup = categoryIdSql(node);
    try {
        query.exec(lookup);
        if (query.isEmpty())
            prompter.message(u"Nem találtam meg az adatbázisban a megfelelõ kategóriát!"_s);
        else
            id = query.value(1, u"cat_id"_s);
    } catch (const SqlError&) {
        Exception_Found(prompter, lookup, u"Nem lehet elérni a kijelölt kategóriát az adatbázisban!"_s);
    }
    if (!id.isEmpty()) {
        const FailureReport report = [&](const QString& sql, const QString& text) {
            Exception_Found(prompter, sql, text);
        };
        // For kind 1 there is nothing below to delete, so `below` is true at once. For kind 0, the
        // node's own row is deleted only after every row beneath it is gone; a failure there keeps
        // the row.
        const bool below = kind != CategoryModeTree
            || deleteRowsBelow(query, id, report, u"Nem lehet elérni a kijelölt kategóriát az adatbázisban!"_s,
                               u"Nem lehet törölni az elemet!"_s);
        if (below) {
            const QString sql = deleteSql(kind, id, productId);
            try {
                query.exec(sql);
            } catch (const SqlError&) {
                report(sql, u"Nem lehet törölni az elemet!"_s);
            }
        }
    }
    // The node leaves the tree whatever the database outcome, including a missing row or a failed
    // delete.
    tree.remove(node);
}

} // namespace vornelda
