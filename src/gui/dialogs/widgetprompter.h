#pragma once

#include "core/seams/prompter.h"

class QWidget;

namespace vornelda::gui {

// The program's prompter: message boxes, Yes/No questions, input boxes and file dialogs.
class WidgetPrompter : public Prompter {
public:
    explicit WidgetPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& defaultValue) override;
    std::optional<QString> chooseFile(const QString& caption, const QString& filter, bool forSaving) override;
    int askChoice(const QString& text, const QStringList& choices) override;

private:
    QWidget* m_parent;
};

} // namespace vornelda::gui
