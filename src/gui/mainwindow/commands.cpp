#include "gui/mainwindow/commands.h"

#include <QAction>
#include <QMenu>

namespace vornelda::gui {

namespace cmd {
QString fixRule(int index)
{
    return QStringLiteral("fix.rule.%1").arg(index);
}

QString gridFixRule(int index)
{
    return QStringLiteral("grid.fix.rule.%1").arg(index);
}
} // namespace cmd

const QStringList& AssociationRuleCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Laptop olcsón"),
        QStringLiteral("Laptop Windows 7 rendszerrel"),
        QStringLiteral("Laptop Windows 8 rendszerrel"),
        QStringLiteral("Gamer laptop"),
        QStringLiteral("Női laptopok"),
        QStringLiteral("Laptop i3 processzorral"),
        QStringLiteral("Laptop i5 processzorral"),
        QStringLiteral("Laptop i7 processzorral"),
        QStringLiteral("Ultrabook"),
        QStringLiteral("Üzleti laptop"),
        QStringLiteral("Laptop kijelző méret szerint"),
        QStringLiteral("Érintőképernyős laptop"),
        QStringLiteral("Érintőképernyős ultrabook"),
        QStringLiteral("Érintőképernyős PC"),
        QStringLiteral("Tablet billentyűzettel"),
    };
    return captions;
}

CommandSet::CommandSet(QObject* parent) : QObject(parent) {}

QAction* CommandSet::makeAction(const QString& id, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(id);
    // Captions are shown as they are: no "&" mnemonics.
    action->setIconVisibleInMenu(false);
    Command& command = m_commands[id];
    command.actions.append(action);
    if (!m_order.contains(id))
        m_order.append(id);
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
    if (it == m_commands.constEnd() || it->actions.isEmpty() || !it->actions.first()->isEnabled())
        return false;
    it->actions.first()->trigger();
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
    return m_commands.value(id).actions;
}

QStringList CommandSet::captions() const
{
    QStringList result;
    for (const QString& id : m_order)
        for (const QAction* action : m_commands.value(id).actions)
            result.append(action->text());
    return result;
}

namespace {

// A heading inside a menu ("- HU -"): shown, not selectable.
void addHeading(QMenu* menu, const QString& caption)
{
    QAction* heading = menu->addAction(caption);
    heading->setEnabled(false);
}

} // namespace

void buildOptionsMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;

    QMenu* import = options->addMenu(QStringLiteral("IMPORT"));
    import->addAction(c.addCommand(CleanImport, QStringLiteral("Clean Import")));

    QMenu* exportMenu = options->addMenu(QStringLiteral("EXPORT"));
    exportMenu->addAction(c.addCommand(ExportAllItems, QStringLiteral("Export All Items")));
    exportMenu->addAction(c.addCommand(ExportOnlyListedItems, QStringLiteral("Export Only Listed Items")));
    exportMenu->addAction(c.addCommand(ExportMarkedA, QStringLiteral("Export only products selected With \"A\"")));
    exportMenu->addSeparator();
    exportMenu->addAction(c.addCommand(CopyAToB, QStringLiteral("Copy \"A\" betu TO \"B\" Betu")));
    exportMenu->addAction(c.addCommand(DeleteAMarkers, QStringLiteral("Delete \"A\" Markers")));
    exportMenu->addSeparator();
    QMenu* searchSites = exportMenu->addMenu(QStringLiteral("Export Search Sites"));
    addHeading(searchSites, QStringLiteral("- HU -"));
    searchSites->addAction(c.addOption(option::Arukereso, QStringLiteral("Arukereső"), false));
    searchSites->addAction(c.addOption(option::Argep, QStringLiteral("Árgép"), false));
    searchSites->addAction(c.addOption(option::ShopMania, QStringLiteral("ShopMania"), false));
    searchSites->addAction(c.addOption(option::Olcsobbat, QStringLiteral("Olcsóbbat"), false));
    searchSites->addAction(c.addOption(option::Grando, QStringLiteral("Grando"), false));
    searchSites->addAction(c.addOption(option::Vatera, QStringLiteral("Vatera"), false));
    addHeading(searchSites, QStringLiteral("- SK -"));
    searchSites->addAction(c.addOption(option::Heureka, QStringLiteral("Heureka"), false));
    QMenu* shops = exportMenu->addMenu(QStringLiteral("Export To Stes"));
    addHeading(shops, QStringLiteral("- HU -"));
    shops->addAction(c.addOption(option::ShopHu, QStringLiteral("SOLVENTRA"), true));
    addHeading(shops, QStringLiteral("- SK -"));
    shops->addAction(c.addOption(option::ShopSk, QStringLiteral("BRENOVIA"), true));
    addHeading(shops, QStringLiteral("- CZ -"));
    shops->addAction(c.addOption(option::ShopCz, QStringLiteral("CALVETKA"), false));
    exportMenu->addSeparator();
    exportMenu->addAction(c.addCommand(ExportViewToExcel, QStringLiteral("Export View To Excel (SQL -> XLS)")));
    exportMenu->addSeparator();
    exportMenu->addAction(
        c.addOption(option::DeleteAAfterExport, QStringLiteral("After Succesfully Export Delete \"A\" Marker"), false));
    exportMenu->addAction(c.addOption(option::ExportFilters, QStringLiteral("Export Filters"), true));
    exportMenu->addAction(c.addOption(option::AppendToggleScript, QStringLiteral("Append Toggle Script"), true));
    exportMenu->addAction(c.addOption(option::AddModules, QStringLiteral("Add Modules"), false));
    exportMenu->addAction(c.addOption(option::AddCustomFields, QStringLiteral("Add Custom Fields"), false));
    exportMenu->addAction(c.addOption(option::AddBlogs, QStringLiteral("Add Blogs"), false));

    QMenu* refresh = options->addMenu(QStringLiteral("REFRESH"));
    refresh->addAction(c.addCommand(RefreshAll, QStringLiteral("REFRESH - All")));
    refresh->addSeparator();
    refresh->addAction(c.addOption(option::SupplierAgem, QStringLiteral("AGEM"), false));
    refresh->addAction(c.addOption(option::SupplierAtc, QStringLiteral("ATC"), false));
    refresh->addAction(c.addOption(option::SupplierEdSystem, QStringLiteral("eD'System"), false));
    refresh->addAction(c.addOption(option::SupplierAsbis, QStringLiteral("Asbis"), false));
    refresh->addSeparator();
    refresh->addAction(c.addInert(RefreshOnlyListed, QStringLiteral("REFRESH - Only Listed")));
    refresh->addAction(c.addOption(option::RefreshPrices, QStringLiteral("REFRESH - Prices"), true));
    refresh->addAction(c.addOption(option::RefreshAvailability, QStringLiteral("REFRESH - Availability"), true));

    QMenu* run = options->addMenu(QStringLiteral("RUN"));
    run->addAction(c.addCommand(FilterUpdate, QStringLiteral("Filter Update - Get Strings for Product Filters")));

    QMenu* set = options->addMenu(QStringLiteral("SET"));
    set->addAction(c.addCommand(SetExchangeRates, QStringLiteral("Exchange Rates")));
    set->addAction(c.addCommand(SetTaxes, QStringLiteral("Taxes")));
    set->addAction(c.addCommand(SetProfitMargins, QStringLiteral("Profit Margins")));

    QMenu* fix = options->addMenu(QStringLiteral("FIX"));
    QMenu* associations = fix->addMenu(QStringLiteral("Category Associations"));
    associations->addAction(c.addCommand(FixAll, QStringLiteral("FIX ALL")));
    associations->addSeparator();
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        associations->addAction(c.addCommand(fixRule(i), rules[i]));
    fix->addAction(c.addCommand(ImplicationManager, QStringLiteral("Implication Manager")));

    QMenu* modify = options->addMenu(QStringLiteral("MODIFY"));
    modify->addAction(c.addCommand(Translations, QStringLiteral("Translations")));
    modify->addAction(c.addCommand(Categories, QStringLiteral("Categories")));
    modify->addAction(c.addCommand(Modules, QStringLiteral("Modules")));
    QMenu* exclusions = modify->addMenu(QStringLiteral("Exclusions"));
    QAction* byWarehouse = c.addCommand(ExclusionsByWarehouse, QStringLiteral("By Warehouse"));
    const QString warehouseHint = QStringLiteral("It excludes all Product from a specific Warehouse for a specific site");
    byWarehouse->setToolTip(warehouseHint);
    byWarehouse->setStatusTip(warehouseHint);
    exclusions->setToolTipsVisible(true);
    exclusions->addAction(byWarehouse);
    exclusions->addAction(c.addInert(ExclusionsByProduct, QStringLiteral("By Product")));
    exclusions->addAction(c.addInert(ExclusionsByCategory, QStringLiteral("By Category")));
    QMenu* customFields = modify->addMenu(QStringLiteral("Custom Fields"));
    customFields->addAction(c.addCommand(CreateCustomFields, QStringLiteral("CREATE Custom Fields")));
    customFields->addAction(c.addCommand(CustomFieldsForCategories, QStringLiteral("Custom Fields For Categories")));
    QMenu* blogs = modify->addMenu(QStringLiteral("Blogs"));
    blogs->addAction(c.addCommand(CreateBlogs, QStringLiteral("CREATE Blogs")));
    blogs->addAction(c.addInert(BlogsForCategories, QStringLiteral("Blogs for Categories")));

    QMenu* visit = options->addMenu(QStringLiteral("VISIT"));
    visit->addAction(c.addCommand(VisitPurchaseLink, QStringLiteral("Beszerzési link")));
    QMenu* ownSite = visit->addMenu(QStringLiteral("Saját weboldalon"));
    ownSite->addAction(c.addCommand(VisitOwnSiteHu, QStringLiteral("HU")));
    ownSite->addAction(c.addCommand(VisitOwnSiteSk, QStringLiteral("SK")));
    ownSite->addAction(c.addCommand(VisitOwnSiteCz, QStringLiteral("CZ")));

    QMenu* show = options->addMenu(QStringLiteral("SHOW"));
    QMenu* detailPage = show->addMenu(QStringLiteral("Selected Items Detail Page"));
    detailPage->addAction(c.addCommand(DetailPageHu, QStringLiteral("HU")));
    detailPage->addAction(c.addCommand(DetailPageSk, QStringLiteral("SK")));
    detailPage->addAction(c.addCommand(DetailPageCz, QStringLiteral("CZ")));

    QMenu* pictures = options->addMenu(QStringLiteral("PICTURES"));
    pictures->addAction(c.addCommand(PictureFilename, QStringLiteral("What is the Pictures Filename?")));
    pictures->addAction(c.addCommand(PicturesAvailable, QStringLiteral("Pictures Available on Sites?")));
    pictures->addAction(
        c.addCommand(CheckListedPictures, QStringLiteral("Check Listed Items For Picture Availability")));
}

