#pragma once

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class Query;

// The three tables of the price calculation as their manager windows edit them.
//
// exchange_rates (er_id, er_from, er_to, er_value), newest first;
// taxes (tax_id, tax_country, tax_value) and profit_margins (profit_id, profit_from,
// profit_to, profit_value), oldest first.
const ManagedTable& exchangeRatesTable();
const ManagedTable& taxesTable();
const ManagedTable& profitMarginsTable();

// The values stored for a row typed in one of the three rate windows (in the order of the
// value columns; the number is the last): the number in the number rule's stored form (an
// exchange rate, a tax or a margin, "." as decimal point); FROM and TO of a new exchange rate in
// capitals, of an edited one as typed. A number the rule refuses stays as typed (see
// refuseRateValues).
QStringList rateTableValues(const ManagedTable& table, const QStringList& typed, bool newRow);

// Why the number typed for a rate row is refused (an exchange rate must be above 0, a tax a
// whole percent up to 100, a margin not below 0), naming the field by its label in `labels`
// (same order as `typed`); nullopt when it is accepted.
std::optional<QString> refuseRateValues(const ManagedTable& table, const QStringList& typed,
                                        const QStringList& labels);

// Why products cannot be priced in `currency` (upper-cased and trimmed, as the record save
// stores it), naming the value; nullopt when they can: it is a shop's currency (HUF, EUR, CZK,
// as GetValutaFromCountry gives them) or the exchange-rate table has a rate from it. Runs
// one statement on `query`; throws SqlError.
std::optional<QString> refuseCurrency(Query& query, const QString& currency);

} // namespace vornelda
