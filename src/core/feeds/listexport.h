#pragma once

#include "core/text/dictionary.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class AppContext;
class ExportRun;
class Prompter;
struct ListRows;

// The spreadsheet export of the listed products: one sheet, the thirty titles in row 1 and
// one row per listed product in list order.
const QStringList& ListExportTitles();

// The thirty values of list row `row` (0-based) as the export's row number `number`:
// columns 2 to 5 are computed through `run` for site hu, the others come from the row.
QStringList ListExportRow(ExportRun& run, const ListRows& rows, int row, int number);

// A save dialog with the given filter (when not empty); a relative answer is taken from
// `initialDirectory` (when not empty) and a name without an extension gets the filter's.
// "" when cancelled.
QString GetFileNameForExport(Prompter& prompter, const QString& filter, const QString& initialDirectory);

// Writes `rows` into `fileName` the way every export file is written (writeOutputs: its
// folder locked, the workbook staged and replacing the previous file only when complete),
// with the progress window of the run. Columns 2 to 5 are read on a connection of its own; when it
// can't be opened only the title row is written. Throws ExportWriteError (also when another
// run holds the folder).
// A missing translation of the product names is handled by `untranslated`.
// Returns the number of product rows written.
int WriteListWorkbook(AppContext& ctx, const ListRows& rows, const QString& fileName,
                      UntranslatedPolicy untranslated = UntranslatedPolicy::Ask);

// "Export View To Excel (SQL -> XLS)": asks for the file name, refuses an empty list,
// writes the workbook and shows "Finished" (or why it could not be written).
// True when the workbook was written.
bool XLSExport(AppContext& ctx, const ListRows& rows);

} // namespace vornelda
