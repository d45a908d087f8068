// The record editor's history window and its check for someone else's changes before a save.
#include "gui/editor/recordeditor.h"

#include "core/catalog/history.h"
#include "core/db/connection.h"
#include "core/seams/changeconflict.h"
#include "core/seams/context.h"
#include "gui/editor/historywindow.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void RecordEditor::openHistory()
{
    if (!m_query)
        return;
    HistoryWindow window(*m_query, m_ctx.prompter(), shownId(), this);
    window.exec();
    if (window.restored())
        reloadStored();
}

void RecordEditor::reloadStored()
{
    Record stored;
    EditRecord(*m_query, m_ctx.prompter(), shownId(), stored);
    stored.id = shownId();
    m_loaded = stored;
    load(stored);
}

bool RecordEditor::mayOverwriteStored()
{
    const QList<FieldChange> changes = RecordChanges(*m_query, m_ctx.prompter(), m_loaded);
    if (changes.isEmpty())
        return true;
    switch (askAboutConflict(m_ctx.prompter(), u"product "_s + shownId(), changes)) {
    case ConflictAnswer::Overwrite:
        return true;
    case ConflictAnswer::Reload:
        reloadStored();
        return false;
    case ConflictAnswer::Back:
        // The user has seen these changes: only a further one asks again.
        EditRecord(*m_query, m_ctx.prompter(), shownId(), m_loaded);
        m_loaded.id = shownId();
        return false;
    }
    return false;
}

} // namespace vornelda::gui
