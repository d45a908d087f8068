/*
 * Reads rows for a list of ids with one statement and groups them by the id each row belongs to. A
 * reader made with a run order hands out batches of ids from it; one made by direct() has no order
 * and hands out none. rowsById files each row under the id as it was asked, and marks the batch
 * unmatched when a row belongs to none of the asked ids.
 */
#include "core/db/batchreader.h"

#include "core/base/sqlquote.h"
#include "core/db/connection.h"

namespace vornelda {

const QVector<QStringList>& BatchRows::of(const QString& id) const
{
    // Ids with no rows get this shared empty list instead of a missing entry.
    static const QVector<QStringList> none;
    const auto found = rows.constFind(id);
    return found == rows.constEnd() ? none : *found;
}

BatchReader::BatchReader(Connection& connection, std::shared_ptr<const RunOrder> order, int batchSize)
    : m_connection(connection), m_order(std::move(order)), m_batchSize(qMax(1, batchSize))
{
}

std::shared_ptr<BatchReader> BatchReader::direct(Connection& connection)
{
    return std::make_shared<BatchReader>(connection, nullptr);
}

std::shared_ptr<BatchReader> BatchReader::along(Connection& connection, QStringList ids, int batchSize)
{
    return std::make_shared<BatchReader>(connection, RunOrder::of(std::move(ids)), batchSize);
}

const RunOrder& BatchReader::order() const
{
    static const RunOrder none{QStringList()};
    return m_order ? *m_order : none;
}

QStringList BatchReader::batchFor(const QString& id, int count, IdFilter keep) const
{
    // Without a run order, or for an id the filter rejects, the batch is empty.
    if (!m_order || (keep && !keep(id)))
        return {};
    const qsizetype at = m_order->position(id);
    if (at < 0)
        return {};
    // A count of zero or less means the reader's own batch size.
    return m_order->batchFrom(at, count > 0 ? count : m_batchSize, keep);
}

void BatchReader::read(const QStringList& ids, const std::function<QString(const QString& inList)>& sql,
                       const std::function<void(const Query&)>& row)
{
    if (ids.isEmpty())
        return;
    Query query(m_connection);
    query.setTextRows(true);
    // Counts each statement actually sent; an empty id list sends none.
    ++m_statements;
    query.exec(sql(sqlQuoteList(ids)));
    for (query.first(); !query.eof(); query.next())
        row(query);
}

BatchRows BatchReader::rowsById(const QStringList& ids, const std::function<QString(const QString& inList)>& sql,
                                int valueColumns, QString (*key)(const QString&))
{
    BatchRows batch;
    batch.ids = ids;
    QHash<QString, QString> byKey; // key of an asked id -> the id as asked
    for (const QString& id : ids) {
        batch.m_asked.insert(id, true);
        // Rows are matched through key() on both sides, so a row whose id maps to the same key as
        // an asked id is filed under the id as asked. When two asked ids share a key, the later
        // one wins.
        byKey.insert(key(id), id);
    }
    read(ids, sql, [&](const Query& q) {
        const auto asked = byKey.constFind(key(q.value(0)));
        if (asked == byKey.constEnd()) {
            // A row that fits no asked id is skipped and spoils the batch for every id in it.
            batch.matched = false;
            return;
        }
        QStringList values;
        values.reserve(valueColumns);
        for (int c = 1; c <= valueColumns; ++c)
            values.append(q.value(c));
        batch.rows[*asked].append(values);
    });
    return batch;
}

} // namespace vornelda
