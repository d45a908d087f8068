// Every file of an export goes through one writing routine: an interrupted export, a workbook
// that does not fit on the disk and a locked folder all leave the previous files whole; the
// Olcsóbbat converter reads the workbook only after every file was replaced.
#include "core/catalog/productfilter.h"
#include "core/catalog/productlist.h"
#include "core/export/exportcommands.h"
#include "core/export/outputwriting.h"
#include "core/export/productfields.h"
#include "core/feeds/listexport.h"
#include "core/outputs/standardoutputs.h"
#include "feedfixture.h"

#include <QDirIterator>
#include <QMap>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::test;

namespace {

// Every file under a folder (its path below the folder) with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(QDir(folder).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return files;
}

struct Interrupted {};

// The progress windows of a run that is stopped (as a kill would stop it) while the window
// whose title holds `at` is open.
class StoppingProgress : public ProgressFactory {
public:
    explicit StoppingProgress(QString at) : m_at(std::move(at)) {}
    std::unique_ptr<Progress> open(const QString&, const QString& title) override
    {
        struct Window : Progress {
            bool stop = false;
            void setTitle(const QString&) override {}
            void setPercent(int) override {}
            void addLog(const QString&) override {}
            void keepAlive() override
            {
                if (stop)
                    throw Interrupted{};
            }
        };
        auto window = std::make_unique<Window>();
        window->stop = !m_at.isEmpty() && title.contains(m_at);
        return window;
    }

private:
    QString m_at;
};

class OutputWritingTest : public FeedTest {
protected:
    void SetUp() override
    {
        FeedTest::SetUp();
        loadFeedCatalogue();
        db->exec(u"INSERT INTO a_betu (a_product_id) VALUES ("_s + sqlQuote(ids[0]) + u");"_s);
        // A converter that notes the workbook it was given, as it is at that moment.
        const QString script = ctx->applicationpath + u"converter.sh"_s;
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(("#!/bin/sh\ncp \"$1\" '" + converted() + "'\n").toUtf8());
        s.setPermissions(s.permissions() | QFileDevice::ExeOwner);
        QFile conf(ctx->applicationpath + u"feeds.conf"_s);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(("olcsobbat_converter=" + script + "\n").toUtf8());
    }

    QString converted() const { return ctx->applicationpath + u"converted.xlsx"_s; }
    QString exportFolder() const { return ctx->applicationpath + u"export"_s; }

    // "Export All Items" with the three shops, every feed and the custom fields, its progress
    // windows from `progressFactory`.
    ExportCommandResult exportAll(ProgressFactory& progressFactory)
    {
        AppContext run(prompter, progressFactory);
        run.applicationpath = ctx->applicationpath;
        EXPECT_TRUE(run.connectWith(db->settings()));
        ExportOptions options;
        const OutputRegistry outputs = standardOutputs();
        for (const QString& key : outputs.keys())
            options.tick(key);
        options.addCustomFields = true;
        ExportCommandHooks hooks;
        hooks.untranslated = UntranslatedPolicy::UseSource;
        prompter.answerYes();
        return RunExportCommand(run, ExportCommand::AllItems, options, {}, outputs, hooks);
    }
};

} // namespace

TEST_F(OutputWritingTest, AnExportStoppedMidRunLeavesEveryPreviousFileAndRunsNoConverter)
{
    NullProgressFactory quiet;
    ASSERT_TRUE(exportAll(quiet).writeFailures.isEmpty());
    const QMap<QString, QByteArray> before = filesUnder(exportFolder());
    ASSERT_TRUE(before.contains(u"hu/olcsobbat.xlsx"_s));
    ASSERT_TRUE(before.contains(u"sk/heureka.xml"_s));
    ASSERT_EQ(readAll(converted()), before.value(u"hu/olcsobbat.xlsx"_s)) << "converted once replaced";
    QFile::remove(converted());

    // Every file of the next run would differ.
    db->exec(u"UPDATE laptop_adatbazis SET gyarto=CONCAT(gyarto, ' Új'), tipus=CONCAT(tipus, '2');"_s);
    // Stopped in the feed after Olcsóbbat, in the Slovak feed (the last one), and in the first shop file.
    for (const char* at : {"GRANDO", "HEUREKA.SK", "(Site HU)"}) {
        StoppingProgress stopping{QString::fromLatin1(at)};
        EXPECT_THROW(exportAll(stopping), Interrupted) << at;
        EXPECT_EQ(filesUnder(exportFolder()), before) << at << ": every file as it was, nothing left behind";
        EXPECT_FALSE(QFile::exists(converted())) << at;
    }

    // Uninterrupted, every file is new and the converter gets the new workbook.
    ASSERT_TRUE(exportAll(quiet).writeFailures.isEmpty());
    const QMap<QString, QByteArray> after = filesUnder(exportFolder());
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& name : {u"hu/products.csv"_s, u"hu/arukereso.csv"_s, u"sk/heureka.xml"_s})
        EXPECT_NE(after.value(name), before.value(name)) << name.toStdString();
    EXPECT_TRUE(readSheet(file(u"hu"_s, u"olcsobbat.xlsx"_s)).value(1).value(1).endsWith(u" Új"_s));
    EXPECT_EQ(readAll(converted()), after.value(u"hu/olcsobbat.xlsx"_s));
}

