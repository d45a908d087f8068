// The record editor's side windows: the content of the product and its pictures.
#include "gui/editor/recordeditor.h"

#include "core/categories/categories.h"
#include "core/seams/context.h"
#include "gui/intake/picturewindows.h"
#include "gui/managers/blogmanagers.h"
#include "gui/managers/customfieldmanagers.h"
#include "gui/managers/featuresmanager.h"
#include "gui/managers/modulesmanager.h"
#include "gui/managers/sitepropertiesmanager.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Each side window opens for the shown id, then setCount rereads the matching count and writes it
// on its button, for example "Blogs (3)".
void RecordEditor::openBlogs()
{
    openAssignedBlogs(m_ctx, this, shownId());
    setCount(u"Blogs"_s, CountAssignedBlogs(m_ctx, shownId()));
}

void RecordEditor::openSiteSpecificProperties()
{
    openSitePropertiesManager(m_ctx, this, shownId());
    setCount(u"SiteSpecific Properties"_s, CountAssignedExtraJellemzok(m_ctx, shownId()));
}

void RecordEditor::openModules()
{
    openModulesManager(m_ctx, this, shownId());
    setCount(u"Modules"_s, CountAssignedModules(m_ctx, shownId()));
}

void RecordEditor::openCustomFields()
{
    openAssignedCustomFields(m_ctx, this, shownId());
    setCount(u"Custom Fields"_s, CountAssignedCustomFields(m_ctx, shownId()));
}

void RecordEditor::openExtraProperties()
{
    openFeaturesManager(m_ctx, this, shownId());
    setCount(u"Extra Properties"_s, CountAssignedExtraProperties(m_ctx, shownId()));
}

void RecordEditor::showPictureNames()
{
    // The names need a product in the product list window, as its own command does.
    if (m_pictureNameCheck && !m_pictureNameCheck())
        return;
    // A null m_pictureNameCheck means no check, and the names are shown directly.
    ShowPictureNames(m_ctx, this, shownId());
}

void RecordEditor::checkPictureAvailability()
{
    // Availability is only shown; no button count changes.
    ShowPictureAvailability(m_ctx, this, shownId());
}

} // namespace vornelda::gui
