#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

class Connection;

// Splits an SQL script into statements at ";" outside quotes and comments.
QStringList splitSqlScript(const QString& script);

// Runs every statement of a script; throws SqlError at the first failure.
void runSqlScript(Connection& connection, const QString& script);

// The statements of the schema the program works on (the tables it needs).
const QString& schemaScript();

// Creates the tables of the schema that are missing in the connection's database.
void createMissingTables(Connection& connection);

} // namespace vornelda
