#include "gui/mainwindow/commands.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace cmd {
QString fixRule(int index)
{
    return u"fix.rule.%1"_s.arg(index);
}

QString gridFixRule(int index)
{
    return u"grid.fix.rule.%1"_s.arg(index);
}
} // namespace cmd

const QStringList& AssociationRuleCaptions()
{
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

    QMenu* import = options->addMenu(u"IMPORT"_s);
    import->addAction(c.addCommand(CleanImport, u"Clean Import"_s));

    QMenu* exportMenu = options->addMenu(u"EXPORT"_s);
    exportMenu->addAction(c.addCommand(ExportAllItems, u"Export All Items"_s));
    exportMenu->addAction(c.addCommand(ExportOnlyListedItems, u"Export Only Listed Items"_s));
    exportMenu->addAction(c.addCommand(ExportMarkedA, u"Export only products selected With \"A\""_s));
    exportMenu->addSeparator();
    exportMenu->addAction(c.addCommand(CopyAToB, u"Copy \"A\" betu TO \"B\" Betu"_s));
    exportMenu->addAction(c.addCommand(DeleteAMarkers, u"Delete \"A\" Markers"_s));
    exportMenu->addSeparator();
    QMenu* searchSites = exportMenu->addMenu(u"Export Search Sites"_s);
    addHeading(searchSites, u"- HU -"_s);
    searchSites->addAction(c.addOption(option::Arukereso, u"Arukereső"_s, false));
    searchSites->addAction(c.addOption(option::Argep, u"Árgép"_s, false));
    searchSites->addAction(c.addOption(option::ShopMania, u"ShopMania"_s, false));
    searchSites->addAction(c.addOption(option::Olcsobbat, u"Olcsóbbat"_s, false));
    searchSites->addAction(c.addOption(option::Grando, u"Grando"_s, false));
    searchSites->addAction(c.addOption(option::Vatera, u"Vatera"_s, false));
    addHeading(searchSites, u"- SK -"_s);
    searchSites->addAction(c.addOption(option::Heureka, u"Heureka"_s, false));
    QMenu* shops = exportMenu->addMenu(u"Export To Stes"_s);
    addHeading(shops, u"- HU -"_s);
    shops->addAction(c.addOption(option::ShopHu, u"SOLVENTRA"_s, true));
    addHeading(shops, u"- SK -"_s);
    shops->addAction(c.addOption(option::ShopSk, u"BRENOVIA"_s, true));
    addHeading(shops, u"- CZ -"_s);
    shops->addAction(c.addOption(option::ShopCz, u"CALVETKA"_s, false));
    exportMenu->addSeparator();
    exportMenu->addAction(c.addCommand(ExportViewToExcel, u"Export View To Excel (SQL -> XLS)"_s));
    exportMenu->addSeparator();
    exportMenu->addAction(
        c.addOption(option::DeleteAAfterExport, u"After Succesfully Export Delete \"A\" Marker"_s, false));
    exportMenu->addAction(c.addOption(option::ExportFilters, u"Export Filters"_s, true));
    exportMenu->addAction(c.addOption(option::AppendToggleScript, u"Append Toggle Script"_s, true));
    exportMenu->addAction(c.addOption(option::AddModules, u"Add Modules"_s, false));
    exportMenu->addAction(c.addOption(option::AddCustomFields, u"Add Custom Fields"_s, false));
    exportMenu->addAction(c.addOption(option::AddBlogs, u"Add Blogs"_s, false));

    QMenu* refresh = options->addMenu(u"REFRESH"_s);
    refresh->addAction(c.addCommand(RefreshAll, u"REFRESH - All"_s));
    refresh->addSeparator();
    refresh->addAction(c.addOption(option::SupplierAgem, u"AGEM"_s, false));
    refresh->addAction(c.addOption(option::SupplierAtc, u"ATC"_s, false));
    refresh->addAction(c.addOption(option::SupplierEdSystem, u"eD'System"_s, false));
    refresh->addAction(c.addOption(option::SupplierAsbis, u"Asbis"_s, false));
    refresh->addSeparator();
    refresh->addAction(c.addInert(RefreshOnlyListed, u"REFRESH - Only Listed"_s));
    refresh->addAction(c.addOption(option::RefreshPrices, u"REFRESH - Prices"_s, true));
    refresh->addAction(c.addOption(option::RefreshAvailability, u"REFRESH - Availability"_s, true));

    QMenu* run = options->addMenu(u"RUN"_s);
    run->addAction(c.addCommand(FilterUpdate, u"Filter Update - Get Strings for Product Filters"_s));

    QMenu* set = options->addMenu(u"SET"_s);
    set->addAction(c.addCommand(SetExchangeRates, u"Exchange Rates"_s));
    set->addAction(c.addCommand(SetTaxes, u"Taxes"_s));
    set->addAction(c.addCommand(SetProfitMargins, u"Profit Margins"_s));

    QMenu* fix = options->addMenu(u"FIX"_s);
    QMenu* associations = fix->addMenu(u"Category Associations"_s);
    associations->addAction(c.addCommand(FixAll, u"FIX ALL"_s));
    associations->addSeparator();
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        associations->addAction(c.addCommand(fixRule(i), rules[i]));
    fix->addAction(c.addCommand(ImplicationManager, u"Implication Manager"_s));

    QMenu* modify = options->addMenu(u"MODIFY"_s);
    modify->addAction(c.addCommand(Translations, u"Translations"_s));
    modify->addAction(c.addCommand(Categories, u"Categories"_s));
    modify->addAction(c.addCommand(Modules, u"Modules"_s));
    QMenu* exclusions = modify->addMenu(u"Exclusions"_s);
    QAction* byWarehouse = c.addCommand(ExclusionsByWarehouse, u"By Warehouse"_s);
    const QString warehouseHint = u"It excludes all Product from a specific Warehouse for a specific site"_s;
    byWarehouse->setToolTip(warehouseHint);
    byWarehouse->setStatusTip(warehouseHint);
    exclusions->setToolTipsVisible(true);
    exclusions->addAction(byWarehouse);
    exclusions->addAction(c.addInert(ExclusionsByProduct, u"By Product"_s));
    exclusions->addAction(c.addInert(ExclusionsByCategory, u"By Category"_s));
    QMenu* customFields = modify->addMenu(u"Custom Fields"_s);
    customFields->addAction(c.addCommand(CreateCustomFields, u"CREATE Custom Fields"_s));
    customFields->addAction(c.addCommand(CustomFieldsForCategories, u"Custom Fields For Categories"_s));
    QMenu* blogs = modify->addMenu(u"Blogs"_s);
    blogs->addAction(c.addCommand(CreateBlogs, u"CREATE Blogs"_s));
    blogs->addAction(c.addInert(BlogsForCategories, u"Blogs for Categories"_s));

    QMenu* visit = options->addMenu(u"VISIT"_s);
    visit->addAction(c.addCommand(VisitPurchaseLink, u"Beszerzési link"_s));
    QMenu* ownSite = visit->addMenu(u"Saját weboldalon"_s);
    ownSite->addAction(c.addCommand(VisitOwnSiteHu, u"HU"_s));
    ownSite->addAction(c.addCommand(VisitOwnSiteSk, u"SK"_s));
    ownSite->addAction(c.addCommand(VisitOwnSiteCz, u"CZ"_s));

    QMenu* show = options->addMenu(u"SHOW"_s);
    QMenu* detailPage = show->addMenu(u"Selected Items Detail Page"_s);
    detailPage->addAction(c.addCommand(DetailPageHu, u"HU"_s));
    detailPage->addAction(c.addCommand(DetailPageSk, u"SK"_s));
    detailPage->addAction(c.addCommand(DetailPageCz, u"CZ"_s));

    QMenu* pictures = options->addMenu(u"PICTURES"_s);
    pictures->addAction(c.addCommand(PictureFilename, u"What is the Pictures Filename?"_s));
    pictures->addAction(c.addCommand(PicturesAvailable, u"Pictures Available on Sites?"_s));
    pictures->addAction(
        c.addCommand(CheckListedPictures, u"Check Listed Items For Picture Availability"_s));
}

