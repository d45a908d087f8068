#pragma once

// The two halves of writing what a user typed or imported: refuse a value that does not fit
// its column before anything is written, and show whatever the server still changed.

#include "core/db/columnlimits.h"

#include <QList>
#include <QString>

namespace vornelda {

class Connection;
class Prompter;
class Query;

// When one of `values` does not fit its column of `table`, shows why (for example
// "A név legfeljebb 255 karakter lehet (most 299).") and returns true: the caller writes
// nothing. False when every value fits.
bool refuseUnfitValues(Prompter& prompter, Connection& connection, const QString& table,
                       const QList<ColumnValue>& values);

// Runs a statement that writes into `table` (a failure throws SqlError, as Query::exec does)
// and then shows any truncation or conversion the server reports for it, so no value is
// changed without a word.
void execWrite(Query& query, Prompter& prompter, const QString& table, const QString& sql);

// The message for warnings the server gave on a write.
QString writeWarningsText(const QStringList& warnings);

} // namespace vornelda
