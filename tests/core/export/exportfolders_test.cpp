/*
 * Exercises ExportFolders, which holds a lock file in a site folder for as long as the object
 * lives. It also stages files written through it until commitAll replaces their targets together.
 * A second instance in the same application folder plays another export. The tests vary its
 * timeout, let the progress keep-alive hook release the first lock mid-wait, and script the
 * prompter's keep-waiting answers. Other tests cover stale locks, destruction without commitAll,
 * and a folder where no lock file can be created.
 */
#include "core/export/exportfile.h"
#include "core/export/exportfolders.h"
#include "support/scriptedprompter.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// A progress window whose keep-alive hook runs a step of the test (another run finishing).
class HookProgress : public ProgressFactory {
public:
    // Every window shares the factory's log and keep-alive count, so the test sees them whichever
    // window the lock opened.
    struct Window : Progress {
        HookProgress& owner;
        explicit Window(HookProgress& o) : owner(o) {}
        void setTitle(const QString&) override {}
        void setPercent(int) override {}
        void addLog(const QString& line) override { owner.logs << line; }
        // Called while a lock waits; onKeepAlive lets a test change state in the middle of the
        // wait.
        void keepAlive() override
        {
            ++owner.keptAlive;
            if (owner.onKeepAlive)
                owner.onKeepAlive();
        }
    };
    std::unique_ptr<Progress> open(const QString&, const QString&) override { return std::make_unique<Window>(*this); }
    std::function<void()> onKeepAlive;
    QStringList logs;
    int keptAlive = 0;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class ExportFoldersTest : public ::testing::Test {
protected:
    QString app() const { return m_dir.path() + QLatin1Char('/'); }
    // Short retry and ask intervals keep waits fast; the tests vary only the timeout: 0 for the
    // holding run, 150 to give up, and -1 to wait until the folder is freed or the user declines.
    FolderLockPolicy quick(int timeoutMs) const
    {
        FolderLockPolicy p;
        p.timeoutMs = timeoutMs;
        p.retryMs = 20;
        p.askEveryMs = 100;
        return p;
    }
    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    HookProgress progress;
};

} // namespace

TEST_F(ExportFoldersTest, ASecondRunGivesUpAfterItsTimeOutAndWritesNothing)
{
    auto first = std::make_unique<ExportFolders>(app(), progress, prompter, quick(0));
    const QString folder = first->lock(u"hu"_s);
    EXPECT_TRUE(QFile::exists(folder + ExportFolders::lockFileName()));

    ExportFolders second(app(), progress, prompter, quick(150));
    try {
        // The uppercase key still hits the hu lock.
        second.lock(u"HU"_s);
        FAIL() << "the second run got the lock";
    } catch (const ExportLockError& e) {
        EXPECT_TRUE(e.text().startsWith(u"Another export is writing the files of "_s)) << e.text().toStdString();
    }
    // The first log line names the folder with native separators.
    EXPECT_EQ(progress.logs.value(0).toStdString(),
              QString(u"Another export is writing the files of "_s + QDir::toNativeSeparators(folder)
                      + u"; waiting for it to finish..."_s)
                  .toStdString());
    EXPECT_GT(progress.keptAlive, 0) << "the window stays alive while waiting";
    // Other folders are free, and the folder is free again once the first run ends.
    EXPECT_NO_THROW(second.lock(u"sk"_s));
    // Destroying the first instance removes its lock file and frees the folder.
    first.reset();
    EXPECT_FALSE(QFile::exists(folder + ExportFolders::lockFileName()));
    EXPECT_NO_THROW(second.lock(u"hu"_s));
}

