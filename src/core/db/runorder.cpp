#include "core/db/runorder.h"

#include "core/base/ids.h"

#include <QSet>

namespace vornelda {

RunOrder::RunOrder(QStringList ids) : m_ids(std::move(ids))
{
    m_firstByNumber.reserve(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        const QString& id = m_ids[i];
        if (isPlainInteger(id)) {
            const qint64 number = id.toLongLong();
            if (!m_firstByNumber.contains(number))
                m_firstByNumber.insert(number, i);
        } else if (!m_firstByText.contains(id)) {
            m_firstByText.insert(id, i);
        }
    }
}

qsizetype RunOrder::position(const QString& id) const
{
    if (isPlainInteger(id))
        return m_firstByNumber.value(id.toLongLong(), -1);
    return m_firstByText.value(id, -1);
}

QStringList RunOrder::batchFrom(qsizetype position, int count, bool (*keep)(const QString&)) const
{
    QStringList batch;
    QSet<QString> seen;
    for (qsizetype i = qMax<qsizetype>(0, position); i < m_ids.size() && batch.size() < count; ++i) {
        const QString& id = m_ids[i];
        if (seen.contains(id) || (keep && !keep(id)))
            continue;
        seen.insert(id);
        batch.append(id);
    }
    return batch;
}

} // namespace vornelda