void buildGridMenu(CommandSet& c, QMenu* grid)
{
    using namespace cmd;

    grid->addAction(c.addAlias(VisitPurchaseLink, QStringLiteral("Mutasd - Beszerzesi link")));
    grid->addAction(c.addAlias(DetailPageHu, QStringLiteral("Mutasd - Saját weboldalon")));
    grid->addAction(c.addAlias(PictureFilename, QStringLiteral("Mutasd - Kép nevei")));
    grid->addAction(c.addAlias(PicturesAvailable, QStringLiteral("Mutasd - Képek elérhetőek?")));
    grid->addAction(c.addAlias(VisitOwnSiteHu, QStringLiteral("Mutasd - SOLVENTRA")));
    grid->addSeparator();

    QMenu* associations = grid->addMenu(QStringLiteral("FIX Category Associations"));
    associations->addAction(c.addCommand(GridFixAll, QStringLiteral("FIX ALL")));
    associations->addSeparator();
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        associations->addAction(c.addCommand(gridFixRule(i), rules[i]));
    grid->addSeparator();

    QMenu* doIt = grid->addMenu(QStringLiteral("Csináld"));
    QMenu* publish = doIt->addMenu(QStringLiteral("Publikál"));
    publish->addAction(c.addCommand(PublishYes, QStringLiteral("Igen")));
    publish->addAction(c.addCommand(PublishNo, QStringLiteral("Nem")));
    QMenu* special = doIt->addMenu(QStringLiteral("Special"));
    special->addAction(c.addCommand(SpecialYes, QStringLiteral("Igen")));
    special->addAction(c.addCommand(SpecialNo, QStringLiteral("Nem")));
    QMenu* stock = doIt->addMenu(QStringLiteral("Raktárkészlet"));
    stock->addAction(c.addCommand(StockYes, QStringLiteral("Igen")));
    stock->addAction(c.addCommand(StockNo, QStringLiteral("Nem")));
    QMenu* markA = doIt->addMenu(QStringLiteral("Add To A Betu"));
    markA->addAction(c.addCommand(AddSelectedToA, QStringLiteral("Selected Item")));
    markA->addAction(c.addCommand(AddAllListedToA, QStringLiteral("All Items Listed")));
}

} // namespace vornelda::gui
