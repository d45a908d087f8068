#pragma once

#include <QObject>

namespace vornelda::gui {

// Highlights controls while the mouse is over them: buttons and fields turn bold,
// buttons also blue. Installed once on the application, it serves every window.
class HoverHighlight : public QObject {
    Q_OBJECT
public:
    explicit HoverHighlight(QObject* parent = nullptr) : QObject(parent) {}
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vornelda::gui
