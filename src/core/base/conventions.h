#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace vornelda {

// Apostrophes become double quotes, then leading and trailing blanks go.
QString MagicQuotes(const QString& text);

// "1" when the upper-cased text contains "Y", otherwise "0".
QString TrueOrFalse(const QString& text);
bool StrToBool(const QString& text);
QString BoolToStr(bool flag);

// "OR" for 1, "AND" for anything else.
QString GetOperandus(int index);

// Splits `text` at `delimiter` into `list` (cleared first). Only the last piece is trimmed:
// "a|" gives "a" and "", "|a" gives "" and "a".
void StringExtract(const QString& text, QStringList& list, QChar delimiter);
QStringList StringExtract(const QString& text, QChar delimiter);

// Normalises a typed number: "" or anything containing "kalkul" gives "0"; blanks are removed;
// the last of several separators ("." or ",") is the decimal point. The _save form always
// writes "."; the other one the program's decimal separator.
QString MakeValidNumericValue_save(const QString& text);
QString MakeValidNumericValue(const QString& text, QChar separator);

// How many times `sub` occurs in `text` (non-overlapping); 0 when either is empty.
int CountOccurences(const QString& sub, const QString& text);

// The character when it is a digit or "."; "," becomes "."; anything else gives QChar(0).
QChar ValidNumericChar(QChar c);

// "." when "1.1" reads as a number with the given formatting decimal separator, else ",".
QChar GetValidDecimalSeparator(QChar formatDecimalSeparator = QLatin1Char('.'));

// Site code (any case) to the shop's domain; "" for any other code.
QString GetSiteName(const QString& site);
// The shop's home address: plain HTTP, the WWW host prefix and the domain.
QString GetSiteURL(const QString& site);

// "v%d.%d.%d build %d" from the version resource embedded in the executable at `path`;
// "" when the file has none (or cannot be read).
QString FileVersion(const QString& path);
// The version resource text of this build, as FileVersion reads it from the executable.
QString BuiltInVersion();

// "Vornelda - Connected: (Server: <server> | DB: <db>) - Software Version: <version>"
QString MainCaption(const QString& server, const QString& database, const QString& version);

} // namespace vornelda
