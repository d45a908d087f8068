#pragma once

#include <QString>

namespace vornelda {

// True for an id a user may give: digits only, with an optional leading "-".
bool isValidId(const QString& id);

} // namespace vornelda
