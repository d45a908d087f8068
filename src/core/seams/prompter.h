#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

// Every message box, Yes/No question, input box and file dialog of the system
// goes through this interface, so a routine runs the same in a window, in the
// command line tool and in a test.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A plain message box with an OK button.
    virtual void message(const QString& text) = 0;

    // The button a question's Enter presses.
    enum class DefaultButton { Yes, No };

    // A question with the buttons Yes and No, Yes the default; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The same question with the default button chosen: No for every question whose Yes
    // deletes or empties something. Prompters that answer without a person may leave it to
    // the form above.
    virtual bool askYesNo(const QString& text, DefaultButton defaultButton)
    {
        (void)defaultButton;
        return askYesNo(text);
    }

    // An input box. std::nullopt means Cancel, which is distinct from an empty answer.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt,
                                           const QString& defaultValue) = 0;

    // A question with several answers, one button each (`choices`, in order); the index of
    // the answer, or -1 when the question was closed without one. A prompter that can't ask
    // it gives -1, so callers make -1 the answer that changes nothing.
    virtual int askChoice(const QString& text, const QStringList& choices)
    {
        Q_UNUSED(text);
        Q_UNUSED(choices);
        return -1;
    }

    // A file dialog. `filter` uses the "Description (*.ext)" form; std::nullopt when cancelled.
    virtual std::optional<QString> chooseFile(const QString& caption, const QString& filter,
                                              bool forSaving) = 0;
};

// A message's text as a window or the terminal shows it: the messages use carriage returns
// as line breaks ("\r\n" or "\r"), which become "\n".
inline QString messageDisplayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace vornelda
