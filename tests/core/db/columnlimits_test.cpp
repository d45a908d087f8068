/*
 * Tests the column check that compares values against limits read from the database, before a
 * write, and compares its verdict with what the server does to the same values. It covers per-type
 * limits on the probe table, limits read once per connection, writeWarnings ignoring an empty
 * auto-increment key, execWrite showing the server's warnings, pairing positional insert values
 * with columns, and the article put before field labels. Refusal messages are built from the label
 * given with each value.
 */
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/seams/writecheck.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// The probe table has one column of each kind the check handles; the table is utf8mb4, except for
// the latin1 and utf8mb3 names.
class ColumnLimitsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"CREATE TABLE probe ("
                 "  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,"
                 "  name VARCHAR(10) NOT NULL DEFAULT '',"
                 "  note TINYTEXT,"
                 "  flag TINYINT(1) NOT NULL DEFAULT 0,"
                 "  amount INT UNSIGNED NOT NULL DEFAULT 0,"
                 "  big BIGINT NOT NULL DEFAULT 0,"
                 "  price DECIMAL(6,2) NOT NULL DEFAULT 0,"
                 "  ratio DOUBLE NOT NULL DEFAULT 0,"
                 "  old_name VARCHAR(20) CHARACTER SET latin1 NOT NULL DEFAULT '',"
                 "  bmp_name VARCHAR(20) CHARACTER SET utf8mb3 NOT NULL DEFAULT '',"
                 "  code VARBINARY(4)"
                 ") DEFAULT CHARSET=utf8mb4;"_s);
    }
};

QString times(const QString& piece, int n)
{
    return piece.repeated(n);
}

struct Case {
    const char* column;
    QString value;
    QString refusal;     // "" when the value fits
    bool serverWarns;    // what the non-strict server does with it: a warning or note
};

// Every kind of column with values at and past its limit. The check must refuse what the
// server would change, and let through what it stores as given.
TEST_F(ColumnLimitsTest, ValuesAreCheckedAsTheServerStoresThem)
{
    // One character outside the BMP takes two UTF-16 units but counts once against a character
    // limit.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // VARCHAR(10) counts characters, so ten 'ő' or ten smiles fit. TINYTEXT counts 255 bytes, so
    // 127 two-byte 'ő' (254 bytes) fit and 128 (256) do not. DECIMAL(6,2) spans -9999.99 to
    // 9999.99 with two decimals. VARBINARY(4) takes 'őő' as four bytes but not five letters. In
    // 'árvíztűrő' the message names 'ű', the first character latin1 lacks.
    const std::vector<Case> cases = {
        {"name", u"abcdefghij"_s, QString(), false},
        {"name", u"abcdefghijk"_s, u"A név legfeljebb 10 karakter lehet (most 11)."_s, true},
        {"name", times(u"ő"_s, 10), QString(), false},
        {"name", times(smile, 10), QString(), false}, // a character outside the BMP counts once
        {"name", times(smile, 11), u"A név legfeljebb 10 karakter lehet (most 11)."_s, true},
        {"note", times(u"ő"_s, 127), QString(), false},
        {"note", times(u"ő"_s, 128), u"A megjegyzés legfeljebb 255 bájt lehet (most 256 bájt)."_s, true},
        {"flag", u"1"_s, QString(), false},
        {"flag", u"-128"_s, QString(), false},
        {"flag", u"2.0"_s, QString(), false},
        {"flag", u"igen"_s, u"A jelző csak szám lehet (most „igen”)."_s, true},
        {"flag", QString(), u"A jelző csak szám lehet (most üres)."_s, true},
        {"flag", u"128"_s, u"A jelző legalább -128 és legfeljebb 127 lehet (most „128”)."_s, true},
        {"flag", u"1.5"_s, u"A jelző csak egész szám lehet (most „1.5”)."_s, false}, // rounded without a word
        {"amount", u"4294967295"_s, QString(), false},
        {"amount", u"-1"_s, u"A mennyiség legalább 0 és legfeljebb 4294967295 lehet (most „-1”)."_s, true},
        {"big", u"9223372036854775807"_s, QString(), false},
        {"big", u"-9223372036854775808"_s, QString(), false},
        {"big", u"9223372036854775808"_s,
         u"A sorszám legalább -9223372036854775808 és legfeljebb 9223372036854775807 lehet "
         "(most „9223372036854775808”)."_s,
         true},
        {"price", u"1234.5"_s, QString(), false},
        {"price", u"-9999.99"_s, QString(), false},
        {"price", u"12.345"_s, u"Az ár legfeljebb 2 tizedesjegyet tartalmazhat (most 3)."_s, true},
        {"price", u"12345.6"_s, u"Az ár legalább -9999.99 és legfeljebb 9999.99 lehet (most „12345.6”)."_s, true},
        {"price", u"1,5"_s, u"Az ár csak szám lehet (most „1,5”)."_s, true},
        {"ratio", u"1e3"_s, QString(), false},
        {"ratio", u"-2.5"_s, QString(), false},
        {"ratio", u"x"_s, u"Az arány csak szám lehet (most „x”)."_s, true},
        {"old_name", u"Café €"_s, QString(), false},
        {"old_name", u"árvíztűrő"_s, u"A régi név nem tartalmazhatja ezt a karaktert: „ű”."_s, true},
        {"bmp_name", u"tükörfúrógép"_s, QString(), false},
        {"bmp_name", u"ok "_s + smile, u"A rövid név nem tartalmazhatja ezt a karaktert: „"_s + smile + u"”."_s, true},
        {"code", u"őő"_s, QString(), false},
        {"code", u"abcde"_s, u"A kód legfeljebb 4 bájt lehet (most 5 bájt)."_s, true},
    };
    // Each column's label goes into its message after the article, as in 'A név' or 'Az ár'.
    const QHash<QString, QString> labels = {
        {u"name"_s, u"név"_s},         {u"note"_s, u"megjegyzés"_s}, {u"flag"_s, u"jelző"_s},
        {u"amount"_s, u"mennyiség"_s}, {u"big"_s, u"sorszám"_s},     {u"price"_s, u"ár"_s},
        {u"ratio"_s, u"arány"_s},      {u"old_name"_s, u"régi név"_s}, {u"bmp_name"_s, u"rövid név"_s},
        {u"code"_s, u"kód"_s}};

    Connection& connection = db->connection();
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(column.toStdString() + " = " + c.value.left(30).toStdString());
        // Each value is checked alone, with its column and label.
        const std::optional<QString> refusal = checkValues(connection, u"probe"_s, {{column, c.value, labels[column]}});
        EXPECT_EQ(refusal.value_or(QString()), c.refusal);

        // What the server does with the same value in the session's non-strict mode.
        Query insert(connection);
        // The value is inserted whether or not the check refused it, so the server's reaction is
        // compared with serverWarns in every case.
        insert.exec(u"INSERT INTO probe ("_s + column + u") VALUES ("_s + sqlQuote(c.value) + u");"_s);
        const QStringList warnings = writeWarnings(connection, u"probe"_s);
        EXPECT_EQ(!warnings.isEmpty(), c.serverWarns) << warnings.join(u" | "_s).toStdString();
        // For accepted values the stored text is read back. DOUBLE, DECIMAL and TINYINT columns
        // are skipped, since the server gives them in its own format, for example 1e3 as 1000 or
        // 2.0 as 2.
        if (!refusal && c.column != std::string_view("ratio") && c.column != std::string_view("price")
            && c.column != std::string_view("flag")) {
            EXPECT_EQ(db->scalar(u"SELECT "_s + column + u" FROM probe ORDER BY id DESC LIMIT 1;"_s), c.value);
        }
    }
}

