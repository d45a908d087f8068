/*
 * Copies the main connection's database into a local server by running the MariaDB command line
 * programs. configuredOfflineTarget builds the target from defaults that environment variables can
 * replace, and optionFileValue and ClientOptionsFile put a connection's credentials in a temporary
 * option file that each program gets through --defaults-file. MakeOfflineBackup runs the dump
 * phase, which writes one script with one dump program run per table, then the restore phase,
 * which drops the target's tables and pipes the script into the client. The restore runs only
 * after a successful dump, and the script is removed whichever way the run ends.
 */
#include "core/export/offlinebackup.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace vornelda {

OfflineTarget configuredOfflineTarget()
{
    OfflineTarget t;
    t.server = qEnvironmentVariable("VORNELDA_OFFLINE_HOST", t.server);
    if (qEnvironmentVariableIsSet("VORNELDA_OFFLINE_PORT"))
        t.port = qEnvironmentVariableIntValue("VORNELDA_OFFLINE_PORT");
    t.user = qEnvironmentVariable("VORNELDA_OFFLINE_USER", t.user);
    t.password = qEnvironmentVariable("VORNELDA_OFFLINE_PASSWORD", t.password);
    t.database = qEnvironmentVariable("VORNELDA_OFFLINE_DATABASE", t.database);
    return t;
}

QString optionFileValue(const QString& value)
{
    // The client reads a value between double quotes and turns \\, \", \n, \r, \t and \b
    // back into the character; inside the quotes "#" does not start a comment and the
    // blanks at either end are kept.
    QString r = u"\""_s;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': r += u"\\\\"_s; break;
        case '"': r += u"\\\""_s; break;
        case '\n': r += u"\\n"_s; break;
        case '\r': r += u"\\r"_s; break;
        case '\t': r += u"\\t"_s; break;
        case '\b': r += u"\\b"_s; break;
        default: r += c;
        }
    }
    return r + QLatin1Char('"');
}

ClientOptionsFile::ClientOptionsFile(const ConnectionSettings& s)
{
    // QTemporaryFile replaces XXXXXX with a unique part and removes the file when this object
    // goes, so the object must outlive every program that reads it.
    m_file.setFileTemplate(QDir::tempPath() + u"/vornelda-client-XXXXXX.cnf"_s);
    if (m_file.open()) {
        // The owner-only permissions are set before the password is written.
        m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The port is a number and is written without quotes; the three text values go through
        // optionFileValue.
        const QString text = u"[client]\nhost=%1\nport=%2\nuser=%3\npassword=%4\n"_s
                                 .arg(optionFileValue(s.server))
                                 .arg(s.port)
                                 .arg(optionFileValue(s.user), optionFileValue(s.password));
        m_file.write(text.toUtf8());
        // Flushed so a program opening the file by name reads the whole text while this object
        // keeps it open.
        m_file.flush();
    }
}

QString ClientOptionsFile::argument() const
{
    return u"--defaults-file="_s + m_file.fileName();
}

