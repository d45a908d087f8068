/*
 * Wires each command area of the product list window by calling its installer once, in turn; each
 * area registers its own handlers by command id.
 */
#include "gui/composition/installcommands.h"

#include "gui/composition/recordcommands.h"
#include "gui/composition/installintake.h"
#include "gui/mainwindow/fixcommands.h"
#include "gui/mainwindow/menus/menuareas.h"

namespace vornelda::gui {

void installCommands(MainWindow& window)
{
    installGridArea(window);
    installWindowHooks(window);
    installRunArea(window);
    installExportArea(window);
    installSetArea(window);
    installModifyArea(window);
    installIntakeCommands(window);
    installFixCommands(window);
    installListArea(window);
    installRecordCommands(window);
}

} // namespace vornelda::gui
