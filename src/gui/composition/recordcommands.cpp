/*
 * Registers the record commands on the main window. Edit, Clone and the two deletes first check
 * connection, rows and selection through checkList, each with its own texts. Each command opens a
 * connection for its statements, then refreshes the grid and reselects the row that was selected
 * before. Add and Clone use ctx.unique_id as the new record's id; a failed Clone calls
 * DeleteWithId with that id and opens no editor.
 */
#include "gui/composition/recordcommands.h"

#include "core/catalog/record.h"
#include "core/catalog/recorddelete.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/specformat.h"
#include "gui/editor/recordeditor.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Opens the editor modally, then re-runs the list and selects the remembered row again.
void runEditor(MainWindow& window, RecordEditor::Mode mode, const Record& record, int row)
{
    {
        // The inner scope destroys the editor before the grid is refreshed.
        RecordEditor editor(window.context(), window.session(), mode, record, &window);
        // Checks the window's selected row at the moment the editor calls it.
        editor.setPictureNameCheck([&window] { return window.checkSelectedRow(MainWindow::RowCheck::PictureName); });
        editor.exec();
    }
    window.RefreshGrid();
    // -1 means nothing was selected, so no row is reselected.
    if (row >= 0)
        window.selectRow(row);
}

// Checks in order and stops at the first failure with its message: connected, any rows, then a
// selected row. An empty noRow skips the selection check, as Delete All passes {}.
bool checkList(MainWindow& window, const QString& notConnected, const QString& empty, const QString& noRow)
{
    Prompter& prompter = window.context().prompter();
    if (!window.context().isConnected()) {
        prompter.message(notConnected);
        return false;
    }
    if (!window.hasRows()) {
        prompter.message(empty);
        return false;
    }
    if (!noRow.isEmpty() && window.selectedRow() < 0) {
        prompter.message(noRow);
        return false;
    }
    return true;
}

void addRecord(MainWindow& window)
{
    AppContext& ctx = window.context();
    const int row = window.selectedRow();
    Record record;
    // Failures are reported, but the id is set after the try, so the editor opens either way.
    try {
        record = NewRecord(ctx);
    } catch (const SqlError& e) {
        Exception_Found(ctx.prompter(), e);
    } catch (const SpecFormatError& e) {
        ctx.prompter().message(e.message());
    }
    record.id = QString::number(ctx.unique_id);
    runEditor(window, RecordEditor::Mode::Add, record, row);
}

void editRecord(MainWindow& window, bool clone)
{
    if (!checkList(window, u"You are not connected to the server"_s, u"No data in query"_s, u"No records is selected"_s))
        return;
    AppContext& ctx = window.context();
    const int row = window.selectedRow();
    const QString id = window.selectedId();
    std::unique_ptr<Connection> connection = ctx.openConnection();
    // openConnection can still give null after isConnected; it gets the not-connected message.
    if (!connection) {
        ctx.prompter().message(u"You are not connected to the server"_s);
        return;
    }
    Query query(*connection);
    Record record;
    if (!clone) {
        // EditRecord reports through the prompter itself, and the editor opens afterwards.
        EditRecord(query, ctx.prompter(), id, record);
        runEditor(window, RecordEditor::Mode::Edit, record, row);
        return;
    }
    // Either error type deletes the rows made under unique_id so far and returns without the
    // editor.
    try {
        CloneRecord(ctx, query, id, record);
        CreateDummyCompanionRows(query, ctx.prompter(), id, ctx.unique_id);
    } catch (const SqlError& e) {
        Exception_Found(ctx.prompter(), e);
        DeleteWithId(query, ctx.prompter(), ctx.unique_id);
        return;
    } catch (const SpecFormatError& e) {
        ctx.prompter().message(e.message());
        DeleteWithId(query, ctx.prompter(), ctx.unique_id);
        return;
    }
    runEditor(window, RecordEditor::Mode::Clone, record, row);
}

void deleteRecord(MainWindow& window)
{
    if (!checkList(window, u"You are not connected to mysql server!"_s, u"There are no records in database!"_s,
                   u"No record is selected!"_s))
        return;
    AppContext& ctx = window.context();
    const int row = window.selectedRow();
    const QString id = window.selectedId();
    // No is the default button, so Enter does not delete.
    if (!ctx.prompter().askYesNo(u"Delete Selected Record?"_s, Prompter::DefaultButton::No))
        return;
    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection)
        return;
    Query query(*connection);
    // A failed delete leaves the grid and selection as they were.
    if (!DeleteRecord(query, ctx.prompter(), id))
        return;
    window.RefreshGrid();
    // Reselects the same row number, which now holds the following record.
    window.selectRow(row);
}

void deleteAllRecords(MainWindow& window)
{
    if (!checkList(window, u"You are not connected to mysql server!"_s, u"There are no records in database!"_s, {}))
        return;
    AppContext& ctx = window.context();
    if (!ctx.prompter().askYesNo(u"Truncate DB laptop_adatbazis?"_s, Prompter::DefaultButton::No))
        return;
    // Without a connection nothing is truncated, but the grid is still refreshed.
    if (std::unique_ptr<Connection> connection = ctx.openConnection()) {
        Query query(*connection);
        DeleteAllRecords(query, ctx.prompter());
    }
    window.RefreshGrid();
}

} // namespace

// Each handler captures the window by reference, so the window must outlive its handlers.
void installRecordCommands(MainWindow& window)
{
    window.setCommandHandler(QString::fromLatin1(cmd::Add), [&window] { addRecord(window); });
    window.setCommandHandler(QString::fromLatin1(cmd::Edit), [&window] { editRecord(window, false); });
    window.setCommandHandler(QString::fromLatin1(cmd::Clone), [&window] { editRecord(window, true); });
    window.setCommandHandler(QString::fromLatin1(cmd::Delete), [&window] { deleteRecord(window); });
    window.setCommandHandler(QString::fromLatin1(cmd::DeleteAll), [&window] { deleteAllRecords(window); });
}

} // namespace vornelda::gui
