#include "gui/dialogs/widgetprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vornelda::gui {

void WidgetPrompter::message(const QString& text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), messageDisplayText(text));
}

bool WidgetPrompter::askYesNo(const QString& text)
{
    return QMessageBox::question(m_parent, QApplication::applicationName(), messageDisplayText(text),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

std::optional<QString> WidgetPrompter::askText(const QString& caption, const QString& prompt,
                                               const QString& defaultValue)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, messageDisplayText(caption), messageDisplayText(prompt),
                                                 QLineEdit::Normal, defaultValue, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<QString> WidgetPrompter::chooseFile(const QString& caption, const QString& filter, bool forSaving)
{
    const QString path = forSaving ? QFileDialog::getSaveFileName(m_parent, caption, QString(), filter)
                                   : QFileDialog::getOpenFileName(m_parent, caption, QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

int WidgetPrompter::askChoice(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), messageDisplayText(text),
                    QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

} // namespace vornelda::gui
