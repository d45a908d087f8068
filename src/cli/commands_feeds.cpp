// Commands of the comparison-site feeds: feed, and the bench-export-all benchmark.
#include "cli/cli.h"

#include "core/base/textcase.h"
#include "core/db/connection.h"
#include "core/export/benchsupport.h"
#include "core/export/exportcommands.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/export/outputwriting.h"
#include "core/export/productfields.h"
#include "core/feeds/feedoutputs.h"
#include "core/outputs/standardoutputs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <malloc.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Registers two commands: feed, which writes one comparison-site feed for a list of products, and
// bench-export-all, which times the full export on a scratch copy of the catalogue. feed builds a
// registry that holds only the feed outputs and checks the name against it. It parses options into
// ExportOptions and a lock policy, then opens an ExportRun and writes the feed while the shop
// folders are locked. The benchmark wraps every standard output in a TimedOutput, so each write
// and finish adds its elapsed milliseconds to one shared StepTimes. A BenchPrompter answers every
// yes/no question.
OutputRegistry feedRegistry()
{
    OutputRegistry registry;
    addFeedOutputs(registry);
    return registry;
}

// ---- feed ----------------------------------------------------------------------------------

int feedCommand(Invocation& inv)
{
    // Three positional arguments are required (NAME, SITE and the id list); anything after them is
    // read as an option.
    if (inv.args.size() < 3)
        inv.usageError();
    // The name is lowercased before the lookup, so FEED and feed both match; an unknown name gets
    // a usage error that lists every valid key.
    const QString name = lowerAscii(inv.args[0]);
    const OutputRegistry registry = feedRegistry();
    if (!registry.has(name))
        inv.usageError(u"NAME is one of "_s + registry.keys().join(u", "_s));
    const QString site = inv.requireSite(inv.args[1]);
    // The ids are only split here; they are checked against the database after the connection
    // exists, and requireProductIds may hand back a different list.
    QStringList ids = idListArgument(inv.args[2]);
    ExportOptions options;
    FolderLockPolicy lock = commandLineLock();
    // Each extra argument is tried first as a description option, then as a lock-timeout option,
    // which is also given the argument list and the index; an argument neither accepts is a usage
    // error.
    for (int i = 3; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        if (!takeDescriptionOption(a, options) && !applyLockTimeout(inv, lock, inv.args, i))
            inv.usageError(u"unknown option: "_s + a);
    }
    // The feed's own check mark, as the export command has it when it calls the feed.
    options.tick(name);
    inv.requireConnection();
    ids = inv.requireProductIds(ids);
    // The run is built with the checked id list, so the written feed and the printed count both
    // use what requireProductIds returned.
    ExportRun run(inv.ctx, *inv.ctx.connection(), options, ids);
    run.dictionary().setPolicy(inv.untranslated);
    const auto output = registry.create(name);
    // The feed's files go to the folders of its sites (Árgép, Olcsóbbat and Grando always to
    // hu) or of the site given; they are locked in the order the export commands lock them.
    const QStringList sites = output->rules().sites;
    // Locking and writing both happen inside the callback that writeOutputs runs, so every folder
    // is locked before writeOutput starts.
    requireWritten(writeOutputs(inv.ctx, &run, lock, [&](ExportFolders& folders) {
        // Walking the shop option specs instead of the sites list keeps the lock order fixed
        // whatever order the feed lists its sites in; a shop's folder is locked when it is the
        // given site or one of the feed's sites.
        for (const ExportOptionSpec& shop : exportOptions(ExportOptionSpec::Group::Shop))
            if (shop.keyText() == site || sites.contains(shop.keyText()))
                folders.lock(shop.keyText());
        writeOutput(run, *output, ids, site);
    }));
    // The count printed is the size of the id list after the database check.
    inv.out << name << ": " << ids.size() << " products given, files under " << inv.ctx.applicationpath
            << "export/\n";
    return 0;
}

// ---- bench-export-all ----------------------------------------------------------------------

