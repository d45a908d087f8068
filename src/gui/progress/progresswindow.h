#pragma once

#include "core/seams/progress.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;

namespace vornelda::gui {

// A non-modal progress window: title, gauge, optional labelled captions and a log
// with the newest line first.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(const QString& kind, const QString& title, QWidget* parent = nullptr);

    void setGauge(int percent);
    void addLogLine(const QString& line);
    void setCaptionText(const QString& label, const QString& text);

private:
    QProgressBar* m_gauge;
    QListWidget* m_log;
    QWidget* m_captions;
};

// Opens ProgressWindows beside the window that owns the run.
class WidgetProgressFactory : public ProgressFactory {
public:
    explicit WidgetProgressFactory(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }
    std::unique_ptr<Progress> open(const QString& kind, const QString& title) override;

private:
    QPointer<QWidget> m_owner;
};

} // namespace vornelda::gui
