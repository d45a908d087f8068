/*
 * Reads rows of laptop_adatbazis into ProductRecord values, which hold every column as text in the
 * fixed order of columns(). Result columns are matched to that order by name, so the order of
 * SELECT * does not matter, and columns the statement lacks stay empty. DirectProductSource runs
 * one statement per id. BatchedProductSource asks its BatchReader for the batch holding an id,
 * replaces its single cached batch with those rows, and falls back to the direct source when the
 * reader gives no batch.
 */
#include "core/db/productsource.h"

#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& ProductRecord::columns()
{
    // Each value's index in a record is its place in this list. id() reads index 0, so "id" must
    // stay first.
    static const QStringList list = {
        u"id"_s, u"sorszam"_s, u"nagyraktar"_s,
        u"beszerzesi_link"_s, u"gyarto"_s, u"product_number"_s,
        u"tipusmegnevezes"_s, u"nev"_s, u"tipus"_s,
        u"processzor"_s, u"kijelzo"_s, u"memoria"_s,
        u"merevlemez"_s, u"grafikus_kartya"_s, u"optikai_meghajto"_s,
        u"wifi"_s, u"usb"_s, u"kartyaolvaso"_s, u"hdmi"_s,
        u"vga"_s, u"webkamera"_s, u"esata"_s, u"express_card"_s,
        u"bluetooth"_s, u"lan"_s, u"tv"_s, u"3g"_s,
        u"ujjlenyomat_olvaso"_s, u"kulonlegessegek"_s, u"kiegeszitok"_s,
        u"akkumulator"_s, u"operacios_rendszer"_s, u"garancia"_s,
        u"status"_s, u"netto_darabar"_s, u"uj_netto_darabar"_s,
        u"tobbletnyeresegek"_s, u"kedvezmenyek"_s, u"published"_s,
        u"special"_s, u"billentyuzet"_s, u"extra_mezo"_s};
    return list;
}

int ProductRecord::columnIndex(const QString& column)
{
    // The name-to-index table is built once, on the first call. Names must match exactly,
    // including letter case.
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
    // A known column that a shorter or default-constructed record lacks also gives "".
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
    // The id is passed through sqlQuote. If several rows come back, only the first is returned.
    const auto rows = readProductRows(
        m_connection, u"SELECT * FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + QLatin1Char(';'));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

BatchedProductSource::BatchedProductSource(Connection& connection, QStringList ids, int batchSize)
    : BatchedProductSource(BatchReader::along(connection, std::move(ids), batchSize))
{
}

// The direct fallback reads on the reader's own connection, so single reads and batches go to the
// same session.
BatchedProductSource::BatchedProductSource(std::shared_ptr<BatchReader> reader)
    : m_reader(std::move(reader)), m_direct(m_reader->connection())
{
}

std::optional<ProductRecord> BatchedProductSource::product(const QString& id)
{
    // An id in the current batch is answered from memory even when no row came for it. In that
    // case the answer is nullopt, with no new statement.
    if (!m_loadedIds.contains(id)) {
        // Ids outside the run, and ids the server would read otherwise than they are
        // written ("07", "7 "), are read on their own, leaving the batch as it is.
        const QStringList batch = m_reader->batchFor(id);
        if (batch.isEmpty())
            return m_direct.product(id);
        // The previous batch is dropped before the next is read, so only one batch is ever held.
        m_batch.clear();
        m_loadedIds.clear();
        QVector<int> positions;
        // A failed statement leaves nothing of the batch known: every later request tries
        // again (and fails the same way), as reading the rows one by one would.
        m_reader->read(batch,
                       [](const QString& inList) -> QString {
                           return u"SELECT * FROM laptop_adatbazis WHERE id IN ("_s + inList + u");"_s;
                       },
                       [&](const Query& q) {
                           // The column positions are worked out from the first row and reused for
                           // the rest of this batch. The list is local, so each new batch works
                           // them out again.
                           if (positions.isEmpty())
                               for (const QString& c : ProductRecord::columns())
                                   positions.append(static_cast<int>(q.columnNames().indexOf(c)));
                           QVector<QString> values(positions.size());
                           for (int i = 0; i < positions.size(); ++i)
                               if (positions[i] >= 0)
                                   values[i] = q.value(positions[i]);
                           ProductRecord record(std::move(values));
                           // Rows are keyed by the id text the server returns, which is what the
                           // lookup below searches for.
                           m_batch.insert(record.id(), record);
                       });
        // Every requested id is marked loaded, including ids with no row. This is reached only
        // after read returns.
        for (const QString& x : batch)
            m_loadedIds.insert(x, true);
    }
    const auto found = m_batch.constFind(id);
    if (found != m_batch.constEnd())
        return *found;
    return std::nullopt;
}

} // namespace vornelda
