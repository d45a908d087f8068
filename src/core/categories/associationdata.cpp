/*
 * Reads the category assignments and chosen product columns of a run's products in batches that
 * follow the run's order, so a run issues one statement per batch rather than several per product.
 * Both readers keep only the current batch and fall back to a single-product statement for ids the
 * run does not list. Assignment lookups match product ids through a key that mirrors the server's
 * text comparison: trailing spaces dropped and ASCII letters uppercased. The free helpers then
 * answer, from one product's rows, its main category, the assignment id of a category, and whether
 * it belongs to any of a set of categories.
 */
#include "core/categories/associationdata.h"

#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/categories/categories.h"
#include "core/db/connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A text as the server's collation compares it: a-z case and trailing blanks do not count.
QString columnKey(const QString& text)
{
    // Only spaces, and only at the end, are dropped: "ab  " and "AB" give the same key, " ab" does
    // not.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return upperAscii(text.left(end));
}

bool levelIsZero(const QString& level)
{
    qsizetype end = level.size();
    while (end > 0 && level[end - 1] == QLatin1Char(' '))
        --end;
    // Level "0 " counts as zero; "00" and " 0" do not.
    return QStringView(level).left(end) == QLatin1String("0");
}

} // namespace

QString productIdKey(const QString& id)
{
    return columnKey(id);
}

AssignmentReader::AssignmentReader(Connection& connection, std::shared_ptr<const RunOrder> order, int batchSize)
    : m_connection(connection), m_order(std::move(order)), m_batchSize(qMax(1, batchSize))
{
}

void AssignmentReader::load(const QStringList& ids)
{
    // The old batch is dropped before the statement runs, so a throwing exec leaves an empty
    // batch.
    m_batch.clear();
    Query query(m_connection);
    ++m_statements;
    query.exec(u"SELECT a.prod_cat_id, a.prod_cat_product_id, a.prod_cat_category_id, b.cat_id, "
               "b.cat_category_name, b.cat_category_level FROM product_categories a LEFT JOIN categories b "
               "ON a.prod_cat_category_id=b.cat_id WHERE a.prod_cat_product_id IN ("_s
               + sqlQuoteList(ids) + u") ORDER BY a.prod_cat_id ASC;"_s);
    // Every requested id gets an entry even when it has no rows, so a product without assignments
    // is found in the batch and is not read again.
    for (const QString& id : ids)
        m_batch.insert(columnKey(id), {});
    for (query.first(); !query.eof(); query.next()) {
        // Rows whose product id maps to none of the requested keys are skipped.
        const auto it = m_batch.find(columnKey(query.value(u"prod_cat_product_id"_s)));
        if (it == m_batch.end())
            continue;
        ProductAssignment row;
        row.prodCatId = query.value(u"prod_cat_id"_s);
        row.categoryId = query.value(u"prod_cat_category_id"_s);
        // Through the LEFT JOIN a missing category row leaves cat_id null; then catId stays -1 and
        // name and level stay empty.
        if (!query.isNull(u"cat_id"_s)) {
            row.catId = query.value(u"cat_id"_s).toLongLong();
            row.name = query.value(u"cat_category_name"_s);
            row.level = query.value(u"cat_category_level"_s);
        }
        it->append(row);
    }
}

const QVector<ProductAssignment>& AssignmentReader::assignments(const QString& productId)
{
    const QString key = columnKey(productId);
    auto it = m_batch.constFind(key);
    if (it == m_batch.constEnd()) {
        // A product the run lists loads the batch that starts at its position; any other product
        // is loaded alone.
        const qsizetype position = m_order ? m_order->position(productId) : -1;
        try {
            load(position >= 0 ? m_order->batchFrom(position, m_batchSize) : QStringList{productId});
        } catch (...) {
            // Clearing on any exception leaves no partly filled batch, so the next request reads
            // again.
            m_batch.clear();
            throw;
        }
        it = m_batch.constFind(key);
    }
    return *it;
}

ProductColumnReader::ProductColumnReader(Connection& connection, std::shared_ptr<const RunOrder> order,
                                         QStringList columns, int batchSize)
    : m_connection(connection), m_order(std::move(order)), m_columns(std::move(columns)),
      m_batchSize(qMax(1, batchSize))
{
}

