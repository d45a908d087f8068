#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

// Encloses a value in apostrophes for a statement text, escaping what the server needs
// escaped. An ordinary value gives exactly "'" + value + "'"; no value can end the
// literal or change the statement.
QString sqlQuote(const QString& value);
// The same escaping without the enclosing apostrophes, for values placed inside a
// quoted literal that the statement text writes itself (for example LIKE patterns).
QString sqlEscape(const QString& value);
// The values of an IN (...) list, each quoted and joined by "," ("'1','2'"); "" for none.
QString sqlQuoteList(const QStringList& values);
// A column or table name for a statement, enclosed in backquotes (a backquote in the name
// is doubled), so a name taken from data can never change the statement.
QString sqlIdentifier(const QString& name);

} // namespace vornelda
