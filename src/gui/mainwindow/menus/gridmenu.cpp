// The grid's context menu: its own flag and marker commands beside entries of the Options menu.
#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QApplication>
#include <QMenu>
#include <functional>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// The flag commands of the grid menu: on the selected row, nothing without one.
void installFlagCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    // Wraps an action so it runs only when the grid has rows, a row is selected and the shared
    // connection is open. The action receives a query on that connection and the selected id.
    auto onSelected = [&w, &ctx](std::function<void(Query&, const QString&)> action) {
        return [&w, &ctx, action] {
            if (!w.hasRows() || w.selectedId().isEmpty() || !ctx.connection())
                return;
            Query q(*ctx.connection());
            action(q, w.selectedId());
        };
    };
    // Column and value are string literals with static storage, so the captured pointers stay
    // valid for the lambda's life.
    auto publish = [&ctx](const char* column, const char* value) {
        return [&ctx, column, value](Query& q, const QString& id) {
            ChangePublish(q, ctx.prompter(), QString::fromLatin1(column), id, QString::fromLatin1(value));
        };
    };
    auto stock = [&ctx](const char* value) {
        return [&ctx, value](Query& q, const QString& id) {
            // The stock change passes an empty column name; only the value differs between Yes and
            // No.
            ChangeRaktaron(q, ctx.prompter(), QString(), id, QString::fromLatin1(value));
        };
    };
    // Each of the three flags has a Yes handler writing "1" and a No handler writing "0".
    w.setCommandHandler(QString::fromLatin1(cmd::PublishYes), onSelected(publish("published", "1")));
    w.setCommandHandler(QString::fromLatin1(cmd::PublishNo), onSelected(publish("published", "0")));
    w.setCommandHandler(QString::fromLatin1(cmd::SpecialYes), onSelected(publish("special", "1")));
    w.setCommandHandler(QString::fromLatin1(cmd::SpecialNo), onSelected(publish("special", "0")));
    w.setCommandHandler(QString::fromLatin1(cmd::StockYes), onSelected(stock("1")));
    w.setCommandHandler(QString::fromLatin1(cmd::StockNo), onSelected(stock("0")));
}

// "Add To A Betu": the selected product or every listed one.
void installAMarkerCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::AddSelectedToA), [&w, &ctx] {
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        // The listed ids are passed only when the grid has rows, together with the selected id,
        // which may be empty.
        AddSelectedToABetu(q, ctx.prompter(), w.hasRows() ? w.listedIds() : QStringList(), w.selectedId());
    });
    w.setCommandHandler(QString::fromLatin1(cmd::AddAllListedToA), [&w, &ctx] {
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        // The boolean is true when a row is selected.
        AddAllListedToABetu(q, ctx.prompter(), w.hasRows() ? w.listedIds() : QStringList(), !w.selectedId().isEmpty(),
                            [&w](int row) {
                                // Called per row: selecting it and processing events lets the grid
                                // show progress while the loop runs.
                                w.selectRow(row);
                                QApplication::processEvents();
                            });
    });
}

} // namespace

void buildGridMenu(CommandSet& c, QMenu* grid)
{
    using namespace cmd;

    // These entries are aliases of commands of the Options menu, so each shares a handler with its
    // original entry.
    grid->addAction(c.addAlias(VisitPurchaseLink, u"Mutasd - Beszerzesi link"_s));
    grid->addAction(c.addAlias(DetailPageHu, u"Mutasd - Saját weboldalon"_s));
    grid->addAction(c.addAlias(PictureFilename, u"Mutasd - Kép nevei"_s));
    grid->addAction(c.addAlias(PicturesAvailable, u"Mutasd - Képek elérhetőek?"_s));
    grid->addAction(c.addAlias(VisitOwnSiteHu, u"Mutasd - SOLVENTRA"_s));
    grid->addSeparator();

    // Uses the GridFixAll and gridFixRule ids, which differ from the ids the FIX menu uses.
    addAssociationMenu(c, grid, u"FIX Category Associations"_s, GridFixAll, gridFixRule);
    grid->addSeparator();

    QMenu* doIt = grid->addMenu(u"Csináld"_s);
    addCommandMenu(c, doIt, u"Publikál"_s, {{PublishYes, u"Igen"_s}, {PublishNo, u"Nem"_s}});
    addCommandMenu(c, doIt, u"Special"_s, {{SpecialYes, u"Igen"_s}, {SpecialNo, u"Nem"_s}});
    addCommandMenu(c, doIt, u"Raktárkészlet"_s, {{StockYes, u"Igen"_s}, {StockNo, u"Nem"_s}});
    addCommandMenu(c, doIt, u"Add To A Betu"_s,
                   {{AddSelectedToA, u"Selected Item"_s}, {AddAllListedToA, u"All Items Listed"_s}});
}

void installGridArea(MainWindow& w)
{
    installFlagCommands(w);
    installAMarkerCommands(w);
}

} // namespace vornelda::gui
