#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/db/sqlscript.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {
std::string s(const QString& q) { return q.toStdString(); }
}

class ConnectionTest : public DbTest {};

TEST_F(ConnectionTest, EmptyKeyAsksForTheNextKey)
{
    Query q(*ctx->connection());
    q.exec(QStringLiteral("INSERT INTO a_betu VALUES ('','17');"));
    q.exec(QStringLiteral("INSERT INTO a_betu VALUES ('','18');"));
    q.exec(QStringLiteral("SELECT a_id FROM a_betu ORDER BY a_id DESC LIMIT 1;"));
    EXPECT_EQ(s(q.value(QStringLiteral("a_id"))), "2");
    q.exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, sorszam) VALUES ('', '0042');"));
    q.exec(QStringLiteral("SELECT id FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;"));
    EXPECT_EQ(s(q.value(QStringLiteral("id"))), "1");
}

TEST_F(ConnectionTest, RowsByNumberAndColumnsByName)
{
    db->exec(QStringLiteral("INSERT INTO taxes VALUES ('','hu','27'),('','sk','20'),('','cz','21');"));
    Query q(*ctx->connection());
    q.exec(QStringLiteral("SELECT * FROM taxes ORDER BY tax_id;"));
    ASSERT_EQ(q.recordCount(), 3);
    EXPECT_EQ(s(q.value(2, QStringLiteral("tax_country"))), "sk");
    q.setRecNo(3);
    EXPECT_EQ(s(q.value(QStringLiteral("tax_value"))), "21");
    EXPECT_EQ(s(q.value(QStringLiteral("TAX_VALUE"))), "21");
    EXPECT_EQ(s(q.value(QStringLiteral("no_such_column"))), "");
    QStringList seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.value(QStringLiteral("tax_country"));
    EXPECT_EQ(seen, (QStringList{"hu", "sk", "cz"}));
}

TEST_F(ConnectionTest, FlagsAndNulls)
{
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, published, special) VALUES ('', '1', '0');"));
    Query q(*ctx->connection());
    q.exec(QStringLiteral("SELECT published, special, nev FROM laptop_adatbazis;"));
    EXPECT_EQ(s(q.value(QStringLiteral("published"))), "1");
    EXPECT_TRUE(q.boolValue(QStringLiteral("published")));
    EXPECT_FALSE(q.boolValue(QStringLiteral("special")));
    EXPECT_TRUE(q.isNull(QStringLiteral("nev")));
    EXPECT_EQ(s(q.value(QStringLiteral("nev"))), "");
}

