/*
 * Starts the spreadsheet import and also serves as its Progress sink. runImport disables the
 * controls and calls CleanImport synchronously with this window as the progress object. The core's
 * setCaption, setPercent and addLog calls only store pending values, and drawIfDue writes them to
 * the widgets at most every 100 ms. keepAlive additionally runs the event loop at most every 50 ms
 * so the window keeps repainting during the blocking run. When the run returns, one last draw
 * writes whatever is still pending, and the controls are reset for the next file.
 */
#include "gui/intake/importwindow.h"

#include "core/intake/spreadsheetimport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

ImportWindow::ImportWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setWindowTitle(u"ImportForm"_s);
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    layout->addWidget(m_gauge);

    auto* row = new QHBoxLayout;
    m_run = new QPushButton(u"RUN"_s, this);
    m_close = new QPushButton(u"CLOSE"_s, this);
    m_file = new QLineEdit(QString::fromUtf16(importtext::kFilePlaceholder), this);
    m_file->setReadOnly(true);
    // The field is read-only, so a double click is caught here by eventFilter and opens the file
    // dialog instead of editing.
    m_file->installEventFilter(this);
    row->addWidget(m_run);
    row->addWidget(m_close);
    row->addWidget(m_file, 1);
    layout->addLayout(row);

    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_log, 1);
    m_statement = new QLabel(QString::fromUtf16(importtext::kStatementEmpty), this);
    m_statement->setTextFormat(Qt::PlainText);
    layout->addWidget(m_statement);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_status->showMessage(QString::fromUtf16(importtext::kStatusReady));
    layout->addWidget(m_status);

    connect(m_run, &QPushButton::clicked, this, &ImportWindow::runImport);
    connect(m_close, &QPushButton::clicked, this, &ImportWindow::close);
}

QString ImportWindow::fileText() const
{
    return m_file->text();
}

void ImportWindow::setFileText(const QString& path)
{
    m_file->setText(path);
}

QString ImportWindow::statusText() const
{
    return m_status->currentMessage();
}

QString ImportWindow::statementText() const
{
    return m_statement->text();
}

QString ImportWindow::logText() const
{
    return m_log->toPlainText();
}

int ImportWindow::gauge() const
{
    return m_gauge->value();
}

bool ImportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While a run is going the field is disabled, so no file dialog can open. Returning true
    // consumes the double click.
    if (watched == m_file && event->type() == QEvent::MouseButtonDblClick && m_file->isEnabled()) {
        chooseFile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ImportWindow::chooseFile()
{
    // A cancelled dialog gives no value or an empty path, and the field keeps its current text.
    const auto path = m_ctx.prompter().chooseFile(u"Open"_s, u"*.xlsm (*.xlsm);;*.xlsx (*.xlsx)"_s, false);
    if (path && !path->isEmpty())
        m_file->setText(*path);
}

void ImportWindow::closeEvent(QCloseEvent* event)
{
    // Closing is refused during a run; reject is overridden as well, because Escape goes through
    // reject rather than closeEvent.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ImportWindow::reject()
{
    if (!m_running)
        QDialog::reject();
}

void ImportWindow::setControlsEnabled(bool enabled)
{
    m_run->setEnabled(enabled);
    m_close->setEnabled(enabled);
    m_file->setEnabled(enabled);
    m_log->setEnabled(enabled);
}

void ImportWindow::runImport()
{
    // keepAlive runs the event loop inside CleanImport, so this guard and the disabled controls
    // keep a second run from starting inside the first.
    if (m_running)
        return;
    m_running = true;
    setControlsEnabled(false);
    // Starting both timers here means the first drawIfDue after the start waits the full 100 ms
    // before drawing.
    m_sinceDraw.start();
    m_sinceEvents.start();
    CleanImport(m_ctx, m_file->text(), *this);
    // Lines gathered in the last 100 ms are still pending at this point; without this draw they
    // would not appear in the log.
    draw();
    m_running = false;
    setControlsEnabled(true);
    m_file->setText(QString::fromUtf16(importtext::kFilePlaceholder));
    m_status->showMessage(QString::fromUtf16(importtext::kStatusReadyAgain));
    m_statement->setText(QString::fromUtf16(importtext::kStatementEmpty));
    m_gauge->setValue(0);
}

void ImportWindow::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void ImportWindow::setCaption(const QString& label, const QString& text)
{
    // Any other label is ignored, but it still gives a due draw its chance.
    if (label == QLatin1String("status"))
        m_pendingStatus = text;
    else if (label == QLatin1String("statement"))
        m_pendingStatement = text;
    drawIfDue();
}

void ImportWindow::setPercent(int percent)
{
    // For example, 130 becomes 100 and -5 becomes 0, so a reported value can never be mistaken for
    // the -1 that means nothing is pending.
    m_pendingPercent = std::clamp(percent, 0, 100);
    drawIfDue();
}

void ImportWindow::addLog(const QString& line)
{
    m_pendingLines.append(line);
    drawIfDue();
}

void ImportWindow::keepAlive()
{
    drawIfDue();
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= 50) {
        QApplication::processEvents();
        m_sinceEvents.start();
    }
}

void ImportWindow::drawIfDue()
{
    // An invalid timer (no run started yet) draws at once.
    if (!m_sinceDraw.isValid() || m_sinceDraw.elapsed() >= 100)
        draw();
}

void ImportWindow::draw()
{
    m_sinceDraw.start();
    // isNull separates "nothing pending" from a pending empty text, so an empty caption still
    // clears the label.
    if (!m_pendingStatus.isNull()) {
        m_status->showMessage(m_pendingStatus);
        m_pendingStatus.clear();
        m_pendingStatus = QString();
    }
    if (!m_pendingStatement.isNull()) {
        m_statement->setText(m_pendingStatement);
        m_pendingStatement = QString();
    }
    if (m_pendingPercent >= 0) {
        m_gauge->setValue(m_pendingPercent);
        m_pendingPercent = -1;
    }
    if (!m_pendingLines.isEmpty()) {
        // Newest first: the gathered lines go on top in reverse order.
        std::reverse(m_pendingLines.begin(), m_pendingLines.end());
        // After the reversal the newest lines come first, so truncating keeps the newest
        // kMaxLogLines; for example, 25000 pending lines keep their newest 20000.
        if (m_pendingLines.size() > kMaxLogLines)
            m_pendingLines.resize(kMaxLogLines);
        QTextCursor top(m_log->document());
        top.movePosition(QTextCursor::Start);
        // The separator is added only before existing text. For example, log "a" with pending
        // ["b","c"] gets "c\nb\n" inserted, giving "c\nb\na" with no trailing empty line.
        const bool empty = m_log->document()->isEmpty();
        top.insertText(m_pendingLines.join(QLatin1Char('\n')) + (empty ? QString() : u"\n"_s));
        m_pendingLines.clear();
        // Everything after the end of block kMaxLogLines-1, the last line kept, is selected and
        // removed, which drops the oldest lines together with the newline before them.
        const int excess = m_log->document()->blockCount() - kMaxLogLines;
        if (excess > 0) {
            QTextCursor tail(m_log->document()->findBlockByNumber(kMaxLogLines - 1));
            tail.movePosition(QTextCursor::EndOfBlock);
            tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            tail.removeSelectedText();
        }
        // Moves the cursor back to the top so the view shows the newest lines.
        m_log->moveCursor(QTextCursor::Start);
    }
}

} // namespace vornelda::gui
