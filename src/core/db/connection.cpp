/*
 * Wraps one named Qt MySQL database handle per Connection and runs SQL through Query, which keeps
 * each result as text cells in memory. When text rows are wanted, Query::exec first tries the
 * client library directly and falls back to QSqlQuery when a column type needs the driver. Each
 * run adds to a statement counter shared with copies of the connection. When the session is lost,
 * exec reconnects and repeats the statement once. Inside a transaction it throws
 * ConnectionLostError instead, since the server has undone that transaction. Rows are then read by
 * 1-based record number or through the current row.
 */
#include "core/db/connection.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <mysql.h>

using namespace Qt::StringLiterals;

namespace vornelda {

SqlError::SqlError(QString sql, QString message)
    : std::runtime_error(message.toStdString()), m_sql(std::move(sql)), m_message(std::move(message))
{
}

ConnectionLostError::ConnectionLostError(QString sql, QString message)
    : std::runtime_error(message.toStdString()), m_sql(std::move(sql)), m_message(std::move(message))
{
}

namespace {
QAtomicInteger<quint64> g_connectionNumber;

// Client and server error codes that mean the session is gone, not that the statement is wrong.
bool isConnectionLost(const QString& nativeCode)
{
    static const QStringList codes = {u"2006"_s, u"2013"_s, u"2055"_s,
                                      u"1927"_s, u"4031"_s, u"2003"_s};
    return codes.contains(nativeCode.trimmed());
}
} // namespace

// Qt's database registry needs distinct names, so each connection takes a number from an atomic
// counter. Copies pass in the original's statement counter, and a fresh counter is made when none
// is given.
Connection::Connection(ConnectionSettings settings, std::shared_ptr<StatementCounter> counter)
    : m_settings(std::move(settings)), m_counter(counter ? std::move(counter) : std::make_shared<StatementCounter>()),
      m_name(u"vornelda-%1"_s.arg(g_connectionNumber.fetchAndAddRelaxed(1)))
{
    m_db = QSqlDatabase::addDatabase(u"QMYSQL"_s, m_name);
}

// The handle is released before removeDatabase, so no QSqlDatabase still refers to the name when
// it is removed.
Connection::~Connection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// Closes any earlier session first, so reconnect applies every setting again. Compression is
// requested only when isOfficeLan is false for the server, and read and write timeouts only when
// they are positive. If the session settings fail, the connection is closed and false is returned,
// with lastError set.
bool Connection::connect()
{
    m_db.close();
    m_db.setHostName(m_settings.server);
    m_db.setPort(m_settings.port);
    m_db.setUserName(m_settings.user);
    m_db.setPassword(m_settings.password);
    m_db.setDatabaseName(m_settings.database);
    QStringList options;
    if (!isOfficeLan(m_settings.server))
        options << u"CLIENT_COMPRESS=1"_s;
    const ConnectionTimeouts& t = m_settings.timeouts;
    options << u"MYSQL_OPT_CONNECT_TIMEOUT=%1"_s.arg(t.connectFor(m_settings.server));
    if (t.read > 0)
        options << u"MYSQL_OPT_READ_TIMEOUT=%1"_s.arg(t.read);
    if (t.write > 0)
        options << u"MYSQL_OPT_WRITE_TIMEOUT=%1"_s.arg(t.write);
    m_db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!m_db.open()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    if (!applySessionSettings()) {
        m_db.close();
        return false;
    }
    m_lastError.clear();
    // wasConnected stays true after a later loss. exec uses it to decide whether
    // stopWhenServerGone applies.
    m_wasConnected = true;
    return true;
}

bool Connection::applySessionSettings()
{
    // Unicode text throughout, and a non-strict sql_mode: an empty string for an
    // auto-increment key then asks for the next key, as every insert of the system expects.
    QSqlQuery q(m_db);
    for (const char* statement : {"SET NAMES utf8mb4", "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'"}) {
        if (!q.exec(QString::fromLatin1(statement))) {
            m_lastError = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool Connection::isConnected() const
{
    return m_db.isOpen();
}

// Clears the transaction flag together with the session, since a server rolls back an open
// transaction when its session ends.
void Connection::disconnect()
{
    m_inTransaction = false;
    m_db.close();
}

bool Connection::reconnect()
{
    return connect();
}

void Connection::beginTransaction()
{
    Query(*this).exec(u"START TRANSACTION;"_s);
    m_inTransaction = true;
}

void Connection::commit()
{
    Query(*this).exec(u"COMMIT;"_s);
    m_inTransaction = false;
}

// The flag is cleared before ROLLBACK is sent. If the rollback finds the session lost, exec
// therefore reconnects instead of throwing ConnectionLostError. When not connected, nothing is
// sent.
void Connection::rollback()
{
    m_inTransaction = false;
    if (isConnected())
        Query(*this).exec(u"ROLLBACK;"_s);
}

void Connection::loseTransaction()
{
    m_inTransaction = false;
    m_db.close();
}

// The copy has the same settings and shares the counter, but it is not connected.
std::unique_ptr<Connection> Connection::copy() const
{
    return std::make_unique<Connection>(m_settings, m_counter);
}

// Returns nullptr when the new session cannot be opened.
std::unique_ptr<Connection> Connection::openCopy() const
{
    auto c = copy();
    if (!c->connect())
        return nullptr;
    return c;
}

qint64 Connection::sessionId()
{
    Query q(*this);
    q.exec(u"SELECT CONNECTION_ID() AS cid;"_s);
    return q.value(u"cid"_s).toLongLong();
}

Query::Query(Connection& connection) : m_connection(connection) {}

namespace {

// The client library's session under the driver; nullptr when the driver holds none.
MYSQL* sessionHandle(QSqlDatabase& db)
{
    // The handle is used only when its type name is one of the two accepted. Anything else gives
    // nullptr, and runDirect then returns UseDriver.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver names the type after the library's struct ("st_mysql*") or its alias.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "st_mysql*") != 0 && qstrcmp(handle.typeName(), "MYSQL*") != 0))
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.constData());
}

// Columns whose text the driver hands over unchanged (the statements ask for high precision,
// so decimals and floating-point numbers come as the server wrote them too).
bool isPlainTextColumn(const MYSQL_FIELD& field)
{
    // A result that has any column type not listed here, such as a date, is read again through the
    // driver.
    switch (field.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
        // The driver reads whole numbers as numbers: leading zeros would not survive.
        return (field.flags & ZEROFILL_FLAG) == 0;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
    case MYSQL_TYPE_NULL:
        return true;
    default:
        return false;
    }
}

} // namespace

// Sends the UTF-8 text with mysql_real_query and stores the whole result. With no result set, the
// affected rows are recorded. If fields were expected but no result came back, that is an error.
// If any column is not plain text, UseDriver is returned, so the statement runs a second time
// through QSqlQuery.
Query::Direct Query::runDirect(const QString& sql, QString& error, QString& nativeCode)
{
    MYSQL* mysql = sessionHandle(m_connection.database());
    if (!mysql)
        return Direct::UseDriver;
    const QByteArray text = sql.toUtf8();
    if (mysql_real_query(mysql, text.constData(), static_cast<unsigned long>(text.size())) != 0) {
        error = QString::fromUtf8(mysql_error(mysql));
        nativeCode = QString::number(mysql_errno(mysql));
        return Direct::Failed;
    }
    MYSQL_RES* result = mysql_store_result(mysql);
    if (!result) {
        if (mysql_field_count(mysql) != 0) {
            error = QString::fromUtf8(mysql_error(mysql));
            nativeCode = QString::number(mysql_errno(mysql));
            return Direct::Failed;
        }
        m_rowsAffected = static_cast<int>(mysql_affected_rows(mysql));
        return Direct::Done;
    }
    // Frees the stored result on every return below, including the early UseDriver.
    struct Release {
        MYSQL_RES* result;
        ~Release() { mysql_free_result(result); }
    } release{result};
    const unsigned n = mysql_num_fields(result);
    const MYSQL_FIELD* fields = mysql_fetch_fields(result);
    for (unsigned i = 0; i < n; ++i)
        if (!isPlainTextColumn(fields[i]))
            return Direct::UseDriver; // a plain SELECT: the driver reads it again
    m_columns.reserve(n);
    for (unsigned i = 0; i < n; ++i)
        m_columns.append(QString::fromUtf8(fields[i].name, fields[i].name_length));
    // Cells are stored row-major: cell (r, c) sits at r*n + c, so with 3 columns the first cell of
    // the third row is at index 6. A NULL cell stays an empty string with its flag set, and an
    // empty string stays empty without one.
    const auto cells = static_cast<qsizetype>(mysql_num_rows(result)) * n;
    m_cells.resize(cells);
    m_nulls.resize(cells);
    qsizetype at = 0;
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (unsigned i = 0; i < n; ++i, ++at) {
            if (!row[i])
                m_nulls[at] = true;
            else if (lengths[i] > 0)
                m_cells[at] = QString::fromUtf8(row[i], static_cast<qsizetype>(lengths[i]));
        }
        ++m_rowCount;
    }
    return Direct::Done;
}

// The counter goes up once per attempt that reaches the server. After UseDriver, the rows are
// cleared and only the driver run is counted.
bool Query::runOnce(const QString& sql, QString& error, QString& nativeCode)
{
    if (m_textRows) {
        switch (runDirect(sql, error, nativeCode)) {
        case Direct::Done:
            m_connection.counter()->add();
            return true;
        case Direct::Failed:
            m_connection.counter()->add();
            // A failure that leaves the session closed is given code 2006, which isConnectionLost
            // accepts, so exec treats it as a lost session.
            if (!m_connection.isConnected())
                nativeCode = u"2006"_s;
            return false;
        case Direct::UseDriver:
            clearRows();
            break;
        }
    }
    m_connection.counter()->add();
    QSqlQuery q(m_connection.database());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql)) {
        // Prefers the server's message and falls back to the driver's full text when the server
        // gave none.
        error = q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText();
        nativeCode = q.lastError().nativeErrorCode();
        if (!m_connection.isConnected())
            nativeCode = u"2006"_s;
        return false;
    }
    // Affected rows are recorded only for statements that are not SELECT, and only SELECT results
    // fill the cells.
    m_rowsAffected = q.isSelect() ? 0 : q.numRowsAffected();
    if (q.isSelect()) {
        const QSqlRecord record = q.record();
        m_columns.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            m_columns.append(record.fieldName(i));
        const int n = record.count();
        while (q.next()) {
            for (int i = 0; i < n; ++i) {
                const QVariant v = q.value(i);
                m_nulls.append(v.isNull());
                m_cells.append(v.isNull() ? QString() : v.toString());
            }
            ++m_rowCount;
        }
    }
    return true;
}

