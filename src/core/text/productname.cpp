/*
 * Builds a product's display name from its database row. Generate_name reads maker, model name,
 * accessories and extra text, and inserts the component summary that Termeknev_generator assembles
 * from eight spec columns. Each column has a rule function that takes items from StringExtract on
 * '|' (and on '^' for multi-entry columns) and writes its part. Reading past the last item throws
 * MissingItem, which the generator turns into a report of that column's statement.
 * Termeknev_generator calls source.product again itself, so the row is requested twice per name.
 */
#include "core/text/productname.h"

#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/text/dictionary.h"
#include "core/base/textcase.h"

#include <QStringList>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A spec text read past its last item.
struct MissingItem : std::runtime_error {
    MissingItem() : std::runtime_error("missing item") {}
};

// Throws instead of returning "" so a short spec text is told apart from an empty item; for items
// {"a"}, index 1 throws.
QString item(const QStringList& items, int index)
{
    if (index < 0 || index >= items.size())
        throw MissingItem();
    return items[index];
}

// Used only as the text handed to Exception_Found_Short when a part fails.
QString partStatement(const QString& column, const QString& id)
{
    return u"SELECT "_s + column + u" FROM laptop_adatbazis WHERE id="_s + sqlQuote(id)
        + QLatin1Char(';');
}

// Each part builds into `part`; a failure leaves what was built so far.
void processorPart(const QString& text, QString& part)
{
    // Removed case-insensitively in table order, so "dual-core" goes before "dual-" and "core ".
    // For example, item "Core i5-2410M" loses "core " and trims to "i5-2410M".
    static const char* const removals[] = {"pentium", "dual-core", "2 duo",    "atom",     "celeron", "Fusion",   "turion II",
                                           "phenom II", "athlon II", "dual-", "core ", "triple-", "arm ", "xeon ",
                                           "exynos ", "omap ", " t30s", "qualcomm", "® ", " ™250"};
    QString p = item(StringExtract(text, QLatin1Char('|')), 1);
    for (const char* r : removals)
        p = replaceIgnoreCase(p, QString::fromUtf8(r), QString());
    part = trimBlanks(p);
}

// Item 0 has its double quotes removed and item 1 is appended with no space: "15.6\"" and "HD"
// give "15.6HD". A missing item 1 throws before part is assigned.
void displayPart(const QString& text, QString& part)
{
    const QStringList items = StringExtract(text, QLatin1Char('|'));
    QString size = item(items, 0);
    size.remove(QLatin1Char('"'));
    part = size + item(items, 1);
}

// Part is rewritten after each '^' entry, so a short later entry keeps the earlier capacities. For
// example, "SSD|128GB^HDD|500GB" gives "128GB+500GB".
void diskPart(const QString& text, QString& part)
{
    QStringList capacities;
    for (const QString& entry : StringExtract(text, QLatin1Char('^'))) {
        capacities.append(item(StringExtract(entry, QLatin1Char('|')), 1));
        part = capacities.join(QLatin1Char('+'));
    }
}

void memoryPart(const QString& text, QString& part)
{
    part = item(StringExtract(text, QLatin1Char('|')), 0);
}

// Only the first '^' entry is used. An empty type (item 2) returns before item 3 is read;
// otherwise trimmed memory follows after a space, as in "GeForce GT 540M 1GB".
void graphicsPart(const QString& text, QString& part)
{
    const QStringList items = StringExtract(StringExtract(text, QLatin1Char('^')).value(0), QLatin1Char('|'));
    const QString type = item(items, 2);
    if (type.isEmpty())
        return;
    part = type;
    const QString memory = item(items, 3);
    if (!memory.isEmpty())
        part += QLatin1Char(' ') + trimBlanks(memory);
}

// Item 1 is taken only when the flag item 0 is "1". The two checks then run on part in turn, so
// the "blu" test sees "DVD RW" once the first has matched.
void opticalPart(const QString& text, QString& part)
{
    const QStringList items = StringExtract(text, QLatin1Char('|'));
    if (item(items, 0) == QLatin1String("1"))
        part = item(items, 1);
    if (part.isEmpty())
        return;
    if (containsIgnoreCaseAscii(part, u"dvd"_s))
        part = u"DVD RW"_s;
    if (containsIgnoreCaseAscii(part, u"blu"_s))
        part = u"Blu-Ray"_s;
}

