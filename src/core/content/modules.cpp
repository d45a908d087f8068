/*
 * Builds the SQL text and the choice lists for the content-module manager and its module window.
 * Every table name goes through modulesTableName, so any site other than the three shops throws
 * SqlError before a statement runs. modulesTable wires the list, table-naming and delete
 * statements into one shared ManagedTable whose callbacks turn the window's TableFilter into a
 * ModuleFilter on each call.
 */
#include "core/content/modules.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

QString shopSiteCode(const QString& site)
{
    // Lowering first lets "HU", "Hu" and "hu" all give "hu"; any other text, including "", gives
    // the empty code.
    const QString code = lowerAscii(site);
    if (code == QLatin1String("hu") || code == QLatin1String("sk") || code == QLatin1String("cz"))
        return code;
    return {};
}

QString modulesTableName(const QString& site)
{
    const QString code = shopSiteCode(site);
    if (code.isEmpty())
        throw SqlError(u"modules_"_s + site, u"No shop has the site code \""_s + site + u"\"."_s);
    return u"modules_"_s + code;
}

QString moduleListStatement(const ModuleFilter& filter)
{
    QStringList conditions;
    // Each set field adds one condition. The product id and position are quoted, while the search
    // text is only escaped because it sits inside the LIKE pattern's own quotes.
    if (!filter.productId.isEmpty())
        conditions.append(u"mod_product_id="_s + sqlQuote(filter.productId));
    if (!filter.position.isEmpty())
        conditions.append(u"mod_position="_s + sqlQuote(filter.position));
    if (!filter.search.isEmpty())
        conditions.append(u"mod_text LIKE '%"_s + sqlEscape(filter.search) + u"%'"_s);
    QString sql = u"SELECT * FROM "_s + modulesTableName(filter.site);
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    return sql + u";"_s;
}

void ListModules(Query& query, const ModuleFilter& filter)
{
    query.exec(moduleListStatement(filter));
}

ModuleFilter moduleFilterOf(const TableFilter& filter)
{
    auto chosen = [&](const char* name) {
        const QString value = filter.choice(QString::fromLatin1(name));
        // "ALL" stands for no condition, so it maps to the empty field that moduleListStatement
        // skips.
        return value == QLatin1String(kModuleAllChoice) ? QString() : value;
    };
    // An empty site falls back to "hu". Any other site is lowered here and is still checked by
    // modulesTableName when a statement is built.
    return ModuleFilter{filter.site.isEmpty() ? u"hu"_s : lowerAscii(filter.site), chosen(kModuleProductChoice),
                        chosen(kModulePositionChoice), filter.search};
}

const ManagedTable& modulesTable()
{
    // The table is built once, on the first call. "modules_hu" is only the default name, since
    // tableFor, list and deleteOne pick the table from the filter each time.
    static const ManagedTable table = [] {
        ManagedTable t;
        t.table = u"modules_hu"_s;
        t.key = u"mod_id"_s;
        t.valueColumns = {u"mod_position"_s,         u"mod_box_caption"_s,     u"mod_box_caption_visible"_s,
                          u"mod_text"_s,             u"mod_product_type_id"_s, u"mod_product_id"_s};
        t.tableFor = [](const TableFilter& f) -> QString { return modulesTableName(moduleFilterOf(f).site); };
        t.list = [](const TableFilter& f) -> QString { return moduleListStatement(moduleFilterOf(f)); };
        t.deleteOne = [](const TableFilter& f, const QString& id) -> QString {
            // The extra mod_product_type_id='0' condition limits the delete to rows of that kind,
            // even when the id matches.
            return u"DELETE FROM "_s + modulesTableName(moduleFilterOf(f).site) + u" "_s + u"WHERE mod_id="_s
                + sqlQuote(id) + u" "_s + u"AND mod_product_type_id='0';"_s;
        };
        return t;
    }();
    return table;
}

QStringList defaultModulePositions()
{
    return {u"top"_s, u"bottom"_s};
}

QString modulePositionsStatement(const QString& site, bool ascending)
{
    return u"SELECT mod_position FROM "_s + modulesTableName(site) + u" "_s
        + (ascending ? u"ORDER BY mod_id ASC;"_s : u"ORDER BY mod_id DESC;"_s);
}

namespace {

QStringList firstColumn(Query& query, const QString& sql)
{
    query.exec(sql);
    return query.columnValues(query.columnNames().value(0));
}

// The positions of the table sorted as a sorted list sorts them (letter case aside), each once.
QStringList sortedDistinct(QStringList positions)
{
    std::sort(positions.begin(), positions.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Ties under the case-blind compare are broken case-sensitively, so exact duplicates end
        // up adjacent for std::unique: "Top", "top", "Top" sorts to "Top", "Top", "top" and leaves
        // "Top", "top".
        return c != 0 ? c < 0 : a < b;
    });
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

} // namespace

QStringList ModuleProductChoices(Query& query)
{
    QStringList choices;
    // The ids arrive ascending and each one is prepended, so the list ends highest first: 3, 7, 12
    // gives 12, 7, 3. "ALL" then goes in front.
    for (const QString& id : firstColumn(query, u"SELECT id FROM laptop_adatbazis ORDER BY id ASC;"_s))
        choices.prepend(id);
    choices.prepend(QString::fromLatin1(kModuleAllChoice));
    return choices;
}

QStringList ModulePositionChoices(Query& query, const QString& site)
{
    QStringList choices;
    for (const QString& position : firstColumn(query, modulePositionsStatement(site, true))) {
        // Removing before prepending keeps each position once, at the place of its newest module:
        // rows top, side, top (by rising mod_id) come out as top, side.
        choices.removeAll(position);
        choices.prepend(position);
    }
    for (const QString& position : defaultModulePositions())
        if (!choices.contains(position))
            choices.prepend(position);
    choices.prepend(QString::fromLatin1(kModuleAllChoice));
    return choices;
}

QStringList NewModulePositions(Query& query, const QString& site)
{
    QStringList positions = sortedDistinct(firstColumn(query, modulePositionsStatement(site, true)));
    for (const QString& position : defaultModulePositions())
        if (!positions.contains(position))
            positions.prepend(position);
    return positions;
}

QStringList EditModulePositions(Query& query, const QString& site)
{
    // The descending order makes no difference after sortedDistinct. The defaults are appended
    // here, "top" before "bottom", unlike the prepending in NewModulePositions.
    QStringList positions = sortedDistinct(firstColumn(query, modulePositionsStatement(site, false)));
    for (const QString& position : defaultModulePositions())
        if (!positions.contains(position))
            positions.append(position);
    return positions;
}

QString joinNonEmptyLines(const QString& text)
{
    QString joined;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // A trailing carriage return is dropped, so Windows line ends leave nothing behind. Empty
        // lines add nothing to the join, which is how they vanish.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        joined += line;
    }
    return joined;
}

QString CleanCode(const QString& text)
{
    QString cleaned = text;
    // One replace pass can leave doubles behind (four blanks become two), so the loop repeats
    // until none remain: "a    b" gives "a  b", then "a b".
    while (cleaned.contains(QLatin1String("  ")))
        cleaned.replace(QLatin1String("  "), QLatin1String(" "));
    return cleaned;
}

QStringList moduleStoredValues(const QStringList& typed)
{
    return {lowerAscii(typed.value(0)), MagicQuotes(typed.value(1)), typed.value(2),
            MagicQuotes(joinNonEmptyLines(typed.value(3))), typed.value(4), typed.value(5)};
}

} // namespace vornelda
