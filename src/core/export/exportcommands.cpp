#include "core/export/exportcommands.h"

#include "core/catalog/markers.h"
#include "core/db/batchreader.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/base/textcase.h"

#include <QHash>
#include <QSet>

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

bool isForOneFeedOnly(Prompter& prompter, Query& query, const QString& id)
{
    const QString sql = u"SELECT sorszam FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + QLatin1Char(';');
    try {
        query.exec(sql);
        return containsIgnoreCaseAscii(query.value(u"sorszam"_s), u"akc"_s);
    } catch (const SqlError&) {
        Exception_Found_Short(prompter, sql);
        return false;
    }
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

// Leaves out the products reserved for one feed. The serial codes are read in batches; an
// id the batch can't answer (a batch that failed, an id the server reads otherwise than it
// is written) is looked up on its own, so each failure is reported.
QStringList withoutProductsForOneFeed(Prompter& prompter, Query& query, const QStringList& ids)
{
    BatchReader reader(query.connection(), RunOrder::of(ids), 1000);
    QHash<QString, QString> serials;
    QSet<QString> answered, tried;
    for (const QString& id : ids) {
        if (tried.contains(id))
            continue;
        const QStringList batch = reader.batchFor(id);
        if (batch.isEmpty())
            continue;
        tried.unite(QSet<QString>(batch.cbegin(), batch.cend()));
        try {
            const BatchRows rows = reader.rowsById(
                batch,
                [](const QString& inList) -> QString {
                    return u"SELECT id, sorszam FROM laptop_adatbazis WHERE id IN ("_s + inList + u");"_s;
                },
                1);
            for (const QString& x : batch) {
                answered.insert(x);
                if (const auto& r = rows.of(x); !r.isEmpty())
                    serials.insert(x, r.first().first());
            }
        } catch (const SqlError&) {
        }
    }
    QStringList kept;
    for (const QString& id : ids) {
        const bool akc = answered.contains(id) ? containsIgnoreCaseAscii(serials.value(id), u"akc"_s)
                                               : isForOneFeedOnly(prompter, query, id);
        if (!akc)
            kept.append(id);
    }
    return kept;
}

class CommandRun {
public:
    CommandRun(AppContext& ctx, ExportRun& run, ExportGenerators& gen, ExportOptions& options)
        : m_ctx(ctx), m_run(run), m_gen(gen), m_options(options)
    {
    }

    void shop(const QStringList& ids, const QString& site)
    {
        if (ids.isEmpty())
            return;
        folder(site);
        m_run.prepare(ids);
        m_gen.shopExport(m_run, ids, site);
        m_shopsTouched.insert(site);
    }
    // Chunks of 1000 ids: 0, 1, ..., (count div 1000) + 1; every chunk's lines reach the files.
    void shopInChunks(const QStringList& ids, const QString& site)
    {
        const int chunks = int(ids.size() / 1000) + 1;
        for (int k = 0; k <= chunks; ++k)
            shop(ids.mid(qsizetype(k) * 1000, 1000), site);
    }
    void finishShops()
    {
        for (const char* site : {"hu", "sk", "cz"})
            if (m_shopsTouched.contains(QString::fromLatin1(site)))
                m_gen.finishShopExport(m_run, QString::fromLatin1(site));
        m_shopsTouched.clear();
    }
    void customFields(const QStringList& ids, const QString& site)
    {
        if (!m_options.addCustomFields || ids.isEmpty())
            return;
        folder(site);
        m_run.prepare(ids);
        m_gen.customFields(m_run, ids, site);
    }
    void filters(const QStringList& ids, const QString& site)
    {
        if (!m_options.exportFilters || ids.isEmpty())
            return;
        folder(site);
        m_run.prepare(ids);
        m_gen.filters(m_run, ids, site);
    }
    void feed(bool ticked, const QString& name, const QString& caption, const QStringList& ids, const QString& site)
    {
        if (!ticked)
            return;
        folder(site);
        m_run.options() = m_options;
        m_run.prepare(ids);
        if (!m_gen.feed(m_run, name, ids, site))
            m_ctx.prompter().message(u"The "_s + caption
                                     + u" feed is not available in this version; it was skipped."_s);
    }
    // The six Hungarian feeds in their order; `toggle` sets "Append Toggle Script" before each
    // feed the way the listed-items command does.
    void huFeeds(const QStringList& ids, bool toggle)
    {
        const QString hu = u"hu"_s;
        const struct {
            bool ticked;
            const char* name;
            const char* caption;
            int toggleScript; // 1 tick, 0 untick, -1 unchanged
        } feeds[] = {{m_options.arukereso, "Arukereso", "Arukereső", 1}, {m_options.argep, "Argep", "Árgép", 1},
                     {m_options.shopmania, "ShopMania", "ShopMania", 0}, {m_options.olcsobbat, "Olcsobbat", "Olcsóbbat", 0},
                     {m_options.grando, "Grando", "Grando", 1},          {m_options.vatera, "Vatera", "Vatera", -1}};
        for (const auto& f : feeds) {
            if (!f.ticked)
                continue;
            if (toggle && f.toggleScript >= 0)
                m_options.appendToggleScript = f.toggleScript == 1;
            feed(true, QString::fromLatin1(f.name), QString::fromUtf8(f.caption), ids, hu);
        }
    }

private:
    void folder(const QString& site) { ensureExportFolder(m_ctx.applicationpath, site); }

    AppContext& m_ctx;
    ExportRun& m_run;
    ExportGenerators& m_gen;
    ExportOptions& m_options;
    QSet<QString> m_shopsTouched;
};

} // namespace

