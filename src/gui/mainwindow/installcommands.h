#pragma once

namespace vornelda::gui {

class MainWindow;

// Gives the product list window's commands their routines. Every area that builds a command
// adds its installer here (window.setCommandHandler / setRowCommandHandler by command id).
void installCommands(MainWindow& window);

} // namespace vornelda::gui
