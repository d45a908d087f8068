/*
 * Reads the database's column descriptions from information_schema and checks values against them
 * before a write. Each column is sorted into a kind, and checkValue sends it to a text, integer,
 * decimal or float check that returns a Hungarian refusal message or nullopt. ColumnLimits keys
 * its columns by lower-cased "table.column", so lookups ignore letter case. columnLimits keeps the
 * set on the connection, and checkValues walks the values in order and stops at the first refusal.
 * After the write, writeWarnings reads the server's warnings and drops the empty-key warning of
 * the table's auto-increment column.
 */
#include "core/db/columnlimits.h"

#include "core/db/connection.h"

#include <QRegularExpression>
#include <functional>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Both parts are lower-cased so that find and the prefix scans in autoIncrementColumn and columns
// match names in any case: "Items" and "ID" give "items.id".
QString key(const QString& table, const QString& column)
{
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

// Maps the lower-cased DATA_TYPE to the check to run. Any unlisted type, such as a date or ENUM,
// becomes Other and is never checked. The caller must lower-case the name first, since the lists
// hold lower-case names only.
ColumnLimit::Kind kindOf(const QString& dataType)
{
    static const QStringList texts = {u"char"_s,     u"varchar"_s,  u"tinytext"_s,   u"text"_s,
                                      u"mediumtext"_s, u"longtext"_s, u"tinyblob"_s,   u"blob"_s,
                                      u"mediumblob"_s, u"longblob"_s, u"binary"_s,     u"varbinary"_s};
    static const QStringList integers = {u"tinyint"_s, u"smallint"_s, u"mediumint"_s,
                                         u"int"_s,     u"integer"_s,  u"bigint"_s};
    if (texts.contains(dataType))
        return ColumnLimit::Kind::Text;
    if (integers.contains(dataType))
        return ColumnLimit::Kind::Integer;
    if (dataType == QLatin1String("decimal") || dataType == QLatin1String("numeric"))
        return ColumnLimit::Kind::Decimal;
    if (dataType == QLatin1String("float") || dataType == QLatin1String("double")
        || dataType == QLatin1String("real"))
        return ColumnLimit::Kind::Float;
    return ColumnLimit::Kind::Other;
}

// CHAR and VARCHAR count characters; every other text kind counts bytes.
bool countsCharacters(const QString& dataType)
{
    return dataType == QLatin1String("char") || dataType == QLatin1String("varchar");
}

// Counts code points rather than UTF-16 units, so a surrogate pair such as an emoji counts once,
// as the server counts CHAR and VARCHAR lengths. An unpaired surrogate still counts as one.
qint64 codePoints(const QString& value)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

// The prefix covers utf8, utf8mb3 and utf8mb4 alike.
bool isUtf8(const QString& charset)
{
    return charset.startsWith(QLatin1String("utf8"));
}

// Character sets that take one byte per character, so for them the byte count equals the
// code-point count.
bool isSingleByte(const QString& charset)
{
    static const QStringList single = {
        u"latin1"_s, u"latin2"_s, u"latin5"_s, u"latin7"_s, u"ascii"_s,   u"cp1250"_s,  u"cp1251"_s,
        u"cp1256"_s, u"cp1257"_s, u"cp850"_s,  u"cp852"_s,  u"cp866"_s,   u"koi8r"_s,   u"koi8u"_s,
        u"greek"_s,  u"hebrew"_s, u"armscii8"_s, u"swe7"_s, u"dec8"_s,    u"hp8"_s,     u"keybcs2"_s,
        u"macce"_s,  u"macroman"_s, u"geostd8"_s, u"tis620"_s};
    return single.contains(charset);
}

// The bytes the value takes in a column of this character set (the server's reckoning).
qint64 bytesIn(const QString& charset, const QString& value)
{
    // For "héllo" this gives 6 bytes in utf8mb4, against 5 in latin1 through the single-byte
    // branch.
    if (charset.isEmpty() || isUtf8(charset))
        return value.toUtf8().size(); // binary columns get the UTF-8 the connection sends
    if (isSingleByte(charset))
        return codePoints(value);
    // These sets take two bytes per UTF-16 unit, so a surrogate pair counts as four bytes.
    if (charset == QLatin1String("ucs2") || charset == QLatin1String("utf16") || charset == QLatin1String("utf16le"))
        return qint64(value.size()) * 2;
    if (charset == QLatin1String("utf32"))
        return codePoints(value) * 4;
    // Any other set is reckoned as UTF-8 bytes.
    return value.toUtf8().size();
}

// Characters of Windows-1252 beyond Latin-1, which MariaDB's latin1 stores.
bool inWindows1252(char32_t c)
{
    // ASCII and the upper half of Latin-1 always fit, and the table below holds the remaining code
    // points this test accepts.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    static const char32_t extra[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                     0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
                                     0x81,   0x8D,   0x8F,   0x90,   0x9D};
    for (char32_t e : extra)
        if (c == e)
            return true;
    return false;
}

