/*
 * Locks export folders with QLockFile and collects finished QSaveFiles so commitAll() can replace
 * their targets together. A command locks its folders first, its ExportFiles then stage their
 * temporary files here, and commitAll() flushes and syncs every staged file before any rename. The
 * afterReplace steps run only when every rename succeeded. The destructor cancels whatever is
 * still staged and unlocks every held folder, so an exception anywhere in a command leaves the
 * previous files untouched. ExportLockError carries the folder and an optional reason, which picks
 * which of the two messages text() shows.
 */
#include "core/export/exportfolders.h"

#include "core/export/exportfile.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace vornelda {

ExportLockError::ExportLockError(QString folder, QString reason)
    : std::runtime_error("export folder locked"), m_folder(std::move(folder)), m_reason(std::move(reason))
{
}

QString ExportLockError::text() const
{
    // A reason means the lock file itself could not be made; without one, another run held the
    // lock.
    if (!m_reason.isEmpty())
        return u"The export folder "_s + QDir::toNativeSeparators(m_folder) + u" cannot be locked ("_s + m_reason
            + u"). Nothing was written; the previous files are unchanged."_s;
    return u"Another export is writing the files of "_s + QDir::toNativeSeparators(m_folder)
        + u". This export was stopped so that the folder does not mix the files of two runs; "
          "its previous files are unchanged."_s;
}

ExportFolders::ExportFolders(QString applicationpath, ProgressFactory& progress, Prompter& prompter,
                             FolderLockPolicy policy)
    : m_applicationpath(std::move(applicationpath)), m_progress(progress), m_prompter(prompter), m_policy(policy)
{
}

ExportFolders::~ExportFolders()
{
    for (auto& staged : m_staged)
        if (staged.second)
            staged.second->cancelWriting();
    m_staged.clear();
    for (const auto& lock : std::as_const(m_locks))
        lock->unlock();
}

QString ExportFolders::lockFileName()
{
    return u".export.lock"_s;
}

QString ExportFolders::lock(const QString& site)
{
    return lockFolder(ensureExportFolder(m_applicationpath, site.toLower()));
}

QString ExportFolders::lockFolder(const QString& path)
{
    // The key is the absolute, cleaned path with one trailing "/", so "x/./hu" and "x/hu/" share
    // one lock. A folder this object already holds returns at once, without a second lock attempt.
    const QString folder = QDir::cleanPath(QDir(path).absolutePath()) + QLatin1Char('/');
    if (m_locks.contains(folder))
        return folder;
    auto lock = std::make_shared<QLockFile>(folder + lockFileName());
    // A lock left by a run that ended without releasing it (killed, crashed) is taken over
    // once its process is gone; a live run's lock is never considered stale by age.
    lock->setStaleLockTime(0);
    const auto cannotLock = [&] {
        return ExportLockError(folder, lock->error() == QLockFile::PermissionError
                                           ? u"no permission to create its lock file"_s
                                           : u"its lock file cannot be created"_s);
    };
    // A zero timeout tries once. LockFailedError means another process holds the lock; any other
    // error means the lock file cannot be made, and the command stops without waiting.
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            throw cannotLock();
        // The waiting window appears only after the first try fails, so an uncontended lock shows
        // nothing.
        std::unique_ptr<Progress> window = m_progress.open(u"export"_s, u":: EXPORT :: Waiting"_s);
        window->setPercent(0);
        window->addLog(u"Another export is writing the files of "_s + QDir::toNativeSeparators(folder)
                       + u"; waiting for it to finish..."_s);
        QElapsedTimer waited;
        waited.start();
        qint64 nextQuestion = m_policy.askEveryMs;
        // Each try blocks up to retryMs, so the time-out and the question are checked at that
        // step. With the defaults (200 ms tries, 30000 ms questions) the user is asked roughly
        // every 30 s.
        while (!lock->tryLock(m_policy.retryMs)) {
            if (lock->error() != QLockFile::LockFailedError)
                throw cannotLock();
            window->keepAlive();
            // With a time-out the user is never asked; timeoutMs 0 gives up after the first retry
            // of retryMs.
            if (m_policy.timeoutMs >= 0) {
                if (waited.elapsed() >= m_policy.timeoutMs)
                    throw ExportLockError(folder);
            } else if (waited.elapsed() >= nextQuestion) {
                if (!m_prompter.askYesNo(u"Another export is still writing the files of "_s
                                         + QDir::toNativeSeparators(folder) + u". Keep waiting?"_s))
                    throw ExportLockError(folder);
                // The next question counts from the answer, so time spent in the dialog does not
                // bring an immediate second question.
                nextQuestion = waited.elapsed() + m_policy.askEveryMs;
            }
        }
        window->addLog(u"The folder is free; the export goes on."_s);
    }
    // The lock stays held until the destructor; nothing unlocks a folder earlier.
    m_locks.insert(folder, std::move(lock));
    return folder;
}

void ExportFolders::stage(const QString& path, std::unique_ptr<QSaveFile> file)
{
    // Matching is by exact path string; the earlier temporary file for the same target is
    // discarded.
    for (auto& staged : m_staged)
        if (staged.first == path) {
            if (staged.second)
                staged.second->cancelWriting();
            staged.second = std::move(file);
            return;
        }
    m_staged.emplace_back(path, std::move(file));
}

QStringList ExportFolders::stagedPaths() const
{
    QStringList paths;
    for (const auto& staged : m_staged)
        paths.append(staged.first);
    return paths;
}

void ExportFolders::afterReplace(std::function<void()> step)
{
    m_afterReplace.append(std::move(step));
}

QStringList ExportFolders::commitAll()
{
    QStringList failed;
    // Everything is on the disk first (written out and synced), so the renames that follow
    // are all that is left: a run killed now leaves at most a moment in which only some
    // files are replaced.
    for (auto& [path, file] : m_staged)
        if (!file->flush() || file->error() != QFileDevice::NoError || ::fsync(file->handle()) != 0)
            failed.append(path + u": "_s + file->errorString());
    // A single failure before the renames cancels every staged file and drops the afterReplace
    // steps, so no target is replaced.
    if (!failed.isEmpty()) {
        for (auto& staged : m_staged)
            staged.second->cancelWriting();
        m_staged.clear();
        m_afterReplace.clear();
        return failed;
    }
    // A failed rename does not stop the loop; the remaining files are still committed and their
    // targets replaced.
    for (auto& [path, file] : m_staged)
        if (!file->commit())
            failed.append(path + u": "_s + file->errorString());
    m_staged.clear();
    // The steps are moved out before any runs, so a step that calls afterReplace() adds to a fresh
    // list that is not run now. When any rename failed, the steps are dropped.
    const QList<std::function<void()>> steps = std::exchange(m_afterReplace, {});
    if (failed.isEmpty())
        for (const auto& step : steps)
            step();
    return failed;
}

} // namespace vornelda
