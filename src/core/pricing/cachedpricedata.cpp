/*
 * Answers price lookups from memory where it can and from direct database statements where it
 * can't. At construction the exchange-rate, tax and profit-margin tables and the German retailer
 * names are read whole. Product rows (fixed prices, currencies, product data) are read in batches,
 * either for given ids through loadProducts or for the current run's batch through followRun and
 * loadBatchOf. Keys are folded the way the server's collation compares them. A table or batch
 * whose statement fails, or whose keys can't be folded, is left to the direct reader, and lookups
 * count cached and direct answers separately.
 */
#include "core/pricing/cachedpricedata.h"

#include "core/base/ids.h"
#include "core/db/connection.h"


using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A key column as the collation compares it: trailing blanks ignored, a-z folded. Empty when
// the text holds anything but printable ASCII (such keys are left to the server).
std::optional<QString> keyPart(const QString& text)
{
    QString r = text;
    // Only spaces are stripped, so "huf  " becomes "HUF", while "hú" gives no key at all.
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7e)
            return std::nullopt;
        if (u >= 'a' && u <= 'z')
            c = QChar(u - 'a' + 'A');
    }
    return r;
}

// Reads one table's rows of a batch. The batch counts as loaded for that table only when the
// statement succeeded; otherwise its lookups run the direct statements, which report the failure.
void readRows(BatchReader& reader, const QStringList& batch, const std::function<QString(const QString&)>& sql,
              const std::function<void(const Query&)>& row, QSet<QString>& loaded)
{
    try {
        reader.read(batch, sql, row);
    } catch (const SqlError&) {
        return;
    }
    // Ids count as loaded only after the whole statement succeeded. Every id of the batch is
    // marked, also one that had no row.
    for (const QString& id : batch)
        loaded.insert(id);
}

} // namespace

CachedPriceData::CachedPriceData(Query& query, Prompter& prompter) : m_direct(query, prompter), m_query(query)
{
    // The reference tables are read once here, so later changes to them are not seen by this
    // object.
    loadReferenceTables();
}

std::optional<QString> CachedPriceData::tableKey(const QStringList& parts)
{
    QString key;
    for (const QString& p : parts) {
        const auto k = keyPart(p);
        if (!k)
            return std::nullopt;
        key += *k;
        // The separator after each part keeps ("AB","C") apart from ("A","BC"): "AB␟C␟" and
        // "A␟BC␟" differ.
        key += QChar(0x1f); // not printable ASCII, so it can't occur inside a part
    }
    return key;
}

CachedPriceData::KeyTable CachedPriceData::loadKeyTable(Query& query, const QString& sql,
                                                        const QStringList& keyColumns, const QString& valueColumn)
{
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        return std::nullopt; // the lookups run their own statements and report the failure
    }
    QHash<QString, QString> table;
    table.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next()) {
        QStringList parts;
        for (const QString& c : keyColumns)
            parts.append(query.value(c));
        const auto key = tableKey(parts);
        if (!key)
            return std::nullopt; // a key only the server can compare: no caching for this table
        // QHash::insert replaces an earlier value under the same key, so the ORDER BY id decides
        // which row wins.
        table.insert(*key, query.value(valueColumn)); // rows come oldest first: the newest stays
    }
    return table;
}

void CachedPriceData::loadReferenceTables()
{
    // A separate Query on the same connection, so the result held by m_query is not replaced.
    Query own(m_query.connection());
    m_rates = loadKeyTable(own, u"SELECT er_from, er_to, er_value FROM exchange_rates ORDER BY er_id;"_s,
                           {u"er_from"_s, u"er_to"_s}, u"er_value"_s);
    m_taxes = loadKeyTable(own, u"SELECT tax_country, tax_value FROM taxes ORDER BY tax_id;"_s,
                           {u"tax_country"_s}, u"tax_value"_s);
    m_margins = loadKeyTable(
        own, u"SELECT profit_from, profit_to, profit_value FROM profit_margins ORDER BY profit_id;"_s,
        {u"profit_from"_s, u"profit_to"_s}, u"profit_value"_s);
    try {
        m_germanRetailers = readGermanRetailers(own);
    } catch (const SqlError&) {
        // Left to the direct reading, which reports the failure when the names are needed.
    }
}

