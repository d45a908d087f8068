/*
 * Connects the product-list window's commands, timers and hooks to core routines. installCommands
 * calls one installer per area. Each installer takes the window's context and registers lambdas
 * that hold references to the window and the context, so both must outlive those handlers. Most
 * database handlers build a Query on the shared connection when they run and do nothing without
 * one; the A-to-B copy and the status bar open a connection of their own. One FieldLists object is
 * shared by the value-list hooks, the in-stock check, the stock timer and the filter update.
 */
#include "gui/mainwindow/installcommands.h"

#include "core/catalog/markers.h"
#include "core/catalog/valuelistupdate.h"
#include "core/specs/fieldlists.h"
#include "core/catalog/statuspanels.h"
#include "core/db/connection.h"
#include "core/pricing/pricelabel.h"
#include "core/export/exportcommands.h"
#include "core/shopexport/shopgenerators.h"
#include "core/seams/context.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/fixcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/managers/categorymanager.h"
#include "gui/managers/translationmanager.h"

#include <QAction>
#include <QApplication>
#include <memory>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// The flag commands of the grid menu: on the selected row, nothing without one.
void installFlagCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    // onSelected turns an action into a command handler. When triggered, it checks for rows, a
    // selection and a connection, then runs the action with a fresh Query and the selected id. If
    // any check fails, the command does nothing and shows nothing.
    auto onSelected = [&w, &ctx](std::function<void(Query&, const QString&)> action) {
        return [&w, &ctx, action] {
            if (!w.hasRows() || w.selectedId().isEmpty() || !ctx.connection())
                return;
            Query q(*ctx.connection());
            action(q, w.selectedId());
        };
    };
    // The column and value are string literals, so the captured pointers stay valid for as long as
    // the handlers exist.
    auto publish = [&ctx](const char* column, const char* value) {
        return [&ctx, column, value](Query& q, const QString& id) {
            ChangePublish(ctx.prompter(), q, QString::fromLatin1(column), id, QString::fromLatin1(value));
        };
    };
    // Both stock commands pass an empty column name; they differ only in the value "1" or "0".
    auto stock = [&ctx](const char* value) {
        return [&ctx, value](Query& q, const QString& id) {
            ChangeRaktaron(ctx.prompter(), q, QString(), id, QString::fromLatin1(value));
        };
    };
    w.setCommandHandler(QString::fromLatin1(cmd::PublishYes), onSelected(publish("published", "1")));
    w.setCommandHandler(QString::fromLatin1(cmd::PublishNo), onSelected(publish("published", "0")));
    w.setCommandHandler(QString::fromLatin1(cmd::SpecialYes), onSelected(publish("special", "1")));
    w.setCommandHandler(QString::fromLatin1(cmd::SpecialNo), onSelected(publish("special", "0")));
    w.setCommandHandler(QString::fromLatin1(cmd::StockYes), onSelected(stock("1")));
    w.setCommandHandler(QString::fromLatin1(cmd::StockNo), onSelected(stock("0")));
}

void installMarkerCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::AddSelectedToA), [&w, &ctx] {
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        // Without rows an empty id list is passed, not the ids of an earlier listing.
        AddSelectedToABetu(ctx.prompter(), q, w.hasRows() ? w.listedIds() : QStringList(), w.selectedId());
    });
    w.setCommandHandler(QString::fromLatin1(cmd::AddAllListedToA), [&w, &ctx] {
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        AddAllListedToABetu(ctx.prompter(), q, w.hasRows() ? w.listedIds() : QStringList(), !w.selectedId().isEmpty(),
                            [&w](int row) {
                                w.selectRow(row);
                                QApplication::processEvents();
                            });
    });
    w.setCommandHandler(QString::fromLatin1(cmd::CopyAToB), [&ctx] {
        // This uses a newly opened connection, not the shared one; if opening fails, the command
        // does nothing.
        auto connection = ctx.openConnection();
        if (!connection)
            return;
        Query q(*connection);
        Copy_to_B(ctx.prompter(), q);
    });
    w.setCommandHandler(QString::fromLatin1(cmd::DeleteAMarkers), [&ctx] {
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        DeleteAllAMarkers(ctx.prompter(), q);
    });
}

