#include "support/clirunner.h"
#include "support/testdb.h"

#include <QRegularExpression>

using namespace vornelda;
using namespace vornelda::test;

TEST(CliBasics, VersionNormalizeAndUsage)
{
    const CliResult v = runCli({QStringLiteral("version")});
    EXPECT_EQ(v.status, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^v\\d+\\.\\d+\\.\\d+ build \\d+\\n$")).match(v.out).hasMatch()) << v.out.toStdString();

    const CliResult n = runCli({QStringLiteral("normalize"), QStringLiteral("1.234,56")});
    EXPECT_EQ(n.status, 0);
    EXPECT_EQ(n.out.toStdString(), "1234.56\n");

    const CliResult unknown = runCli({QStringLiteral("no-such-command")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("usage:")));

    const CliResult extra = runCli({QStringLiteral("normalize")});
    EXPECT_EQ(extra.status, 2);
    EXPECT_TRUE(extra.err.contains(QStringLiteral("usage:")));

    const CliResult badOption = runCli({QStringLiteral("--bogus"), QStringLiteral("version")});
    EXPECT_EQ(badOption.status, 2);
}

TEST(CliBasics, CheckConnectionWithoutServerConf)
{
    AppDir dir;
    const CliResult r = runCli(dir.args() + QStringList{QStringLiteral("check-connection")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("server.conf"))) << r.err.toStdString();
}

class CliDbTest : public DbTest {};

TEST_F(CliDbTest, CheckConnectionPrintsTheCaption)
{
    AppDir dir(db->settings());
    const CliResult r = runCli(dir.args() + QStringList{QStringLiteral("check-connection")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Vornelda - Connected: (Server: 127.0.0.1 | DB: ") + db->settings().database
                                 + QStringLiteral(") - Software Version: v")))
        << r.out.toStdString();

    ConnectionSettings wrong = db->settings();
    wrong.port = 1;
    AppDir bad(wrong);
    const CliResult r2 = runCli(bad.args() + QStringList{QStringLiteral("check-connection")});
    EXPECT_EQ(r2.status, 2);
    EXPECT_TRUE(r2.err.contains(QStringLiteral("No connection"))) << r2.err.toStdString();
}

TEST_F(CliDbTest, OverrideSwitchPicksTheDatabase)
{
    ConnectionSettings other = db->settings();
    other.database = QStringLiteral("not_this_one");
    AppDir dir(other);
    const CliResult r = runCli(dir.args() + QStringList{QStringLiteral("-OVERRIDE_DB=") + db->settings().database,
                                                        QStringLiteral("check-connection")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("| DB: ") + db->settings().database + QLatin1Char(')')));
}

TEST_F(CliDbTest, InitDbCreatesOnlyMissingTables)
{
    db->exec(QStringLiteral("INSERT INTO taxes VALUES ('','hu','27'); DROP TABLE fieldnames;"));
    AppDir dir(db->settings());
    const CliResult r = runCli(dir.args() + QStringList{QStringLiteral("init-db")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM taxes;")).toStdString(), "1");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM fieldnames;")).toStdString(), "0");
}
