#include "gui/mainwindow/installcommands.h"

#include "gui/mainwindow/mainwindow.h"

namespace vornelda::gui {

void installCommands(MainWindow& window)
{
    // The window's own commands (the purchase link) are part of the window itself.
    (void)window;
}

} // namespace vornelda::gui
