// Commands of the database layer: version, normalize, init-db, check-connection.
#include "cli/cli.h"

#include "core/base/conventions.h"
#include "core/db/sqlscript.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Registers four small commands, each as an inline lambda, while this file's statics are
// initialized. version prints the executable's file version. normalize passes its argument through
// MakeValidNumericValue_save. init-db creates missing tables on the configured connection.
// check-connection prints the main caption built from the configured server, database and file
// version. Every lambda checks its exact argument count first, and the two database commands call
// requireConnection before using the connection or settings.
const bool registered = [] {
    registerCommand({u"version"_s, QString(), u"prints the program version"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(0);
                         inv.out << FileVersion(QCoreApplication::applicationFilePath()) << "\n";
                         return 0;
                     }});
    registerCommand({u"normalize"_s, u"TEXT"_s,
                     u"prints a typed number as it is written to the database"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(1);
                         inv.out << MakeValidNumericValue_save(inv.args[0]) << "\n";
                         return 0;
                     }});
    registerCommand({u"init-db"_s, QString(),
                     u"creates the missing tables in the configured database"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(0);
                         inv.requireConnection();
                         try {
                             // An SqlError ends the command with status 1 and the server's
                             // message. The success line is printed only after createMissingTables
                             // returns.
                             createMissingTables(*inv.ctx.connection());
                         } catch (const SqlError& e) {
                             throw CliExit(1, u"Creating the tables failed: "_s + e.message());
                         }
                         inv.out << "The tables of database " << inv.ctx.settings->database << " are in place.\n";
                         return 0;
                     }});
    registerCommand({u"check-connection"_s, QString(),
                     u"connects with server.conf and prints the window caption"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(0);
                         inv.requireConnection();
                         // The caption is printed only after requireConnection returned, so the
                         // line also reports that connecting worked.
                         inv.out << MainCaption(inv.ctx.settings->server, inv.ctx.settings->database,
                                                FileVersion(QCoreApplication::applicationFilePath()))
                                 << "\n";
                         return 0;
                     }});
    return true;
}();

} // namespace
