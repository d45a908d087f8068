#pragma once

#include <QString>

namespace vornelda {

class AppContext;
class Progress;

// The texts of the import window.
namespace importtext {
inline constexpr char16_t kFilePlaceholder[] = u"Double Click to select file...";
inline constexpr char16_t kStatusReady[] = u"Importer ready...";
inline constexpr char16_t kStatusReadyAgain[] = u"Importer ready!";
inline constexpr char16_t kStatementEmpty[] = u"Query: empty";
inline constexpr char16_t kNoFile[] = u"No file selected";
inline constexpr char16_t kTruncateQuestion[] = u"Truncate table?";
inline constexpr char16_t kFinished[] = u"Importer finished!";
} // namespace importtext

// How an import run ended.
struct ImportOutcome {
    enum class Status {
        NoFile,       // no file chosen: "No file selected"
        Unreadable,   // the file is not a readable workbook: nothing changed
        NotConnected, // the import's connection could not be opened: nothing changed
        Finished,     // the passes ran (statements may have failed: see failedStatements)
    };
    Status status = Status::NoFile;
    int rows = 0;             // data rows of the workbook
    int imported = 0;         // products inserted
    int failedStatements = 0; // statements marked "ERROR - " in the log
    bool truncated = false;
    QString error;            // why the workbook could not be read
};

// The spreadsheet import of the options menu ("IMPORT" > "Clean Import"): reads the active
// sheet of an .xlsm/.xlsx workbook in the master layout, asks "Truncate table?", and inserts
// every row as a new product with its fixed prices, translations, currency and stock flag,
// then creates the category paths of the rows and assigns the products to them.
//
// The whole workbook is read and checked before anything is asked or changed, so a damaged
// file leaves the catalogue as it was. The tables are emptied only before a first product;
// the product counter is kept past the old products, so rows that still name an old product
// (markers, custom fields, modules) never attach to a new one. A new product's id is the id
// the server gave its own insert (LAST_INSERT_ID), and a row whose insert failed gets no
// companion rows. Rows are written in batches, each batch in one transaction.
//
// `progress` gets the status bar text as caption "status", the statement line as caption
// "statement", the gauge, and every log line in the order they happen (a failed statement's
// line starts "ERROR - "). Questions and messages go through the context's prompter; the run
// uses a connection of its own with the main connection's parameters.
//
// `log` chooses the log lines: every statement (the window), or only the failed ones (a run
// without a window, which would throw the others away).
enum class ImportLog { EveryStatement, FailuresOnly };
ImportOutcome CleanImport(AppContext& ctx, const QString& file, Progress& progress,
                          ImportLog log = ImportLog::EveryStatement);

// Rows written per statement and transaction.
inline constexpr int kImportBatchRows = 250;

} // namespace vornelda
