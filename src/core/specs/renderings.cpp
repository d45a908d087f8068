/*
 * Turns the stored spec texts of each component kind back into one readable line, and picks the
 * renderer for a column name. Each Build_ routine splits the text into items on the item
 * delimiter. Multi-entry kinds first split on the entry delimiter and join the rendered entries
 * with " + ". Items are read at fixed positions through specItem, and only the non-empty parts are
 * appended. RenderSpec dispatches on SpecKind, while RenderColumn and MakeListReadable first look
 * the kind up from the column name. A missing item or a non-numeric number item throws
 * SpecFormatError, and only MakeListReadable catches it.
 */
#include "core/specs/renderings.h"

#include "core/base/conventions.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/base/textcase.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A text made only of blanks counts as empty, so each renderer returns "" before it splits or
// reads any item.
bool isBlank(const QString& spec)
{
    return trimBlanks(spec).isEmpty();
}

QStringList items(const QString& text)
{
    return StringExtract(text, GetItemDelimiter());
}

QStringList entries(const QString& text)
{
    return StringExtract(text, GetEntryDelimiter());
}

// kTimes goes between a count and what it counts, and kJoin goes between the rendered entries of a
// multi-entry text.
const QString kTimes = u" x "_s;
const QString kJoin = u" + "_s;

} // namespace

// Reads six items in the order maker, type, clock, turbo, cores, cache, so a text with fewer items
// throws before anything is built. For example "Intel|Core i5|2.30GHz|2.90GHz|2|3MB" gives "Intel
// Core i5 (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)".
QString Build_Processzor(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    const QStringList it = items(spec);
    const QString maker = specItem(it, 0);
    const QString type = specItem(it, 1);
    const QString clock = specItem(it, 2);
    const QString turbo = specItem(it, 3);
    const QString cores = specItem(it, 4);
    const QString cache = specItem(it, 5);

    QString r;
    if (!maker.isEmpty())
        r += maker + QLatin1Char(' ');
    if (!type.isEmpty())
        r += type + QLatin1Char(' ');
    // With only maker and type present, the result keeps its trailing space, as in "Intel Core i5
    // ".
    if (clock.isEmpty() && turbo.isEmpty() && cores.isEmpty() && cache.isEmpty())
        return r;
    r += QLatin1Char('(');
    // The core count is shown only together with a clock; a text with cores but no clock prints no
    // cores.
    if (!clock.isEmpty()) {
        // The core count is the one number read leniently: anything unreadable means one core.
        const auto n = tryReadInt64(cores);
        // A count of 2 or more that fits an int becomes a prefix, so cores "4" with clock "2.0GHz"
        // gives "4 x 2.0GHz". A count of "1", "0", "abc" or "" gives the clock alone.
        if (cores.isEmpty() || !n || *n < 2 || *n > std::numeric_limits<int>::max())
            r += clock;
        else
            r += cores + kTimes + clock;
    }
    if (!turbo.isEmpty())
        r += u" / "_s + turbo + u" Turbo"_s;
    if (!cache.isEmpty())
        r += u", "_s + cache + u" Cache"_s;
    r += QLatin1Char(')');
    return r;
}

// Reads seven items: size, hd label, resolution, three flags and free text. The flags are compared
// with "1" as text, so any other value just leaves the word out and never throws. For example
// "15.6|HD|1366x768|1|0|0|" gives "15.6 HD (1366x768) LED".
QString Build_Kijelzo(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    const QStringList it = items(spec);
    QString r = specItem(it, 0);
    const QString hd = specItem(it, 1);
    const QString resolution = specItem(it, 2);
    const QString led = specItem(it, 3);
    const QString matt = specItem(it, 4);
    const QString touch = specItem(it, 5);
    const QString other = specItem(it, 6);
    if (!hd.isEmpty())
        r += QLatin1Char(' ') + hd;
    if (!resolution.isEmpty())
        r += u" ("_s + resolution + QLatin1Char(')');
    if (led == QLatin1String("1"))
        r += u" LED"_s;
    if (matt == QLatin1String("1"))
        r += u" matt"_s;
    if (touch == QLatin1String("1"))
        r += u" Touch"_s;
    if (!other.isEmpty())
        r += QLatin1Char(' ') + other;
    return r;
}

// Joins size, type and speed with single spaces and skips an empty type or speed. The size is
// taken as it is, so "|DDR3|" gives " DDR3".
QString Build_Memory(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    const QStringList it = items(spec);
    QString r = specItem(it, 0);
    const QString type = specItem(it, 1);
    const QString speed = specItem(it, 2);
    if (!type.isEmpty())
        r += QLatin1Char(' ') + type;
    if (!speed.isEmpty())
        r += QLatin1Char(' ') + speed;
    return r;
}

