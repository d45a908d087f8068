#include "gui/dialogs/hoverhighlight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vornelda::gui {

namespace {
const char* const HighlightedProperty = "vornelda_hover_highlighted";

bool isField(QObject* o)
{
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o) || qobject_cast<QPlainTextEdit*>(o)
        || qobject_cast<QTextEdit*>(o);
}
} // namespace

void HoverHighlight::install()
{
    qApp->installEventFilter(new HoverHighlight(qApp));
}

bool HoverHighlight::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button && !isField(watched))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool on = type == QEvent::Enter;
    if (widget->property(HighlightedProperty).toBool() == on)
        return false;
    widget->setProperty(HighlightedProperty, on);
    QFont f = widget->font();
    f.setBold(on);
    widget->setFont(f);
    if (button) {
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, on ? QColor(Qt::blue) : QApplication::palette(button).color(QPalette::ButtonText));
        button->setPalette(p);
    }
    return false;
}

} // namespace vornelda::gui
