#include "core/specs/templates.h"

#include "core/db/conventions.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"
#include "core/text/textcase.h"

#include <QStringList>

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

const QString kSemicolon = QStringLiteral(";");
const QChar kItem = QLatin1Char('|');

// Piece `i` of a split text; a piece the text does not have is empty.
QString piece(const QStringList& pieces, qsizetype i)
{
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
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return QString();
    return text.mid(open + 1, close - open - 1);
}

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
    const qsizetype at = indexOfIgnoreCaseAscii(text, unit);
    return text.left(at >= 0 ? at + unit.size() + 1 : fallback);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Features

namespace {
struct FeatureRule {
    QStringList keywords;
    bool semicolonMeansPresent;
    enum Details { TrimmedText, StandardItems, WithoutLan, WithoutWifi, Plain } details;
};

const FeatureRule& featureRule(int kind)
{
    static const FeatureRule rules[] = {
        {{QStringLiteral("ujjleny")}, false, FeatureRule::TrimmedText},
        {{QStringLiteral("3g"), QStringLiteral("4g"), QStringLiteral("hspa"), QStringLiteral("umts"),
          QStringLiteral("hsupa"), QStringLiteral("van")},
         false, FeatureRule::TrimmedText},
        {{QStringLiteral("tv"), QStringLiteral("dvb"), QStringLiteral("tuner"), QStringLiteral("van")}, false,
         FeatureRule::TrimmedText},
        {{QStringLiteral("lan"), QStringLiteral("van"), QStringLiteral("gigabit"), QStringLiteral("100")}, false,
         FeatureRule::WithoutLan},
        {{QStringLiteral("bluetooth"), QStringLiteral("van")}, true, FeatureRule::StandardItems},
        {{QStringLiteral("expres"), QStringLiteral("van")}, false, FeatureRule::StandardItems},
        {{QStringLiteral("e-sata"), QStringLiteral("van")}, false, FeatureRule::StandardItems},
        {{QStringLiteral("vga"), QStringLiteral("van")}, true, FeatureRule::StandardItems},
        {{QStringLiteral("hdmi"), QStringLiteral("van")}, true, FeatureRule::StandardItems},
        {{QStringLiteral("in"), QStringLiteral("sd"), QStringLiteral("micro"), QStringLiteral("van")}, true,
         FeatureRule::StandardItems},
        {{QStringLiteral("wifi"), QStringLiteral("van"), QStringLiteral("802")}, true, FeatureRule::WithoutWifi},
        {{QStringLiteral("dvd"), QStringLiteral("blu"), QStringLiteral("mac"), QStringLiteral("van")}, true,
         FeatureRule::StandardItems},
        {{}, false, FeatureRule::Plain}, // 12: present unless it says "nincs"
    };
    static const FeatureRule none{{}, false, FeatureRule::TrimmedText};
    if (kind < 0 || kind > 12)
        return none;
    return rules[kind];
}
} // namespace

QString Template(const QString& text, int kind)
{
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kFeature);
    const FeatureRule& rule = featureRule(kind);

    bool present;
    if (kind == 12) {
        present = !has(t, QStringLiteral("nincs"));
    } else {
        present = rule.semicolonMeansPresent && t.startsWith(QLatin1Char(';'));
        for (const QString& k : rule.keywords)
            present = present || has(t, k);
    }

    QString result;
    if (!present) {
        result = QStringLiteral("0|") + t + QStringLiteral("|1");
    } else {
        QString details;
        switch (rule.details) {
        case FeatureRule::TrimmedText: details = removeWord(t, kSemicolon); break;
        case FeatureRule::StandardItems: details = Remove_Standard_Items(t); break;
        case FeatureRule::WithoutLan:
            details = Remove_Standard_Items(trim(removeWord(t, QStringLiteral("lan"))));
            break;
        case FeatureRule::WithoutWifi:
            details = Remove_Standard_Items(trim(removeWord(t, QStringLiteral("wifi"))));
            break;
        case FeatureRule::Plain: details = t; break;
        }
        result = QStringLiteral("1|") + details + QStringLiteral("|1");
    }
    return removeWord(result, kSemicolon);
}

// ---------------------------------------------------------------------------------------
// Numbered

QString Template_Numbered(const QString& text, int mode)
{
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kNumbered);
    const QStringList pieces = t.contains(QLatin1Char('+')) ? StringExtract(t, QLatin1Char('+')) : QStringList{t};

    QStringList result;
    int number = 0;
    for (const QString& raw : pieces) {
        const QString p = trim(raw);
        QString details;
        QString count = QStringLiteral("1");
        if (mode == 0) {
            if (!p.contains(QLatin1Char('x'))) {
                details = trim(removeWord(p, QStringLiteral("van")));
            } else {
                const QStringList parts = StringExtract(p, QLatin1Char('x'));
                count = trim(piece(parts, 0));
                details = trim(removeWord(trim(removeWord(trim(piece(parts, 1)), kSemicolon)), QStringLiteral("van")));
            }
        } else if (mode == 1) {
            details = trim(removeWord(p, kSemicolon));
            details = trim(removeWord(details, QStringLiteral(":")));
            details = trim(removeWord(details, QStringLiteral("van")));
        } else {
            details = p;
        }
        ++number;
        result.append(QString::number(number) + QStringLiteral("|1|") + details + kItem + count);
    }
    return removeWord(result.join(GetEntryDelimiter()), kSemicolon);
}