void CachedPriceData::loadProducts(const QStringList& ids)
{
    QStringList wanted;
    QSet<QString> seen;
    for (const QString& id : ids) {
        // Ids that isPlainInteger rejects, and repeats, are dropped: ["7","x","7","9"] gives
        // ["7","9"].
        if (isPlainInteger(id) && !seen.contains(id)) {
            seen.insert(id);
            wanted.append(id);
        }
    }
    // Batches of kBatchSize are read one after the other. loadRows only adds to the maps, so rows
    // of every batch are kept.
    for (qsizetype start = 0; start < wanted.size(); start += kBatchSize)
        loadRows(wanted.mid(start, kBatchSize));
}

void CachedPriceData::followRun(std::shared_ptr<const RunOrder> order, int batchSize)
{
    followRun(std::make_shared<BatchReader>(m_query.connection(), std::move(order), batchSize), batchSize);
}

void CachedPriceData::followRun(std::shared_ptr<BatchReader> reader, int batchSize)
{
    m_run = std::move(reader);
    // The batch size is at least 1. Rows of an earlier run are dropped.
    m_runBatchSize = qMax(1, batchSize);
    clearRows();
}

void CachedPriceData::clearRows()
{
    m_fixedLoaded.clear();
    m_currencyLoaded.clear();
    m_productLoaded.clear();
    m_fixed.clear();
    m_currency.clear();
    m_products.clear();
    m_batchIds.clear();
    m_memo.clear();
}

void CachedPriceData::loadBatchOf(const QString& id)
{
    // Nothing is read without a run, or when the id is in the batch already held.
    if (!m_run || m_batchIds.contains(id))
        return;
    // When the run gives no batch for the id, the rows held so far stay.
    const QStringList batch = m_run->batchFor(id, m_runBatchSize);
    if (batch.isEmpty())
        return;
    // Only one run batch is held at a time: the previous batch's rows are dropped before the next
    // one is read.
    clearRows();
    m_batchIds = QSet<QString>(batch.cbegin(), batch.cend());
    loadRows(batch);
}

void CachedPriceData::loadRows(const QStringList& batch)
{
    if (batch.isEmpty())
        return;
    // Fixed-price and currency rows are kept only when their folded id is in this batch. Product
    // rows are stored under the id as the server returns it.
    const QSet<QString> wanted(batch.cbegin(), batch.cend());
    BatchReader own(m_query.connection(), nullptr);
    // Within a run the run's reader is used; otherwise a temporary reader with no run order.
    BatchReader& reader = m_run ? *m_run : own;
    readRows(
        reader, batch,
        [](const QString& inList) -> QString {
            return u"SELECT fix_product_id, fix_ar_hu, fix_ar_sk, fix_ar_cz FROM fix_arak "
                   "WHERE fix_product_type_id='0' AND fix_product_id IN ("_s
                + inList + u") ORDER BY fix_id;"_s;
        },
        [&](const Query& q) {
            const auto id = keyPart(q.value(u"fix_product_id"_s));
            // The id is folded so that a row stored as "12 " is found for "12". Rows come in id
            // order and a later row replaces an earlier one, so the newest stays.
            if (id && wanted.contains(*id))
                m_fixed.insert(*id, FixedRow{q.value(u"fix_ar_hu"_s), q.value(u"fix_ar_sk"_s),
                                             q.value(u"fix_ar_cz"_s)});
        },
        m_fixedLoaded);
    readRows(
        reader, batch,
        [](const QString& inList) -> QString {
            return u"SELECT prod_val_product_id, prod_val_valuta FROM product_valuta "
                   "WHERE prod_val_product_type_id='0' AND prod_val_product_id IN ("_s
                + inList + u") ORDER BY prod_val_id;"_s;
        },
        [&](const Query& q) {
            const auto id = keyPart(q.value(u"prod_val_product_id"_s));
            if (id && wanted.contains(*id))
                m_currency.insert(*id, q.value(u"prod_val_valuta"_s));
        },
        m_currencyLoaded);
    readRows(
        reader, batch,
        [](const QString& inList) -> QString {
            return u"SELECT id, nagyraktar, netto_darabar, uj_netto_darabar, kedvezmenyek, "
                   "tobbletnyeresegek FROM laptop_adatbazis WHERE id IN ("_s
                + inList + u");"_s;
        },
        [&](const Query& q) {
            ProductRow row;
            row.nagyraktar = q.value(u"nagyraktar"_s);
            row.prices = ProductPriceRow{q.value(u"netto_darabar"_s), q.value(u"uj_netto_darabar"_s),
                                         q.value(u"kedvezmenyek"_s), q.value(u"tobbletnyeresegek"_s)};
            m_products.insert(q.value(u"id"_s), row);
        },
        m_productLoaded);
}

