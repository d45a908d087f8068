// Commands of the site content: modules, blogs. Each lists the rows its manager window lists,
// through the same list routines.
#include "cli/cli.h"

#include "core/base/textcase.h"
#include "core/content/blogs.h"
#include "core/content/modules.h"
#include "core/db/connection.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Runs a list routine on the main connection and prints its rows with the column names as
// the header line.
int printRows(Invocation& inv, const std::function<void(Query&)>& list)
{
    // Implements the modules and blogs listing commands, both registered during static
    // initialization. Each parses its arguments, resolves the shop and an optional product, and
    // hands a list routine to printRows. printRows runs that routine on a Query of the main
    // connection, then prints the rows with a header line. An SqlError from the routine becomes a
    // CliExit with ExitFailed that carries the statement and the message.
    Query query(*inv.ctx.connection());
    try {
        list(query);
    } catch (const SqlError& e) {
        throw CliExit(ExitFailed, u"Error in Query: "_s + e.sql() + u"\n"_s + e.message());
    }
    inv.printRows(query);
    return ExitOk;
}

int modulesCommand(Invocation& inv)
{
    if (inv.args.isEmpty())
        inv.usageError();
    ModuleFilter filter;
    filter.site = inv.requireSite(inv.args[0]);
    QString product;
    for (int i = 1; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        if (a == QLatin1String("--product")) {
            // A --product given as the last argument has no id and is a usage error rather than
            // being ignored.
            if (i + 1 >= inv.args.size())
                inv.usageError(u"--product needs a product id"_s);
            product = inv.args[++i];
        } else {
            inv.usageError(u"unknown argument: "_s + a);
        }
    }
    inv.requireConnection();
    // The check is isNull, not isEmpty, so an explicit empty --product value is still passed
    // through requireProductId.
    if (!product.isNull())
        filter.productId = inv.requireProductId(product);
    return printRows(inv, [&](Query& q) { ListModules(q, filter); });
}

int blogsCommand(Invocation& inv)
{
    inv.requireArgumentCount(1);
    // "all" in any ASCII case gives a null site, which ListBlogs receives for every shop. Any
    // other text must name a known site.
    const QString site =
        lowerAscii(inv.args[0]) == QLatin1String("all") ? QString() : inv.requireSite(inv.args[0]);
    inv.requireConnection();
    return printRows(inv, [&](Query& q) { ListBlogs(q, site, {}); });
}

const bool registered = [] {
    registerCommand({u"modules"_s, u"SITE [--product ID]"_s,
                     u"lists the content modules of a shop (of one product with --product) as the modules "
                     "manager lists them: a header line of column names, then one tab-separated line per "
                     "module; a backslash, tab, line feed or carriage return in a value is written \\\\, \\t, "
                     "\\n or \\r"_s,
                     modulesCommand});
    registerCommand({u"blogs"_s, u"SITE|all"_s,
                     u"lists the blog entries of a shop (or of every shop), newest first, as the blog manager "
                     "lists them: a header line of column names, then one tab-separated line per blog, values "
                     "escaped as for modules"_s,
                     blogsCommand});
    return true;
}();

} // namespace
