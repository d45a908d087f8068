#pragma once

#include "core/seams/progress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace vornelda {
class AppContext;
}

namespace vornelda::gui {

// The spreadsheet import window ("ImportForm"): a gauge, the buttons "RUN" and "CLOSE" beside
// the file field (double click: the file dialog), the log with the newest line on top, the
// statement line and the status bar. It shows the run it starts as its progress: updates are
// gathered and drawn at most every 100 ms, nothing is dropped, and the log keeps the newest
// lines when it grows very long.
class ImportWindow : public QDialog, public Progress {
    Q_OBJECT
public:
    explicit ImportWindow(AppContext& ctx, QWidget* parent = nullptr);

    // The most lines the log keeps (the oldest go first).
    static constexpr int kMaxLogLines = 20000;

    QString fileText() const;
    void setFileText(const QString& path);
    QString statusText() const;
    QString statementText() const;
    QString logText() const;
    int gauge() const;
    QPushButton* runButton() const { return m_run; }
    QPushButton* closeButton() const { return m_close; }
    QLineEdit* fileField() const { return m_file; }
    bool isRunning() const { return m_running; }

    // Progress
    void setTitle(const QString& title) override;
    void setCaption(const QString& label, const QString& text) override;
    void setPercent(int percent) override;
    void addLog(const QString& line) override;
    void keepAlive() override;

public slots:
    void runImport();
    void chooseFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void setControlsEnabled(bool enabled);
    void drawIfDue();
    void draw();

    AppContext& m_ctx;
    QProgressBar* m_gauge;
    QPushButton* m_run;
    QPushButton* m_close;
    QLineEdit* m_file;
    QPlainTextEdit* m_log;
    QLabel* m_statement;
    QStatusBar* m_status;
    bool m_running = false;

    // What waits to be drawn.
    QStringList m_pendingLines;
    QString m_pendingStatus, m_pendingStatement;
    int m_pendingPercent = -1;
    QElapsedTimer m_sinceDraw;
    QElapsedTimer m_sinceEvents;
};

} // namespace vornelda::gui
