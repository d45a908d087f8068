/*
 * Implements the Prompter interface with Qt's standard dialogs, parented to m_parent. Texts pass
 * through messageDisplayText before they are shown. A message with kMessageBoxLines or more line
 * breaks goes into a MessageWindow: a read-only, non-wrapping text field sized to its longest line
 * and to the screen. Cancelled input and file dialogs give nullopt.
 */
#include "gui/dialogs/widgetprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace vornelda::gui {

void WidgetPrompter::message(const QString& text)
{
    const QString shown = messageDisplayText(text);
    // Line breaks are counted, not lines. So 30 breaks (31 lines) already goes to the window,
    // while 29 breaks stays in a message box.
    if (shown.count(QLatin1Char('\n')) >= kMessageBoxLines) {
        MessageWindow window(shown, m_parent);
        window.exec();
        return;
    }
    QMessageBox::information(m_parent, QApplication::applicationName(), shown);
}

bool WidgetPrompter::askYesNo(const QString& text)
{
    // The one-argument form puts the focus on Yes.
    return askYesNo(text, DefaultButton::Yes);
}

bool WidgetPrompter::askYesNo(const QString& text, DefaultButton defaultButton)
{
    return QMessageBox::question(m_parent, QApplication::applicationName(), messageDisplayText(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 defaultButton == DefaultButton::No ? QMessageBox::No : QMessageBox::Yes)
        == QMessageBox::Yes;
}

std::optional<QString> WidgetPrompter::askText(const QString& caption, const QString& prompt,
                                               const QString& defaultValue)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, messageDisplayText(caption), messageDisplayText(prompt),
                                                 QLineEdit::Normal, defaultValue, &ok);
    // Cancel is told apart by ok, not by the text, so an accepted empty answer comes back as an
    // empty string rather than nullopt.
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<QString> WidgetPrompter::chooseFile(const QString& caption, const QString& filter, bool forSaving)
{
    const QString path = forSaving ? QFileDialog::getSaveFileName(m_parent, caption, QString(), filter)
                                   : QFileDialog::getOpenFileName(m_parent, caption, QString(), filter);
    // Both file dialogs return an empty path when cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

MessageWindow::MessageWindow(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QApplication::applicationName());
    setObjectName(QStringLiteral("messageWindow"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(text);
    layout->addWidget(m_text, 1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_ok);
    layout->addLayout(row);

    // Wide enough for the longest line (up to a point), as tall as two thirds of the screen.
    const QFontMetrics metrics(m_text->font());
    int widest = 0;
    // Lines are measured with the text field's own font, so the width fits the text as it is
    // drawn.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Uses the parent's screen, or the primary screen when there is no parent.
    const QRect screen = (parent ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
    // The width is the longest line plus 80, at least 420 and at most four fifths of the screen.
    // For example, a 1000 px line on a 1920 px screen gives 1080. The height is two thirds of the
    // screen, capped at 640.
    resize(std::clamp(widest + 80, 420, screen.width() * 4 / 5), std::min(screen.height() * 2 / 3, 640));
    m_ok->setFocus();
}

int WidgetPrompter::askChoice(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), messageDisplayText(text),
                    QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
    box.exec();
    // indexOf gives the clicked choice's position in `choices`. It gives -1 when clickedButton is
    // none of the added buttons.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

} // namespace vornelda::gui
