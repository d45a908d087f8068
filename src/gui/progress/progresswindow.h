#pragma once

#include "core/seams/progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;
class QListView;
class QProgressBar;

namespace vornelda::gui {

class LogModel;

// A non-modal progress window beside the run that owns it. Its kind decides its form:
//  "export"  — exports and feeds: 800 x 600 at (10, 10), shown maximized; a 40-pixel panel
//              with the gauge, below it a read-only log with the newest line first (a list
//              view over LogModel, so a long log costs nothing per added line);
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
    // Puts the lines on top of the log in one step; the last line ends up first.
    void addLogLines(const QStringList& lines);
    void setCaptionText(const QString& text);

    QString kind() const { return m_kind; }
    int gauge() const;
    // The log, newest line first, lines joined by line feeds.
    QString logText() const;
    QString captionText() const;
    QListView* logView() const { return m_logView; }

private:
    QString m_kind;
    QProgressBar* m_gauge = nullptr;
    LogModel* m_log = nullptr;
    QListView* m_logView = nullptr;
    QLabel* m_caption = nullptr;
};

// The progress seam drawn in a ProgressWindow. The core calls it once per product; the window
// keeps what arrives and shows it at most every 100 ms (and once more when the run ends or
// waits for the user), so a run in the window costs what it costs headless. Pending window
// messages are processed at most every 50 ms, which keeps the window responsive. No log line
// is lost, and the window always ends showing the last gauge, title and caption.
class WindowProgress : public Progress {
public:
    // Takes the window and shows it.
    explicit WindowProgress(ProgressWindow* window);
    ~WindowProgress() override;

    void setTitle(const QString& title) override;
    void setCaption(const QString& label, const QString& text) override;
    void setPercent(int percent) override;
    void addLog(const QString& line) override;
    void keepAlive() override;

    // Shows everything kept so far.
    void flush();
    ProgressWindow* window() const { return m_window; }

    static constexpr int ShowIntervalMs = 100;
    static constexpr int EventIntervalMs = 50;

private:
    void changed();

    QPointer<ProgressWindow> m_window;
    QStringList m_lines;
    std::optional<int> m_percent;
    std::optional<QString> m_title;
    std::optional<QString> m_caption;
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_sinceEvents;
    // Shows what is kept when the event loop runs before the next call (a question asked
    // during the run, the end of the run).
    QTimer* m_showLater = nullptr;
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