TEST_F(ColumnLimitsTest, LimitsAreReadOncePerConnection)
{
    Connection& connection = *ctx->connection();
    const qint64 before = ctx->counter()->count();
    // 256 characters go into cat_category_name, which the message shows as limited to 255.
    const QList<ColumnValue> name = {{u"cat_category_name"_s, QString(256, QLatin1Char('x')), u"név"_s}};
    EXPECT_EQ(checkValues(connection, u"categories"_s, name).value_or(QString()),
              u"A név legfeljebb 255 karakter lehet (most 256)."_s);
    // The table name is matched without regard to case, so the upper-case name needs no new read.
    EXPECT_EQ(checkValues(connection, u"CATEGORIES"_s, name).value_or(QString()),
              u"A név legfeljebb 255 karakter lehet (most 256)."_s);
    // Both checks together cost one statement: the limits are read once and kept for the
    // connection.
    EXPECT_EQ(ctx->counter()->count() - before, 1);

    // Columns the database does not have are not this check's business.
    EXPECT_FALSE(checkValues(connection, u"categories"_s, {{u"no_such_column"_s, u"x"_s, u"x"_s}}));
    EXPECT_FALSE(checkValues(connection, u"no_such_table"_s, {{u"name"_s, u"x"_s, u"x"_s}}));
    // Another connection reads them for itself.
    std::unique_ptr<Connection> other = ctx->openConnection();
    ASSERT_TRUE(other);
    EXPECT_TRUE(checkValues(*other, u"categories"_s, name));
    // The new connection reads the limits once for itself.
    EXPECT_EQ(ctx->counter()->count() - before, 2);
}

TEST_F(ColumnLimitsTest, TheEmptyKeyOfAnInsertIsNotAWarning)
{
    Connection& connection = db->connection();
    Query query(connection);
    // The empty value for the auto-increment key cat_id is not reported.
    query.exec(u"INSERT INTO categories VALUES ('', 'Laptop', '0', '-1');"_s);
    EXPECT_TRUE(writeWarnings(connection, u"categories"_s).isEmpty());

    // Only the 256-character name is reported; 'x' fits cat_category_level.
    query.exec(u"INSERT INTO categories VALUES ('', '"_s + QString(256, QLatin1Char('x')) + u"', 'x', '-1');"_s);
    EXPECT_EQ(writeWarnings(connection, u"categories"_s),
              QStringList({u"Warning 1265: Data truncated for column 'cat_category_name' at row 1"_s}));
    // An empty value in a numeric column that is not the key is a warning like any other.
    query.exec(u"INSERT INTO fieldnames VALUES ('', 'gyarto', 'Gyártó', '', '1');"_s);
    const QStringList warnings = writeWarnings(connection, u"fieldnames"_s);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"width"_s)) << warnings[0].toStdString();
}

