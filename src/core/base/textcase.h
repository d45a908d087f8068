#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace vornelda {

// The system's two letter-case rules, kept in one place.
//
// Tests that ignore letter case fold only the letters a to z: accented letters
// compare exactly ("É" is not "é" for them).
QString upperAscii(const QString& text);
QString lowerAscii(const QString& text);
bool equalsIgnoreCaseAscii(const QString& a, const QString& b);
// The values sorted ignoring the case of a-z, each once: of values equal but for that case
// the first one stays.
QStringList sortedDistinctIgnoringCase(QStringList values);
bool containsIgnoreCaseAscii(const QString& text, const QString& part);
// Position of `part` in `text` ignoring a-z case; -1 when absent.
qsizetype indexOfIgnoreCaseAscii(const QString& text, const QString& part, qsizetype from = 0);
// Position of the last occurrence of `part` in `text` ignoring a-z case; -1 when absent.
qsizetype lastIndexOfIgnoreCaseAscii(const QString& text, const QString& part);

// Replacements that ignore case fold all letters (accented ones too).
QString replaceIgnoreCase(const QString& text, const QString& before, const QString& after);
QString replaceFirstIgnoreCase(const QString& text, const QString& before, const QString& after);
// Every pattern replaced ignoring case, in one pass over the text when the patterns all
// start with the same caseless character. The result is that of replacing them one after
// the other, as long as no replacement text contains a pattern and no two patterns overlap.
QString replaceEachIgnoreCase(const QString& text, const QList<std::pair<QString, QString>>& replacements);

// Removes leading and trailing characters up to and including the blank
// (control characters and spaces), as the system's trimming does everywhere.
QString trimBlanks(const QString& text);
QString trimLeftBlanks(const QString& text);
QString trimRightBlanks(const QString& text);

} // namespace vornelda
