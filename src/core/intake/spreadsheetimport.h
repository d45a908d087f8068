#pragma once

#include <QString>
#include <QStringList>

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
        Unreadable,   // the file is not a readable workbook in the import layout: nothing changed
        NotConnected, // the import's connection could not be opened: nothing changed
        Undone,       // the run stopped (the connection was lost, ...): the server undid it, nothing changed
        NotKnown,     // the connection was lost during the final COMMIT and the server could not be asked
                      // whether it was written
        Finished,     // the passes ran and were committed (rows may have been refused, statements
                      // may have failed: see refused and failedStatements)
    };
    Status status = Status::NoFile;
    int rows = 0;             // data rows of the workbook
    int imported = 0;         // products inserted
    int refused = 0;          // rows not imported: a value that does not fit, or a failed product insert
    QStringList refusals;     // "Row N, ...: why", one per refused row, in sheet order
    int failedStatements = 0; // other statements marked "ERROR - " in the log
    bool truncated = false;   // the tables were emptied (and the emptying was committed)
    QString error;            // why the workbook could not be read or the run was undone
};

// The spreadsheet import of the options menu ("IMPORT" > "Clean Import"): reads the active
// sheet of an .xlsm/.xlsx workbook in the master layout, asks "Truncate table?", and inserts
// every row as a new product with its fixed prices, translations, currency and stock flag,
// then creates the category paths of the rows and assigns the products to them.
//
// All or nothing. The whole workbook is read and checked before anything is asked or
// changed: a damaged file, one beyond the workbook limits or one not in the import layout (no
// row with a manufacturer, product number and name, or a sheet that ends before the net price
// column) is refused and nothing changes. Every value a row writes (product row, fixed prices,
// translations, category names and levels) is checked against its column; a row with a value
// that does not fit is refused whole with an "ERROR - Row N, ..." line and never reaches the
// database. The writes then run in one transaction that is committed once at the end: the
// emptying (DELETE, so the keys go on past the old ones and rows that still name an old
// product never attach to a new one), every product with its companion rows, the category
// pass. A lost connection ends the run (the server undoes the transaction; nothing is
// repeated on a new session); with "Truncate table?" answered Yes and no row imported, the
// emptying is undone too. The final message says how many rows were refused and why.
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

// The tables the import writes, in the order it empties them when "Truncate table?" is answered Yes.
inline constexpr const char* kImportTables[] = {"laptop_adatbazis",            "categories",     "product_categories",
                                                "fix_arak",                    "laptop_adatbazis_forditasok",
                                                "product_valuta",              "product_raktaron"};

// Rows built, checked and looked up per batch (the category pass looks each batch's products up
// in one statement whose cost grows with the square of the batch).
inline constexpr int kImportBatchRows = 250;
// Products written per group of statements (the products, then each companion table), so that
// a statement carries many rows (still within half the server's largest packet).
inline constexpr int kImportInsertRows = 1000;

} // namespace vornelda
