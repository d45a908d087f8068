#include "core/export/exportcommands.h"

#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/db/snapshot.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/export/outputwriting.h"
#include "core/export/productfields.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

QString offlineQuestion()
{
    return u"Use offline database?"_s;
}

QString exportQuestion(ExportCommand command)
{
    switch (command) {
    case ExportCommand::AllItems:
        return u"Export products? [ALL]"_s;
    case ExportCommand::ListedItems:
        return u"Export only listed items?"_s;
    case ExportCommand::MarkedA:
        return u"Export products?"_s;
    }
    return QString();
}

namespace {

const QString NoMarkedProducts = u"No product selected with the marker \"A\""_s;

// The ids of a statement's first column, in order; a failure is reported and gives what was read.
// The rows are read on a query of their own, so they are gone again when the list is made.
QStringList idList(Prompter& prompter, Query& query, const QString& sql, bool dropDuplicates, bool* hadRows = nullptr)
{
    QStringList ids;
    try {
        Query rows(query.connection());
        rows.setTextRows(true);
        rows.exec(sql);
        if (hadRows)
            *hadRows = !rows.isEmpty();
        ids.reserve(rows.recordCount());
        QSet<QString> seen;
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString id = rows.value(0);
            if (dropDuplicates) {
                if (seen.contains(id))
                    continue;
                seen.insert(id);
            }
            ids.append(id);
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    return ids;
}

// True when a comparison-site feed is ticked (one that writes for `site`, when given).
bool anyFeedTicked(const ExportOptions& options, const OutputRegistry& outputs, const QString& site = QString())
{
    for (const QString& key : outputs.keys()) {
        if (!options.isTicked(key))
            continue;
        const OutputRules rules = outputs.rules(key);
        if (rules.isFeed() && (site.isEmpty() || rules.sites.contains(site)))
            return true;
    }
    return false;
}

// What one command writes for one site, in the order of the calls.
struct SiteStep {
    QString site;
    QStringList shopIds;
    bool shopInChunks = false;             // parts of 1000 ids: 0, 1, ..., (count div 1000) + 1
    std::optional<QStringList> customIds;  // only where the command writes custom fields
    QStringList filterIds;
    QStringList feedIds;                   // the list the first feed of the site gets
    QStringList feeds;                     // the ticked feeds of the site, in the order of the calls
};

struct ExportPlan {
    QList<SiteStep> steps;
    bool toggleScriptPerFeed = false;
    // "Export All Items" without a ticked feed: its shop files get no products.
    bool shopsNeedAFeed = false;
    std::optional<QStringList> deleteMarkersOf;
};

// The lists of a command and what it writes with them; std::nullopt when it stops early
// (after its message).
std::optional<ExportPlan> planOf(ExportCommand command, const ExportOptions& options, const QStringList& listedIds,
                                 const OutputRegistry& outputs, Prompter& prompter, Query& query)
{
    const QString allIdsSql = u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s;
    ExportPlan plan;
    SiteStep hu, sk, cz;
    hu.site = u"hu"_s;
    sk.site = u"sk"_s;
    cz.site = u"cz"_s;
    switch (command) {
    case ExportCommand::AllItems: {
        QStringList all;
        if (anyFeedTicked(options, outputs))
            all = idList(prompter, query, allIdsSql, false);
        else
            plan.shopsNeedAFeed = true;
        bool marked = false;
        QStringList a =
            idList(prompter, query, u"SELECT a_product_id FROM a_betu ORDER BY a_id ASC;"_s, true, &marked);
        if (!marked) {
            prompter.message(NoMarkedProducts);
            return std::nullopt;
        }
        a = withoutProductsForOneFeed(prompter, query, a);
        hu.shopIds = sk.shopIds = cz.shopIds = all;
        hu.shopInChunks = sk.shopInChunks = true;
        hu.customIds = all;
        hu.filterIds = sk.filterIds = all;
        cz.filterIds = a;
        hu.feedIds = sk.feedIds = all;
        if (options.deleteAAfterExport)
            plan.deleteMarkersOf = a;
        break;
    }
    case ExportCommand::ListedItems: {
        const QStringList listed = withoutProductsForOneFeed(prompter, query, listedIds);
        QStringList published;
        if (anyFeedTicked(options, outputs, u"hu"_s))
            published = idList(prompter, query,
                               u"SELECT id FROM laptop_adatbazis WHERE published='1' ORDER BY id DESC;"_s, false);
        if (listed.isEmpty()) {
            prompter.message(u"Nothing to export"_s);
            return std::nullopt;
        }
        for (SiteStep* s : {&hu, &sk, &cz}) {
            s->shopIds = s->filterIds = listed;
            s->customIds = listed;
        }
        hu.feedIds = published;
        sk.feedIds = listed;
        plan.toggleScriptPerFeed = true;
        break;
    }
    case ExportCommand::MarkedA: {
        QStringList all;
        if (anyFeedTicked(options, outputs))
            all = idList(prompter, query, allIdsSql, false);
        bool marked = false;
        QStringList b =
            idList(prompter, query, u"SELECT a_product_id FROM b_betu ORDER BY a_id ASC;"_s, true, &marked);
        if (!marked) {
            prompter.message(NoMarkedProducts);
            return std::nullopt;
        }
        b = withoutProductsForOneFeed(prompter, query, b);
        hu.shopIds = sk.shopIds = cz.shopIds = b;
        hu.customIds = b;
        hu.filterIds = sk.filterIds = cz.filterIds = b;
        hu.feedIds = sk.feedIds = all;
        if (options.deleteAAfterExport)
            plan.deleteMarkersOf = b;
        break;
    }
    }
    for (SiteStep* step : {&hu, &sk, &cz}) {
        if (!options.isTicked(step->site))
            continue;
        for (const QString& key : outputs.feedsOf(step->site))
            if (options.isTicked(key))
                step->feeds.append(key);
        plan.steps.append(*step);
    }
    return plan;
}

// Runs a plan: for each site the shop files (in chunks where the command says so), the
// custom fields, the filters and the site's feeds, each through its registered output.
class PlanRun {
public:
    PlanRun(AppContext& ctx, ExportRun& run, const OutputRegistry& outputs, ExportOptions& options,
            ExportFolders& folders)
        : m_ctx(ctx), m_run(run), m_outputs(outputs), m_options(options), m_folders(folders)
    {
    }

    void run(const ExportPlan& plan)
    {
        for (const ExportOptionSpec& feed : exportOptions(ExportOptionSpec::Group::Feed))
            if (m_options.isTicked(feed.keyText()) && !m_outputs.has(feed.keyText()))
                m_ctx.prompter().message(u"The "_s + feed.titleText()
                                         + u" feed is not available in this version; it was skipped."_s);
        // Every folder the command writes is locked before the first file, in one order.
        for (const SiteStep& step : plan.steps)
            if (writesAnything(step))
                m_folders.lock(step.site);
        for (const SiteStep& step : plan.steps) {
            shop(step);
            if (step.customIds && m_options.addCustomFields)
                call(u"customfields"_s, *step.customIds, step.site);
            if (m_options.exportFilters)
                call(u"filters"_s, step.filterIds, step.site);
            feeds(step, plan.toggleScriptPerFeed);
        }
    }

private:
    bool writesAnything(const SiteStep& step) const
    {
        return !step.shopIds.isEmpty() || (m_options.exportFilters && !step.filterIds.isEmpty())
            || (step.customIds && m_options.addCustomFields && !step.customIds->isEmpty())
            || (!step.feeds.isEmpty() && !step.feedIds.isEmpty());
    }

    ExportOutput* output(const QString& key)
    {
        auto found = m_instances.find(key);
        if (found == m_instances.end())
            found = m_instances.emplace(key, m_outputs.create(key)).first;
        return found->second.get();
    }

    void shop(const SiteStep& step)
    {
        ExportOutput* files = output(step.site);
        if (!files)
            return;
        if (step.shopIds.isEmpty())
            return; // every call would be empty: nothing is written
        if (step.shopInChunks) {
            const int chunks = int(step.shopIds.size() / 1000) + 1;
            for (int k = 0; k <= chunks; ++k)
                write(*files, step.shopIds.mid(qsizetype(k) * 1000, 1000), step.site);
        } else {
            write(*files, step.shopIds, step.site);
        }
        files->finish(m_run, step.site);
        releaseFreedMemory();
    }

    void write(ExportOutput& out, const QStringList& ids, const QString& site)
    {
        if (ids.isEmpty())
            return;
        m_run.prepare(ids);
        out.write(m_run, ids, site);
    }

    void call(const QString& key, const QStringList& ids, const QString& site)
    {
        if (ExportOutput* out = output(key))
            writeOutput(m_run, *out, ids, site);
    }

    // The feeds of a site share one list: after a feed that keeps only the published
    // products, the later feeds get the list without the unpublished ones.
    void feeds(const SiteStep& step, bool toggleScriptPerFeed)
    {
        QStringList ids = step.feedIds;
        for (const QString& key : step.feeds) {
            const OutputRules rules = m_outputs.rules(key);
            if (toggleScriptPerFeed && rules.toggleScriptWhenListed)
                m_options.appendToggleScript = *rules.toggleScriptWhenListed;
            m_run.options() = m_options;
            writeOutput(m_run, *output(key), ids, step.site);
            if (rules.publishedOnly)
                ids = handOverPublished(ids);
        }
    }

    // The hand-over between the feeds of a site: the list without the unpublished products.
    QStringList handOverPublished(const QStringList& ids) { return keepPublished(m_run, ids); }

    AppContext& m_ctx;
    ExportRun& m_run;
    const OutputRegistry& m_outputs;
    ExportOptions& m_options;
    ExportFolders& m_folders;
    std::map<QString, std::unique_ptr<ExportOutput>> m_instances;
};

// The ticked shops of an "Export All Items" without a feed that got no file at all.
QStringList shopsWithoutFiles(const ExportPlan& plan, const AppContext& ctx, const QStringList& staged)
{
    QStringList names;
    for (const SiteStep& step : plan.steps) {
        const QString folder = QDir::cleanPath(exportFolderPath(ctx.applicationpath, step.site));
        const bool written = std::any_of(staged.cbegin(), staged.cend(), [&](const QString& path) {
            return QDir::cleanPath(QFileInfo(path).absolutePath()) == folder;
        });
        if (!written)
            if (const ExportOptionSpec* shop = findExportOption(ExportOptionSpec::Group::Shop, step.site))
                names.append(shop->titleText());
    }
    return names;
}

} // namespace

ExportCommandResult RunExportCommand(AppContext& ctx, ExportCommand command, ExportOptions& options,
                                     const QStringList& listedIds, const OutputRegistry& outputs,
                                     const ExportCommandHooks& hooks)
{
    ExportCommandResult result;
    Prompter& prompter = ctx.prompter();
    if (!prompter.askYesNo(exportQuestion(command)))
        return result;
    if (!ctx.settings)
        return result;

    ConnectionSettings settings = *ctx.settings;
    const bool offline = !isOfficeLan(settings.server)
        && (hooks.useOfflineCopy ? hooks.useOfflineCopy() : prompter.askYesNo(offlineQuestion()));
    if (offline) {
        // An export never reads an old or half-made copy: a failed copy ends the command.
        if (!MakeOfflineBackup(ctx, hooks.offlineTarget))
            return result;
        // The copy on this machine, read with the time-outs and the lost-server rule of the main connection.
        settings.server = hooks.offlineTarget.server;
        settings.port = hooks.offlineTarget.port;
        settings.user = hooks.offlineTarget.user;
        settings.password = hooks.offlineTarget.password;
        settings.database = hooks.offlineTarget.database;
    }
    Connection connection(settings, ctx.counter());
    if (!connection.connect())
        return result;
    result.ran = true;
    Query query(connection);
    // Every file of the command shows the catalogue as it was when the command began.
    std::optional<ReadSnapshot> snapshot;
    try {
        snapshot.emplace(query);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    if (hooks.stopTimers)
        hooks.stopTimers();

    {
        ExportRun run(ctx, connection, options, {}, hooks.useCache);
        run.dictionary().setPolicy(hooks.untranslated);
        const std::optional<ExportPlan> plan = planOf(command, options, listedIds, outputs, prompter, query);
        QStringList shopsLeftEmpty;
        if (plan) {
            const OutputWriteResult written =
                writeOutputs(ctx, &run, hooks.folderLock, [&](ExportFolders& folders) {
                    PlanRun(ctx, run, outputs, options, folders).run(*plan);
                    if (plan->shopsNeedAFeed)
                        shopsLeftEmpty = shopsWithoutFiles(*plan, ctx, folders.stagedPaths());
                });
            result.lockFailed = written.lockFailed;
            result.writeFailures = written.writeFailures;
            if (written.lockFailed)
                prompter.message(written.lockMessage);
            else if (!written.writeFailures.isEmpty())
                prompter.message(u"Error: \r\r"_s + written.writeFailures.join(u"\r"_s));
            else if (!shopsLeftEmpty.isEmpty())
                prompter.message(u"No file was written for "_s + shopsLeftEmpty.join(u", "_s)
                                 + u": \"Export All Items\" exports the products of the shops only when a "
                                   "comparison-site feed is ticked."_s);
        }
        result.delimiterNotes = run.delimiters().notes();
        if (!run.delimiters().isEmpty())
            prompter.message(run.delimiters().summary());
        if (snapshot)
            snapshot->end();
        // The markers go only after an export whose files were all written.
        if (plan && plan->deleteMarkersOf && !result.lockFailed && result.writeFailures.isEmpty())
            Delete_A_Markers(query, prompter, *plan->deleteMarkersOf, QString());
    }

    if (hooks.startTimers)
        hooks.startTimers();
    connection.disconnect();
    return result;
}

} // namespace vornelda