// Each entry holds number, capacity, type, speed and count at positions 0 to 4. An entry with an
// empty or non-positive number renders as "" but still takes its place in the join. Once the
// number is positive, the count must be numeric, so an empty count throws. For example "1|500
// GB|SATA|5400rpm|1" gives "500 GB SATA 5400rpm".
QString Build_Merevlemez(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    QStringList parts;
    for (const QString& entry : entries(spec)) {
        const QStringList it = items(entry);
        const QString number = specItem(it, 0);
        QString text;
        if (!number.isEmpty() && specInt(number) > 0) {
            const QString count = specItem(it, 4);
            if (specInt(count) > 1)
                text += count + kTimes;
            text += specItem(it, 1);
            const QString type = specItem(it, 2);
            const QString speed = specItem(it, 3);
            if (!type.isEmpty())
                text += QLatin1Char(' ') + type;
            if (!speed.isEmpty())
                text += QLatin1Char(' ') + speed;
        }
        parts.append(text);
    }
    return parts.join(kJoin);
}

// Each entry has the number at 0, the name at 1, four optional details at 2 to 5 and the count at
// 6. An empty number or count is read as "0" here, so an empty entry renders as "" without
// throwing. Every entry still needs all seven items, because item 6 is read first.
QString build_GCard(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    QStringList parts;
    for (const QString& entry : entries(spec)) {
        const QStringList it = items(entry);
        QString number = specItem(it, 0);
        QString count = specItem(it, 6);
        if (number.isEmpty())
            number = u"0"_s;
        if (count.isEmpty())
            count = u"0"_s;
        QString text;
        if (specInt(number) > 0) {
            if (specInt(count) > 1)
                text += count + kTimes;
            text += specItem(it, 1);
            for (int i = 2; i <= 5; ++i) {
                const QString item = specItem(it, i);
                if (!item.isEmpty())
                    text += QLatin1Char(' ') + item;
            }
        }
        parts.append(text);
    }
    return parts.join(kJoin);
}

// Joins every item in order with "+" and no spaces. Nothing is read as a number here.
QString Build_Akkumulator(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    return items(spec).join(QLatin1Char('+'));
}

// A feature text is flag, details, count. Any flag other than 1 gives "". With flag 1, the details
// follow an optional count prefix, and "Van" stands in for empty details. For example "1||3" gives
// "3 x Van", and "0||0" gives "".
QString Build(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    const QStringList it = items(spec);
    if (specInt(specItem(it, 0)) != 1)
        return QString();
    const QString count = specItem(it, 2);
    QString r;
    if (specInt(count) > 1)
        r += count + kTimes;
    const QString details = specItem(it, 1);
    r += details.isEmpty() ? u"Van"_s : details;
    return r;
}

// An entry is number, flag, details, count, and it renders only when its number is positive and
// its flag is 1. Other entries add an empty part to the join. For example "1|1|USB 2.0|2^2|1|USB
// 3.0|1" gives "2 x USB 2.0 + USB 3.0".
QString Build_Numbered(const QString& spec)
{
    if (isBlank(spec))
        return QString();
    QStringList parts;
    for (const QString& entry : entries(spec)) {
        const QStringList it = items(entry);
        QString text;
        if (specInt(specItem(it, 0)) > 0 && specInt(specItem(it, 1)) == 1) {
            const QString count = specItem(it, 3);
            if (specInt(count) > 1)
                text += count + kTimes;
            const QString details = specItem(it, 2);
            text += details.isEmpty() ? u"Van"_s : details;
        }
        parts.append(text);
    }
    return parts.join(kJoin);
}

// Plain, and any value outside the listed cases, falls through and returns the text unchanged.
QString RenderSpec(SpecKind kind, const QString& spec)
{
    switch (kind) {
    case SpecKind::Processor: return Build_Processzor(spec);
    case SpecKind::Display: return Build_Kijelzo(spec);
    case SpecKind::Memory: return Build_Memory(spec);
    case SpecKind::HardDisk: return Build_Merevlemez(spec);
    case SpecKind::Graphics: return build_GCard(spec);
    case SpecKind::Battery: return Build_Akkumulator(spec);
    case SpecKind::Feature: return Build(spec);
    case SpecKind::Numbered: return Build_Numbered(spec);
    case SpecKind::Plain: break;
    }
    return spec;
}

// Gives nullopt only for a column missing from the kind table; a known column always gives a
// string, possibly empty. SpecFormatError from the renderer passes through to the caller.
std::optional<QString> RenderColumn(const QString& column, const QString& spec)
{
    const auto kind = readableKindOfColumn(column);
    if (!kind)
        return std::nullopt;
    return RenderSpec(*kind, spec);
}

// Looks the kind up once. For an unknown column every item is skipped, but progress still advances
// for each item. An item that throws SpecFormatError is shown raw through the prompter and
// dropped, so the result can be shorter than the list and positions no longer line up.
QStringList MakeListReadable(const QStringList& list, const QString& column, Prompter& prompter, Progress* progress)
{
    QStringList result;
    const auto kind = readableKindOfColumn(column);
    for (const QString& item : list) {
        if (kind) {
            try {
                result.append(RenderSpec(*kind, item));
            } catch (const SpecFormatError&) {
                prompter.message(item);
            }
        }
        if (progress)
            progress->keepAlive();
    }
    return result;
}

} // namespace vornelda
