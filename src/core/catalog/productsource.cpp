/*
 * Reads rows of laptop_adatbazis into ProductRecord values, either one id per statement or a batch
 * of ids at a time. readProductRows maps the 42 known columns onto whatever columns the result
 * has, so a record always holds its values in columns() order. BatchedProductSource follows a
 * RunOrder: asking for an id that is not loaded yet loads a batch from that id's position and
 * replaces the previous batch. Ids outside the order, or written in a non-canonical form, go to
 * DirectProductSource.
 */
#include "core/catalog/productsource.h"

#include "core/db/connection.h"

namespace vornelda {

const QStringList& ProductRecord::columns()
{
    static const QStringList list = {
        QStringLiteral("id"), QStringLiteral("sorszam"), QStringLiteral("nagyraktar"),
        QStringLiteral("beszerzesi_link"), QStringLiteral("gyarto"), QStringLiteral("product_number"),
        QStringLiteral("tipusmegnevezes"), QStringLiteral("nev"), QStringLiteral("tipus"),
        QStringLiteral("processzor"), QStringLiteral("kijelzo"), QStringLiteral("memoria"),
        QStringLiteral("merevlemez"), QStringLiteral("grafikus_kartya"), QStringLiteral("optikai_meghajto"),
        QStringLiteral("wifi"), QStringLiteral("usb"), QStringLiteral("kartyaolvaso"), QStringLiteral("hdmi"),
        QStringLiteral("vga"), QStringLiteral("webkamera"), QStringLiteral("esata"), QStringLiteral("express_card"),
        QStringLiteral("bluetooth"), QStringLiteral("lan"), QStringLiteral("tv"), QStringLiteral("3g"),
        QStringLiteral("ujjlenyomat_olvaso"), QStringLiteral("kulonlegessegek"), QStringLiteral("kiegeszitok"),
        QStringLiteral("akkumulator"), QStringLiteral("operacios_rendszer"), QStringLiteral("garancia"),
        QStringLiteral("status"), QStringLiteral("netto_darabar"), QStringLiteral("uj_netto_darabar"),
        QStringLiteral("tobbletnyeresegek"), QStringLiteral("kedvezmenyek"), QStringLiteral("published"),
        QStringLiteral("special"), QStringLiteral("billentyuzet"), QStringLiteral("extra_mezo")};
    return list;
}

int ProductRecord::columnIndex(const QString& column)
{
    // The name-to-index map is built once from columns(); an unknown name gives -1.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < columns().size(); ++i)
            h.insert(columns()[i], i);
        return h;
    }();
    return index.value(column, -1);
}

QString ProductRecord::value(const QString& column) const
{
    const int i = columnIndex(column);
    // QVector::value also gives an empty string when the record holds fewer values than the index.
    return i < 0 ? QString() : m_values.value(i);
}

QVector<ProductRecord> readProductRows(Connection& connection, const QString& sql)
{
    Query q(connection);
    q.exec(sql);
    QVector<int> positions;
    for (const QString& c : ProductRecord::columns())
        positions.append(static_cast<int>(q.columnNames().indexOf(c)));
    QVector<ProductRecord> rows;
    rows.reserve(q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        QVector<QString> values(positions.size());
        for (int i = 0; i < positions.size(); ++i)
            if (positions[i] >= 0)
                values[i] = q.value(positions[i]);
        rows.append(ProductRecord(std::move(values)));
    }
    return rows;
}

std::optional<ProductRecord> DirectProductSource::product(const QString& id)
{
    const auto rows = readProductRows(
        m_connection, QStringLiteral("SELECT * FROM laptop_adatbazis WHERE id=") + sqlQuote(id) + QLatin1Char(';'));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

BatchedProductSource::BatchedProductSource(Connection& connection, QStringList ids, int batchSize)
    : BatchedProductSource(connection, RunOrder::of(std::move(ids)), batchSize)
{
}

BatchedProductSource::BatchedProductSource(Connection& connection, std::shared_ptr<const RunOrder> order,
                                           int batchSize)
    : m_connection(connection), m_order(std::move(order)), m_batchSize(qMax(1, batchSize))
{
}

void BatchedProductSource::loadBatchAt(qsizetype position)
{
    // The previous batch is dropped first. Ids are marked as loaded before the read, so an id the
    // server does not return counts as known to be absent.
    m_batch.clear();
    m_loadedIds.clear();
    QStringList quoted;
    for (const QString& id : m_order->batchFrom(position, m_batchSize)) {
        m_loadedIds.insert(id, true);
        quoted.append(sqlQuote(id));
    }
    // An empty batch runs no statement and leaves nothing loaded.
    if (quoted.isEmpty())
        return;
    QVector<ProductRecord> rows;
    try {
        rows = readProductRows(m_connection, QStringLiteral("SELECT * FROM laptop_adatbazis WHERE id IN (")
                                                 + quoted.join(QLatin1Char(',')) + QStringLiteral(");"));
    } catch (const SqlError&) {
        // Nothing of the batch is known: every later request tries again (and fails the
        // same way), as reading the rows one by one would.
        m_loadedIds.clear();
        throw;
    }
    for (const ProductRecord& r : rows)
        m_batch.insert(r.id(), r);
}

std::optional<ProductRecord> BatchedProductSource::product(const QString& id)
{
    if (!m_loadedIds.contains(id)) {
        // The batch is read from the requested id's position in the run order.
        const qsizetype at = m_order->position(id);
        if (at < 0) {
            // Not one of the run's ids: read it on its own, leaving the batch as it is.
            return DirectProductSource(m_connection).product(id);
        }
        loadBatchAt(at);
    }
    const auto found = m_batch.constFind(id);
    if (found != m_batch.constEnd())
        return *found;
    // The server compares the integer key with the text as a number ("07", "7 "); the
    // batch is keyed by the canonical form, so anything else is asked of the server.
    bool isNumber = false;
    const qlonglong n = id.toLongLong(&isNumber);
    // Example: a "7" that is absent from the loaded batch returns nullopt with no further
    // statement. "07" or "7 " is read on its own, because the batch key would not match it.
    if (!isNumber || QString::number(n) != id)
        return DirectProductSource(m_connection).product(id);
    return std::nullopt;
}

} // namespace vornelda
