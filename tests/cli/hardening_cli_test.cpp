// The command line tool against bad input, a failing database, a server that goes away or
// freezes, and files that cannot be written.
#include "support/clirunner.h"
#include "support/testdb.h"
#include "tcpproxy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Runs the tool with extra environment variables; a run that does not end within
// `limitMs` is killed and reported as status -2, so a hang fails the test instead of
// stalling it.
CliResult runCliWith(const QStringList& arguments, const QStringList& environment = {}, int limitMs = 120000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& e : environment)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(VORNELDA_CLI), arguments);
    p.closeWriteChannel();
    CliResult r;
    if (!p.waitForFinished(limitMs)) {
        p.kill();
        p.waitForFinished();
        r.status = -2;
    } else {
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its contents.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files.insert(name, fileBytes(dir.filePath(name)));
    return files;
}

class HardeningCli : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, published) "
                 "VALUES (1, '1500', 'Norvik', 'Arvel 15', '0');"_s);
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args) { return runCli(dir->args() + args); }

    std::unique_ptr<AppDir> dir;
};

TEST_F(HardeningCli, BadIdsAreRefusedBeforeAnythingIsWritten)
{
    const struct {
        QStringList args;
        const char* named; // the id the message names
    } cases[] = {
        {{"price", "abc", "hu"}, "\"abc\" is not a product id"},
        {{"price", "1' OR '1'='1", "hu"}, "\"1' OR '1'='1\" is not a product id"},
        {{"price", "999999", "hu"}, "No product with id 999999"},
        {{"mark", "abc"}, "\"abc\" is not a product id"},
        {{"mark", "999999"}, "No product with id 999999"},
        {{"mark", "--all-listed", "1,999999"}, "No product with id 999999"},
        {{"set-flag", "999999", "published", "1"}, "No product with id 999999"},
        {{"set-flag", "1x", "stock", "1"}, "\"1x\" is not a product id"},
        {{"name", " 1", "hu"}, "\" 1\" is not a product id"},
        {{"summary", "-3", "hu"}, "No product with id -3"},
        {{"describe", "999999", "hu"}, "No product with id 999999"},
        {{"main-category", "2"}, "No product with id 2"},
        {{"category-tree", "1.0"}, "\"1.0\" is not a product id"},
        {{"shop-export", "hu", "999999"}, "No product with id 999999"},
        {{"shop-export", "hu", "1,abc"}, "\"abc\" is not a product id"},
        {{"pictures-export", "hu", "1,2"}, "No product with id 2"},
        {{"custom-fields-export", "sk", "0x1"}, "\"0x1\" is not a product id"},
        {{"filter-export", "cz", "123456789012"}, "No product with id 123456789012"},
        {{"filter-export", "hu", "99999999999999999999"}, "99999999999999999999"}, // longer than any key
        {{"--yes", "export", "listed", "--ids", "1,999999"}, "No product with id 999999"},
        {{"feed", "arukereso", "hu", "1,999999"}, "No product with id 999999"},
        {{"feed", "heureka", "sk", "1;2"}, "\"1;2\" is not a product id"},
        {{"fix-associations", "3", "--product", "999999"}, "No product with id 999999"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.named))) << what << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << what << "\n" << r.out.toStdString();
    }
    // Nothing was written: no marker, no flag, no stock row, no file.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s), u"0"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_raktaron;"_s), u"0"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis WHERE published='1';"_s), u"0"_s);
    EXPECT_FALSE(QFileInfo::exists(dir->path() + u"/export"_s));

    // A good id still works, also written with leading zeros.
    const CliResult good = run({u"set-flag"_s, u"001"_s, u"published"_s, u"1"_s});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(a_product_id) FROM a_betu;"_s), u"1"_s);
}

