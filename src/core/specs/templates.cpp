/*
 * Turns free-form component descriptions into the delimited spec texts that the renderers read
 * back. Each template trims its input and returns the matching emptyspec value when it is empty.
 * Otherwise it picks values with case-insensitive keyword tests and joins them with "|" between
 * items and "^" between entries. Most steps pass the text through removeWord with ";". Each output
 * keeps its items in the positions its renderer reads, so a change on one side needs the same
 * change on the other.
 */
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
    return containsIgnoreCaseAscii(text, word);
}

inline QString removeWord(const QString& text, const QString& word)
{
    return IfExistsRemove(text, word);
}

inline QString trim(const QString& text)
{
    return trimBlanks(text);
}

const QString kSemicolon = u";"_s;
const QChar kItem = QLatin1Char('|');

// Piece `i` of a split text; a piece the text does not have is empty.
QString piece(const QStringList& pieces, qsizetype i)
{
    // Unlike specItem, this never throws.
    return i < pieces.size() ? pieces[i] : QString();
}

// The text before the first space; the whole text when it has none.
QString beforeFirstSpace(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(' '));
    return at < 0 ? text : text.left(at);
}

// The text between the first "(" and the first ")" ("" when ")" comes first).
QString betweenParentheses(const QString& text)
{
    // The first of each character is used, so "a) (b)" gives "".
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return QString();
    return text.mid(open + 1, close - open - 1);
}

// At most one c is removed, and only when it is the very last character. So the text should be
// trimmed first: "2GHz, " keeps its comma.
QString dropFinal(QString text, QChar c)
{
    if (text.endsWith(c))
        text.chop(1);
    return trim(text);
}

QString dropLeading(QString text, QChar c)
{
    if (text.startsWith(c))
        text.remove(0, 1);
    return trim(text);
}

// The first characters of `text` up to `unit` and one character more; the first
// `fallback` characters when the unit does not occur.
QString keepThroughUnit(const QString& text, const QString& unit, qsizetype fallback)
{
    // For example, with text "2.30 GHz, 3MB" and unit "ghz", the unit is at 5, so 9 characters
    // "2.30 GHz," are kept. The extra character is usually a separator that dropFinal removes
    // later.
    const qsizetype at = indexOfIgnoreCaseAscii(text, unit);
    return text.left(at >= 0 ? at + unit.size() + 1 : fallback);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Features

namespace {
// Any keyword found marks the feature present. semicolonMeansPresent also counts a leading ";" as
// present. details chooses how the stored text is cleaned.
struct FeatureRule {
    QStringList keywords;
    bool semicolonMeansPresent;
    enum Details { TrimmedText, StandardItems, WithoutLan, WithoutWifi, Plain } details;
};

// Rules are indexed by kind 0 to 12. Any other kind gets a rule without keywords, so its input is
// always stored as absent.
const FeatureRule& featureRule(int kind)
{
    static const FeatureRule rules[] = {
        {{u"ujjleny"_s}, false, FeatureRule::TrimmedText},
        {{u"3g"_s, u"4g"_s, u"hspa"_s, u"umts"_s,
          u"hsupa"_s, u"van"_s},
         false, FeatureRule::TrimmedText},
        {{u"tv"_s, u"dvb"_s, u"tuner"_s, u"van"_s}, false,
         FeatureRule::TrimmedText},
        {{u"lan"_s, u"van"_s, u"gigabit"_s, u"100"_s}, false,
         FeatureRule::WithoutLan},
        {{u"bluetooth"_s, u"van"_s}, true, FeatureRule::StandardItems},
        {{u"expres"_s, u"van"_s}, false, FeatureRule::StandardItems},
        {{u"e-sata"_s, u"van"_s}, false, FeatureRule::StandardItems},
        {{u"vga"_s, u"van"_s}, true, FeatureRule::StandardItems},
        {{u"hdmi"_s, u"van"_s}, true, FeatureRule::StandardItems},
        {{u"in"_s, u"sd"_s, u"micro"_s, u"van"_s}, true,
         FeatureRule::StandardItems},
        {{u"wifi"_s, u"van"_s, u"802"_s}, true, FeatureRule::WithoutWifi},
        {{u"dvd"_s, u"blu"_s, u"mac"_s, u"van"_s}, true,
         FeatureRule::StandardItems},
        {{}, false, FeatureRule::Plain}, // 12: present unless it says "nincs"
    };
    static const FeatureRule none{{}, false, FeatureRule::TrimmedText};
    if (kind < 0 || kind > 12)
        return none;
    return rules[kind];
}
} // namespace

// Output is flag|text|1. The flag is "0" with the trimmed text when no test matches, and "1" with
// the cleaned details otherwise. An empty input gives "0||0". For example kind 0 with "nincs"
// gives "0|nincs|1", which Build renders as "".
QString Template(const QString& text, int kind)
{
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kFeature);
    const FeatureRule& rule = featureRule(kind);

    bool present;
    // Kind 12 ignores its rule and counts every text without "nincs" as present.
    if (kind == 12) {
        present = !has(t, u"nincs"_s);
    } else {
        present = rule.semicolonMeansPresent && t.startsWith(QLatin1Char(';'));
        for (const QString& k : rule.keywords)
            present = present || has(t, k);
    }

    QString result;
    if (!present) {
        result = u"0|"_s + t + u"|1"_s;
    } else {
        QString details;
        switch (rule.details) {
        case FeatureRule::TrimmedText: details = removeWord(t, kSemicolon); break;
        case FeatureRule::StandardItems: details = Remove_Standard_Items(t); break;
        case FeatureRule::WithoutLan:
            details = Remove_Standard_Items(trim(removeWord(t, u"lan"_s)));
            break;
        case FeatureRule::WithoutWifi:
            details = Remove_Standard_Items(trim(removeWord(t, u"wifi"_s)));
            break;
        case FeatureRule::Plain: details = t; break;
        }
        result = u"1|"_s + details + u"|1"_s;
    }
    // This last removal also strips any ";" left in the text of the not-present form.
    return removeWord(result, kSemicolon);
}