// Seconds per step of the export command, in the order the steps first ran.
class StepTimes {
public:
    // Adds to an existing step with the same name, otherwise appends a new one, so first-run order
    // is kept; the lookup is linear. Example: add("a hu",3), add("b hu",2), add("a hu",4) leaves
    // [a hu 7, b hu 2].
    void add(const QString& step, qint64 ms)
    {
        for (auto& s : m_steps)
            if (s.first == step) {
                s.second += ms;
                return;
            }
        m_steps.append({step, ms});
    }
    const QList<std::pair<QString, qint64>>& steps() const { return m_steps; }

private:
    // Step name with its total in milliseconds, kept as a list of pairs so that insertion order
    // survives.
    QList<std::pair<QString, qint64>> m_steps;
};

// An output of the export command that notes how long its calls take.
class TimedOutput : public ExportOutput {
public:
    // Takes ownership of the wrapped output; the StepTimes is held by reference and must outlive
    // this wrapper.
    TimedOutput(std::unique_ptr<ExportOutput> inner, StepTimes& times) : m_inner(std::move(inner)), m_times(times) {}
    // key and rules pass straight through, so the export treats the wrapper exactly like the
    // output it wraps.
    QString key() const override { return m_inner->key(); }
    OutputRules rules() const override { return m_inner->rules(); }
    void write(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        timed(site, [&] { m_inner->write(run, ids, site); });
    }
    void finish(ExportRun& run, const QString& site) override
    {
        timed(site, [&] { m_inner->finish(run, site); });
    }

private:
    // The step name is the output key plus the site, so writes and finishes of one output for one
    // site add into one entry. If work throws, add is never reached and that call is not recorded.
    void timed(const QString& site, const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        m_times.add(key() + QLatin1Char(' ') + site, timer.elapsed());
    }
    std::unique_ptr<ExportOutput> m_inner;
    StepTimes& m_times;
};

// Answers the export command's question with Yes and passes every message on.
struct BenchPrompter : Prompter {
    // Holds the wrapped prompter by reference; only askYesNo behaves differently, and every other
    // call forwards.
    explicit BenchPrompter(Prompter& inner) : inner(inner) {}
    Prompter& inner;
    void message(const QString& t) override { inner.message(t); }
    // Every confirmation is answered yes without reaching the user, so the unattended benchmark
    // never stops to wait.
    bool askYesNo(const QString&) override { return true; }
    std::optional<QString> askText(const QString& c, const QString& p, const QString& d) override
    {
        return inner.askText(c, p, d);
    }
    std::optional<QString> chooseFile(const QString& c, const QString& f, bool s) override
    {
        return inner.chooseFile(c, f, s);
    }
};

