// Commands of the product names: summary, name.
#include "cli/cli.h"

#include "core/db/productsource.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Both commands take ID SITE through requireProductAndSite and read the product directly from the
// open connection through a DirectProductSource.
const bool registered = [] {
    registerCommand({u"summary"_s, u"ID SITE"_s,
                     u"prints the component summary of a product"_s, [](Invocation& inv) {
                         const auto [id, site] = inv.requireProductAndSite(inv.args);
                         DirectProductSource source(*inv.ctx.connection());
                         // Prints whatever Termeknev_generator returns as a single line; once this
                         // point is reached the command returns 0.
                         inv.out << Termeknev_generator(source, inv.prompter, id, site) << "\n";
                         return 0;
                     }});
    registerCommand({u"name"_s, u"ID SITE"_s,
                     u"prints the full product name for a shop"_s, [](Invocation& inv) {
                         const auto [id, site] = inv.requireProductAndSite(inv.args);
                         DirectProductSource source(*inv.ctx.connection());
                         // Only name builds a Dictionary, using the invocation's untranslated
                         // setting and the prompter.
                         Dictionary dictionary(*inv.ctx.connection(), inv.prompter, inv.untranslated);
                         inv.out << Generate_name(source, dictionary, inv.prompter, id, site) << "\n";
                         return 0;
                     }});
    return true;
}();

} // namespace
