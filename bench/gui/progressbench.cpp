// Times "Export Only Listed Items" (hu and sk) of N products three ways: headless, with the
// program's progress windows alone, and from the program's main window listing all N products
// (the command triggered as its menu entry does it, the progress windows owned by the window).
// Prints the median of each over the runs, the ratios to the headless run, and whether every
// file the window runs wrote is byte-identical to the headless run's. The products are copied
// from the catalogue of "server.conf" (beside this executable, or in the folder given with
// --app-dir) into a scratch database that is dropped again; the files go to temporary folders.
//
//   vornelda-bench-gui N [--runs R] [--app-dir DIR]   (needs a display, or QT_QPA_PLATFORM=offscreen)

#include "core/export/benchsupport.h"
#include "core/export/exportcommands.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/outputs/standardoutputs.h"
#include "gui/composition/installcommands.h"
#include "gui/dialogs/hoverhighlight.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/progress/progresswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <ctime>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

namespace {

// Answers every question with Yes and keeps every message out of the way.
class YesPrompter : public Prompter {
public:
    void message(const QString& text) override { messages.append(text); }
    bool askYesNo(const QString&) override { return true; }
    std::optional<QString> askText(const QString&, const QString&, const QString& defaultValue) override
    {
        return defaultValue;
    }
    std::optional<QString> chooseFile(const QString&, const QString&, bool) override { return std::nullopt; }
    QStringList messages;
};

// The md5 of every file under a folder, by its path inside the folder.
using FileSums = QMap<QString, QByteArray>;

FileSums fileSums(const QString& folder)
{
    FileSums sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QCryptographicHash md5(QCryptographicHash::Md5);
        if (file.open(QIODevice::ReadOnly))
            md5.addData(&file);
        sums.insert(QDir(folder).relativeFilePath(path), md5.result().toHex());
    }
    return sums;
}

struct Timed {
    qint64 ms = 0;    // wall clock
    qint64 cpuMs = 0; // the program's own processor time (the server's is not in it)
    FileSums files;
};

qint64 processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs `exportInto` with a fresh temporary program folder and times it.
template<typename Run>
Timed timeInto(AppContext& ctx, Run exportInto)
{
    QTemporaryDir folder;
    ctx.applicationpath = folder.path() + u"/"_s;
    QElapsedTimer timer;
    const qint64 cpuBefore = processCpuMs();
    timer.start();
    exportInto();
    Timed t;
    t.ms = timer.elapsed();
    t.cpuMs = processCpuMs() - cpuBefore;
    t.files = fileSums(folder.path());
    return t;
}

// "Export Only Listed Items" for hu and sk over the ids, as the window's command runs it.
Timed timeExport(const ConnectionSettings& settings, const QStringList& ids, Prompter& prompter,
                 ProgressFactory& progress)
{
    AppContext ctx(prompter, progress);
    if (!ctx.connectWith(settings))
        throw std::runtime_error("cannot open the scratch database");
    return timeInto(ctx, [&] {
        ExportOptions options;
        RunExportCommand(ctx, ExportCommand::ListedItems, options, ids, standardOutputs(), ExportCommandHooks());
    });
}

// The program's main window over the scratch catalogue, every product listed.
class WindowRun {
public:
    WindowRun(const ConnectionSettings& settings, Prompter& prompter) : m_ctx(prompter, m_progress)
    {
        if (!m_ctx.connectWith(settings))
            throw std::runtime_error("cannot open the scratch database");
        m_window = std::make_unique<gui::MainWindow>(m_ctx);
        m_progress.setOwner(m_window.get());
        gui::installCommands(*m_window);
        m_window->startUp();
        m_window->show();
        m_window->limitChoice()->setCurrentIndex(0); // "All"
        QApplication::processEvents();
    }

    QStringList listedIds() const { return m_window->listedIds(); }

    // The command as its menu entry starts it, and the events it left behind.
    Timed run()
    {
        // The window's timers run as they do while it waits for the user, and are stopped
        // again afterwards so that they do not fire in the other runs.
        m_window->startTimers();
        Timed t = timeInto(m_ctx, [&] {
            m_window->triggerCommand(QString::fromLatin1(gui::cmd::ExportOnlyListedItems));
            QApplication::processEvents();
        });
        m_window->stopTimers();
        return t;
    }

private:
    gui::WidgetProgressFactory m_progress;
    AppContext m_ctx;
    std::unique_ptr<gui::MainWindow> m_window;
};

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 2) + u" s"_s;
}

QString ratio(qint64 ms, qint64 headlessMs)
{
    return QString::number(double(ms) / qMax<qint64>(headlessMs, 1), 'f', 2);
}

