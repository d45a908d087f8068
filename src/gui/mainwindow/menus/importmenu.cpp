// IMPORT.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildImportMenu(CommandSet& c, QMenu* options)
{
    // Adds the IMPORT submenu to Options with its single command, Clean Import.
    QMenu* import = options->addMenu(u"IMPORT"_s);
    import->addAction(c.addCommand(cmd::CleanImport, u"Clean Import"_s));
}

} // namespace vornelda::gui
