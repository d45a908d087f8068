#pragma once

class QLineEdit;

namespace vornelda::gui {

// The key filter of the number fields: only the digits, "." and "," are taken, and a "," is
// typed as ".".
void acceptNumberKeysOnly(QLineEdit* field);

} // namespace vornelda::gui
