// The pieces the menu areas build their menus from.
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Adds the entries in the order given and returns the submenu so callers can add more to it.
QMenu* addCommandMenu(CommandSet& commands, QMenu* parent, const QString& title,
                      std::initializer_list<MenuCommand> entries)
{
    QMenu* menu = parent->addMenu(title);
    for (const MenuCommand& entry : entries)
        menu->addAction(commands.addCommand(entry.id, entry.caption));
    return menu;
}

QMenu* addAssociationMenu(CommandSet& commands, QMenu* parent, const QString& title, const QString& allId,
                          QString (*ruleId)(int))
{
    QMenu* menu = parent->addMenu(title);
    menu->addAction(commands.addCommand(allId, u"FIX ALL"_s));
    menu->addSeparator();
    // Rule i's command gets the id ruleId(i) and the caption rules[i]. With no captions, the menu
    // holds only FIX ALL and the separator.
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        menu->addAction(commands.addCommand(ruleId(i), rules[i]));
    return menu;
}

} // namespace vornelda::gui
