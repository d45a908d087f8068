/*
 * Checks MakeOfflineBackup, which copies the test database into the database that an OfflineTarget
 * names. SetUp gives the target the test server's settings and a random name, and points the
 * application folder at a temporary directory. TearDown drops the target, and inTarget runs one
 * query there and returns its first value. One test expects every table copied, quoted and
 * accented text intact, an earlier copy's extra table gone and two progress windows. The other
 * breaks the source connection and expects one error, with the earlier copy left as it was.
 */
#include "core/export/offlinebackup.h"
#include "core/db/connection.h"
#include "support/testdb.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class OfflineBackupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx->applicationpath = m_appDir.path() + QLatin1Char('/');
        target.server = db->settings().server;
        target.port = db->settings().port;
        target.user = db->settings().user;
        target.password = db->settings().password;
        // bounded(1000000) gives 0 to 999999, for example restored_4821, so a run is unlikely to
        // meet a database left by another run.
        target.database = u"restored_%1"_s.arg(QRandomGenerator::global()->bounded(1000000));
    }
    void TearDown() override
    {
        db->exec(u"DROP DATABASE IF EXISTS "_s + target.database + QLatin1Char(';'));
        DbTest::TearDown();
    }
    QString inTarget(const QString& sql)
    {
        ConnectionSettings s = db->settings();
        s.database = target.database;
        Connection c(s);
        // This text matches no expected value, so an unreachable target makes the comparison fail.
        if (!c.connect())
            return u"no connection"_s;
        Query q(c);
        q.exec(sql);
        return q.value(0);
    }
    // After a backup, whether it succeeds or fails, the tests expect no such script to be left in
    // the application folder.
    bool scriptExists() const { return QFile::exists(m_appDir.filePath(u"database_to_import.sql"_s)); }

    OfflineTarget target;
    QTemporaryDir m_appDir;
};

TEST_F(OfflineBackupTest, CopiesEveryTableAndEmptiesAnEarlierCopy)
{
    // In SQL the doubled single quote stores a single one, so the name reads Ár"víz'tűrő, and the
    // copy must give it back unchanged.
    db->exec(u"INSERT INTO laptop_adatbazis (id, nev, kijelzo) VALUES ('', 'Ár\"víz''tűrő', '15.6\"|HD|'), ('', 'B', '');"
                            "INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    // An earlier copy with a table the source does not have.
    db->exec(u"CREATE DATABASE "_s + target.database + QLatin1Char(';'));
    db->exec(u"CREATE TABLE "_s + target.database + u".left_over (x INT);"_s);

    MakeOfflineBackup(*ctx, target);

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(scriptExists());
    EXPECT_EQ(inTarget(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() AND table_name='left_over';"_s).toStdString(), "0");
    // The copy holds as many tables as the source, and left_over is not among them.
    EXPECT_EQ(inTarget(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();"_s),
              db->scalar(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();"_s));
    EXPECT_EQ(inTarget(u"SELECT nev FROM laptop_adatbazis ORDER BY id LIMIT 1;"_s),
              u"Ár\"víz'tűrő"_s);
    EXPECT_EQ(inTarget(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s).toStdString(), "2");
    EXPECT_EQ(inTarget(u"SELECT tax_value FROM taxes;"_s).toStdString(), "27");

    // Progress: a dump window with a caption per table, then a restore window.
    ASSERT_EQ(progress.windows.size(), 2u);
    EXPECT_EQ(progress.windows[0]->titles.first().toStdString(), "Progress Window -> Dump");
    const QString tableCount = db->scalar(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();"_s);
    // The dump's captions count the tables: with N tables, the first reads "Progress - 1 / N -
    // Table name: a_betu".
    EXPECT_TRUE(progress.windows[0]->titles.contains(u"Progress - 1 / "_s + tableCount + u" - Table name: a_betu"_s))
        << progress.windows[0]->titles.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(progress.windows[1]->titles.first().toStdString(), "Progress Window -> Restore");
    EXPECT_EQ(progress.windows[1]->percents.last(), 100);
}

TEST_F(OfflineBackupTest, UnreachableSourceIsReportedAndLeavesNoScript)
{
    db->exec(u"CREATE DATABASE "_s + target.database + QLatin1Char(';'));
    db->exec(u"CREATE TABLE "_s + target.database + u".left_over (x INT);"_s);
    // Port 1 makes the source unreachable, so the dump fails before the target is touched.
    ctx->settings->port = 1;

    EXPECT_FALSE(MakeOfflineBackup(*ctx, target));

    // Only the dump's failure is reported: without a complete dump the copy is not touched,
    // so the earlier copy stays usable.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rError:\r\rSQL Return Message: \r\r"_s));
    EXPECT_FALSE(scriptExists());
    // The target still has one table, the earlier copy's left_over.
    EXPECT_EQ(inTarget(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE();"_s).toStdString(), "1");
}
