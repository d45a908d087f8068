#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

namespace vornelda::gui {

// Ids of the product list window's commands: toolbar buttons, Options menu entries and
// grid menu entries. A grid menu entry that does the same as an Options entry shares its id.
namespace cmd {
// Toolbar
inline constexpr char Add[] = "record.add";
inline constexpr char Edit[] = "record.edit"; // also a double click on a grid row
inline constexpr char Clone[] = "record.clone";
inline constexpr char Delete[] = "record.delete";
inline constexpr char DeleteAll[] = "record.delete-all";
inline constexpr char Filter[] = "filter.toggle";
// IMPORT
inline constexpr char CleanImport[] = "import.clean";
// EXPORT
inline constexpr char ExportAllItems[] = "export.all";
inline constexpr char ExportOnlyListedItems[] = "export.listed";
inline constexpr char ExportMarkedA[] = "export.marked-a";
inline constexpr char CopyAToB[] = "markers.copy-a-to-b";
inline constexpr char DeleteAMarkers[] = "markers.delete-a";
inline constexpr char ExportViewToExcel[] = "export.view-to-excel";
// REFRESH
inline constexpr char RefreshAll[] = "refresh.all";
inline constexpr char RefreshOnlyListed[] = "refresh.only-listed";
// RUN
inline constexpr char FilterUpdate[] = "run.filter-update";
// SET
inline constexpr char SetExchangeRates[] = "set.exchange-rates";
inline constexpr char SetTaxes[] = "set.taxes";
inline constexpr char SetProfitMargins[] = "set.profit-margins";
// FIX
inline constexpr char FixAll[] = "fix.all";
inline constexpr char ImplicationManager[] = "fix.implication-manager";
// MODIFY
inline constexpr char Translations[] = "modify.translations";
inline constexpr char Categories[] = "modify.categories";
inline constexpr char Modules[] = "modify.modules";
inline constexpr char ExclusionsByWarehouse[] = "modify.exclusions.by-warehouse";
inline constexpr char ExclusionsByProduct[] = "modify.exclusions.by-product";
inline constexpr char ExclusionsByCategory[] = "modify.exclusions.by-category";
inline constexpr char CreateCustomFields[] = "modify.custom-fields.create";
inline constexpr char CustomFieldsForCategories[] = "modify.custom-fields.for-categories";
inline constexpr char CreateBlogs[] = "modify.blogs.create";
inline constexpr char BlogsForCategories[] = "modify.blogs.for-categories";
// VISIT
inline constexpr char VisitPurchaseLink[] = "visit.purchase-link"; // grid: "Mutasd - Beszerzesi link"
inline constexpr char VisitOwnSiteHu[] = "visit.own-site.hu";      // grid: "Mutasd - SOLVENTRA"
inline constexpr char VisitOwnSiteSk[] = "visit.own-site.sk";
inline constexpr char VisitOwnSiteCz[] = "visit.own-site.cz";
// SHOW
inline constexpr char DetailPageHu[] = "show.detail-page.hu"; // grid: "Mutasd - Saját weboldalon"
inline constexpr char DetailPageSk[] = "show.detail-page.sk";
inline constexpr char DetailPageCz[] = "show.detail-page.cz";
// PICTURES
inline constexpr char PictureFilename[] = "pictures.filename";      // grid: "Mutasd - Kép nevei"
inline constexpr char PicturesAvailable[] = "pictures.available"; // grid: "Mutasd - Képek elérhetőek?"
inline constexpr char CheckListedPictures[] = "pictures.check-listed";
// Grid menu
inline constexpr char GridFixAll[] = "grid.fix.all";
inline constexpr char PublishYes[] = "grid.publish.yes";
inline constexpr char PublishNo[] = "grid.publish.no";
inline constexpr char SpecialYes[] = "grid.special.yes";
inline constexpr char SpecialNo[] = "grid.special.no";
inline constexpr char StockYes[] = "grid.stock.yes";
inline constexpr char StockNo[] = "grid.stock.no";
inline constexpr char AddSelectedToA[] = "grid.a-marker.selected";
inline constexpr char AddAllListedToA[] = "grid.a-marker.all-listed";

// FIX › Category Associations › rule `index` (0 to 14): "fix.rule.<index>".
QString fixRule(int index);
// Grid menu "FIX Category Associations" › rule `index`: "grid.fix.rule.<index>".
QString gridFixRule(int index);

// Check marks of the Options menu, read by the export and refresh commands. The export
// marks are made from the export options table (their ids by exportOptionId); these
// names are for the code that reads one of them.
namespace option {
inline constexpr char Arukereso[] = "option.feed.arukereso";
inline constexpr char Argep[] = "option.feed.argep";
inline constexpr char ShopMania[] = "option.feed.shopmania";
inline constexpr char Olcsobbat[] = "option.feed.olcsobbat";
inline constexpr char Grando[] = "option.feed.grando";
inline constexpr char Vatera[] = "option.feed.vatera";
inline constexpr char Heureka[] = "option.feed.heureka";
inline constexpr char ShopHu[] = "option.shop.hu"; // "SOLVENTRA"
inline constexpr char ShopSk[] = "option.shop.sk"; // "BRENOVIA"
inline constexpr char ShopCz[] = "option.shop.cz"; // "CALVETKA"
inline constexpr char DeleteAAfterExport[] = "option.general.deletea";
inline constexpr char ExportFilters[] = "option.general.filters";
inline constexpr char AppendToggleScript[] = "option.general.togglescript";
inline constexpr char AddModules[] = "option.general.modules";
inline constexpr char AddCustomFields[] = "option.general.customfields";
inline constexpr char AddBlogs[] = "option.general.blogs";
inline constexpr char SupplierAgem[] = "option.supplier.agem";
inline constexpr char SupplierAtc[] = "option.supplier.atc";
inline constexpr char SupplierEdSystem[] = "option.supplier.edsystem";
inline constexpr char SupplierAsbis[] = "option.supplier.asbis";
inline constexpr char RefreshPrices[] = "option.refresh.prices";
inline constexpr char RefreshAvailability[] = "option.refresh.availability";
} // namespace option
} // namespace cmd

// The captions of the 15 category association rules, in their index order.
const QStringList& AssociationRuleCaptions();

// The window's commands by id. A command is one or more QActions (a toolbar button, an
// Options entry, a grid menu entry) and at most one handler. A command whose routine is not
// there yet stays disabled until setHandler gives it one; an entry without a routine
// ("inert") is enabled and does nothing; a check mark toggles itself and has no routine.
class CommandSet : public QObject {
    Q_OBJECT
public:
    explicit CommandSet(QObject* parent = nullptr);

