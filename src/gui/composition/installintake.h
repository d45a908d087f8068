#pragma once

namespace vornelda::gui {

class MainWindow;

// The intake commands of the Options menu: IMPORT > "Clean Import" (the import window, then
// the quick search again) and REFRESH > "REFRESH - All" (the ticked suppliers, with the
// "REFRESH - Prices" and "REFRESH - Availability" ticks and the settings of suppliers.conf).
void installIntakeCommands(MainWindow& window);

} // namespace vornelda::gui
