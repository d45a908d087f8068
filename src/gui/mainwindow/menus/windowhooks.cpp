// What the product list window shows besides its menus: the status bar and the price label.
#include "core/catalog/statuspanels.h"
#include "core/db/connection.h"
#include "core/db/connectioncheck.h"
#include "core/pricing/pricelabel.h"
#include "core/seams/context.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Status bar: the ten counting panels, every 2 seconds, on a connection of their own.
void installStatusBarTimer(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setTimerHandler(MainWindow::Timer::StatusBar, [&w, &ctx] {
        if (ctx.connection())
            KeepConnectionAlive(*ctx.connection());
        auto connection = ctx.openConnection();
        if (!connection)
            return;
        const StatusPanelTexts texts = StatusBarTexts(*connection);
        for (int i = 0; i < int(texts.size()); ++i)
            if (texts[i])
                w.setStatusPanelText(i, *texts[i]);
    });
}

// The price label: regular and fixed price of the selected product in the chosen shop.
void installPriceLabel(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setPriceTextProvider([&ctx](const QString& id, const QString& site) {
        if (!ctx.connection())
            return QString();
        Query q(*ctx.connection());
        return RowClicked(q, ctx, id, site);
    });
}

} // namespace

void installWindowHooks(MainWindow& w)
{
    installStatusBarTimer(w);
    installPriceLabel(w);
}

} // namespace vornelda::gui
