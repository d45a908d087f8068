// The graphics card template: Template_GCard, GCard and GetGCardTipus.
#include "core/specs/templates.h"

#include "core/base/conventions.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"
#include "core/base/textcase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

inline bool has(const QString& text, const QString& word)
{
    // Case-insensitive for ASCII letters, so "NVIDIA" and "nvidia" both match "nvidia".
    return containsIgnoreCaseAscii(text, word);
}

inline QString trim(const QString& text)
{
    return trimBlanks(text);
}

// The text from one character after the end of the first occurrence of `word` on.
QString afterWord(const QString& text, const QString& word)
{
    const qsizetype at = indexOfIgnoreCaseAscii(text, word);
    // When the word is missing, the whole text is returned unchanged.
    return at < 0 ? text : text.mid(at + word.size());
}

// A "+" or ";" and everything after it goes.
QString cutAt(QString w, QChar c)
{
    // A text without the character is returned as it is.
    if (w.contains(c)) {
        w = RemoveAfter(w, QString(c));
        w = IfExistsRemove(w, QString(c));
    }
    return w;
}

// Memory type and size words at the end go: "... 1GB DDR3".
QString dropMemoryWords(QString w)
{
    // Each test looks at the text as the previous step left it, so up to two trailing words can
    // go: one for a memory type and one for a size.
    if (has(w, u"ddr"_s))
        w = RemoveAfterLast(w, u" "_s);
    if (has(w, u"mb"_s) || has(w, u"gb"_s))
        w = RemoveAfterLast(w, u" "_s);
    return w;
}

QString singleSpaces(QString w)
{
    // One replace pass turns three spaces into two, so the loop repeats until no double space is
    // left; e.g. four spaces become two, and then one.
    while (w.contains(QLatin1String("  ")))
        w.replace(QLatin1String("  "), QLatin1String(" "));
    return w;
}

QString nvidiaModel(const QString& text)
{
    // Drops the first six characters, the length of "nvidia".
    QString w = trim(text.mid(6));
    if (has(w, u"geforce"_s)) {
        // Tested on the whole text before afterWord cuts it, so a "dual" written before "geforce"
        // is still seen.
        const bool dual = has(w, u"dual"_s);
        w = afterWord(w, u"geforce"_s);
        w = IfExistsRemove(w, u"directx 11"_s);
        w = cutAt(w, QLatin1Char('+'));
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        if (has(w, u"cuda"_s)) {
            w = RemoveBefore(w, u"cuda"_s);
            w = IfExistsRemove(w, u"cuda"_s);
        }
        if (dual) {
            w = RemoveAfterLast(w, u"2 x"_s);
            w = IfExistsRemove(w, u"2 x"_s);
        }
        return u"Geforce "_s + trim(singleSpaces(w));
    }
    if (has(w, u"quadro"_s)) {
        w = afterWord(w, u"quadro"_s);
        w = IfExistsRemove(w, u"directx 11"_s);
        w = cutAt(w, QLatin1Char('+'));
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        return u"Quadro "_s + trim(singleSpaces(w));
    }
    // Tested after geforce and quadro, so a text naming either of those never reaches the ION
    // branch.
    if (has(w, u"ion"_s)) {
        w = afterWord(w, u"ion"_s);
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        return u"ION "_s + trim(singleSpaces(w));
    }
    // A text naming none of the three families gives an empty type.
    return QString();
}

QString amdModel(const QString& text)
{
    // Drops three characters, the length of both "amd" and "ati".
    QString w = trim(text.mid(3));
    // "directx11" and "directx 11" are removed before the bare "directx", which would otherwise
    // leave the version number behind.
    w = IfExistsRemove(w, u"directx11"_s);
    w = IfExistsRemove(w, u"directx 11"_s);
    w = IfExistsRemove(w, u"directx"_s);
    w = trim(w);
    w = cutAt(w, QLatin1Char('+'));
    w = cutAt(w, QLatin1Char(';'));
    w = dropMemoryWords(w);
    if (has(w, u"dual"_s)) {
        w = RemoveAfterLast(w, u"dual"_s);
        w = IfExistsRemove(w, u"dual"_s);
    }
    if (has(w, u"cross"_s)) {
        w = RemoveAfter(w, u"cross"_s);
        w = IfExistsRemove(w, u"cross"_s);
    }
    w = singleSpaces(w);
    // Any text that contains robson collapses to just "Robson".
    if (has(w, u"robson"_s))
        w = u"Robson"_s;
    return w;
}

QString intelModel(const QString& text)
{
    // Drops five characters, the length of "intel".
    QString w = trim(text.mid(5));
    w = cutAt(w, QLatin1Char('+'));
    w = cutAt(w, QLatin1Char(';'));
    return singleSpaces(w);
}

