// Commands of the shop export: shop-export, export and the bench-export benchmark.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/export/offlinebackup.h"
#include "core/db/sqlscript.h"
#include "core/shopexport/customfields.h"
#include "core/export/exportcommands.h"
#include "core/export/exportfile.h"
#include "core/export/benchsupport.h"
#include "core/export/exportrun.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/productexport.h"
#include "core/export/productfields.h"
#include "core/outputs/standardoutputs.h"
#include "core/export/exportfolders.h"
#include "core/export/exportoutput.h"
#include "core/export/outputwriting.h"
#include "core/base/textcase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// The export menu's ticks from the command line, read from the options table: --sites with
// the shops' keys, --feeds with the feeds' keys, and each general option's own flag.
// Returns false for an argument that is none of them.
bool applyExportOption(Invocation& inv, ExportOptions& o, const QStringList& args, int& i, bool feedsAllowed = true)
{
    // Implements shop-export, export and bench-export. applyExportOption and exportFlagsUsage both
    // read the export options table: the first turns --sites, --feeds and each general flag into
    // ticks on ExportOptions, and the second lists the same flags in the usage text. shop-export
    // writes the site's output, plus the custom field and filter outputs when ticked, for the
    // given products under a folder lock. export hands one of three menu commands to
    // RunExportCommand. bench-export exports a scratch catalogue into a temporary folder and
    // compares its time with a database dump.
    const QString a = args[i];
    // value consumes the next argument by advancing i, so the caller's loop skips it. A flag at
    // the end of the list is a usage error.
    auto value = [&]() -> QString {
        if (i + 1 >= args.size())
            inv.usageError(a + u" needs a value"_s);
        return args[++i];
    };
    // General flags set their field to spec.flagSets and take no value.
    for (const ExportOptionSpec& spec : exportOptions(ExportOptionSpec::Group::General))
        if (a == QLatin1String(spec.flag)) {
            spec.set(o, spec.flagSets);
            return true;
        }
    using Group = ExportOptionSpec::Group;
    // Each comma-separated key is trimmed and lower-cased before lookup, and empty items are
    // skipped, so "HU, sk," ticks hu and sk. An unknown key is a usage error.
    const auto tickList = [&](Group group, const QString& what) {
        for (const QString& item : value().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const ExportOptionSpec* spec = findExportOption(group, lowerAscii(item.trimmed()));
            if (!spec)
                inv.usageError(u"unknown "_s + what + u": "_s + item);
            spec->set(o, true);
        }
    };
    // --sites first unticks every shop, so only the listed ones stay ticked. --feeds only adds
    // ticks.
    if (a == QLatin1String("--sites")) {
        for (const ExportOptionSpec& spec : exportOptions(Group::Shop))
            spec.set(o, false);
        tickList(Group::Shop, u"site"_s);
    } else if (a == QLatin1String("--feeds") && feedsAllowed) {
        tickList(Group::Feed, u"feed"_s);
    } else {
        return false;
    }
    return true;
}

// The flags of applyExportOption for the usage text.
QString exportFlagsUsage(bool withFeeds)
{
    using Group = ExportOptionSpec::Group;
    QStringList keys;
    for (const ExportOptionSpec& spec : exportOptions(Group::Shop))
        keys.append(spec.keyText());
    // With shop keys hu and sk this gives "[--sites hu,sk]". Feed keys are joined with | and
    // followed by ",...".
    QString text = u"[--sites "_s + keys.join(QLatin1Char(',')) + u"]"_s;
    if (withFeeds) {
        keys.clear();
        for (const ExportOptionSpec& spec : exportOptions(Group::Feed))
            keys.append(spec.keyText());
        text += u" [--feeds "_s + keys.join(QLatin1Char('|')) + u",...]"_s;
    }
    for (const ExportOptionSpec& spec : exportOptions(Group::General))
        text += u" ["_s + QLatin1String(spec.flag) + u"]"_s;
    // --lock-timeout is handled by applyLockTimeout, not applyExportOption, so it is appended
    // separately.
    return text + u" [--lock-timeout SECONDS]"_s;
}

