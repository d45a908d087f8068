// The graphics card template: Template_GCard, GCard and GetGCardTipus.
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

inline QString trim(const QString& text)
{
    return trimBlanks(text);
}

// The text from one character after the end of the first occurrence of `word` on.
QString afterWord(const QString& text, const QString& word)
{
    const qsizetype at = indexOfIgnoreCaseAscii(text, word);
    return at < 0 ? text : text.mid(at + word.size());
}

// A "+" or ";" and everything after it goes.
QString cutAt(QString w, QChar c)
{
    if (w.contains(c)) {
        w = RemoveAfter(w, QString(c));
        w = IfExistsRemove(w, QString(c));
    }
    return w;
}

// Memory type and size words at the end go: "... 1GB DDR3".
QString dropMemoryWords(QString w)
{
    if (has(w, QStringLiteral("ddr")))
        w = RemoveAfterLast(w, QStringLiteral(" "));
    if (has(w, QStringLiteral("mb")) || has(w, QStringLiteral("gb")))
        w = RemoveAfterLast(w, QStringLiteral(" "));
    return w;
}

QString singleSpaces(QString w)
{
    while (w.contains(QLatin1String("  ")))
        w.replace(QLatin1String("  "), QLatin1String(" "));
    return w;
}

QString nvidiaModel(const QString& text)
{
    QString w = trim(text.mid(6));
    if (has(w, QStringLiteral("geforce"))) {
        const bool dual = has(w, QStringLiteral("dual"));
        w = afterWord(w, QStringLiteral("geforce"));
        w = IfExistsRemove(w, QStringLiteral("directx 11"));
        w = cutAt(w, QLatin1Char('+'));
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        if (has(w, QStringLiteral("cuda"))) {
            w = RemoveBefore(w, QStringLiteral("cuda"));
            w = IfExistsRemove(w, QStringLiteral("cuda"));
        }
        if (dual) {
            w = RemoveAfterLast(w, QStringLiteral("2 x"));
            w = IfExistsRemove(w, QStringLiteral("2 x"));
        }
        return QStringLiteral("Geforce ") + trim(singleSpaces(w));
    }
    if (has(w, QStringLiteral("quadro"))) {
        w = afterWord(w, QStringLiteral("quadro"));
        w = IfExistsRemove(w, QStringLiteral("directx 11"));
        w = cutAt(w, QLatin1Char('+'));
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        return QStringLiteral("Quadro ") + trim(singleSpaces(w));
    }
    if (has(w, QStringLiteral("ion"))) {
        w = afterWord(w, QStringLiteral("ion"));
        w = cutAt(w, QLatin1Char(';'));
        w = dropMemoryWords(w);
        return QStringLiteral("ION ") + trim(singleSpaces(w));
    }
    return QString();
}

QString amdModel(const QString& text)
{
    QString w = trim(text.mid(3));
    w = IfExistsRemove(w, QStringLiteral("directx11"));
    w = IfExistsRemove(w, QStringLiteral("directx 11"));
    w = IfExistsRemove(w, QStringLiteral("directx"));
    w = trim(w);
    w = cutAt(w, QLatin1Char('+'));
    w = cutAt(w, QLatin1Char(';'));
    w = dropMemoryWords(w);
    if (has(w, QStringLiteral("dual"))) {
        w = RemoveAfterLast(w, QStringLiteral("dual"));
        w = IfExistsRemove(w, QStringLiteral("dual"));
    }
    if (has(w, QStringLiteral("cross"))) {
        w = RemoveAfter(w, QStringLiteral("cross"));
        w = IfExistsRemove(w, QStringLiteral("cross"));
    }
    w = singleSpaces(w);
    if (has(w, QStringLiteral("robson")))
        w = QStringLiteral("Robson");
    return w;
}

QString intelModel(const QString& text)
{
    QString w = trim(text.mid(5));
    w = cutAt(w, QLatin1Char('+'));
    w = cutAt(w, QLatin1Char(';'));
    return singleSpaces(w);
}