namespace {

QString clientProgram(const QStringList& names)
{
    // The first name found on the PATH wins; an empty string means none was found.
    for (const QString& n : names) {
        const QString path = QStandardPaths::findExecutable(n);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// Dump phase: one mariadb-dump run per table, appended to the script.
bool dumpDatabase(AppContext& ctx, const QString& scriptPath)
{
    auto progress = ctx.progress().open(u"dump"_s, u"Progress Window -> Dump"_s);
    progress->setPercent(0);
    try {
        if (!ctx.settings)
            throw SqlError(QString(), u"There is no connection to copy"_s);
        Connection source(*ctx.settings, ctx.counter());
        if (!source.connect())
            throw SqlError(QString(), source.lastError());
        Query q(source);
        // The table list is read over an ordinary connection, which is closed before the dumps
        // because each dump program opens its own.
        q.exec(u"SHOW TABLES;"_s);
        QStringList tables;
        for (q.first(); !q.eof(); q.next())
            tables.append(q.value(0));
        source.disconnect();

        const QString dump = clientProgram({u"mariadb-dump"_s, u"mysqldump"_s});
        if (dump.isEmpty())
            throw SqlError(QString(), u"mariadb-dump was not found"_s);
        ClientOptionsFile options(*ctx.settings);
        QFile script(scriptPath);
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw SqlError(QString(), u"Cannot write "_s + scriptPath);
        for (int i = 0; i < tables.size(); ++i) {
            progress->setTitle(u"Progress - %1 / %2 - Table name: %3"_s.arg(i + 1).arg(tables.size()).arg(tables[i]));
            // Example: with 4 tables, the third (i = 2) shows 50 percent until its dump is done.
            progress->setPercent(tables.isEmpty() ? 100 : (i * 100) / int(tables.size()));
            progress->keepAlive();
            // --single-transaction reads each table consistently without locking it, and
            // --add-drop-table makes the script drop each table before recreating it.
            QStringList args = {options.argument(), u"--default-character-set=utf8mb4"_s,
                                u"--single-transaction"_s, u"--skip-lock-tables"_s,
                                u"--add-drop-table"_s, u"--skip-comments"_s};
            // --compress is added only when isOfficeLan is false for the server.
            if (!isOfficeLan(ctx.settings->server))
                args << u"--compress"_s;
            args << ctx.settings->database << tables[i];
            QProcess p;
            p.start(dump, args);
            // Closing the program's input lets it run without waiting for anything from this side.
            p.closeWriteChannel();
            // The process is killed and waited for before the throw, so none is left running when
            // `p` is destroyed.
            const auto stop = [&](const QString& why) {
                p.kill();
                p.waitForFinished();
                throw SqlError(QString(), why);
            };
            // A dump that gets nothing from the server for as long as a connection waits
            // to open and for an answer is stopped: the server does not answer.
            QElapsedTimer quiet;
            quiet.start();
            const ConnectionTimeouts& t = ctx.settings->timeouts;
            // Example: a connect timeout of 10 and a read timeout of 30 seconds give 40000 ms; a
            // read timeout of 0 or less turns the check off (-1).
            const qint64 quietLimitMs = t.read > 0 ? qint64(t.connectFor(ctx.settings->server) + t.read) * 1000 : -1;
            const auto save = [&] {
                const QByteArray data = p.readAllStandardOutput();
                // Comparing the written size with the read size catches a short write to the
                // script, such as on a full disk.
                if (script.write(data) != data.size())
                    stop(u"Cannot write "_s + scriptPath + u": "_s + script.errorString());
                if (!data.isEmpty())
                    quiet.restart();
                else if (quietLimitMs > 0 && quiet.elapsed() > quietLimitMs)
                    stop(u"The server did not answer mariadb-dump for %1 seconds (table %2)"_s.arg(quietLimitMs / 1000)
                             .arg(tables[i]));
            };
            // The output is read every 100 ms, so the quiet timer sees data as it arrives and the
            // window stays responsive.
            while (!p.waitForFinished(100)) {
                save();
                progress->keepAlive();
                // waitForFinished returns false at once for a process that is not running, such as
                // one that never started; without this break the loop would not end.
                if (p.state() == QProcess::NotRunning)
                    break;
            }
            // Collects the output still buffered when the process ended.
            save();
            // The program's error output becomes the message of the report.
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                throw SqlError(QString(), QString::fromUtf8(p.readAllStandardError()).trimmed());
        }
        progress->setPercent(100);
        // QFile buffers its writes, so a write error can first show here.
        if (!script.flush())
            throw SqlError(QString(), u"Cannot write "_s + scriptPath + u": "_s + script.errorString());
    } catch (const SqlError& e) {
        Exception_Found(ctx.prompter(), u"Error:"_s, e.message());
        return false;
    }
    return true;
}

// Restore phase: empty the target table by table, then replay the script into it.
bool restoreDatabase(AppContext& ctx, const OfflineTarget& target, const QString& scriptPath)
{
    auto progress = ctx.progress().open(u"restore"_s, u"Progress Window -> Restore"_s);
    progress->setPercent(0);
    try {
        // No database is selected, so this connection works even before the target database
        // exists.
        ConnectionSettings s{target.server, target.port, target.user, target.password, QString()};
        Connection server(s, ctx.counter());
        if (!server.connect())
            throw SqlError(QString(), server.lastError());
        {
            // The local copy's database is made on the first copy.
            Query create(server);
            create.exec(u"CREATE DATABASE IF NOT EXISTS `"_s + target.database
                        + u"` CHARACTER SET utf8mb4;"_s);
        }
        server.disconnect();
        s.database = target.database;
        Connection local(s, ctx.counter());
        if (!local.connect())
            throw SqlError(QString(), local.lastError());
        Query q(local);
        QStringList tables;
        try {
            q.exec(u"SHOW TABLES;"_s);
            for (q.first(); !q.eof(); q.next())
                tables.append(q.value(u"Tables_in_"_s + target.database));
        } catch (const SqlError&) {
        }
        for (const QString& t : tables) {
            try {
                // Backticks inside a table name are doubled, so the name stays one quoted
                // identifier.
                q.exec(u"DROP TABLE `"_s + QString(t).replace(QLatin1Char('`'), QLatin1String("``"))
                       + u"`;"_s);
            } catch (const SqlError&) {
            }
        }
        local.disconnect();

        QFile script(scriptPath);
        if (!script.open(QIODevice::ReadOnly))
            throw SqlError(QString(), u"Cannot open the script file "_s + scriptPath);
        const QString client = clientProgram({u"mariadb"_s, u"mysql"_s});
        if (client.isEmpty())
            throw SqlError(QString(), u"The mariadb client was not found"_s);
        ClientOptionsFile options(s);
        QProcess p;
        // The option file has no database line, so the database is passed as the last argument.
        p.start(client, {options.argument(), u"--default-character-set=utf8mb4"_s, target.database});
        if (!p.waitForStarted())
            throw SqlError(QString(), u"The mariadb client did not start"_s);
        // The size is at least 1 so an empty script cannot divide by zero; example: a 5 MiB script
        // after two 1 MiB chunks shows 40 percent.
        const qint64 size = qMax<qint64>(1, script.size());
        while (!script.atEnd()) {
            // The script is fed in 1 MiB chunks, so it is never held whole in memory.
            p.write(script.read(1 << 20));
            while (p.bytesToWrite() > 0 && p.waitForBytesWritten(100))
                progress->keepAlive();
            progress->setPercent(int(script.pos() * 100 / size));
            progress->keepAlive();
        }
        // Closing the client's input ends its input, so it can finish and exit.
        p.closeWriteChannel();
        while (!p.waitForFinished(100) && p.state() != QProcess::NotRunning)
            progress->keepAlive();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw SqlError(QString(), QString::fromUtf8(p.readAllStandardError()).trimmed());
        progress->setPercent(100);
    } catch (const SqlError& e) {
        ctx.prompter().message(u"Error: \r\r"_s + e.message());
        return false;
    }
    return true;
}

} // namespace

bool MakeOfflineBackup(AppContext& ctx, const OfflineTarget& target)
{
    // The file name is appended to applicationpath exactly as it is.
    const QString scriptPath = ctx.applicationpath + u"database_to_import.sql"_s;
    // A script left over from an earlier run is removed before the dump.
    QFile::remove(scriptPath);
    // The script goes also when a lost server ends the run with an error.
    const auto removeScript = qScopeGuard([&] { QFile::remove(scriptPath); });
    // The copy is emptied only for a complete dump: a failed one leaves the previous copy
    // as it was instead of an empty or half-filled database.
    const bool dumped = dumpDatabase(ctx, scriptPath);
    // The && skips the restore after a failed dump, so the target keeps its previous tables.
    const bool restored = dumped && restoreDatabase(ctx, target, scriptPath);
    return dumped && restored;
}

} // namespace vornelda
