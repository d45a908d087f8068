#pragma once

// The history of the products: the tables that make a product are system-versioned, so the
// server keeps every earlier row with the time it was replaced. This file switches that on
// for an older database, groups the statements of one change under one time and drops
// history older than the shop wants to keep.

#include <QString>
#include <QStringList>

namespace vornelda {

class Connection;
class Query;

// The tables that make a product and keep their earlier rows: laptop_adatbazis, fix_arak,
// product_valuta, product_raktaron, product_categories.
const QStringList& versionedTables();

// Turns system versioning on for every versioned table that does not have it yet and gives
// their names (empty when there was nothing to do: one statement). Rows are kept as they are.
// Throws SqlError.
QStringList UpgradeProductHistory(Connection& connection);

// How many days of history are kept: `keep_days` of "history.conf" beside "server.conf",
// 365 when the file or the key is missing; 0 and less are not a setting (365).
int historyKeepDays(const QString& applicationPath);

// Drops the earlier rows of the versioned tables that were replaced more than `days` days
// ago ("DELETE HISTORY FROM t BEFORE SYSTEM_TIME ..."). Throws SqlError.
void DeleteOldHistory(Query& query, int days);

// Gives a session the time a change holds (ChangeInstant::time()): what it writes then belongs
// to that change's version. Throws SqlError.
void holdChangeTime(Connection& connection, const QString& time);

// Everything a change writes on one session while this lives carries one time, so the history
// shows it as one version: the session's clock is held at the moment the change began and
// released again when it ends.
class ChangeInstant {
public:
    explicit ChangeInstant(Query& query);
    ~ChangeInstant();
    ChangeInstant(const ChangeInstant&) = delete;
    ChangeInstant& operator=(const ChangeInstant&) = delete;

    // The held time as the session's timestamp variable takes it ("" when none could be held).
    const QString& time() const { return m_time; }

private:
    Query& m_query;
    QString m_time;
};

} // namespace vornelda