TEST_F(HardeningCli, DatabaseFailuresEndWithStatusOne)
{
    // A database without tables, reached through the override switch.
    const QString empty = db->settings().database + u"_empty"_s;
    db->exec(u"CREATE DATABASE "_s + empty + u";"_s);
    const QStringList commands[] = {
        {"pictures-export", "hu"},   {"custom-fields-export", "hu"}, {"filter-export", "sk"},
        {"price-bench"},             {"price", "1", "hu"},           {"mark", "1"},
        {"category-cache-bench"},    {"shop-export", "hu", "1"},     {"next-serial"},
        {"template", "nagyraktar", "x"}, {"--yes", "export", "listed", "--ids", "1"},
        {"copy-a-to-b"},
    };
    for (const QStringList& command : commands) {
        const CliResult r = run(QStringList{u"-override_db="_s + empty, u"--untranslated"_s, u"source"_s} + command);
        const std::string what = command.join(' ').toStdString();
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u"terminate called"_s)) << what;
        EXPECT_TRUE(r.err.contains(u"doesn't exist"_s)) << what << "\n" << r.err.toStdString();
    }
    db->exec(u"DROP DATABASE "_s + empty + u";"_s);

    // An empty database name is a usage error.
    for (const QString& sw : {u"-override_db="_s, u"-OVERRIDE_DB= "_s}) {
        const CliResult r = run({sw, u"check-connection"_s});
        EXPECT_EQ(r.status, 2) << sw.toStdString();
        EXPECT_TRUE(r.err.contains(u"-override_db needs a database name"_s)) << r.err.toStdString();
    }
}

TEST_F(HardeningCli, FailedStatementsGiveStatusFourAndTheirNumber)
{
    db->loadDemo();
    db->exec(u"DROP TABLE taxes;"_s);
    const CliResult r = run({u"--untranslated"_s, u"source"_s, u"shop-export"_s, u"hu"_s, u"2,3"_s});
    EXPECT_EQ(r.status, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"Error in Query: "_s)) << r.err.toStdString();
    // Each failed statement was reported once, and the last line counts them.
    const int reports = int(r.err.count(u"Error in Query: "_s));
    EXPECT_GT(reports, 0);
    EXPECT_TRUE(r.err.trimmed().section(QLatin1Char('\n'), -1).startsWith(QString::number(reports) + u" statement"_s))
        << r.err.toStdString();
    // The files were written as the program writes them: two products.
    EXPECT_EQ(fileBytes(dir->path() + u"/export/hu/products.csv"_s).count("\r\n"), 3);
}

TEST_F(HardeningCli, FailedWritesEndWithStatusOneAndNameTheFile)
{
    db->loadDemo();
    // "export" is a file, so no site folder can be made under it.
    QFile blocker(dir->path() + u"/export"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    const QStringList commands[] = {
        {"shop-export", "hu", "2"},
        {"pictures-export", "hu", "2"},
        {"custom-fields-export", "sk", "2"},
        {"filter-export", "cz", "2"},
        {"--yes", "export", "listed", "--ids", "2", "--sites", "hu"},
    };
    for (const QStringList& command : commands) {
        const CliResult r = run(QStringList{u"--untranslated"_s, u"source"_s} + command);
        const std::string what = command.join(' ').toStdString();
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(dir->path() + u"/export/"_s)) << what << "\n" << r.err.toStdString();
        // The file that failed, or the site folder the locked exports could not take.
        EXPECT_TRUE(r.err.contains(u".csv"_s) || r.err.contains(u"/export/hu/"_s))
            << what << "\n" << r.err.toStdString();
    }
    EXPECT_EQ(fileBytes(dir->path() + u"/export"_s), QByteArray("not a folder"));

    // The offline copy's script can't be written either.
    ASSERT_TRUE(QDir(dir->path()).mkdir(u"database_to_import.sql"_s));
    const CliResult backup = runCliWith(dir->args() + QStringList{u"backup"_s},
                                        {u"VORNELDA_OFFLINE_PORT=%1"_s.arg(db->settings().port),
                                         u"VORNELDA_OFFLINE_DATABASE="_s + db->settings().database + u"_copy"_s});
    EXPECT_EQ(backup.status, 1) << backup.err.toStdString();
    EXPECT_TRUE(backup.err.contains(dir->path() + u"/database_to_import.sql"_s)) << backup.err.toStdString();
}

