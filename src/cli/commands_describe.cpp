// The product description command: describe.
#include "cli/cli.h"

#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/text/description.h"
#include "core/text/dictionary.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Prints a product's HTML description for one site. takeDescriptionOption turns arguments into
// ExportOptions. Any other argument starting with -- is a usage error, and the rest are
// positional, resolved to an id and a site by requireProductAndSite. An ExportRun for that single
// id uses the invocation's untranslated policy. The product is looked up so that a missing id or
// an SqlError ends with status 1 before GenerateLeiras builds the text.
int describeCommand(Invocation& inv)
{
    ExportOptions options;
    QStringList positional;
    for (const QString& a : inv.args) {
        if (takeDescriptionOption(a, options))
            continue;
        if (a.startsWith(QLatin1String("--")))
            inv.usageError(u"unknown option: %1"_s.arg(a));
        else
            positional.append(a);
    }
    const auto [id, site] = inv.requireProductAndSite(positional);
    ExportRun run(inv.ctx, *inv.ctx.connection(), options, {id});
    run.dictionary().setPolicy(inv.untranslated);
    try {
        if (!run.products().product(id))
            throw CliExit(1, u"No product with id %1"_s.arg(id));
    } catch (const SqlError& e) {
        throw CliExit(1, u"Error in Query: "_s + e.sql() + u"\n"_s + e.message());
    }
    inv.out << GenerateLeiras(run, id, site) << "\n";
    return 0;
}

const bool registered = [] {
    registerCommand({u"describe"_s, u"ID SITE [--no-toggle-script] [--modules] [--blogs]"_s,
                     u"prints the HTML description of product ID for SITE (hu, sk, cz); the options "
                                    "are the export menu's \"Append Toggle Script\" (on unless --no-toggle-script), "
                                    "\"Add Modules\" and \"Add Blogs\""_s,
                     describeCommand});
    return true;
}();

} // namespace