// ---------------------------------------------------------------------------------------
// Numbered

QString Template_Numbered(const QString& text, int mode)
{
    // Pieces split on "+" are numbered from 1 and always flagged 1. Mode 0 reads "count x details"
    // on a lowercase "x" and uses only the first two parts. Mode 1 strips ";", ":" and "van", and
    // other modes keep each piece as typed. For example mode 0 "2 x USB 2.0 + USB 3.0" gives
    // "1|1|USB 2.0|2^2|1|USB 3.0|1".
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kNumbered);
    const QStringList pieces = t.contains(QLatin1Char('+')) ? StringExtract(t, QLatin1Char('+')) : QStringList{t};

    QStringList result;
    int number = 0;
    for (const QString& raw : pieces) {
        const QString p = trim(raw);
        QString details;
        QString count = u"1"_s;
        if (mode == 0) {
            if (!p.contains(QLatin1Char('x'))) {
                details = trim(removeWord(p, u"van"_s));
            } else {
                const QStringList parts = StringExtract(p, QLatin1Char('x'));
                count = trim(piece(parts, 0));
                details = trim(removeWord(trim(removeWord(trim(piece(parts, 1)), kSemicolon)), u"van"_s));
            }
        } else if (mode == 1) {
            details = trim(removeWord(p, kSemicolon));
            details = trim(removeWord(details, u":"_s));
            details = trim(removeWord(details, u"van"_s));
        } else {
            details = p;
        }
        ++number;
        result.append(QString::number(number) + u"|1|"_s + details + kItem + count);
    }
    return removeWord(result.join(GetEntryDelimiter()), kSemicolon);
}

// ---------------------------------------------------------------------------------------
// Battery

