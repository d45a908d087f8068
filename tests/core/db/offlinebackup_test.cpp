/*
 * Tests MakeOfflineBackup, which copies the test database into the database named by an
 * OfflineTarget. Each run reports a dump progress window and then a restore window, and must leave
 * no database_to_import.sql in the application folder. The fixture points the application path at
 * a temporary folder, aims the target at the same server under a random database name, and drops
 * that database after each test. inTarget runs one query through its own connection to the target
 * and returns the first value. One test checks that a good copy replaces an earlier copy and keeps
 * quoted text intact. The other checks that an unreachable source is reported in two messages and
 * leaves the target with no tables.
 */
#include "core/db/offlinebackup.h"
#include "core/db/connection.h"
#include "support/testdb.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace vornelda;
using namespace vornelda::test;

class OfflineBackupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // scriptExists looks in this same temporary folder, so a script the backup leaves behind
        // would be found.
        ctx->applicationpath = m_appDir.path() + QLatin1Char('/');
        target.server = db->settings().server;
        target.port = db->settings().port;
        target.user = db->settings().user;
        target.password = db->settings().password;
        // The random suffix (0 to 999999) makes a clash with an existing database unlikely.
        // TearDown drops the database either way.
        target.database = QStringLiteral("restored_%1").arg(QRandomGenerator::global()->bounded(1000000));
    }
    void TearDown() override
    {
        // The target is dropped before the base TearDown runs, so db is still usable for the DROP.
        db->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + target.database + QLatin1Char(';'));
        DbTest::TearDown();
    }
    // Any failure to connect comes back as the text "no connection", so a test comparing the
    // result fails with a readable value instead of crashing.
    QString inTarget(const QString& sql)
    {
        ConnectionSettings s = db->settings();
        s.database = target.database;
        Connection c(s);
        if (!c.connect())
            return QStringLiteral("no connection");
        Query q(c);
        q.exec(sql);
        return q.value(0);
    }
    bool scriptExists() const { return QFile::exists(m_appDir.filePath(QStringLiteral("database_to_import.sql"))); }

    OfflineTarget target;
    QTemporaryDir m_appDir;
};

TEST_F(OfflineBackupTest, CopiesEveryTableAndEmptiesAnEarlierCopy)
{
    // The name holds a double quote and a doubled apostrophe, which SQL stores as one ', and the
    // display text holds a quote and pipes. Checking the copy shows the dump quoted these values
    // correctly.
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, nev, kijelzo) VALUES ('', 'Ár\"víz''tűrő', '15.6\"|HD|'), ('', 'B', '');"
                            "INSERT INTO taxes VALUES ('', 'hu', '27');"));
    // An earlier copy with a table the source does not have.
    db->exec(QStringLiteral("CREATE DATABASE ") + target.database + QLatin1Char(';'));
    // This table does not exist in the source, so it must be gone once the backup has run.
    db->exec(QStringLiteral("CREATE TABLE ") + target.database + QStringLiteral(".left_over (x INT);"));

    MakeOfflineBackup(*ctx, target);

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(scriptExists());
    // Target and source must have the same number of tables.
    EXPECT_EQ(inTarget(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() AND table_name='left_over';")).toStdString(), "0");
    EXPECT_EQ(inTarget(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();")),
              db->scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();")));
    EXPECT_EQ(inTarget(QStringLiteral("SELECT nev FROM laptop_adatbazis ORDER BY id LIMIT 1;")),
              QStringLiteral("Ár\"víz'tűrő"));
    EXPECT_EQ(inTarget(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis;")).toStdString(), "2");
    EXPECT_EQ(inTarget(QStringLiteral("SELECT tax_value FROM taxes;")).toStdString(), "27");

    // Progress: a dump window with a caption per table, then a restore window.
    ASSERT_EQ(progress.windows.size(), 2u);
    EXPECT_EQ(progress.windows[0]->titles.first().toStdString(), "Progress Window -> Dump");
    const QString tableCount = db->scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();"));
    // The captions have the form "Progress - 1 / N - Table name: a_betu", where N is the source's
    // table count; a_betu is expected as table 1.
    EXPECT_TRUE(progress.windows[0]->titles.contains(QStringLiteral("Progress - 1 / ") + tableCount + QStringLiteral(" - Table name: a_betu")))
        << progress.windows[0]->titles.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(progress.windows[1]->titles.first().toStdString(), "Progress Window -> Restore");
    EXPECT_EQ(progress.windows[1]->percents.last(), 100);
}

TEST_F(OfflineBackupTest, UnreachableSourceIsReportedAndLeavesNoScript)
{
    db->exec(QStringLiteral("CREATE DATABASE ") + target.database + QLatin1Char(';'));
    db->exec(QStringLiteral("CREATE TABLE ") + target.database + QStringLiteral(".left_over (x INT);"));
    // Port 1 makes the source unreachable for the backup.
    ctx->settings->port = 1;

    MakeOfflineBackup(*ctx, target);

    // Two messages are expected: a query error first, then a general error.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages[0].startsWith(QStringLiteral("Error in Query: \r\rError:\r\rSQL Return Message: \r\r")));
    EXPECT_TRUE(prompter.messages[1].startsWith(QStringLiteral("Error: \r\r")));
    EXPECT_FALSE(scriptExists());
    // Even though the dump failed, the earlier copy's leftover table is gone, so the target ends
    // with no tables.
    EXPECT_EQ(inTarget(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();")).toStdString(), "0");
}