void buildGridMenu(CommandSet& c, QMenu* grid)
{
    using namespace cmd;

    grid->addAction(c.addAlias(VisitPurchaseLink, u"Mutasd - Beszerzesi link"_s));
    grid->addAction(c.addAlias(DetailPageHu, u"Mutasd - Saját weboldalon"_s));
    grid->addAction(c.addAlias(PictureFilename, u"Mutasd - Kép nevei"_s));
    grid->addAction(c.addAlias(PicturesAvailable, u"Mutasd - Képek elérhetőek?"_s));
    grid->addAction(c.addAlias(VisitOwnSiteHu, u"Mutasd - SOLVENTRA"_s));
    grid->addSeparator();

    QMenu* associations = grid->addMenu(u"FIX Category Associations"_s);
    associations->addAction(c.addCommand(GridFixAll, u"FIX ALL"_s));
    associations->addSeparator();
    const QStringList& rules = AssociationRuleCaptions();
    for (int i = 0; i < rules.size(); ++i)
        associations->addAction(c.addCommand(gridFixRule(i), rules[i]));
    grid->addSeparator();

    QMenu* doIt = grid->addMenu(u"Csináld"_s);
    QMenu* publish = doIt->addMenu(u"Publikál"_s);
    publish->addAction(c.addCommand(PublishYes, u"Igen"_s));
    publish->addAction(c.addCommand(PublishNo, u"Nem"_s));
    QMenu* special = doIt->addMenu(u"Special"_s);
    special->addAction(c.addCommand(SpecialYes, u"Igen"_s));
    special->addAction(c.addCommand(SpecialNo, u"Nem"_s));
    QMenu* stock = doIt->addMenu(u"Raktárkészlet"_s);
    stock->addAction(c.addCommand(StockYes, u"Igen"_s));
    stock->addAction(c.addCommand(StockNo, u"Nem"_s));
    QMenu* markA = doIt->addMenu(u"Add To A Betu"_s);
    markA->addAction(c.addCommand(AddSelectedToA, u"Selected Item"_s));
    markA->addAction(c.addCommand(AddAllListedToA, u"All Items Listed"_s));
}

} // namespace vornelda::gui
