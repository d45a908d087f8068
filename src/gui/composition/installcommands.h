#pragma once

namespace vornelda::gui {

class MainWindow;

// Gives the product list window's commands their routines, area by area (menus/menuareas.h).
// An area that builds a command installs it in its own file (window.setCommandHandler /
// setRowCommandHandler by command id) and is listed here.
void installCommands(MainWindow& window);

} // namespace vornelda::gui
