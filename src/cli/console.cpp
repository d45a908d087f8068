/*
 * Implements the terminal side of the command-line tool: a prompter that asks on stderr and reads
 * answers from stdin, a progress line redrawn in place on stderr, and the Invocation helpers that
 * commands use to check arguments, open the connection and check product ids. Failures are
 * reported by throwing CliExit with an exit status, which main catches and prints; usage errors
 * use 2 and questions that cannot be answered use 3. The prompter counts failed-statement and
 * left-out messages so that main can turn an otherwise successful run into exit status 4. Commands
 * add themselves through registerCommand from static initialisers, and commands() hands main that
 * same list.
 */
#include "cli/cli.h"

#include "core/base/ids.h"
#include "core/base/textcase.h"
#include "core/catalog/productids.h"
#include "core/db/connection.h"
#include "core/export/exportoptions.h"
#include "core/export/outputwriting.h"
#include "core/export/leftout.h"
#include "core/export/productfields.h"
#include "core/seams/errorreport.h"

#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vornelda::cli {

namespace {
// Returns nullopt at end of input or on a read error. One trailing CR is removed so that lines
// ending in CRLF compare like plain ones.
std::optional<QString> readLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}
} // namespace

void ConsolePrompter::message(const QString& text)
{
    // These counters let main report exit status 4 after a command that otherwise returned 0: one
    // counts messages that begin with this prefix, the other counts left-out reports.
    if (text.startsWith(QLatin1String("Error in Query: ")))
        ++failedStatements;
    if (isLeftOutMessage(text))
        ++leftOutReports;
    std::cerr << messageDisplayText(text).toStdString() << std::endl;
}

bool ConsolePrompter::askYesNo(const QString& text)
{
    return askYesNo(text, DefaultButton::Yes);
}

bool ConsolePrompter::askYesNo(const QString& text, DefaultButton defaultButton)
{
    // --yes answers every yes/no question without reading input, echoing it with [Yes]. It is
    // checked before interactivity, so --yes also works without a terminal.
    if (assumeYes) {
        std::cerr << messageDisplayText(text).toStdString() << " [Yes]" << std::endl;
        return true;
    }
    if (!interactive)
        throw CliExit(3, u"A question needs an answer and there is no terminal: "_s + messageDisplayText(text)
                             + u"\n(--yes answers Yes)"_s);
    // A question whose Yes deletes takes an empty answer as No.
    const bool noByDefault = defaultButton == DefaultButton::No;
    // Repeats until the trimmed, lower-cased answer is y, yes, n or no. An empty answer repeats
    // unless the default is No. End of input answers No.
    for (;;) {
        std::cerr << messageDisplayText(text).toStdString() << (noByDefault ? " [y/N] " : " [y/n] ") << std::flush;
        const auto line = readLine();
        if (!line)
            return false;
        const QString a = line->trimmed().toLower();
        if (a.isEmpty() && noByDefault)
            return false;
        if (a == QLatin1String("y") || a == QLatin1String("yes"))
            return true;
        if (a == QLatin1String("n") || a == QLatin1String("no"))
            return false;
    }
}

std::optional<QString> ConsolePrompter::askText(const QString& caption, const QString& prompt,
                                                const QString& defaultValue)
{
    if (!interactive)
        throw CliExit(3, u"An input is needed and there is no terminal: "_s + messageDisplayText(caption)
                             + u" - "_s + messageDisplayText(prompt));
    // After the end of input a repeated question (one that comes again on Cancel) would never end.
    if (std::cin.eof())
        throw CliExit(3, u"An input is needed and the input has ended: "_s + messageDisplayText(caption)
                             + u" - "_s + messageDisplayText(prompt));
    // An empty line returns defaultValue; for example, with default "5" an empty answer gives "5".
    // End of input returns nullopt, which callers treat as Cancel.
    std::cerr << messageDisplayText(caption).toStdString() << "\n" << messageDisplayText(prompt).toStdString();
    if (!defaultValue.isEmpty())
        std::cerr << " [" << defaultValue.toStdString() << "]";
    std::cerr << " (end of input cancels): " << std::flush;
    const auto line = readLine();
    if (!line)
        return std::nullopt;
    return line->isEmpty() ? defaultValue : *line;
}

// The third parameter is ignored. An empty line or end of input cancels.
std::optional<QString> ConsolePrompter::chooseFile(const QString& caption, const QString& filter, bool)
{
    if (!interactive)
        throw CliExit(3, u"A file must be chosen and there is no terminal: "_s + caption);
    std::cerr << caption.toStdString() << " (" << filter.toStdString() << "): " << std::flush;
    const auto line = readLine();
    if (!line || line->isEmpty())
        return std::nullopt;
    return *line;
}

