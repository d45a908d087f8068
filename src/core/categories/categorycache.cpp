#include "core/categories/categorycache.h"

#include "core/categories/categories.h"
#include "core/categories/categoryloader.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/base/textcase.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

constexpr int deepestLevel = 10;

// The product id as the server compares the VARCHAR column: letter case and trailing
// blanks do not count.
QString productKey(const QString& id)
{
    qsizetype end = id.size();
    while (end > 0 && id[end - 1] == QLatin1Char(' '))
        --end;
    return upperAscii(id.left(end));
}

// The server's comparison of a stored level with 'L' (trailing blanks do not count).
bool levelIs(const QString& level, int wanted)
{
    qsizetype end = level.size();
    while (end > 0 && level[end - 1] == QLatin1Char(' '))
        --end;
    return QStringView(level).left(end) == QString::number(wanted);
}

QString quotedList(const QStringList& ids)
{
    QStringList quoted;
    quoted.reserve(ids.size());
    for (const QString& id : ids)
        quoted.append(sqlQuote(id));
    return quoted.join(QLatin1Char(','));
}

} // namespace

std::optional<qint64> sqlIntegerValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 9.0e18)
        return std::nullopt;
    return static_cast<qint64>(value);
}

CategoryCache::CategoryCache(Connection& connection, Prompter& prompter, QStringList ids, int batchSize)
    : CategoryCache(connection, prompter, RunOrder::of(std::move(ids)), batchSize)
{
}

CategoryCache::CategoryCache(Connection& connection, Prompter& prompter, std::shared_ptr<const RunOrder> order,
                             int batchSize)
    : m_connection(connection), m_prompter(prompter), m_order(std::move(order)), m_batchSize(qMax(1, batchSize))
{
}

CategoryCache::~CategoryCache() = default;

bool CategoryCache::loadCategoryNames()
{
    if (m_namesLoaded || m_namesFailed)
        return m_namesLoaded;
    Query query(m_connection);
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

void CategoryCache::loadBatchFor(const QString& productId)
{
    m_products.clear();
    m_manufacturers.clear();
    m_manufacturersLoaded = false;
    m_manufacturersFailed = false;
    m_batchFailed = false;

    // An id asked for in another spelling than the run's list ("07" for "7") is read on its own.
    const qsizetype position = m_order->position(productId);
    m_batchIds = position >= 0 ? m_order->ids().mid(position, m_batchSize) : QStringList{productId};
    for (const QString& id : std::as_const(m_batchIds))
        m_products.insert(productKey(id), Product());

    Query query(m_connection);
    try {
        query.exec(u"SELECT a.prod_cat_product_id, b.cat_id, b.cat_category_name, "
                                  "b.cat_category_level, b.cat_category_parent_id FROM product_categories a "
                                  "INNER JOIN categories b ON a.prod_cat_category_id=b.cat_id "
                                  "WHERE a.prod_cat_product_id IN ("_s
                   + quotedList(m_batchIds) + u") ORDER BY b.cat_id ASC;"_s);
    } catch (const SqlError& e) {
        Exception_Found(m_prompter, e);
        m_batchFailed = true;
        return;
    }
    for (int r = 1; r <= query.recordCount(); ++r) {
        const auto it = m_products.find(productKey(query.value(r, u"prod_cat_product_id"_s)));
        if (it == m_products.end())
            continue;
        it->rows.append({query.value(r, u"cat_id"_s), query.value(r, u"cat_category_name"_s),
                         query.value(r, u"cat_category_level"_s),
                         query.value(r, u"cat_category_parent_id"_s)});
    }
}

CategoryCache::Product* CategoryCache::product(const QString& productId)
{
    auto it = m_products.find(productKey(productId));
    if (it == m_products.end()) {
        loadBatchFor(productId);
        it = m_products.find(productKey(productId));
    }
    return m_batchFailed ? nullptr : &*it;
}

std::optional<QString> CategoryCache::manufacturer(const QString& productId)
{
    if (!m_manufacturersLoaded && !m_manufacturersFailed) {
        Query query(m_connection);
        try {
            query.exec(u"SELECT id, gyarto FROM laptop_adatbazis WHERE id IN ("_s + quotedList(m_batchIds)
                       + u");"_s);
            for (int r = 1; r <= query.recordCount(); ++r)
                m_manufacturers.insert(query.value(r, u"id"_s).toLongLong(),
                                       query.value(r, u"gyarto"_s));
            m_manufacturersLoaded = true;
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
            m_manufacturersFailed = true;
        }
    }
    if (m_manufacturersFailed)
        return std::nullopt;
    const std::optional<qint64> id = sqlIntegerValue(productId);
    return id ? m_manufacturers.value(*id) : QString();
}

QStringList CategoryCache::mainCategoryNamesNewestFirst(const Product& p) const
{
    QStringList names;
    for (auto it = p.rows.crbegin(); it != p.rows.crend(); ++it)
        if (levelIs(it->level, 0))
            names.append(it->name);
    return names;
}

QString CategoryCache::mainCategory(const QString& productId)
{
    const Product* p = product(productId);
    if (!p) {
        Query query(m_connection);
        return GetMainCategory(query, m_prompter, productId);
    }
    return MainKindOfNames(mainCategoryNamesNewestFirst(*p));
}

QString CategoryCache::secondMainCategory(const QString& productId)
{
    const Product* p = product(productId);
    if (!p) {
        Query query(m_connection);
        return GetSecondMainCategory(query, m_prompter, productId);
    }
    return SecondKindOfNames(mainCategoryNamesNewestFirst(*p));
}

QString CategoryCache::thirdCategory(const QString& productId)
{
    if (!product(productId)) {
        Query query(m_connection);
        return GetThirdCategory(query, m_prompter, productId);
    }
    const std::optional<QString> stored = manufacturer(productId);
    if (!stored) {
        Query query(m_connection);
        return GetThirdCategory(query, m_prompter, productId);
    }
    const QString main = mainCategory(productId);
    const QString maker = trimBlanks(*stored);
    if (maker.isEmpty())
        return QString();

    Query query(m_connection);
    const QString key = maker + QLatin1Char(' ') + main;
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
    return trimBlanks(replaceIgnoreCase(*line, maker, QString()));
}

const CategoryTree& CategoryCache::productTree(const QString& productId)
{
    Product* p = product(productId);
    if (!p) {
        // The batch could not be read: build this product's tree statement by statement.
        Product& entry = m_products[productKey(productId)];
        if (!entry.tree) {
            entry.tree = std::make_shared<CategoryTree>();
            LoadCategoryTree(m_connection, m_prompter, *entry.tree, CategoryModeProduct, productId);
        }
        return *entry.tree;
    }
    if (p->tree)
        return *p->tree;
    p->tree = std::make_shared<CategoryTree>();
    CategoryTree& tree = *p->tree;
    if (!loadCategoryNames()) {
        LoadCategoryTree(m_connection, m_prompter, tree, CategoryModeProduct, productId);
        return tree;
    }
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
    return productTree(productId).paths(separator);
}

} // namespace vornelda
