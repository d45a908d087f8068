#pragma once

#include "gui/managers/kit/tablemanager.h"

class QWidget;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// The managers of the price calculation's tables, each a description on the manager kit:
// "SET Exchange Rates", "Taxes" and "Profit Margins".
ManagerDescription exchangeRatesManager();
ManagerDescription taxesManager();
ManagerDescription profitMarginsManager();

// Opens a manager modally and frees it when it closes.
void openManager(AppContext& ctx, const ManagerDescription& description, QWidget* parent);

} // namespace vornelda::gui
