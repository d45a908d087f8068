// vornelda-cli: the system's routines without windows.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/export/productfields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// The help text lists the fixed options, then every registered command sorted by name. A copy is
// sorted, so the registration order of commands() is kept.
QString usageText()
{
    QString text = u"usage: vornelda-cli [--app-dir DIR] [-override_db=NAME] [-disable=filterupdate] [--yes]\n"
        "                   [--untranslated ask|source|fail] COMMAND ...\n"
        "\n"
        "  --app-dir DIR   program directory: server.conf is read there, export/ is written there\n"
        "                  (default: the directory of this executable)\n"
        "  --yes           answer Yes/No questions with Yes\n"
        "  --untranslated ask|source|fail\n"
        "                  a text missing from the translation dictionary: ask for it on the terminal\n"
        "                  and store it (default with a terminal), use the source text and store\n"
        "                  nothing, or fail with exit status 3 (default without a terminal)\n"
        "\n"
        "exit status:\n"
        "  0  the command did what it was asked\n"
        "  1  the command failed: a database error, a lost server, a file that could not be written,\n"
        "     a product id that is not digits only or names no product (nothing is written then)\n"
        "  2  usage error: unknown command or option, wrong arguments, no valid server.conf, or no\n"
        "     connection to the server\n"
        "  3  a question or input needed an answer and there was none (no terminal, end of input)\n"
        "  4  the command completed, but statements failed on the way and were reported; the\n"
        "     values they should have given are empty (the count is printed last); or products\n"
        "     whose stored values give no price were left out of the files and named; or `price`\n"
        "     printed NA with the reason\n"
        "\n"
        "environment:\n"
        "  VORNELDA_CONNECT_TIMEOUT, VORNELDA_READ_TIMEOUT, VORNELDA_WRITE_TIMEOUT\n"
        "                  seconds a connection waits for the server to open, to answer a statement\n"
        "                  and to take one (default: 10 on the office LAN and 300 elsewhere; 120; 120)\n"
        "\n"
        "commands:\n"_s;
    std::vector<Command> sorted = commands();
    std::sort(sorted.begin(), sorted.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const Command& c : sorted)
        text += u"  %1 %2\n      %3\n"_s.arg(c.name, c.usage, c.summary);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Vornelda"_s);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QString appDir = QCoreApplication::applicationDirPath();
    QStringList switches;
    bool assumeYes = false;
    std::optional<UntranslatedPolicy> untranslated;

    // Options are only read before the command name. The first argument without a leading dash is
    // the command, and everything after it, dashes included, goes to the command.
    while (!args.isEmpty() && args.first().startsWith(QLatin1Char('-'))) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << usageText();
            return 0;
        }
        if (a == QLatin1String("--app-dir")) {
            if (args.isEmpty()) {
                err << "--app-dir needs a directory\n" << usageText();
                return 2;
            }
            appDir = args.takeFirst();
        } else if (a.startsWith(QLatin1String("--app-dir="))) {
            // "--app-dir=" is 10 characters long, so mid(10) is the directory.
            appDir = a.mid(10);
        } else if (a == QLatin1String("--yes")) {
            assumeYes = true;
        } else if (a == QLatin1String("--untranslated") || a.startsWith(QLatin1String("--untranslated="))) {
            QString word;
            if (a.contains(QLatin1Char('=')))
                word = a.section(QLatin1Char('='), 1);
            else if (!args.isEmpty())
                word = args.takeFirst();
            untranslated = parseUntranslatedPolicy(word);
            if (!untranslated) {
                err << "--untranslated needs ask, source or fail\n" << usageText();
                return 2;
            }
        } else if (a.contains(QLatin1Char('=')) && !a.startsWith(QLatin1String("--"))) {
            switches.append(a); // program switches such as -override_db=NAME
        } else {
            err << "unknown option: " << a << "\n" << usageText();
            return 2;
        }
    }
    if (args.isEmpty()) {
        err << usageText();
        return 2;
    }
    const QString name = args.takeFirst();
    const auto& list = commands();
    const auto it = std::find_if(list.begin(), list.end(), [&](const Command& c) { return c.name == name; });
    if (it == list.end()) {
        err << "unknown command: " << name << "\n" << usageText();
        return 2;
    }
    // The directory is checked after the command lookup, so an unknown command is reported first.
    if (!QFileInfo(appDir).isDir()) {
        err << "the program directory does not exist: " << appDir << "\n";
        return 2;
    }

    ConsolePrompter prompter;
    prompter.assumeYes = assumeYes;
    // Whether stdin is a terminal decides if questions can be asked, and it also sets the default
    // --untranslated policy.
    prompter.interactive = isatty(STDIN_FILENO);
    ConsoleProgressFactory progress;
    AppContext ctx(prompter, progress);
    ctx.switches = parseSwitches(switches);
    // A server that is gone ends the command at once; main() reports it once.
    ctx.switches.stopWhenServerGone = true;
    // "-override_db=" with an empty or blank name is a usage error.
    if (ctx.switches.override_db && ctx.switches.override_db_name.trimmed().isEmpty()) {
        err << "-override_db needs a database name\n" << usageText();
        return ExitUsage;
    }
    // An unset variable keeps the default from the switches. A value that is not a positive
    // integer, such as VORNELDA_READ_TIMEOUT=0, makes main exit with the usage status.
    const auto timeout = [&](const char* name, int& seconds) {
        if (!qEnvironmentVariableIsSet(name))
            return true;
        bool ok = false;
        const int value = qEnvironmentVariable(name).toInt(&ok);
        if (!ok || value < 1)
            return false;
        seconds = value;
        return true;
    };
    for (const auto& [name, seconds] : {std::pair<const char*, int*>{"VORNELDA_CONNECT_TIMEOUT", &ctx.switches.timeouts.connect},
                                        {"VORNELDA_READ_TIMEOUT", &ctx.switches.timeouts.read},
                                        {"VORNELDA_WRITE_TIMEOUT", &ctx.switches.timeouts.write}}) {
        if (!timeout(name, *seconds)) {
            err << name << " must be a positive number of seconds\n";
            return ExitUsage;
        }
    }
    // The trailing slash lets file names be appended to the path directly.
    ctx.applicationpath = QDir(appDir).absolutePath() + QLatin1Char('/');
    ctx.unique_id = AppContext::drawUniqueId();

    Invocation inv{ctx, prompter, args, out, err, {}, {}};
    // usageError prints this line, so it has to name the command that runs.
    inv.usage = it->name + QLatin1Char(' ') + it->usage;
    // Without --untranslated, the policy is Ask on a terminal and Fail otherwise.
    inv.untranslated = untranslated.value_or(prompter.interactive ? UntranslatedPolicy::Ask : UntranslatedPolicy::Fail);
    try {
        int status = it->run(inv);
        out.flush();
        // Exit status 4 applies only when the command itself returned 0. If both counters are set,
        // only the failed-statement message is printed, because the status is no longer ExitOk
        // when the left-out check runs.
        if (status == ExitOk && prompter.failedStatements > 0) {
            err << prompter.failedStatements
                << (prompter.failedStatements == 1 ? " statement" : " statements")
                << " failed; the command completed with empty values in their place (exit status 4)\n";
            status = ExitFailedStatements;
        }
        if (status == ExitOk && prompter.leftOutReports > 0) {
            err << "products that cannot be priced were left out of " << prompter.leftOutReports
                << (prompter.leftOutReports == 1 ? " file" : " files") << " (exit status 4)\n";
            status = ExitFailedStatements;
        }
        return status;
    } catch (const CliExit& e) {
        // Every handler flushes stdout before writing to stderr, so the command's output comes
        // before the error. CliExit carries its own status.
        out.flush();
        err << QString::fromStdString(e.what()) << "\n";
        return e.status;
    } catch (const UntranslatedTextError& e) {
        out.flush();
        err << "No translation of \"" << e.text() << "\" into language " << e.language()
            << " in the dictionary (--untranslated ask or source lets the run go on)\n";
        return 3;
    } catch (const ConnectionLostError& e) {
        // The message names the server and port when settings exist and says that unfinished files
        // keep their old contents; the exit status is ExitFailed.
        out.flush();
        err << "\nThe connection to the server was lost and could not be opened again";
        if (ctx.settings)
            err << " (" << ctx.settings->server << ":" << ctx.settings->port << ")";
        err << ": " << e.message() << "\nThe run stopped; files it had not finished keep their previous contents.\n";
        return ExitFailed;
    } catch (const SqlError& e) {
        out.flush();
        err << "Error in Query: " << e.sql() << "\nSQL Return Message: " << e.message() << "\n";
        return ExitFailed;
    } catch (const ExportWriteError& e) {
        out.flush();
        err << "Writing " << e.path() << " failed: " << e.message() << "\n";
        return ExitFailed;
    } catch (const std::exception& e) {
        // The last resort for any other standard exception: its text is printed and the exit
        // status is ExitFailed.
        out.flush();
        err << "The command failed: " << QString::fromStdString(e.what()) << "\n";
        return ExitFailed;
    }
}