// The first character the column's character set cannot hold; nullopt when all fit or the
// set is not one checked here.
std::optional<char32_t> unstorableCharacter(const QString& charset, const QString& value)
{
    // Only utf8mb3/utf8, ucs2, latin1 and ascii have a test. utf8mb4 and every other set return
    // nullopt without scanning. For utf8mb3, anything above U+FFFF, such as an emoji, is refused.
    std::function<bool(char32_t)> fits;
    if (charset == QLatin1String("utf8mb3") || charset == QLatin1String("utf8") || charset == QLatin1String("ucs2"))
        fits = [](char32_t c) { return c <= 0xFFFF; };
    else if (charset == QLatin1String("latin1"))
        fits = inWindows1252;
    else if (charset == QLatin1String("ascii"))
        fits = [](char32_t c) { return c < 0x80; };
    else
        return std::nullopt;
    // toUcs4 joins surrogate pairs, so the reported character is the whole code point and never
    // half a pair.
    for (char32_t c : value.toUcs4())
        if (!fits(c))
            return c;
    return std::nullopt;
}

} // namespace

// Scans by hand and not with a regular expression. For "-007.50" the sign is skipped, the whole
// digits "007" and the fraction "50" are measured, and trimming gives "7" and "5". A final "\n" is
// dropped first, so "12.5\n" parses like "12.5".
std::optional<DecimalText> decimalText(const QString& value)
{
    // [+-]?[0-9]*(\.[0-9]*)? with at least one digit, and nothing after it but one final line
    // feed (where a regular expression's "$" matches too).
    const QChar* data = value.constData();
    qsizetype size = value.size();
    if (size > 0 && data[size - 1] == QLatin1Char('\n'))
        --size;
    qsizetype i = 0;
    // Advances the shared index i over digits and returns how many it passed.
    const auto digitsFrom = [&](qsizetype from) {
        while (i < size && data[i] >= QLatin1Char('0') && data[i] <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    const bool minus = size > 0 && data[0] == QLatin1Char('-');
    if (size > 0 && (minus || data[0] == QLatin1Char('+')))
        ++i;
    const qsizetype wholeStart = i;
    const qsizetype wholeLength = digitsFrom(wholeStart);
    qsizetype fractionStart = i;
    qsizetype fractionLength = 0;
    if (i < size && data[i] == QLatin1Char('.')) {
        fractionStart = ++i;
        fractionLength = digitsFrom(fractionStart);
    }
    // Rejects trailing text ("1.2x") and a lone sign or point ("-", "."), since neither has a
    // digit.
    if (i != size || (wholeLength == 0 && fractionLength == 0))
        return std::nullopt;
    // Without the zeros before the whole part and after the fraction.
    qsizetype wholeFrom = wholeStart;
    while (wholeFrom < wholeStart + wholeLength && data[wholeFrom] == QLatin1Char('0'))
        ++wholeFrom;
    qsizetype fractionEnd = fractionStart + fractionLength;
    while (fractionEnd > fractionStart && data[fractionEnd - 1] == QLatin1Char('0'))
        --fractionEnd;
    DecimalText parts;
    parts.whole = value.mid(wholeFrom, wholeStart + wholeLength - wholeFrom);
    parts.fraction = value.mid(fractionStart, fractionEnd - fractionStart);
    // A number is negative only when it is not zero, so "-0.00" gives empty parts and negative
    // false.
    parts.negative = minus && !parts.isZero();
    return parts;
}

// A value longer than 40 characters keeps its first 40 plus an ellipsis so the message stays
// short. An empty value is shown as a word, without quotes.
QString shownValue(const QString& value)
{
    if (value.isEmpty())
        return u"üres"_s;
    const qsizetype most = 40;
    const QString cut = value.size() > most ? value.left(most) + u"…"_s : value;
    return u"„"_s + cut + u"”"_s;
}

namespace {

// Holds the bounds as magnitudes so that the full unsigned 64-bit range fits. A signed TINYINT
// gives 127 and 128, and an unsigned one gives 255 and 0.
struct IntegerRange {
    qulonglong positive; // largest allowed value
    qulonglong negative; // largest allowed magnitude below zero
};

// INT, INTEGER and any unlisted name stay at 32 bits. The unsigned 64-bit case is handled apart,
// since shifting by 64 is undefined.
IntegerRange integerRange(const QString& dataType, bool isUnsigned)
{
    int bits = 32;
    if (dataType == QLatin1String("tinyint"))
        bits = 8;
    else if (dataType == QLatin1String("smallint"))
        bits = 16;
    else if (dataType == QLatin1String("mediumint"))
        bits = 24;
    else if (dataType == QLatin1String("bigint"))
        bits = 64;
    if (isUnsigned) {
        const qulonglong max = bits == 64 ? std::numeric_limits<qulonglong>::max() : (qulonglong(1) << bits) - 1;
        return {max, 0};
    }
    // For a signed type of 16 bits, half is 32768, which gives 32767 above zero and 32768 below.
    const qulonglong half = qulonglong(1) << (bits - 1);
    return {half - 1, half};
}

QString rangeText(const QString& label, const QString& least, const QString& most, const QString& value)
{
    return withArticle(label) + u" legalább "_s + least + u" és legfeljebb "_s + most + u" lehet (most "_s
        + shownValue(value) + u")."_s;
}

// Accepts digits with an optional sign and an optional point followed only by zeros, so "12.00"
// passes as 12. A value that is still a number ("1.5", "1e3") gets the whole-number message, and
// any other text gets the number-only message.
std::optional<QString> checkInteger(const ColumnLimit& c, const QString& value, const QString& label)
{
    static const QRegularExpression number(u"^([+-]?)([0-9]+)(?:\\.0*)?$"_s);
    static const QRegularExpression anyNumber(u"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    const QRegularExpressionMatch m = number.match(value);
    if (!m.hasMatch()) {
        if (anyNumber.match(value).hasMatch())
            return withArticle(label) + u" csak egész szám lehet (most "_s + shownValue(value) + u")."_s;
        return withArticle(label) + u" csak szám lehet (most "_s + shownValue(value) + u")."_s;
    }
    const IntegerRange range = integerRange(c.dataType, c.isUnsigned);
    const bool negative = m.captured(1) == QLatin1String("-");
    QString digits = m.captured(2);
    // Leading zeros are stripped before conversion. A magnitude too large for 64 bits makes
    // toULongLong fail, which leaves ok false, and the value is then reported as out of range.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok);
    // Negative values are compared with the magnitude bound, so "-0" still passes in an unsigned
    // column, where range.negative is 0.
    const bool fits = ok && (negative ? magnitude <= range.negative : magnitude <= range.positive);
    if (fits)
        return std::nullopt;
    // The lower bound is shown as 0 for unsigned columns and otherwise as minus the magnitude, for
    // example "-128" for a signed TINYINT.
    const QString least = range.negative == 0 ? u"0"_s : u"-"_s + QString::number(range.negative);
    return rangeText(label, least, QString::number(range.positive), value);
}

// A DECIMAL(p,s) column takes at most s decimals and p−s whole digits. Digits are counted after
// decimalText trims zeros, so "1.50" fits a scale of 1 and "007" counts as one whole digit.
std::optional<QString> checkDecimal(const ColumnLimit& c, const QString& value, const QString& label)
{
    const std::optional<DecimalText> number = decimalText(value);
    if (!number)
        return withArticle(label) + u" csak szám lehet (most "_s + shownValue(value) + u")."_s;
    const QString& whole = number->whole;
    const QString& fraction = number->fraction;
    if (fraction.size() > c.scale)
        return withArticle(label) + u" legfeljebb "_s + QString::number(c.scale)
            + u" tizedesjegyet tartalmazhat (most "_s + QString::number(fraction.size()) + u")."_s;
    // Too many whole digits, or a negative value in an unsigned column, reports the range.
    // DECIMAL(5,2) shows -999.99 to 999.99. When p equals s, the whole part is "0", so
    // DECIMAL(2,2) shows 0.99 as its bound.
    if (whole.size() > c.precision - c.scale || (number->negative && c.isUnsigned)) {
        QString most = QString(qMax(c.precision - c.scale, 1), QLatin1Char('9'));
        if (c.precision - c.scale == 0)
            most = u"0"_s;
        if (c.scale > 0)
            most += QLatin1Char('.') + QString(c.scale, QLatin1Char('9'));
        return rangeText(label, c.isUnsigned ? u"0"_s : u"-"_s + most, most, value);
    }
    return std::nullopt;
}

std::optional<QString> checkFloat(const ColumnLimit& c, const QString& value, const QString& label)
{
    static const QRegularExpression number(u"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    bool ok = false;
    const double v = number.match(value).hasMatch() ? value.toDouble(&ok) : 0.0;
    if (!ok)
        return withArticle(label) + u" csak szám lehet (most "_s + shownValue(value) + u")."_s;
    const double most = c.dataType == QLatin1String("float") ? 3.402823466e38 : std::numeric_limits<double>::max();
    if (!std::isfinite(v) || std::fabs(v) > most || (c.isUnsigned && v < 0))
        return rangeText(label, c.isUnsigned ? u"0"_s : QString::number(-most, 'g', 10),
                         QString::number(most, 'g', 10), value);
    return std::nullopt;
}

// CHAR and VARCHAR with a character limit are measured in code points against maxCharacters. Every
// other text column, binary ones included, is measured in bytes of its character set against
// maxBytes. The character-set test runs only after the length test passes. So a short value can
// still be refused for one character its column cannot store.
std::optional<QString> checkText(const ColumnLimit& c, const QString& value, const QString& label)
{
    if (c.maxCharacters >= 0 && countsCharacters(c.dataType)) {
        const qint64 n = codePoints(value);
        if (n > c.maxCharacters)
            return withArticle(label) + u" legfeljebb "_s + QString::number(c.maxCharacters)
                + u" karakter lehet (most "_s + QString::number(n) + u")."_s;
    } else if (c.maxBytes >= 0) {
        const qint64 n = bytesIn(c.characterSet, value);
        if (n > c.maxBytes)
            return withArticle(label) + u" legfeljebb "_s + QString::number(c.maxBytes)
                + u" bájt lehet (most "_s + QString::number(n) + u" bájt)."_s;
    }
    if (const std::optional<char32_t> bad = unstorableCharacter(c.characterSet, value))
        return withArticle(label) + u" nem tartalmazhatja ezt a karaktert: „"_s
            + QString::fromUcs4(&*bad, 1) + u"”."_s;
    return std::nullopt;
}

} // namespace

// A later column with the same lower-cased table and column name replaces an earlier one.
ColumnLimits::ColumnLimits(const QList<ColumnLimit>& columns)
{
    for (const ColumnLimit& c : columns)
        m_columns.insert(key(c.table, c.column), c);
}

// Rows are read by 1-based record number. A NULL length makes toLongLong fail, which keeps the -1
// "no limit" default. A NULL precision or scale becomes 0 through toInt.
std::shared_ptr<const ColumnLimits> ColumnLimits::read(Connection& connection)
{
    Query query(connection);
    query.exec(u"SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH, "
               "CHARACTER_OCTET_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, CHARACTER_SET_NAME, EXTRA, ORDINAL_POSITION "
               "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE();"_s);
    QList<ColumnLimit> columns;
    columns.reserve(query.recordCount());
    for (int r = 1; r <= query.recordCount(); ++r) {
        ColumnLimit c;
        c.table = query.value(r, u"TABLE_NAME"_s);
        c.column = query.value(r, u"COLUMN_NAME"_s);
        c.dataType = query.value(r, u"DATA_TYPE"_s).toLower();
        c.columnType = query.value(r, u"COLUMN_TYPE"_s).toLower();
        c.kind = kindOf(c.dataType);
        c.characterSet = query.value(r, u"CHARACTER_SET_NAME"_s).toLower();
        bool ok = false;
        const qint64 characters = query.value(r, u"CHARACTER_MAXIMUM_LENGTH"_s).toLongLong(&ok);
        if (ok)
            c.maxCharacters = characters;
        const qint64 bytes = query.value(r, u"CHARACTER_OCTET_LENGTH"_s).toLongLong(&ok);
        if (ok)
            c.maxBytes = bytes;
        // For BINARY and VARBINARY the server's length is in bytes, so it is moved to maxBytes.
        // This also sends checkText to the byte count, with an empty character set counted as
        // UTF-8 bytes.
        if (c.dataType == QLatin1String("binary") || c.dataType == QLatin1String("varbinary")) {
            c.maxBytes = c.maxCharacters; // their length is in bytes
            c.maxCharacters = -1;
        }
        c.precision = query.value(r, u"NUMERIC_PRECISION"_s).toInt();
        c.scale = query.value(r, u"NUMERIC_SCALE"_s).toInt();
        // The unsigned flag is read from the COLUMN_TYPE text, because DATA_TYPE does not carry
        // it.
        c.isUnsigned = c.columnType.contains(QLatin1String("unsigned"));
        c.autoIncrement = query.value(r, u"EXTRA"_s).contains(QLatin1String("auto_increment"), Qt::CaseInsensitive);
        c.position = query.value(r, u"ORDINAL_POSITION"_s).toInt();
        columns.append(c);
    }
    return std::make_shared<const ColumnLimits>(columns);
}

// The pointer points into the hash. m_columns is filled only by the constructor, so the pointer
// stays valid for the lifetime of this ColumnLimits.
const ColumnLimit* ColumnLimits::find(const QString& table, const QString& column) const
{
    const auto it = m_columns.constFind(key(table, column));
    return it == m_columns.constEnd() ? nullptr : &*it;
}

// Returns the first auto-increment column in hash order. The prefix ends with the dot, so a table
// "item" never matches columns of "items".
QString ColumnLimits::autoIncrementColumn(const QString& table) const
{
    const QString prefix = table.toLower() + QLatin1Char('.');
    for (auto it = m_columns.constBegin(); it != m_columns.constEnd(); ++it)
        if (it->autoIncrement && it.key().startsWith(prefix))
            return it->column;
    return QString();
}

// The hash keeps no order, so the table's columns are collected and sorted by ORDINAL_POSITION,
// which gives the order of a positional INSERT.
QStringList ColumnLimits::columns(const QString& table) const
{
    const QString prefix = table.toLower() + QLatin1Char('.');
    QList<const ColumnLimit*> found;
    for (auto it = m_columns.constBegin(); it != m_columns.constEnd(); ++it)
        if (it.key().startsWith(prefix))
            found.append(&*it);
    std::sort(found.begin(), found.end(), [](const ColumnLimit* a, const ColumnLimit* b) { return a->position < b->position; });
    QStringList names;
    for (const ColumnLimit* c : std::as_const(found))
        names.append(c->column);
    return names;
}

// Pairs the i-th value with the i-th column and stops at the shorter list. Surplus values get no
// entry, and neither do columns past the last value.
QList<ColumnValue> valuesInColumnOrder(const ColumnLimits& limits, const QString& table, const QStringList& values,
                                       const QStringList& labels)
{
    const QStringList names = limits.columns(table);
    QList<ColumnValue> result;
    for (qsizetype i = 0; i < values.size() && i < names.size(); ++i) {
        const QString label = i < labels.size() && !labels[i].isEmpty() ? labels[i] : names[i];
        result.append({names[i], values[i], label});
    }
    return result;
}

// The shared pointer is kept on the connection, so a successful read happens once per connection.
// On SqlError a function-static empty set is returned and nothing is stored, so the next call
// reads again.
const ColumnLimits& columnLimits(Connection& connection)
{
    std::shared_ptr<const ColumnLimits>& kept = connection.columnLimitsCache();
    if (!kept) {
        try {
            kept = ColumnLimits::read(connection);
        } catch (const SqlError&) {
            static const ColumnLimits none;
            return none;
        }
    }
    return *kept;
}

// Only the first letter is tested, upper- or lower-case and accented vowels included. "év" gives
// "Az év" and "név" gives "A név". An empty label gets "A ".
QString withArticle(const QString& label)
{
    static const QString vowels = u"aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ"_s;
    const bool vowel = !label.isEmpty() && vowels.contains(label.at(0));
    return (vowel ? u"Az "_s : u"A "_s) + label;
}

// Other kinds, such as dates, ENUM and SET, fall through and always pass.
std::optional<QString> checkValue(const ColumnLimit& column, const QString& value, const QString& fieldLabel)
{
    switch (column.kind) {
    case ColumnLimit::Kind::Text: return checkText(column, value, fieldLabel);
    case ColumnLimit::Kind::Integer: return checkInteger(column, value, fieldLabel);
    case ColumnLimit::Kind::Decimal: return checkDecimal(column, value, fieldLabel);
    case ColumnLimit::Kind::Float: return checkFloat(column, value, fieldLabel);
    case ColumnLimit::Kind::Other: break;
    }
    return std::nullopt;
}

// Returns at the first value that fails, so only one message comes back even when several values
// do not fit.
std::optional<QString> checkValues(const ColumnLimits& limits, const QString& table, const QList<ColumnValue>& values)
{
    for (const ColumnValue& v : values) {
        const ColumnLimit* column = limits.find(table, v.column);
        if (!column || (column->autoIncrement && v.value.isEmpty()))
            continue;
        if (std::optional<QString> refusal = checkValue(*column, v.value, v.fieldLabel))
            return refusal;
    }
    return std::nullopt;
}

std::optional<QString> checkValues(Connection& connection, const QString& table, const QList<ColumnValue>& values)
{
    return checkValues(columnLimits(connection), table, values);
}

// Each warning row becomes "Level Code: Message". A 1366 warning about an empty integer value is
// dropped only when the column named in its message is the table's auto-increment column. The name
// is taken from either the backquoted or the single-quoted form of the message.
QStringList writeWarnings(Connection& connection, const QString& table)
{
    static const QRegularExpression columnName(u"for column (?:`[^`]*`\\.)*`([^`]*)`|for column '([^']*)'"_s);
    Query query(connection);
    query.exec(u"SHOW WARNINGS;"_s);
    QString key;
    bool keyKnown = false;
    QStringList warnings;
    for (int r = 1; r <= query.recordCount(); ++r) {
        const QString code = query.value(r, u"Code"_s);
        const QString message = query.value(r, u"Message"_s);
        if (code == QLatin1String("1366") && message.startsWith(QLatin1String("Incorrect integer value: ''"))) {
            // The auto-increment column is looked up once, at the first such warning, so a
            // statement without one never needs the limits.
            if (!keyKnown) {
                key = columnLimits(connection).autoIncrementColumn(table);
                keyKnown = true;
            }
            const QRegularExpressionMatch m = columnName.match(message);
            const QString column = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            // When the table has no auto-increment column, key is empty and the warning is kept.
            if (!key.isEmpty() && column.compare(key, Qt::CaseInsensitive) == 0)
                continue;
        }
        warnings.append(query.value(r, u"Level"_s) + QLatin1Char(' ') + code + u": "_s + message);
    }
    return warnings;
}

} // namespace vornelda