int ConsolePrompter::askChoice(const QString& text, const QStringList& choices)
{
    if (!interactive)
        throw CliExit(3, u"A question needs an answer and there is no terminal: "_s + messageDisplayText(text));
    std::cerr << messageDisplayText(text).toStdString() << "\n";
    for (qsizetype i = 0; i < choices.size(); ++i)
        std::cerr << "  " << (i + 1) << ". " << choices[i].toStdString() << "\n";
    // Choices are shown from 1, but the result counts from 0, so "2" picks index 1. End of input
    // returns -1. Text that is not a number, or is out of range, asks again.
    for (;;) {
        std::cerr << "[1-" << choices.size() << "] " << std::flush;
        const auto line = readLine();
        if (!line)
            return -1;
        bool ok = false;
        const int n = line->trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= choices.size())
            return n - 1;
    }
}

namespace {
// Shows one status line on stderr, redrawn with a carriage return and erase-to-end-of-line. In
// quiet mode nothing is written. The destructor ends the line only if something was drawn.
class ConsoleProgress : public Progress {
public:
    ConsoleProgress(QString title, bool quiet) : m_title(std::move(title)), m_quiet(quiet) { draw(); }
    ~ConsoleProgress() override
    {
        if (!m_quiet && m_drawn)
            std::cerr << std::endl;
    }
    void setTitle(const QString& title) override { m_title = title; draw(); }
    void setPercent(int percent) override
    {
        // An unchanged percent skips the redraw, so frequent calls with the same value write
        // nothing.
        if (percent == m_percent)
            return;
        m_percent = percent;
        draw();
    }
    void addLog(const QString& line) override { m_last = line; draw(); }

private:
    void draw()
    {
        if (m_quiet)
            return;
        QString line = u"%1 %2%"_s.arg(m_title).arg(m_percent, 3);
        if (!m_last.isEmpty())
            line += u"  "_s + m_last;
        // Longer lines are cut to 157 characters plus "...", giving 160 in all.
        if (line.size() > 160)
            line = line.left(157) + u"..."_s;
        std::cerr << "\r\033[K" << line.toStdString() << std::flush;
        m_drawn = true;
    }
    QString m_title, m_last;
    int m_percent = 0;
    bool m_quiet;
    bool m_drawn = false;
};
} // namespace

std::unique_ptr<Progress> ConsoleProgressFactory::open(const QString&, const QString& title)
{
    // Progress is also quiet when stderr is not a terminal, so redirected output gets no control
    // sequences.
    return std::make_unique<ConsoleProgress>(title, quiet || !isatty(STDERR_FILENO));
}

// Connects once, on first need. Exit status 2 is used both when there are no settings (no valid
// server.conf) and when the connection fails; the latter message gives the server, port, database
// and the connection's last error.
void Invocation::requireConnection()
{
    if (ctx.isConnected())
        return;
    if (!ctx.ConnectToDatabase()) {
        if (!ctx.settings)
            throw CliExit(2, u"No connection: there is no valid server.conf (five lines) in "_s
                                 + ctx.applicationpath);
        throw CliExit(2, u"No connection to %1:%2 (database %3): %4"_s
                             .arg(ctx.settings->server)
                             .arg(ctx.settings->port)
                             .arg(ctx.settings->database, ctx.connection() ? ctx.connection()->lastError() : QString()));
    }
}

QStringList Invocation::requireProductIds(const QStringList& ids)
{
    requireConnection();
    // An SQL error during the check exits with ExitFailed. A failed check exits with its own
    // message. Otherwise the checked ids are returned.
    ProductIdCheck check;
    try {
        Query query(*ctx.connection());
        check = checkProductIds(query, ids);
    } catch (const SqlError& e) {
        throw CliExit(ExitFailed, u"The product ids could not be checked: "_s + e.message());
    }
    if (!check.ok())
        throw CliExit(ExitFailed, check.message());
    return check.ids;
}

QString Invocation::requireProductId(const QString& id)
{
    // value(0) yields an empty string if the check returns no ids.
    return requireProductIds({id}).value(0);
}

// Always throws. The reason, if given, comes first, then the usage line built from the name and
// usage that main set.
void Invocation::usageError(const QString& why) const
{
    QString text;
    if (!why.isEmpty())
        text = why + QLatin1Char('\n');
    text += u"usage: vornelda-cli [options] "_s + usage;
    throw CliExit(2, text);
}

void Invocation::requireArgumentCount(qsizetype count) const
{
    if (args.size() != count)
        usageError();
}

