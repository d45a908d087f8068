#pragma once

#include "core/seams/prompter.h"
#include "core/seams/progress.h"
#include "support/qtprinters.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

namespace vornelda::test {

// A prompter for tests: records every text shown and answers questions from a script.
// A question without a scripted answer fails the test loudly, and so does a question that
// deletes or empties something ("Delete ...", "... empty ...", "Truncate ...") with Yes as its
// default button.
class ScriptedPrompter : public Prompter {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool askYesNo(const QString& text, DefaultButton defaultButton) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& defaultValue) override;
    std::optional<QString> chooseFile(const QString& caption, const QString& filter, bool forSaving) override;
    int askChoice(const QString& text, const QStringList& choices) override;

    // Scripted answers, used in order.
    void answerYes() { m_yesNo.push_back(true); }
    void answerNo() { m_yesNo.push_back(false); }
    void answerText(const QString& text) { m_texts.push_back(text); }
    void answerCancel() { m_texts.push_back(std::nullopt); }
    void answerFile(const QString& path) { m_files.push_back(path); }
    void answerCancelFile() { m_files.push_back(std::nullopt); }

    QStringList messages;  // texts of message boxes, in order
    QStringList questions; // texts of Yes/No questions, in order
    QStringList noDefaultQuestions; // texts of the questions asked with No as their default button
    struct TextPrompt {
        QString caption, prompt, defaultValue;
    };
    std::vector<TextPrompt> textPrompts;

    // The answer (an index of its choices, -1 for closing it) to the next question with choices.
    void answerChoice(int index) { m_choices.push_back(index); }
    QStringList choiceQuestions; // texts of questions with choices, in order

    bool allAnswersUsed() const
    {
        return m_yesNo.empty() && m_texts.empty() && m_files.empty() && m_choices.empty();
    }

private:
    std::deque<bool> m_yesNo;
    std::deque<std::optional<QString>> m_texts;
    std::deque<std::optional<QString>> m_files;
    std::deque<int> m_choices;
    int m_unscriptedTexts = 0; // in a row; a question repeated on Cancel must not spin for ever
};

// Records what progress windows showed.
class RecordingProgressFactory : public ProgressFactory {
public:
    struct Window {
        QString kind;
        QStringList titles;
        QList<int> percents;
        QStringList logs;
        QStringList captions;
    };
    std::unique_ptr<Progress> open(const QString& kind, const QString& title) override;
    std::vector<std::shared_ptr<Window>> windows;
};

} // namespace vornelda::test
