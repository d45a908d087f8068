#pragma once

// What a column of the database can hold, and the check every statement that writes what a
// user typed or imported makes before it runs. The session's sql_mode is not strict (an
// empty key '' must ask for the next key), so the server would otherwise cut a long text or
// turn a word into 0 and say so only in a warning nobody reads.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;

// One column as information_schema.COLUMNS describes it.
struct ColumnLimit {
    enum class Kind {
        Text,    // CHAR, VARCHAR, the TEXT and BLOB kinds, BINARY, VARBINARY
        Integer, // TINYINT ... BIGINT, optionally UNSIGNED
        Decimal, // DECIMAL / NUMERIC with precision and scale
        Float,   // FLOAT, DOUBLE
        Other,   // dates, ENUM, SET, ...: not checked here
    };

    QString table;
    QString column;
    QString dataType;   // "varchar", "int", ...
    QString columnType; // "varchar(255)", "tinyint(1) unsigned", ...
    Kind kind = Kind::Other;
    // Text: at most this many characters (code points, as the server counts them for
    // CHAR and VARCHAR) or bytes (the TEXT and BLOB kinds, BINARY, VARBINARY); -1: no limit.
    qint64 maxCharacters = -1;
    qint64 maxBytes = -1;
    QString characterSet; // "utf8mb4", "utf8mb3", "latin1", ...; empty for binary columns
    // Numbers.
    bool isUnsigned = false;
    int precision = 0;
    int scale = 0;
    bool autoIncrement = false;
    int position = 0; // ORDINAL_POSITION: 1 for the first column of the table
};

// The columns of the connection's database, read in one statement.
class ColumnLimits {
public:
    // Reads information_schema.COLUMNS of the current database; throws SqlError.
    static std::shared_ptr<const ColumnLimits> read(Connection& connection);
    // Built from given columns (tests of the check itself).
    explicit ColumnLimits(const QList<ColumnLimit>& columns = {});

    // The column, table and column names compared ignoring letter case; nullptr when the
    // database has no such column.
    const ColumnLimit* find(const QString& table, const QString& column) const;
    // The auto-increment key of the table; "" when it has none.
    QString autoIncrementColumn(const QString& table) const;
    // The table's column names in their order (the order of a positional INSERT).
    QStringList columns(const QString& table) const;
    bool isEmpty() const { return m_columns.isEmpty(); }

private:
    QHash<QString, ColumnLimit> m_columns; // "table.column", lower case
};

// The limits of the connection's database, read the first time they are needed on this
// connection and kept with it. When they cannot be read, an empty set is returned (and not
// kept, so the next check tries again): every value then passes, and the warnings check
// after the write is what remains.
const ColumnLimits& columnLimits(Connection& connection);

// A value about to be written: its column, the value as the statement will carry it, and
// how the window calls the field (a Hungarian noun such as "név", used in the message).
struct ColumnValue {
    QString column;
    QString value;
    QString fieldLabel;
};

// Why the value does not fit the column, as a message in the windows' language (for
// example "A név legfeljebb 255 karakter lehet (most 299)."); nullopt when it fits.
std::optional<QString> checkValue(const ColumnLimit& column, const QString& value, const QString& fieldLabel);

// The first value of `values` that does not fit its column of `table`, as its message;
// nullopt when every value fits. Columns the database does not have pass (the statement
// will fail on them anyway), and so does the empty key '' of an auto-increment column, which
// asks for the next key.
std::optional<QString> checkValues(const ColumnLimits& limits, const QString& table, const QList<ColumnValue>& values);
std::optional<QString> checkValues(Connection& connection, const QString& table, const QList<ColumnValue>& values);

// The values of a positional "INSERT INTO <table> VALUES (...)" paired with the table's
// columns in order, for checkValues; `labels` name the fields in the same order (a missing or
// empty label is the column's name). Values past the last column are left out.
QList<ColumnValue> valuesInColumnOrder(const ColumnLimits& limits, const QString& table, const QStringList& values,
                                       const QStringList& labels = {});

// The warnings and notes the server gave for the last statement on the connection, one text
// each ("Warning 1265: Data truncated for column 'x' at row 1"), without the one every
// insert of the system causes on purpose: the empty key '' of `table`'s auto-increment
// column. Runs "SHOW WARNINGS;"; throws SqlError.
QStringList writeWarnings(Connection& connection, const QString& table);

// A plain decimal number ("[+-]digits[.digits]", at least one digit) in parts: its sign, the
// whole digits without leading zeros and the decimals without trailing ones ("-007.50" gives
// "-", "7", "5"; zero has both empty); nullopt for any other text.
struct DecimalText {
    bool negative = false; // a "-" before a number other than zero
    QString whole;
    QString fraction;
    bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }
};
std::optional<DecimalText> decimalText(const QString& value);

// A value as the messages quote it: „value” (cut after 40 characters), or "üres" when empty.
QString shownValue(const QString& value);

// "A" or "Az" + " " + label: the Hungarian article the label takes at the start of a sentence.
QString withArticle(const QString& label);

} // namespace vornelda
