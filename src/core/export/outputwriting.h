#pragma once

// The one way the export commands, `shop-export`, `feed` and the list spreadsheet write
// their files: folder lock, staging, write, finish, replace together.

#include "core/export/exportfolders.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vornelda {

class AppContext;
class ExportOutput;
class ExportRun;

// How writing the files of one command ended.
struct OutputWriteResult {
    // Another run held a folder and this one did not wait for it (or the lock file could not
    // be made): nothing was written. `lockMessage` says which folder.
    bool lockFailed = false;
    QString lockMessage;
    // The files that could not be written ("path: error"): nothing was replaced.
    QStringList writeFailures;

    bool ok() const { return !lockFailed && writeFailures.isEmpty(); }
    // What the command says when it failed: the lock message, or "Writing <path: error> failed".
    QString failureText() const;
};

// Writes the files of one command. `write` locks the folders it writes (folders.lock(site),
// all before its first file) and writes and finishes its outputs; every file goes to a
// temporary file, and when `write` has completed them all they replace the previous files
// together, after which the steps that need the replaced files run (the Olcsóbbat
// converter). A locked folder, a file that cannot be written (ExportWriteError) or a short
// write ends the command with every previous file whole; any other exception (a lost
// server) leaves the previous files as well and is passed on. `run`, when given, hands its
// files to the staging for the length of the call.
OutputWriteResult writeOutputs(AppContext& ctx, ExportRun* run, const FolderLockPolicy& policy,
                               const std::function<void(ExportFolders& folders)>& write);

// One output of a command for `ids` and `site`: the run prepared for the list, write, finish.
// Nothing for an empty list.
void writeOutput(ExportRun& run, ExportOutput& output, const QStringList& ids, const QString& site);

// Hands the memory an output has freed back to the system, so a long command's footprint is
// that of its largest output, not the sum of what the outputs left scattered.
void releaseFreedMemory();

} // namespace vornelda
