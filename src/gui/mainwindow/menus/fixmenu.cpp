// FIX: the category association rules and the implication manager.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildFixMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* fix = options->addMenu(u"FIX"_s);
    addAssociationMenu(c, fix, u"Category Associations"_s, FixAll, fixRule);
    fix->addAction(c.addCommand(ImplicationManager, u"Implication Manager"_s));
}

} // namespace vornelda::gui