std::optional<QString> CachedPriceData::fromTable(const KeyTable& table, const QStringList& keyParts,
                                                  const QString& sql,
                                                  const std::function<std::optional<QString>()>& direct)
{
    // Answers from memory only when the table was loaded and the key can be folded. A key missing
    // from a loaded table gives no value without a statement, because the whole table is held.
    if (table) {
        if (const auto key = tableKey(keyParts)) {
            noteStatement(sql);
            ++m_cachedLookups;
            const auto it = table->constFind(*key);
            if (it == table->constEnd())
                return std::nullopt;
            return *it;
        }
    }
    // The statement is noted on the direct path too, so both paths record the lookup's statement.
    noteStatement(sql);
    ++m_directLookups;
    return direct();
}

std::optional<QString> CachedPriceData::fixedPrice(const QString& id, const QString& site)
{
    const QString column = pricesql::fixedPriceColumn(site);
    // A site with no fixed-price column gets no value, and no lookup runs.
    if (column.isEmpty())
        return std::nullopt;
    return fromRows<QString>(
        id, pricesql::fixedPrice(id, site), m_fixedLoaded, m_fixed,
        [&](const FixedRow& row) {
            // The price is picked by the column's suffix; any column ending neither in "hu" nor in
            // "sk" reads the cz price.
            if (column.endsWith(QLatin1String("hu")))
                return row.hu;
            if (column.endsWith(QLatin1String("sk")))
                return row.sk;
            return row.cz;
        },
        [&] { return m_direct.fixedPrice(id, site); });
}

std::optional<QString> CachedPriceData::tax(const QString& site)
{
    return fromTable(m_taxes, {site}, pricesql::tax(site), [&] { return m_direct.tax(site); });
}

std::optional<QString> CachedPriceData::productCurrency(const QString& id)
{
    return fromRows<QString>(id, pricesql::productCurrency(id), m_currencyLoaded, m_currency,
                             [](const QString& currency) { return currency; },
                             [&] { return m_direct.productCurrency(id); });
}

std::optional<QString> CachedPriceData::exchangeRate(const QString& from, const QString& to)
{
    return fromTable(m_rates, {from, to}, pricesql::exchangeRate(from, to),
                     [&] { return m_direct.exchangeRate(from, to); });
}

std::optional<QString> CachedPriceData::profitMargin(const QString& from, const QString& to)
{
    return fromTable(m_margins, {from, to}, pricesql::profitMargin(from, to),
                     [&] { return m_direct.profitMargin(from, to); });
}

std::optional<QString> CachedPriceData::supplier(const QString& id)
{
    return fromRows<QString>(id, pricesql::supplier(id), m_productLoaded, m_products,
                             [](const ProductRow& row) { return row.nagyraktar; },
                             [&] { return m_direct.supplier(id); });
}

std::optional<ProductPriceRow> CachedPriceData::productPrices(const QString& id)
{
    return fromRows<ProductPriceRow>(id, pricesql::productPrices(id), m_productLoaded, m_products,
                                     [](const ProductRow& row) { return row.prices; },
                                     [&] { return m_direct.productPrices(id); });
}

const QStringList& CachedPriceData::germanRetailers()
{
    // The names read at construction are used; if that reading failed, the direct reader is asked,
    // and it reports the failure.
    if (m_germanRetailers)
        return *m_germanRetailers;
    return m_direct.germanRetailers();
}

QString CachedPriceData::currentStatement() const
{
    return m_currentStatement;
}

} // namespace vornelda
