// RUN, and the value lists of the session it updates.
#include "core/catalog/markers.h"
#include "core/catalog/valuelistupdate.h"
#include "core/seams/context.h"
#include "core/specs/fieldlists.h"
#include "gui/mainwindow/commands.h"
#include "gui/session/guisession.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildRunMenu(CommandSet& c, QMenu* options)
{
    QMenu* run = options->addMenu(u"RUN"_s);
    run->addAction(c.addCommand(cmd::FilterUpdate, u"Filter Update - Get Strings for Product Filters"_s));
}

// The value lists of the run: filled at start (unless switched off), topped up by the stock
// timer and the ten-minute update (also run from the RUN menu), freed at close.
void installRunArea(MainWindow& w)
{
    AppContext& ctx = w.context();
    FieldLists& lists = w.session().valueLists();
    w.setValueListHooks(
        [&ctx, &lists](bool fill) {
            InitializeLists(lists);
            if (fill)
                GetFieldLists(ctx, lists);
        },
        [&lists] { UnInitializeLists(lists); });
    w.setInStockCheck([&lists](const QString& id) {
        const FieldList* raktaron = lists.list(u"raktaron"_s);
        return raktaron && CheckForRaktaron(*raktaron, id);
    });
    w.setTimerHandler(MainWindow::Timer::Stock, [&ctx, &lists] {
        if (FieldList* raktaron = lists.list(u"raktaron"_s))
            RefreshInStockList(ctx, *raktaron);
    });
    auto update = [&w, &ctx, &lists] {
        QAction* entry = w.action(QString::fromLatin1(cmd::FilterUpdate));
        if (entry)
            entry->setEnabled(false);
        const int panel = w.addStatusPanel();
        FilterUpdate(
            ctx, lists, [&w, panel](const QString& text) { w.setStatusPanelText(panel, text); },
            [] { QApplication::processEvents(); });
        w.removeStatusPanel(panel);
        if (entry)
            entry->setEnabled(true);
    };
    w.setTimerHandler(MainWindow::Timer::FilterUpdate, update);
    w.setCommandHandler(QString::fromLatin1(cmd::FilterUpdate), update);
}

} // namespace vornelda::gui
