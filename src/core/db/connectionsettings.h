#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

// Where a connection goes: the five lines of "server.conf".
struct ConnectionSettings {
    QString server;
    int port = 3306;
    QString user;
    QString password;
    QString database;
};

// The command-line switches of the program (and of the command line tool).
struct Switches {
    bool override_db = false;
    QString override_db_name;
    bool disable_filterupdate = false;
};

// Each argument loses its first character (the switch sign), is split at "=" and its
// name compared ignoring case. Arguments without "=" and unknown names are ignored.
Switches parseSwitches(const QStringList& arguments);

// Reads "server.conf" from `applicationPath`: exactly five lines (server, port, user,
// password, database), else std::nullopt. The database is replaced by the override
// switch when it is set.
std::optional<ConnectionSettings> readServerConf(const QString& applicationPath, const Switches& switches);

// Writes a "server.conf" of five lines (used by the local set-up and by tests).
bool writeServerConf(const QString& applicationPath, const ConnectionSettings& settings);

// True for the two addresses of the office database server on the LAN.
bool isOfficeLan(const QString& server);

} // namespace vornelda
