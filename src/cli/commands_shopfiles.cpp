// Commands of the shop files besides products.csv: pictures-export, custom-fields-export,
// filter-export, and shopfiles-bench, which prints what a whole run of them costs.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/shopexport/customfields.h"
#include "core/shopexport/exportfile.h"
#include "core/shopexport/exportrun.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/pictures.h"
#include "core/shopexport/productfields.h"
#include "core/text/textcase.h"

#include <QElapsedTimer>
#include <QFile>
#include <functional>

using namespace vornelda;
using namespace vornelda::cli;

namespace {

QString siteArgument(Invocation& inv, const QString& text)
{
    const QString site = lowerAscii(text);
    if (!isShopSite(site))
        inv.usageError(QStringLiteral("SITE is hu, sk or cz"));
    return site;
}

QStringList allProductIds(Connection& connection)
{
    Query query(connection);
    query.exec(QStringLiteral("SELECT id FROM laptop_adatbazis ORDER BY id;"));
    QStringList ids;
    for (query.first(); !query.eof(); query.next())
        ids.append(query.value(QStringLiteral("id")));
    return ids;
}

// SITE [ID,ID,...]: the ids given, or every product in id order.
QStringList idArgument(Invocation& inv, Connection& connection)
{
    if (inv.args.size() < 2)
        return allProductIds(connection);
    QStringList ids;
    for (const QString& id : inv.args[1].split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(id.trimmed());
    return ids;
}

using Generator = std::function<void(ExportRun&, const QStringList&, const QString&)>;

int runGenerator(Invocation& inv, const Generator& generate)
{
    if (inv.args.isEmpty() || inv.args.size() > 2)
        inv.usageError();
    const QString site = siteArgument(inv, inv.args[0]);
    inv.requireConnection();
    Connection& connection = *inv.ctx.connection();
    const QStringList ids = idArgument(inv, connection);
    const QString folder = ensureExportFolder(inv.ctx.applicationpath, site);
    ExportRun run(inv.ctx, connection, ExportOptions{}, ids);
    run.dictionary().setPolicy(inv.untranslated);
    try {
        generate(run, ids, site);
    } catch (const ExportWriteError& e) {
        throw CliExit(1, QString::fromStdString(e.what()));
    }
    inv.out << ids.size() << " products written under " << folder << "\n";
    return 0;
}

// The peak resident memory of the process in kB (0 where the system does not tell).
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

const bool registered = [] {
    registerCommand({QStringLiteral("pictures-export"), QStringLiteral("SITE [ID,ID,...]"),
                     QStringLiteral("writes pictures01.csv ... pictures04.csv of a shop (hu, sk or cz) for the "
                                    "products given, or for every product"),
                     [](Invocation& inv) { return runGenerator(inv, writePictureFiles); }});
    registerCommand({QStringLiteral("custom-fields-export"), QStringLiteral("SITE [ID,ID,...]"),
                     QStringLiteral("writes custom_fields.csv of a shop for the products given, or for every product"),
                     [](Invocation& inv) { return runGenerator(inv, Generate_CUSTOM_FIELDS); }});
    registerCommand({QStringLiteral("filter-export"), QStringLiteral("SITE [ID,ID,...]"),
                     QStringLiteral("writes the filter files and filter_parameters.csv of a shop for the products "
                                    "given, or for every product"),
                     [](Invocation& inv) { return runGenerator(inv, Generate_FILTER); }});
    registerCommand(
        {QStringLiteral("shopfiles-bench"), QStringLiteral("SITE [--no-cache]"),
         QStringLiteral("writes the picture, custom-field and filter files of a shop for every product and prints "
                        "the statements, time and peak memory it took"),
         [](Invocation& inv) {
             bool useCache = true;
             QStringList positional;
             for (const QString& a : inv.args) {
                 if (a == QLatin1String("--no-cache"))
                     useCache = false;
                 else if (a.startsWith(QLatin1String("--")))
                     inv.usageError(QStringLiteral("unknown option: ") + a);
                 else
                     positional.append(a);
             }
             if (positional.size() != 1)
                 inv.usageError();
             const QString site = siteArgument(inv, positional[0]);
             inv.requireConnection();
             Connection& connection = *inv.ctx.connection();
             const QStringList ids = allProductIds(connection);
             if (ids.isEmpty())
                 throw CliExit(1, QStringLiteral("There are no products to export."));
             ensureExportFolder(inv.ctx.applicationpath, site);

             const auto counter = connection.counter();
             const qint64 memoryBefore = peakMemoryKb();
             counter->reset();
             QElapsedTimer timer;
             timer.start();
             qint64 pictureStatements = 0;
             qint64 customFieldStatements = 0;
             {
                 ExportRun run(inv.ctx, connection, ExportOptions{}, ids, useCache);
                 run.dictionary().setPolicy(inv.untranslated);
                 try {
                     writePictureFiles(run, ids, site);
                     pictureStatements = counter->count();
                     Generate_CUSTOM_FIELDS(run, ids, site);
                     customFieldStatements = counter->count() - pictureStatements;
                     Generate_FILTER(run, ids, site);
                 } catch (const ExportWriteError& e) {
                     throw CliExit(1, QString::fromStdString(e.what()));
                 }
             }
             const qint64 ms = timer.elapsed();
             const qint64 statements = counter->count();
             const double n = static_cast<double>(ids.size());
             inv.out << "products: " << ids.size() << ", site " << site << (useCache ? ", run cache" : ", no cache")
                     << "\n";
             inv.out << "statements: " << statements << " (" << QString::number(statements / n, 'f', 3)
                     << " per product; pictures " << pictureStatements << ", custom fields " << customFieldStatements
                     << ", filters " << statements - pictureStatements - customFieldStatements << ")\n";
             inv.out << "time: " << ms << " ms (" << QString::number(ms / n, 'f', 2) << " ms per product)\n";
             inv.out << "peak memory: " << peakMemoryKb() << " kB (" << memoryBefore << " kB before the run)\n";
             return 0;
         }});
    return true;
}();

} // namespace
