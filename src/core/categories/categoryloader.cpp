/*
 * Builds a CategoryTree from the categories table, either the whole tree or only the categories
 * one product is assigned to, reading one level per statement from level 0 up to 10. Each row is
 * attached under its parent: the parent's name is found by id, then the node of that name is
 * looked up one level up. ParentNames caches names by id, so a parent read at an earlier level
 * costs no extra statement. AddNewCategory assigns each element of a '~'-separated path to a
 * product and adds any missing nodes to the tree.
 */
#include "core/categories/categoryloader.h"

#include "core/categories/categories.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

constexpr int deepestLevel = 10;

// Product mode joins the product's assignments to their categories, one level at a time. Tree mode
// takes only roots (parent '-1') at level 0, and rows with a parent at the other levels.
QString levelRowsSql(int mode, int level, const QString& productId)
{
    if (mode == CategoryModeProduct)
        return u"SELECT * FROM product_categories a LEFT JOIN categories b ON "
                              "a.prod_cat_category_id=b.cat_id WHERE a.prod_cat_product_id="_s
            + sqlQuote(productId) + u" AND b.cat_category_level="_s + sqlQuote(QString::number(level))
            + u" ORDER BY b.cat_id ASC;"_s;
    if (level == 0)
        return u"SELECT * FROM categories WHERE cat_category_level='0' AND "
                              "cat_category_parent_id='-1' ORDER BY cat_id ASC;"_s;
    return u"SELECT * FROM categories WHERE cat_category_level="_s + sqlQuote(QString::number(level))
        + u" AND cat_category_parent_id>'-1' ORDER BY cat_id ASC;"_s;
}

// Names of the categories by cat_id text, for finding a row's parent. Rows read by the
// level statements are remembered, so a parent that was already read is not fetched again;
// any other parent is fetched with "SELECT * FROM categories WHERE cat_id='<id>';".
class ParentNames {
public:
    ParentNames(Query& query, Prompter& prompter) : m_query(query), m_prompter(prompter) {}

    // Every row the level statements read is remembered, so the next level finds its parents
    // without a statement.
    void remember(const QString& catId, const QString& name) { m_names.insert(catId, name); }

    // false when there is no category with that id (or the statement failed).
    bool find(const QString& parentId, QString& name)
    {
        const auto it = m_names.constFind(parentId);
        if (it != m_names.constEnd()) {
            name = *it;
            return true;
        }
        // Ids known to be absent are not queried again. A failed statement is not remembered, so
        // that id is tried again next time.
        if (m_missing.contains(parentId))
            return false;
        if (!RunQuery(m_prompter, m_query,
                      u"SELECT * FROM categories WHERE cat_id="_s + sqlQuote(parentId)
                          + QLatin1Char(';')))
            return false;
        if (m_query.isEmpty()) {
            m_missing.insert(parentId, true);
            return false;
        }
        name = m_query.value(1, u"cat_category_name"_s);
        m_names.insert(parentId, name);
        return true;
    }

private:
    Query& m_query;
    Prompter& m_prompter;
    QHash<QString, QString> m_names;
    QHash<QString, bool> m_missing;
};

} // namespace

void LoadCategoryTree(Connection& connection, Prompter& prompter, CategoryTree& tree, int mode,
                      const QString& productId, Progress* progress)
{
    tree.clear();
    Query rows(connection);
    Query parents(connection);
    ParentNames parentNames(parents, prompter);

    auto showAdded = [&](const QString& name) {
        if (progress)
            progress->setCaption(QString(), u"Getting Category: "_s + name);
    };

    // Levels are read from the top down, so a row's parent level is already in the tree when the
    // row is placed.
    for (int level = 0; level <= deepestLevel; ++level) {
        if (!RunQuery(prompter, rows, levelRowsSql(mode, level, productId))) {
            // In tree mode, a failed or empty root level leaves the tree empty. Otherwise a failed
            // level is skipped and deeper levels are still read, but rows whose parents were on
            // the skipped level find no parent node.
            if (mode == CategoryModeTree && level == 0)
                return;
            continue;
        }
        const int count = rows.recordCount();
        if (mode == CategoryModeTree && level == 0 && count == 0)
            return;
        for (int r = 1; r <= count; ++r) {
            const QString name = rows.value(r, u"cat_category_name"_s);
            parentNames.remember(rows.value(r, u"cat_id"_s), name);
            if (level == 0) {
                tree.addTopLevel(name);
                showAdded(name);
            } else {
                QString parentName;
                // A row is dropped when its parent id has no category or the parent's name has no
                // node at the level above. Because parents are matched by name, rows whose parents
                // share a name at one level all go under the single node that find returns.
                if (parentNames.find(rows.value(r, u"cat_category_parent_id"_s), parentName)) {
                    if (CategoryNode* parent = tree.find(parentName, level - 1)) {
                        tree.addChild(parent, name);
                        showAdded(name);
                    }
                }
            }
            if (progress) {
                if (mode == CategoryModeTree) {
                    // In tree mode the root level runs from 0 to 100%, and a deeper level reaches
                    // level/10 of 100%, so the last row of level 5 shows 50%. Product mode spreads
                    // the 11 levels evenly: the last row of level 0 shows 9% and the last row of
                    // level 10 shows 100%.
                    const double done = level == 0 ? double(r) / count : double(r) * level / (double(count) * 10.0);
                    progress->setPercent(qRound(done * 100.0));
                } else {
                    progress->setPercent(qRound((level + double(r) / count) / (deepestLevel + 1) * 100.0));
                }
                progress->keepAlive();
            }
        }
    }
}

