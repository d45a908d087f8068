#pragma once

#include <QString>

namespace vornelda {

class Prompter;

// Small text routines shared by the templates and the generators. Words are found
// ignoring letter case; each returns the text unchanged when the word does not occur.

// Removes every occurrence of `word`.
QString IfExistsRemove(const QString& text, const QString& word);
// Keeps the text before the first occurrence of `word`.
QString RemoveAfter(const QString& text, const QString& word);
// Keeps the text before the last occurrence of `word`.
QString RemoveAfterLast(const QString& text, const QString& word);
// Keeps the text that follows the first occurrence of `word`.
QString RemoveBefore(const QString& text, const QString& word);

// Appends a word to a space-separated list text ("" + w = w, l + w = l + " " + w).
QString AddToTipus(const QString& list, const QString& word);
QString AddToEgyeb(const QString& list, const QString& word);

// Removes the filler words of typed feature texts: ";", ":", "-" and "van", trimming
// after each.
QString Remove_Standard_Items(const QString& text);

// Asks for a name ("Új hozzáadása") until the answer is not empty. "exit" (any letter
// case) and Cancel give an empty result, which callers take as "cancelled".
QString EnterElem(Prompter& prompter, const QString& defaultText);

} // namespace vornelda
