/*
 * ASCII-only case folding and blank trimming over QString. Only 'a'–'z' and 'A'–'Z' change case;
 * other characters are compared as they are. Any code unit up to 32 counts as blank. The two
 * replace functions use Qt's case-insensitive replace instead of ASCII folding.
 */
#include "core/text/textcase.h"

namespace vornelda {

namespace {
inline QChar upperAsciiChar(QChar c)
{
    const ushort u = c.unicode();
    // 32 is the distance between 'a' and 'A'.
    return (u >= 'a' && u <= 'z') ? QChar(u - 32) : c;
}
inline QChar lowerAsciiChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
}
// Covers space, tab, newline and the other control codes.
inline bool isBlank(QChar c) { return c.unicode() <= 32; }
} // namespace

QString upperAscii(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        c = upperAsciiChar(c);
    return r;
}

QString lowerAscii(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        c = lowerAsciiChar(c);
    return r;
}

bool equalsIgnoreCaseAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upperAsciiChar(a[i]) != upperAsciiChar(b[i]))
            return false;
    return true;
}

qsizetype indexOfIgnoreCaseAscii(const QString& text, const QString& part, qsizetype from)
{
    // An empty part matches at `from` while it is within the text: "abc" with from 3 gives 3, and
    // with from 4 gives -1.
    if (part.isEmpty())
        return from <= text.size() ? from : -1;
    // When part is longer than text, last is negative and the loop does not run, giving -1.
    const qsizetype last = text.size() - part.size();
    for (qsizetype i = qMax<qsizetype>(0, from); i <= last; ++i) {
        qsizetype j = 0;
        while (j < part.size() && upperAsciiChar(text[i + j]) == upperAsciiChar(part[j]))
            ++j;
        if (j == part.size())
            return i;
    }
    return -1;
}

qsizetype lastIndexOfIgnoreCaseAscii(const QString& text, const QString& part)
{
    // An empty part matches at the end.
    if (part.isEmpty())
        return text.size();
    for (qsizetype i = text.size() - part.size(); i >= 0; --i) {
        qsizetype j = 0;
        while (j < part.size() && upperAsciiChar(text[i + j]) == upperAsciiChar(part[j]))
            ++j;
        if (j == part.size())
            return i;
    }
    return -1;
}

bool containsIgnoreCaseAscii(const QString& text, const QString& part)
{
    // Unlike the index search, an empty part is never contained.
    return !part.isEmpty() && indexOfIgnoreCaseAscii(text, part) >= 0;
}

QString replaceIgnoreCase(const QString& text, const QString& before, const QString& after)
{
    // An empty `before` leaves the text unchanged.
    if (before.isEmpty())
        return text;
    QString r = text;
    return r.replace(before, after, Qt::CaseInsensitive);
}

QString replaceFirstIgnoreCase(const QString& text, const QString& before, const QString& after)
{
    if (before.isEmpty())
        return text;
    const qsizetype at = text.indexOf(before, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString r = text;
    return r.replace(at, before.size(), after);
}

QString trimBlanks(const QString& text)
{
    return trimLeftBlanks(trimRightBlanks(text));
}

QString trimLeftBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.mid(i);
}

QString trimRightBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && isBlank(text[n - 1]))
        --n;
    return text.left(n);
}

} // namespace vornelda
