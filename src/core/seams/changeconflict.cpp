/*
 * Lists the fields that differ between two states of a row and asks the user, through the
 * Prompter, whether to overwrite, reload or go back.
 */
#include "core/seams/changeconflict.h"

#include "core/seams/prompter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vornelda {

QList<FieldChange> changedFields(const QStringList& names, const QStringList& before, const QStringList& now)
{
    QList<FieldChange> changes;
    // The names decide the count; a missing before or now value reads as empty, so it differs from
    // any non-empty one.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString b = before.value(i);
        const QString n = now.value(i);
        if (b != n)
            changes.append({names[i], b, n});
    }
    return changes;
}

QString changeText(const FieldChange& change)
{
    return change.field + u": "_s + (change.before.isEmpty() ? QString() : change.before + u" "_s) + u"→ "_s
        + change.now;
}

ConflictAnswer askAboutConflict(Prompter& prompter, const QString& what, const QList<FieldChange>& changes)
{
    QString text = u"Someone else changed "_s + what + u" while you were editing it:\r"_s;
    for (const FieldChange& c : changes)
        text += u"\r"_s + changeText(c);
    text += u"\r\rWhat should be kept?"_s;
    const int answer = prompter.askChoice(
        text, {u"Overwrite with my values"_s, u"Reload theirs"_s, u"Back to the editor"_s});
    // Index 0 overwrites at once, and index 1 needs a yes to the second question; every other
    // answer returns Back.
    if (answer == 0)
        return ConflictAnswer::Overwrite;
    if (answer == 1 && prompter.askYesNo(u"Reload the stored values? What you typed will be lost."_s))
        return ConflictAnswer::Reload;
    return ConflictAnswer::Back;
}

} // namespace vornelda
