/*
 * Checks and normalises product ids given as text: which spellings count as ids, how a comma list
 * splits, which ids can be matched as integers, and the keys under which the server's text and
 * integer comparisons treat two ids as equal. None of the functions keep state.
 */
#include "core/base/ids.h"

#include <cmath>

namespace vornelda {

bool isValidId(const QString& text)
{
    // A leading "-" is skipped, so "-" alone and "" then fail the size check; "-12" passes, while
    // "+12" and "1 2" fail.
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= i)
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    return true;
}

QStringList splitIdList(const QString& text)
{
    QStringList ids;
    bool anyId = false;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        ids.append(piece.trimmed());
        anyId = anyId || !ids.last().isEmpty();
    }
    // The text "," splits into two empty pieces with no id and returns an empty list, while "12,"
    // keeps "12" and "".
    return anyId ? ids : QStringList();
}

bool isPlainInteger(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // The round trip through the number rejects every other spelling: "012" comes back as "12" and
    // "-0" as "0", so both fail.
    return ok && QString::number(n) == text;
}

QString storedIdKey(const QString& stored)
{
    qsizetype end = stored.size();
    // Only spaces are dropped, so in "12 \t" the trailing tab stays.
    while (end > 0 && stored[end - 1] == QLatin1Char(' '))
        --end;
    return stored.left(end);
}

QString collatedIdKey(const QString& id)
{
    QString key = storedIdKey(id);
    for (QChar& c : key)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return key;
}

std::optional<qint64> sqlIntegerValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ++i;
            ++digits;
        }
    }
    // With no digits, as in "abc" or " -", the value is 0.
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            ++j;
            ++expDigits;
        }
        // An "e" without exponent digits is left out: "1e" reads as 1, "1e3" as 1000.
        if (expDigits > 0)
            i = j;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    // "3.5" gives nullopt and "12.0" gives 12; the 9e18 bound keeps the cast within the range of
    // qint64.
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 9.0e18)
        return std::nullopt;
    return static_cast<qint64>(value);
}

} // namespace vornelda
