/*
 * Small text conversions shared across the program: flags kept as "1" or "0", typed numbers
 * brought to one decimal separator, delimited texts split into pieces, site codes turned into shop
 * domains and addresses, and version texts. The version is stored as a marked string inside the
 * executable. FileVersion finds that marker in a file on disk and formats its four numbers the
 * same way BuiltInVersion formats the numbers compiled in, so the two texts can be compared. The
 * functions keep no state and can be called in any order.
 */
#include "core/base/conventions.h"

#include "core/base/sites.h"
#include "core/base/textcase.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vornelda {

QString MagicQuotes(const QString& text)
{
    QString r = text;
    r.replace(QLatin1Char('\''), QLatin1Char('"'));
    return trimBlanks(r);
}

QString TrueOrFalse(const QString& text)
{
    // Any text with a "y" or "Y" anywhere counts as true, so "yes" and "Y" give "1", while "no"
    // and "" give "0".
    return upperAscii(text).contains(QLatin1Char('Y')) ? u"1"_s : u"0"_s;
}

bool StrToBool(const QString& text)
{
    // Only the exact text "1" is true; " 1", "true" and "" are all false.
    return text == QLatin1String("1");
}

QString BoolToStr(bool flag)
{
    return flag ? u"1"_s : u"0"_s;
}

QString GetOperandus(int index)
{
    return index == 1 ? u"OR"_s : u"AND"_s;
}

void StringExtract(const QString& text, QStringList& list, QChar delimiter)
{
    list.clear();
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    // One slot per delimiter plus one for the last piece, so the appends below never reallocate.
    list.reserve(text.count(delimiter) + 1);
    // Walks the text once: a text of many delimiters splits in linear time.
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at)
        if (data[at] == delimiter) {
            list.append(text.mid(start, at - start));
            start = at + 1;
        }
    // The last piece without the blanks around it, copied once.
    qsizetype end = size;
    // Code units up to 32 (space and control characters) count as blanks; "a| b " gives "a" and
    // "b", while inner pieces keep their blanks.
    while (end > start && data[end - 1].unicode() <= 32)
        --end;
    while (start < end && data[start].unicode() <= 32)
        ++start;
    list.append(text.mid(start, end - start));
}

QStringList StringExtract(const QString& text, QChar delimiter)
{
    QStringList list;
    StringExtract(text, list, delimiter);
    return list;
}

QString MakeValidNumericValue_save(const QString& text)
{
    // The match ignores ASCII case, so "Kalkul" anywhere in the text gives "0".
    if (text.isEmpty() || containsIgnoreCaseAscii(text, u"kalkul"_s))
        return u"0"_s;
    QString r = text;
    r.remove(QLatin1Char(' '));
    // Separators are counted before commas become dots: "1.234,56" has two, becomes "1.234.56",
    // and the loop deletes dots from the left until "1234.56" is left; "3,5" has one and becomes
    // "3.5".
    const int separators = r.count(QLatin1Char('.')) + r.count(QLatin1Char(','));
    r.replace(QLatin1Char(','), QLatin1Char('.'));
    if (separators >= 2) {
        while (r.count(QLatin1Char('.')) > 1)
            r.remove(r.indexOf(QLatin1Char('.')), 1);
    }
    return r;
}

QString MakeValidNumericValue(const QString& text, QChar separator)
{
    QString r = MakeValidNumericValue_save(text);
    r.replace(QLatin1Char('.'), separator);
    return r;
}

int CountOccurences(const QString& sub, const QString& text)
{
    if (sub.isEmpty() || text.isEmpty())
        return 0;
    int n = 0;
    qsizetype at = 0;
    // The search resumes after the whole match, so matches never overlap: "aa" in "aaaa" counts 2,
    // not 3.
    while ((at = text.indexOf(sub, at)) >= 0) {
        ++n;
        at += sub.size();
    }
    return n;
}

QChar ValidNumericChar(QChar c)
{
    if (c.unicode() >= '0' && c.unicode() <= '9')
        return c;
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        return QLatin1Char('.');
    return QChar(0);
}

QChar GetValidDecimalSeparator(QChar formatDecimalSeparator)
{
    // Any separator other than "." gives ",".
    return formatDecimalSeparator == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(',');
}

QString GetSiteName(const QString& site)
{
    const QString s = upperAscii(site);
    if (s == QLatin1String("HU"))
        return QString::fromLatin1(sites::kDomainHu);
    if (s == QLatin1String("SK"))
        return QString::fromLatin1(sites::kDomainSk);
    if (s == QLatin1String("CZ"))
        return QString::fromLatin1(sites::kDomainCz);
    // An unknown code such as "DE" gives an empty text, and GetSiteURL then returns the prefix
    // alone.
    return QString();
}

QString GetSiteURL(const QString& site)
{
    return QString::fromLatin1(sites::kUrlPrefix) + GetSiteName(site);
}

// The version resource: a marker followed by the four version numbers, kept in the
// executable's read-only data so FileVersion can find it in the file on disk.
namespace {
// Two macro levels are needed so that the version macro expands to its number before # turns it
// into text; with one level, the macro's name would be stringified.
#define VORNELDA_STR2(x) #x
#define VORNELDA_STR(x) VORNELDA_STR2(x)
// gnu::used keeps this unreferenced array in the binary, where FileVersion's byte search can find
// it.
[[gnu::used]] const char kVersionResource[] =
    "\x01VNLD-VERSION-RESOURCE:" VORNELDA_STR(VORNELDA_VERSION_MAJOR) "." VORNELDA_STR(
        VORNELDA_VERSION_MINOR) "." VORNELDA_STR(VORNELDA_VERSION_RELEASE) "." VORNELDA_STR(VORNELDA_VERSION_BUILD) ";";
} // namespace

QString FileVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The needle is assembled at run time, so this function's own code holds no copy of it.
    const QByteArray needle = QByteArray("\x01VNLD-VERSION-") + QByteArray("RESOURCE:");
    // The whole file is read into memory, and the first occurrence of the marker counts.
    const QByteArray data = file.readAll();
    const qsizetype at = data.indexOf(needle);
    if (at < 0)
        return QString();
    const qsizetype end = data.indexOf(';', at);
    // The ";" must come within 200 bytes of the marker, so a marker without its terminator nearby
    // yields no text.
    if (end < 0 || end - at > 200)
        return QString();
    const QString numbers = QString::fromLatin1(data.mid(at + needle.size(), end - at - needle.size()));
    static const QRegularExpression form(u"^(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)$"_s);
    const auto m = form.match(numbers);
    if (!m.hasMatch())
        return QString();
    return u"v%1.%2.%3 build %4"_s.arg(m.captured(1).toInt()).arg(m.captured(2).toInt())
        .arg(m.captured(3).toInt()).arg(m.captured(4).toInt());
}

QString BuiltInVersion()
{
    return u"v%1.%2.%3 build %4"_s
        .arg(VORNELDA_VERSION_MAJOR).arg(VORNELDA_VERSION_MINOR).arg(VORNELDA_VERSION_RELEASE)
        .arg(VORNELDA_VERSION_BUILD);
}

QString MainCaption(const QString& server, const QString& database, const QString& version)
{
    return u"Vornelda - Connected: (Server: "_s + server + u" | DB: "_s + database
        + u") - Software Version: "_s + version;
}

} // namespace vornelda
