#pragma once

// The areas of the product list window's menus. Each area builds its entries (when the
// window is made) and installs the routines behind them (installCommands); the Options
// menu is the areas in menu order.

#include <QString>

#include <initializer_list>

class QMenu;
class QWidget;

namespace vornelda {
class AppContext;
struct ExportOptionSpec;
} // namespace vornelda

namespace vornelda::gui {

class CommandSet;
class GuiSession;
class MainWindow;

// ---- Building, in Options menu order
void buildImportMenu(CommandSet& commands, QMenu* options);
// The export commands, the marker commands and the export marks (from the options table).
void buildExportMenu(CommandSet& commands, QMenu* options, GuiSession& session);
void buildRefreshMenu(CommandSet& commands, QMenu* options);
void buildRunMenu(CommandSet& commands, QMenu* options);
void buildSetMenu(CommandSet& commands, QMenu* options);
void buildFixMenu(CommandSet& commands, QMenu* options);
void buildModifyMenu(CommandSet& commands, QMenu* options);
void buildVisitMenu(CommandSet& commands, QMenu* options);
void buildShowMenu(CommandSet& commands, QMenu* options);
void buildPicturesMenu(CommandSet& commands, QMenu* options);

// ---- Shared pieces
struct MenuCommand {
    QString id;
    QString caption;
};
// A submenu of `parent` titled `title` with these commands in order.
QMenu* addCommandMenu(CommandSet& commands, QMenu* parent, const QString& title,
                      std::initializer_list<MenuCommand> entries);
// A category association submenu: `allId` ("FIX ALL"), a separator, then a command per
// rule, its id made by `ruleId`.
QMenu* addAssociationMenu(CommandSet& commands, QMenu* parent, const QString& title, const QString& allId,
                          QString (*ruleId)(int));

// The command id of an export mark: "option.shop.hu", "option.feed.heureka",
// "option.general.filters".
QString exportOptionId(const ExportOptionSpec& spec);

// ---- Routines
void installExportArea(MainWindow& window);  // export commands, "Copy A to B", "Delete A Markers"
void installRunArea(MainWindow& window);     // the value lists and their update
void installSetArea(MainWindow& window);     // the rate managers
void installModifyArea(MainWindow& window);  // translations, categories
void installGridArea(MainWindow& window);    // the grid menu's flag and marker commands
void installWindowHooks(MainWindow& window); // status bar timer, price label
// The filter panel, "Export View To Excel", the shop pages and the picture checks.
void installListArea(MainWindow& window);

// RunLink: opens the product's page in the shop with the system's handler.
void RunLink(AppContext& ctx, const QString& id, const QString& site);
// RunBrowser: shows the product's detail page (its Árgép description) in a browser window.
void RunBrowser(AppContext& ctx, QWidget* owner, const QString& id, const QString& site);

} // namespace vornelda::gui
