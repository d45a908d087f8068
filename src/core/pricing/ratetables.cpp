#include "core/pricing/ratetables.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
ManagedTable rateTable(const QString& table, const QString& key, const QStringList& values, const QString& list)
{
    ManagedTable t;
    t.table = table;
    t.key = key;
    t.valueColumns = values;
    t.list = fixedListStatement(list);
    return t;
}
} // namespace

const ManagedTable& exchangeRatesTable()
{
    static const ManagedTable table =
        rateTable(u"exchange_rates"_s, u"er_id"_s, {u"er_from"_s, u"er_to"_s, u"er_value"_s},
                  u"SELECT * FROM exchange_rates ORDER BY er_id DESC;"_s);
    return table;
}

const ManagedTable& taxesTable()
{
    static const ManagedTable table = rateTable(u"taxes"_s, u"tax_id"_s, {u"tax_country"_s, u"tax_value"_s},
                                                u"SELECT * FROM taxes ORDER BY tax_id ASC;"_s);
    return table;
}

const ManagedTable& profitMarginsTable()
{
    static const ManagedTable table =
        rateTable(u"profit_margins"_s, u"profit_id"_s, {u"profit_from"_s, u"profit_to"_s, u"profit_value"_s},
                  u"SELECT * FROM profit_margins ORDER BY profit_id ASC;"_s);
    return table;
}

QStringList exchangeRateValues(const QStringList& typed, bool newRow, QChar separator)
{
    const QString from = typed.value(0);
    const QString to = typed.value(1);
    const QString value = MakeValidNumericValue(typed.value(2), separator);
    if (newRow)
        return {upperAscii(from), upperAscii(to), value};
    return {from, to, value};
}

} // namespace vornelda
