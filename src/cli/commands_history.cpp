// The products' history: their versions, putting one back, and dropping old history.
#include "cli/cli.h"

#include "core/base/ids.h"
#include "core/catalog/history.h"
#include "core/db/connection.h"
#include "core/db/versioning.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// A product id as the history takes it: digits only; it may name a product deleted since.
QString historyId(Invocation& inv, const QString& text)
{
    // Registers the history, restore and prune-history commands, each as a lambda that checks its
    // arguments before it needs the database. historyId checks only the id's form, not whether a
    // product exists, so history and restore can reach products deleted since. history reports an
    // empty version list as an id that never existed. SQL errors while reading or pruning become
    // CliExit failures that carry the server's message. restore's failure reporting is left to
    // RestoreProduct and its prompter.
    const QString id = text.trimmed();
    if (!isValidId(id))
        throw CliExit(ExitFailed, u"Not a product id (digits only): "_s + text);
    // The connection is required only after the id passes, so a malformed id fails without
    // connecting.
    inv.requireConnection();
    return id;
}

const bool registered = [] {
    registerCommand({u"history"_s, u"ID"_s,
                     u"the product's versions, newest first: time, then column=new value of each changed field"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(1);
                         const QString id = historyId(inv, inv.args[0]);
                         QList<ProductVersion> versions;
                         try {
                             Query q(*inv.ctx.connection());
                             versions = ProductHistory(q, id);
                         } catch (const SqlError& e) {
                             throw CliExit(ExitFailed, u"The history could not be read: "_s + e.message());
                         }
                         if (versions.isEmpty())
                             throw CliExit(ExitFailed, u"No product ever had the id "_s + id);
                         inv.out << "time\tchanges\n";
                         for (const ProductVersion& v : versions) {
                             // Each version is one tab-separated line: the time, an optional
                             // deleted marker, then every column=value pair passed through
                             // tsvValue.
                             inv.out << v.time;
                             if (v.deleted)
                                 inv.out << "\tdeleted";
                             for (const FieldChange& c : v.changes)
                                 inv.out << '\t' << tsvValue(c.field + u"="_s + c.now);
                             inv.out << '\n';
                         }
                         return ExitOk;
                     }});
    registerCommand({u"restore"_s, u"ID --as-of \"YYYY-MM-DD HH:MM:SS\""_s,
                     u"puts the product back as it was then (fixed prices, currency, stock, categories) and marks it A"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(3);
                         if (inv.args[1] != QLatin1String("--as-of"))
                             inv.usageError();
                         // The moment is parsed before the id is checked and the connection
                         // opened, so a bad timestamp fails without touching the database.
                         const std::optional<QString> moment = historyMoment(inv.args[2]);
                         if (!moment)
                             inv.usageError(u"--as-of takes \"YYYY-MM-DD HH:MM:SS\": "_s + inv.args[2]);
                         const QString id = historyId(inv, inv.args[0]);
                         Query q(*inv.ctx.connection());
                         switch (RestoreProduct(q, inv.prompter, id, *moment)) {
                         case RestoreResult::Restored:
                             inv.out << id << '\n';
                             return ExitOk;
                         case RestoreResult::NotThen:
                             throw CliExit(ExitFailed, u"Product "_s + id + u" did not exist at "_s + *moment);
                         case RestoreResult::Failed:
                             // A failed restore breaks out to a plain failure status; this command
                             // prints no message of its own for it.
                             break;
                         }
                         return ExitFailed;
                     }});
    registerCommand({u"prune-history"_s, u"[--days N]"_s,
                     u"drops history older than N days (default: keep_days of history.conf, else 365)"_s,
                     [](Invocation& inv) {
                         // The default comes from historyKeepDays. Arguments, if any, must be
                         // exactly --days and a positive integer; for example, --days 0 or --days
                         // x is a usage error.
                         int days = historyKeepDays(inv.ctx.applicationpath);
                         if (!inv.args.isEmpty()) {
                             inv.requireArgumentCount(2);
                             bool ok = false;
                             days = inv.args[1].toInt(&ok);
                             if (inv.args[0] != QLatin1String("--days") || !ok || days < 1)
                                 inv.usageError(u"--days takes a positive number of days"_s);
                         }
                         inv.requireConnection();
                         try {
                             Query q(*inv.ctx.connection());
                             DeleteOldHistory(q, days);
                         } catch (const SqlError& e) {
                             throw CliExit(ExitFailed, u"The old history could not be dropped: "_s + e.message());
                         }
                         inv.out << "History older than " << days << " days dropped\n";
                         return ExitOk;
                     }});
    return true;
}();

} // namespace