// Resets the process's peak memory figure, so the export's own peak is measured: the memory
// that copying the scratch catalogue freed goes back to the system first.
void resetPeakMemory()
{
    // malloc_trim(0) asks the allocator to release free heap memory to the system before the peak
    // is reset.
    malloc_trim(0);
    QFile clear(u"/proc/self/clear_refs"_s);
    // When the file cannot be opened, the peak is left as it is, so the before-figure may then
    // include earlier use.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Megabytes per second with one decimal; a zero elapsed time prints "?" instead of dividing by
// zero. Example: 50 MB in 2000 ms gives 25.0 MB/s.
QString perSecond(double megabytes, qint64 ms)
{
    return ms > 0 ? QString::number(megabytes / (ms / 1000.0), 'f', 1) + u" MB/s"_s : u"? MB/s"_s;
}

int benchExportAllCommand(Invocation& inv)
{
    const int count = inv.requireBenchCount(u"products"_s);
    inv.requireConnection();
    // Every export file goes under this temporary folder, which is removed when the command
    // returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw CliExit(1, u"No temporary folder: "_s + folder.errorString());
    try {
        // The process id in the scratch database name keeps two benchmarks running at once apart;
        // ScratchCatalog fills it with count products.
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_exportallbench_%1"_s.arg(getpid()), count);
        BenchPrompter prompter(inv.prompter);
        NullProgressFactory progress;
        // A separate context with its own prompter, silent progress, the temporary folder and the
        // scratch settings, so the user's context and export folders stay untouched.
        AppContext bench(prompter, progress);
        bench.applicationpath = folder.path() + QLatin1Char('/');
        bench.settings = scratch.settings();
        scratch.connect(bench);
        // "Export All Items" needs a product marked with "A".
        Query mark(*bench.connection());
        // value(0) gives an empty id when the scratch catalogue has no ids, instead of indexing
        // out of range.
        markBenchProduct(mark, scratch.ids().value(0));
        // The dump is timed on the same scratch settings before the export, so both figures
        // describe the same data.
        const DumpFigures dump = dumpFigures(scratch.settings());

        ExportOptions options;
        OutputRegistry outputs = standardOutputs();
        for (const QString& key : outputs.keys())
            options.tick(key); // the three shops and every feed
        options.addCustomFields = true;
        ExportCommandHooks hooks;
        hooks.useOfflineCopy = [] { return false; }; // the scratch database on the configured server
        hooks.untranslated = UntranslatedPolicy::UseSource;
        StepTimes times;
        // Every output is replaced by a TimedOutput around it; all of them share times, which
        // lives until the steps are printed below.
        outputs.wrapEach([&times](std::unique_ptr<ExportOutput> output) -> std::unique_ptr<ExportOutput> {
            return std::make_unique<TimedOutput>(std::move(output), times);
        });

        // The statement counter and the peak memory are reset just before the timer starts, so
        // only the export itself is measured.
        bench.counter()->reset();
        resetPeakMemory();
        const qint64 memoryBefore = peakMemoryKb();
        QElapsedTimer timer;
        timer.start();
        RunExportCommand(bench, ExportCommand::AllItems, options, {}, outputs, hooks);
        const qint64 exportMs = timer.elapsed();
        const qint64 peak = peakMemoryKb();
        const qint64 statements = bench.counter()->count();
        // Total bytes under the export folder inside the temporary folder; this is the figure
        // behind the MB/s rate.
        const qint64 written = folderBytes(bench.applicationpath + u"export"_s);

        inv.out << "products: " << count
                << " (Export All Items: hu, sk and cz shop files with custom fields and filters, seven feeds)\n";
        inv.out << "export: " << QString::number(exportMs / 1000.0, 'f', 2) << " s, " << megabytes(written)
                << " written (" << perSecond(written / 1e6, exportMs) << ")\n";
        // A negative milliseconds value from dumpFigures marks a dump that could not run.
        if (dump.milliseconds >= 0)
            inv.out << "mariadb-dump of the same database: " << QString::number(dump.milliseconds / 1000.0, 'f', 2)
                    << " s, " << megabytes(dump.bytes) << " written (" << perSecond(dump.bytes / 1e6, dump.milliseconds)
                    << ")\n";
        else
            inv.out << "mariadb-dump of the same database: could not run\n";
        // Statements per product with three decimals; for example, 2500 statements for 1000
        // products prints 2.500.
        inv.out << "statements: " << statements << " (" << QString::number(double(statements) / count, 'f', 3)
                << " per product)\n";
        inv.out << "peak memory: " << peak << " kB (" << memoryBefore << " kB before the export)\n";
        inv.out << "steps (s):";
        // Steps print in the order they first ran, each total converted to seconds with two
        // decimals.
        for (const auto& [step, ms] : times.steps())
            inv.out << " " << step << " " << QString::number(ms / 1000.0, 'f', 2) << ";";
        inv.out << "\n";
    } catch (...) {
        // Any exception from the scratch set-up or the export goes through rethrowBenchFailure;
        // the temporary folder is still removed as the stack unwinds.
        rethrowBenchFailure();
    }
    return 0;
}

// Runs once during static initialisation of this file; the bool only serves to run the lambda.
const bool registered = [] {
    registerCommand({u"feed"_s,
                     u"NAME SITE ID[,ID...] [--no-toggle-script] [--modules] [--blogs] [--lock-timeout SECONDS]"_s,
                     u"writes one comparison-site feed (arukereso, argep, shopmania, olcsobbat, grando, vatera, "
                     "heureka) for those products, as the export commands call it"_s,
                     feedCommand});
    registerCommand({u"bench-export-all"_s, u"N"_s,
                     u"copies the configured catalogue into a scratch database of N products, runs "
                     "\"Export All Items\" with the three shops and the seven feeds into a temporary folder and "
                     "prints its time, megabytes, statements and memory beside mariadb-dump's"_s,
                     benchExportAllCommand});
    return true;
}();

} // namespace
