#include "core/export/exportcommands.h"

#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/db/snapshot.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QSet>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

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
QStringList idList(Prompter& prompter, Query& query, const QString& sql, bool dropDuplicates, bool* hadRows = nullptr)
{
    QStringList ids;
    try {
        query.exec(sql);
        if (hadRows)
            *hadRows = !query.isEmpty();
        QSet<QString> seen;
        for (query.first(); !query.eof(); query.next()) {
            const QString id = query.value(0);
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

// The site a feed writes for: the Slovak feed for sk, the others for hu.
QString feedSite(const QString& feed)
{
    return feed == QLatin1String("heureka") ? u"sk"_s : u"hu"_s;
}

// What the listed-items command does to "Append Toggle Script" before a feed: 1 ticks it,
// 0 removes the tick, -1 leaves it.
int toggleScriptBefore(const QString& feed)
{
    static const QHash<QString, int> rule = {{u"arukereso"_s, 1}, {u"argep"_s, 1}, {u"shopmania"_s, 0},
                                             {u"olcsobbat"_s, 0}, {u"grando"_s, 1}, {u"vatera"_s, -1}};
    return rule.value(feed, -1);
}

// What one command writes for one site, in the order of the calls.
struct SiteStep {
    QString site;
    QStringList shopIds;
    bool shopInChunks = false;             // parts of 1000 ids: 0, 1, ..., (count div 1000) + 1
    std::optional<QStringList> customIds;  // only where the command writes custom fields
    QStringList filterIds;
    QStringList feedIds;                   // one list object for the feeds of the site
};

struct ExportPlan {
    QList<SiteStep> steps;
    bool toggleScriptPerFeed = false;
    std::optional<QStringList> deleteMarkersOf;
};

// The lists of a command and what it writes with them; std::nullopt when it stops early
// (after its message).
std::optional<ExportPlan> planOf(ExportCommand command, const ExportOptions& options, const QStringList& listedIds,
                                 Prompter& prompter, Query& query)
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
        if (options.anyHuFeed() || options.heureka)
            all = idList(prompter, query, allIdsSql, false);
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
        if (options.anyHuFeed())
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
        if (options.anyHuFeed() || options.heureka)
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
    if (options.shopHu)
        plan.steps.append(hu);
    if (options.shopSk)
        plan.steps.append(sk);
    if (options.shopCz)
        plan.steps.append(cz);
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

    void run(ExportPlan& plan)
    {
        // Every folder the command writes is locked before the first file, in one order.
        for (const SiteStep& step : std::as_const(plan.steps))
            if (writesAnything(step))
                m_folders.lock(step.site);
        for (SiteStep& step : plan.steps) {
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
        if (!step.shopIds.isEmpty() || (m_options.exportFilters && !step.filterIds.isEmpty())
            || (step.customIds && m_options.addCustomFields && !step.customIds->isEmpty()))
            return true;
        if (step.feedIds.isEmpty())
            return false;
        for (const ExportOptionSpec& feed : exportOptions(ExportOptionSpec::Group::Feed))
            if (m_options.*feed.member && feedSite(feed.keyText()) == step.site)
                return true;
        return false;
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
    }

    void write(ExportOutput& out, const QStringList& ids, const QString& site)
    {
        if (ids.isEmpty())
            return;
        ensureExportFolder(m_ctx.applicationpath, site);
        m_run.prepare(ids);
        out.write(m_run, ids, site);
    }

    void call(const QString& key, const QStringList& ids, const QString& site)
    {
        if (ids.isEmpty())
            return;
        if (ExportOutput* out = output(key)) {
            write(*out, ids, site);
            out->finish(m_run, site);
        }
    }

    void feeds(SiteStep& step, bool toggleScriptPerFeed)
    {
        for (const ExportOptionSpec& feed : exportOptions(ExportOptionSpec::Group::Feed)) {
            const QString key = feed.keyText();
            if (!(m_options.*feed.member) || feedSite(key) != step.site)
                continue;
            if (toggleScriptPerFeed && toggleScriptBefore(key) >= 0)
                m_options.appendToggleScript = toggleScriptBefore(key) == 1;
            m_run.options() = m_options;
            ExportOutput* out = output(key);
            if (!out) {
                m_ctx.prompter().message(u"The "_s + feed.titleText()
                                         + u" feed is not available in this version; it was skipped."_s);
                continue;
            }
            ensureExportFolder(m_ctx.applicationpath, step.site);
            m_run.prepare(step.feedIds);
            m_run.setCommandList(&step.feedIds);
            const QStringList ids = step.feedIds; // the feed may filter the shared list as it goes
            out->write(m_run, ids, step.site);
            out->finish(m_run, step.site);
            m_run.setCommandList(nullptr);
        }
    }

    AppContext& m_ctx;
    ExportRun& m_run;
    const OutputRegistry& m_outputs;
    ExportOptions& m_options;
    ExportFolders& m_folders;
    std::map<QString, std::unique_ptr<ExportOutput>> m_instances;
};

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
    if (!isOfficeLan(settings.server) && prompter.askYesNo(u"Use offline database?"_s)) {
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
        ExportFolders folders(ctx.applicationpath, ctx.progress(), prompter, hooks.folderLock);
        ExportRun run(ctx, connection, options, {}, hooks.useCache);
        run.dictionary().setPolicy(hooks.untranslated);
        run.setStaging(&folders);
        std::optional<ExportPlan> plan;
        try {
            plan = planOf(command, options, listedIds, prompter, query);
            if (plan) {
                PlanRun(ctx, run, outputs, options, folders).run(*plan);
                // The files of the command replace the previous ones together.
                result.writeFailures = folders.commitAll();
                if (!result.writeFailures.isEmpty())
                    prompter.message(u"Error: \r\r"_s + result.writeFailures.join(u"\r"_s));
            }
        } catch (const ExportLockError& e) {
            result.lockFailed = true;
            prompter.message(e.text());
        } catch (const ExportWriteError& e) {
            // A file that can't be written ends the command; every previous file stays whole.
            result.writeFailures.append(e.path() + u": "_s + e.message());
            prompter.message(u"Error: \r\r"_s + e.path() + u"\r\r"_s + e.message());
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