// The server stops in the middle of an export: the run ends at once with one message and
// every file of the previous run stays as it was.
TEST_F(HardeningCli, ServerGoneDuringAnExportStopsTheRun)
{
    db->loadDemo();
    const QStringList commands[] = {
        {"shop-export", "hu", "2,3,4,5,6,7,8,9,10,11", "--custom-fields"},
        {"--yes", "export", "listed", "--ids", "2,3,4,5,6,7,8,9,10,11", "--sites", "hu,sk", "--custom-fields"},
    };
    for (const QStringList& command : commands) {
        const std::string what = command.join(' ').toStdString();
        TcpProxy proxy(db->settings().port);
        ASSERT_TRUE(proxy.isValid());
        ConnectionSettings through = db->settings();
        through.port = proxy.port();
        AppDir app(through);
        const QStringList args = app.args() + QStringList{u"--untranslated"_s, u"source"_s} + command;
        const QStringList shortWaits = {u"VORNELDA_CONNECT_TIMEOUT=5"_s, u"VORNELDA_READ_TIMEOUT=20"_s};
        const CliResult first = runCliWith(args, shortWaits);
        ASSERT_EQ(first.status, 0) << what << "\n" << first.err.toStdString();
        const auto snapshot = [&] {
            return QList{folderContents(app.path() + u"/export/hu"_s), folderContents(app.path() + u"/export/sk"_s)};
        };
        const auto before = snapshot();
        ASSERT_TRUE(before[0].contains(u"products.csv"_s)) << what;

        // The id check reads laptop_adatbazis once; the server goes at the next statement
        // that reads it, which belongs to the run.
        proxy.failAfter("laptop_adatbazis", 2, TcpProxy::Failure::Gone);
        const CliResult r = runCliWith(args, shortWaits);
        EXPECT_TRUE(proxy.failed()) << what;
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err.toStdString();
        EXPECT_EQ(r.err.count(u"The connection to the server was lost"_s), 1) << what << "\n" << r.err.toStdString();
        EXPECT_EQ(r.err.count(u"Error in Query"_s), 0) << what << "\n" << r.err.toStdString();
        EXPECT_EQ(snapshot(), before) << what;
    }
}

// A server that accepts connections and never answers, and one that freezes in the middle
// of a run: both end with a clear message instead of waiting for ever.
TEST_F(HardeningCli, SilentAndFrozenServersTimeOut)
{
    TcpProxy silent(0);
    ASSERT_TRUE(silent.isValid());
    ConnectionSettings toSilent = db->settings();
    toSilent.port = silent.port();
    AppDir silentApp(toSilent);
    const struct {
        QStringList environment;
    } waits[] = {
        {{u"VORNELDA_CONNECT_TIMEOUT=2"_s}},
        {{}}, // the LAN default: 10 seconds
    };
    for (const auto& w : waits) {
        const CliResult r = runCliWith(silentApp.args() + QStringList{u"check-connection"_s}, w.environment, 60000);
        EXPECT_EQ(r.status, 2) << w.environment.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"No connection to 127.0.0.1"_s)) << r.err.toStdString();
    }

    db->loadDemo();
    TcpProxy proxy(db->settings().port);
    ASSERT_TRUE(proxy.isValid());
    ConnectionSettings through = db->settings();
    through.port = proxy.port();
    AppDir app(through);
    proxy.failAfter("laptop_adatbazis", 2, TcpProxy::Failure::Frozen);
    const CliResult r = runCliWith(app.args() + QStringList{u"--untranslated"_s, u"source"_s, u"shop-export"_s,
                                                            u"hu"_s, u"2,3,4"_s},
                                   {u"VORNELDA_CONNECT_TIMEOUT=2"_s, u"VORNELDA_READ_TIMEOUT=2"_s,
                                    u"VORNELDA_WRITE_TIMEOUT=2"_s},
                                   90000);
    EXPECT_TRUE(proxy.failed());
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.err.count(u"The connection to the server was lost"_s), 1) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.path() + u"/export/hu/products.csv"_s));

    const CliResult bad = runCliWith(app.args() + QStringList{u"check-connection"_s}, {u"VORNELDA_READ_TIMEOUT=x"_s});
    EXPECT_EQ(bad.status, 2);
}

