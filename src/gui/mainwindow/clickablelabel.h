#pragma once

#include <QLabel>

namespace vornelda::gui {

// A label that reports clicks and double clicks (the price label, the search's clear icon).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace vornelda::gui
