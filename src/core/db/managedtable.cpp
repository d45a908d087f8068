/*
 * Builds the statements of a manager window's table from a ManagedTable, using each optional
 * builder when it is set and the default text otherwise, and runs them on a Query whose exec
 * throws SqlError on failure. ReadTableRow fetches the stored values of one key for editing.
 * UnfitTableValues pairs typed values with their columns and labels and hands them to checkValues
 * against the column limits before an insert or update.
 */
#include "core/db/managedtable.h"

#include "core/db/columnlimits.h"

#include "core/base/sqlquote.h"
#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString ManagedTable::tableName(const TableFilter& filter) const
{
    // Every default statement takes its table name from here, so a site-dependent tableFor reaches
    // all of them.
    return tableFor ? tableFor(filter) : table;
}

QString ManagedTable::listStatement(const TableFilter& filter) const
{
    // Without a list builder, the whole table is selected.
    return list ? list(filter) : u"SELECT * FROM "_s + tableName(filter) + u";"_s;
}

QString ManagedTable::insertStatement(const TableFilter& filter, const QStringList& values) const
{
    if (insertOne)
        return insertOne(filter, values);
    // The key column gets '' so the session's sql_mode makes the server assign the next key;
    // values must follow the key in the table's column order, e.g. {"a","b"} gives INSERT INTO t
    // VALUES ('', 'a', 'b');
    QString sql = u"INSERT INTO "_s + tableName(filter) + u" VALUES (''"_s;
    for (const QString& value : values)
        sql += u", "_s + sqlQuote(value);
    return sql + u");"_s;
}

QString ManagedTable::updateStatement(const TableFilter& filter, const QString& id, const QStringList& values) const
{
    if (updateOne)
        return updateOne(filter, id, values);
    QString sql = u"UPDATE "_s + tableName(filter) + u" SET "_s;
    // The loop runs over valueColumns, not values: a missing value is written as '' and extra
    // values are dropped.
    for (qsizetype i = 0; i < valueColumns.size(); ++i) {
        if (i > 0)
            sql += u", "_s;
        sql += valueColumns[i] + u"="_s + sqlQuote(values.value(i));
    }
    return sql + u" WHERE "_s + key + u"="_s + sqlQuote(id) + u";"_s;
}

QString ManagedTable::deleteStatement(const TableFilter& filter, const QString& id) const
{
    if (deleteOne)
        return deleteOne(filter, id);
    return u"DELETE FROM "_s + tableName(filter) + u" WHERE "_s + key + u"="_s + sqlQuote(id) + u";"_s;
}

QString ManagedTable::deleteAllStatement(const TableFilter& filter) const
{
    if (deleteAll)
        return deleteAll(filter);
    return u"TRUNCATE TABLE "_s + tableName(filter) + u";"_s;
}

std::function<QString(const TableFilter&)> fixedListStatement(const QString& sql)
{
    // The text is captured by value, so the function does not depend on the caller's string.
    return [sql](const TableFilter&) { return sql; };
}

void ListTableRows(Query& query, const ManagedTable& table, const TableFilter& filter)
{
    query.exec(table.listStatement(filter));
}

void InsertTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QStringList& values)
{
    query.exec(table.insertStatement(filter, values));
}

void UpdateTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QString& id,
                    const QStringList& values)
{
    query.exec(table.updateStatement(filter, id, values));
}

void DeleteTableRow(Query& query, const ManagedTable& table, const TableFilter& filter, const QString& id)
{
    query.exec(table.deleteStatement(filter, id));
}

void DeleteAllTableRows(Query& query, const ManagedTable& table, const TableFilter& filter)
{
    query.exec(table.deleteAllStatement(filter));
}

std::optional<QStringList> ReadTableRow(Query& query, const ManagedTable& table, const TableFilter& filter,
                                        const QString& id)
{
    QStringList columns;
    for (const QString& c : table.valueColumns)
        columns << sqlIdentifier(c);
    query.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table.tableName(filter) + u" WHERE "_s
               + sqlIdentifier(table.key) + u"="_s + sqlQuote(id) + u";"_s);
    if (query.isEmpty())
        return std::nullopt;
    // Only the first row is read, so a key that matches several rows gives the first one the
    // server returns.
    query.first();
    QStringList values;
    for (const QString& c : table.valueColumns)
        values << query.value(c);
    return values;
}

std::optional<QString> UnfitTableValues(Query& query, const ManagedTable& table, const TableFilter& filter,
                                        const QStringList& values, const QStringList& labels)
{
    QList<ColumnValue> checked;
    // Pairs stop at the shorter list, so values beyond the value columns are never checked.
    for (qsizetype i = 0; i < table.valueColumns.size() && i < values.size(); ++i) {
        const QString label = labels.value(i).trimmed();
        // A blank or whitespace-only label falls back to the column's name.
        checked.append({table.valueColumns[i], values[i], label.isEmpty() ? table.valueColumns[i] : label});
    }
    return checkValues(query.connection(), table.tableName(filter), checked);
}

} // namespace vornelda
