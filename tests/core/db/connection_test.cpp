/*
 * Runs the database layer against a live test server. Statements go through a Query bound to a
 * Connection owned by the fixture's context. Rows are addressed by a 1-based record number and
 * columns by a name matched in any letter case. Values are quoted with sqlQuote. Reconnection is
 * tested by killing the session from a second Connection: outside a transaction the statement is
 * repeated on a new session, while inside one it throws ConnectionLostError and the transaction
 * ends. Error reporting through the prompter, the statement counter shared by connections from one
 * context, script splitting, schema creation and text-row reading are checked as well.
 */
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/db/sqlscript.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Converts to std::string so that EXPECT_EQ compares and prints plain standard strings.
std::string s(const QString& q) { return q.toStdString(); }
}

// DbTest supplies the ctx, db and prompter members used below; this fixture adds nothing of its
// own.
class ConnectionTest : public DbTest {};

TEST_F(ConnectionTest, EmptyKeyAsksForTheNextKey)
{
    Query q(*ctx->connection());
    // An empty string in the key column makes the session take the next auto-increment value, so
    // these two rows get keys 1 and 2, and the newest key read back is 2.
    q.exec(u"INSERT INTO a_betu VALUES ('','17');"_s);
    q.exec(u"INSERT INTO a_betu VALUES ('','18');"_s);
    q.exec(u"SELECT a_id FROM a_betu ORDER BY a_id DESC LIMIT 1;"_s);
    EXPECT_EQ(s(q.value(u"a_id"_s)), "2");
    // Each table keeps its own sequence, so the first row here gets id 1 even though a_betu has
    // already reached 2.
    q.exec(u"INSERT INTO laptop_adatbazis (id, sorszam) VALUES ('', '0042');"_s);
    q.exec(u"SELECT id FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;"_s);
    EXPECT_EQ(s(q.value(u"id"_s)), "1");
}

TEST_F(ConnectionTest, RowsByNumberAndColumnsByName)
{
    db->exec(u"INSERT INTO taxes VALUES ('','hu','27'),('','sk','20'),('','cz','21');"_s);
    Query q(*ctx->connection());
    q.exec(u"SELECT * FROM taxes ORDER BY tax_id;"_s);
    // recordCount gives the size of the whole result before any stepping.
    ASSERT_EQ(q.recordCount(), 3);
    // value(row, column) takes a 1-based row number: in tax_id order, row 2 is the 'sk' row.
    EXPECT_EQ(s(q.value(2, u"tax_country"_s)), "sk");
    // setRecNo makes row 3, the 'cz' row with 21, the current row for the single-argument value
    // calls.
    q.setRecNo(3);
    EXPECT_EQ(s(q.value(u"tax_value"_s)), "21");
    // Column names match in any letter case.
    EXPECT_EQ(s(q.value(u"TAX_VALUE"_s)), "21");
    // An unknown column yields empty text instead of failing.
    EXPECT_EQ(s(q.value(u"no_such_column"_s)), "");
    QStringList seen;
    // first, eof and next walk the rows in result order, and eof turns true after the last one.
    for (q.first(); !q.eof(); q.next())
        seen << q.value(u"tax_country"_s);
    EXPECT_EQ(seen, (QStringList{"hu", "sk", "cz"}));
}

TEST_F(ConnectionTest, FlagsAndNulls)
{
    db->exec(u"INSERT INTO laptop_adatbazis (id, published, special) VALUES ('', '1', '0');"_s);
    Query q(*ctx->connection());
    q.exec(u"SELECT published, special, nev FROM laptop_adatbazis;"_s);
    EXPECT_EQ(s(q.value(u"published"_s)), "1");
    // boolValue reads '1' as true and '0' as false.
    EXPECT_TRUE(q.boolValue(u"published"_s));
    EXPECT_FALSE(q.boolValue(u"special"_s));
    // isNull is the only way to tell NULL apart from empty text, because value gives "" for both.
    EXPECT_TRUE(q.isNull(u"nev"_s));
    EXPECT_EQ(s(q.value(u"nev"_s)), "");
}