void Query::clearRows()
{
    m_columns.clear();
    m_cells.clear();
    m_nulls.clear();
    m_rowCount = 0;
}

// A failure inside a transaction with the session gone closes the session and throws
// ConnectionLostError at once. Outside a transaction, exec reconnects and repeats once. When
// stopWhenServerGone is set and the connection had succeeded before, a failed reconnect or a
// repeat that loses the session again throws ConnectionLostError. Any other failure ends as
// SqlError. On success the cursor is on record 1, or 0 when there are no rows.
void Query::exec(const QString& sql)
{
    m_sql = sql;
    clearRows();
    m_current = 0;
    m_rowsAffected = 0;
    QString error, code;
    // When not connected at the start, nothing is attempted, and the branch below opens the
    // session before the single run.
    bool ok = m_connection.isConnected() && runOnce(sql, error, code);
    if (!ok && m_connection.inTransaction() && (!m_connection.isConnected() || isConnectionLost(code))) {
        // The server undid the transaction with the session: nothing is repeated.
        m_connection.loseTransaction();
        throw ConnectionLostError(sql, error.isEmpty() ? u"Not connected"_s : error);
    }
    if (!ok && (!m_connection.isConnected() || isConnectionLost(code))) {
        // The session was lost: open it again without asking and repeat the statement.
        clearRows();
        const bool stop = m_connection.wasConnected() && m_connection.settings().stopWhenServerGone;
        if (m_connection.reconnect()) {
            ok = runOnce(sql, error, code);
            if (!ok && stop && (!m_connection.isConnected() || isConnectionLost(code)))
                throw ConnectionLostError(sql, error);
        } else {
            error = m_connection.lastError().isEmpty() ? u"Not connected"_s : m_connection.lastError();
            if (stop)
                throw ConnectionLostError(sql, error);
        }
    }
    if (!ok)
        throw SqlError(sql, error);
    m_current = isEmpty() ? 0 : 1;
}

