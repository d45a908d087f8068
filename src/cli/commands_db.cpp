// Commands of the database layer: version, normalize, init-db, check-connection.
#include "cli/cli.h"

#include "core/db/conventions.h"
#include "core/db/sqlscript.h"

#include <QCoreApplication>

using namespace vornelda;
using namespace vornelda::cli;

namespace {

const bool registered = [] {
    registerCommand({QStringLiteral("version"), QString(), QStringLiteral("prints the program version"),
                     [](Invocation& inv) {
                         if (!inv.args.isEmpty())
                             inv.usageError();
                         inv.out << FileVersion(QCoreApplication::applicationFilePath()) << "\n";
                         return 0;
                     }});
    registerCommand({QStringLiteral("normalize"), QStringLiteral("TEXT"),
                     QStringLiteral("prints a typed number as it is written to the database"),
                     [](Invocation& inv) {
                         if (inv.args.size() != 1)
                             inv.usageError();
                         inv.out << MakeValidNumericValue_save(inv.args[0]) << "\n";
                         return 0;
                     }});
    registerCommand({QStringLiteral("init-db"), QString(),
                     QStringLiteral("creates the missing tables in the configured database"),
                     [](Invocation& inv) {
                         if (!inv.args.isEmpty())
                             inv.usageError();
                         inv.requireConnection();
                         try {
                             createMissingTables(*inv.ctx.connection());
                         } catch (const SqlError& e) {
                             throw CliExit(1, QStringLiteral("Creating the tables failed: ") + e.message());
                         }
                         inv.out << "The tables of database " << inv.ctx.settings->database << " are in place.\n";
                         return 0;
                     }});
    registerCommand({QStringLiteral("check-connection"), QString(),
                     QStringLiteral("connects with server.conf and prints the window caption"),
                     [](Invocation& inv) {
                         if (!inv.args.isEmpty())
                             inv.usageError();
                         inv.requireConnection();
                         inv.out << MainCaption(inv.ctx.settings->server, inv.ctx.settings->database,
                                                FileVersion(QCoreApplication::applicationFilePath()))
                                 << "\n";
                         return 0;
                     }});
    return true;
}();

} // namespace
