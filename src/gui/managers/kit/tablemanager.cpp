/*
 * Lists the rows of one table in a GridWindow and adds, edits and deletes them, all driven by a
 * ManagerDescription. The window owns its own connection and one Query, created on demand by
 * ensureConnected. Each SQL step goes through run, which reports an SqlError and returns false.
 * Adding and editing loop through a RecordForm until a store succeeds or the form is cancelled.
 * Along the way they check the description's refusals, the table's fit and, for edits, whether the
 * stored row changed since it was read. m_rekord carries the record from newRecord or editRecord
 * through the form to the store.
 */
#include "gui/managers/kit/tablemanager.h"

#include "core/db/connection.h"
#include "core/seams/changeconflict.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

std::unique_ptr<Connection> openWindowConnection(const AppContext& ctx)
{
    // A copy of the shared connection is preferred, so this window's queries run on a connection
    // of their own. Either path may return null, and callers check for that.
    if (ctx.connection())
        return ctx.connection()->openCopy();
    return ctx.openConnection();
}

TableManager::TableManager(AppContext& ctx, ManagerDescription description, QWidget* parent)
    : GridWindow(ctx.prompter(), parent), m_ctx(ctx), m_description(std::move(description))
{
    setWindowTitle(m_description.caption);
    setObjectName(m_description.objectName);
    setMessages(m_description.messages);
    if (!m_description.siteItems.isEmpty())
        addSiteChoice(m_description.siteItems, m_description.siteDefault);
    // Choices marked afterSearchField are added only after the search field, so the description
    // decides which side of the search box each choice sits on.
    addFilterChoices(false);
    if (m_description.searchField) {
        addSearchField();
        setSearchLabel(m_description.searchLabel);
    }
    addFilterChoices(true);
    for (GridCommand command : m_description.hiddenCommands)
        setCommandVisible(command, false);
    setRowsFitText(m_description.rowsFitText);
    setCloseCaption(m_description.closeCaption);
    setColumns(m_description.columns);
    resize(m_description.size);

    // Every filter change relists the rows with the new filter.
    connect(this, &GridWindow::filterChanged, this, &TableManager::listRecords);
    if (!ensureConnected() && !m_description.notConnectedMessage.isEmpty())
        prompter().message(m_description.notConnectedMessage);
    listRecords(); // without a connection the window stays empty
}

void TableManager::addFilterChoices(bool afterSearchField)
{
    for (const FilterChoiceDescription& choice : m_description.filterChoices) {
        if (choice.afterSearchField != afterSearchField)
            continue;
        // With no fixed items nothing is selected (-1). A choice with an items function starts at
        // 0 until fillFilterChoices loads its real items. Otherwise the described index is used.
        const int current = choice.fixedItems.isEmpty() ? -1 : choice.items ? 0 : choice.current;
        addFilterChoice(choice.name, choice.label, choice.fixedItems, current);
    }
}

bool TableManager::ensureConnected()
{
    // Once a Query exists this is a no-op. After a failed open m_query stays null, so the next
    // call tries again.
    if (m_query)
        return true;
    m_conn = openWindowConnection(m_ctx);
    if (!m_conn)
        return false;
    m_query = std::make_unique<Query>(*m_conn);
    fillFilterChoices();
    return true;
}

void TableManager::fillFilterChoices()
{
    for (const FilterChoiceDescription& choice : m_description.filterChoices) {
        QComboBox* box = filterChoice(choice.name);
        QStringList items;
        // A choice without an items function, or whose items query fails, keeps the items it
        // already has.
        if (!choice.items || !run([&](Query& q) { items = choice.items(q); }))
            continue;
        // While blocked, clearing and refilling the box emits none of its signals.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        // The described index is clamped to the new list: current 5 with 3 items selects index 2,
        // and an empty list selects nothing.
        box->setCurrentIndex(items.isEmpty() ? -1 : std::clamp(choice.current, 0, int(items.size()) - 1));
    }
}

