#pragma once

#include "core/export/delimiterreport.h"
#include "core/export/exportfolders.h"
#include "core/export/exportoptions.h"
#include "core/export/idlists.h"
#include "core/export/offlinebackup.h"
#include "core/text/dictionary.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vornelda {

class AppContext;
class OutputRegistry;

// The three export commands of the Options menu.
enum class ExportCommand {
    AllItems,    // "Export All Items"
    ListedItems, // "Export Only Listed Items"
    MarkedA,     // "Export only products selected With \"A\"" (works on the B list)
};

// What an export command needs from the window that starts it.
struct ExportCommandHooks {
    std::function<void()> stopTimers;
    std::function<void()> startTimers;
    // Whether to read the offline copy when the server is not on the office LAN. Empty: the
    // user is asked offlineQuestion(); the command line tool answers with its --offline option.
    std::function<bool()> useOfflineCopy;
    // The local copy used when the user works offline.
    OfflineTarget offlineTarget = configuredOfflineTarget();
    // Reads statements one per lookup instead of through the run's caches.
    bool useCache = true;
    // What a missing translation does (the program asks).
    UntranslatedPolicy untranslated = UntranslatedPolicy::Ask;
    // How long the command waits for another export writing the same folder.
    FolderLockPolicy folderLock;
};

// How an export command ended.
struct ExportCommandResult {
    // False when the command stopped before exporting (its question answered No, no connection).
    bool ran = false;
    // Another export held a folder and this one did not wait for it; nothing was written.
    bool lockFailed = false;
    // The files that could not be written ("path: error"); the previous files stay.
    QStringList writeFailures;
    // Values holding the shop files' text delimiter "~" (written unchanged, listed at the end).
    QList<DelimiterNote> delimiterNotes;
};

// "Use offline database?": asked when the server is not on the office LAN.
QString offlineQuestion();
// The question each command asks first.
QString exportQuestion(ExportCommand command);

// Runs an export command: asks its question, prepares the connection (offering the
// offline copy when the server is not on the office LAN), stops the timers, builds the
// product lists and calls the outputs in their order, then starts the timers again.
// `options` are the menu's check marks; the listed-items command changes "Append Toggle
// Script" between feeds as the menu mark would change. `listedIds` are the rows of the
// grid (used by ListedItems). The site folders written are locked for the command, and
// its files replace the previous ones together at its end.
ExportCommandResult RunExportCommand(AppContext& ctx, ExportCommand command, ExportOptions& options,
                                     const QStringList& listedIds, const OutputRegistry& outputs,
                                     const ExportCommandHooks& hooks = {});

} // namespace vornelda
