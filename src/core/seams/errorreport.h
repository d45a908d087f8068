#pragma once

#include <QString>

namespace vornelda {

class Prompter;
class Query;
class SqlError;

// The standard report of a failed statement, long form:
// "Error in Query: " CR CR <sql> CR CR "SQL Return Message: " CR CR <message>.
QString queryErrorText(const QString& sql, const QString& message);
// The short form: "Error in Query: " CR CR <sql>.
QString shortQueryErrorText(const QString& sql);

void Exception_Found(Prompter& prompter, const QString& sql, const QString& message);
void Exception_Found(Prompter& prompter, const SqlError& error);
void Exception_Found_Short(Prompter& prompter, const QString& sql);

// Runs a statement and reports a failure with Exception_Found; true when it ran.
bool RunQuery(Prompter& prompter, Query& query, const QString& sql);
// The same with the short report.
bool RunQueryShort(Prompter& prompter, Query& query, const QString& sql);

} // namespace vornelda