int shopExportCommand(Invocation& inv)
{
    if (inv.args.size() < 2)
        inv.usageError();
    const QString site = inv.requireSite(inv.args[0]);
    QStringList ids = idListArgument(inv.args[1]);
    ExportOptions options;
    FolderLockPolicy lock = commandLineLock();
    // Each extra argument is tried first as a lock timeout, then as an export option without
    // feeds. An argument that neither accepts is a usage error.
    for (int i = 2; i < inv.args.size(); ++i)
        if (!applyLockTimeout(inv, lock, inv.args, i) && !applyExportOption(inv, options, inv.args, i, false))
            inv.usageError(u"unknown option: "_s + inv.args[i]);
    if (ids.isEmpty())
        inv.usageError(u"ID,ID,... names at least one product"_s);
    ids = inv.requireProductIds(ids);
    ExportRun run(inv.ctx, *inv.ctx.connection(), options, ids);
    run.dictionary().setPolicy(inv.untranslated);
    const OutputRegistry outputs = standardOutputs();
    // Outputs are written in this order: the site's own output, then customfields and filters when
    // ticked. All of them are written inside one writeOutputs call that first locks the site's
    // folder.
    QStringList keys{site};
    if (options.addCustomFields)
        keys.append(u"customfields"_s);
    if (options.exportFilters)
        keys.append(u"filters"_s);
    requireWritten(writeOutputs(inv.ctx, &run, lock, [&](ExportFolders& folders) {
        folders.lock(site);
        for (const QString& key : keys)
            writeOutput(run, *outputs.create(key), ids, site);
    }));
    if (!run.delimiters().isEmpty())
        inv.prompter.message(run.delimiters().summary());
    inv.out << ids.size() << " products written under " << inv.ctx.applicationpath << "export/" << site << "/\n";
    return 0;
}


int exportCommand(Invocation& inv)
{
    if (inv.args.isEmpty())
        inv.usageError();
    // Only the exact words all, listed and a choose a command. Anything else is a usage error.
    const QString which = inv.args[0];
    ExportCommand command;
    if (which == QLatin1String("all"))
        command = ExportCommand::AllItems;
    else if (which == QLatin1String("listed"))
        command = ExportCommand::ListedItems;
    else if (which == QLatin1String("a"))
        command = ExportCommand::MarkedA;
    else
        inv.usageError(u"the command is all, listed or a"_s);
    ExportOptions options;
    QStringList listed;
    bool offline = false;
    ExportCommandHooks hooks;
    // The folder lock starts from the command-line default and can be changed by a --lock-timeout
    // argument.
    hooks.folderLock = commandLineLock();
    for (int i = 1; i < inv.args.size(); ++i) {
        if (inv.args[i] == QLatin1String("--ids") && i + 1 < inv.args.size())
            listed = idListArgument(inv.args[++i]);
        else if (inv.args[i] == QLatin1String("--offline"))
            offline = true;
        else if (!applyLockTimeout(inv, hooks.folderLock, inv.args, i) && !applyExportOption(inv, options, inv.args, i))
            inv.usageError(u"unknown option: "_s + inv.args[i]);
    }
    inv.requireConnection();
    // Listed ids are resolved only when --ids was given.
    if (!listed.isEmpty())
        listed = inv.requireProductIds(listed);
    hooks.untranslated = inv.untranslated;
    // --offline reads the offline copy; without it a remote server is read directly.
    hooks.useOfflineCopy = [offline] { return offline; };
    const ExportCommandResult result =
        RunExportCommand(inv.ctx, command, options, listed, standardOutputs(), hooks);
    // Write failures are checked first and end the command with their joined names. A run that did
    // not happen, or could not take the lock, returns ExitFailed without a message here.
    if (!result.writeFailures.isEmpty())
        throw CliExit(ExitFailed, u"Writing "_s + result.writeFailures.join(u"; "_s) + u" failed"_s);
    if (!result.ran || result.lockFailed)
        return ExitFailed;
    return 0;
}

