/*
 * Describes the three rate tables for the generic table manager and checks what is typed into them
 * before it is stored. Each table description is built once, on first use, and shared by later
 * callers. The number in the last value column is checked by a number rule chosen from the table
 * name. refuseCurrency tells whether a product's currency is one the price calculation can price
 * in.
 */
#include "core/pricing/ratetables.h"

#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/db/numberrule.h"
#include "core/pricing/price.h"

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
    // A function-local static, so the description is built on the first call and the same object
    // is returned after that.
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

namespace {
NumberField rateValueField(const ManagedTable& table, const QString& label)
{
    // Any table other than taxes and profit_margins is checked as an exchange rate.
    NumberKind kind = NumberKind::ExchangeRate;
    if (table.table == QLatin1String("taxes"))
        kind = NumberKind::Tax;
    else if (table.table == QLatin1String("profit_margins"))
        kind = NumberKind::Margin;
    return {kind, label, 1, nullptr};
}
} // namespace

QStringList rateTableValues(const ManagedTable& table, const QStringList& typed, bool newRow)
{
    QStringList values = typed;
    // An empty row is returned as it is; otherwise only the last value, the number, is rewritten.
    if (values.isEmpty())
        return values;
    const NumberCheck number = checkNumber(rateValueField(table, QString()), values.last());
    if (number.accepted())
        values.last() = number.value;
    // Only a new row holding all three exchange-rate values is upper-cased: "eur", "huf" become
    // "EUR", "HUF". An edited row keeps its letters.
    if (newRow && table.table == QLatin1String("exchange_rates") && values.size() == 3) {
        values[0] = upperAscii(values[0]);
        values[1] = upperAscii(values[1]);
    }
    return values;
}

std::optional<QString> refuseRateValues(const ManagedTable& table, const QStringList& typed,
                                        const QStringList& labels)
{
    if (typed.isEmpty())
        return std::nullopt;
    // The label is the one at the number's position; a shorter labels list gives an empty name.
    const NumberCheck number = checkNumber(rateValueField(table, labels.value(typed.size() - 1)), typed.last());
    if (number.accepted())
        return std::nullopt;
    return number.refusal;
}

std::optional<QString> refuseCurrency(Query& query, const QString& currency)
{
    const QString c = upperAscii(trimBlanks(currency));
    // A currency of one of the three shops is accepted without running a statement.
    for (const QString& country : {u"HU"_s, u"SK"_s, u"CZ"_s})
        if (GetValutaFromCountry(country) == c)
            return std::nullopt;
    // An empty or blank currency skips the lookup and is refused; any exchange_rates row with it
    // as er_from is enough to accept it.
    if (!c.isEmpty()) {
        query.exec(u"SELECT er_id FROM exchange_rates WHERE er_from="_s + sqlQuote(c) + u" LIMIT 1;"_s);
        if (!query.isEmpty())
            return std::nullopt;
    }
    // The message quotes the value as typed, before trimming and upper-casing.
    return u"A valuta csak olyan pénznem lehet, amelyben a rendszer árat számol: HUF, EUR, CZK, vagy aminek "
           "van árfolyama (most "_s
        + shownValue(currency) + u")."_s;
}

} // namespace vornelda
