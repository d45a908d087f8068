#pragma once

#include "core/db/managedtable.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace vornelda {

// The three tables of the price calculation as their manager windows edit them.
//
// exchange_rates (er_id, er_from, er_to, er_value), newest first;
// taxes (tax_id, tax_country, tax_value) and profit_margins (profit_id, profit_from,
// profit_to, profit_value), oldest first.
const ManagedTable& exchangeRatesTable();
const ManagedTable& taxesTable();
const ManagedTable& profitMarginsTable();

// The values stored for an exchange rate typed as FROM, TO, VALUE: a new rate gets FROM
// and TO in capitals, an edited one keeps them as typed; the value is always normalised
// with the program's decimal separator (MakeValidNumericValue).
QStringList exchangeRateValues(const QStringList& typed, bool newRow, QChar separator);

} // namespace vornelda
