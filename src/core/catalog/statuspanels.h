#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vornelda {

class Connection;

// The texts of the main window's ten counting panels. A panel without a value keeps
// what it showed (a count that returned no row, a category that was not found).
using StatusPanelTexts = std::array<std::optional<QString>, 10>;

// Runs the status bar statements on the given connection, in panel order.
StatusPanelTexts StatusBarTexts(Connection& connection);

} // namespace vornelda
