#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <utility>
#include <stdexcept>

class QIODevice;
class QXmlStreamReader;

namespace vornelda {

class SheetScanner;
class ZipArchive;

// A file that is not a workbook, a damaged archive, a missing sheet or broken sheet XML.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// One row of a sheet: its number (from 1) and its cells by column (index 0 is column 1);
// columns past the reader's last column are not kept. `cells` are read as their formula text
// (a formula as "=" and its text, anything else as its value), `values` as the value a
// spreadsheet shows (a formula's last result).
struct SheetRow {
    int number = 0;
    QVector<QString> cells;
    QVector<QString> values;
    QString cell(int column) const { return column >= 1 && column <= cells.size() ? cells[column - 1] : QString(); }
    QString value(int column) const { return column >= 1 && column <= values.size() ? values[column - 1] : QString(); }
};

// What a workbook may unpack to. Beyond it the file is refused (WorkbookError) while it is
// read, before anything is built from it, so memory stays bounded whatever the file holds.
struct WorkbookLimits {
    // A cell's text, as spreadsheet programs allow.
    int cellCharacters = 32767;
    // The sheet part, unpacked (it is streamed: this bounds the time, not the memory).
    qint64 sheetBytes = 512LL * 1024 * 1024;
    // The shared strings part, unpacked (its texts are kept while the sheet is read).
    qint64 sharedStringsBytes = 256LL * 1024 * 1024;
    // The workbook and relationship parts, read whole.
    qint64 otherPartBytes = 16LL * 1024 * 1024;
};

// A number as the shortest text that reads back as the same double ("12.5", "100000",
// "0.1", "1e+21"); a text that is not a number is returned as it is.
QString shortestNumberText(const QString& number);

// The active sheet of an .xlsx/.xlsm workbook, read row by row without a spreadsheet
// application and without holding the sheet in memory: the archive is opened with libzip,
// the workbook and its relationships name the active sheet, the shared strings are read
// once, and the sheet's XML is streamed.
//
// Each cell is read as a spreadsheet application gives its formula text: a formula as "="
// and its text; otherwise the value — strings (shared, inline or a formula's string result),
// numbers in their shortest round-trip form, booleans as TRUE or FALSE, dates as their serial
// number. A cell of a shared formula that carries no text of its own gives its value.
//
// A damaged part, a part or a text beyond `limits` ends the reading with a WorkbookError
// that names the part.
class SheetReader {
public:
    // Opens the workbook; WorkbookError when it can't be read as one.
    SheetReader(const QString& path, int lastColumn, const WorkbookLimits& limits = {});
    ~SheetReader();
    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;

    // The next row of the sheet that is written in the file (rows with no cells may be left
    // out of the file); false at the end of the sheet. WorkbookError when the sheet is damaged.
    bool next(SheetRow& row);

    QString sheetName() const { return m_sheetName; }
    // The last column that holds a value in the rows read so far (also past the last column
    // the rows keep).
    int widestColumn() const { return m_widestColumn; }

private:
    void readSharedStrings(const QString& entry);
    // Opens the sheet part again and reads it with the XML reader from its start; the rows the
    // scanner gave already are passed over.
    void startXmlReader();
    bool nextFromXml(SheetRow& row);
    // The cell's formula text (or its value) and its value.
    std::pair<QString, QString> cellText(QXmlStreamReader& xml, const QString& type);

    std::unique_ptr<ZipArchive> m_zip;
    std::unique_ptr<QIODevice> m_sheet;
    // The sheet's rows are scanned from its bytes while they are in the plain form; the XML
    // reader reads the rest (see SheetScanner).
    std::unique_ptr<SheetScanner> m_scanner;
    int m_scannedRows = 0;
    int m_rowsToPass = 0;
    std::unique_ptr<QXmlStreamReader> m_xml;
    QStringList m_sharedStrings;
    QString m_sheetName;
    QString m_sheetEntry;
    int m_lastColumn;
    WorkbookLimits m_limits;
    int m_lastRow = 0;
    int m_widestColumn = 0;
    bool m_done = false;
};

} // namespace vornelda