TEST_F(ConnectionTest, QuotingKeepsHostileValuesWhole)
{
    // sqlQuote wraps the value in single quotes; a double quote inside needs no escaping.
    EXPECT_EQ(s(sqlQuote(u"Lenovo 15.6\" FHD"_s)), "'Lenovo 15.6\" FHD'");
    EXPECT_EQ(s(sqlQuote(u"plain"_s)), "'plain'");

    // Covers apostrophes, backslashes, a backslash before an apostrophe, line breaks, an embedded
    // NUL, a value that tries to end the statement, non-ASCII letters and control characters; each
    // must come back unchanged.
    const QString hostile[] = {
        u"it's"_s,
        u"back\\slash\\"_s,
        u"\\'"_s,
        u"double \" quote"_s,
        u"line\r\nbreak\n"_s,
        QString(u"nul"_s) + QChar(0) + u"inside"_s,
        u"'; DROP TABLE taxes; --"_s,
        u"ő ű € Kè \u0001 \u001a end"_s,
    };
    Query q(*ctx->connection());
    for (const QString& value : hostile) {
        q.exec(u"INSERT INTO laptop_adatbazis (id, nev) VALUES ('',"_s + sqlQuote(value) + u");"_s);
        q.exec(u"SELECT nev FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;"_s);
        // The newest row, read back by highest id, must hold exactly the text that was quoted.
        EXPECT_EQ(q.value(u"nev"_s), value);
        // The same quoted literal used in a WHERE clause must match that one row, so quoting works
        // the same way when inserting and when comparing.
        q.exec(u"SELECT COUNT(*) AS n FROM laptop_adatbazis WHERE nev="_s + sqlQuote(value) + QLatin1Char(';'));
        EXPECT_EQ(s(q.value(u"n"_s)), "1") << s(value);
    }
    // Eight values give eight rows, so no value ended the INSERT early or added a statement.
    EXPECT_EQ(s(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s)), "8");
}

TEST_F(ConnectionTest, LostConnectionIsReopenedAndTheStatementRepeated)
{
    Connection& c = *ctx->connection();
    const qint64 before = c.sessionId();
    // sessionId is the server's id for this session and is positive once connected.
    ASSERT_GT(before, 0);

    // Kill the session from another session on the server.
    Connection killer(db->settings());
    ASSERT_TRUE(killer.connect());
    Query k(killer);
    // KILL CONNECTION ends the session with that id on the server, so the next statement on c
    // finds its link gone.
    k.exec(u"KILL CONNECTION %1;"_s.arg(before));

    Query q(c);
    q.exec(u"INSERT INTO a_betu VALUES ('','5');"_s); // must not fail
    q.exec(u"SELECT a_product_id FROM a_betu;"_s);
    // The INSERT that met the dead session was run again on a new session, so the row is there.
    EXPECT_EQ(s(q.value(u"a_product_id"_s)), "5");
    // A changed session id shows that a new session was opened, not the old one kept.
    EXPECT_NE(c.sessionId(), before);
    // The session settings are back: an empty key still asks for the next key.
    q.exec(u"INSERT INTO a_betu VALUES ('','6');"_s);
    EXPECT_EQ(s(db->scalar(u"SELECT MAX(a_id) FROM a_betu;"_s)), "2");
    // Reconnecting outside a transaction shows no message to the user.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Inside a transaction a lost session is not opened again: the server undid the transaction, and
// the statement repeated on a new session would be written on its own.
TEST_F(ConnectionTest, LostConnectionInATransactionEndsItWithoutRepeatingTheStatement)
{
    Connection& c = *ctx->connection();
    c.beginTransaction();
    Query q(c);
    q.exec(u"INSERT INTO a_betu VALUES ('','5');"_s);
    Connection killer(db->settings());
    ASSERT_TRUE(killer.connect());
    Query(killer).exec(u"KILL CONNECTION %1;"_s.arg(c.sessionId()));

    // Inside a transaction, exec throws instead of reconnecting.
    EXPECT_THROW(q.exec(u"INSERT INTO a_betu VALUES ('','6');"_s), ConnectionLostError);
    EXPECT_FALSE(c.inTransaction());
    // The connection is left closed and outside any transaction, so the next statement starts
    // afresh.
    EXPECT_FALSE(c.isConnected());
    // A count of 0 means the server discarded the '5' row along with the transaction, and '6' was
    // never written.
    EXPECT_EQ(s(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s)), "0");
    // Outside a transaction the connection comes back as before.
    q.exec(u"INSERT INTO a_betu VALUES ('','7');"_s);
    // GROUP_CONCAT yields only '7', so only the insert made after the transaction exists.
    EXPECT_EQ(s(db->scalar(u"SELECT GROUP_CONCAT(a_product_id) FROM a_betu;"_s)), "7");
}

