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
#include "core/shopexport/shopgenerators.h"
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

QStringList idListArgument(const QString& text)
{
    QStringList ids;
    for (const QString& id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(id.trimmed());
    return ids;
}

// The export menu's ticks from the command line. Returns false for an unknown option.
bool applyExportOption(Invocation& inv, ExportOptions& o, const QStringList& args, int& i)
{
    const QString a = args[i];
    auto value = [&]() -> QString {
        if (i + 1 >= args.size())
            inv.usageError(a + u" needs a value"_s);
        return args[++i];
    };
    if (a == QLatin1String("--custom-fields"))
        o.addCustomFields = true;
    else if (a == QLatin1String("--no-filters"))
        o.exportFilters = false;
    else if (a == QLatin1String("--no-toggle-script"))
        o.appendToggleScript = false;
    else if (a == QLatin1String("--modules"))
        o.addModules = true;
    else if (a == QLatin1String("--blogs"))
        o.addBlogs = true;
    else if (a == QLatin1String("--delete-a-markers"))
        o.deleteAAfterExport = true;
    else if (a == QLatin1String("--sites")) {
        o.shopHu = o.shopSk = o.shopCz = false;
        for (const QString& site : value().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString s = lowerAscii(site.trimmed());
            if (s == QLatin1String("hu"))
                o.shopHu = true;
            else if (s == QLatin1String("sk"))
                o.shopSk = true;
            else if (s == QLatin1String("cz"))
                o.shopCz = true;
            else
                inv.usageError(u"unknown site: "_s + site);
        }
    } else if (a == QLatin1String("--feeds")) {
        for (const QString& feed : value().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString f = lowerAscii(feed.trimmed());
            bool* tick = f == QLatin1String("arukereso") ? &o.arukereso
                : f == QLatin1String("argep")             ? &o.argep
                : f == QLatin1String("shopmania")         ? &o.shopmania
                : f == QLatin1String("olcsobbat")         ? &o.olcsobbat
                : f == QLatin1String("grando")            ? &o.grando
                : f == QLatin1String("vatera")            ? &o.vatera
                : f == QLatin1String("heureka")           ? &o.heureka
                                                          : nullptr;
            if (!tick)
                inv.usageError(u"unknown feed: "_s + feed);
            *tick = true;
        }
    } else {
        return false;
    }
    return true;
}

int shopExportCommand(Invocation& inv)
{
    if (inv.args.size() < 2)
        inv.usageError();
    const QString site = lowerAscii(inv.args[0]);
    if (!isShopSite(site))
        inv.usageError(u"SITE is hu, sk or cz"_s);
    const QStringList ids = idListArgument(inv.args[1]);
    ExportOptions options;
    for (int i = 2; i < inv.args.size(); ++i)
        if (!applyExportOption(inv, options, inv.args, i) || inv.args[i] == QLatin1String("--feeds"))
            inv.usageError(u"unknown option: "_s + inv.args[i]);
    inv.requireConnection();
    ExportRun run(inv.ctx, *inv.ctx.connection(), options, ids);
    run.dictionary().setPolicy(inv.untranslated);
    try {
        ensureExportFolder(inv.ctx.applicationpath, site);
        Generate_EXPORT(run, ids, site);
        if (options.addCustomFields) {
            run.prepare(ids);
            Generate_CUSTOM_FIELDS(run, ids, site);
        }
        if (options.exportFilters) {
            run.prepare(ids);
            Generate_FILTER(run, ids, site);
        }
    } catch (const ExportWriteError& e) {
        throw CliExit(1, u"Writing "_s + e.path() + u" failed: "_s + e.message());
    }
    inv.out << ids.size() << " products written under " << inv.ctx.applicationpath << "export/" << site << "/\n";
    return 0;
}

int exportCommand(Invocation& inv)
{
    if (inv.args.isEmpty())
        inv.usageError();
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
    for (int i = 1; i < inv.args.size(); ++i) {
        if (inv.args[i] == QLatin1String("--ids") && i + 1 < inv.args.size())
            listed = idListArgument(inv.args[++i]);
        else if (inv.args[i] == QLatin1String("--offline"))
            offline = true;
        else if (!applyExportOption(inv, options, inv.args, i))
            inv.usageError(u"unknown option: "_s + inv.args[i]);
    }
    inv.requireConnection();
    ExportCommandHooks hooks;
    hooks.untranslated = inv.untranslated;
    // --offline answers the offline question with Yes; without it a remote server is read directly.
    struct OfflineAnswer : Prompter {
        Prompter& inner;
        bool offline;
        OfflineAnswer(Prompter& p, bool o) : inner(p), offline(o) {}
        void message(const QString& t) override { inner.message(t); }
        bool askYesNo(const QString& t) override
        {
            return t == QLatin1String("Use offline database?") ? offline : inner.askYesNo(t);
        }
        std::optional<QString> askText(const QString& c, const QString& p, const QString& d) override
        {
            return inner.askText(c, p, d);
        }
        std::optional<QString> chooseFile(const QString& c, const QString& f, bool s) override
        {
            return inner.chooseFile(c, f, s);
        }
    } answers(inv.prompter, offline);
    AppContext& ctx = inv.ctx;
    AppContext runCtx(answers, ctx.progress());
    runCtx.applicationpath = ctx.applicationpath;
    runCtx.unique_id = ctx.unique_id;
    runCtx.separator = ctx.separator;
    runCtx.switches = ctx.switches;
    runCtx.settings = ctx.settings;
    ShopGenerators generators;
    const bool ran = RunExportCommand(runCtx, command, options, listed, generators, hooks);
    return ran ? 0 : 1;
}

// ---- bench-export ------------------------------------------------------------------------

int benchExportCommand(Invocation& inv)
{
    if (inv.args.size() != 1)
        inv.usageError();
    bool ok = false;
    const int count = inv.args[0].toInt(&ok);
    if (!ok || count < 1)
        inv.usageError(u"N is a positive number of products"_s);
    inv.requireConnection();
    try {
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_exportbench_%1"_s.arg(getpid()), count);
        AppContext bench(inv.prompter, inv.ctx.progress());
        bench.applicationpath = inv.ctx.applicationpath;
        if (!bench.connectWith(scratch.settings()))
            throw CliExit(1, u"Cannot open "_s + scratch.settings().database);
        const QStringList& ids = scratch.ids();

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
        inv.out << "products: " << ids.size() << " (hu shop: products, pictures, custom fields, filters)\n";
        inv.out << "export: " << QString::number(exportMs / 1000.0, 'f', 2) << " s, "
                << megabytes(folderBytes(folder)) << " written\n";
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
    registerCommand({u"shop-export"_s,
                     u"SITE ID[,ID...] [--custom-fields] [--no-filters] [--no-toggle-script] "
                                    "[--modules] [--blogs] [--sites hu,sk,cz]"_s,
                     u"writes the shop files of a site for those products (--sites: the ticked shops)"_s,
                     shopExportCommand});
    registerCommand({u"export"_s,
                     u"all|listed|a [--ids ID,...] [--sites hu,sk,cz] [--feeds NAME,...] "
                                    "[--custom-fields] [--no-filters] [--no-toggle-script] [--modules] [--blogs] "
                                    "[--delete-a-markers] [--offline]"_s,
                     u"runs an export command of the Options menu with those ticks"_s, exportCommand});
    registerCommand({u"bench-export"_s, u"N"_s,
                     u"copies the configured catalogue into a scratch database of N products, runs "
                                    "the hu shop export and prints its time, statements and memory"_s,
                     benchExportCommand});
    return true;
}();

} // namespace
