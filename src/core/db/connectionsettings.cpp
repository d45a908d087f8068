/*
 * Parses the command-line switches, reads and writes the five-line server.conf that becomes a
 * ConnectionSettings, and picks the connect time-out from the server address. readServerConf lays
 * the switches over the file: the override database, the time-outs and stopWhenServerGone.
 * fileLines evens out line breaks, so a file saved on any platform gives the same lines.
 */
#include "core/db/connectionsettings.h"

#include "core/base/conventions.h"
#include "core/base/sites.h"
#include "core/base/textcase.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace vornelda {

Switches parseSwitches(const QStringList& arguments)
{
    Switches s;
    for (const QString& argument : arguments) {
        if (!argument.contains(QLatin1Char('=')))
            continue;
        // mid(1) drops the switch sign before the split, so "-override_db=test" gives the name
        // OVERRIDE_DB and the value "test"; a missing part reads as "".
        const QStringList parts = StringExtract(argument.mid(1), QLatin1Char('='));
        const QString name = upperAscii(parts.value(0));
        const QString value = parts.value(1);
        if (name == QLatin1String("OVERRIDE_DB")) {
            s.override_db = true;
            s.override_db_name = value;
        } else if (name == QLatin1String("DISABLE") && upperAscii(value) == QLatin1String("FILTERUPDATE")) {
            s.disable_filterupdate = true;
        }
    }
    return s;
}

namespace {
// Lines as a text editor's line list reads them: a final line break does not start
// another line; CR LF, LF and CR all end a line.
QStringList fileLines(const QByteArray& data)
{
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced first so it becomes one break; replacing lone CRs first would turn it into
    // two and add an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into a, b and "", and the trailing "" is dropped; a second final break would
    // keep one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}
} // namespace

std::optional<ConnectionSettings> readServerConf(const QString& applicationPath, const Switches& switches)
{
    QFile file(QDir(applicationPath).filePath(u"server.conf"_s));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = fileLines(file.readAll());
    // An extra blank line at the end counts as a sixth line, so such a file is rejected too.
    if (lines.size() != 5)
        return std::nullopt;
    ConnectionSettings s;
    s.server = lines[0];
    // A port that is not a number becomes 0.
    s.port = lines[1].trimmed().toInt();
    s.user = lines[2];
    s.password = lines[3];
    s.database = switches.override_db ? switches.override_db_name : lines[4];
    s.timeouts = switches.timeouts;
    s.stopWhenServerGone = switches.stopWhenServerGone;
    return s;
}

bool writeServerConf(const QString& applicationPath, const ConnectionSettings& s)
{
    // QSaveFile writes to a temporary file and replaces server.conf only on commit(), so a failed
    // write keeps the old file.
    QSaveFile file(QDir(applicationPath).filePath(u"server.conf"_s));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = s.server + QLatin1Char('\n') + QString::number(s.port) + QLatin1Char('\n') + s.user
        + QLatin1Char('\n') + s.password + QLatin1Char('\n') + s.database + QLatin1Char('\n');
    file.write(text.toUtf8());
    return file.commit();
}

int ConnectionTimeouts::connectFor(const QString& server) const
{
    // With connect 0, an office LAN address gives 10 and any other server gives 300.
    if (connect > 0)
        return connect;
    return isOfficeLan(server) ? 10 : 300;
}

bool isOfficeLan(const QString& server)
{
    return server == QLatin1String(sites::kLanAddress1) || server == QLatin1String(sites::kLanAddress2);
}

} // namespace vornelda