// The memory size of a card text: a number and a unit, from the last pattern that matches.
QString cardMemory(const QString& t)
{
    // A text containing "mb" is sized in megabytes only, and the gigabyte patterns are never
    // tried.
    if (has(t, u"mb"_s)) {
        QString memory;
        // Later numbers overwrite earlier ones, so the last matching size in this order wins; a
        // text with "mb" but none of these numbers gives an empty size.
        for (const char* n : {"64", "128", "256", "368", "512", "768"}) {
            const QString number = QLatin1String(n);
            if (has(t, number + u"mb"_s) || has(t, number + u" mb"_s))
                memory = number + u"MB"_s;
        }
        return memory;
    }
    if (!has(t, u"gb"_s))
        return QString();

    QString memory;
    QString matchedNumber;
    QString matchedPattern;
    for (const char* n : {"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8"}) {
        const QString number = QLatin1String(n);
        QStringList patterns;
        // Half sizes are also matched with a decimal comma, e.g. "1,5gb" as well as "1.5gb".
        if (number.contains(QLatin1Char('.'))) {
            QString comma = number;
            comma.replace(QLatin1Char('.'), QLatin1Char(','));
            patterns = {comma + u"gb"_s, comma + u" gb"_s, number + u"gb"_s,
                        number + u" gb"_s};
        } else {
            patterns = {number + u"gb"_s, number + u" gb"_s};
        }
        for (const QString& p : patterns) {
            if (!has(t, p))
                continue;
            // "1.5gb" also holds "5gb": a half size found before is not taken for a 5.
            if (number == QLatin1String("5") && matchedNumber.endsWith(QLatin1String(".5"))
                && containsIgnoreCaseAscii(matchedPattern, p))
                continue;
            // Trace for "1.5gb": "1.5" matches with the pattern "1.5gb". At "5", the pattern "5gb"
            // lies inside that pattern and the number before ended in ".5", so it is skipped, and
            // the result stays "1.5GB".
            memory = number + u"GB"_s;
            matchedNumber = number;
            matchedPattern = p;
        }
    }
    return memory;
}

} // namespace

QString GetGCardTipus(const QString& text)
{
    // Makers are tested in this order, so a text naming both nvidia and intel is read as nvidia.
    if (has(text, u"nvidia"_s))
        return trim(nvidiaModel(text));
    if (has(text, u"amd"_s) || has(text, u"ati"_s))
        return trim(amdModel(text));
    if (has(text, u"intel"_s))
        return trim(intelModel(text));
    return QString();
}

QString GCard(const QString& text)
{
    QString t = IfExistsRemove(trim(text), u";"_s);
    // This test is case-sensitive, while the rewrite ignores case. e.g. "2 x 2GB GDDR5" becomes
    // "2x2gb GDDR5", so the split below gives the count "2".
    if (t.contains(QLatin1String("2 x 2GB")))
        t = u"2x"_s + replaceIgnoreCase(t, u"2 x 2gb"_s, u"2gb"_s);
    // Integrated graphics returns a fixed result with count 1, and no other field is parsed.
    if (has(t, u"integ"_s))
        return u"||Integ.||||1"_s;

    QString count = u"1"_s;
    // After " x" is joined to "x", the first part of the split on 'x' is the count and the second
    // part is the card text; without an 'x' the count stays 1.
    if (t.contains(QLatin1Char('x'))) {
        t = replaceIgnoreCase(t, u" x"_s, u"x"_s);
        const QStringList parts = StringExtract(t, QLatin1Char('x'));
        count = trim(parts.value(0));
        t = trim(parts.value(1));
    }

    QString maker;
    static const struct {
        const char* test;
        const char* maker;
    } makers[] = {{"intel", "Intel"}, {"amd", "AMD"}, {"ati", "ATI"}, {"nvidia", "nVidia"}, {"mali", "Mali"}};
    // The first maker in table order wins, e.g. a text with both "intel" and "amd" gives "Intel".
    for (const auto& m : makers) {
        if (has(t, QLatin1String(m.test))) {
            maker = QLatin1String(m.maker);
            break;
        }
    }

    QString memoryType;
    // "gddr5" contains "ddr5", so the outer test covers both and the inner test picks the label;
    // DDR5 is checked before DDR3.
    if (has(t, u"ddr5"_s))
        memoryType = has(t, u"gddr5"_s) ? u"GDDR5"_s : u"DDR5"_s;
    else if (has(t, u"ddr3"_s))
        memoryType = has(t, u"gddr3"_s) ? u"GDDR3"_s : u"DDR3"_s;

    const QString type = GetGCardTipus(t);
    const QString memory = cardMemory(t);

    QString feature;
    // Cuda takes precedence when a text also names DirectX 11.
    if (has(t, u"cuda"_s))
        feature = u"Cuda"_s;
    else if (has(t, u"directx 11"_s) || has(t, u"directx11"_s))
        feature = u"DirectX 11"_s;

    const QChar d = GetItemDelimiter();
    // The result starts with the delimiter and holds six fields after it: maker, type, memory,
    // memory type, feature and count. Template_GCard puts the entry number in front of that first
    // delimiter.
    return d + maker + d + type + d + memory + d + memoryType + d + feature + d + count;
}

QString Template_GCard(const QString& text)
{
    const QString t = trim(text);
    // An empty or blank text gives the fixed empty graphics spec.
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kGraphics);
    if (!t.contains(QLatin1Char('+')))
        return u"1"_s + GCard(text);
    QStringList result;
    const QStringList pieces = StringExtract(t, QLatin1Char('+'));
    // Each "+"-separated card is numbered from 1 and the entries are joined with the entry
    // delimiter, so two cards give entries starting with "1" and "2".
    for (qsizetype i = 0; i < pieces.size(); ++i)
        result.append(QString::number(i + 1) + GCard(pieces[i]));
    return result.join(GetEntryDelimiter());
}

} // namespace vornelda
