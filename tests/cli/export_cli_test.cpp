/*
 * Tests the export commands against the demo data. The files are written into export/<site>/ under
 * the AppDir folder. Each site folder is guarded by an .export.lock file: a run waits up to
 * --lock-timeout seconds for another holder, then fails with status 1, and it removes the lock
 * when done. Commands that ask a question fail with status 3 when there is no terminal, unless
 * --yes answers it. --untranslated decides whether missing translations fail the run or pass
 * through unchanged.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ExportCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        dir = std::make_unique<AppDir>(db->settings());
    }
    // Reads a file below the AppDir folder. A missing file gives an empty array, so line counts
    // read 0 and isEmpty is true.
    QByteArray file(const QString& relative) const
    {
        QFile f(dir->path() + QLatin1Char('/') + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<AppDir> dir;
};

TEST_F(ExportCliTest, ShopExportWritesTheFilesOfOneSite)
{
    // Options before the command are global, and "--custom-fields" and "--sites" belong to
    // shop-export. Three product ids give 4 CRLF lines in products.csv and pictures02.csv, which
    // fits one line per product plus one more.
    const CliResult r = runCli(dir->args() + QStringList{"--untranslated", "fail", "shop-export", "sk", "7,36,40",
                                                          "--custom-fields", "--sites", "hu,sk"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(file(u"export/sk/products.csv"_s).count("\r\n"), 4);
    EXPECT_EQ(file(u"export/sk/pictures02.csv"_s).count("\r\n"), 4);
    EXPECT_FALSE(file(u"export/sk/filter_parameters.csv"_s).isEmpty());
    EXPECT_FALSE(file(u"export/sk/custom_fields.csv"_s).isEmpty());
    // de is not a known site, so the run fails with status 2.
    EXPECT_EQ(runCli(dir->args() + QStringList{"shop-export", "de", "7"}).status, 2);
}

TEST_F(ExportCliTest, ExportCommandsAskFirstAndFollowTheTicks)
{
    // No terminal: the question needs --yes.
    CliResult r = runCli(dir->args() + QStringList{"export", "listed", "--ids", "7,37"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(u"Export only listed items?"_s)) << r.err.toStdString();

    // --sites hu keeps the sk folder empty, and --no-filters leaves out filter_parameters.csv.
    r = runCli(dir->args() + QStringList{"--yes", "--untranslated", "fail", "export", "listed", "--ids", "7,37",
                                         "--sites", "hu", "--no-filters"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray hu = file(u"export/hu/products.csv"_s);
    // Two lines, so only one of the two listed products was written.
    EXPECT_EQ(hu.count("\r\n"), 2) << "product 37 is reserved for one feed";
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/sk/products.csv"_s));
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/hu/filter_parameters.csv"_s));

    // The B export with marker removal: the question is answered by --yes.
    r = runCli(dir->args() + QStringList{"--yes", "copy-a-to-b"});
    EXPECT_EQ(r.status, 0);
    r = runCli(dir->args() + QStringList{"--yes", "--untranslated", "fail", "export", "a", "--sites", "sk",
                                         "--feeds", "heureka"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u"not available"_s)) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir->path() + u"/export/sk/heureka.xml"_s));
    // The expected count is the b_betu products whose sorszam does not contain "akc", plus one
    // line.
    EXPECT_EQ(file(u"export/sk/products.csv"_s).count("\r\n"),
              db->scalar(u"SELECT COUNT(*) + 1 FROM b_betu b JOIN laptop_adatbazis l ON l.id = b.a_product_id "
                                        "WHERE l.sorszam NOT LIKE '%akc%';"_s).toInt());
}

TEST_F(ExportCliTest, BenchmarkPrintsItsFiguresAndDropsItsDatabase)
{
    // The benchmark prints exactly five non-empty lines: counts, export time, dump time,
    // statements and memory.
    const CliResult r = runCli(dir->args() + QStringList{"bench-export", "120"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"products: 120 "_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"export: "_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"mariadb-dump of the same database: "_s)) << lines[2].toStdString();
    EXPECT_FALSE(lines[2].contains(u"-0.00 s"_s)) << "the dump ran";
    EXPECT_TRUE(lines[3].startsWith(u"statements: "_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(u"peak memory: "_s)) << lines[4].toStdString();
    // The run wrote its files into a temporary folder of its own: the program's export
    // folder is untouched.
    EXPECT_GT(lines[1].section(u", "_s, 1).section(QLatin1Char(' '), 0, 0).toDouble(), 0.0) << lines[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir->path() + u"/export/hu"_s));
    // The benchmark's own databases start with vornelda_exportbench_. The underscores are escaped
    // because in LIKE "_" matches any character.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM information_schema.schemata "
                                        "WHERE schema_name LIKE 'vornelda\\_exportbench\\_%';"_s),
              u"0"_s);
}

TEST_F(ExportCliTest, ALockedExportFolderFailsAfterTheTimeOut)
{
    QDir().mkpath(dir->path() + u"/export/hu"_s);
    // tryLock(0) either takes the lock at once or fails, and the test holds it from its own
    // process until the unlock below.
    QLockFile other(dir->path() + u"/export/hu/.export.lock"_s); // another run, still writing
    ASSERT_TRUE(other.tryLock(0));
    // Each command meets the held lock, with timeouts of 1, 0 and 0 seconds, and must fail with
    // status 1 without writing products.csv.
    const QStringList commands[] = {
        {"--yes", "--untranslated", "source", "export", "listed", "--ids", "7", "--sites", "hu", "--no-filters",
         "--lock-timeout", "1"},
        {"--untranslated", "source", "shop-export", "hu", "7", "--no-filters", "--lock-timeout", "0"},
        {"--untranslated", "source", "feed", "arukereso", "hu", "7", "--lock-timeout", "0"},
    };
    for (const QStringList& command : commands) {
        const CliResult r = runCli(dir->args() + command);
        EXPECT_EQ(r.status, 1) << command.join(u" "_s).toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"Another export is writing the files of "_s)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir->path() + u"/export/hu/products.csv"_s));
    }
    other.unlock();
    // Once the lock is free, the shop export succeeds and deletes the lock file.
    const CliResult r = runCli(dir->args() + commands[1]);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir->path() + u"/export/hu/products.csv"_s));
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/hu/.export.lock"_s));
}

// A feed waits for another run writing its folder, and two feeds of one folder wait for each
// other: each file is whole.
TEST_F(ExportCliTest, FeedRunsOfOneFolderWaitForEachOther)
{
    QDir().mkpath(dir->path() + u"/export/hu"_s);
    QLockFile other(dir->path() + u"/export/hu/.export.lock"_s);
    ASSERT_TRUE(other.tryLock(0));
    const QStringList feed = dir->args() + QStringList{"--untranslated", "source", "feed", "arukereso", "hu",
                                                       "7,37,40", "--lock-timeout", "60"};
    // The program is started directly with QProcess, so the test can hold the lock and watch the
    // run wait.
    QProcess waiting;
    waiting.start(QString::fromUtf8(VORNELDA_CLI), feed);
    ASSERT_TRUE(waiting.waitForStarted(10000));
    // waitForFinished returning false after 1.5 s means the run is still waiting for the lock.
    EXPECT_FALSE(waiting.waitForFinished(1500)) << "it waits while the folder is locked";
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/hu/arukereso.csv"_s));
    other.unlock();
    ASSERT_TRUE(waiting.waitForFinished(120000));
    EXPECT_EQ(waiting.exitCode(), 0) << waiting.readAllStandardError().toStdString();
    const QByteArray first = file(u"export/hu/arukereso.csv"_s);
    // The feed file opens with a quoted header field.
    EXPECT_TRUE(first.startsWith("\"manufacturer\","));

    // Two at once: both finish, and the file is the one a single run writes.
    QProcess a, b;
    a.start(QString::fromUtf8(VORNELDA_CLI), feed);
    b.start(QString::fromUtf8(VORNELDA_CLI), feed);
    ASSERT_TRUE(a.waitForFinished(120000) && b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    EXPECT_EQ(file(u"export/hu/arukereso.csv"_s), first);
    // QDir::Hidden includes dot files, so a list holding only the feed file shows that no lock
    // file or other file was left behind.
    EXPECT_EQ(QDir(dir->path() + u"/export/hu"_s).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"arukereso.csv"_s});
}

// "Export All Items" without a ticked feed says which shops got no file.
TEST_F(ExportCliTest, ExportAllWithoutAFeedSaysWhichShopsGotNoFile)
{
    // With no feed ticked, "export all" still exits 0. It names the shops that got no file on
    // standard error and writes no products.csv.
    const CliResult r = runCli(dir->args() + QStringList{"--yes", "--untranslated", "source", "export", "all",
                                                          "--sites", "hu,sk,cz", "--no-filters"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"No file was written for SOLVENTRA, BRENOVIA, CALVETKA: \"Export All Items\" "
                               "exports the products of the shops only when a comparison-site feed is ticked."_s))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir->path() + u"/export/hu/products.csv"_s));
}
