// Commands of the price calculation: price, calc-price, price-bench.
#include "cli/cli.h"

#include "core/catalog/productids.h"
#include "core/db/connection.h"
#include "core/pricing/cachedpricedata.h"
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/base/textcase.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Registered during static initialisation, like the other command files; each lambda is the body
// of one command.
const bool registered = [] {
    registerCommand({u"price"_s, u"ID SITE [--previous-net] [--no-fixed]"_s,
                     u"prints the gross price of a product in a shop (hu, sk or cz)"_s,
                     [](Invocation& inv) {
                         QStringList positional;
                         bool previousNet = false;
                         bool fixedAllowed = true;
                         // Options and positional arguments may be mixed in any order; only the
                         // positional ones are passed to requireProductAndSite.
                         for (const QString& a : inv.args) {
                             if (a == QLatin1String("--previous-net"))
                                 previousNet = true;
                             else if (a == QLatin1String("--no-fixed"))
                                 fixedAllowed = false;
                             else if (a.startsWith(QLatin1String("--")))
                                 inv.usageError(u"unknown option: "_s + a);
                             else
                                 positional.append(a);
                         }
                         const auto [id, site] = inv.requireProductAndSite(positional);
                         Query query(*inv.ctx.connection());
                         SqlPriceData data(query, inv.prompter);
                         PriceCalculator calculator(data, inv.prompter, inv.ctx.separator);
                         // --previous-net sets previousNet and --no-fixed clears fixedAllowed;
                         // both are passed straight to grossPrice.
                         const GrossPrice price = calculator.grossPrice(id, site, previousNet, fixedAllowed);
                         // The price text is printed even when it could not be computed; the
                         // problem then goes to the error stream.
                         inv.out << price.price << "\n";
                         if (price.computed())
                             return 0;
                         // Standard output is flushed first, so the printed price comes out before
                         // the error text when both streams share a terminal.
                         inv.out.flush();
                         inv.err << "The price cannot be computed: " << price.problem << "\n";
                         return int(ExitFailedStatements);
                     }});
    registerCommand({u"calc-price"_s, u"CURRENCY NET WAREHOUSE EXTRA DISCOUNT"_s,
                     u"prints the Hungarian gross price of a net price typed in"_s,
                     [](Invocation& inv) {
                         // Exactly five arguments, in the order the usage line gives.
                         inv.requireArgumentCount(5);
                         inv.requireConnection();
                         Query query(*inv.ctx.connection());
                         try {
                             // All five values are passed on as typed text; CalculatePrice
                             // converts them, and a NumberConversionError becomes exit code 1 with
                             // its reason.
                             inv.out << CalculatePrice(query, inv.ctx, inv.args[0], inv.args[1], inv.args[2],
                                                       inv.args[3], inv.args[4])
                                     << "\n";
                         } catch (const NumberConversionError& e) {
                             throw CliExit(1, e.reason());
                         }
                         return 0;
                     }});
    registerCommand({u"price-bench"_s, u"[SITE]"_s,
                     u"prices every product with statements and with the run cache; prints figures"_s,
                     [](Invocation& inv) {
                         if (inv.args.size() > 1)
                             inv.usageError();
                         // The site defaults to hu; a given site is lowercased but not checked
                         // against the known sites here.
                         const QString site = inv.args.isEmpty() ? u"hu"_s : lowerAscii(inv.args[0]);
                         inv.requireConnection();
                         Connection& connection = *inv.ctx.connection();
                         Query query(connection);
                         const QStringList ids = AllProductIds(query);
                         if (ids.isEmpty())
                             throw CliExit(1, u"There are no products to price."_s);

                         // Both passes share the connection's statement counter, which is reset
                         // before each pass.
                         const auto counter = connection.counter();
                         QElapsedTimer timer;
                         QStringList direct, cached;
                         counter->reset();
                         timer.start();
                         {
                             SqlPriceData data(query, inv.prompter);
                             PriceCalculator calculator(data, inv.prompter, inv.ctx.separator);
                             for (const QString& id : ids)
                                 direct.append(calculator.Generate_price_with_tax(id, site, false, true));
                         }
                         const qint64 directMs = timer.elapsed();
                         const qint64 directStatements = counter->count();

                         counter->reset();
                         timer.restart();
                         {
                             CachedPriceData data(query, inv.prompter);
                             // loadProducts runs after timer.restart and counter->reset, so the
                             // cache fill counts toward the cached time and statements.
                             data.loadProducts(ids);
                             PriceCalculator calculator(data, inv.prompter, inv.ctx.separator);
                             for (const QString& id : ids)
                                 cached.append(calculator.Generate_price_with_tax(id, site, false, true));
                         }
                         const qint64 cachedMs = timer.elapsed();
                         const qint64 cachedStatements = counter->count();

                         // A double avoids integer division: 3500 statements over 1000 products
                         // prints 3.50 per product.
                         const double n = static_cast<double>(ids.size());
                         inv.out << "products: " << ids.size() << ", site " << site << "\n";
                         inv.out << "statements: " << directStatements << " direct ("
                                 << QString::number(directStatements / n, 'f', 2) << " per product), "
                                 << cachedStatements << " cached (" << QString::number(cachedStatements / n, 'f', 2)
                                 << " per product)\n";
                         inv.out << "time: " << directMs << " ms direct, " << cachedMs << " ms cached\n";
                         // The two lists are compared in order, element by element; any differing
                         // price prints NO and the command exits with 1.
                         inv.out << "prices agree: " << (direct == cached ? "yes" : "NO") << "\n";
                         return direct == cached ? 0 : 1;
                     }});
    return true;
}();

} // namespace
