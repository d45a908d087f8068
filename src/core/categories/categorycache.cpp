/*
 * Answers category questions for many products by reading their assignments one batch at a time
 * and keeping them in memory. product() finds the batch that holds an id, or loads it through the
 * BatchReader. loadBatch clears the per-batch state and gives each id a Product, filled by joining
 * the assignment rows here against the categories table read once, or else by a join on the
 * server. mainCategory, secondMainCategory, thirdCategory and productTree answer from those rows
 * with the rules of the statement-by-statement functions in categories.h. They fall back to those
 * functions when a product is not batched or its batch failed. The category table, the id-to-name
 * map and thirdCategory's lookups are kept across batches.
 */
#include "core/categories/categorycache.h"

#include "core/base/ids.h"
#include "core/categories/categories.h"
#include "core/categories/categoryloader.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/base/textcase.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Trees are built from levels 0 to 10; assignments on any other level never appear in them.
constexpr int deepestLevel = 10;

// The server's comparison of a stored level with 'L' (trailing blanks do not count).
bool levelIs(const QString& level, int wanted)
{
    // Only trailing blanks are dropped: "0  " is level 0, but " 0" and "00" are not.
    qsizetype end = level.size();
    while (end > 0 && level[end - 1] == QLatin1Char(' '))
        --end;
    return QStringView(level).left(end) == QString::number(wanted);
}

} // namespace

CategoryCache::CategoryCache(Connection& connection, Prompter& prompter, QStringList ids, int batchSize)
    : CategoryCache(BatchReader::along(connection, std::move(ids), batchSize), prompter)
{
}

// The batch size is taken from the reader, so product() asks batchFor with the same size the
// reader was built with.
CategoryCache::CategoryCache(std::shared_ptr<BatchReader> reader, Prompter& prompter)
    : m_reader(std::move(reader)), m_prompter(prompter), m_batchSize(m_reader->batchSize())
{
}

CategoryCache::~CategoryCache() = default;

bool CategoryCache::loadCategoryNames()
{
    // Both outcomes are remembered: after a failure the names are never read again and every later
    // call answers false.
    if (m_namesLoaded || m_namesFailed)
        return m_namesLoaded;
    // When loadCategoryRows already holds the whole table, the names are taken from it and no
    // second statement runs.
    if (m_categoryRows) {
        m_categoryNames.reserve(m_categoryRows->size());
        for (auto it = m_categoryRows->cbegin(); it != m_categoryRows->cend(); ++it)
            m_categoryNames.insert(it.key(), it->name);
        m_namesLoaded = true;
        return true;
    }
    Query query(connection());
    try {
        query.exec(u"SELECT cat_id, cat_category_name FROM categories;"_s);
    } catch (const SqlError& e) {
        Exception_Found(m_prompter, e);
        m_namesFailed = true;
        return false;
    }
    m_categoryNames.reserve(query.recordCount());
    for (int r = 1; r <= query.recordCount(); ++r)
        m_categoryNames.insert(query.value(r, u"cat_id"_s).toLongLong(),
                               query.value(r, u"cat_category_name"_s));
    m_namesLoaded = true;
    return true;
}

void CategoryCache::loadBatch(const QStringList& ids)
{
    // Everything tied to the previous batch is cleared, including its manufacturers and its
    // unbatched trees. The category table and thirdCategory's lookups stay.
    m_products.clear();
    m_directTrees.clear();
    m_manufacturers.clear();
    m_manufacturersLoaded = false;
    m_manufacturersFailed = false;
    m_batchFailed = false;
    m_batchIds = ids;
    m_batchIdSet = QSet<QString>(ids.cbegin(), ids.cend());
    // Each id first gets an empty Product, so a product with no assignments is still found in the
    // batch and answers "" instead of falling back.
    for (const QString& id : ids)
        m_products.insert(collatedIdKey(id), Product());

    try {
        // readAssignments gives false only when the categories table could not be read; the
        // server-side join is then used instead.
        if (!readAssignments(ids))
            readJoinedAssignments(ids);
    } catch (const SqlError& e) {
        // A failed read marks the whole batch failed. product() then answers nullptr for its ids,
        // and callers run statement by statement.
        Exception_Found(m_prompter, e);
        m_batchFailed = true;
    }
}

bool CategoryCache::loadCategoryRows()
{
    // The table is tried only once per cache. After a failure it is not read again, and every
    // later batch uses the server join.
    if (!m_categoryRowsTried) {
        m_categoryRowsTried = true;
        Query query(connection());
        query.setTextRows(true);
        try {
            query.exec(u"SELECT cat_id, cat_category_name, cat_category_level, cat_category_parent_id FROM categories;"_s);
            QHash<qint64, CategoryRow> rows;
            rows.reserve(query.recordCount());
            // Columns are read by position, in the order of the SELECT.
            for (query.first(); !query.eof(); query.next())
                rows.insert(query.value(0).toLongLong(),
                            {query.value(0), query.value(1), query.value(2), query.value(3)});
            m_categoryRows = std::move(rows);
        } catch (const SqlError&) {
            // The batches join on the server, which reports what fails there.
        }
    }
    return m_categoryRows.has_value();
}

