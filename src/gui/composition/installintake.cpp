/*
 * Registers the two intake commands. Clean Import runs the import window modally and then re-runs
 * the quick search. REFRESH - All passes six ticks and the supplier settings read from the
 * application path to REFRESHAll.
 */
#include "gui/composition/installintake.h"

#include "core/intake/supplierrefresh.h"
#include "core/seams/context.h"
#include "gui/intake/importwindow.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void installIntakeCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::CleanImport), [&w, &ctx] {
        {
            ImportWindow window(ctx, &w);
            window.exec();
        }
        w.runQuickSearch();
    });
    w.setCommandHandler(QString::fromLatin1(cmd::RefreshAll), [&w, &ctx] {
        namespace o = cmd::option;
        // Ticks are read when the command runs, not when it is installed.
        auto on = [&w](const char* id) { return w.isOptionChecked(QString::fromLatin1(id)); };
        RefreshOptions options;
        options.agem = on(o::SupplierAgem);
        options.atc = on(o::SupplierAtc);
        options.edSystem = on(o::SupplierEdSystem);
        options.asbis = on(o::SupplierAsbis);
        options.prices = on(o::RefreshPrices);
        options.availability = on(o::RefreshAvailability);
        REFRESHAll(ctx, options, ReadAtcSettings(ctx.applicationpath));
    });
}

} // namespace vornelda::gui
