#pragma once

#include "core/intake/download.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class AppContext;
class Query;

// The supplier settings, in "suppliers.conf" beside "server.conf" (INI form):
//   [ATC]
//   url=http://...          the price list's download address (a ZIP archive with a CSV file)
//   part_column=1           the CSV columns (from 1) of the part number, the net price and the
//   price_column=4          stock quantity; 0 or missing: not used. Without a part column a
//   stock_column=6          refresh only reports matches and changes nothing.
//   timeout_seconds=30      the longest one download attempt may take (at most 30)
//   max_download_mb=200     the largest price-list archive a download saves, in megabytes
struct AtcSettings {
    QString url;
    int partColumn = 0;
    int priceColumn = 0;
    int stockColumn = 0;
    int timeoutMs = kDownloadTimeoutMs;
    qint64 maxDownloadBytes = kDownloadLimitBytes;

    bool columnsConfigured() const { return partColumn > 0 && (priceColumn > 0 || stockColumn > 0); }
};

inline constexpr char16_t kSupplierSettingsFile[] = u"suppliers.conf";

// Reads the ATC section of "suppliers.conf" in the program directory (defaults when missing).
AtcSettings ReadAtcSettings(const QString& applicationpath);
// "PART,PRICE,STOCK" (column numbers from 1; an empty or 0 item leaves it unused) into the
// settings; false when the text is not of that form.
bool ParseAtcColumns(const QString& text, AtcSettings& settings);

// The ticks of the REFRESH menu.
struct RefreshOptions {
    bool agem = false;
    bool atc = false;
    bool edSystem = false;
    bool asbis = false;
    bool prices = true;       // "REFRESH - Prices"
    bool availability = true; // "REFRESH - Availability"
};

// What one supplier's refresh did.
struct RefreshResult {
    enum class Status {
        NotRun,         // the supplier was not ticked, or its routine does nothing
        DownloadFailed, // "Can't download: ..."
        NoCsv,          // the archive gave no CSV file
        Read,           // the price list was read
    };
    Status status = Status::NotRun;
    QString csvPath;
    int linesRead = 0;
    int linesMatched = 0;
    int productsChanged = 0;
    int pricesChanged = 0;
    int stockChanged = 0;
    int failedStatements = 0;
    QStringList problems; // archive entries skipped or damaged
};

// The suppliers without a reader: no effect.
RefreshResult REFRESH_AGEM(Query& query);
RefreshResult REFRESH_eDSystem(Query& query);
RefreshResult REFRESH_Asbis(Query& query);

// The ATC price list: downloads it as "atc.zip" into the program directory, unpacks its CSV
// there (the archive is deleted), and matches the lines to products by product_number, one
// lookup statement per batch of lines. With the columns configured, a matched product gets
// the line's net price as uj_netto_darabar ("REFRESH - Prices") and its stock flag from the
// quantity, in stock when above 0 ("REFRESH - Availability", through ChangeRaktaron); every
// changed product is marked A. Without them nothing is changed. A final
// message gives the lines read, the lines matched and the products changed.
RefreshResult REFRESH_ATC(AppContext& ctx, Query& query, const RefreshOptions& options, const AtcSettings& settings);

// "REFRESH - All": asks "Proceed With REFRESH?" and on Yes runs the routine of every ticked
// supplier in the order AGEM, ATC, eD'System, Asbis on one query of the main connection.
// Gives the ATC result (NotRun when it did not run).
RefreshResult REFRESHAll(AppContext& ctx, const RefreshOptions& options, const AtcSettings& settings);

} // namespace vornelda