// The batch's assignments joined here with the categories read once, instead of the
// categories' columns repeated on every assignment row: the rows are those of the join on
// the server (the stored category text read as the server reads a text against the integer
// cat_id), each product's in ascending cat_id. False when the categories could not be read.
bool CategoryCache::readAssignments(const QStringList& ids)
{
    if (!loadCategoryRows())
        return false;
    // The iterators into m_products stay usable because no product is added between collecting
    // them and appending through them.
    struct Found {
        QHash<QString, Product>::iterator product;
        qint64 catId;
    };
    QVector<Found> found;
    m_reader->read(
        ids,
        [](const QString& inList) -> QString {
            return u"SELECT prod_cat_product_id, prod_cat_category_id FROM product_categories "
                   "WHERE prod_cat_product_id IN ("_s
                + inList + u");"_s;
        },
        [&](const Query& q) {
            // A stored category id that sqlIntegerValue cannot read as a whole number is dropped.
            const std::optional<qint64> category = sqlIntegerValue(q.value(1));
            if (!category)
                return; // not a whole number: equal to no cat_id
            // A row whose product id does not collate to one of the batch's ids is skipped.
            const auto it = m_products.find(collatedIdKey(q.value(0)));
            if (it != m_products.end())
                found.append({it, *category});
        });
    // stable_sort keeps the reading order among equal cat_ids, so a product assigned twice to one
    // category keeps both rows. Each product's rows end up in ascending cat_id.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.catId < b.catId; });
    for (const Found& f : found) {
        const auto category = m_categoryRows->constFind(f.catId);
        // An assignment whose category is missing from the table is dropped, just as the inner
        // join on the server drops it.
        if (category != m_categoryRows->constEnd())
            f.product->rows.append({category->catId, category->name, category->level, category->parentId});
    }
    return true;
}

// The batch's assignments joined on the server.
void CategoryCache::readJoinedAssignments(const QStringList& ids)
{
    m_reader->read(
        ids,
        [](const QString& inList) -> QString {
            return u"SELECT a.prod_cat_product_id, b.cat_id, b.cat_category_name, "
                   "b.cat_category_level, b.cat_category_parent_id FROM product_categories a "
                   "INNER JOIN categories b ON a.prod_cat_category_id=b.cat_id "
                   "WHERE a.prod_cat_product_id IN ("_s
                + inList + u") ORDER BY b.cat_id ASC;"_s;
        },
        [&](const Query& q) {
            // Product ids are matched through collatedIdKey, the same key loadBatch used to fill
            // the hash.
            const auto it = m_products.find(collatedIdKey(q.value(u"prod_cat_product_id"_s)));
            if (it == m_products.end())
                return;
            it->rows.append({q.value(u"cat_id"_s), q.value(u"cat_category_name"_s),
                             q.value(u"cat_category_level"_s), q.value(u"cat_category_parent_id"_s)});
        });
}

CategoryCache::Product* CategoryCache::product(const QString& productId)
{
    auto it = m_products.find(collatedIdKey(productId));
    // The batch is reloaded when the id is not in the hash, or when its exact text was not among
    // the batch's ids. So an id that only collates equal to a batched id does not reuse that id's
    // batch.
    if (it == m_products.end() || !m_batchIdSet.contains(productId)) {
        const QStringList batch = m_reader->batchFor(productId, m_batchSize);
        if (batch.isEmpty())
            return nullptr; // answered statement by statement
        loadBatch(batch);
        it = m_products.find(collatedIdKey(productId));
    }
    // A failed batch, or an id still missing after loading, gives nullptr.
    return m_batchFailed || it == m_products.end() ? nullptr : &*it;
}

std::optional<QString> CategoryCache::manufacturer(const QString& productId)
{
    // The manufacturers are read once per batch, for all of the batch's ids; loadBatch resets both
    // flags.
    if (!m_manufacturersLoaded && !m_manufacturersFailed) {
        try {
            m_reader->read(
                m_batchIds,
                [](const QString& inList) -> QString {
                    return u"SELECT id, gyarto FROM laptop_adatbazis WHERE id IN ("_s + inList + u");"_s;
                },
                [&](const Query& q) {
                    m_manufacturers.insert(q.value(u"id"_s).toLongLong(), q.value(u"gyarto"_s));
                });
            m_manufacturersLoaded = true;
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
            m_manufacturersFailed = true;
        }
    }
    // After a failure the answer stays nullopt until the next batch, and thirdCategory then falls
    // back to GetThirdCategory.
    if (m_manufacturersFailed)
        return std::nullopt;
    // The map is keyed by integer id. A product id that is not a whole number, or that has no
    // laptop_adatbazis row, gives "" rather than nullopt.
    const std::optional<qint64> id = sqlIntegerValue(productId);
    return id ? m_manufacturers.value(*id) : QString();
}

QStringList CategoryCache::mainCategoryNamesNewestFirst(const Product& p) const
{
    QStringList names;
    // Rows are held in ascending cat_id, so walking them backwards gives the newest-first order
    // that MainKindOfNames and SecondKindOfNames expect. Only level-0 rows are kept.
    for (auto it = p.rows.crbegin(); it != p.rows.crend(); ++it)
        if (levelIs(it->level, 0))
            names.append(it->name);
    return names;
}

