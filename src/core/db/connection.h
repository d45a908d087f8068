#pragma once

#include "core/base/sqlquote.h"
#include "core/db/connectionsettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <memory>
#include <stdexcept>

namespace vornelda {

class ColumnLimits;

// Counts the statements sent to the server, shared by a connection and its copies,
// so a run can report how many statements it needed.
class StatementCounter {
public:
    void add() { m_count.fetch_add(1, std::memory_order_relaxed); }
    qint64 count() const { return m_count.load(std::memory_order_relaxed); }
    void reset() { m_count.store(0, std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_count{0};
};

// A failed statement: the statement text and the server's message.
class SqlError : public std::runtime_error {
public:
    SqlError(QString sql, QString message);
    const QString& sql() const { return m_sql; }
    const QString& message() const { return m_message; }

private:
    QString m_sql;
    QString m_message;
};

// The server is gone: a statement lost the connection and opening it again failed (or
// the repeated statement lost it again). Thrown only for connections whose settings ask
// for it (stopWhenServerGone). Not an SqlError on purpose: the routines that report a
// failed statement and go on with their next step must not go on without a server, so
// this error ends the whole run.
class ConnectionLostError : public std::runtime_error {
public:
    ConnectionLostError(QString sql, QString message);
    const QString& sql() const { return m_sql; }
    const QString& message() const { return m_message; }

private:
    QString m_sql;
    QString m_message;
};

// One connection to the MariaDB/MySQL server, set up the way every connection of
// the system is: Unicode (utf8mb4); compression and a 300-second connect time-out
// when the server is not on the office LAN, a 10-second one on the LAN; read and write
// time-outs (ConnectionTimeouts); a session sql_mode in which an empty key '' asks for
// the next key; a lost connection re-established silently and the interrupted statement
// repeated.
class Connection {
public:
    explicit Connection(ConnectionSettings settings, std::shared_ptr<StatementCounter> counter = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the connection; false (with lastError()) when the server can't be reached.
    bool connect();
    bool isConnected() const;
    void disconnect();

    // A new, not yet connected connection with the same parameters and counter:
    // the per-window and per-command connections.
    std::unique_ptr<Connection> copy() const;
    // A copy that is connected already; nullptr when it could not connect.
    std::unique_ptr<Connection> openCopy() const;

    const ConnectionSettings& settings() const { return m_settings; }
    const std::shared_ptr<StatementCounter>& counter() const { return m_counter; }
    QString lastError() const { return m_lastError; }
    QSqlDatabase& database() { return m_db; }
    // The server-side id of the session (CONNECTION_ID()), for diagnostics and tests.
    qint64 sessionId();

    // Opens the session again after the server dropped it. Used by Query.
    bool reconnect();

    // A transaction: "START TRANSACTION;" to "COMMIT;" or "ROLLBACK;" (SqlError when the
    // statement fails). While it is open a lost connection is not opened again: the server
    // undid the transaction with the session, and a statement repeated on a new session would
    // be written on its own. The statement that meets the lost connection throws
    // ConnectionLostError instead (whatever stopWhenServerGone says), the transaction is over
    // and the connection stays closed. A COMMIT that loses the connection throws the same: it
    // may or may not have been written.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }
    // Called by Query when the server is gone during a transaction.
    void loseTransaction();
    // True once connect() has succeeded: a later failure to reach the server means it was lost.
    bool wasConnected() const { return m_wasConnected; }

    // Where columnLimits() (core/db/columnlimits.h) keeps the database's column sizes once
    // it has read them for this connection.
    std::shared_ptr<const ColumnLimits>& columnLimitsCache() { return m_columnLimits; }

private:
    bool applySessionSettings();

    ConnectionSettings m_settings;
    std::shared_ptr<StatementCounter> m_counter;
    QString m_name;
    QSqlDatabase m_db;
    QString m_lastError;
    std::shared_ptr<const ColumnLimits> m_columnLimits;
    bool m_wasConnected = false;
    bool m_inTransaction = false;
};

// A statement and its rows. Statements are texts; after exec() the rows are held in
// memory and read by record number (1 to recordCount()) and by column name, as text.
class Query {
public:
    explicit Query(Connection& connection);

    // Runs the statement; throws SqlError when it fails. A statement interrupted by a
    // lost connection is repeated once on the re-established connection; when the
    // connection can't be re-established, or is lost again, ConnectionLostError (with
    // stopWhenServerGone in the settings) or SqlError.
    void exec(const QString& sql);

    const QString& sql() const { return m_sql; }
    int recordCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }
    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    const QStringList& columnNames() const { return m_columns; }
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }
    // Rows affected by the last INSERT, UPDATE or DELETE.
    int rowsAffected() const { return m_rowsAffected; }

    // Cursor over the rows. recNo() is 1-based; 0 when there are no rows.
    void first() { m_current = isEmpty() ? 0 : 1; }
    void next() { if (m_current <= recordCount()) ++m_current; }
    bool eof() const { return m_current < 1 || m_current > recordCount(); }
    int recNo() const { return m_current; }
    void setRecNo(int recNo) { m_current = recNo; }

    // The current row's column as text ("" for NULL, for a missing column and off the rows).
    QString value(const QString& column) const;
    QString value(int column) const;
    // A column of a given row (1-based).
    QString value(int recNo, const QString& column) const;
    // A column of every row, in record order (empty texts for an unknown column).
    QStringList columnValues(const QString& column) const;
    bool isNull(const QString& column) const;
    // The boolean reading of a flag column ("1", "true" or any non-zero number is true), of the
    // current row or of a given one.
    bool boolValue(const QString& column) const;
    bool boolValue(int recNo, const QString& column) const;

    Connection& connection() { return m_connection; }

    // Reads the rows of the next statements straight from the client library as text (one
    // length lookup per row, no conversions), for the batch reads of many rows of text and
    // number columns. A statement whose result has a column of another kind (dates, bits,
    // zero-filled numbers) is read through the driver instead, so the texts are the same.
    void setTextRows(bool on) { m_textRows = on; }

private:
    enum class Direct { Done, Failed, UseDriver };
    int columnIndex(const QString& name) const;
    // The cell of a row (0-based) and column.
    const QString& cell(int row, int column) const { return m_cells[qsizetype(row) * m_columns.size() + column]; }
    void clearRows();
    bool runOnce(const QString& sql, QString& error, QString& nativeCode);
    Direct runDirect(const QString& sql, QString& error, QString& nativeCode);

    Connection& m_connection;
    QString m_sql;
    QStringList m_columns;
    // The rows' cells one after the other (row by row), and which of them are NULL.
    QVector<QString> m_cells;
    QVector<bool> m_nulls;
    int m_rowCount = 0;
    int m_current = 0;
    int m_rowsAffected = 0;
    bool m_textRows = false;
};

} // namespace vornelda
