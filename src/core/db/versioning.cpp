/*
 * Manages the product tables' system-versioning history. It adds versioning to plain tables, reads
 * how many days of history to keep, and deletes older history. ChangeInstant reads the server
 * clock once and pins the session's timestamp to it until it is destroyed, so every write in
 * between carries one time.
 */
#include "core/db/versioning.h"

#include "core/base/settingsfile.h"
#include "core/base/sqlquote.h"
#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& versionedTables()
{
    static const QStringList tables{u"laptop_adatbazis"_s, u"fix_arak"_s, u"product_valuta"_s,
                                    u"product_raktaron"_s, u"product_categories"_s};
    return tables;
}

QStringList UpgradeProductHistory(Connection& connection)
{
    Query query(connection);
    // Only existing tables of type BASE TABLE are listed. MariaDB lists system-versioned tables as
    // 'SYSTEM VERSIONED', so tables that already have versioning are not returned, and neither are
    // missing ones.
    query.exec(u"SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
               "AND TABLE_TYPE='BASE TABLE' AND TABLE_NAME IN ("_s
               + sqlQuoteList(versionedTables()) + u");"_s);
    const QStringList plain = query.columnValues(u"TABLE_NAME"_s);
    QStringList upgraded;
    for (const QString& table : versionedTables()) {
        // Compared without letter case, since the server may report names in another case.
        if (!plain.contains(table, Qt::CaseInsensitive))
            continue;
        query.exec(u"ALTER TABLE "_s + sqlIdentifier(table) + u" ADD SYSTEM VERSIONING;"_s);
        upgraded << table;
    }
    return upgraded;
}

int historyKeepDays(const QString& applicationPath)
{
    constexpr int defaultDays = 365;
    // The first keep_days entry decides. A non-number or a value of 0 or less, such as "abc" or
    // "-5", gives 365.
    for (const auto& [key, value] : readSettingsFile(applicationPath + u"history.conf"_s)) {
        if (key != QLatin1String("keep_days"))
            continue;
        bool ok = false;
        const int days = value.toInt(&ok);
        return ok && days > 0 ? days : defaultDays;
    }
    return defaultDays;
}

void holdChangeTime(Connection& connection, const QString& time)
{
    // The time text is put into the statement as it stands. It must be a timestamp number like the
    // one ChangeInstant reads.
    Query(connection).exec(u"SET timestamp="_s + time + u";"_s);
}

void DeleteOldHistory(Query& query, int days)
{
    for (const QString& table : versionedTables())
        query.exec(u"DELETE HISTORY FROM "_s + sqlIdentifier(table) + u" BEFORE SYSTEM_TIME NOW(6) - INTERVAL "_s
                   + QString::number(days) + u" DAY;"_s);
}

ChangeInstant::ChangeInstant(Query& query) : m_query(query)
{
    try {
        // The server's own clock, with microseconds, read as text in the form that SET timestamp
        // accepts.
        m_query.exec(u"SELECT CAST(UNIX_TIMESTAMP(SYSDATE(6)) AS CHAR);"_s);
        const QString time = m_query.value(0);
        holdChangeTime(m_query.connection(), time);
        // m_time is set only after the hold succeeds. After a failure it stays empty, and the
        // destructor leaves the clock alone.
        m_time = time;
    } catch (const SqlError&) {
        // The change still runs; its statements then carry their own times.
    }
}

ChangeInstant::~ChangeInstant()
{
    if (m_time.isEmpty())
        return;
    try {
        // DEFAULT gives the session back the running clock.
        m_query.exec(u"SET timestamp=DEFAULT;"_s);
    } catch (...) {
        // A lost session forgets the held clock by itself.
    }
}

} // namespace vornelda