// An exact name match wins, then the first case-insensitive match, and -1 when neither exists.
int Query::columnIndex(const QString& name) const
{
    const int exact = static_cast<int>(m_columns.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Query::value(const QString& column) const
{
    return value(m_current, column);
}

// Reads the current row. With no current row, or an index outside the columns, the result is an
// empty string.
QString Query::value(int column) const
{
    if (eof() || column < 0 || column >= m_columns.size())
        return QString();
    return cell(m_current - 1, column);
}

// Record numbers are 1-based. An unknown column or a record out of range gives an empty string,
// which looks the same as an empty or NULL cell.
QString Query::value(int recNo, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0 || recNo < 1 || recNo > recordCount())
        return QString();
    return cell(recNo - 1, c);
}

QStringList Query::columnValues(const QString& column) const
{
    QStringList values;
    values.reserve(recordCount());
    const int c = columnIndex(column);
    for (int r = 0; r < m_rowCount; ++r)
        values.append(c < 0 ? QString() : cell(r, c));
    return values;
}

// An unknown column, or having no current row, counts as NULL.
bool Query::isNull(const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0 || eof())
        return true;
    return m_nulls[qsizetype(m_current - 1) * m_columns.size() + c];
}

namespace {

// "true" in any letter case, or any integer other than zero, is true, with surrounding spaces
// ignored. "yes", "" and "0" are false.
bool flagValue(const QString& text)
{
    const QString v = text.trimmed();
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok && n != 0;
}

} // namespace

bool Query::boolValue(const QString& column) const
{
    return flagValue(value(column));
}

bool Query::boolValue(int recNo, const QString& column) const
{
    return flagValue(value(recNo, column));
}

} // namespace vornelda
