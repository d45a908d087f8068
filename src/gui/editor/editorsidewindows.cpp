// The record editor's side windows of the pictures.
#include "gui/editor/recordeditor.h"

#include "core/seams/context.h"
#include "gui/intake/picturewindows.h"
#include "gui/mainwindow/mainwindow.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void RecordEditor::showPictureNames()
{
    // The names need a product in the product list window, as its own command does.
    if (auto* main = qobject_cast<MainWindow*>(parentWidget());
        main && !main->checkSelectedRow(MainWindow::RowCheck::PictureName))
        return;
    ShowPictureNames(m_ctx, this, shownId());
}

void RecordEditor::checkPictureAvailability()
{
    ShowPictureAvailability(m_ctx, this, shownId());
}

} // namespace vornelda::gui