TEST_F(ConnectionTest, FailedStatementsAreReportedInBothForms)
{
    Query q(*ctx->connection());
    const QString bad = u"SELECT * FROM no_such_table;"_s;
    // RunQuery returns false on failure and posts exactly one message to the prompter.
    EXPECT_FALSE(RunQuery(prompter, q, bad));
    ASSERT_EQ(prompter.messages.size(), 1);
    const QString text = prompter.messages[0];
    // The long form gives the statement and then the server's message, each after a header and a
    // pair of carriage returns.
    EXPECT_TRUE(text.startsWith(u"Error in Query: \r\r"_s + bad + u"\r\rSQL Return Message: \r\r"_s))
        << s(text);
    EXPECT_TRUE(text.contains(u"no_such_table"_s)) << s(text);

    EXPECT_FALSE(RunQueryShort(prompter, q, bad));
    ASSERT_EQ(prompter.messages.size(), 2);
    // RunQueryShort posts only the header and the statement, without the server's message.
    EXPECT_EQ(s(prompter.messages[1]), s(u"Error in Query: \r\r"_s + bad));
    EXPECT_TRUE(RunQuery(prompter, q, u"SELECT 1;"_s));
}

TEST_F(ConnectionTest, StatementsAreCountedAcrossCopies)
{
    // Resetting first makes the count cover only the three statements below.
    ctx->counter()->reset();
    Query q(*ctx->connection());
    q.exec(u"SELECT 1;"_s);
    // openConnection opens a second connection that feeds the same counter as the first.
    auto copy = ctx->openConnection();
    ASSERT_TRUE(copy);
    Query q2(*copy);
    q2.exec(u"SELECT 2;"_s);
    q2.exec(u"SELECT 3;"_s);
    // One statement on q plus two on q2 gives 3.
    EXPECT_EQ(ctx->counter()->count(), 3);
}

TEST_F(ConnectionTest, UnreachableServerDoesNotConnect)
{
    ConnectionSettings s = db->settings();
    s.port = 1; // nothing listens there
    Connection c(s);
    // connect reports failure by returning false, not by throwing, and lastError keeps the reason.
    EXPECT_FALSE(c.connect());
    EXPECT_FALSE(c.isConnected());
    EXPECT_FALSE(c.lastError().isEmpty());
}

TEST(SqlScript, SplitsOutsideQuotesAndComments)
{
    // The script hides semicolons in a line comment, a single-quoted string with a
    // backslash-escaped apostrophe, a block comment, a double-quoted string and a hash comment;
    // its last statement has no closing semicolon.
    const QStringList parts = splitSqlScript(u"-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\nINSERT INTO t VALUES ('x;y'),('it\\'s;');\n"
        "/* block; comment */ INSERT INTO t VALUES (\"q;\");\n# hash comment;\nSELECT 1"_s);
    // Comments form no statements of their own: the leading line comment is dropped from the first
    // part, and the closing semicolons are trimmed.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(s(parts[0]), "CREATE TABLE t (a TEXT)");
    EXPECT_EQ(s(parts[1]), "INSERT INTO t VALUES ('x;y'),('it\\'s;')");
    EXPECT_EQ(s(parts[3]), "SELECT 1");
}