// ---------------------------------------------------------------------------------------
// Battery

QString Template_Akkumulator(const QString& text)
{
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
    const QString t = trim(text);
    if (t.isEmpty() || has(t, QStringLiteral("n/a")))
        return QString::fromUtf16(emptyspec::kMemory);
    if (!t.contains(QLatin1Char(' ')))
        return removeWord(t, kSemicolon) + QStringLiteral("||");

    const QString size = trim(removeWord(t.left(t.indexOf(QLatin1Char(' '))), kSemicolon));
    QString type;
    if (has(t, QStringLiteral("ddr3")))
        type = QStringLiteral("DDR3");
    if (has(t, QStringLiteral("ddr2")))
        type = QStringLiteral("DDR2");
    type = trim(removeWord(type, kSemicolon));
    QString speed;
    if (has(t, QStringLiteral("mhz"))) {
        const QString before = trim(t.left(indexOfIgnoreCaseAscii(t, QStringLiteral("mhz"))));
        speed = before.mid(before.lastIndexOf(QLatin1Char(' ')) + 1) + QStringLiteral("MHz");
    }
    speed = trim(removeWord(speed, kSemicolon));
    return size + kItem + type + kItem + speed;
}

// ---------------------------------------------------------------------------------------
// Hard disks

namespace {
QString diskCapacity(const QString& text)
{
    QString c = keepThroughUnit(text, QStringLiteral("gb"), 2);
    c = replaceIgnoreCase(c, QStringLiteral(" gb"), QStringLiteral("GB"));
    c = replaceIgnoreCase(c, QStringLiteral("GB"), QStringLiteral(" GB"));
    return trim(removeWord(c, kSemicolon));
}

QString diskSsdType(const QString& t)
{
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
    return QStringLiteral("SSD");
}
} // namespace

QString Merevl(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("||||");
    const QString& t = text;

    QString capacity;
    QString count;
    if (t.contains(QLatin1Char('(')) && t.contains(QLatin1Char(')'))) {
        const QStringList parts = StringExtract(betweenParentheses(t), QLatin1Char('x'));
        count = trim(piece(parts, 0));
        capacity = trim(piece(parts, 1)) + QStringLiteral(" GB");
    } else if (t.contains(QLatin1String(" x ")) || t.contains(QLatin1String("1x "))) {
        const QStringList parts = StringExtract(t, QLatin1Char('x'));
        count = trim(piece(parts, 0));
        capacity = diskCapacity(trim(piece(parts, 1)));
    } else {
        count = QStringLiteral("1");
        capacity = diskCapacity(t);
    }

    QString speed;
    if (has(t, QStringLiteral("rpm")) || has(t, QStringLiteral("rmp"))) {
        if (has(t, QStringLiteral("5400")))
            speed = QStringLiteral("5400rpm");
        if (has(t, QStringLiteral("7200")))
            speed = QStringLiteral("7200rpm");
        if (has(t, QStringLiteral("10000")))
            speed = QStringLiteral("10000rpm");
    }

    QString type;
    if (has(t, QStringLiteral("ext.")))
        type = AddToTipus(type, QStringLiteral("ext. "));
    if (has(t, QStringLiteral("sata"))) {
        if (has(t, QStringLiteral("msata card")))
            type = AddToTipus(type, QStringLiteral("mSATA CARD"));
        else if (has(t, QStringLiteral("msata cache")))
            type = AddToTipus(type, QStringLiteral("mSATA Cache"));
        else if (has(t, QStringLiteral("msata")))
            type = AddToTipus(type, QStringLiteral("mSATA"));
        else
            type = AddToTipus(type, QStringLiteral("SATA"));
    }
    if (has(t, QStringLiteral("ssd")))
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
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kHardDisk);
    if (!t.contains(QLatin1Char('+')))
        return QStringLiteral("1") + Merevl(t);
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
    const QString t0 = trim(text);
    if (t0.isEmpty() || t0.startsWith(QLatin1String("-;")))
        return QString::fromUtf16(emptyspec::kDisplay);
    const QStringList pieces = StringExtract(removeWord(t0, kSemicolon), kItem);
    const QString tested = pieces.size() >= 2 ? pieces[1] : pieces[0];
    const QString led = BoolToStr(has(tested, QStringLiteral("led")));
    const QString matt = BoolToStr(has(tested, QStringLiteral("matt")));

    const QString p = trim(pieces[0]);
    QString touch = QStringLiteral("0");
    QString hd, resolution, size, other;
    if (!p.isEmpty()) {
        touch = BoolToStr(has(p, QStringLiteral("touch")));

        static const struct {
            const char* test;
            const char* value;
        } hdChain[] = {
            {"ultra hd", "ULTRA HD"}, {"full hd", "FULL HD"}, {"hd+", "HD+"}, {"qhd", "QHD"}, {"hd", "HD"},
        };
        for (const auto& h : hdChain) {
            if (has(p, QLatin1String(h.test))) {
                hd = QLatin1String(h.value);
                break;
            }
        }

        if (p.contains(QLatin1Char('(')) && p.contains(QLatin1Char(')'))) {
            resolution = replaceIgnoreCase(betweenParentheses(p), QStringLiteral(" x"), QStringLiteral("x"));
            resolution = replaceIgnoreCase(resolution, QStringLiteral("x "), QStringLiteral("x"));
        }

        if (p.contains(QLatin1Char('"')))
            size = trim(beforeFirstSpace(p));

        if (has(p, QStringLiteral("gorilla")))
            other = AddToEgyeb(other, QStringLiteral("Gorilla Glas"));
        if (has(p, QStringLiteral("ips")))
            other = AddToEgyeb(other, has(p, QStringLiteral("ips+")) ? QStringLiteral("IPS+") : QStringLiteral("IPS"));
        static const struct {
            const char* test;
            const char* word;
        } words[] = {
            {"tft", "TFT"},   {"lcd", "LCD"},          {"wsvga", "WSVGA"},         {"wuxga", "WUXGA"},
            {"s pen", "S Pen"}, {"wxga", "WXGA"},      {"pls", "PLS"},             {"retina", "Retina Display"},
            {"3d", "3D"},     {"wqhd", "WQHD"},        {"uwvga", "UWVGA"},         {"qhd", "qHD"},
        };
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
    QString c = trim(keepThroughUnit(text, QStringLiteral("ghz"), 3));
    c = trim(replaceIgnoreCase(c, QStringLiteral(" ghz"), QStringLiteral("GHz")));
    return dropFinal(dropFinal(c, QLatin1Char(',')), QLatin1Char(')'));
}
} // namespace

