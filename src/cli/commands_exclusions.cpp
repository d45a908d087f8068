// The exclusions command: the warehouse exclusion rules as the exclusion manager lists them.
#include "cli/cli.h"

#include "core/base/textcase.h"
#include "core/content/exclusions.h"
#include "core/db/connection.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Lists the warehouse exclusion rules through ListTableRows, using the same choice filter as the
// exclusion manager. Both choices default to ALL. --site all, in any case, keeps ALL, while any
// other site must be known and is stored upper-cased; --manufacturer is passed as typed. A flag
// with no value after it counts as an unknown argument. An SqlError becomes ExitFailed with the
// statement and message, and only the first six column names and titles are printed.
int exclusionsCommand(Invocation& inv)
{
    QString site = u"ALL"_s;
    QString manufacturer = u"ALL"_s;
    for (int i = 0; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        if (a == QLatin1String("--site") && i + 1 < inv.args.size()) {
            const QString typed = inv.args[++i];
            // For example, "--site hu" gives "HU" after requireSite, and "--site All" gives "ALL".
            site = lowerAscii(typed) == QLatin1String("all") ? u"ALL"_s : upperAscii(inv.requireSite(typed));
        } else if (a == QLatin1String("--manufacturer") && i + 1 < inv.args.size()) {
            manufacturer = inv.args[++i];
        } else {
            inv.usageError(u"unknown argument: "_s + a);
        }
    }
    TableFilter filter;
    filter.choices.insert(QLatin1String(kExclusionSiteChoice), site);
    filter.choices.insert(QLatin1String(kExclusionManufacturerChoice), manufacturer);
    inv.requireConnection();
    Query query(*inv.ctx.connection());
    try {
        ListTableRows(query, exclusionsTable(), filter);
    } catch (const SqlError& e) {
        throw CliExit(ExitFailed, u"Error in Query: "_s + e.sql() + u"\n"_s + e.message());
    }
    // The grid's columns without the warehouse's user name and password.
    inv.printRows(query, exclusionColumns().mid(0, 6), exclusionTitles().mid(0, 6));
    return ExitOk;
}

const bool registered = [] {
    registerCommand({u"exclusions"_s, u"[--site SITE|all] [--manufacturer NAME|ALL]"_s,
                     u"lists the warehouse exclusion rules, oldest first, as the exclusion manager lists them "
                     "(with the same filters): a header line EX_ID, EX_WH_ID, SITE, MANUFACTURER, WH_ID, "
                     "NAGYRAKTAR MEGNEVEZES, then one tab-separated line per rule; the warehouse's user name "
                     "and password are left out; a backslash, tab, line feed or carriage return in a value is "
                     "written \\\\, \\t, \\n or \\r"_s,
                     exclusionsCommand});
    return true;
}();

} // namespace
