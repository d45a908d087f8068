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
    QMenu* associations = fix->addMenu(u"Category Associations"_s);
    associations->addAction(c.addCommand(FixAll, u"FIX ALL"_s));
    associations->addSeparator();
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        associations->addAction(c.addCommand(fixRule(i), rules[i]));
    fix->addAction(c.addCommand(ImplicationManager, u"Implication Manager"_s));
}

} // namespace vornelda::gui
