#pragma once

#include "core/seams/progress.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace vornelda::gui {

// A non-modal progress window beside the run that owns it. Its kind decides its form:
//  "export"  — exports and feeds: 800 x 600 at (10, 10), shown maximized; a 40-pixel panel
//              with the gauge, below it a read-only log with the newest line first;
//  "lists"   — loading the value lists: 400 x 80 at (10, 10); a bold red centred label
//              over a gauge without text;
//  "categories" — loading the category tree: the same form, 600 x 80;
//  "dump", "restore" — the offline copy: 600 x 100, centred on the main window, a gauge;
//  any other kind — a gauge with a log below it.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(const QString& kind, const QString& title, QWidget* owner = nullptr);

    void setGauge(int percent);
    void addLogLine(const QString& line);
    void setCaptionText(const QString& text);

    QString kind() const { return m_kind; }
    int gauge() const;
    QString logText() const;
    QString captionText() const;

private:
    QString m_kind;
    QProgressBar* m_gauge = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QLabel* m_caption = nullptr;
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