// The memory size of a card text: a number and a unit, from the last pattern that matches.
QString cardMemory(const QString& t)
{
    if (has(t, QStringLiteral("mb"))) {
        QString memory;
        for (const char* n : {"64", "128", "256", "368", "512", "768"}) {
            const QString number = QLatin1String(n);
            if (has(t, number + QStringLiteral("mb")) || has(t, number + QStringLiteral(" mb")))
                memory = number + QStringLiteral("MB");
        }
        return memory;
    }
    if (!has(t, QStringLiteral("gb")))
        return QString();

    QString memory;
    QString matchedNumber;
    QString matchedPattern;
    for (const char* n : {"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8"}) {
        const QString number = QLatin1String(n);
        QStringList patterns;
        if (number.contains(QLatin1Char('.'))) {
            QString comma = number;
            comma.replace(QLatin1Char('.'), QLatin1Char(','));
            patterns = {comma + QStringLiteral("gb"), comma + QStringLiteral(" gb"), number + QStringLiteral("gb"),
                        number + QStringLiteral(" gb")};
        } else {
            patterns = {number + QStringLiteral("gb"), number + QStringLiteral(" gb")};
        }
        for (const QString& p : patterns) {
            if (!has(t, p))
                continue;
            // "1.5gb" also holds "5gb": a half size found before is not taken for a 5.
            if (number == QLatin1String("5") && matchedNumber.endsWith(QLatin1String(".5"))
                && containsIgnoreCaseAscii(matchedPattern, p))
                continue;
            memory = number + QStringLiteral("GB");
            matchedNumber = number;
            matchedPattern = p;
        }
    }
    return memory;
}

} // namespace

QString GetGCardTipus(const QString& text)
{
    if (has(text, QStringLiteral("nvidia")))
        return trim(nvidiaModel(text));
    if (has(text, QStringLiteral("amd")) || has(text, QStringLiteral("ati")))
        return trim(amdModel(text));
    if (has(text, QStringLiteral("intel")))
        return trim(intelModel(text));
    return QString();
}

QString GCard(const QString& text)
{
    QString t = IfExistsRemove(trim(text), QStringLiteral(";"));
    if (t.contains(QLatin1String("2 x 2GB")))
        t = QStringLiteral("2x") + replaceIgnoreCase(t, QStringLiteral("2 x 2gb"), QStringLiteral("2gb"));
    if (has(t, QStringLiteral("integ")))
        return QStringLiteral("||Integ.||||1");

    QString count = QStringLiteral("1");
    if (t.contains(QLatin1Char('x'))) {
        t = replaceIgnoreCase(t, QStringLiteral(" x"), QStringLiteral("x"));
        const QStringList parts = StringExtract(t, QLatin1Char('x'));
        count = trim(parts.value(0));
        t = trim(parts.value(1));
    }

    QString maker;
    static const struct {
        const char* test;
        const char* maker;
    } makers[] = {{"intel", "Intel"}, {"amd", "AMD"}, {"ati", "ATI"}, {"nvidia", "nVidia"}, {"mali", "Mali"}};
    for (const auto& m : makers) {
        if (has(t, QLatin1String(m.test))) {
            maker = QLatin1String(m.maker);
            break;
        }
    }

    QString memoryType;
    if (has(t, QStringLiteral("ddr5")))
        memoryType = has(t, QStringLiteral("gddr5")) ? QStringLiteral("GDDR5") : QStringLiteral("DDR5");
    else if (has(t, QStringLiteral("ddr3")))
        memoryType = has(t, QStringLiteral("gddr3")) ? QStringLiteral("GDDR3") : QStringLiteral("DDR3");

    const QString type = GetGCardTipus(t);
    const QString memory = cardMemory(t);

    QString feature;
    if (has(t, QStringLiteral("cuda")))
        feature = QStringLiteral("Cuda");
    else if (has(t, QStringLiteral("directx 11")) || has(t, QStringLiteral("directx11")))
        feature = QStringLiteral("DirectX 11");

    const QChar d = GetItemDelimiter();
    return d + maker + d + type + d + memory + d + memoryType + d + feature + d + count;
}

QString Template_GCard(const QString& text)
{
    const QString t = trim(text);
    if (t.isEmpty())
        return QString::fromUtf16(emptyspec::kGraphics);
    if (!t.contains(QLatin1Char('+')))
        return QStringLiteral("1") + GCard(text);
    QStringList result;
    const QStringList pieces = StringExtract(t, QLatin1Char('+'));
    for (qsizetype i = 0; i < pieces.size(); ++i)
        result.append(QString::number(i + 1) + GCard(pieces[i]));
    return result.join(GetEntryDelimiter());
}

} // namespace vornelda