QString Template_Akkumulator(const QString& text)
{
    // Splits on "|" when present and otherwise on "+", keeping only the first two pieces as the
    // two items. Any further pieces are dropped, and a single piece leaves the second item empty.
    // For example "4 cell + 2200mAh" gives "4 cell|2200mAh".
    const QString t = trim(removeWord(text, kSemicolon));
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kBattery);
    const QStringList pieces = StringExtract(t, t.contains(kItem) ? kItem : QLatin1Char('+'));
    return trim(removeWord(piece(pieces, 0), kSemicolon)) + kItem + trim(removeWord(piece(pieces, 1), kSemicolon));
}

// ---------------------------------------------------------------------------------------
// Memory

QString Template_Memory(const QString& text)
{
    // Any "n/a" anywhere gives the empty value. A text without a space is stored as the size
    // alone, with empty type and speed.
    const QString t = trim(text);
    if (t.isEmpty() || has(t, u"n/a"_s))
        return QString::fromUtf16(emptyspec::kMemory);
    if (!t.contains(QLatin1Char(' ')))
        return removeWord(t, kSemicolon) + u"||"_s;

    // Size is the first word. When both DDR2 and DDR3 occur, DDR2 wins because its test comes
    // later and overwrites. Speed is the word just before the first "mhz", so "4GB DDR3 1333 MHz"
    // gives "4GB|DDR3|1333MHz".
    const QString size = trim(removeWord(t.left(t.indexOf(QLatin1Char(' '))), kSemicolon));
    QString type;
    if (has(t, u"ddr3"_s))
        type = u"DDR3"_s;
    if (has(t, u"ddr2"_s))
        type = u"DDR2"_s;
    type = trim(removeWord(type, kSemicolon));
    QString speed;
    if (has(t, u"mhz"_s)) {
        const QString before = trim(t.left(indexOfIgnoreCaseAscii(t, u"mhz"_s)));
        speed = before.mid(before.lastIndexOf(QLatin1Char(' ')) + 1) + u"MHz"_s;
    }
    speed = trim(removeWord(speed, kSemicolon));
    return size + kItem + type + kItem + speed;
}

// ---------------------------------------------------------------------------------------
// Hard disks

namespace {
QString diskCapacity(const QString& text)
{
    // Keeps one character past "gb", or the first two characters when it is missing. Two passes
    // then fix the spacing: " gb" becomes "GB", then every "GB" becomes " GB". So "500GB" and "500
    // gb SATA" both end as "500 GB".
    QString c = keepThroughUnit(text, u"gb"_s, 2);
    c = replaceIgnoreCase(c, u" gb"_s, u"GB"_s);
    c = replaceIgnoreCase(c, u"GB"_s, u" GB"_s);
    return trim(removeWord(c, kSemicolon));
}

QString diskSsdType(const QString& t)
{
    // The first matching test wins, so more specific phrases must stay ahead of shorter ones.
    // "SSD" is returned when none matches.
    static const struct {
        const char* test;
        const char* type;
    } chain[] = {
        {"mssd", "MSSD"},
        {"ssd cache intel", "SSD Cache Intel"},
        {"ssd expr", "SSD Express Cache"},
        {"high speed", "HIGH SPEED SSD"},
        {"msata ssd", "mSATA SSD0"},
        {"ssd raid", "SSD RAID"},
    };
    for (const auto& c : chain)
        if (has(t, QLatin1String(c.test)))
            return QLatin1String(c.type);
    return u"SSD"_s;
}
} // namespace

