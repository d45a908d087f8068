#include "core/db/snapshot.h"

#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

ReadSnapshot::ReadSnapshot(Query& query) : m_query(query)
{
    m_query.exec(u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;"_s);
    m_query.exec(u"START TRANSACTION WITH CONSISTENT SNAPSHOT;"_s);
    m_open = true;
}

ReadSnapshot::~ReadSnapshot()
{
    try {
        end();
    } catch (...) {
        // A session that is gone has ended its transaction already.
    }
}

void ReadSnapshot::end()
{
    if (!m_open)
        return;
    m_open = false;
    m_query.exec(u"COMMIT;"_s);
}

} // namespace vornelda