void LoadCategories(AppContext& ctx, CategoryTree& tree, int mode, const QString& productId)
{
    // The tree is cleared before the connection opens, so a failed connection leaves it empty.
    tree.clear();
    std::unique_ptr<Progress> progress = ctx.progress().open(u"categories"_s,
                                                             u"Initialize Progress..."_s);
    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection)
        return;
    LoadCategoryTree(*connection, ctx.prompter(), tree, mode, productId, progress.get());
}

void AddNewCategory(AppContext& ctx, CategoryTree& tree, const QString& path, const QString& productId)
{
    Prompter& prompter = ctx.prompter();
    if (path.isEmpty()) {
        prompter.message(u"Az átadott szöveg üres, ezért nemtudom létrehozni a kategóriát"_s);
        return;
    }
    if (!ctx.isConnected())
        return;
    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection)
        return;
    Query query(*connection);
    // Example: "Laptop~HP Laptop" handles "Laptop" at level 0 and "HP Laptop" at level 1, as a
    // child of "Laptop".
    const QStringList elements = StringExtract(path, QLatin1Char('~'));
    CategoryNode* previous = nullptr;
    for (int i = 0; i < elements.size(); ++i) {
        const QString& element = elements[i];
        const QString level = QString::number(i);

        // The id stays "-1" when the lookup finds no row or the statement fails.
        QString id = u"-1"_s;
        QString sql = u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(element)
            + u" AND cat_category_level="_s + sqlQuote(level)
            + u" ORDER BY cat_id DESC LIMIT 1;"_s;
        try {
            query.exec(sql);
            if (!query.isEmpty())
                id = query.value(1, u"cat_id"_s);
        } catch (const SqlError&) {
            prompter.message(categoryQueryErrorText(sql, u"Nem találtam meg a kategória egyedi azonosítóját!"_s));
        }

        // Starting from true means that a failed existence check inserts nothing.
        bool exists = true;
        sql = u"SELECT * FROM product_categories WHERE prod_cat_type_id='0' AND prod_cat_product_id="_s
            + sqlQuote(productId) + u" AND prod_cat_category_id="_s + sqlQuote(id)
            + QLatin1Char(' ');
        try {
            query.exec(sql);
            exists = !query.isEmpty();
        } catch (const SqlError&) {
            prompter.message(categoryQueryErrorText(sql, u"A kategória már létezik!"_s));
        }

        if (!exists) {
            sql = u"INSERT INTO product_categories VALUES ('', '0', "_s + sqlQuote(productId)
                + u", "_s + sqlQuote(id) + u");"_s;
            try {
                query.exec(sql);
            } catch (const SqlError&) {
                prompter.message(
                    categoryQueryErrorText(sql, u"Nem sikerült a kategóriát hozzáadni a termékhez!"_s));
            }
        }

        // The node is looked up by name at depth i. A missing node is added as a root for the
        // first element, or under the previous element's node otherwise.
        CategoryNode* node = tree.find(element, i);
        if (!node)
            node = (i == 0 || !previous) ? tree.addTopLevel(element) : tree.addChild(previous, element);
        previous = node;
    }
}

} // namespace vornelda
