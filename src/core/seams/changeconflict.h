#pragma once

// What a window does when the row it loaded was changed by someone else before it saved:
// it names the changed fields and asks what to keep.

#include <QList>
#include <QString>

namespace vornelda {

class Prompter;

// One field that differs between two states of a row: its name, the value before and after.
struct FieldChange {
    QString field;
    QString before;
    QString now;
    bool operator==(const FieldChange&) const = default;
};

// "field: before → now" ("field: → now" when it was empty), as the windows list a change.
QString changeText(const FieldChange& change);

// The fields of `names` whose values differ between `before` and `now` (same order).
QList<FieldChange> changedFields(const QStringList& names, const QStringList& before, const QStringList& now);

enum class ConflictAnswer {
    Overwrite, // save what the window holds over the other change
    Reload,    // show the stored values instead (what was typed is dropped)
    Back,      // back to the window, nothing written
};

// "Someone else changed ... while you were editing it:" with one line per field
// ("field: loaded → stored now") and three answers. Reload asks a second time before what was
// typed is dropped; No there, like closing either question, goes back to the window.
ConflictAnswer askAboutConflict(Prompter& prompter, const QString& what, const QList<FieldChange>& changes);

} // namespace vornelda
