/*
 * Emits clicked for a left-button release inside the label and doubleClicked for a left double
 * click, after QLabel has handled each event.
 */
#include "gui/mainwindow/clickablelabel.h"

#include <QMouseEvent>

namespace vornelda::gui {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Letting go outside the label, after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace vornelda::gui