TEST_F(ConnectionTest, SchemaHasEveryTableInBindingOrder)
{
    const QStringList tables = {"laptop_adatbazis", "fix_arak", "product_valuta", "product_raktaron", "a_betu",
                                "b_betu", "categories", "product_categories", "category_implications",
                                "laptop_adatbazis_forditasok", "exchange_rates", "taxes", "profit_margins",
                                "extra_jellemzo", "extra_jellemzok", "modules", "modules_hu", "modules_sk",
                                "modules_cz", "blogs", "product_blogs", "custom_fields_hu", "custom_fields_sk",
                                "custom_fields_cz", "product_custom_fields", "jellemzok", "nagyraktarak",
                                "exclusion_warehouse", "fieldnames"};
    // Each table must exist in the current database according to information_schema.
    for (const QString& t : tables)
        EXPECT_EQ(s(db->scalar(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() AND table_name='%1';"_s.arg(t))), "1") << s(t);
    Query q(*ctx->connection());
    q.exec(u"SELECT * FROM laptop_adatbazis LIMIT 0;"_s);
    // Reading with LIMIT 0 still gives the column list: 42 columns, with positions 26 and 41
    // checked so that column order is kept.
    ASSERT_EQ(q.fieldCount(), 42);
    EXPECT_EQ(s(q.columnNames()[26]), "3g");
    EXPECT_EQ(s(q.columnNames()[41]), "extra_mezo");
    // Running the schema again changes nothing.
    db->exec(u"INSERT INTO taxes VALUES ('','hu','27');"_s);
    // An existing table is not recreated: the taxes row inserted just before still gives a count
    // of 1.
    createMissingTables(*ctx->connection());
    EXPECT_EQ(s(db->scalar(u"SELECT COUNT(*) FROM taxes;"_s)), "1");
}

// The batch reads take their rows as text from the client library; every kind of column gives
// the text, NULL flag and column names the driver gives, and the kinds the driver converts
// (dates, times, zero-filled numbers, bits) are read through the driver.
TEST_F(ConnectionTest, TextRowsReadAsTheDriverReads)
{
    // The columns cover signed, unsigned, boolean-width, zero-filled, decimal, floating, string,
    // blob, enum, date, time and bit types.
    db->exec(u"CREATE TABLE textrows (k INT, i INT, u BIGINT UNSIGNED, t TINYINT(1), z INT(5) ZEROFILL, "
             "d DECIMAL(12,4), f DOUBLE, v VARCHAR(40), x TEXT, b BLOB, e ENUM('a','b'), dt DATETIME, "
             "dd DATE, bt BIT(8));"_s);
    // Row 1 holds extreme and awkward values such as the largest unsigned BIGINT, an escaped
    // apostrophe and a semicolon; row 2 holds zeros and empty strings; row 3 is NULL in every
    // column but the key.
    db->exec(u"INSERT INTO textrows VALUES "
             "(1, -42, 18446744073709551615, 1, 7, -12.5000, 0.1, 'árvíztűrő \\' ; \"', 'line\\nbreak', "
             "'bytes', 'b', '2026-12-13 10:11:12', '2026-12-13', b'101'), "
             "(2, 0, 0, 0, 0, 0, 1e300, '', '', '', 'a', NULL, NULL, NULL), "
             "(3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"_s);
    const QStringList selects = {
        u"SELECT k, i, u, t, d, f, v, x, b, e FROM textrows ORDER BY k;"_s, // read as text
        u"SELECT k, z, v FROM textrows ORDER BY k;"_s,                      // zero-filled: the driver
        u"SELECT k AS `key`, dt, dd, bt FROM textrows ORDER BY k;"_s,       // dates and bits: the driver
        u"SELECT k FROM textrows WHERE k > 9;"_s,                           // no rows
    };
    // Each statement is read twice: once through the driver as the reference, and once as text
    // rows compared against it cell by cell.
    for (const QString& sql : selects) {
        Query driver(*ctx->connection());
        driver.exec(sql);
        Query text(*ctx->connection());
        text.setTextRows(true);
        // The reset comes after the driver read, so the count must show that the text read took
        // exactly one statement.
        ctx->counter()->reset();
        text.exec(sql);
        EXPECT_EQ(ctx->counter()->count(), 1) << sql.toStdString();
        // The names and row counts are asserted first so that the row loop cannot step past either
        // result.
        ASSERT_EQ(text.columnNames(), driver.columnNames()) << sql.toStdString();
        ASSERT_EQ(text.recordCount(), driver.recordCount()) << sql.toStdString();
        // Rows are numbered from 1 to recordCount; for the statement with no rows, the loop does
        // not run.
        for (int r = 1; r <= driver.recordCount(); ++r) {
            driver.setRecNo(r);
            text.setRecNo(r);
            for (const QString& column : driver.columnNames()) {
                EXPECT_EQ(text.value(column), driver.value(column)) << sql.toStdString() << " row " << r << " "
                                                                    << column.toStdString();
                EXPECT_EQ(text.isNull(column), driver.isNull(column)) << sql.toStdString() << " row " << r << " "
                                                                      << column.toStdString();
            }
        }
    }
    // A failing statement is reported the same way.
    Query text(*ctx->connection());
    text.setTextRows(true);
    // A failing statement in text-row mode throws SqlError from exec.
    EXPECT_THROW(text.exec(u"SELECT nothing FROM textrows;"_s), SqlError);
}
