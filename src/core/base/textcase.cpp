#include "core/base/textcase.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bitset>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vornelda {

namespace {
inline QChar upperAsciiChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(u - 32) : c;
}
inline QChar lowerAsciiChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
}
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

namespace {

// Whether `part` stands in `text` at `at` (which leaves room for it), a-z and A-Z alike.
bool matchesAtIgnoreCaseAscii(const QString& text, const QString& part, qsizetype at)
{
    for (qsizetype j = 0; j < part.size(); ++j)
        if (upperAsciiChar(text[at + j]) != upperAsciiChar(part[j]))
            return false;
    return true;
}

} // namespace

qsizetype indexOfIgnoreCaseAscii(const QString& text, const QString& part, qsizetype from)
{
    if (part.isEmpty())
        return from <= text.size() ? from : -1;
    const qsizetype last = text.size() - part.size();
    // Only where the first character matches is the rest compared.
    const char16_t upper = upperAsciiChar(part[0]).unicode();
    const char16_t lower = lowerAsciiChar(part[0]).unicode();
    const QChar* data = text.constData();
    for (qsizetype i = qMax<qsizetype>(0, from); i <= last; ++i) {
        const char16_t c = data[i].unicode();
        if ((c == upper || c == lower) && matchesAtIgnoreCaseAscii(text, part, i))
            return i;
    }
    return -1;
}

qsizetype lastIndexOfIgnoreCaseAscii(const QString& text, const QString& part)
{
    if (part.isEmpty())
        return text.size();
    for (qsizetype i = text.size() - part.size(); i >= 0; --i) {
        if (matchesAtIgnoreCaseAscii(text, part, i))
            return i;
    }
    return -1;
}

bool containsIgnoreCaseAscii(const QString& text, const QString& part)
{
    return !part.isEmpty() && indexOfIgnoreCaseAscii(text, part) >= 0;
}

namespace {
// Whether two code units are equal ignoring case the way QString's case-insensitive search
// compares them (case folding), with a quick path for ASCII.
inline bool sameFolded(QChar a, QChar b)
{
    const ushort x = a.unicode();
    const ushort y = b.unicode();
    if (x == y)
        return true;
    if (x < 128 && y < 128)
        return lowerAsciiChar(a) == lowerAsciiChar(b);
    return a.toCaseFolded() == b.toCaseFolded();
}

qsizetype indexOfFolded(QStringView text, QStringView part, qsizetype from)
{
    const qsizetype last = text.size() - part.size();
    const QChar first = part[0];
    for (qsizetype i = from; i <= last; ++i) {
        if (!sameFolded(text[i], first))
            continue;
        qsizetype j = 1;
        while (j < part.size() && sameFolded(text[i + j], part[j]))
            ++j;
        if (j == part.size())
            return i;
    }
    return -1;
}

// How many code units of `part`, from `from` on, `text` matches at `at` ignoring case (the
// first `from` are taken as matched). Runs of identical code units are skipped with plain
// comparisons; only where the two differ is case folding consulted.
qsizetype foldedMatchLength(QStringView text, qsizetype at, QStringView part, qsizetype from)
{
    const qsizetype n = qMin(part.size(), text.size() - at);
    const QChar* t = text.data() + at;
    const QChar* p = part.data();
    for (qsizetype i = from;; ++i) {
        // Four code units at a time while they are identical.
        while (i + 4 <= n) {
            quint64 a, b;
            std::memcpy(&a, t + i, sizeof a);
            std::memcpy(&b, p + i, sizeof b);
            if (a != b)
                break;
            i += 4;
        }
        while (i < n && t[i] == p[i])
            ++i;
        if (i == n || !sameFolded(t[i], p[i]))
            return i;
    }
}

// Where `unit` next stands in `text` at or after `from`, or -1: eight code units at a time
// where the processor offers it (the places between two tags are short).
qsizetype nextUnit(QStringView text, char16_t unit, qsizetype from)
{
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi16(short(unit));
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        if (found != 0)
            return i + __builtin_ctz(found) / 2;
    }
#endif
    for (; i < size; ++i)
        if (data[i] == unit)
            return i;
    return -1;
}
} // namespace