// A flag other than "1" leaves part empty without reading item 1, but item 0 must still exist.
void mobilePart(const QString& text, QString& part)
{
    const QStringList items = StringExtract(text, QLatin1Char('|'));
    if (item(items, 0) == QLatin1String("1"))
        part = item(items, 1);
}

// Every needle is tested and the last match wins: "Android (Linux)" gives "Linux". No match leaves
// part empty, and this rule never throws.
void systemPart(const QString& text, QString& part)
{
    static const std::pair<const char*, const char*> tests[] = {{"windows 7", "Win7"}, {"windows 8", "Win8"},
                                                                {"android", "Android"}, {"linux", "Linux"},
                                                                {"meego", "MeeGo"},     {"mac", "OS X"}};
    for (const auto& [needle, name] : tests)
        if (containsIgnoreCaseAscii(text, QString::fromLatin1(needle)))
            part = QString::fromLatin1(name);
}

} // namespace

QString Termeknev_generator(ProductSource& source, Prompter& prompter, const QString& id, const QString& site)
{
    Q_UNUSED(site);
    struct Part {
        const char* column;
        void (*rule)(const QString&, QString&);
    };
    static const Part parts[] = {{"processzor", processorPart},         {"kijelzo", displayPart},
                                 {"merevlemez", diskPart},              {"memoria", memoryPart},
                                 {"grafikus_kartya", graphicsPart},     {"optikai_meghajto", opticalPart},
                                 {"3g", mobilePart},                    {"operacios_rendszer", systemPart}};

    // A failed read is recorded rather than rethrown, so each of the eight parts reports its own
    // statement.
    std::optional<ProductRecord> row;
    bool readFailed = false;
    try {
        row = source.product(id);
    } catch (const SqlError&) {
        readFailed = true;
    }

    QString summary;
    for (int i = 0; i < 8; ++i) {
        const QString column = QString::fromLatin1(parts[i].column);
        QString part;
        if (readFailed) {
            Exception_Found_Short(prompter, partStatement(column, id));
        } else if (row) {
            try {
                parts[i].rule(row->value(column), part);
            } catch (const MissingItem&) {
                // The rule's partial part is kept, and later parts still run.
                Exception_Found_Short(prompter, partStatement(column, id));
            }
        }
        // The first part is taken as it is; later parts are appended after ", " only when
        // non-empty.
        if (i == 0)
            summary = part;
        else if (!part.isEmpty())
            summary += u", "_s + part;
    }
    return summary;
}

QString Generate_name(ProductSource& source, Dictionary& dictionary, Prompter& prompter, const QString& id,
                      const QString& site)
{
    // Built up front only for the error report of the catch below.
    const QString statement = u"SELECT gyarto, nev, extra_mezo, kiegeszitok FROM laptop_adatbazis WHERE id="_s
        + sqlQuote(id) + QLatin1Char(';');
    QString name;
    try {
        const std::optional<ProductRecord> row = source.product(id);
        if (!row)
            return QString();
        const QString extra = row->value(u"extra_mezo"_s);
        QString accessories = trimBlanks(row->value(u"kiegeszitok"_s));
        // Semicolons become commas and the result is trimmed again: " bag;mouse " gives
        // "bag,mouse".
        if (!accessories.isEmpty())
            accessories = trimBlanks(accessories.replace(QLatin1Char(';'), QLatin1Char(',')));
        // Termeknev_generator catches its own SqlError, so its failures are reported per part and
        // do not reach this catch.
        name = row->value(u"gyarto"_s) + QLatin1Char(' ') + row->value(u"nev"_s)
            + u" - "_s + Termeknev_generator(source, prompter, id, site);
        if (!accessories.isEmpty())
            name += QLatin1Char(' ') + dictionary.GetTranslation(accessories, site);
        if (!extra.isEmpty())
            name += QLatin1Char(' ') + dictionary.GetTranslation(extra, site);
    } catch (const SqlError&) {
        Exception_Found_Short(prompter, statement);
    }
    return name;
}

} // namespace vornelda
