/*
 * Checks the commands and switches that need little or no data. version and normalize run with no
 * settings at all. check-connection fails with status 2 when server.conf is missing or the server
 * cannot be reached, and otherwise prints a caption naming the server and database. -OVERRIDE_DB=
 * replaces the configured database name, and init-db creates only the tables that are missing.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

TEST(CliBasics, VersionNormalizeAndUsage)
{
    const CliResult v = runCli({u"version"_s});
    EXPECT_EQ(v.status, 0);
    // The version line must be "v" and three dotted numbers, then " build " and a number, then a
    // newline.
    EXPECT_TRUE(QRegularExpression(u"^v\\d+\\.\\d+\\.\\d+ build \\d+\\n$"_s).match(v.out).hasMatch()) << v.out.toStdString();

    const CliResult n = runCli({u"normalize"_s, u"1.234,56"_s});
    EXPECT_EQ(n.status, 0);
    // In "1.234,56" the dot groups thousands and the comma marks the decimals, giving 1234.56.
    EXPECT_EQ(n.out.toStdString(), "1234.56\n");

    const CliResult unknown = runCli({u"no-such-command"_s});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(u"usage:"_s));

    const CliResult extra = runCli({u"normalize"_s});
    EXPECT_EQ(extra.status, 2);
    EXPECT_TRUE(extra.err.contains(u"usage:"_s));

    // An unknown option before the command is refused with status 2.
    const CliResult badOption = runCli({u"--bogus"_s, u"version"_s});
    EXPECT_EQ(badOption.status, 2);
}

TEST(CliBasics, CheckConnectionWithoutServerConf)
{
    // An AppDir made without settings has no server.conf, and the error must name that file.
    AppDir dir;
    const CliResult r = runCli(dir.args() + QStringList{u"check-connection"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"server.conf"_s)) << r.err.toStdString();
}

class CliDbTest : public DbTest {};

TEST_F(CliDbTest, CheckConnectionPrintsTheCaption)
{
    AppDir dir(db->settings());
    const CliResult r = runCli(dir.args() + QStringList{u"check-connection"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Vornelda - Connected: (Server: 127.0.0.1 | DB: "_s + db->settings().database
                                 + u") - Software Version: v"_s))
        << r.out.toStdString();

    ConnectionSettings wrong = db->settings();
    // Port 1 is not the server's port, so the connection fails with "No connection" and status 2.
    wrong.port = 1;
    AppDir bad(wrong);
    const CliResult r2 = runCli(bad.args() + QStringList{u"check-connection"_s});
    EXPECT_EQ(r2.status, 2);
    EXPECT_TRUE(r2.err.contains(u"No connection"_s)) << r2.err.toStdString();
}

TEST_F(CliDbTest, OverrideSwitchPicksTheDatabase)
{
    ConnectionSettings other = db->settings();
    // server.conf names another database, and only the override switch points the run at the test
    // database.
    other.database = u"not_this_one"_s;
    AppDir dir(other);
    const CliResult r = runCli(dir.args() + QStringList{u"-OVERRIDE_DB="_s + db->settings().database,
                                                        u"check-connection"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"| DB: "_s + db->settings().database + QLatin1Char(')')));
}

TEST_F(CliDbTest, InitDbCreatesOnlyMissingTables)
{
    // The taxes row must survive init-db. fieldnames is dropped so that init-db has one missing
    // table to create, and it comes back empty.
    db->exec(u"INSERT INTO taxes VALUES ('','hu','27'); DROP TABLE fieldnames;"_s);
    AppDir dir(db->settings());
    const CliResult r = runCli(dir.args() + QStringList{u"init-db"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM taxes;"_s).toStdString(), "1");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM fieldnames;"_s).toStdString(), "0");
}