    // A command waiting for its routine (disabled until it gets a handler).
    QAction* addCommand(const QString& id, const QString& caption);
    // An entry without a routine: enabled, does nothing.
    QAction* addInert(const QString& id, const QString& caption);
    // A check mark.
    QAction* addOption(const QString& id, const QString& caption, bool checked);
    // A further entry (for example in the grid menu) for an existing command.
    QAction* addAlias(const QString& id, const QString& caption);

    // Gives a command its routine and enables its entries; false for an unknown id.
    bool setHandler(const QString& id, std::function<void()> handler);
    bool hasHandler(const QString& id) const;
    // Runs the command's routine as its entry would; false when it has none or is disabled.
    bool trigger(const QString& id);
    // A blocked command stays disabled even with a routine (the delete buttons on an empty list).
    void setBlocked(const QString& id, bool blocked);

    QAction* action(const QString& id) const;
    QList<QAction*> actions(const QString& id) const;
    bool contains(const QString& id) const { return m_commands.contains(id); }
    QStringList ids() const { return m_order; }
    // The caption of every entry, in the order they were made.
    QStringList captions() const;

private:
    struct Command {
        QList<QAction*> actions;
        std::function<void()> handler;
        bool inert = false;
        bool option = false;
        bool blocked = false;
    };
    QAction* makeAction(const QString& id, const QString& caption);
    void updateEnabled(const QString& id);

    QHash<QString, Command> m_commands;
    QStringList m_order;
};

class GuiSession;

// Fills the Options menu (area by area, see menus/menuareas.h; the export marks write the
// session's export options) and the grid menu into `commands` and the given menus.
void buildOptionsMenu(CommandSet& commands, QMenu* options, GuiSession& session);
void buildGridMenu(CommandSet& commands, QMenu* grid);

} // namespace vornelda::gui