QHash<QString, QStringList> ProductColumnReader::read(const QString& where)
{
    // Column 0 is the id, so the requested columns are read back from index 1 up to their count.
    QStringList selected{u"id"_s};
    for (const QString& column : std::as_const(m_columns))
        selected.append(sqlIdentifier(column));
    Query query(m_connection);
    query.exec(u"SELECT "_s + selected.join(u", "_s) + u" FROM laptop_adatbazis WHERE "_s + where + QLatin1Char(';'));
    QHash<QString, QStringList> rows;
    rows.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next()) {
        QStringList values;
        values.reserve(m_columns.size());
        for (int c = 1; c <= m_columns.size(); ++c)
            values.append(query.value(c));
        // Rows are keyed by the id text exactly as the server returns it.
        rows.insert(query.value(0), values);
    }
    return rows;
}

std::optional<QStringList> ProductColumnReader::row(const QString& productId)
{
    // The server compares the integer key with the text as a number; only the plain
    // spelling of a number can be looked up among the rows read by key.
    bool isNumber = false;
    const qlonglong n = productId.toLongLong(&isNumber);
    // "7" is plain; "07" or "+7" is not, so it is read on its own with id='07', which the server
    // matches numerically.
    const bool plain = isNumber && QString::number(n) == productId;
    const qsizetype position = plain && m_order ? m_order->position(productId) : -1;
    if (position < 0) {
        const QHash<QString, QStringList> rows = read(u"id="_s + sqlQuote(productId));
        if (rows.isEmpty())
            return std::nullopt;
        // A single-id statement returns only that product, so the first row is taken.
        return rows.begin().value();
    }
    if (!m_batchIds.contains(productId)) {
        m_batch.clear();
        m_batchIds.clear();
        QStringList ids;
        // Only plain-number ids go into the batch, so the server's spelling of each returned id
        // equals the run's spelling used for lookup.
        for (const QString& id : m_order->batchFrom(position, m_batchSize)) {
            bool ok = false;
            const qlonglong key = id.toLongLong(&ok);
            if (ok && QString::number(key) == id)
                ids.append(id);
        }
        m_batch = read(u"id IN ("_s + sqlQuoteList(ids) + QLatin1Char(')'));
        // The requested ids are kept, so a product that was asked for but returned no row answers
        // nullopt without another read.
        m_batchIds = QSet<QString>(ids.begin(), ids.end());
    }
    const auto found = m_batch.constFind(productId);
    if (found == m_batch.constEnd())
        return std::nullopt;
    return *found;
}

QString mainKindOfAssignments(const QVector<ProductAssignment>& rows)
{
    // GetMainCategory walks the product's main categories newest first.
    QVector<const ProductAssignment*> main;
    // Only assignments with a joined category at level zero count as main categories.
    for (const ProductAssignment& row : rows)
        if (row.catId >= 0 && levelIsZero(row.level))
            main.append(&row);
    // Highest category key first; the stable sort keeps table order among equal keys.
    std::stable_sort(main.begin(), main.end(),
                     [](const ProductAssignment* a, const ProductAssignment* b) { return a->catId > b->catId; });
    QStringList names;
    names.reserve(main.size());
    for (const ProductAssignment* row : std::as_const(main))
        names.append(row->name);
    return MainKindOfNames(names);
}

QString assignmentIdOf(const QVector<ProductAssignment>& rows, const QString& categoryId)
{
    const QString key = columnKey(categoryId);
    for (const ProductAssignment& row : rows)
        if (columnKey(row.categoryId) == key)
            return row.prodCatId;
    // "-1" when no assignment points to the category.
    return u"-1"_s;
}

bool assignedToAnyOf(const QVector<ProductAssignment>& rows, const QStringList& categoryIds)
{
    for (const ProductAssignment& row : rows) {
        const QString key = columnKey(row.categoryId);
        for (const QString& id : categoryIds)
            if (columnKey(id) == key)
                return true;
    }
    return false;
}

QString implicationChildrenStatement(const QString& parentId)
{
    return u"SELECT impl_child_category_id FROM category_implications WHERE impl_parent_category_id="_s
        + sqlQuote(parentId) + QLatin1Char(';');
}

QStringList ReadImplicationChildren(Query& query, const QString& parentId)
{
    query.exec(implicationChildrenStatement(parentId));
    QStringList ids;
    ids.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next())
        ids.append(query.value(u"impl_child_category_id"_s));
    return ids;
}

} // namespace vornelda
