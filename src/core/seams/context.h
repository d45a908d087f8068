#pragma once

#include "core/db/connection.h"
#include "core/db/connectionsettings.h"

#include <QChar>
#include <QString>
#include <memory>
#include <optional>

namespace vornelda {

class Prompter;
class ProgressFactory;

// What the program knows for the length of a run: the program directory, the switches,
// the decimal separator, the clone key, the main connection and the seams. The program,
// the command line tool and the tests each own one and pass it to the routines.
class AppContext {
public:
    AppContext(Prompter& prompter, ProgressFactory& progress);
    ~AppContext();

    // Start-up order of the program: switches, decimal separator, program directory,
    // clone key, then "server.conf" and the main connection. No message when the
    // connection fails: the caller asks isConnected().
    void start(const QStringList& arguments, const QString& applicationPath);

    // Reads "server.conf" and connects the main connection; false (silently) when the
    // file is missing or malformed or the server can't be reached.
    bool ConnectToDatabase();
    bool isConnected() const;

    // A new connection with the main connection's parameters, already connected;
    // nullptr when it could not connect (the caller shows its own message).
    std::unique_ptr<Connection> openConnection() const;

    Prompter& prompter() const { return *m_prompter; }
    ProgressFactory& progress() const { return *m_progress; }
    Connection* connection() const { return m_connection.get(); }
    const std::shared_ptr<StatementCounter>& counter() const { return m_counter; }

    // The program's directory, always with a trailing separator.
    QString applicationpath;
    // The clone key of this run: -(r + 1) with r drawn uniformly from 0 to 99999.
    int unique_id = -1;
    // The program's decimal separator.
    QChar separator = QLatin1Char('.');
    Switches switches;
    // The main connection's parameters, once "server.conf" was read.
    std::optional<ConnectionSettings> settings;

    // While a change holds one time (ChangeInstant), the connections opened for it carry that
    // time too, so what they write (the category rules of a save) is part of its version.
    void shareChangeTime(const QString& time) { m_changeTime = time; }

    static int drawUniqueId();
    // Uses settings without reading "server.conf" (tests and the local set-up).
    bool connectWith(const ConnectionSettings& settings);

private:
    Prompter* m_prompter;
    ProgressFactory* m_progress;
    std::shared_ptr<StatementCounter> m_counter;
    std::unique_ptr<Connection> m_connection;
    QString m_changeTime;
};

} // namespace vornelda