bool RunExportCommand(AppContext& ctx, ExportCommand command, ExportOptions& options, const QStringList& listedIds,
                      ExportGenerators& generators, const ExportCommandHooks& hooks)
{
    Prompter& prompter = ctx.prompter();
    if (!prompter.askYesNo(exportQuestion(command)))
        return false;
    if (!ctx.settings)
        return false;

    ConnectionSettings settings = *ctx.settings;
    if (!isOfficeLan(settings.server) && prompter.askYesNo(u"Use offline database?"_s)) {
        MakeOfflineBackup(ctx, hooks.offlineTarget);
        settings = ConnectionSettings{hooks.offlineTarget.server, hooks.offlineTarget.port, hooks.offlineTarget.user,
                                      hooks.offlineTarget.password, hooks.offlineTarget.database};
    }
    Connection connection(settings, ctx.counter());
    if (!connection.connect())
        return false;
    Query query(connection);
    if (hooks.stopTimers)
        hooks.stopTimers();

    ExportRun run(ctx, connection, options, {}, hooks.useCache);
    run.dictionary().setPolicy(hooks.untranslated);
    CommandRun c(ctx, run, generators, options);
    const QString hu = u"hu"_s, sk = u"sk"_s, cz = u"cz"_s;
    const QString allIdsSql = u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s;

    try {
        switch (command) {
        case ExportCommand::AllItems: {
            QStringList all;
            if (options.anyHuFeed() || options.heureka)
                all = idList(prompter, query, allIdsSql, false);
            bool marked = false;
            QStringList a = idList(prompter, query, u"SELECT a_product_id FROM a_betu ORDER BY a_id ASC;"_s, true, &marked);
            if (!marked) {
                prompter.message(NoMarkedProducts);
                break;
            }
            a = withoutProductsForOneFeed(prompter, query, a);
            if (options.shopHu) {
                c.shopInChunks(all, hu);
                c.finishShops();
                c.customFields(all, hu);
                c.filters(all, hu);
                c.huFeeds(all, false);
            }
            if (options.shopSk) {
                c.shopInChunks(all, sk);
                c.finishShops();
                c.filters(all, sk);
                c.feed(options.heureka, u"Heureka"_s, u"Heureka"_s, all, sk);
            }
            if (options.shopCz) {
                c.shop(all, cz);
                c.finishShops();
                c.filters(a, cz);
            }
            if (options.deleteAAfterExport)
                Delete_A_Markers(prompter, query, a, QString());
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
                break;
            }
            if (options.shopHu) {
                c.shop(listed, hu);
                c.finishShops();
                c.customFields(listed, hu);
                c.filters(listed, hu);
                c.huFeeds(published, true);
            }
            if (options.shopSk) {
                c.shop(listed, sk);
                c.finishShops();
                c.customFields(listed, sk);
                c.filters(listed, sk);
                c.feed(options.heureka, u"Heureka"_s, u"Heureka"_s, listed, sk);
            }
            if (options.shopCz) {
                c.shop(listed, cz);
                c.finishShops();
                c.customFields(listed, cz);
                c.filters(listed, cz);
            }
            break;
        }
        case ExportCommand::MarkedA: {
            QStringList all;
            if (options.anyHuFeed() || options.heureka)
                all = idList(prompter, query, allIdsSql, false);
            bool marked = false;
            QStringList b = idList(prompter, query, u"SELECT a_product_id FROM b_betu ORDER BY a_id ASC;"_s, true, &marked);
            if (!marked) {
                prompter.message(NoMarkedProducts);
                break;
            }
            b = withoutProductsForOneFeed(prompter, query, b);
            if (options.shopHu) {
                c.shop(b, hu);
                c.finishShops();
                c.customFields(b, hu);
                c.filters(b, hu);
                c.huFeeds(all, false);
            }
            if (options.shopSk) {
                c.shop(b, sk);
                c.finishShops();
                c.filters(b, sk);
                c.feed(options.heureka, u"Heureka"_s, u"Heureka"_s, all, sk);
            }
            if (options.shopCz) {
                c.shop(b, cz);
                c.finishShops();
                c.filters(b, cz);
            }
            if (options.deleteAAfterExport)
                Delete_A_Markers(prompter, query, b, QString());
            break;
        }
        }
    } catch (const ExportWriteError& e) {
        // A file that can't be written ends the command; the files not yet completed keep
        // their previous contents.
        prompter.message(u"Error: \r\r"_s + e.path() + u"\r\r"_s + e.message());
    }

    if (hooks.startTimers)
        hooks.startTimers();
    connection.disconnect();
    return true;
}

} // namespace vornelda
