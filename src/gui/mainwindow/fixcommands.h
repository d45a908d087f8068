#pragma once

namespace vornelda::gui {

class MainWindow;

// The FIX menu: "Category Associations" (FIX ALL and the fifteen rules, over every product),
// the grid menu's "FIX Category Associations" (for the product at the cursor) and the
// "Implication Manager".
void installFixCommands(MainWindow& window);

} // namespace vornelda::gui