TEST_F(ColumnLimitsTest, WhatTheServerStillChangesIsShown)
{
    // A character set the check does not know: the server's own warning is what tells.
    db->exec(u"CREATE TABLE cyrillic (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
             "word VARCHAR(20) CHARACTER SET cp1251 NOT NULL DEFAULT '');"_s);
    Query query(*ctx->connection());
    // The check does not know cp1251, so it refuses nothing and returns false.
    EXPECT_FALSE(refuseUnfitValues(prompter, *ctx->connection(), u"cyrillic"_s, {{u"word"_s, u"tűrő"_s, u"szó"_s}}));
    // execWrite runs the insert and shows the server's warning 1366 through the prompter as one
    // message.
    execWrite(query, prompter, u"cyrillic"_s, u"INSERT INTO cyrillic VALUES ('', 'tűrő');"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Az adatbázis nem pontosan a megadott értéket tárolta el:\r\rWarning 1366: "_s))
        << prompter.messages[0].toStdString();

    // A clean write shows nothing; a refused value shows its reason and is not written.
    prompter.messages.clear();
    execWrite(query, prompter, u"cyrillic"_s, u"INSERT INTO cyrillic VALUES ('', 'word');"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
    // The 21-character value exceeds VARCHAR(20), so refuseUnfitValues returns true and shows that
    // one reason.
    EXPECT_TRUE(refuseUnfitValues(prompter, *ctx->connection(), u"cyrillic"_s,
                                  {{u"word"_s, QString(21, QLatin1Char('a')), u"szó"_s}}));
    EXPECT_EQ(prompter.messages, QStringList({u"A szó legfeljebb 20 karakter lehet (most 21)."_s}));
}

// A positional insert is checked column by column; its empty key asks for the next key.
TEST_F(ColumnLimitsTest, PositionalInsertValuesPairWithTheColumnsInOrder)
{
    // The connection's limits also know each table's columns in order and its auto-increment
    // column.
    const ColumnLimits& limits = columnLimits(*ctx->connection());
    EXPECT_EQ(limits.columns(u"categories"_s),
              QStringList({"cat_id", "cat_category_name", "cat_category_level", "cat_category_parent_id"}));
    EXPECT_EQ(limits.autoIncrementColumn(u"categories"_s), u"cat_id"_s);

    // Values pair with columns by position; with no labels given, each value's label is its column
    // name.
    const QList<ColumnValue> fits =
        valuesInColumnOrder(limits, u"categories"_s, {QString(), u"Laptop"_s, u"0"_s, u"-1"_s});
    ASSERT_EQ(fits.size(), 4);
    EXPECT_EQ(fits[2].column, u"cat_category_level"_s);
    EXPECT_EQ(fits[2].fieldLabel, u"cat_category_level"_s);
    // The empty value for cat_id passes.
    EXPECT_FALSE(checkValues(limits, u"categories"_s, fits));

    // The fifth value has no column and is dropped; the labels cover only the first three columns.
    const QList<ColumnValue> tooLong = valuesInColumnOrder(
        limits, u"categories"_s, {QString(), u"Laptop"_s, u"123456789"_s, u"-1"_s, u"extra"_s},
        {QString(), u"név"_s, u"szint"_s});
    EXPECT_EQ(tooLong.size(), 4);
    // '123456789' has nine characters against a limit of eight.
    EXPECT_EQ(checkValues(limits, u"categories"_s, tooLong).value_or(QString()),
              u"A szint legfeljebb 8 karakter lehet (most 9)."_s);
    // Only the key's empty value is let through: a word there is still not a number.
    EXPECT_EQ(checkValues(limits, u"categories"_s, {{u"cat_id"_s, u"új"_s, u"azonosító"_s}}).value_or(QString()),
              u"Az azonosító csak szám lehet (most „új”)."_s);
}

TEST(ColumnLimitArticles, LabelsTakeTheHungarianArticle)
{
    // 'Az' goes before a label that begins with a vowel, upper case included as in 'Ősz', and 'A'
    // before one that begins with a consonant, as in 'Published mező'.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"név"_s, u"A név"_s},       {u"ár"_s, u"Az ár"_s},
        {u"oszlopcím"_s, u"Az oszlopcím"_s}, {u"Ősz"_s, u"Az Ősz"_s},
        {u"fordítás"_s, u"A fordítás"_s},   {u"Published mező"_s, u"A Published mező"_s},
    };
    for (const auto& [label, expected] : cases)
        EXPECT_EQ(withArticle(label), expected);
}

} // namespace
