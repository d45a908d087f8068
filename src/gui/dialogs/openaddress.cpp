/*
 * Opens a URL through the given callback, or through QDesktopServices when none is given. On
 * failure it shows the fully encoded address in a message.
 */
#include "gui/dialogs/openaddress.h"

#include "core/seams/prompter.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

bool openAddress(Prompter& prompter, const QUrl& url, const std::function<bool(const QUrl&)>& open)
{
    const bool opened = open ? open(url) : QDesktopServices::openUrl(url);
    if (!opened)
        prompter.message(u"The web browser could not be opened. The address is:\r\r"_s
                         + url.toString(QUrl::FullyEncoded));
    return opened;
}

} // namespace vornelda::gui
