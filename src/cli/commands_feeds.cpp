// Commands of the comparison-site feeds: feed, and the bench-export-all benchmark.
#include "cli/cli.h"

#include "core/base/textcase.h"
#include "core/db/connection.h"
#include "core/db/sqlscript.h"
#include "core/export/exportcommands.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/exportrun.h"
#include "core/export/offlinebackup.h"
#include "core/export/productfields.h"
#include "core/feeds/feedoutputs.h"
#include "core/shopexport/shopgenerators.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

OutputRegistry feedRegistry()
{
    OutputRegistry registry;
    addFeedOutputs(registry);
    return registry;
}

// ---- feed ----------------------------------------------------------------------------------

int feedCommand(Invocation& inv)
{
    if (inv.args.size() < 3)
        inv.usageError();
    const QString name = lowerAscii(inv.args[0]);
    const QString site = lowerAscii(inv.args[1]);
    const OutputRegistry registry = feedRegistry();
    if (!registry.has(name))
        inv.usageError(u"NAME is one of "_s + feedKeys().join(u", "_s));
    if (!isShopSite(site))
        inv.usageError(u"SITE is hu, sk or cz"_s);
    QStringList ids;
    for (const QString& id : inv.args[2].split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(id.trimmed());
    ExportOptions options;
    for (int i = 3; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        if (a == QLatin1String("--no-toggle-script"))
            options.appendToggleScript = false;
        else if (a == QLatin1String("--modules"))
            options.addModules = true;
        else if (a == QLatin1String("--blogs"))
            options.addBlogs = true;
        else
            inv.usageError(u"unknown option: "_s + a);
    }
    // The feed's own check mark, as the export command has it when it calls the feed.
    if (const ExportOptionSpec* spec = findExportOption(ExportOptionSpec::Group::Feed, name))
        options.*(spec->member) = true;
    inv.requireConnection();
    ExportRun run(inv.ctx, *inv.ctx.connection(), options, ids);
    run.dictionary().setPolicy(inv.untranslated);
    const auto output = registry.create(name);
    try {
        ensureExportFolder(inv.ctx.applicationpath, site);
        run.prepare(ids);
        output->write(run, ids, site);
        output->finish(run, site);
    } catch (const ExportWriteError& e) {
        throw CliExit(1, u"Writing "_s + e.path() + u" failed: "_s + e.message());
    }
    inv.out << name << ": " << ids.size() << " products given, files under " << inv.ctx.applicationpath
            << "export/\n";
    return 0;
}

// ---- bench-export-all ----------------------------------------------------------------------

// The export command with the real feeds: the shop files through the shop generators, every
// feed through its output. Notes the time each step takes.
class AllGenerators : public ShopGenerators {
public:
    void shopExport(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        timed(u"shop files "_s + site, [&] { ShopGenerators::shopExport(run, ids, site); });
    }
    void finishShopExport(ExportRun& run, const QString& site) override
    {
        timed(u"shop files "_s + site, [&] { ShopGenerators::finishShopExport(run, site); });
    }
    void customFields(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        timed(u"custom fields "_s + site, [&] { ShopGenerators::customFields(run, ids, site); });
    }
    void filters(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        timed(u"filters "_s + site, [&] { ShopGenerators::filters(run, ids, site); });
    }
    bool feed(ExportRun& run, const QString& name, const QStringList& ids, const QString& site) override
    {
        const auto output = m_registry.create(lowerAscii(name));
        if (!output)
            return false;
        timed(lowerAscii(name), [&] {
            output->write(run, ids, site);
            output->finish(run, site);
        });
        return true;
    }
    // Seconds per step, in the order the steps first ran.
    QList<std::pair<QString, qint64>> steps;

private:
    void timed(const QString& step, const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 ms = timer.elapsed();
        for (auto& s : steps)
            if (s.first == step) {
                s.second += ms;
                return;
            }
        steps.append({step, ms});
    }
    OutputRegistry m_registry = feedRegistry();
};

// Answers the export command's question with Yes, stays on the configured server and passes
// every message on.
struct BenchPrompter : Prompter {
    explicit BenchPrompter(Prompter& inner) : inner(inner) {}
    Prompter& inner;
    void message(const QString& t) override { inner.message(t); }
    bool askYesNo(const QString& t) override { return t != QLatin1String("Use offline database?"); }
    std::optional<QString> askText(const QString& c, const QString& p, const QString& d) override
    {
        return inner.askText(c, p, d);
    }
    std::optional<QString> chooseFile(const QString& c, const QString& f, bool s) override
    {
        return inner.chooseFile(c, f, s);
    }
};

QStringList tableColumns(Query& q, const QString& database, const QString& table)
{
    q.exec(u"SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA="_s + sqlQuote(database)
           + u" AND TABLE_NAME="_s + sqlQuote(table) + u" ORDER BY ORDINAL_POSITION;"_s);
    QStringList columns;
    for (q.first(); !q.eof(); q.next())
        columns.append(QLatin1Char('`') + q.value(0) + QLatin1Char('`'));
    return columns;
}

// `count` products copied from the source catalogue as often as needed, ids moved on by the
// source's highest id per copy, with their companion rows and the reference tables.
void fillScratchDatabase(Query& q, const QString& source, const QString& target, int count)
{
    static const char* const reference[] = {"categories", "category_implications", "laptop_adatbazis_forditasok",
                                            "exchange_rates", "taxes", "profit_margins", "german_retailers",
                                            "nagyraktar_kulcsszavak", "nagyraktarak", "custom_fields_hu",
                                            "custom_fields_sk", "custom_fields_cz", "blogs", "exclusion_warehouse"};
    for (const char* table : reference)
        q.exec(u"INSERT INTO %1.%3 SELECT * FROM %2.%3;"_s.arg(target, source, QString::fromLatin1(table)));
    q.exec(u"SELECT COUNT(*), MAX(id) FROM %1.laptop_adatbazis;"_s.arg(source));
    const int sourceCount = q.value(0).toInt();
    const qint64 step = q.value(1).toLongLong();
    if (sourceCount == 0)
        throw CliExit(1, u"The configured database holds no products to copy."_s);
    static const std::pair<const char*, const char*> perProduct[] = {
        {"product_categories", "prod_cat_product_id"}, {"product_valuta", "prod_val_product_id"},
        {"fix_arak", "fix_product_id"},                {"product_raktaron", "prod_rak_product_id"},
        {"product_custom_fields", "pcf_product_id"},   {"extra_jellemzo", "ex_product_id"},
        {"modules_hu", "mod_product_id"},              {"modules_sk", "mod_product_id"},
        {"modules_cz", "mod_product_id"},              {"product_blogs", "prod_blog_product_id"}};
    const QStringList productColumns = tableColumns(q, source, u"laptop_adatbazis"_s);
    const int copies = (count + sourceCount - 1) / sourceCount;
    for (int k = 0; k < copies; ++k) {
        const qint64 offset = k * step;
        QStringList select = productColumns;
        select[0] = u"`id` + %1"_s.arg(offset);
        q.exec(u"INSERT INTO %1.laptop_adatbazis SELECT %2 FROM %3.laptop_adatbazis;"_s.arg(
            target, select.join(QLatin1Char(',')), source));
        for (const auto& [table, column] : perProduct) {
            const QStringList into = tableColumns(q, source, QString::fromLatin1(table)).mid(1);
            QStringList from = into;
            const int at = int(from.indexOf(QLatin1Char('`') + QString::fromLatin1(column) + QLatin1Char('`')));
            from[at] = u"CAST(`%1` + %2 AS CHAR)"_s.arg(QString::fromLatin1(column)).arg(offset);
            q.exec(u"INSERT INTO %1.%2 (%3) SELECT %4 FROM %5.%2 WHERE `%6` REGEXP '^[0-9]+$';"_s.arg(
                target, QString::fromLatin1(table), into.join(QLatin1Char(',')), from.join(QLatin1Char(',')), source,
                QString::fromLatin1(column)));
        }
    }
    q.exec(u"DELETE FROM %1.laptop_adatbazis ORDER BY id DESC LIMIT %2;"_s.arg(target).arg(copies * sourceCount - count));
}

qint64 peakMemoryKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Resets the peak memory figure of the process, so the export's own peak is measured.
void resetPeakMemory()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct DumpFigures {
    qint64 milliseconds = -1; // -1 when mariadb-dump can't run
    qint64 bytes = 0;
};

// mariadb-dump of the database into a file: its time and size.
DumpFigures dumpFigures(const ConnectionSettings& s, const QString& folder)
{
    DumpFigures figures;
    const QString dump = QStandardPaths::findExecutable(u"mariadb-dump"_s);
    if (dump.isEmpty())
        return figures;
    ClientOptionsFile options(s);
    const QString file = QDir(folder).filePath(u"dump.sql"_s);
    QProcess p;
    p.setStandardOutputFile(file);
    QElapsedTimer timer;
    timer.start();
    p.start(dump, {options.argument(), u"--default-character-set=utf8mb4"_s, u"--single-transaction"_s, s.database});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return figures;
    figures.milliseconds = timer.elapsed();
    figures.bytes = QFileInfo(file).size();
    QFile::remove(file);
    return figures;
}

qint64 treeBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

QString mb(qint64 bytes)
{
    return QString::number(bytes / 1e6, 'f', 1) + u" MB"_s;
}

int benchExportAllCommand(Invocation& inv)
{
    if (inv.args.size() != 1)
        inv.usageError();
    bool ok = false;
    const int count = inv.args[0].toInt(&ok);
    if (!ok || count < 1)
        inv.usageError(u"N is a positive number of products"_s);
    inv.requireConnection();
    const QString source = inv.ctx.settings->database;
    const QString scratch = u"vornelda_benchall_%1"_s.arg(getpid());
    Query admin(*inv.ctx.connection());
    ConnectionSettings settings = *inv.ctx.settings;
    settings.database = scratch;
    const auto drop = [&] {
        try {
            admin.exec(u"DROP DATABASE IF EXISTS "_s + scratch + QLatin1Char(';'));
        } catch (const SqlError&) {
        }
    };
    QTemporaryDir folder;
    if (!folder.isValid())
        throw CliExit(1, u"No temporary folder: "_s + folder.errorString());
    try {
        admin.exec(u"CREATE DATABASE "_s + scratch + u" CHARACTER SET utf8mb4;"_s);
        BenchPrompter prompter(inv.prompter);
        NullProgressFactory progress;
        AppContext bench(prompter, progress);
        bench.applicationpath = folder.path() + QLatin1Char('/');
        bench.settings = settings;
        if (!bench.connectWith(settings))
            throw CliExit(1, u"Cannot open "_s + scratch);
        createMissingTables(*bench.connection());
        Query q(*bench.connection());
        fillScratchDatabase(q, source, scratch, count);
        // "Export All Items" needs a product marked with "A".
        q.exec(u"INSERT INTO a_betu (a_product_id) SELECT MAX(id) FROM laptop_adatbazis;"_s);

        ExportOptions options;
        options.shopHu = options.shopSk = options.shopCz = true;
        options.arukereso = options.argep = options.shopmania = options.olcsobbat = options.grando =
            options.vatera = options.heureka = true;
        options.addCustomFields = true;
        ExportCommandHooks hooks;
        hooks.untranslated = UntranslatedPolicy::UseSource;
        AllGenerators generators;

        bench.counter()->reset();
        resetPeakMemory();
        const qint64 memoryBefore = peakMemoryKb();
        QElapsedTimer timer;
        timer.start();
        RunExportCommand(bench, ExportCommand::AllItems, options, {}, generators, hooks);
        const qint64 exportMs = timer.elapsed();
        const qint64 peak = peakMemoryKb();
        const qint64 statements = bench.counter()->count();
        const qint64 written = treeBytes(bench.applicationpath + u"export"_s);
        const DumpFigures dump = dumpFigures(settings, folder.path());

        const double exportMbPerS = exportMs > 0 ? written / 1e6 / (exportMs / 1000.0) : 0.0;
        const double dumpMbPerS = dump.milliseconds > 0 ? dump.bytes / 1e6 / (dump.milliseconds / 1000.0) : 0.0;
        inv.out << "products: " << count
                << " (Export All Items: hu, sk and cz shop files with custom fields and filters, seven feeds)\n";
        inv.out << "export: " << QString::number(exportMs / 1000.0, 'f', 2) << " s, " << mb(written) << " written ("
                << QString::number(exportMbPerS, 'f', 1) << " MB/s)\n";
        if (dump.milliseconds >= 0)
            inv.out << "mariadb-dump of the same database: " << QString::number(dump.milliseconds / 1000.0, 'f', 2)
                    << " s, " << mb(dump.bytes) << " written (" << QString::number(dumpMbPerS, 'f', 1)
                    << " MB/s)\n";
        else
            inv.out << "mariadb-dump of the same database: could not run\n";
        inv.out << "statements: " << statements << " (" << QString::number(double(statements) / count, 'f', 3)
                << " per product)\n";
        inv.out << "peak memory: " << peak << " kB (" << memoryBefore << " kB before the export)\n";
        inv.out << "steps (s):";
        for (const auto& [step, ms] : generators.steps)
            inv.out << " " << step << " " << QString::number(ms / 1000.0, 'f', 2) << ";";
        inv.out << "\n";
    } catch (const SqlError& e) {
        drop();
        throw CliExit(1, u"Statement failed: "_s + e.sql().left(300) + QLatin1Char('\n') + e.message());
    } catch (...) {
        drop();
        throw;
    }
    drop();
    return 0;
}

const bool registered = [] {
    registerCommand({u"feed"_s, u"NAME SITE ID[,ID...] [--no-toggle-script] [--modules] [--blogs]"_s,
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