QString Merevl(const QString& text)
{
    // Produces "|capacity|type|speed|count" without the entry number, which Template_Merevlemez
    // puts in front. An empty text gives "||||".
    if (text.isEmpty())
        return u"||||"_s;
    const QString& t = text;

    QString capacity;
    QString count;
    // Count and capacity come from "(count x size)" when parentheses exist, from "count x size"
    // when " x " or "1x " occurs, and otherwise count is 1. For example "2 x 500GB 7200rpm" gives
    // count "2", capacity "500 GB", speed "7200rpm", as "|500 GB||7200rpm|2".
    if (t.contains(QLatin1Char('(')) && t.contains(QLatin1Char(')'))) {
        const QStringList parts = StringExtract(betweenParentheses(t), QLatin1Char('x'));
        count = trim(piece(parts, 0));
        capacity = trim(piece(parts, 1)) + u" GB"_s;
    } else if (t.contains(QLatin1String(" x ")) || t.contains(QLatin1String("1x "))) {
        const QStringList parts = StringExtract(t, QLatin1Char('x'));
        count = trim(piece(parts, 0));
        capacity = diskCapacity(trim(piece(parts, 1)));
    } else {
        count = u"1"_s;
        capacity = diskCapacity(t);
    }

    QString speed;
    // Either "rpm" or "rmp" enables the speed. Later tests overwrite earlier ones, so a text with
    // both 5400 and 7200 gets "7200rpm".
    if (has(t, u"rpm"_s) || has(t, u"rmp"_s)) {
        if (has(t, u"5400"_s))
            speed = u"5400rpm"_s;
        if (has(t, u"7200"_s))
            speed = u"7200rpm"_s;
        if (has(t, u"10000"_s))
            speed = u"10000rpm"_s;
    }

    QString type;
    if (has(t, u"ext."_s))
        type = AddToTipus(type, u"ext. "_s);
    // At most one SATA variant is added, the most specific first. An "ssd" adds an SSD name, and
    // every matching row of the table below adds its word through AddToTipus.
    if (has(t, u"sata"_s)) {
        if (has(t, u"msata card"_s))
            type = AddToTipus(type, u"mSATA CARD"_s);
        else if (has(t, u"msata cache"_s))
            type = AddToTipus(type, u"mSATA Cache"_s);
        else if (has(t, u"msata"_s))
            type = AddToTipus(type, u"mSATA"_s);
        else
            type = AddToTipus(type, u"SATA"_s);
    }
    if (has(t, u"ssd"_s))
        type = AddToTipus(type, diskSsdType(t));
    static const struct {
        const char* test;
        const char* word;
    } more[] = {
        {"fusion", "FUSION DRIVE"}, {"expresscache", "ExpressCache"}, {"storage", "ASUS Web Storage"},
        {"flash", "Flash"},         {"emmc", "eMMC"},                 {"hdd", "HDD"},
        {"ssh", "SSH"},
    };
    for (const auto& m : more)
        if (has(t, QLatin1String(m.test)))
            type = AddToTipus(type, QLatin1String(m.word));

    return kItem + capacity + kItem + type + kItem + speed + kItem + count;
}

QString Template_Merevlemez(const QString& text)
{
    // A text without "+" becomes one entry numbered 1. Otherwise each "+" piece becomes an entry
    // numbered from 1 in order, and the entries are joined with "^".
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kHardDisk);
    if (!t.contains(QLatin1Char('+')))
        return u"1"_s + Merevl(t);
    QStringList result;
    const QStringList pieces = StringExtract(t, QLatin1Char('+'));
    for (qsizetype i = 0; i < pieces.size(); ++i)
        result.append(QString::number(i + 1) + Merevl(trim(pieces[i])));
    return result.join(GetEntryDelimiter());
}

// ---------------------------------------------------------------------------------------
// Display

