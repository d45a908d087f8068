// Statements of the tables that manager windows edit.
#include "core/db/managedtable.h"
#include "core/pricing/ratetables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

namespace {

// Each case pairs a table with the values typed for one row and the five statements that table
// must produce from them. The table is held by reference, so the referenced table has to live at
// least as long as the vector of cases.
struct StatementCase {
    const ManagedTable& table;
    QStringList values;
    QString insert, update, remove, removeAll, list;
};

} // namespace

TEST(ManagedTable, RateTableStatementsAsTheWindowsWriteThem)
{
    // A default filter is used for every case; the expected statements name fixed tables, so for
    // these three tables the filter does not change the table name.
    const TableFilter none;
    // An insert puts '' for the key column and then each value in column order. An update sets
    // each value column as column='value' and ends with the key. Exchange rates are listed newest
    // key first (DESC), while taxes and profit margins are listed ASC.
    const std::vector<StatementCase> cases = {
        {exchangeRatesTable(), {u"HUF"_s, u"EUR"_s, u"0.0031"_s},
         u"INSERT INTO exchange_rates VALUES ('', 'HUF', 'EUR', '0.0031');"_s,
         u"UPDATE exchange_rates SET er_from='HUF', er_to='EUR', er_value='0.0031' WHERE er_id='7';"_s,
         u"DELETE FROM exchange_rates WHERE er_id='7';"_s, u"TRUNCATE TABLE exchange_rates;"_s,
         u"SELECT * FROM exchange_rates ORDER BY er_id DESC;"_s},
        {taxesTable(), {u"hu"_s, u"27"_s}, u"INSERT INTO taxes VALUES ('', 'hu', '27');"_s,
         u"UPDATE taxes SET tax_country='hu', tax_value='27' WHERE tax_id='7';"_s,
         u"DELETE FROM taxes WHERE tax_id='7';"_s, u"TRUNCATE TABLE taxes;"_s,
         u"SELECT * FROM taxes ORDER BY tax_id ASC;"_s},
        {profitMarginsTable(), {u"DE"_s, u"HU"_s, u"15"_s},
         u"INSERT INTO profit_margins VALUES ('', 'DE', 'HU', '15');"_s,
         u"UPDATE profit_margins SET profit_from='DE', profit_to='HU', profit_value='15' WHERE profit_id='7';"_s,
         u"DELETE FROM profit_margins WHERE profit_id='7';"_s, u"TRUNCATE TABLE profit_margins;"_s,
         u"SELECT * FROM profit_margins ORDER BY profit_id ASC;"_s},
    };
    for (const StatementCase& c : cases) {
        // The table name is added to every failure message, so a failure points at the case that
        // caused it.
        SCOPED_TRACE(c.table.table.toStdString());
        EXPECT_EQ(c.table.insertStatement(none, c.values), c.insert);
        // The same key text "7" is used for both the update and the delete, and it shows up quoted
        // in each WHERE clause.
        EXPECT_EQ(c.table.updateStatement(none, u"7"_s, c.values), c.update);
        EXPECT_EQ(c.table.deleteStatement(none, u"7"_s), c.remove);
        // Emptying a whole table is a TRUNCATE rather than a DELETE without a WHERE clause.
        EXPECT_EQ(c.table.deleteAllStatement(none), c.removeAll);
        EXPECT_EQ(c.table.listStatement(none), c.list);
    }
}

TEST(ManagedTable, AnApostropheStaysInsideItsValue)
{
    // Each apostrophe in a value is escaped with a backslash, so O'Neil is written as 'O\'Neil'
    // and the value stays one literal.
    const QString insert = taxesTable().insertStatement({}, {u"O'Neil"_s, u"2'7"_s});
    EXPECT_EQ(insert, u"INSERT INTO taxes VALUES ('', 'O\\'Neil', '2\\'7');"_s);
    // A key shaped like an injection has every apostrophe escaped, so the WHERE clause compares
    // tax_id with the whole text and adds no condition of its own.
    EXPECT_EQ(taxesTable().deleteStatement({}, u"1' OR '1'='1"_s),
              u"DELETE FROM taxes WHERE tax_id='1\\' OR \\'1\\'=\\'1';"_s);
}

