/*
 * Keeps the run's ids in visiting order, with a table of each id's first place. batchFrom walks on
 * from a place and collects distinct ids.
 */
#include "core/db/runorder.h"

#include <QSet>

namespace vornelda {

RunOrder::RunOrder(QStringList ids) : m_ids(std::move(ids))
{
    m_first.reserve(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i)
        if (!m_first.find(m_ids[i]))
            m_first.insert(m_ids[i], i);
}

qsizetype RunOrder::position(const QString& id) const
{
    const qsizetype* first = m_first.find(id);
    return first ? *first : -1;
}

QStringList RunOrder::batchFrom(qsizetype position, int count, bool (*keep)(const QString&)) const
{
    QStringList batch;
    QSet<QString> seen;
    // A negative start, such as -1 from position(), is read as 0. The walk ends at `count` ids or
    // at the end of the list.
    for (qsizetype i = qMax<qsizetype>(0, position); i < m_ids.size() && batch.size() < count; ++i) {
        const QString& id = m_ids[i];
        // Ids already taken into this batch are skipped, so repeats in the run fill no slots.
        if (seen.contains(id) || (keep && !keep(id)))
            continue;
        seen.insert(id);
        batch.append(id);
    }
    return batch;
}

} // namespace vornelda
