/*
 * Builds pieces of statement text: values are backslash-escaped and enclosed in apostrophes, value
 * lists are joined for IN, and names are enclosed in backquotes. sqlQuote and sqlQuoteList both
 * build on sqlEscape.
 */
#include "core/base/sqlquote.h"

namespace vornelda {

QString sqlEscape(const QString& value)
{
    QString r;
    r.reserve(value.size() + 8);
    for (const QChar c : value) {
        // Apostrophe, backslash and NUL each get a backslash before them, so O'Neil becomes
        // O\'Neil.
        switch (c.unicode()) {
        case '\'': r += QLatin1String("\\'"); break;
        case '\\': r += QLatin1String("\\\\"); break;
        case '\0': r += QLatin1String("\\0"); break;
        default: r += c;
        }
    }
    return r;
}

QString sqlQuote(const QString& value)
{
    return QLatin1Char('\'') + sqlEscape(value) + QLatin1Char('\'');
}

QString sqlQuoteList(const QStringList& values)
{
    QString r;
    for (const QString& v : values) {
        if (!r.isEmpty())
            r += QLatin1Char(',');
        r += sqlQuote(v);
    }
    return r;
}

QString sqlIdentifier(const QString& name)
{
    QString escaped = name;
    // A name such as a`b becomes `a``b`.
    escaped.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + escaped + QLatin1Char('`');
}

} // namespace vornelda
