#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>
#include <stdexcept>

class QLockFile;
class QSaveFile;

namespace vornelda {

class ProgressFactory;
class Prompter;

// How long a run waits for another run that is writing the same export folder.
struct FolderLockPolicy {
    // Give up after this many milliseconds (the command line tool); below 0 the run waits
    // until the user gives up.
    int timeoutMs = -1;
    // While waiting without a time-out, the user is asked this often whether to keep waiting.
    int askEveryMs = 30000;
    // How often the lock is tried while waiting.
    int retryMs = 200;
};

// Another run holds the lock of an export folder and this run did not wait for it, or the
// lock file could not be made at all (`reason` then says why).
class ExportLockError : public std::runtime_error {
public:
    explicit ExportLockError(QString folder, QString reason = {});
    const QString& folder() const { return m_folder; }
    // The message the command shows.
    QString text() const;

private:
    QString m_folder;
    QString m_reason;
};

// The export folders one command writes into. Each folder is locked (a lock file in the
// folder) for the length of the command, so two runs never write the same folder at
// once; the files of the command are written as temporary files and replace the previous
// ones together at the end (commitAll), so a folder never holds files of two runs. A
// command that ends early leaves every previous file as it was.
class ExportFolders {
public:
    ExportFolders(QString applicationpath, ProgressFactory& progress, Prompter& prompter,
                  FolderLockPolicy policy = {});
    ~ExportFolders(); // discards the files not committed and releases the locks
    ExportFolders(const ExportFolders&) = delete;
    ExportFolders& operator=(const ExportFolders&) = delete;

    // The name of the lock file in an export folder.
    static QString lockFileName();

    // Creates the site's folder when missing and locks it (waiting for another run as the
    // policy says); returns the folder with a trailing "/". Throws ExportLockError.
    QString lock(const QString& site);
    // The same for any folder (the list spreadsheet's); returns it with a trailing "/".
    QString lockFolder(const QString& folder);

    // Takes a finished temporary file; it replaces its target at commitAll(). A second file
    // for the same target replaces the first.
    void stage(const QString& path, std::unique_ptr<QSaveFile> file);
    QStringList stagedPaths() const;
    // A step that needs the replaced files (the Olcsóbbat converter): it runs after
    // commitAll() has replaced every file, and not at all when the command fails.
    void afterReplace(std::function<void()> step);
    // Replaces every target with its staged file, then runs the afterReplace() steps. Returns
    // the paths of the files that could not be written ("path: error"); empty when all were.
    QStringList commitAll();

private:
    QString m_applicationpath;
    ProgressFactory& m_progress;
    Prompter& m_prompter;
    FolderLockPolicy m_policy;
    QHash<QString, std::shared_ptr<QLockFile>> m_locks; // folder -> lock
    std::vector<std::pair<QString, std::unique_ptr<QSaveFile>>> m_staged;
    QList<std::function<void()>> m_afterReplace;
};

} // namespace vornelda
