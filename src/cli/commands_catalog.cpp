// Commands of the markers, flags and the offline copy: copy-a-to-b, mark, set-flag, backup.
#include "cli/cli.h"

#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/export/offlinebackup.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// The lambda runs once during static initialization and registers the four commands; the bool
// exists only to make it run.
const bool registered = [] {
    registerCommand({u"copy-a-to-b"_s, QString(),
                     u"moves the A marker list into the B list"_s, [](Invocation& inv) {
                         inv.requireArgumentCount(0);
                         inv.requireConnection();
                         Query q(*inv.ctx.connection());
                         // A false result from Copy_to_B becomes exit status 1.
                         return Copy_to_B(q, inv.prompter) ? 0 : 1;
                     }});
    registerCommand({u"mark"_s, u"ID | --all-listed ID,ID,..."_s,
                     u"marks one product, or every listed product, with the A marker"_s,
                     [](Invocation& inv) {
                         // A single argument not starting with "--" is one product id. It is
                         // checked before the query is built, so a bad id fails with exit 1 and
                         // changes nothing.
                         if (inv.args.size() == 1 && !inv.args[0].startsWith(QLatin1String("--"))) {
                             const QString id = inv.requireProductId(inv.args[0]);
                             Query q(*inv.ctx.connection());
                             // The same id is passed both as the one-element list and on its own.
                             AddSelectedToABetu(q, inv.prompter, {id}, id);
                             return 0;
                         }
                         if (inv.args.size() == 2 && inv.args[0] == QLatin1String("--all-listed")) {
                             QStringList ids = idListArgument(inv.args[1]);
                             // The connection is made here explicitly because the id check below
                             // is skipped for an empty list.
                             inv.requireConnection();
                             if (!ids.isEmpty())
                                 ids = inv.requireProductIds(ids);
                             Query q(*inv.ctx.connection());
                             // The last argument tells AddAllListedToABetu whether any ids were
                             // given.
                             AddAllListedToABetu(q, inv.prompter, ids, !ids.isEmpty());
                             return 0;
                         }
                         // Any other shape of arguments lands here. usageError never returns, so
                         // the lambda needs no return after it.
                         inv.usageError();
                     }});
    registerCommand({u"set-flag"_s, u"ID published|special|stock 0|1"_s,
                     u"sets a product's flag and marks it A"_s, [](Invocation& inv) {
                         inv.requireArgumentCount(3);
                         const QString flag = inv.args[1];
                         const QString value = inv.args[2];
                         // The value and the flag are checked before the id, so a wrong value or
                         // flag fails with the usage text (exit 2) without going to the database.
                         if (value != QLatin1String("0") && value != QLatin1String("1"))
                             inv.usageError(u"the value is 0 or 1"_s);
                         if (flag != QLatin1String("stock") && flag != QLatin1String("published")
                             && flag != QLatin1String("special"))
                             inv.usageError(u"the flag is published, special or stock"_s);
                         const QString id = inv.requireProductId(inv.args[0]);
                         Query q(*inv.ctx.connection());
                         // Stock goes through ChangeRaktaron, which gives no result, so it always
                         // ends with 0. Published and special go through ChangePublish, and a
                         // false result becomes exit 1.
                         if (flag == QLatin1String("stock")) {
                             ChangeRaktaron(q, inv.prompter, QString(), id, value);
                             return 0;
                         }
                         return ChangePublish(q, inv.prompter, flag, id, value) ? 0 : 1;
                     }});
    registerCommand({u"backup"_s, QString(),
                     u"copies the database into restored_db on the local server"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(0);
                         inv.requireConnection();
                         // The copy goes to the target that configuredOfflineTarget gives; a false
                         // result from MakeOfflineBackup becomes exit 1.
                         return MakeOfflineBackup(inv.ctx, configuredOfflineTarget()) ? 0 : 1;
                     }});
    return true;
}();

} // namespace
