/*
 * Records each id's first index in the run, so a repeated id keeps its earliest position.
 */
#include "core/catalog/runorder.h"

namespace vornelda {

RunOrder::RunOrder(QStringList ids) : m_ids(std::move(ids))
{
    m_first.reserve(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i)
        if (!m_first.contains(m_ids[i]))
            m_first.insert(m_ids[i], i);
}

} // namespace vornelda