// The backslash itself is escaped, so the escapes are unambiguous: a real tab becomes the two
// characters \t, while a backslash followed by t becomes \\t.
QString tsvValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Without a column list, every column of the query is printed. Header titles default to the column
// names. Records are read from 1 to recordCount, and every cell is escaped by tsvValue.
void Invocation::printRows(const Query& query, QStringList columns, const QStringList& header)
{
    if (columns.isEmpty())
        columns = query.columnNames();
    QStringList line;
    for (const QString& title : header.isEmpty() ? columns : header)
        line.append(tsvValue(title));
    out << line.join(u'\t') << "\n";
    for (int r = 1; r <= query.recordCount(); ++r) {
        line.clear();
        for (const QString& column : columns)
            line.append(tsvValue(query.value(r, column)));
        out << line.join(u'\t') << "\n";
    }
}

QString Invocation::requireSite(const QString& text) const
{
    // The site is lower-cased first, so "HU" is accepted and returned as "hu".
    const QString site = lowerAscii(text);
    if (!isShopSite(site))
        usageError(u"SITE is hu, sk or cz"_s);
    return site;
}

Invocation::ProductAndSite Invocation::requireProductAndSite(const QStringList& arguments)
{
    if (arguments.size() != 2)
        usageError();
    ProductAndSite r;
    // The site is checked before the id, so a bad site gives a usage error before the database is
    // touched.
    r.site = requireSite(arguments[1]);
    r.id = requireProductId(arguments[0]);
    return r;
}

int Invocation::requireBenchCount(const QString& unit) const
{
    requireArgumentCount(1);
    bool ok = false;
    const int count = args[0].toInt(&ok);
    // Zero, negative and non-numeric values are usage errors that name the unit.
    if (!ok || count < 1)
        usageError(u"N is a positive number of "_s + unit);
    return count;
}

// Copies only the path, unique id, separator, switches and settings; the connection and the
// prompter stay with each context.
void takeOverSettings(const AppContext& from, AppContext& to)
{
    to.applicationpath = from.applicationpath;
    to.unique_id = from.unique_id;
    to.separator = from.separator;
    to.switches = from.switches;
    to.settings = from.settings;
}

QStringList idListArgument(const QString& text)
{
    return splitIdList(text);
}

// Returns true when arg is an export option and was applied, and false otherwise, so the caller
// can try other parsers.
bool takeDescriptionOption(const QString& arg, ExportOptions& options)
{
    if (arg == QLatin1String("--no-toggle-script"))
        options.appendToggleScript = false;
    else if (arg == QLatin1String("--modules"))
        options.addModules = true;
    else if (arg == QLatin1String("--blogs"))
        options.addBlogs = true;
    else
        return false;
    return true;
}

// Must be called from inside a catch handler: it rethrows the current exception and maps it to
// CliExit. SQL text is cut to 300 characters. Exception types not listed propagate unchanged.
void rethrowBenchFailure()
{
    try {
        throw;
    } catch (const CliExit&) {
        throw;
    } catch (const SqlError& e) {
        throw CliExit(1, u"Statement failed: "_s + e.sql().left(300) + QLatin1Char('\n') + e.message());
    } catch (const std::runtime_error& e) {
        throw CliExit(1, QString::fromStdString(e.what()));
    }
}

bool registerCommand(Command command)
{
    // commands() returns a const reference, so the cast is needed to append. The list is a
    // function-level static built on first use, so registration from other files' static
    // initialisers works whatever their order.
    const_cast<std::vector<Command>&>(commands()).push_back(std::move(command));
    return true;
}

const std::vector<Command>& commands()
{
    static std::vector<Command> list;
    return list;
}

bool applyLockTimeout(Invocation& inv, FolderLockPolicy& lock, const QStringList& args, int& i)
{
    if (args[i] != QLatin1String("--lock-timeout"))
        return false;
    bool ok = false;
    // Consumes the value by advancing i, so the caller continues after it; "--lock-timeout 30"
    // gives 30000 ms. A missing or negative value is a usage error.
    const int seconds = i + 1 < args.size() ? args[++i].toInt(&ok) : -1;
    if (!ok || seconds < 0)
        inv.usageError(u"--lock-timeout needs a number of seconds"_s);
    lock.timeoutMs = seconds * 1000;
    return true;
}

FolderLockPolicy commandLineLock()
{
    FolderLockPolicy lock;
    // Command-line runs wait the default number of seconds for the folder lock unless
    // --lock-timeout changes it.
    lock.timeoutMs = defaultLockTimeoutSeconds * 1000;
    return lock;
}

void requireWritten(const OutputWriteResult& result)
{
    // A failed write ends the command with ExitFailed and the writer's failure text.
    if (!result.ok())
        throw CliExit(ExitFailed, result.failureText());
}

} // namespace vornelda::cli
