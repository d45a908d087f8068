#pragma once

#include "core/db/managedtable.h"
#include "gui/managers/kit/gridwindow.h"
#include "gui/managers/kit/recordform.h"

#include <QSize>
#include <functional>
#include <memory>

namespace vornelda {
class AppContext;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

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
    // Shown when the window's connection cannot be opened; empty: the window stays empty quietly.
    QString notConnectedMessage;
    RecordFormDescription details;
    // The values written for a record saved in the details form (in field order, one per
    // value column); unset: as typed.
    std::function<QStringList(const AppContext& ctx, const QStringList& typed, bool newRecord)> storedValues;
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

public slots:
    // Lists the table for the current filter.
    bool listRecords();

protected:
    void newRecord() override;
    void editRecord(int row) override;
    void deleteRecord(int row) override;
    void deleteAllRecords() override;

private:
    // Runs the details form on m_rekord; true when it was closed with Save.
    bool runDetails(RecordForm::Mode mode);
    // Runs the details form until the values it stores fit their columns (a value that does
    // not is refused with its message and the form opens again with what was typed); false
    // when the form was cancelled or the check failed. `values` gets the values to store.
    bool runDetailsUntilValuesFit(RecordForm::Mode mode, QStringList& values);
    QStringList storedValues(bool newRecord) const;
    // Runs a statement of the table through `action`; reports a failure.
    bool run(const std::function<void(Query&)>& action);

    AppContext& m_ctx;
    ManagerDescription m_description;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    RecordData m_rekord;
};

} // namespace vornelda::gui
