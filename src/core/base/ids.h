#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

// The one place that says what a product id looks like.
//
// Ids are handled as text everywhere. The server compares them with integer keys and
// VARCHAR id columns in its own ways; these routines tell which texts this program can
// match itself and which must be left to the server.

// True for an id a user may give: digits only, with an optional leading "-" (the clone key
// of a record not yet saved). Whether such a product exists is for the caller to ask.
bool isValidId(const QString& text);

// A list of ids typed as one text, "12,7,9": the pieces between commas, trimmed. An empty
// piece beside ids ("12,,9", a comma at either end) stays in the list as "", so that the id
// check refuses it like any other id that is not one; a text without any id ("", ",") gives
// no ids.
QStringList splitIdList(const QString& text);

// True when the text is a whole number written the way the server writes an integer key
// ("12", "-3"; not "012", "+3", "-0" or "3 "). Rows keyed by such an id can be matched to
// it by text; any other spelling is left to the server's own comparison.
bool isPlainInteger(const QString& text);

// The text a VARCHAR id column holds, reduced to what the server compares with an id:
// trailing spaces do not count.
QString storedIdKey(const QString& stored);

// An id as the schema's collation compares two texts: trailing spaces do not count and the
// letters a-z are folded to capitals.
QString collatedIdKey(const QString& id);

// How the server reads a text compared with an integer column: leading blanks skipped, the
// longest number at the start (nothing: 0); std::nullopt when that number is not whole.
std::optional<qint64> sqlIntegerValue(const QString& text);

} // namespace vornelda
