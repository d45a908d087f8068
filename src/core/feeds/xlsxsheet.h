#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace vornelda {

// A workbook of one sheet written row by row through libxlsxwriter, in its constant-memory
// mode (each row goes to disk as it is written). A cell holds a number when its text is
// a plain decimal number and text otherwise, never a formula, so a text starting with
// "=", "+", "-" or "@" stays text. The workbook replaces the previous file only on commit().
class ExportFolders;

class XlsxSheetFile {
public:
    explicit XlsxSheetFile(QString path);
    ~XlsxSheetFile(); // an uncommitted workbook is discarded
    XlsxSheetFile(const XlsxSheetFile&) = delete;
    XlsxSheetFile& operator=(const XlsxSheetFile&) = delete;

    // Throws ExportWriteError.
    void open();
    void writeRow(const QStringList& cells);
    // Completes the workbook: an error libxlsxwriter reports, a workbook that is not a whole
    // ZIP archive or a short copy throws ExportWriteError and leaves the previous file. With
    // `staging` (the folders of a command) the workbook replaces its target together with
    // the command's other files; without, at once.
    void commit(ExportFolders* staging = nullptr);

    QString path() const { return m_path; }
    qsizetype removedCharacters() const { return m_removed; }
    // Cells longer than a sheet cell can hold (32767 characters), cut to that length.
    qsizetype shortenedCells() const { return m_shortened; }

    // True when the text is written as a number: digits, optionally a "." and more digits,
    // without a leading zero (other than "0" or "0.x") and at most 15 significant digits.
    static bool isPlainNumber(const QString& text);

private:
    struct Book;
    QString m_path;
    std::unique_ptr<Book> m_book;
    int m_row = 0;
    qsizetype m_removed = 0;
    qsizetype m_shortened = 0;
};

} // namespace vornelda
