#pragma once

namespace vornelda::gui {

class MainWindow;

// Gives the product list window's record commands (Add, Edit and a double click, Clone,
// Delete, Delete All) their routines.
void installRecordCommands(MainWindow& window);

} // namespace vornelda::gui