// The connection layer itself: a server that is gone or frozen ends the run only for
// connections that ask for it; the others keep failing statement by statement.
TEST_F(HardeningCli, LostServerErrorOnlyWhereAskedFor)
{
    const struct {
        bool stop;
        TcpProxy::Failure failure;
        bool lostError; // ConnectionLostError, else SqlError
    } cases[] = {
        {true, TcpProxy::Failure::Gone, true},
        {false, TcpProxy::Failure::Gone, false},
        {true, TcpProxy::Failure::Frozen, true},
        {false, TcpProxy::Failure::Frozen, false},
    };
    for (const auto& c : cases) {
        TcpProxy proxy(db->settings().port);
        ASSERT_TRUE(proxy.isValid());
        ConnectionSettings s = db->settings();
        s.port = proxy.port();
        s.timeouts = {1, 1, 1};
        s.stopWhenServerGone = c.stop;
        Connection connection(s);
        ASSERT_TRUE(connection.connect());
        Query query(connection);
        query.exec(u"SELECT 1 AS one;"_s);
        EXPECT_EQ(query.value(u"one"_s), u"1"_s);
        proxy.failAfter("SELECT 2", 1, c.failure);
        bool lost = false, failed = false;
        try {
            query.exec(u"SELECT 2 AS two;"_s);
        } catch (const ConnectionLostError&) {
            lost = true;
        } catch (const SqlError&) {
            failed = true;
        }
        EXPECT_TRUE(proxy.failed());
        EXPECT_EQ(lost, c.lostError) << c.stop << int(c.failure);
        EXPECT_EQ(failed, !c.lostError) << c.stop << int(c.failure);
    }
}

// The offline copy with a password the option file must escape, and dumps that fail.
TEST_F(HardeningCli, BackupEscapesThePasswordAndKeepsTheCopyWhenTheDumpFails)
{
    const QString user = u"vb%1"_s.arg(getpid());
    const QString password = u"a\\b\"c#d 'e\\"_s;
    const QString copy = db->settings().database + u"_copy"_s;
    db->exec(u"CREATE USER '"_s + user + u"'@'127.0.0.1' IDENTIFIED BY 'a\\\\b\"c#d \\'e\\\\';"
             u"GRANT ALL PRIVILEGES ON *.* TO '"_s + user + u"'@'127.0.0.1';"_s);
    ConnectionSettings special = db->settings();
    special.user = user;
    special.password = password;
    AppDir app(special);
    const QStringList environment = {u"VORNELDA_OFFLINE_PORT=%1"_s.arg(db->settings().port),
                                     u"VORNELDA_OFFLINE_DATABASE="_s + copy};

    const CliResult r = runCliWith(app.args() + QStringList{u"backup"_s}, environment);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT nev FROM "_s + copy + u".laptop_adatbazis;"_s), u"Arvel 15"_s);

    // A view over a table that is gone makes the dump fail: the copy keeps what it had.
    db->exec(u"CREATE TABLE gone (x INT); CREATE VIEW broken AS SELECT x FROM gone; DROP TABLE gone;"_s);
    const CliResult failed = runCliWith(app.args() + QStringList{u"backup"_s}, environment);
    EXPECT_EQ(failed.status, 1) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains(u"Error:"_s)) << failed.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT nev FROM "_s + copy + u".laptop_adatbazis;"_s), u"Arvel 15"_s);
    EXPECT_FALSE(QFileInfo::exists(app.path() + u"/database_to_import.sql"_s));

    // A server that freezes while mariadb-dump reads from it: the dump is stopped after the
    // time-outs and the copy stays as it was.
    db->exec(u"DROP VIEW broken;"_s);
    TcpProxy proxy(db->settings().port);
    ASSERT_TRUE(proxy.isValid());
    ConnectionSettings through = special;
    through.port = proxy.port();
    AppDir frozenApp(through);
    proxy.failAfter("a_betu", 1, TcpProxy::Failure::Frozen);
    const CliResult frozen = runCliWith(frozenApp.args() + QStringList{u"backup"_s},
                                        environment + QStringList{u"VORNELDA_CONNECT_TIMEOUT=2"_s,
                                                                  u"VORNELDA_READ_TIMEOUT=2"_s},
                                        60000);
    EXPECT_TRUE(proxy.failed());
    EXPECT_EQ(frozen.status, 1) << frozen.err.toStdString();
    EXPECT_TRUE(frozen.err.contains(u"The server did not answer mariadb-dump for 4 seconds (table a_betu)"_s))
        << frozen.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT nev FROM "_s + copy + u".laptop_adatbazis;"_s), u"Arvel 15"_s);
    EXPECT_FALSE(QFileInfo::exists(frozenApp.path() + u"/database_to_import.sql"_s));

    db->exec(u"DROP USER '"_s + user + u"'@'127.0.0.1'; DROP DATABASE "_s + copy + u";"_s);
}