// Status bar: the ten counting panels, every 2 seconds, on a connection of their own.
void installStatusBarTimer(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setTimerHandler(MainWindow::Timer::StatusBar, [&w, &ctx] {
        // Pings the shared connection while it reports connected. A SqlError is swallowed, so a
        // failed ping does not stop the panel update below.
        if (ctx.connection() && ctx.connection()->isConnected()) {
            try {
                Query ping(*ctx.connection());
                ping.exec(u"SELECT 1;"_s);
            } catch (const SqlError&) {
            }
        }
        auto connection = ctx.openConnection();
        if (!connection)
            return;
        const StatusPanelTexts texts = StatusBarTexts(*connection);
        // Panels whose entry is empty keep their previous text.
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

// The value lists of the run: filled at start (unless switched off), topped up by the stock
// timer and the ten-minute update (also run from the RUN menu), freed at close.
void installValueLists(MainWindow& w)
{
    AppContext& ctx = w.context();
    // Held by shared_ptr, so every lambda below keeps the lists alive after this function returns.
    auto lists = std::make_shared<FieldLists>();
    w.setValueListHooks(
        [&ctx, lists](bool fill) {
            // The lists are initialised on every call. When fill is false (startUp passes
            // !disable_filterupdate), they stay empty.
            InitializeLists(*lists);
            if (fill)
                GetFieldLists(ctx, *lists);
        },
        [lists] { UnInitializeLists(*lists); });
    w.setInStockCheck([lists](const QString& id) {
        const FieldList* raktaron = lists->list(u"raktaron"_s);
        // A missing raktaron list counts as not in stock.
        return raktaron && CheckForRaktaron(*raktaron, id);
    });
    w.setTimerHandler(MainWindow::Timer::Stock, [&ctx, lists] {
        if (FieldList* raktaron = lists->list(u"raktaron"_s))
            RefreshInStockList(ctx, *raktaron);
    });
    auto update = [&w, &ctx, lists] {
        // The same routine serves the ten-minute timer and the menu entry. The entry is disabled
        // during the run, so it cannot be clicked again while events are processed. A missing
        // entry is skipped.
        QAction* entry = w.action(QString::fromLatin1(cmd::FilterUpdate));
        if (entry)
            entry->setEnabled(false);
        // A temporary status panel shows progress. Its index from addStatusPanel is used for every
        // update and for removal after the run.
        const int panel = w.addStatusPanel();
        FilterUpdate(
            ctx, *lists, [&w, panel](const QString& text) { w.setStatusPanelText(panel, text); },
            [] { QApplication::processEvents(); });
        w.removeStatusPanel(panel);
        if (entry)
            entry->setEnabled(true);
    };
    w.setTimerHandler(MainWindow::Timer::FilterUpdate, update);
    w.setCommandHandler(QString::fromLatin1(cmd::FilterUpdate), update);
}

// The export menu's check marks as the options of a run, and back.
ExportOptions exportOptionsOf(const MainWindow& w)
{
    namespace o = cmd::option;
    // An option whose action does not exist reads as unchecked, because isOptionChecked returns
    // false for an unknown id.
    auto on = [&w](const char* id) { return w.isOptionChecked(QString::fromLatin1(id)); };
    ExportOptions x;
    x.shopHu = on(o::ShopHu);
    x.shopSk = on(o::ShopSk);
    x.shopCz = on(o::ShopCz);
    x.arukereso = on(o::Arukereso);
    x.argep = on(o::Argep);
    x.shopmania = on(o::ShopMania);
    x.olcsobbat = on(o::Olcsobbat);
    x.grando = on(o::Grando);
    x.vatera = on(o::Vatera);
    x.heureka = on(o::Heureka);
    x.deleteAAfterExport = on(o::DeleteAAfterExport);
    x.exportFilters = on(o::ExportFilters);
    x.appendToggleScript = on(o::AppendToggleScript);
    x.addModules = on(o::AddModules);
    x.addCustomFields = on(o::AddCustomFields);
    x.addBlogs = on(o::AddBlogs);
    return x;
}

void installExportCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    // run builds one handler per export kind. The check marks and the listed ids are read when the
    // command is triggered, not at install time.
    auto run = [&w, &ctx](ExportCommand command) {
        return [&w, &ctx, command] {
            ExportOptions options = exportOptionsOf(w);
            ExportCommandHooks hooks;
            // The hooks let the export stop the window's timers and start them again through the
            // window.
            hooks.stopTimers = [&w] { w.stopTimers(); };
            hooks.startTimers = [&w] { w.startTimers(); };
            ShopGenerators generators;
            RunExportCommand(ctx, command, options, w.hasRows() ? w.listedIds() : QStringList(), generators, hooks);
            // The append-toggle-script check mark is set from options after the run.
            w.setOptionChecked(QString::fromLatin1(cmd::option::AppendToggleScript), options.appendToggleScript);
        };
    };
    w.setCommandHandler(QString::fromLatin1(cmd::ExportAllItems), run(ExportCommand::AllItems));
    w.setCommandHandler(QString::fromLatin1(cmd::ExportOnlyListedItems), run(ExportCommand::ListedItems));
    w.setCommandHandler(QString::fromLatin1(cmd::ExportMarkedA), run(ExportCommand::MarkedA));
}

void installManagers(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::Translations), [&w, &ctx] {
        TranslationManager manager(ctx, &w);
        manager.exec();
    });
    // Translations builds a dialog here and runs exec(); Categories goes through
    // CategoryManager::openTreeMode.
    w.setCommandHandler(QString::fromLatin1(cmd::Categories), [&w, &ctx] { CategoryManager::openTreeMode(ctx, &w); });
}

} // namespace

void installCommands(MainWindow& window)
{
    installFlagCommands(window);
    installMarkerCommands(window);
    installStatusBarTimer(window);
    installPriceLabel(window);
    installValueLists(window);
    installExportCommands(window);
    installManagers(window);
    installFixCommands(window);
}

} // namespace vornelda::gui
