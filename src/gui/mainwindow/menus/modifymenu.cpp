// MODIFY: the content and reference managers.
#include "core/seams/context.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"
#include "gui/managers/blogmanagers.h"
#include "gui/managers/categorymanager.h"
#include "gui/managers/customfieldmanagers.h"
#include "gui/managers/exclusionmanager.h"
#include "gui/managers/modulesmanager.h"
#include "gui/managers/translationmanager.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void buildModifyMenu(CommandSet& c, QMenu* options)
{
    using namespace cmd;
    QMenu* modify = options->addMenu(u"MODIFY"_s);
    modify->addAction(c.addCommand(Translations, u"Translations"_s));
    modify->addAction(c.addCommand(Categories, u"Categories"_s));
    modify->addAction(c.addCommand(Modules, u"Modules"_s));
    QMenu* exclusions = modify->addMenu(u"Exclusions"_s);
    // The same hint is set as tooltip and status tip.
    QAction* byWarehouse = c.addCommand(ExclusionsByWarehouse, u"By Warehouse"_s);
    const QString warehouseHint = u"It excludes all Product from a specific Warehouse for a specific site"_s;
    byWarehouse->setToolTip(warehouseHint);
    byWarehouse->setStatusTip(warehouseHint);
    // A QMenu shows action tooltips only when this is switched on.
    exclusions->setToolTipsVisible(true);
    exclusions->addAction(byWarehouse);
    // By Product and By Category are added through addInert rather than addCommand.
    exclusions->addAction(c.addInert(ExclusionsByProduct, u"By Product"_s));
    exclusions->addAction(c.addInert(ExclusionsByCategory, u"By Category"_s));
    addCommandMenu(c, modify, u"Custom Fields"_s,
                   {{CreateCustomFields, u"CREATE Custom Fields"_s},
                    {CustomFieldsForCategories, u"Custom Fields For Categories"_s}});
    QMenu* blogs = modify->addMenu(u"Blogs"_s);
    // CREATE Blogs is a command, while Blogs for Categories beside it is added as inert.
    blogs->addAction(c.addCommand(CreateBlogs, u"CREATE Blogs"_s));
    blogs->addAction(c.addInert(BlogsForCategories, u"Blogs for Categories"_s));
}

void installModifyArea(MainWindow& w)
{
    AppContext& ctx = w.context();
    w.setCommandHandler(QString::fromLatin1(cmd::Translations), [&w, &ctx] {
        // The manager lives on the stack and runs modally, so it is destroyed when its dialog
        // closes.
        TranslationManager manager(ctx, &w);
        manager.exec();
    });
    // Categories opens the category manager in its tree mode.
    w.setCommandHandler(QString::fromLatin1(cmd::Categories), [&w, &ctx] { CategoryManager::openTreeMode(ctx, &w); });
    w.setCommandHandler(QString::fromLatin1(cmd::Modules), [&w, &ctx] { openModulesManager(ctx, &w); });
    w.setCommandHandler(QString::fromLatin1(cmd::CreateBlogs), [&w, &ctx] { openBlogManager(ctx, &w); });
    w.setCommandHandler(QString::fromLatin1(cmd::ExclusionsByWarehouse), [&w, &ctx] { openExclusionManager(ctx, &w); });
    w.setCommandHandler(QString::fromLatin1(cmd::CreateCustomFields), [&w, &ctx] { openCustomFieldsManager(ctx, &w); });
    w.setCommandHandler(QString::fromLatin1(cmd::CustomFieldsForCategories),
                        [&w, &ctx] { openCategoryCustomFields(ctx, &w); });
}

} // namespace vornelda::gui
