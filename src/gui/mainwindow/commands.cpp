/*
 * Holds the window's commands by id: each Command keeps its QActions, an optional handler and the
 * inert, option and blocked flags, while m_order records each id once, in the order it first
 * appeared. Every add method goes through makeAction and then updateEnabled, which sets the
 * enabled state of all actions of that id. setHandler and setBlocked call updateEnabled again when
 * those inputs change. Actions look their handler up by id when triggered, so a handler set after
 * the menus were built still runs. buildOptionsMenu fills the Options menu area by area.
 */
#include "gui/mainwindow/commands.h"

#include "gui/mainwindow/menus/menuareas.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace cmd {
QString fixRule(int index)
{
    // For example fixRule(3) gives "fix.rule.3".
    return u"fix.rule.%1"_s.arg(index);
}

QString gridFixRule(int index)
{
    return u"grid.fix.rule.%1"_s.arg(index);
}
} // namespace cmd

const QStringList& AssociationRuleCaptions()
{
    // Built once, on the first call, and returned by reference, so every caller shares one list in
    // which a caption's position is its rule index.
    static const QStringList captions = {
        u"Laptop olcsón"_s,
        u"Laptop Windows 7 rendszerrel"_s,
        u"Laptop Windows 8 rendszerrel"_s,
        u"Gamer laptop"_s,
        u"Női laptopok"_s,
        u"Laptop i3 processzorral"_s,
        u"Laptop i5 processzorral"_s,
        u"Laptop i7 processzorral"_s,
        u"Ultrabook"_s,
        u"Üzleti laptop"_s,
        u"Laptop kijelző méret szerint"_s,
        u"Érintőképernyős laptop"_s,
        u"Érintőképernyős ultrabook"_s,
        u"Érintőképernyős PC"_s,
        u"Tablet billentyűzettel"_s,
    };
    return captions;
}

CommandSet::CommandSet(QObject* parent) : QObject(parent) {}

QAction* CommandSet::makeAction(const QString& id, const QString& caption)
{
    // The set is the action's parent, so the action lives as long as the set.
    auto* action = new QAction(caption, this);
    action->setObjectName(id);
    // Captions are shown as they are: no "&" mnemonics.
    action->setIconVisibleInMenu(false);
    // operator[] creates the Command for the id's first action; later calls with the same id, such
    // as aliases, append to the same list.
    Command& command = m_commands[id];
    command.actions.append(action);
    // Each id appears once in m_order, at the position of its first action; captions() and ids()
    // rely on this.
    if (!m_order.contains(id))
        m_order.append(id);
    // The lambda captures the id rather than the handler, so a handler given or replaced later is
    // the one that runs; with no handler the trigger does nothing.
    connect(action, &QAction::triggered, this, [this, id] {
        const auto it = m_commands.constFind(id);
        if (it != m_commands.constEnd() && it->handler)
            it->handler();
    });
    return action;
}

QAction* CommandSet::addCommand(const QString& id, const QString& caption)
{
    QAction* action = makeAction(id, caption);
    updateEnabled(id);
    return action;
}

QAction* CommandSet::addInert(const QString& id, const QString& caption)
{
    QAction* action = makeAction(id, caption);
    // The flag is set before updateEnabled so that the command is enabled even without a handler.
    m_commands[id].inert = true;
    updateEnabled(id);
    return action;
}

QAction* CommandSet::addOption(const QString& id, const QString& caption, bool checked)
{
    QAction* action = makeAction(id, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    m_commands[id].option = true;
    updateEnabled(id);
    return action;
}

QAction* CommandSet::addAlias(const QString& id, const QString& caption)
{
    // The assert only acts in debug builds; otherwise makeAction creates a new command for an
    // unknown id, and it stays disabled until it gets a handler.
    Q_ASSERT(m_commands.contains(id));
    QAction* action = makeAction(id, caption);
    updateEnabled(id);
    return action;
}

bool CommandSet::setHandler(const QString& id, std::function<void()> handler)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    it->handler = std::move(handler);
    updateEnabled(id);
    return true;
}

bool CommandSet::hasHandler(const QString& id) const
{
    const auto it = m_commands.constFind(id);
    return it != m_commands.constEnd() && static_cast<bool>(it->handler);
}

bool CommandSet::trigger(const QString& id)
{
    const auto it = m_commands.constFind(id);
    // Only the first action is checked and triggered; updateEnabled keeps every action of an id in
    // the same enabled state, so the first one stands for the command.
    if (it == m_commands.constEnd() || it->actions.isEmpty() || !it->actions.first()->isEnabled())
        return false;
    it->actions.first()->trigger();
    // Triggering an option toggles its check mark, and an inert entry counts as done, so both
    // report true.
    return static_cast<bool>(it->handler) || it->inert || it->option;
}

void CommandSet::setBlocked(const QString& id, bool blocked)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end() || it->blocked == blocked)
        return;
    it->blocked = blocked;
    updateEnabled(id);
}

void CommandSet::updateEnabled(const QString& id)
{
    const Command& command = m_commands[id];
    // Example: a blocked command with a handler is disabled, while an unblocked inert one is
    // enabled.
    const bool enabled = !command.blocked && (command.handler || command.inert || command.option);
    for (QAction* action : command.actions)
        action->setEnabled(enabled);
}

QAction* CommandSet::action(const QString& id) const
{
    const auto it = m_commands.constFind(id);
    return it == m_commands.constEnd() || it->actions.isEmpty() ? nullptr : it->actions.first();
}

QList<QAction*> CommandSet::actions(const QString& id) const
{
    // value() yields an empty Command for an unknown id, so the result is an empty list.
    return m_commands.value(id).actions;
}

QStringList CommandSet::captions() const
{
    QStringList result;
    // Captions are grouped by id in first-seen order, so an alias made later is listed next to its
    // command's other entries.
    for (const QString& id : m_order)
        for (const QAction* action : m_commands.value(id).actions)
            result.append(action->text());
    return result;
}

void buildOptionsMenu(CommandSet& c, QMenu* options, GuiSession& session)
{
    // The areas are added in this order, which is the order they take in the menu.
    buildImportMenu(c, options);
    buildExportMenu(c, options, session);
    buildRefreshMenu(c, options);
    buildRunMenu(c, options);
    buildSetMenu(c, options);
    buildFixMenu(c, options);
    buildModifyMenu(c, options);
    buildVisitMenu(c, options);
    buildShowMenu(c, options);
    buildPicturesMenu(c, options);
}

} // namespace vornelda::gui