// The warehouse keywords come with the schema: a database made from it alone recognises
// every warehouse, and creating the tables again adds no second list.
TEST_F(HardeningCli, WarehouseKeywordsOfTheSchemaAlone)
{
    const struct {
        const char* text;
        const char* warehouse;
    } cases[] = {
        {"AGEM Slovakia", "agem.sk|1"},
        {"www.notebooksbilliger.de/x", "notebooksbilliger.de|12"},
        {"https://www.rechnerhaus.de/", "rechnerhaus.de|13"},
        {"Cyberport GmbH", "cyberport.de|11"},
        {"EDSYSTEM", "ED System|2"},
        {"https://www.alza.sk/notebook", "Alza|15"},
        {"asbis.sk", "Asbis|5"},
        {"atcomp.sk", "ATC|3"},
        {"chs.hu", "CHS|9"},
        {"mobilwerk.de", "mobilwerk.de|14"},
        {"datacomp.sk", "DataComp|4"},
        {"expert.hu", "Expert|8"},
        {"hrp.hu", "HRP|6"},
        {"Ramiris", "Ramiris|7"},
        {"ramiris via agem", "Ramiris|7"}, // the last keyword in test order wins
        {"cyberport, edsystem", "ED System|2"},
        {"nothing known", "|-1"},
    };
    for (const auto& c : cases) {
        const CliResult r = run({u"template"_s, u"nagyraktar"_s, QString::fromUtf8(c.text)});
        EXPECT_EQ(r.status, 0) << c.text << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.warehouse) + QLatin1Char('\n')) << c.text;
    }
    EXPECT_EQ(run({u"init-db"_s}).status, 0);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM nagyraktar_kulcsszavak;"_s), u"14"_s);
    // A list kept in the database is left alone.
    db->exec(u"DELETE FROM nagyraktar_kulcsszavak WHERE nk_kulcsszo <> 'ramiris';"_s);
    EXPECT_EQ(run({u"init-db"_s}).status, 0);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM nagyraktar_kulcsszavak;"_s), u"1"_s);
}

TEST(HardeningCliHelp, HelpListsTheExitStatuses)
{
    const CliResult r = runCli({u"--help"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(u"exit status:"_s));
    for (const char* line : {"  0  the command did what", "  1  the command failed", "  2  usage error",
                             "  3  a question or input needed an answer", "  4  the command completed, but statements failed"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line))) << line;
}

} // namespace
