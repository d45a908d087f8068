// Commands of the shop files besides products.csv: pictures-export, custom-fields-export,
// filter-export.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/shopexport/customfields.h"
#include "core/shopexport/exportfile.h"
#include "core/shopexport/exportrun.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/pictures.h"
#include "core/shopexport/productfields.h"
#include "core/text/textcase.h"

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
    return true;
}();

} // namespace
