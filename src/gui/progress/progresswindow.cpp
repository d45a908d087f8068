/*
 * ProgressWindow picks its layout from the kind: a caption over a gauge, a bare gauge, or a gauge
 * above a log. WindowProgress keeps title, caption, percent and log lines in pending members.
 * flush applies them to the window at most every ShowIntervalMs, and a single-shot timer draws
 * whatever is left once the event loop runs. Its destructor flushes and then deletes the window.
 * WidgetProgressFactory sends the "association" kind to AssociationProgress and every other kind
 * to WindowProgress.
 */
#include "gui/progress/progresswindow.h"

#include "gui/progress/associationprogresswindow.h"
#include "gui/progress/logmodel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// This gives a tool window with a title bar but without the usual title-bar buttons.
constexpr Qt::WindowFlags ToolWindowWithoutIcons =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

ProgressWindow::ProgressWindow(const QString& kind, const QString& title, QWidget* owner)
    : QWidget(owner, ToolWindowWithoutIcons), m_kind(kind)
{
    setObjectName(u"progress-"_s + kind);
    setWindowTitle(title);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);

    // Only these two kinds create m_caption. For all other kinds it stays null, and setCaptionText
    // does nothing.
    if (kind == QLatin1String("lists") || kind == QLatin1String("categories")) {
        // The label lies over the gauge, both filling the window.
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        m_gauge->setTextVisible(false);
        m_caption = new QLabel(this);
        m_caption->setAlignment(Qt::AlignCenter);
        QFont f = m_caption->font();
        f.setBold(true);
        f.setPointSize(16);
        m_caption->setFont(f);
        m_caption->setStyleSheet(u"color: red; background: transparent;"_s);
        grid->addWidget(m_gauge, 0, 0);
        grid->addWidget(m_caption, 0, 0);
        // "categories" gets a width of 600; "lists" gets 400.
        setGeometry(10, 10, kind == QLatin1String("categories") ? 600 : 400, 80);
    } else if (kind == QLatin1String("dump") || kind == QLatin1String("restore")) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_gauge);
        resize(600, 100);
        // The window is centred on the owner's top-level window; without an owner, placement is
        // left to the window system.
        if (owner)
            move(owner->window()->geometry().center() - rect().center());
    } else {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* top = new QWidget(this);
        top->setFixedHeight(40);
        auto* topLayout = new QVBoxLayout(top);
        topLayout->setContentsMargins(0, 0, 0, 0);
        m_gauge->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        topLayout->addWidget(m_gauge);
        layout->addWidget(top);
        // Only this branch creates the log, so addLogLines and logText are no-ops for the other
        // kinds.
        m_log = new LogModel(this);
        m_logView = new QListView(this);
        m_logView->setObjectName(u"log"_s);
        m_logView->setModel(m_log);
        // Uniform item sizes let the view avoid measuring each row of a long log.
        m_logView->setUniformItemSizes(true);
        m_logView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_logView->setSelectionMode(QAbstractItemView::ExtendedSelection);
        layout->addWidget(m_logView);
        setGeometry(10, 10, 800, 600);
    }
}

void ProgressWindow::setGauge(int percent)
{
    // A gauge whose text changes repaints itself at once; drawn with the rest of the window at
    // the next event pass instead, the window goes to the screen once per update.
    m_gauge->setUpdatesEnabled(false);
    // The value is clamped to 0–100.
    m_gauge->setValue(qBound(0, percent, 100));
    m_gauge->setUpdatesEnabled(true);
}

void ProgressWindow::addLogLine(const QString& line)
{
    addLogLines(QStringList{line});
}

void ProgressWindow::addLogLines(const QStringList& lines)
{
    if (m_log)
        m_log->prepend(lines);
}

void ProgressWindow::setCaptionText(const QString& text)
{
    if (m_caption)
        m_caption->setText(text);
}

int ProgressWindow::gauge() const
{
    return m_gauge->value();
}

QString ProgressWindow::logText() const
{
    return m_log ? m_log->text() : QString();
}

QString ProgressWindow::captionText() const
{
    return m_caption ? m_caption->text() : QString();
}

WindowProgress::WindowProgress(ProgressWindow* window) : m_window(window)
{
    if (m_window->kind() == QLatin1String("export"))
        m_window->showMaximized();
    else
        m_window->show();
    // The timer is a child of the window, and its lambda uses the window as context, so it cannot
    // fire after the window is deleted.
    m_showLater = new QTimer(m_window);
    m_showLater->setSingleShot(true);
    m_showLater->setInterval(ShowIntervalMs);
    QObject::connect(m_showLater, &QTimer::timeout, m_window, [this] { flush(); });
    QApplication::processEvents();
    // Both intervals count from the first paint, so changes in the first 100 ms wait for the
    // timer.
    m_sinceShown.start();
    m_sinceEvents.start();
}

WindowProgress::~WindowProgress()
{
    // Whatever is still pending is applied before the window is deleted.
    flush();
    delete m_window;
}

void WindowProgress::setTitle(const QString& title)
{
    m_title = title;
    changed();
}

void WindowProgress::setCaption(const QString&, const QString& text)
{
    m_caption = text;
    changed();
}

void WindowProgress::setPercent(int percent)
{
    m_percent = percent;
    changed();
}

void WindowProgress::addLog(const QString& line)
{
    m_lines.append(line);
    changed();
}

void WindowProgress::keepAlive()
{
    if (m_sinceShown.elapsed() >= ShowIntervalMs)
        flush();
    if (m_sinceEvents.elapsed() >= EventIntervalMs) {
        QApplication::processEvents();
        m_sinceEvents.restart();
    }
}

void WindowProgress::changed()
{
    if (m_sinceShown.elapsed() >= ShowIntervalMs)
        flush();
    else if (m_showLater && !m_showLater->isActive())
        m_showLater->start();
}

void WindowProgress::flush()
{
    m_sinceShown.restart();
    if (m_showLater)
        m_showLater->stop();
    // The QPointer becomes null if the window is destroyed elsewhere; pending values are then not
    // drawn.
    if (!m_window)
        return;
    // std::exchange takes each value and resets it to nullopt, so each update is applied once.
    if (m_title)
        m_window->setWindowTitle(*std::exchange(m_title, std::nullopt));
    if (m_caption)
        m_window->setCaptionText(*std::exchange(m_caption, std::nullopt));
    if (m_percent)
        m_window->setGauge(*std::exchange(m_percent, std::nullopt));
    // All lines buffered since the last flush go in as one row insertion.
    if (!m_lines.isEmpty())
        m_window->addLogLines(std::exchange(m_lines, QStringList()));
}

std::unique_ptr<Progress> WidgetProgressFactory::open(const QString& kind, const QString& title)
{
    // Only "association" gets the statistics window; any other kind, unknown ones included, gets a
    // ProgressWindow.
    if (kind == QLatin1String("association"))
        return std::make_unique<AssociationProgress>(new AssociationProgressWindow(title, m_owner));
    return std::make_unique<WindowProgress>(new ProgressWindow(kind, title, m_owner));
}

} // namespace vornelda::gui
