/*
 * An application-wide event filter that, on mouse Enter and Leave, makes buttons and text or combo
 * fields bold and turns button text blue, then puts them back. A dynamic property on each widget
 * records whether it is highlighted, so an event that would not change that state touches nothing.
 * Every event is still passed on to its widget.
 */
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
    // Parented to qApp, so the application owns the filter. Because it is installed on the
    // application, it sees the events of every widget in every window.
    qApp->installEventFilter(new HoverHighlight(qApp));
}

bool HoverHighlight::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Every other widget, such as labels or lists, is left alone. The static_cast below is sound
    // because every accepted type is a QWidget.
    if (!button && !isField(watched))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A control that can't be used is not highlighted.
    const bool on = type == QEvent::Enter && widget->isEnabled();
    // This returns early when the stored state already matches. Examples are a Leave on a widget
    // that never got an Enter, or an Enter on a disabled widget. Fonts and palettes therefore
    // change only on a real switch.
    if (widget->property(HighlightedProperty).toBool() == on)
        return false;
    widget->setProperty(HighlightedProperty, on);
    QFont f = widget->font();
    f.setBold(on);
    widget->setFont(f);
    if (button) {
        // Only the colours of a usable button change: one disabled while highlighted keeps
        // its disabled colour.
        QPalette p = button->palette();
        // Only the Active and Inactive groups turn blue. On leave, the colour comes from the
        // application palette for the button's class, not from the palette the button had before.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::ButtonText,
                       on ? QColor(Qt::blue) : QApplication::palette(button).color(group, QPalette::ButtonText));
        button->setPalette(p);
    }
    return false;
}

} // namespace vornelda::gui
