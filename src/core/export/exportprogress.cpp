/*
 * Formats durations as hh:nn:ss.zz and drives an export progress window from product counts.
 * RunWindow routes a run's keep-alive hook and log to that window for as long as the RunWindow
 * lives.
 */
#include "core/export/exportprogress.h"

#include "core/export/exportrun.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

QString formatRunTime(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    // Example: 3723450 ms gives 1 hour, 2 minutes, 3 seconds and 45 hundredths, "01:02:03.45".
    // Hours above 99 print with more digits.
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms / 60000) % 60;
    const qint64 seconds = (ms / 1000) % 60;
    const qint64 hundredths = (ms / 10) % 100;
    return u"%1:%2:%3.%4"_s
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(hundredths, 2, 10, QLatin1Char('0'));
}

ExportProgress::ExportProgress(ProgressFactory& factory, const QString& title)
    : m_progress(factory.open(u"export"_s, title)), m_title(title)
{
    m_clock.start();
    m_progress->setPercent(0);
}

void ExportProgress::step(int n, int count)
{
    const qint64 elapsed = m_clock.elapsed();
    const double average = n > 0 ? double(elapsed) / n : 0.0;
    // The estimate is count times the mean time per product so far, minus elapsed. Example: 10 of
    // 40 after 5000 ms gives an average of 500 and a remaining 15000. At n 0 the result is
    // negative and shows as zero.
    const qint64 remaining = qint64(count * average) - elapsed;
    // A count of 0 shows a full gauge.
    m_progress->setPercent(count > 0 ? int(std::lround(double(n) / count * 100.0)) : 100);
    m_progress->setTitle(m_title + u" :: %1 of %2 | Time elapsed: %3 - ETA: %4"_s
                                       .arg(n)
                                       .arg(count)
                                       .arg(formatRunTime(elapsed), formatRunTime(remaining)));
}

RunWindow::RunWindow(ExportRun& run, ExportProgress& progress) : m_run(run)
{
    // The hooks capture progress by reference, so the ExportProgress must outlive this RunWindow;
    // the destructor clears them so the run keeps no dangling reference.
    run.setKeepAlive([&progress] { progress.keepAlive(); });
    run.setLog([&progress](const QString& line) { progress.log(line); });
}

RunWindow::~RunWindow()
{
    m_run.setKeepAlive({});
    m_run.setLog({});
}

} // namespace vornelda