QString replaceIgnoreCase(const QString& text, const QString& before, const QString& after)
{
    if (before.isEmpty() || text.size() < before.size())
        return text;
    qsizetype at = indexOfFolded(text, before, 0);
    if (at < 0)
        return text;
    QString r;
    r.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        r.append(QStringView(text).mid(from, at - from));
        r.append(after);
        from = at + before.size();
        at = indexOfFolded(text, before, from);
    }
    r.append(QStringView(text).mid(from));
    return r;
}

QString replaceEachIgnoreCase(const QString& text, const QList<std::pair<QString, QString>>& replacements)
{
    // One pass is possible when every pattern starts with the same character that has no
    // other letter case (such as "<" of HTML tags): the places to try are found quickly.
    const QChar lead = replacements.isEmpty() || replacements.first().first.isEmpty()
        ? QChar() : replacements.first().first[0];
    bool onePass = !lead.isNull() && !lead.isLetter() && lead.toCaseFolded() == lead;
    for (const auto& [before, after] : replacements)
        onePass = onePass && !before.isEmpty() && before[0] == lead;
    if (!onePass) {
        QString r = text;
        for (const auto& [before, after] : replacements)
            r = replaceIgnoreCase(r, before, after);
        return r;
    }
    // The ASCII character (lower case) that follows the lead in each pattern: most places of
    // an HTML text ("</", "<b") are passed over on that one look, and at the others only the
    // patterns with that character are tried.
    const qsizetype count = replacements.size();
    QVarLengthArray<char16_t, 16> seconds(count);
    std::bitset<128> second;
    bool filter = true;
    for (qsizetype k = 0; k < count; ++k) {
        const QString& before = replacements[k].first;
        if (before.size() < 2 || before[1].unicode() >= 128) {
            filter = false;
        } else {
            seconds[k] = lowerAsciiChar(before[1]).unicode();
            second.set(seconds[k]);
        }
    }
    // How many first code units each pattern shares with the one tried before it (with the
    // same second character, or the one before it in the list): where the text matched that
    // one so far, it matches this one too.
    QVarLengthArray<qsizetype, 16> shared(count);
    for (qsizetype k = 0; k < count; ++k) {
        qsizetype j = k - 1;
        while (filter && j >= 0 && seconds[j] != seconds[k])
            --j;
        shared[k] = 0;
        if (j >= 0) {
            const QString& a = replacements[j].first;
            const QString& b = replacements[k].first;
            while (shared[k] < qMin(a.size(), b.size()) && a[shared[k]] == b[shared[k]])
                ++shared[k];
        }
    }
    QString r;
    qsizetype from = 0;
    qsizetype at = nextUnit(text, lead.unicode(), 0);
    while (at >= 0) {
        qsizetype next = at + 1;
        // The ASCII character after the lead, lower case; 0 where the patterns are all tried.
        char16_t after1 = 0;
        if (filter && at + 1 < text.size() && text[at + 1].unicode() < 128) {
            after1 = lowerAsciiChar(text[at + 1]).unicode();
            if (!second.test(after1)) {
                at = nextUnit(text, lead.unicode(), next);
                continue;
            }
        }
        qsizetype matched = 0; // code units of the pattern tried before that match here
        for (qsizetype k = 0; k < count; ++k) {
            if (after1 != 0 && seconds[k] != after1)
                continue;
            const auto& [before, after] = replacements[k];
            matched = foldedMatchLength(text, at, before, after1 != 0 ? qMin(matched, shared[k]) : 0);
            if (matched == before.size()) {
                if (r.isNull())
                    r.reserve(text.size());
                r.append(QStringView(text).mid(from, at - from));
                r.append(after);
                from = next = at + before.size();
                break;
            }
        }
        at = nextUnit(text, lead.unicode(), next);
    }
    if (r.isNull())
        return text;
    r.append(QStringView(text).mid(from));
    return r;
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

QStringList sortedDistinctIgnoringCase(QStringList values)
{
    std::stable_sort(values.begin(), values.end(),
                     [](const QString& a, const QString& b) { return lowerAscii(a) < lowerAscii(b); });
    values.erase(std::unique(values.begin(), values.end(),
                             [](const QString& a, const QString& b) { return equalsIgnoreCaseAscii(a, b); }),
                 values.end());
    return values;
}

} // namespace vornelda
