/*
 * Text helpers used while turning free text into spec texts: case-insensitive removal and cutting
 * around a word, appending to space-separated lists, stripping filler words, and asking the user
 * for a new name through a Prompter. The cutting functions find the word with the ASCII
 * case-insensitive search from textcase. An empty or absent word leaves the text unchanged, so
 * calls can be chained without checks.
 */
#include "core/specs/texthelpers.h"

#include "core/seams/prompter.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString IfExistsRemove(const QString& text, const QString& word)
{
    return replaceIgnoreCase(text, word, QString());
}

QString RemoveAfter(const QString& text, const QString& word)
{
    if (word.isEmpty())
        return text;
    // Example: RemoveAfter("Intel i5 2,5 GHz", "ghz") finds "GHz" at 13 and gives "Intel i5 2,5 ",
    // trailing blank kept.
    const qsizetype at = indexOfIgnoreCaseAscii(text, word);
    return at < 0 ? text : text.left(at);
}

QString RemoveAfterLast(const QString& text, const QString& word)
{
    if (word.isEmpty())
        return text;
    const qsizetype at = lastIndexOfIgnoreCaseAscii(text, word);
    return at < 0 ? text : text.left(at);
}

QString RemoveBefore(const QString& text, const QString& word)
{
    if (word.isEmpty())
        return text;
    const qsizetype at = indexOfIgnoreCaseAscii(text, word);
    // Skips the word itself: RemoveBefore("Windows 7", "windows ") finds it at 0 and gives mid(8),
    // that is "7".
    return at < 0 ? text : text.mid(at + word.size());
}

QString AddToTipus(const QString& list, const QString& word)
{
    return list.isEmpty() ? word : list + QLatin1Char(' ') + word;
}

QString AddToEgyeb(const QString& list, const QString& word)
{
    return AddToTipus(list, word);
}

QString Remove_Standard_Items(const QString& text)
{
    // Trims after every removal; for "- van" the dash goes, the trim leaves "van", and the last
    // removal leaves "".
    QString r = trimBlanks(IfExistsRemove(text, u";"_s));
    r = trimBlanks(IfExistsRemove(r, u":"_s));
    r = trimBlanks(IfExistsRemove(r, u"-"_s));
    r = trimBlanks(IfExistsRemove(r, u"van"_s));
    return r;
}

QString EnterElem(Prompter& prompter, const QString& defaultText)
{
    const QString caption = u"Új hozzáadása"_s;
    const QString prompt = u"Add meg a nevet, amennyiben nem szeretnél újat megadni írd be az \"exit\" szót idézõjelek nélkül: "_s;
    QString answer;
    // Asks again while the answer is empty; only Cancel, an empty optional, ends the loop early.
    while (answer.isEmpty()) {
        const auto typed = prompter.askText(caption, prompt, defaultText);
        if (!typed)
            return QString(); // Cancel: nothing to add (and no endless asking)
        answer = *typed;
    }
    if (equalsIgnoreCaseAscii(answer, u"exit"_s))
        return QString();
    return answer;
}

} // namespace vornelda
