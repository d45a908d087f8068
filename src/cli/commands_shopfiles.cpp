// Commands of the shop files besides products.csv: pictures-export, custom-fields-export,
// filter-export.
#include "cli/cli.h"

#include "core/catalog/productids.h"
#include "core/db/connection.h"
#include "core/shopexport/customfields.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/pictures.h"
#include "core/export/productfields.h"
#include "core/base/textcase.h"

#include <functional>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Opens its own query on the given connection and returns the id of every product; idArgument uses
// it when no id list follows SITE.
QStringList allProductIds(Connection& connection)
{
    Query query(connection);
    return AllProductIds(query);
}

// SITE [ID,ID,...]: the ids given, or every product in id order.
QStringList idArgument(Invocation& inv, Connection& connection)
{
    // With only SITE, every product is exported. A given list that splits into nothing is a usage
    // error (exit 2); otherwise requireProductIds checks the ids against the database and throws
    // CliExit with exit 1 when one is not valid.
    if (inv.args.size() < 2)
        return allProductIds(connection);
    const QStringList ids = idListArgument(inv.args[1]);
    if (ids.isEmpty())
        inv.usageError(u"ID,ID,... names at least one product"_s);
    return inv.requireProductIds(ids);
}

using Generator = std::function<void(ExportRun&, const QStringList&, const QString&)>;

// Shared body of the three shop-file commands. It checks SITE and the optional id list, builds an
// ExportRun over those ids with default options, and lets the generator write the site's files. A
// write failure becomes exit status 1 with its message, while other exceptions go up to main.
int runGenerator(Invocation& inv, const Generator& generate)
{
    if (inv.args.isEmpty() || inv.args.size() > 2)
        inv.usageError();
    const QString site = inv.requireSite(inv.args[0]);
    inv.requireConnection();
    Connection& connection = *inv.ctx.connection();
    const QStringList ids = idArgument(inv, connection);
    const QString folder = ensureExportFolder(inv.ctx.applicationpath, site);
    ExportRun run(inv.ctx, connection, ExportOptions{}, ids);
    // The run's dictionary follows --untranslated, so a missing translation asks, uses the source
    // text, or fails, just as the translate command does.
    run.dictionary().setPolicy(inv.untranslated);
    try {
        generate(run, ids, site);
    } catch (const ExportWriteError& e) {
        throw CliExit(1, QString::fromStdString(e.what()));
    }
    // The count printed is the number of ids asked for, not a count of rows the generator wrote.
    inv.out << ids.size() << " products written under " << folder << "\n";
    return 0;
}

// Static initialiser: the commands are registered while this file's globals are set up, before
// main looks up the command name.
const bool registered = [] {
    registerCommand({u"pictures-export"_s, u"SITE [ID,ID,...]"_s,
                     u"writes pictures01.csv ... pictures04.csv of a shop (hu, sk or cz) for the "
                                    "products given, or for every product"_s,
                     [](Invocation& inv) { return runGenerator(inv, writePictureFiles); }});
    registerCommand({u"custom-fields-export"_s, u"SITE [ID,ID,...]"_s,
                     u"writes custom_fields.csv of a shop for the products given, or for every product"_s,
                     [](Invocation& inv) { return runGenerator(inv, Generate_CUSTOM_FIELDS); }});
    registerCommand({u"filter-export"_s, u"SITE [ID,ID,...]"_s,
                     u"writes the filter files and filter_parameters.csv of a shop for the products "
                                    "given, or for every product"_s,
                     [](Invocation& inv) { return runGenerator(inv, Generate_FILTER); }});
    return true;
}();

} // namespace
