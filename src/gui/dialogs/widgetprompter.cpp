#include "gui/dialogs/widgetprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace vornelda::gui {

void WidgetPrompter::message(const QString& text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), messageDisplayText(text));
}

bool WidgetPrompter::askYesNo(const QString& text)
{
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

} // namespace vornelda::gui
