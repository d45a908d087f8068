// vornelda-cli: the system's routines without windows.
#include "cli/cli.h"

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
    if (!QFileInfo(appDir).isDir()) {
        err << "the program directory does not exist: " << appDir << "\n";
        return 2;
    }

    ConsolePrompter prompter;
    prompter.assumeYes = assumeYes;
    prompter.interactive = isatty(STDIN_FILENO);
    ConsoleProgressFactory progress;
    AppContext ctx(prompter, progress);
    ctx.switches = parseSwitches(switches);
    ctx.applicationpath = QDir(appDir).absolutePath() + QLatin1Char('/');
    ctx.unique_id = AppContext::drawUniqueId();

    Invocation inv{ctx, prompter, args, out, err, {}, {}};
    inv.usage = it->name + QLatin1Char(' ') + it->usage;
    inv.untranslated = untranslated.value_or(prompter.interactive ? UntranslatedPolicy::Ask : UntranslatedPolicy::Fail);
    try {
        const int status = it->run(inv);
        out.flush();
        return status;
    } catch (const CliExit& e) {
        out.flush();
        err << QString::fromStdString(e.what()) << "\n";
        return e.status;
    } catch (const UntranslatedTextError& e) {
        out.flush();
        err << "No translation of \"" << e.text() << "\" into language " << e.language()
            << " in the dictionary (--untranslated ask or source lets the run go on)\n";
        return 3;
    }
}
