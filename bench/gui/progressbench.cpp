// Times one export of N products twice: with the program's progress windows and without any
// window, and prints both times and their ratio. The products are copied from the catalogue of
// "server.conf" (beside this executable, or in the folder given with --app-dir) into a scratch
// database that is dropped again; the files go to a temporary folder.
//
//   vornelda-bench-gui N [--app-dir DIR]      (needs a display, or QT_QPA_PLATFORM=offscreen)

#include "core/export/benchsupport.h"
#include "core/export/exportcommands.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/shopexport/shopgenerators.h"
#include "gui/progress/progresswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <limits>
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

// "Export Only Listed Items" for hu and sk over the ids; returns the milliseconds it took.
qint64 timeExport(const ConnectionSettings& settings, const QStringList& ids, ProgressFactory& progress)
{
    YesPrompter prompter;
    AppContext ctx(prompter, progress);
    QTemporaryDir folder;
    ctx.applicationpath = folder.path() + u"/"_s;
    if (!ctx.connectWith(settings))
        throw std::runtime_error("cannot open the scratch database");
    ExportOptions options;
    ExportCommandHooks hooks;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    ShopGenerators generators;
    QElapsedTimer timer;
    timer.start();
    RunExportCommand(ctx, ExportCommand::ListedItems, options, ids, generators, hooks);
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    QString appDir = QApplication::applicationDirPath();
    if (const qsizetype at = args.indexOf(u"--app-dir"_s); at >= 0 && at + 1 < args.size()) {
        appDir = args[at + 1];
        args.remove(at, 2);
    }
    bool ok = false;
    const int count = args.value(0).toInt(&ok);
    if (!ok || count < 1) {
        QTextStream(stderr) << "usage: vornelda-bench-gui N [--app-dir DIR]\n";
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
        // Alternating runs, the best of each kind: the machine's other work disturbs both alike.
        qint64 windowMs = std::numeric_limits<qint64>::max(), headlessMs = windowMs;
        for (int round = 0; round < 3; ++round) {
            headlessMs = std::min(headlessMs, timeExport(scratch.settings(), scratch.ids(), none));
            windowMs = std::min(windowMs, timeExport(scratch.settings(), scratch.ids(), windows));
        }
        out << "products: " << scratch.ids().size() << " (\"Export Only Listed Items\", hu and sk; best of 3 each)\n";
        out << "with the progress window: " << QString::number(windowMs / 1000.0, 'f', 2) << " s\n";
        out << "without a window: " << QString::number(headlessMs / 1000.0, 'f', 2) << " s\n";
        out << "window / headless: " << QString::number(double(windowMs) / qMax<qint64>(headlessMs, 1), 'f', 2)
            << "\n";
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << "\n";
        return 1;
    }
    return 0;
}