QString Template_Kijelzo(const QString& text)
{
    // A text starting with "-;" counts as empty. LED and matt are tested in the second "|" part
    // when there is one, otherwise in the first. All other values come from the first part.
    const QString t0 = trim(text);
    if (t0.isEmpty() || t0.startsWith(QLatin1String("-;")))
        return QString::fromUtf16(emptyspec::kDisplay);
    const QStringList pieces = StringExtract(removeWord(t0, kSemicolon), kItem);
    const QString tested = pieces.size() >= 2 ? pieces[1] : pieces[0];
    const QString led = BoolToStr(has(tested, u"led"_s));
    const QString matt = BoolToStr(has(tested, u"matt"_s));

    const QString p = trim(pieces[0]);
    QString touch = u"0"_s;
    QString hd, resolution, size, other;
    // An empty first part leaves every item empty except led, matt and a touch of "0".
    if (!p.isEmpty()) {
        touch = BoolToStr(has(p, u"touch"_s));

        static const struct {
            const char* test;
            const char* value;
        } hdChain[] = {
            {"ultra hd", "ULTRA HD"}, {"full hd", "FULL HD"}, {"hd+", "HD+"}, {"qhd", "QHD"}, {"hd", "HD"},
        };
        // The first match wins, so "ultra hd", "full hd" and "hd+" are tested before the bare "hd"
        // they contain.
        for (const auto& h : hdChain) {
            if (has(p, QLatin1String(h.test))) {
                hd = QLatin1String(h.value);
                break;
            }
        }

        if (p.contains(QLatin1Char('(')) && p.contains(QLatin1Char(')'))) {
            // Spaces around the "x" are removed, so "(1366 x 768)" becomes "1366x768".
            resolution = replaceIgnoreCase(betweenParentheses(p), u" x"_s, u"x"_s);
            resolution = replaceIgnoreCase(resolution, u"x "_s, u"x"_s);
        }

        // The size is the first word, taken only when the text has a '"' mark, and it keeps that
        // mark.
        if (p.contains(QLatin1Char('"')))
            size = trim(beforeFirstSpace(p));

        if (has(p, u"gorilla"_s))
            other = AddToEgyeb(other, u"Gorilla Glas"_s);
        if (has(p, u"ips"_s))
            other = AddToEgyeb(other, has(p, u"ips+"_s) ? u"IPS+"_s : u"IPS"_s);
        static const struct {
            const char* test;
            const char* word;
        } words[] = {
            {"tft", "TFT"},   {"lcd", "LCD"},          {"wsvga", "WSVGA"},         {"wuxga", "WUXGA"},
            {"s pen", "S Pen"}, {"wxga", "WXGA"},      {"pls", "PLS"},             {"retina", "Retina Display"},
            {"3d", "3D"},     {"wqhd", "WQHD"},        {"uwvga", "UWVGA"},         {"qhd", "qHD"},
        };
        // Every matching word is added in table order, so "qhd" can appear both as the hd label
        // and among the other words.
        for (const auto& w : words)
            if (has(p, QLatin1String(w.test)))
                other = AddToEgyeb(other, QLatin1String(w.word));
    }
    return size + kItem + hd + kItem + resolution + kItem + led + kItem + matt + kItem + touch + kItem + other;
}

// ---------------------------------------------------------------------------------------
// Processor

namespace {
// A clock value: up to the unit and one more character, " GHz" written "GHz", without a
// closing "," or ")".
QString clockValue(const QString& text)
{
    // For example "2 x 2.30 GHz, 3MB Cache" keeps "2 x 2.30 GHz,", which becomes "2 x 2.30GHz,"
    // and then "2 x 2.30GHz".
    QString c = trim(keepThroughUnit(text, u"ghz"_s, 3));
    c = trim(replaceIgnoreCase(c, u" ghz"_s, u"GHz"_s));
    return dropFinal(dropFinal(c, QLatin1Char(',')), QLatin1Char(')'));
}
} // namespace