// ---- bench-export ------------------------------------------------------------------------

int benchExportCommand(Invocation& inv)
{
    const int count = inv.requireBenchCount(u"products"_s);
    inv.requireConnection();
    try {
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_exportbench_%1"_s.arg(getpid()), count);
        AppContext bench(inv.prompter, inv.ctx.progress());
        // The files go to a temporary program folder that is removed again: a benchmark
        // never replaces the shop files of the real export folder.
        QTemporaryDir work(QDir::tempPath() + u"/vornelda-bench-XXXXXX"_s);
        if (!work.isValid())
            throw CliExit(ExitFailed, u"Cannot create a temporary folder: "_s + work.errorString());
        // applicationpath must end with a slash because paths are appended to it, as in the
        // "export/" printed by shop-export.
        bench.applicationpath = work.path() + QLatin1Char('/');
        scratch.connect(bench);
        const QStringList& ids = scratch.ids();

        // The dump is measured before the counter reset and the timer start, so it counts toward
        // neither figure.
        const DumpFigures dump = dumpFigures(scratch.settings());
        const qint64 dumpMs = dump.milliseconds;
        ExportOptions options;
        options.addCustomFields = true;
        const QString site = u"hu"_s;
        const QString folder = ensureExportFolder(bench.applicationpath, site);
        bench.counter()->reset();
        const qint64 memoryBefore = peakMemoryKb();
        QElapsedTimer timer;
        timer.start();
        {
            ExportRun run(bench, *bench.connection(), options, ids);
            run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
            Generate_EXPORT(run, ids, site);
            run.prepare(ids);
            Generate_CUSTOM_FIELDS(run, ids, site);
            run.prepare(ids);
            Generate_FILTER(run, ids, site);
        }
        const qint64 exportMs = timer.elapsed();
        const qint64 statements = bench.counter()->count();
        inv.out << "products: " << ids.size()
                << " (hu shop: products, pictures, custom fields, filters; written into a temporary folder)\n";
        inv.out << "export: " << QString::number(exportMs / 1000.0, 'f', 2) << " s, "
                << megabytes(folderBytes(folder)) << " written\n";
        // For example, a 12000 ms export and a 4000 ms dump print 3.0 x; a dump of 0 ms prints ?
        // instead.
        inv.out << "mariadb-dump of the same database: " << QString::number(dumpMs / 1000.0, 'f', 2) << " s ("
                << (dumpMs > 0 ? QString::number(double(exportMs) / dumpMs, 'f', 1) : u"?"_s)
                << " x), " << megabytes(dump.bytes) << " written\n";
        inv.out << "statements: " << statements << " (" << QString::number(double(statements) / ids.size(), 'f', 3)
                << " per product)\n";
        inv.out << "peak memory: " << peakMemoryKb() << " kB (" << memoryBefore << " kB before the export)\n";
    } catch (const CliExit&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw CliExit(1, QString::fromStdString(e.what()));
    }
    return 0;
}

const bool registered = [] {
    // shop-export's usage leaves out --feeds, which matches feedsAllowed being false in its
    // parsing.
    registerCommand({u"shop-export"_s, u"SITE ID[,ID...] "_s + exportFlagsUsage(false),
                     u"writes the shop files of a site for those products (--sites: the ticked shops)"_s,
                     shopExportCommand});
    registerCommand({u"export"_s,
                     u"all|listed|a [--ids ID,...] "_s + exportFlagsUsage(true) + u" [--offline]"_s,
                     u"runs an export command of the Options menu with those ticks"_s, exportCommand});
    registerCommand({u"bench-export"_s, u"N"_s,
                     u"copies the configured catalogue into a scratch database of N products, runs "
                                    "the hu shop export into a temporary folder and prints its time, statements and "
                                    "memory (the database and the folder are removed again)"_s,
                     benchExportCommand});
    return true;
}();

} // namespace
