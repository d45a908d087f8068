#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

// How long a connection waits for the server, in seconds. A server that accepts the
// connection but never answers, or freezes in the middle of a run, ends the wait with an
// error instead of a hang.
struct ConnectionTimeouts {
    // Opening the connection: 0 means 300 s for a server off the office LAN and 10 s on it.
    int connect = 0;
    // Reading a statement's answer and sending a statement: long enough for the longest
    // batch statement of an export.
    int read = 120;
    int write = 120;

    // The connect time-out for a server: the one set, or the default of its place.
    int connectFor(const QString& server) const;
};

// Where a connection goes: the five lines of "server.conf", and how long it waits.
struct ConnectionSettings {
    QString server;
    int port = 3306;
    QString user;
    QString password;
    QString database;
    ConnectionTimeouts timeouts = {};
    // What a statement does when the server is gone (the connection was lost and can't be
    // opened again): on, it throws ConnectionLostError, which no routine catches, so the
    // whole run ends at once; off, it fails as an ordinary statement (SqlError) that the
    // routine reports before it goes on. A program turns it on where it catches the error.
    bool stopWhenServerGone = false;
};

// The command-line switches of the program (and of the command line tool).
struct Switches {
    bool override_db = false;
    QString override_db_name;
    bool disable_filterupdate = false;
    // The time-outs of the connections made from "server.conf", and whether a server that
    // is gone ends the run (not switches of the program: the command line tool sets them).
    ConnectionTimeouts timeouts = {};
    bool stopWhenServerGone = false;
};

// Each argument loses its first character (the switch sign), is split at "=" and its
// name compared ignoring case. Arguments without "=" and unknown names are ignored.
Switches parseSwitches(const QStringList& arguments);

// Reads "server.conf" from `applicationPath`: exactly five lines (server, port, user,
// password, database), else std::nullopt. The database is replaced by the override
// switch when it is set; the time-outs and stopWhenServerGone are those of the switches.
std::optional<ConnectionSettings> readServerConf(const QString& applicationPath, const Switches& switches);

// Writes a "server.conf" of five lines (used by the local set-up and by tests).
bool writeServerConf(const QString& applicationPath, const ConnectionSettings& settings);

// True for the two addresses of the office database server on the LAN.
bool isOfficeLan(const QString& server);

} // namespace vornelda
