// REFRESH: the supplier refresh and its marks.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildRefreshMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* refresh = options->addMenu(u"REFRESH"_s);
    refresh->addAction(c.addCommand(RefreshAll, u"REFRESH - All"_s));
    refresh->addSeparator();
    // The last argument is the initial check state. The four supplier marks start unchecked.
    refresh->addAction(c.addOption(option::SupplierAgem, u"AGEM"_s, false));
    refresh->addAction(c.addOption(option::SupplierAtc, u"ATC"_s, false));
    refresh->addAction(c.addOption(option::SupplierEdSystem, u"eD'System"_s, false));
    refresh->addAction(c.addOption(option::SupplierAsbis, u"Asbis"_s, false));
    refresh->addSeparator();
    // Only Listed is added as inert, unlike REFRESH - All.
    refresh->addAction(c.addInert(RefreshOnlyListed, u"REFRESH - Only Listed"_s));
    // The price and availability marks start checked.
    refresh->addAction(c.addOption(option::RefreshPrices, u"REFRESH - Prices"_s, true));
    refresh->addAction(c.addOption(option::RefreshAvailability, u"REFRESH - Availability"_s, true));
}

} // namespace vornelda::gui
