// Commands of the product names: summary, name.
#include "cli/cli.h"

#include "core/catalog/productsource.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "core/text/textcase.h"

using namespace vornelda;
using namespace vornelda::cli;

namespace {

QString siteArgument(Invocation& inv, const QString& text)
{
    const QString site = lowerAscii(text);
    if (site != QLatin1String("hu") && site != QLatin1String("sk") && site != QLatin1String("cz"))
        inv.usageError(QStringLiteral("SITE is hu, sk or cz"));
    return site;
}

const bool registered = [] {
    registerCommand({QStringLiteral("summary"), QStringLiteral("ID SITE"),
                     QStringLiteral("prints the component summary of a product"), [](Invocation& inv) {
                         if (inv.args.size() != 2)
                             inv.usageError();
                         const QString site = siteArgument(inv, inv.args[1]);
                         inv.requireConnection();
                         DirectProductSource source(*inv.ctx.connection());
                         inv.out << Termeknev_generator(source, inv.prompter, inv.args[0], site) << "\n";
                         return 0;
                     }});
    registerCommand({QStringLiteral("name"), QStringLiteral("ID SITE"),
                     QStringLiteral("prints the full product name for a shop"), [](Invocation& inv) {
                         if (inv.args.size() != 2)
                             inv.usageError();
                         const QString site = siteArgument(inv, inv.args[1]);
                         inv.requireConnection();
                         DirectProductSource source(*inv.ctx.connection());
                         Dictionary dictionary(*inv.ctx.connection(), inv.prompter, inv.untranslated);
                         inv.out << Generate_name(source, dictionary, inv.prompter, inv.args[0], site) << "\n";
                         return 0;
                     }});
    return true;
}();

} // namespace
