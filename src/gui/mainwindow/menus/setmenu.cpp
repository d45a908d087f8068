// SET: the managers of the price calculation's tables.
#include "core/seams/context.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"
#include "gui/managers/ratemanagers.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Adds the SET submenu under options; each entry is registered in the command set by its cmd id,
// and installSetArea binds a handler to that same id.
void buildSetMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    addCommandMenu(c, options, u"SET"_s,
                   {{SetExchangeRates, u"Exchange Rates"_s},
                    {SetTaxes, u"Taxes"_s},
                    {SetProfitMargins, u"Profit Margins"_s}});
}

void installSetArea(MainWindow& w)
{
    AppContext& ctx = w.context();
    // Each command id is paired with a function that builds its manager's description, so the
    // handler calls describe() on each trigger and each opening gets a description built anew.
    const std::pair<const char*, ManagerDescription (*)()> managers[] = {
        {cmd::SetExchangeRates, exchangeRatesManager},
        {cmd::SetTaxes, taxesManager},
        {cmd::SetProfitMargins, profitMarginsManager},
    };
    // The handlers capture the window and its context by reference, so they rely on both outliving
    // every trigger.
    for (const auto& [id, describe] : managers)
        w.setCommandHandler(QString::fromLatin1(id), [&w, &ctx, describe] { openManager(ctx, describe(), &w); });
}

} // namespace vornelda::gui