TEST(ManagedTable, PerSiteTablesAndOwnDeleteStatements)
{
    // This table is built by hand: a base name, a key column and one value column.
    ManagedTable t;
    t.table = u"modules_"_s;
    t.key = u"mod_id"_s;
    t.valueColumns = {u"mod_position"_s};
    // tableFor builds the table name from the filter's site in lower case, so site "SK" gives
    // modules_sk for every statement.
    t.tableFor = [](const TableFilter& f) -> QString { return u"modules_"_s + f.site.toLower(); };
    // deleteOne replaces the default single-row delete and adds a mod_product_type_id='0'
    // condition. It captures t by reference to reach t.tableName(f), so t must outlive the lambda.
    t.deleteOne = [&t](const TableFilter& f, const QString& id) -> QString {
        return u"DELETE FROM "_s + t.tableName(f) + u" WHERE mod_id='"_s + id + u"' AND mod_product_type_id='0';"_s;
    };
    TableFilter sk;
    sk.site = u"SK"_s;
    EXPECT_EQ(t.insertStatement(sk, {u"top"_s}), u"INSERT INTO modules_sk VALUES ('', 'top');"_s);
    EXPECT_EQ(t.deleteStatement(sk, u"3"_s), u"DELETE FROM modules_sk WHERE mod_id='3' AND mod_product_type_id='0';"_s);
    // deleteOne does not affect emptying the table: deleteAllStatement still truncates the
    // per-site table.
    EXPECT_EQ(t.deleteAllStatement(sk), u"TRUNCATE TABLE modules_sk;"_s);
    // This table has no ordering set, so its list statement has no ORDER BY.
    EXPECT_EQ(t.listStatement(sk), u"SELECT * FROM modules_sk;"_s);
}

// The rate windows store the number in the number rule's form ("." as decimal point) and an
// exchange rate's currencies of a new row in capitals; a number the rule refuses is named.
TEST(RateTables, StoredValuesAndRefusals)
{
    // Each case gives what was typed, whether the row is new, and the values expected to be
    // stored.
    struct Case {
        const ManagedTable& table;
        QStringList typed;
        bool newRow;
        QStringList stored;
    };
    // Currencies are put in capitals only for a new row ("huf" becomes "HUF"); an existing row
    // keeps "huf". Numbers always get "." as the decimal point and lose their blanks, so "1 234,5"
    // becomes "1234.5". A tax loses a zero fraction, so "27,0" becomes "27".
    const std::vector<Case> cases = {
        {exchangeRatesTable(), {u"huf"_s, u"eur"_s, u"0,0031"_s}, true, {u"HUF"_s, u"EUR"_s, u"0.0031"_s}},
        {exchangeRatesTable(), {u"huf"_s, u"eur"_s, u"0,0031"_s}, false, {u"huf"_s, u"eur"_s, u"0.0031"_s}},
        {exchangeRatesTable(), {u"eur"_s, u"huf"_s, u"1 234,5"_s}, true, {u"EUR"_s, u"HUF"_s, u"1234.5"_s}},
        {taxesTable(), {u"hu"_s, u"27,0"_s}, true, {u"hu"_s, u"27"_s}},
        {profitMarginsTable(), {u"de"_s, u"hu"_s, u"12,5"_s}, false, {u"de"_s, u"hu"_s, u"12.5"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rateTableValues(c.table, c.typed, c.newRow), c.stored) << c.typed.join(u'|').toStdString();
        // With no labels, none of these typed values is refused.
        EXPECT_FALSE(refuseRateValues(c.table, c.typed, {}).has_value());
    }
    // Labels follow the column order, and a refusal names the label of the value it refuses. For
    // taxes the value is index 1, which gives "VALUE (%)".
    const QStringList labels{u"COUNTRY"_s, u"VALUE (%)"_s};
    // These refusals cover "2x", which is not a number, "19.5", which is not a whole tax, "abc" as
    // an exchange rate, and "-3", a negative margin.
    EXPECT_EQ(refuseRateValues(taxesTable(), {u"de"_s, u"2x"_s}, labels),
              u"A VALUE (%) csak szám lehet (most „2x”)."_s);
    EXPECT_EQ(refuseRateValues(taxesTable(), {u"de"_s, u"19.5"_s}, labels),
              u"A VALUE (%) csak egész szám lehet (most „19.5”)."_s);
    EXPECT_EQ(refuseRateValues(exchangeRatesTable(), {u"eur"_s, u"huf"_s, u"abc"_s}, {u"FROM"_s, u"TO"_s, u"VALUE"_s}),
              u"A VALUE csak szám lehet (most „abc”)."_s);
    EXPECT_EQ(refuseRateValues(profitMarginsTable(), {u"de"_s, u"hu"_s, u"-3"_s}, {u"FROM"_s, u"TO"_s, u"VALUE (%)"_s}),
              u"A VALUE (%) nem lehet negatív (most „-3”)."_s);
    // A refused number is kept as typed (the window shows it again).
    EXPECT_EQ(rateTableValues(taxesTable(), {u"de"_s, u"2x"_s}, true), (QStringList{u"de"_s, u"2x"_s}));
}