QString Template_Processzor(const QString& text)
{
    // "(4+1)" and ";" are removed before parsing. A text starting with "N/A" in any case gives the
    // empty value.
    QString t = removeWord(removeWord(trim(text), kSemicolon), u"(4+1)"_s);
    if (trim(t).isEmpty() || upperAscii(t).startsWith(QLatin1String("N/A")))
        return QString::fromUtf16(emptyspec::kProcessor);

    static const struct {
        const char* test;
        const char* maker;
    } makers[] = {
        {"intel", "Intel"}, {"amd", "AMD"},       {"apple", "Apple"},       {"via", "VIA"},
        {"arm", "ARM"},     {"nvidia", "nVidia"}, {"qualcomm", "Qualcomm"}, {"omap", "OMAP"},
    };
    QString maker;
    // Every maker test is tried and the last match wins. The chosen name is then removed from the
    // text.
    for (const auto& m : makers)
        if (has(t, QLatin1String(m.test)))
            maker = QLatin1String(m.maker);
    if (!maker.isEmpty())
        t = removeWord(t, maker);

    QString type, clock, turbo, cores, cache;
    // Without parentheses the whole rest is the type and cores is 1, while clock, turbo and cache
    // stay empty.
    if (!(t.contains(QLatin1Char('(')) && t.contains(QLatin1Char(')')))) {
        type = trim(t);
        cores = u"1"_s;
    } else {
        const qsizetype open = t.indexOf(QLatin1Char('('));
        type = trim(t.left(open));
        // The length given to left is the position of ")" in the whole text, counted from just
        // after "(". So inner can reach past ")", and the clock, turbo and cache steps drop a
        // final ")" or read around it.
        const QString inner = trim(trim(t.mid(open + 1)).left(t.indexOf(QLatin1Char(')'))));

        clock = clockValue(inner);
        // A clock of the form "2 x 2.30GHz" splits into cores "2" and clock "2.30GHz"; without an
        // "x" the count is one core.
        if (clock.contains(QLatin1Char('x'))) {
            const QStringList parts = StringExtract(clock, QLatin1Char('x'));
            clock = dropFinal(dropFinal(trim(piece(parts, 1)), QLatin1Char(',')), QLatin1Char(')'));
            cores = trim(piece(parts, 0));
        } else {
            cores = u"1"_s;
        }

        // After a "/", the turbo is the clock that follows it: "2.30 GHz / 2.90 GHz, 3MB" gives
        // "2.90GHz".
        if (inner.contains(QLatin1Char('/'))) {
            QString s = trim(inner.mid(inner.indexOf(QLatin1Char('/')) + 1));
            s = keepThroughUnit(s, u"ghz"_s, 3);
            s = trim(replaceIgnoreCase(s, u" ghz"_s, u"GHz"_s));
            turbo = dropFinal(dropFinal(s, QLatin1Char(',')), QLatin1Char(')'));
        } else {
            // Without a "/", a second "ghz" supplies the turbo as the first word after the last ",
            // ", without its unit. For example "2.30 GHz, 2.90 GHz" gives "2.90".
            const qsizetype g = indexOfIgnoreCaseAscii(inner, u"ghz"_s);
            if (g >= 0) {
                QString s = trim(inner.mid(g + 3));
                if (has(s, u"ghz"_s)) {
                    // Dropping the first character until no ", " is left ends right after
                    // the comma of the last ", ".
                    const qsizetype comma = s.lastIndexOf(QLatin1String(", "));
                    if (comma >= 0)
                        s = trim(s.mid(comma + 1));
                    s = trim(removeWord(s, u")"_s));
                    turbo = trim(beforeFirstSpace(s));
                }
            }
        }

        // Whatever follows the last clock value.
        QString s = inner;
        // The cache is looked for only after the last "ghz". For example "2.30 GHz, 3MB Cache"
        // leaves ", 3MB Cache", which is cut before "cache" to "3MB" and then upper-cased.
        const qsizetype lastGhz = lastIndexOfIgnoreCaseAscii(s, u"ghz"_s);
        if (lastGhz >= 0)
            s = trim(s.mid(lastGhz + 3));
        if (has(s, u"cache"_s)) {
            s = trim(removeWord(s, u"turbo"_s));
            s = dropLeading(s, QLatin1Char(','));
            const qsizetype at = indexOfIgnoreCaseAscii(s, u"cache"_s);
            if (at >= 0)
                s = s.left(at);
            s = dropLeading(trim(s), QLatin1Char(','));
            cache = upperAscii(s);
        }
    }
    // The six items come out in the order Build_Processzor reads them.
    return maker + kItem + type + kItem + clock + kItem + turbo + kItem + cores + kItem + cache;
}

} // namespace vornelda
