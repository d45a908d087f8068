#pragma once

#include "core/seams/progress.h"

#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;

namespace vornelda::gui {

// The small window shown while the category tree loads: a 600 x 80 tool window at (10, 10)
// without border icons, a text-less gauge filling it and a bold red 16-point label centred
// over the gauge.
class CategoryLoadWindow : public QWidget {
    Q_OBJECT
public:
    explicit CategoryLoadWindow(const QString& title, QWidget* parent = nullptr);

    void setGauge(int percent);
    void setStatusText(const QString& text);
    QString statusText() const;

private:
    QProgressBar* m_gauge;
    QLabel* m_label;
};

// The Progress of kind "categories" drawn as a CategoryLoadWindow.
std::unique_ptr<Progress> openCategoryLoadProgress(const QString& title, QWidget* owner);

} // namespace vornelda::gui