TEST_F(ConnectionTest, QuotingKeepsHostileValuesWhole)
{
    EXPECT_EQ(s(sqlQuote(QStringLiteral("Lenovo 15.6\" FHD"))), "'Lenovo 15.6\" FHD'");
    EXPECT_EQ(s(sqlQuote(QStringLiteral("plain"))), "'plain'");

    const QString hostile[] = {
        QStringLiteral("it's"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\\'"),
        QStringLiteral("double \" quote"),
        QStringLiteral("line\r\nbreak\n"),
        QString(QStringLiteral("nul")) + QChar(0) + QStringLiteral("inside"),
        QStringLiteral("'; DROP TABLE taxes; --"),
        QStringLiteral("ő ű € Kè \u0001 \u001a end"),
    };
    Query q(*ctx->connection());
    for (const QString& value : hostile) {
        q.exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, nev) VALUES ('',") + sqlQuote(value) + QStringLiteral(");"));
        q.exec(QStringLiteral("SELECT nev FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;"));
        EXPECT_EQ(q.value(QStringLiteral("nev")), value);
        q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM laptop_adatbazis WHERE nev=") + sqlQuote(value) + QLatin1Char(';'));
        EXPECT_EQ(s(q.value(QStringLiteral("n"))), "1") << s(value);
    }
    EXPECT_EQ(s(db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis;"))), "8");
}

TEST_F(ConnectionTest, LostConnectionIsReopenedAndTheStatementRepeated)
{
    Connection& c = *ctx->connection();
    const qint64 before = c.sessionId();
    ASSERT_GT(before, 0);

    // Kill the session from another session on the server.
    Connection killer(db->settings());
    ASSERT_TRUE(killer.connect());
    Query k(killer);
    k.exec(QStringLiteral("KILL CONNECTION %1;").arg(before));

    Query q(c);
    q.exec(QStringLiteral("INSERT INTO a_betu VALUES ('','5');")); // must not fail
    q.exec(QStringLiteral("SELECT a_product_id FROM a_betu;"));
    EXPECT_EQ(s(q.value(QStringLiteral("a_product_id"))), "5");
    EXPECT_NE(c.sessionId(), before);
    // The session settings are back: an empty key still asks for the next key.
    q.exec(QStringLiteral("INSERT INTO a_betu VALUES ('','6');"));
    EXPECT_EQ(s(db->scalar(QStringLiteral("SELECT MAX(a_id) FROM a_betu;"))), "2");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ConnectionTest, FailedStatementsAreReportedInBothForms)
{
    Query q(*ctx->connection());
    const QString bad = QStringLiteral("SELECT * FROM no_such_table;");
    EXPECT_FALSE(RunQuery(prompter, q, bad));
    ASSERT_EQ(prompter.messages.size(), 1);
    const QString text = prompter.messages[0];
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error in Query: \r\r") + bad + QStringLiteral("\r\rSQL Return Message: \r\r")))
        << s(text);
    EXPECT_TRUE(text.contains(QStringLiteral("no_such_table"))) << s(text);

    EXPECT_FALSE(RunQueryShort(prompter, q, bad));
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(s(prompter.messages[1]), s(QStringLiteral("Error in Query: \r\r") + bad));
    EXPECT_TRUE(RunQuery(prompter, q, QStringLiteral("SELECT 1;")));
}

TEST_F(ConnectionTest, StatementsAreCountedAcrossCopies)
{
    ctx->counter()->reset();
    Query q(*ctx->connection());
    q.exec(QStringLiteral("SELECT 1;"));
    auto copy = ctx->openConnection();
    ASSERT_TRUE(copy);
    Query q2(*copy);
    q2.exec(QStringLiteral("SELECT 2;"));
    q2.exec(QStringLiteral("SELECT 3;"));
    EXPECT_EQ(ctx->counter()->count(), 3);
}

TEST_F(ConnectionTest, UnreachableServerDoesNotConnect)
{
    ConnectionSettings s = db->settings();
    s.port = 1; // nothing listens there
    Connection c(s);
    EXPECT_FALSE(c.connect());
    EXPECT_FALSE(c.isConnected());
    EXPECT_FALSE(c.lastError().isEmpty());
}

TEST(SqlScript, SplitsOutsideQuotesAndComments)
{
    const QStringList parts = splitSqlScript(QStringLiteral(
        "-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\nINSERT INTO t VALUES ('x;y'),('it\\'s;');\n"
        "/* block; comment */ INSERT INTO t VALUES (\"q;\");\n# hash comment;\nSELECT 1"));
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
    for (const QString& t : tables)
        EXPECT_EQ(s(db->scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() AND table_name='%1';").arg(t))), "1") << s(t);
    Query q(*ctx->connection());
    q.exec(QStringLiteral("SELECT * FROM laptop_adatbazis LIMIT 0;"));
    ASSERT_EQ(q.fieldCount(), 42);
    EXPECT_EQ(s(q.columnNames()[26]), "3g");
    EXPECT_EQ(s(q.columnNames()[41]), "extra_mezo");
    // Running the schema again changes nothing.
    db->exec(QStringLiteral("INSERT INTO taxes VALUES ('','hu','27');"));
    createMissingTables(*ctx->connection());
    EXPECT_EQ(s(db->scalar(QStringLiteral("SELECT COUNT(*) FROM taxes;"))), "1");
}
