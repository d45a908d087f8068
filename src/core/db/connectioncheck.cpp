/*
 * Sends a cheap SELECT so that Query re-opens a dropped session now; only SqlError becomes false,
 * and ConnectionLostError still propagates.
 */
#include "core/db/connectioncheck.h"

#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

bool KeepConnectionAlive(Connection& connection)
{
    if (!connection.isConnected())
        return false;
    try {
        Query ping(connection);
        ping.exec(u"SELECT 1;"_s);
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

} // namespace vornelda
