/*
 * Answers prompter calls from per-kind queues that the test fills beforehand, and records each
 * question as it is asked. A call with an empty queue becomes a non-fatal gtest failure and gets a
 * neutral answer: false, nullopt or -1. Yes/No questions also check that wording about deleting or
 * emptying comes with No as the default button. Progress windows opened through the factory write
 * into shared Window records, which the test can read after the Progress objects are gone.
 */
#include "support/scriptedprompter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vornelda::test {

void ScriptedPrompter::message(const QString& text)
{
    messages.append(text);
}

bool ScriptedPrompter::askYesNo(const QString& text)
{
    // The one-argument form counts as a Yes default, so deleting wording asked through it is
    // flagged as well.
    return askYesNo(text, DefaultButton::Yes);
}

bool ScriptedPrompter::askYesNo(const QString& text, DefaultButton defaultButton)
{
    questions.append(text);
    if (defaultButton == DefaultButton::No)
        noDefaultQuestions.append(text);
    // One Enter must never delete: every question that deletes or empties has No as its default.
    static const QRegularExpression deleting(u"delet|empty|truncat|clear"_s, QRegularExpression::CaseInsensitiveOption);
    // For example, "Delete 3 rows?" with a Yes default matches "delet" and fails the test, but it
    // is still answered from the script so the run goes on.
    if (defaultButton != DefaultButton::No && deleting.match(text).hasMatch())
        ADD_FAILURE() << "a question that deletes has Yes as its default button: " << text.toStdString();
    if (m_yesNo.empty()) {
        ADD_FAILURE() << "unscripted Yes/No question: " << text.toStdString();
        return false;
    }
    const bool answer = m_yesNo.front();
    m_yesNo.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompter::askText(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue)
{
    // The prompt is recorded before the script is checked, so a test can inspect prompts that had
    // no scripted answer.
    textPrompts.push_back({caption, prompt, defaultValue});
    if (m_texts.empty()) {
        ADD_FAILURE() << "unscripted input box: " << caption.toStdString() << " / " << prompt.toStdString();
        // Some input boxes come again on Cancel; stop such a loop instead of running into the time-out.
        if (++m_unscriptedTexts >= 20)
            throw std::runtime_error("unscripted input box asked again and again: " + caption.toStdString());
        return std::nullopt;
    }
    m_unscriptedTexts = 0;
    auto answer = m_texts.front();
    m_texts.pop_front();
    return answer;
}

// The filter and the save flag are ignored, and file dialogs are not recorded.
std::optional<QString> ScriptedPrompter::chooseFile(const QString& caption, const QString&, bool)
{
    if (m_files.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << caption.toStdString();
        return std::nullopt;
    }
    auto answer = m_files.front();
    m_files.pop_front();
    return answer;
}

int ScriptedPrompter::askChoice(const QString& text, const QStringList& choices)
{
    choiceQuestions.append(text);
    if (m_choices.empty()) {
        ADD_FAILURE() << "unscripted question with choices: " << text.toStdString() << " ["
                      << choices.join(QStringLiteral(" / ")).toStdString() << "]";
        // -1 is the same answer as closing the question.
        return -1;
    }
    const int answer = m_choices.front();
    m_choices.pop_front();
    return answer;
}

namespace {
class RecordingProgress : public Progress {
public:
    // The Window is shared with the factory's list, so its record outlives this Progress object.
    explicit RecordingProgress(std::shared_ptr<RecordingProgressFactory::Window> w) : m_w(std::move(w)) {}
    void setTitle(const QString& title) override { m_w->titles.append(title); }
    void setCaption(const QString& label, const QString& text) override { m_w->captions.append(label + QLatin1Char('=') + text); }
    void setPercent(int percent) override { m_w->percents.append(percent); }
    void addLog(const QString& line) override { m_w->logs.append(line); }

private:
    std::shared_ptr<RecordingProgressFactory::Window> m_w;
};
} // namespace

std::unique_ptr<Progress> RecordingProgressFactory::open(const QString& kind, const QString& title)
{
    auto w = std::make_shared<Window>();
    w->kind = kind;
    // The title passed to open becomes the first entry. Later setTitle calls append after it.
    w->titles.append(title);
    windows.push_back(w);
    return std::make_unique<RecordingProgress>(w);
}

} // namespace vornelda::test