QString CategoryCache::mainCategory(const QString& productId)
{
    const Product* p = product(productId);
    if (!p) {
        Query query(connection());
        return GetMainCategory(query, m_prompter, productId);
    }
    return MainKindOfNames(mainCategoryNamesNewestFirst(*p));
}

QString CategoryCache::secondMainCategory(const QString& productId)
{
    const Product* p = product(productId);
    if (!p) {
        Query query(connection());
        return GetSecondMainCategory(query, m_prompter, productId);
    }
    return SecondKindOfNames(mainCategoryNamesNewestFirst(*p));
}

QString CategoryCache::thirdCategory(const QString& productId)
{
    if (!product(productId)) {
        Query query(connection());
        return GetThirdCategory(query, m_prompter, productId);
    }
    const std::optional<QString> stored = manufacturer(productId);
    if (!stored) {
        Query query(connection());
        return GetThirdCategory(query, m_prompter, productId);
    }
    const QString main = mainCategory(productId);
    const QString maker = trimBlanks(*stored);
    // An empty manufacturer gives "" before any statement runs.
    if (maker.isEmpty())
        return QString();

    Query query(connection());
    const QString key = maker + QLatin1Char(' ') + main;
    // Both lookups cache a found result and a missing one (nullopt) alike, so each key costs at
    // most one statement. A failed statement returns "" without caching anything, so the next call
    // tries again.
    if (!m_manufacturerCategory.contains(key)) {
        if (!RunQuery(m_prompter, query,
                      u"SELECT cat_id FROM categories WHERE cat_category_level='1' AND "
                                     "cat_category_name="_s
                          + sqlQuote(key) + QLatin1Char(';')))
            return QString();
        m_manufacturerCategory.insert(key, query.isEmpty() ? std::nullopt
                                                           : std::optional<QString>(query.value(1, u"cat_id"_s)));
    }
    const std::optional<QString> makerCategory = m_manufacturerCategory.value(key);
    if (!makerCategory)
        return QString();
    if (!m_firstProductLine.contains(*makerCategory)) {
        if (!RunQuery(m_prompter, query,
                      u"SELECT cat_category_name FROM categories WHERE cat_category_level='2' AND "
                                     "cat_category_parent_id="_s
                          + sqlQuote(*makerCategory) + QLatin1Char(';')))
            return QString();
        m_firstProductLine.insert(*makerCategory,
                                  query.isEmpty() ? std::nullopt
                                                  : std::optional<QString>(query.value(1, u"cat_category_name"_s)));
    }
    const std::optional<QString> line = m_firstProductLine.value(*makerCategory);
    if (!line)
        return QString();
    // As in GetThirdCategory: the line "HP Pavilion" with maker "HP" gives "Pavilion".
    return trimBlanks(replaceIgnoreCase(*line, maker, QString()));
}

const CategoryTree& CategoryCache::productTree(const QString& productId)
{
    Product* p = product(productId);
    if (!p) {
        // Not batched (or the batch could not be read): this product's tree statement by statement.
        std::shared_ptr<CategoryTree>& tree = m_directTrees[collatedIdKey(productId)];
        if (!tree) {
            tree = std::make_shared<CategoryTree>();
            LoadCategoryTree(connection(), m_prompter, *tree, CategoryModeProduct, productId);
        }
        return *tree;
    }
    // A batched product's tree is built once and then reused until its batch is replaced.
    if (p->tree)
        return *p->tree;
    p->tree = std::make_shared<CategoryTree>();
    CategoryTree& tree = *p->tree;
    // Without the id-to-name map no parent can be named, so the tree is loaded from the server
    // instead.
    if (!loadCategoryNames()) {
        LoadCategoryTree(connection(), m_prompter, tree, CategoryModeProduct, productId);
        return tree;
    }
    // Levels are built in ascending order, so a parent node exists before its children are
    // attached. Every level makes one pass over the product's rows.
    for (int level = 0; level <= deepestLevel; ++level) {
        for (const Assignment& row : std::as_const(p->rows)) {
            if (!levelIs(row.level, level))
                continue;
            if (level == 0) {
                tree.addTopLevel(row.name);
                continue;
            }
            const std::optional<qint64> parentId = sqlIntegerValue(row.parentId);
            if (!parentId)
                continue;
            // Example: a level-1 row whose parent is "7", where category 7 is "Laptop", is
            // attached under the level-0 node "Laptop". A parent id that is not a number, is
            // unknown, or has no node in the tree drops the row.
            const auto parent = m_categoryNames.constFind(*parentId);
            if (parent == m_categoryNames.constEnd())
                continue;
            if (CategoryNode* node = tree.find(*parent, level - 1))
                tree.addChild(node, row.name);
        }
    }
    return tree;
}

QStringList CategoryCache::categoryPaths(const QString& productId, const QString& separator)
{
    // Builds or reuses the product's tree, then lists its paths joined by the separator.
    return productTree(productId).paths(separator);
}

} // namespace vornelda