TEST_F(ExportFoldersTest, TheWindowWaitsUntilTheOtherRunEndsOrTheUserGivesUp)
{
    auto first = std::make_unique<ExportFolders>(app(), progress, prompter, quick(0));
    first->lock(u"hu"_s);
    // The other run ends while this one waits.
    int steps = 0;
    // The third keep-alive destroys the first instance, so the waiting lock then succeeds.
    progress.onKeepAlive = [&] {
        if (++steps == 3)
            first.reset();
    };
    ExportFolders second(app(), progress, prompter, quick(-1));
    EXPECT_NO_THROW(second.lock(u"hu"_s));
    EXPECT_EQ(progress.logs.last().toStdString(), "The folder is free; the export goes on.");

    // Now the second run holds it: a third waits, is asked, and gives up.
    progress.onKeepAlive = {};
    ExportFolders third(app(), progress, prompter, quick(-1));
    // The yes keeps waiting at the first question; the no at the second ends the wait with
    // ExportLockError.
    prompter.answerYes();
    prompter.answerNo();
    EXPECT_THROW(third.lock(u"hu"_s), ExportLockError);
    ASSERT_EQ(prompter.questions.size(), 2);
    EXPECT_TRUE(prompter.questions[0].endsWith(u". Keep waiting?"_s)) << prompter.questions[0].toStdString();
}

TEST_F(ExportFoldersTest, ALockLeftByAProcessThatIsGoneIsTakenOver)
{
    const QString folder = ensureExportFolder(app(), u"cz"_s);
    // What QLockFile writes: pid, application name, host name. No process has this pid.
    writeFile(folder + ExportFolders::lockFileName(), "999999999\nvornelda-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // A lock whose pid is not running on this host is taken over.
    ExportFolders folders(app(), progress, prompter, quick(100));
    EXPECT_NO_THROW(folders.lock(u"cz"_s));
}

TEST_F(ExportFoldersTest, StagedFilesReplaceTheirTargetsTogetherAtTheEnd)
{
    const QString folder = ensureExportFolder(app(), u"hu"_s);
    writeFile(folder + u"products.csv"_s, "old products");
    writeFile(folder + u"pictures01.csv"_s, "old pictures");
    {
        ExportFolders folders(app(), progress, prompter, quick(0));
        folders.lock(u"hu"_s);
        for (const QString& name : {u"products.csv"_s, u"pictures01.csv"_s}) {
            // Passing the folders object as staging holds each committed file back until
            // commitAll.
            ExportFile file(folder + name, &folders);
            ASSERT_TRUE(file.open());
            file.writeLine(u"new "_s + name);
            ASSERT_TRUE(file.commit());
            // Completed, but the folder still holds the previous run's files.
            EXPECT_EQ(contents(folder + u"products.csv"_s), "old products");
        }
        EXPECT_EQ(folders.stagedPaths().size(), 2);
        // commitAll returns an empty list when every staged file replaced its target.
        EXPECT_TRUE(folders.commitAll().isEmpty());
    }
    EXPECT_EQ(contents(folder + u"products.csv"_s), "new products.csv\r\n");
    EXPECT_EQ(contents(folder + u"pictures01.csv"_s), "new pictures01.csv\r\n");
}

TEST_F(ExportFoldersTest, ARunThatEndsEarlyLeavesEveryPreviousFile)
{
    const QString folder = ensureExportFolder(app(), u"sk"_s);
    writeFile(folder + u"products.csv"_s, "old");
    {
        ExportFolders folders(app(), progress, prompter, quick(0));
        ExportFile file(folder + u"products.csv"_s, &folders);
        ASSERT_TRUE(file.open());
        file.writeLine(u"new"_s);
        ASSERT_TRUE(file.commit());
        // No commitAll: the command stopped (a later file failed, the user gave up ...).
    }
    // Destruction without commitAll discards the staged file.
    EXPECT_EQ(contents(folder + u"products.csv"_s), "old");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"products.csv"_s})
        << "no temporary file is left behind";
}

TEST_F(ExportFoldersTest, AFolderThatCannotHoldALockFileIsReportedAsSuch)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    const QString folder = ensureExportFolder(app(), u"hu"_s);
    // Read and execute only, so no lock file can be created inside.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExportFolders folders(app(), progress, prompter, quick(0));
    try {
        folders.lock(u"hu"_s);
        FAIL() << "locked a read-only folder";
    } catch (const ExportLockError& e) {
        EXPECT_TRUE(e.text().contains(u"cannot be locked"_s)) << e.text().toStdString();
    }
    // Restores write permission so the temporary directory can be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