namespace {

// A folder on a tmpfs of its own (root only), for a disk that fills up.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = geteuid() == 0 && mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Fills the disk, then frees `bytes` of it again.
    void leaveFree(qint64 bytes)
    {
        QFile filler(m_path + u"/filler"_s);
        filler.remove();
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - bytes)));
    }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// The workbooks on a disk that fills up: the Olcsóbbat feed (through the writing routine, as
// the `feed` command and the export commands call it) and the list's spreadsheet either write
// their whole new workbook or fail, say so and keep the previous one.
TEST_F(OutputWritingTest, AWorkbookThatDoesNotFitIsReportedAndKeepsThePreviousOne)
{
    SmallDisk disk(ctx->applicationpath + u"disk"_s);
    if (!disk.mounted())
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    ctx->applicationpath += u"disk/"_s;
    const OutputRegistry outputs = standardOutputs();
    const auto writeFeed = [&] {
        ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, all);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        const auto feed = outputs.create(u"olcsobbat"_s);
        return writeOutputs(*ctx, &run, FolderLockPolicy{}, [&](ExportFolders& folders) {
            folders.lock(u"hu"_s);
            writeOutput(run, *feed, all, u"hu"_s);
        });
    };
    ProductList list(*ctx);
    ASSERT_TRUE(list.RunQuery(IdListStatement(all)));
    const QString sheet = ctx->applicationpath + u"list.xlsx"_s;
    const QString workbook = file(u"hu"_s, u"olcsobbat.xlsx"_s);
    ASSERT_TRUE(writeFeed().ok());
    WriteListWorkbook(*ctx, list.rows(), sheet, UntranslatedPolicy::UseSource);
    const QByteArray previousFeed = readAll(workbook);
    const QByteArray previousSheet = readAll(sheet);
    ASSERT_FALSE(previousFeed.isEmpty());

    db->exec(u"UPDATE laptop_adatbazis SET gyarto=CONCAT(gyarto, ' Új');"_s);
    int failures = 0;
    int workbookFailures = 0;
    for (const qint64 free : {0, 4096, 8192, 16384}) {
        disk.leaveFree(free);
        const OutputWriteResult fed = writeFeed();
        if (fed.ok()) {
            EXPECT_TRUE(readSheet(workbook).value(1).value(1).endsWith(u" Új"_s)) << free;
        } else {
            // Without room for the lock file nothing is begun; otherwise the workbook fails.
            ++failures;
            workbookFailures += fed.writeFailures.filter(workbook).size();
            EXPECT_TRUE(fed.failureText().contains(workbook) || fed.lockFailed) << fed.failureText().toStdString();
            EXPECT_EQ(readAll(workbook), previousFeed) << free;
        }
        try {
            WriteListWorkbook(*ctx, list.rows(), sheet, UntranslatedPolicy::UseSource);
            EXPECT_EQ(readSheet(sheet).size(), all.size() + 1) << free;
        } catch (const ExportWriteError& e) {
            ++failures;
            EXPECT_EQ(e.path(), sheet);
            EXPECT_EQ(readAll(sheet), previousSheet) << free;
        }
        const QStringList left = QDir(file(u"hu"_s, QString())).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{u"olcsobbat.xlsx"_s}) << "no temporary or lock file is left";
    }
    EXPECT_GE(failures, 2) << "a full disk fails both workbooks";
    EXPECT_GE(workbookFailures, 1) << "a workbook that does not fit is a failed run";
}
