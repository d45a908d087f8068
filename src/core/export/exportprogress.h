#pragma once

#include "core/seams/progress.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

namespace vornelda {

class ProgressFactory;

// "hh:nn:ss.zz": hours, minutes, seconds and hundredths of a duration.
QString formatRunTime(qint64 milliseconds);

// The progress window of exports and feeds: a gauge, a log with the newest line first,
// and a title that shows the product count, the elapsed time and the estimate of the rest.
class ExportProgress {
public:
    // `title` is the run's title form, e.g. ":: EXPORT :: Progress windows (Site HU)".
    ExportProgress(ProgressFactory& factory, const QString& title);

    void log(const QString& line) { m_progress->addLog(line); }
    // Product n (from 1) of count: gauge, title with elapsed time and ETA.
    void step(int n, int count);
    void keepAlive() { m_progress->keepAlive(); }
    Progress& window() { return *m_progress; }

private:
    std::unique_ptr<Progress> m_progress;
    QString m_title;
    QElapsedTimer m_clock;
};

class ExportRun;

// While it lives, the run's keep-alive hook and log go to the progress window (also when
// the run ends by an error).
class RunWindow {
public:
    RunWindow(ExportRun& run, ExportProgress& progress);
    ~RunWindow();
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;

private:
    ExportRun& m_run;
};

} // namespace vornelda
