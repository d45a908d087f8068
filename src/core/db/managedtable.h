#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vornelda {

class Query;

// What a list window's filter controls hold when it lists its table: the site choice as
// shown ("HU", "ALL"; empty without a site choice) and the search text as typed.
struct TableFilter {
    QString site;
    QString search;
    // The manager's own filter choices by name, each as shown ("ALL", "12", "top").
    QMap<QString, QString> choices;
    // The items each of those choices offers, in the order shown.
    QMap<QString, QStringList> offered = {};

    QString choice(const QString& name) const { return choices.value(name); }
};

// One table that a manager window lists and edits: its name, key and value columns and
// how its statements are built. Every value goes into a statement through sqlQuote, so an
// ordinary value gives the usual text ("... WHERE er_id='7';") and no value can break it.
//
// The defaults cover the plain reference tables:
//   insert      INSERT INTO t VALUES ('', 'v1', 'v2');
//   update      UPDATE t SET c1='v1', c2='v2' WHERE key='id';
//   delete      DELETE FROM t WHERE key='id';
//   delete all  TRUNCATE TABLE t;
// A table whose name depends on the site (modules_hu) or whose deletes carry further
// conditions sets the matching builder.
struct ManagedTable {
    QString table;
    QString key;
    QStringList valueColumns;
    // The list statement for the window's filter (required).
    std::function<QString(const TableFilter&)> list;
    // Optional: the table for a filter, when it is not `table`.
    std::function<QString(const TableFilter&)> tableFor;
    // Optional: the statements of DELETE and DELETE ALL, when they are not the defaults.
    std::function<QString(const TableFilter&, const QString& id)> deleteOne;
    std::function<QString(const TableFilter&)> deleteAll;
    // Optional: the statements of a new and of an edited record, when they are not the defaults.
    std::function<QString(const TableFilter&, const QStringList& values)> insertOne;
    std::function<QString(const TableFilter&, const QString& id, const QStringList& values)> updateOne;

    QString tableName(const TableFilter& filter) const;
    QString listStatement(const TableFilter& filter) const;
    QString insertStatement(const TableFilter& filter, const QStringList& values) const;
    QString updateStatement(const TableFilter& filter, const QString& id, const QStringList& values) const;
    QString deleteStatement(const TableFilter& filter, const QString& id) const;
    QString deleteAllStatement(const TableFilter& filter) const;
};

// A list statement that does not depend on the filter.
std::function<QString(const TableFilter&)> fixedListStatement(const QString& sql);

// The statements of a managed table, run on `query`; each throws SqlError when it fails.
// ListTableRows leaves the rows in the query.
void ListTableRows(Query& query, const ManagedTable& table, const TableFilter& filter);
void InsertTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QStringList& values);
void UpdateTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QString& id,
                    const QStringList& values);
// The stored values of the row `id` in the order of the value columns; nullopt when there is no
// such row.
std::optional<QStringList> ReadTableRow(Query& query, const ManagedTable& table, const TableFilter& filter,
                                        const QString& id);
// The first typed value that does not fit its column, as its message (fields named by
// `labels`, in the order of the value columns; a missing label is the column's name);
// nullopt when every value fits. Checked before InsertTableRow and UpdateTableRow.
std::optional<QString> UnfitTableValues(Query& query, const ManagedTable& table, const TableFilter& filter,
                                        const QStringList& values, const QStringList& labels = {});
void DeleteTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QString& id);
void DeleteAllTableRows(Query& query, const ManagedTable& table, const TableFilter& filter);

} // namespace vornelda
