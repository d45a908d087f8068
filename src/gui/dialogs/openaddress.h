#pragma once

#include <QUrl>
#include <functional>

namespace vornelda {
class Prompter;
}

namespace vornelda::gui {

// Opens a web address with the system's handler. When the system cannot open it (no browser
// configured), says so in a message that shows the address, so the user can open it by hand.
// `open` is the system call (replaceable in tests). Returns whether the address was opened.
bool openAddress(Prompter& prompter, const QUrl& url,
                 const std::function<bool(const QUrl&)>& open = {});

} // namespace vornelda::gui
