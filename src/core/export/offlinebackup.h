#pragma once

#include "core/db/connectionsettings.h"

#include <QString>
#include <QTemporaryFile>

namespace vornelda {

class AppContext;

// A value for a MariaDB option file, written so the client reads back exactly the value:
// between double quotes, with backslash, double quote and control characters escaped.
QString optionFileValue(const QString& value);

// The server, port, user and password of a connection in a private option file for the
// mariadb command line programs, so the password never shows on a command line.
class ClientOptionsFile {
public:
    explicit ClientOptionsFile(const ConnectionSettings& settings);
    // "--defaults-file=<path>", the first argument of the program.
    QString argument() const;

private:
    QTemporaryFile m_file;
};

// The local copy of the database that exports can read instead of a remote server:
// the MariaDB/MySQL server of this machine, a local account and the database "restored_db".
struct OfflineTarget {
    QString server = QStringLiteral("127.0.0.1");
    int port = 3306;
    QString user = QStringLiteral("vornelda");
    QString password = QStringLiteral("vornelda");
    QString database = QStringLiteral("restored_db");
};

// The configured local account: the defaults above, each replaceable by the environment
// (VORNELDA_OFFLINE_HOST, _PORT, _USER, _PASSWORD, _DATABASE).
OfflineTarget configuredOfflineTarget();

// Dumps every table of the main connection's database into "database_to_import.sql" in
// the program directory (one table at a time, with a progress window), empties the
// target database table by table, replays the script into it and deletes the script,
// whatever happened. When the dump fails the target is left untouched. Failures are shown
// as "Error:" reports; true when both phases succeeded.
bool MakeOfflineBackup(AppContext& ctx, const OfflineTarget& target);

} // namespace vornelda
