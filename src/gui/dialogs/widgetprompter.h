#pragma once

#include "core/seams/prompter.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vornelda::gui {

// The program's prompter: message boxes, Yes/No questions, input boxes and file dialogs.
// A message too long for a message box (a list of results) is shown in a MessageWindow.
class WidgetPrompter : public Prompter {
public:
    explicit WidgetPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool askYesNo(const QString& text, DefaultButton defaultButton) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& defaultValue) override;
    std::optional<QString> chooseFile(const QString& caption, const QString& filter, bool forSaving) override;
    int askChoice(const QString& text, const QStringList& choices) override;

private:
    QWidget* m_parent;
};

// The most lines a message box shows; a longer message goes into a MessageWindow.
inline constexpr int kMessageBoxLines = 30;

// A message in a window that fits the screen: its text in a scrolling read-only field and an
// OK button.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(const QString& text, QWidget* parent = nullptr);
    QPlainTextEdit* textField() const { return m_text; }
    QPushButton* okButton() const { return m_ok; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_ok;
};

} // namespace vornelda::gui
