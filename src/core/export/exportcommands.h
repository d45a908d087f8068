#pragma once

#include "core/export/offlinebackup.h"
#include "core/export/exportoptions.h"
#include "core/text/dictionary.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vornelda {

class AppContext;
class ExportRun;

// The three export commands of the Options menu.
enum class ExportCommand {
    AllItems,    // "Export All Items"
    ListedItems, // "Export Only Listed Items"
    MarkedA,     // "Export only products selected With \"A\"" (works on the B list)
};

// The generators an export command calls. The shop export of one site may be called
// several times in one command (chunks of 1000 ids); each call's lines are appended to
// the site's files, which finishShopExport() completes.
class ExportGenerators {
public:
    virtual ~ExportGenerators() = default;
    virtual void shopExport(ExportRun& run, const QStringList& ids, const QString& site) = 0;
    virtual void finishShopExport(ExportRun& run, const QString& site) = 0;
    virtual void customFields(ExportRun& run, const QStringList& ids, const QString& site) = 0;
    virtual void filters(ExportRun& run, const QStringList& ids, const QString& site) = 0;
    // Writes a comparison-site feed ("Arukereso", "Argep", "ShopMania", "Olcsobbat", "Grando",
    // "Vatera", "Heureka"); false when this program has no generator for it.
    virtual bool feed(ExportRun& run, const QString& name, const QStringList& ids, const QString& site) = 0;
};

// What an export command needs from the window that starts it.
struct ExportCommandHooks {
    std::function<void()> stopTimers;
    std::function<void()> startTimers;
    // The local copy used when the user works offline.
    OfflineTarget offlineTarget = configuredOfflineTarget();
    // Reads statements one per lookup instead of through the run's caches.
    bool useCache = true;
    // What a missing translation does (the program asks).
    UntranslatedPolicy untranslated = UntranslatedPolicy::Ask;
};

// The question each command asks first.
QString exportQuestion(ExportCommand command);

// Runs an export command: asks its question, prepares the connection (offering the
// offline copy when the server is not on the office LAN), stops the timers, builds the
// product lists and calls the generators in their order, then starts the timers again.
// `options` are the menu's check marks; the listed-items command changes "Append Toggle
// Script" between feeds as the menu mark would change. `listedIds` are the rows of the
// grid (used by ListedItems). Returns false when the command stopped before exporting.
bool RunExportCommand(AppContext& ctx, ExportCommand command, ExportOptions& options, const QStringList& listedIds,
                      ExportGenerators& generators, const ExportCommandHooks& hooks = {});

// True when the product is reserved for one feed: its serial code contains "akc" in any
// letter case. A failed lookup shows the short query error and counts as not.
class Prompter;
class Query;
bool isForOneFeedOnly(Prompter& prompter, Query& query, const QString& id);

} // namespace vornelda
