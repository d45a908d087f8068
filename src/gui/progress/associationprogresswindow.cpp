/*
 * Builds the window of an association run and AssociationProgress, which buffers progress calls
 * and draws them into that window. setCaptionText routes a label to one of three places: the
 * status label, the running-query label, or a row of two parallel lists of names and values. New
 * statistics are placed in the order given by statisticOrder. AssociationProgress keeps captions
 * in a hash plus their first-arrival order, and keeps the latest percent. changed() draws at once
 * when 100 ms have passed since the last draw, and otherwise arms a single-shot timer that draws
 * later. keepAlive draws on the same interval and processes events at most every 50 ms. The
 * progress object deletes the window when it goes.
 */
#include "gui/progress/associationprogresswindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// Gives the rank of each known statistic; a label missing from this list gets rank -1 and is
// appended at the end of the lists.
const QStringList statisticOrder = {u"Total products:"_s,          u"Products processed:"_s, u"Associations OK:"_s,
                                    u"Associations BAD:"_s,        u"Associations FIXED:"_s, u"Product Added to A Betu:"_s,
                                    u"Association Added:"_s,       u"Association Deleted:"_s, u"Current Product:"_s};
}

AssociationProgressWindow::AssociationProgressWindow(const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(u"progress-association"_s);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QWidget(this);
    auto* stack = new QGridLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    m_gauge = new QProgressBar(top);
    m_gauge->setRange(0, 100);
    m_gauge->setTextVisible(false);
    m_gauge->setMinimumHeight(40);
    m_status = new QLabel(top);
    m_status->setObjectName(u"status"_s);
    m_status->setAlignment(Qt::AlignCenter);
    QFont big = m_status->font();
    big.setBold(true);
    big.setPointSize(14);
    m_status->setFont(big);
    m_status->setStyleSheet(u"background: transparent;"_s);
    // Both widgets sit in the same grid cell, so the transparent status label is drawn over the
    // gauge.
    stack->addWidget(m_gauge, 0, 0);
    stack->addWidget(m_status, 0, 0);
    layout->addWidget(top);

    auto* lists = new QHBoxLayout;
    m_names = new QListWidget(this);
    m_names->setObjectName(u"statisticNames"_s);
    m_values = new QListWidget(this);
    m_values->setObjectName(u"statisticValues"_s);
    // The lists only display values, so selection and focus are turned off.
    for (QListWidget* list : {m_names, m_values}) {
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
    }
    lists->addWidget(m_names);
    lists->addWidget(m_values);
    layout->addLayout(lists, 1);

    auto* queryBox = new QGroupBox(u" Running Query: "_s, this);
    auto* queryLayout = new QVBoxLayout(queryBox);
    m_query = new QLabel(queryBox);
    m_query->setObjectName(u"runningQuery"_s);
    m_query->setWordWrap(true);
    m_query->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label is kept at least three text lines tall, so a wrapped statement does not shrink the
    // group when the text is short.
    m_query->setMinimumHeight(m_query->fontMetrics().height() * 3);
    queryLayout->addWidget(m_query);
    layout->addWidget(queryBox);
    resize(520, 420);
}

void AssociationProgressWindow::setCaptionText(const QString& label, const QString& text)
{
    if (label == QLatin1String("status")) {
        m_status->setText(text);
        return;
    }
    if (label == QLatin1String("Running Query:")) {
        m_query->setText(text);
        return;
    }
    // Names and values share row indexes, so a known label only has its value row updated.
    for (int i = 0; i < m_names->count(); ++i) {
        if (m_names->item(i)->text() == label) {
            m_values->item(i)->setText(text);
            return;
        }
    }
    // A statistic shown for the first time takes its place in the window's order.
    int row = m_names->count();
    // Example: with "Total products:" (rank 0) and "Associations OK:" (rank 2) listed, "Products
    // processed:" (rank 1) stops the scan at row 1 and is inserted between them. Unranked rows
    // count as rank -1, so the scan passes over them.
    const qsizetype rank = statisticOrder.indexOf(label);
    if (rank >= 0) {
        row = 0;
        while (row < m_names->count() && statisticOrder.indexOf(m_names->item(row)->text()) < rank)
            ++row;
    }
    m_names->insertItem(row, label);
    m_values->insertItem(row, text);
}

void AssociationProgressWindow::setGauge(int percent)
{
    // Out-of-range values are clamped; for example, 130 shows as 100 and -5 as 0.
    m_gauge->setValue(qBound(0, percent, 100));
}

QString AssociationProgressWindow::status() const
{
    return m_status->text();
}

QString AssociationProgressWindow::runningQuery() const
{
    return m_query->text();
}

int AssociationProgressWindow::gauge() const
{
    return m_gauge->value();
}

QString AssociationProgressWindow::statistic(const QString& name) const
{
    for (int i = 0; i < m_names->count(); ++i)
        if (m_names->item(i)->text() == name)
            return m_values->item(i)->text();
    return QString();
}

QStringList AssociationProgressWindow::statisticNames() const
{
    QStringList names;
    for (int i = 0; i < m_names->count(); ++i)
        names.append(m_names->item(i)->text());
    return names;
}

AssociationProgress::AssociationProgress(AssociationProgressWindow* window)
    : m_window(window), m_showLater(new QTimer(window))
{
    m_showLater->setSingleShot(true);
    m_showLater->setInterval(100);
    // The window is the context object, so the lambda is disconnected once the destructor deletes
    // the window.
    QObject::connect(m_showLater, &QTimer::timeout, m_window, [this] { flush(); });
    m_window->show();
    // The window is painted before the run starts its first step.
    QApplication::processEvents();
}

AssociationProgress::~AssociationProgress()
{
    delete m_window;
}

void AssociationProgress::setTitle(const QString& title)
{
    m_window->setWindowTitle(title);
}

void AssociationProgress::setCaption(const QString& label, const QString& text)
{
    // A repeated label keeps its first position, and only its text is replaced, so the latest text
    // wins.
    if (!m_pending.contains(label))
        m_pendingOrder.append(label);
    m_pending.insert(label, text);
    changed();
}

void AssociationProgress::setPercent(int percent)
{
    // A value of -1 marks that no percent is pending.
    m_pendingPercent = percent;
    changed();
}

void AssociationProgress::changed()
{
    // The timer is invalid until the first draw, so the very first update draws immediately.
    if (!m_drawn.isValid() || m_drawn.elapsed() >= 100)
        flush();
    else if (!m_showLater->isActive())
        m_showLater->start();
}

void AssociationProgress::flush()
{
    // The draw time is restarted, and the timer is stopped so that a pending timeout does not draw
    // the same state again.
    m_drawn.restart();
    m_showLater->stop();
    for (const QString& label : std::as_const(m_pendingOrder))
        m_window->setCaptionText(label, m_pending.value(label));
    m_pending.clear();
    m_pendingOrder.clear();
    if (m_pendingPercent >= 0)
        m_window->setGauge(m_pendingPercent);
    m_pendingPercent = -1;
}

void AssociationProgress::keepAlive()
{
    if (!m_drawn.isValid() || m_drawn.elapsed() >= 100)
        flush();
    // Event processing is throttled separately from drawing, so frequent keepAlive calls cost
    // little.
    if (!m_events.isValid() || m_events.elapsed() >= 50) {
        QApplication::processEvents();
        m_events.restart();
    }
}

} // namespace vornelda::gui
