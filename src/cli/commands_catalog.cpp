// Commands of the markers, flags and the offline copy: copy-a-to-b, mark, set-flag, backup.
#include "cli/cli.h"

#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/db/offlinebackup.h"

using namespace vornelda;
using namespace vornelda::cli;

namespace {

const bool registered = [] {
    registerCommand({QStringLiteral("copy-a-to-b"), QString(),
                     QStringLiteral("moves the A marker list into the B list"), [](Invocation& inv) {
                         if (!inv.args.isEmpty())
                             inv.usageError();
                         inv.requireConnection();
                         Query q(*inv.ctx.connection());
                         return Copy_to_B(inv.prompter, q) ? 0 : 1;
                     }});
    registerCommand({QStringLiteral("mark"), QStringLiteral("ID | --all-listed ID,ID,..."),
                     QStringLiteral("marks one product, or every listed product, with the A marker"),
                     [](Invocation& inv) {
                         inv.requireConnection();
                         Query q(*inv.ctx.connection());
                         if (inv.args.size() == 1 && !inv.args[0].startsWith(QLatin1Char('-'))) {
                             AddSelectedToABetu(inv.prompter, q, {inv.args[0]}, inv.args[0]);
                             return 0;
                         }
                         if (inv.args.size() == 2 && inv.args[0] == QLatin1String("--all-listed")) {
                             const QStringList ids = inv.args[1].split(QLatin1Char(','), Qt::SkipEmptyParts);
                             AddAllListedToABetu(inv.prompter, q, ids, !ids.isEmpty());
                             return 0;
                         }
                         inv.usageError();
                     }});
    registerCommand({QStringLiteral("set-flag"), QStringLiteral("ID published|special|stock 0|1"),
                     QStringLiteral("sets a product's flag and marks it A"), [](Invocation& inv) {
                         if (inv.args.size() != 3)
                             inv.usageError();
                         const QString flag = inv.args[1];
                         const QString value = inv.args[2];
                         if (value != QLatin1String("0") && value != QLatin1String("1"))
                             inv.usageError(QStringLiteral("the value is 0 or 1"));
                         inv.requireConnection();
                         Query q(*inv.ctx.connection());
                         if (flag == QLatin1String("stock")) {
                             ChangeRaktaron(inv.prompter, q, QString(), inv.args[0], value);
                             return 0;
                         }
                         if (flag != QLatin1String("published") && flag != QLatin1String("special"))
                             inv.usageError(QStringLiteral("the flag is published, special or stock"));
                         return ChangePublish(inv.prompter, q, flag, inv.args[0], value) ? 0 : 1;
                     }});
    registerCommand({QStringLiteral("backup"), QString(),
                     QStringLiteral("copies the database into restored_db on the local server"),
                     [](Invocation& inv) {
                         if (!inv.args.isEmpty())
                             inv.usageError();
                         inv.requireConnection();
                         return MakeOfflineBackup(inv.ctx, configuredOfflineTarget()) ? 0 : 1;
                     }});
    return true;
}();

} // namespace