// The paths whose contents differ from the headless run's (missing or extra files included).
QStringList differences(const FileSums& headless, const FileSums& other)
{
    QStringList paths;
    for (auto it = headless.cbegin(); it != headless.cend(); ++it)
        if (other.value(it.key()) != it.value())
            paths.append(it.key());
    for (auto it = other.cbegin(); it != other.cend(); ++it)
        if (!headless.contains(it.key()))
            paths.append(it.key());
    return paths;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform's notes on what it does not support say nothing about the runs.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.startsWith(u"This plugin does not support"_s))
            QTextStream(stderr) << text << "\n";
    });
    QApplication app(argc, argv);
    gui::HoverHighlight::install();
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    const auto option = [&args](const QString& name, QString fallback) {
        if (const qsizetype at = args.indexOf(name); at >= 0 && at + 1 < args.size()) {
            fallback = args[at + 1];
            args.remove(at, 2);
        }
        return fallback;
    };
    const QString appDir = option(u"--app-dir"_s, QApplication::applicationDirPath());
    bool runsOk = false;
    const int runs = option(u"--runs"_s, u"5"_s).toInt(&runsOk);
    bool ok = false;
    const int count = args.value(0).toInt(&ok);
    if (!ok || count < 1 || !runsOk || runs < 1) {
        QTextStream(stderr) << "usage: vornelda-bench-gui N [--runs R] [--app-dir DIR]\n";
        return 2;
    }
    YesPrompter prompter;
    NullProgressFactory none;
    AppContext main(prompter, none);
    main.start({}, appDir);
    if (!main.isConnected()) {
        QTextStream(stderr) << "cannot connect with " << appDir << "/server.conf\n";
        return 1;
    }
    try {
        ScratchCatalog scratch(*main.connection(), u"vornelda_benchgui_%1"_s.arg(getpid()), count);
        gui::WidgetProgressFactory windows;
        YesPrompter answers;
        WindowRun mainWindow(scratch.settings(), answers);
        const QStringList listed = mainWindow.listedIds();
        // The window lists its products in its own order; the other runs export that list.
        // A first run of each kind warms the server's caches and is not counted.
        enum Kind { Headless, ProgressAlone, FromWindow, Kinds };
        const auto runOnce = [&](int kind) {
            switch (kind) {
            case Headless: return timeExport(scratch.settings(), listed, answers, none);
            case ProgressAlone: return timeExport(scratch.settings(), listed, answers, windows);
            default: return mainWindow.run();
            }
        };
        for (int kind = 0; kind < Kinds; ++kind)
            runOnce(kind);
        // Alternating runs in a turning order, the median of each kind: the machine's other
        // work disturbs all alike.
        std::array<QList<qint64>, Kinds> ms, cpuMs;
        QStringList differing;
        for (int round = 0; round < runs; ++round) {
            std::array<Timed, Kinds> timed;
            for (int i = 0; i < Kinds; ++i) {
                const int kind = (round + i) % Kinds;
                timed[kind] = runOnce(kind);
                ms[kind].append(timed[kind].ms);
                cpuMs[kind].append(timed[kind].cpuMs);
            }
            if (timed[Headless].files.isEmpty())
                differing.append(u"(no file written)"_s);
            for (const int kind : {ProgressAlone, FromWindow})
                for (const QString& path : differences(timed[Headless].files, timed[kind].files))
                    if (!differing.contains(path))
                        differing.append(path);
        }
        out << "products: " << scratch.ids().size() << ", listed in the main window: " << listed.size()
            << " (\"Export Only Listed Items\", hu and sk; median of " << runs << " runs each)\n";
        const QString names[Kinds] = {u"headless:              "_s, u"progress windows alone:"_s,
                                      u"from the main window:  "_s};
        for (int kind = 0; kind < Kinds; ++kind) {
            out << names[kind] << " " << seconds(median(ms[kind])) << " (program's processor time "
                << seconds(median(cpuMs[kind])) << ")";
            if (kind != Headless)
                out << "  ratio " << ratio(median(ms[kind]), median(ms[Headless])) << " (processor "
                    << ratio(median(cpuMs[kind]), median(cpuMs[Headless])) << ")";
            out << "\n";
        }
        out << "main window / headless per run:";
        for (int i = 0; i < runs; ++i)
            out << " " << ratio(ms[FromWindow][i], ms[Headless][i]);
        out << "\n";
        if (differing.isEmpty())
            out << "files: identical in every run (md5 of every file)\n";
        else
            out << "files DIFFER from the headless run: " << differing.join(u", "_s) << "\n";
        if (!answers.messages.isEmpty())
            out << "messages of the runs: " << answers.messages.join(u" | "_s) << "\n";
        return differing.isEmpty() ? 0 : 1;
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << "\n";
        return 1;
    }
}
