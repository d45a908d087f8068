/*
 * Builds the statements, choices and written values for warehouse exclusion rules. exclusionsTable
 * builds one ManagedTable whose list callback reads the manager's two filter choices and hands
 * them to exclusionsListStatement. The rule window's choices come from exclusionManufacturers and
 * exclusionWarehouseItems. AddExclusion turns a rule into column values through exclusionValues,
 * returns the first refusal from UnfitTableValues, and inserts only when there is none.
 */
#include "core/content/exclusions.h"

#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kAll = u"ALL"_s;

} // namespace

QString exclusionsListStatement(const QString& siteChoice, const QString& manufacturerChoice)
{
    QString site;
    // The site condition is set only for an exact "HU", "SK" or "CZ" (case sensitive); "ALL" or
    // any other text filters no site.
    for (const char* code : {"HU", "SK", "CZ"}) {
        if (siteChoice == QLatin1String(code))
            site = u"ex_wh_site="_s + sqlQuote(siteChoice);
    }
    QString manufacturer;
    if (manufacturerChoice != kAll)
        manufacturer = u"ex_wh_manufacturer="_s + sqlQuote(manufacturerChoice);
    QString conditions;
    // With one condition missing, the other is empty text, so plain concatenation gives one
    // condition: ("SK", "ALL") yields "WHERE ex_wh_site='SK'".
    if (!site.isEmpty() && !manufacturer.isEmpty())
        conditions = u"WHERE "_s + site + u" AND "_s + manufacturer;
    else if (!site.isEmpty() || !manufacturer.isEmpty())
        conditions = u"WHERE "_s + site + manufacturer;
    return u"SELECT * FROM exclusion_warehouse a LEFT JOIN nagyraktarak b ON a.ex_wh_wh_id=b.id "_s + conditions
        + u" ORDER BY ex_wh_id ASC;"_s;
}

const ManagedTable& exclusionsTable()
{
    // The static is built on the first call only, so every caller shares the same table and its
    // list callback.
    static const ManagedTable table = [] {
        ManagedTable t;
        t.table = u"exclusion_warehouse"_s;
        t.key = u"ex_wh_id"_s;
        t.valueColumns = {u"ex_wh_wh_id"_s, u"ex_wh_site"_s, u"ex_wh_manufacturer"_s};
        t.list = [](const TableFilter& filter) -> QString {
            return exclusionsListStatement(filter.choice(QLatin1String(kExclusionSiteChoice)),
                                           filter.choice(QLatin1String(kExclusionManufacturerChoice)));
        };
        return t;
    }();
    return table;
}

QStringList exclusionSiteChoices()
{
    return {kAll, u"HU"_s, u"SK"_s, u"CZ"_s};
}

QStringList exclusionColumns()
{
    return {u"ex_wh_id"_s, u"ex_wh_wh_id"_s, u"ex_wh_site"_s, u"ex_wh_manufacturer"_s,
            u"id"_s,       u"megnevezes"_s,  u"felhasznalo"_s, u"jelszo"_s};
}

QStringList exclusionTitles()
{
    return {u"EX_ID"_s, u"EX_WH_ID"_s,  u"SITE"_s,        u"MANUFACTURER"_s, u"WH_ID"_s, u"NAGYRAKTAR MEGNEVEZES"_s,
            u"FELHASZNALO"_s, u"JELSZO"_s};
}

QStringList exclusionManufacturers(Query& query)
{
    query.exec(u"SELECT gyarto FROM laptop_adatbazis ORDER BY id ASC;"_s);
    return sortedDistinctIgnoringCase(query.columnValues(u"gyarto"_s));
}

QStringList exclusionWarehouseItems(Query& query)
{
    query.exec(u"SELECT * FROM nagyraktarak ORDER BY id ASC;"_s);
    QStringList items;
    // Rows are numbered from 1 to recordCount. Each item ends in "|id" so that warehouseIdOfItem
    // can recover the id later.
    for (int r = 1; r <= query.recordCount(); ++r)
        items.append(query.value(r, u"megnevezes"_s) + u"|"_s + query.value(r, u"id"_s));
    return sortedDistinctIgnoringCase(items);
}

QString warehouseIdOfItem(const QString& item)
{
    // The last bar is used, so a name that itself holds "|" still yields the id: "A|B|7" gives
    // "7".
    const qsizetype bar = item.lastIndexOf(QLatin1Char('|'));
    return bar < 0 ? QString() : item.mid(bar + 1);
}

QStringList exclusionValues(const ExclusionRule& rule)
{
    return {warehouseIdOfItem(rule.warehouseItem), upperAscii(rule.site), rule.manufacturer};
}

std::optional<QString> AddExclusion(Query& query, const ExclusionRule& rule)
{
    const QStringList values = exclusionValues(rule);
    // The titles name the columns in the refusal message, in the same order as the table's value
    // columns.
    if (auto refusal = UnfitTableValues(query, exclusionsTable(), {}, values,
                                        {u"Warehouse"_s, u"Site"_s, u"Manufacturer"_s}))
        return refusal;
    InsertTableRow(query, exclusionsTable(), {}, values);
    return std::nullopt;
}

} // namespace vornelda