QString Template_Processzor(const QString& text)
{
    QString t = removeWord(removeWord(trim(text), kSemicolon), QStringLiteral("(4+1)"));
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
    for (const auto& m : makers)
        if (has(t, QLatin1String(m.test)))
            maker = QLatin1String(m.maker);
    if (!maker.isEmpty())
        t = removeWord(t, maker);

    QString type, clock, turbo, cores, cache;
    if (!(t.contains(QLatin1Char('(')) && t.contains(QLatin1Char(')')))) {
        type = trim(t);
        cores = QStringLiteral("1");
    } else {
        const qsizetype open = t.indexOf(QLatin1Char('('));
        type = trim(t.left(open));
        const QString inner = trim(trim(t.mid(open + 1)).left(t.indexOf(QLatin1Char(')'))));

        clock = clockValue(inner);
        if (clock.contains(QLatin1Char('x'))) {
            const QStringList parts = StringExtract(clock, QLatin1Char('x'));
            clock = dropFinal(dropFinal(trim(piece(parts, 1)), QLatin1Char(',')), QLatin1Char(')'));
            cores = trim(piece(parts, 0));
        } else {
            cores = QStringLiteral("1");
        }

        if (inner.contains(QLatin1Char('/'))) {
            QString s = trim(inner.mid(inner.indexOf(QLatin1Char('/')) + 1));
            s = keepThroughUnit(s, QStringLiteral("ghz"), 3);
            s = trim(replaceIgnoreCase(s, QStringLiteral(" ghz"), QStringLiteral("GHz")));
            turbo = dropFinal(dropFinal(s, QLatin1Char(',')), QLatin1Char(')'));
        } else {
            const qsizetype g = indexOfIgnoreCaseAscii(inner, QStringLiteral("ghz"));
            if (g >= 0) {
                QString s = trim(inner.mid(g + 3));
                if (has(s, QStringLiteral("ghz"))) {
                    // Dropping the first character until no ", " is left ends right after
                    // the comma of the last ", ".
                    const qsizetype comma = s.lastIndexOf(QLatin1String(", "));
                    if (comma >= 0)
                        s = trim(s.mid(comma + 1));
                    s = trim(removeWord(s, QStringLiteral(")")));
                    turbo = trim(beforeFirstSpace(s));
                }
            }
        }

        // Whatever follows the last clock value.
        QString s = inner;
        const qsizetype lastGhz = lastIndexOfIgnoreCaseAscii(s, QStringLiteral("ghz"));
        if (lastGhz >= 0)
            s = trim(s.mid(lastGhz + 3));
        if (has(s, QStringLiteral("cache"))) {
            s = trim(removeWord(s, QStringLiteral("turbo")));
            s = dropLeading(s, QLatin1Char(','));
            const qsizetype at = indexOfIgnoreCaseAscii(s, QStringLiteral("cache"));
            if (at >= 0)
                s = s.left(at);
            s = dropLeading(trim(s), QLatin1Char(','));
            cache = upperAscii(s);
        }
    }
    return maker + kItem + type + kItem + clock + kItem + turbo + kItem + cores + kItem + cache;
}

} // namespace vornelda