TableManager::~TableManager()
{
    // The Query was built on *m_conn, so it is released before the connection is disconnected.
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

bool TableManager::run(const std::function<void(Query&)>& action)
{
    // Without a query the action is skipped with no message. Only SqlError is caught, and any
    // other exception reaches the caller.
    if (!m_query)
        return false;
    try {
        action(*m_query);
        return true;
    } catch (const SqlError& e) {
        Exception_Found(prompter(), e);
        return false;
    }
}

bool TableManager::listRecords()
{
    if (!m_query) {
        if (!m_description.listNotConnectedMessage.isEmpty())
            prompter().message(m_description.listNotConnectedMessage);
        return false;
    }
    const TableFilter f = filter();
    if (!run([&](Query& q) { ListTableRows(q, m_description.table, f); }))
        return false;
    showRows(*m_query);
    return true;
}

bool TableManager::runDetails(RecordForm::Mode mode)
{
    // The copy lets prepareDetails adjust this one form without changing m_description for later
    // forms.
    RecordFormDescription details = m_description.details;
    if (m_description.prepareDetails && m_query) {
        const TableFilter f = filter();
        if (!run([&](Query& q) { m_description.prepareDetails(q, f, details, m_rekord, mode); }))
            return false;
    }
    RecordForm form(details, mode, m_rekord, prompter(), this);
    if (m_description.formCreated)
        m_description.formCreated(form);
    form.exec();
    // m_rekord takes the form's record even on Cancel. After a refusal, the next form opens with
    // what the user typed.
    m_rekord = form.record();
    return m_rekord.addable;
}

void TableManager::storeFromDetails(RecordForm::Mode mode)
{
    QStringList labels;
    // Labels lose a trailing colon for the refusal messages, so "Name:" becomes "Name".
    for (const RecordField& field : m_description.details.fields) {
        QString label = field.label.trimmed();
        if (label.endsWith(QLatin1Char(':')))
            label.chop(1);
        labels.append(label.trimmed());
    }
    const bool adding = mode == RecordForm::Mode::Add;
    // Each continue reopens the form with the user's values. The loop ends only on Cancel or after
    // a successful insert or update, and the rows are relisted either way.
    while (runDetails(mode)) {
        if (m_description.refuseValues) {
            if (const std::optional<QString> refusal = m_description.refuseValues(m_rekord.values, labels)) {
                prompter().message(*refusal);
                continue;
            }
        }
        const QStringList values = storedValues(adding);
        if (!ensureConnected()) {
            if (!m_description.saveNotConnectedMessage.isEmpty())
                prompter().message(m_description.saveNotConnectedMessage);
            continue;
        }
        const TableFilter f = filter();
        std::optional<QString> refusal;
        if (!run([&](Query& q) { refusal = UnfitTableValues(q, m_description.table, f, values, labels); }))
            continue;
        if (refusal) {
            prompter().message(*refusal);
            continue;
        }
        // Only edits check for a concurrent change. A conflict reopens the form instead of
        // writing.
        if (!adding && !mayOverwriteStoredRow(f))
            continue;
        const QString id = m_rekord.id;
        const bool stored = run([&](Query& q) {
            if (adding)
                InsertTableRow(q, m_description.table, f, values);
            else
                UpdateTableRow(q, m_description.table, f, id, values);
        });
        if (stored)
            break;
    }
    listRecords();
}

bool TableManager::mayOverwriteStoredRow(const TableFilter& filter)
{
    if (!m_loadedRow)
        return true;
    std::optional<QStringList> now;
    try {
        now = ReadTableRow(*m_query, m_description.table, filter, m_rekord.id);
    } catch (const SqlError&) {
        // A failed read gives no basis for a conflict, so the save goes ahead.
        return true; // the row can't be read back: the update itself reports what is wrong
    }
    // A row that is gone, or stored unchanged since it was read, is written without asking.
    if (!now || *now == *m_loadedRow)
        return true;
    const QList<FieldChange> changes = changedFields(m_description.table.valueColumns, *m_loadedRow, *now);
    const ConflictAnswer answer = askAboutConflict(prompter(), u"this row"_s, changes);
    if (answer == ConflictAnswer::Overwrite)
        return true;
    // Reload puts the stored values into the form. Any other answer besides Overwrite keeps the
    // user's values and reopens the form.
    if (answer == ConflictAnswer::Reload)
        m_rekord.values = *now;
    m_loadedRow = now; // the user has seen this change: only a further one asks again
    return false;
}

QStringList TableManager::storedValues(bool newRecord) const
{
    // Lets the description turn the form's values into the values that are stored. Without a hook
    // they are stored as entered.
    if (m_description.storedValues)
        return m_description.storedValues(m_ctx, m_rekord.values, newRecord);
    return m_rekord.values;
}

void TableManager::newRecord()
{
    // Without a connection the form still opens when there is a message for the failed save;
    // otherwise the command does nothing.
    if (!m_query && m_description.saveNotConnectedMessage.isEmpty())
        return;
    m_rekord = RecordData{QString::number(m_ctx.unique_id), {}, false};
    for (const RecordField& field : m_description.details.fields)
        m_rekord.values.append(field.newValue);
    storeFromDetails(RecordForm::Mode::Add);
}

void TableManager::editRecord(int row)
{
    if (!m_query && m_description.saveNotConnectedMessage.isEmpty())
        return;
    m_rekord = RecordData{value(row, m_description.table.key), {}, false};
    // The form takes values by position, so these columns are paired with details.fields in that
    // order.
    for (const QString& column : m_description.table.valueColumns)
        m_rekord.values.append(value(row, column));
    // Cleared first, so a failed read never leaves the previous edit's row to compare against.
    m_loadedRow.reset();
    if (m_query) {
        try {
            m_loadedRow = ReadTableRow(*m_query, m_description.table, filter(), m_rekord.id);
        } catch (const SqlError&) {
            // Without the stored row the save can't tell someone else's change: it just writes.
        }
    }
    storeFromDetails(RecordForm::Mode::Edit);
}

void TableManager::deleteRecord(int row)
{
    const TableFilter f = filter();
    const QString id = value(row, m_description.table.key);
    // The grid is relisted only when the delete succeeded. A failure has already been reported by
    // run.
    if (run([&](Query& q) { DeleteTableRow(q, m_description.table, f, id); }))
        listRecords();
}

void TableManager::deleteAllRecords()
{
    const TableFilter f = filter();
    if (run([&](Query& q) { DeleteAllTableRows(q, m_description.table, f); }))
        listRecords();
}

} // namespace vornelda::gui
