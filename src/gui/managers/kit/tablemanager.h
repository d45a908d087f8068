#pragma once

#include "core/db/managedtable.h"
#include "gui/managers/kit/gridwindow.h"
#include "gui/managers/kit/recordform.h"

#include <QSize>
#include <functional>
#include <memory>
#include <optional>

namespace vornelda {
class AppContext;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// A choice of the manager's own in the tool strip (product, position, manufacturer…).
struct FilterChoiceDescription {
    QString name;
    QString label;
    // The items, read when the window has connected; a failure is reported and leaves the
    // fixed items. Unset: the fixed items are the choice's items, `current` chosen at opening.
    std::function<QStringList(Query&)> items;
    int current = 0;
    // What the choice offers before (and without) a connection.
    QStringList fixedItems;
    // Placed after the search field instead of before it.
    bool afterSearchField = false;
};

// Everything a manager over one table is: its window, its grid, its messages, its filter
// controls, its details form and how typed values are stored. A manager is one of these
// plus the routines that are its own; TableManager does the rest.
struct ManagerDescription {
    QString caption;
    QString objectName;
    ManagedTable table;
    // The grid's columns in the list statement's order.
    QVector<GridColumn> columns;
    GridMessages messages;
    // The optional site choice (no items: none) and search field; either lists again on change.
    QStringList siteItems;
    int siteDefault = 0;
    bool searchField = false;
    QString searchLabel;
    QList<FilterChoiceDescription> filterChoices;
    QList<GridCommand> hiddenCommands;
    // Each row as high as its word-wrapped text.
    bool rowsFitText = false;
    QString closeCaption = QStringLiteral("OK");
    // Shown when the window's connection cannot be opened; empty: the window stays empty quietly.
    QString notConnectedMessage;
    // Shown when the window lists its table without a connection (at opening, on a filter change).
    QString listNotConnectedMessage;
    // Without a connection NEW and EDIT do nothing, unless this is set: then the details form
    // opens, and Save that still finds no server shows this and keeps the form open.
    QString saveNotConnectedMessage;
    RecordFormDescription details;
    // The values written for a record saved in the details form (in field order, one per
    // value column); unset: as typed.
    std::function<QStringList(const AppContext& ctx, const QStringList& typed, bool newRecord)> storedValues;
    // Refuses what was typed in the details form before anything is stored, with a message
    // naming the field by its label (`labels`, in field order, without the colon); the form
    // then opens again with what was typed. Unset: only the column limits are checked.
    std::function<std::optional<QString>(const QStringList& typed, const QStringList& labels)> refuseValues;
    // Called on the window's query before each details form opens: fills choice items from the
    // table, sets the values a form starts with (a Hidden product id from the filter). A failing
    // statement is reported and the form does not open. Called again when the form reopens
    // after a refused value, so it must keep what `record` already holds.
    std::function<void(Query& query, const TableFilter& filter, RecordFormDescription& form, RecordData& record,
                       RecordForm::Mode mode)>
        prepareDetails;
    // Called with each details form once it is built, before it is shown: ties its widgets
    // together where a form needs more than its fields (a choice enabled by a check box).
    std::function<void(RecordForm& form)> formCreated;
    QSize size{640, 420};
};

// The connection of a window: a copy of the main connection, connected; nullptr when it
// cannot be opened (or the program has no connection settings).
std::unique_ptr<Connection> openWindowConnection(const AppContext& ctx);

// A manager window built from a ManagerDescription. It opens its own connection when it is
// created and closes it when it goes; without one it stays empty and its commands do nothing.
//
//   opening, filter change   list the table
//   NEW                      details form in add mode: id = the run's clone key, the fields'
//                            new values; after Save insert the row and list again
//   EDIT, double click       the grid's checks, then the form with the current row; after
//                            Save update the row and list again
//   DELETE, DELETE ALL       the grid's checks and questions, then delete and list again
//
// A failing statement is reported (Exception_Found); the window stays open and the grid
// keeps what it showed.
class TableManager : public GridWindow {
    Q_OBJECT
public:
    TableManager(AppContext& ctx, ManagerDescription description, QWidget* parent = nullptr);
    ~TableManager() override;

    const ManagerDescription& description() const { return m_description; }
    bool isConnected() const { return static_cast<bool>(m_query); }
    // The record of the last details form (`rekord`).
    const RecordData& rekord() const { return m_rekord; }
    RecordData& rekord() { return m_rekord; }

public slots:
    // Lists the table for the current filter.
    bool listRecords();

protected:
    // The commands; a manager with checks of its own overrides them and calls these.
    void newRecord() override;
    void editRecord(int row) override;
    void deleteRecord(int row) override;
    void deleteAllRecords() override;

    AppContext& context() const { return m_ctx; }
    // The window's query; nullptr when it could not connect.
    Query* query() const { return m_query.get(); }
    // Runs a statement of the table through `action`; reports a failure.
    bool run(const std::function<void(Query&)>& action);
    // Runs the details form on the record until what it holds is stored or the form is
    // cancelled, then lists the table. A value that does not fit its column, a server that
    // cannot be reached or a failing statement is reported and the form opens again with what
    // was typed, so nothing typed is lost.
    void storeFromDetails(RecordForm::Mode mode);
    // Opens the window's connection when it has none (the server was away at opening).
    bool ensureConnected();
    // Runs the details form on the record (prepared as for NEW and EDIT); true when it was
    // closed with Save. For a manager that stores its records with routines of its own.
    bool runDetails(RecordForm::Mode mode);

private:
    void addFilterChoices(bool afterSearchField);
    QStringList storedValues(bool newRecord) const;
    // Before an edited row is written: true when it is stored as the form loaded it, or when the
    // user chose to overwrite someone else's change; otherwise the form opens again with the
    // values the user chose to go on with.
    bool mayOverwriteStoredRow(const TableFilter& filter);
    void fillFilterChoices();

    AppContext& m_ctx;
    ManagerDescription m_description;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    RecordData m_rekord;
    // The edited row as it was stored when its form opened (nothing when it could not be read).
    std::optional<QStringList> m_loadedRow;
};

} // namespace vornelda::gui
