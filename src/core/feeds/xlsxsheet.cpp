/*
 * Writes a one-sheet .xlsx workbook through libxlsxwriter into a temporary file, then copies it to
 * the target through a QSaveFile. open() builds the Book (temporary file, workbook, sheet) that
 * writeRow() fills row by row, recording only the first library error. commit() takes the Book and
 * closes the workbook. It then checks with libzip that the result is a consistent archive, copies
 * it in 1 MiB chunks, and either hands the save file to ExportFolders or commits it at once.
 * open() must come first: writeRow() without a Book does nothing, and commit() without one throws.
 */
#include "core/feeds/xlsxsheet.h"

#include "core/export/exportfolders.h"
#include "core/export/productfields.h"
#include "core/feeds/feedframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace vornelda {

struct XlsxSheetFile::Book {
    QTemporaryFile temporary;
    // Kept in the Book so the encoded bytes outlive the libxlsxwriter calls that are given
    // pointers into them.
    QByteArray temporaryPath;
    QByteArray folder;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    // The first error writeRow() got; commit() throws it before closing the workbook.
    lxw_error firstError = LXW_NO_ERROR;

    // The body runs before the members are destroyed, so the workbook is closed into the temporary
    // file before QTemporaryFile removes that file. After commit() the workbook pointer is null
    // and nothing is closed twice.
    ~Book()
    {
        if (workbook)
            workbook_close(workbook); // frees it; the file is the temporary one
    }
};

XlsxSheetFile::XlsxSheetFile(QString path) : m_path(std::move(path)) {}

XlsxSheetFile::~XlsxSheetFile() = default;

void XlsxSheetFile::open()
{
    auto book = std::make_unique<Book>();
    const QFileInfo target(m_path);
    // The workbook is made in the temporary folder and copied to its target's staging file:
    // a run that is killed leaves nothing of it beside the export files.
    book->temporary.setFileTemplate(QDir::tempPath() + u"/vornelda-"_s + target.completeBaseName()
                                    + u"-XXXXXX.xlsx"_s);
    // Opening creates the file under a unique name; closing the handle right after lets
    // libxlsxwriter write that path itself, while the object still owns the file.
    if (!book->temporary.open())
        throw ExportWriteError(m_path, book->temporary.errorString());
    book->temporary.close();
    book->temporaryPath = QFile::encodeName(book->temporary.fileName());
    book->folder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    // The library's own scratch files for constant-memory rows go to the same temporary folder.
    options.tmpdir = book->folder.data();
    book->workbook = workbook_new_opt(book->temporaryPath.constData(), &options);
    if (!book->workbook)
        throw ExportWriteError(m_path, u"The workbook could not be created."_s);
    book->sheet = workbook_add_worksheet(book->workbook, nullptr);
    if (!book->sheet)
        throw ExportWriteError(m_path, u"The sheet could not be created."_s);
    // m_book is set only after all three steps succeed; on a throw the partial Book is destroyed
    // with its temporary file.
    m_book = std::move(book);
    m_row = 0;
}

// Example traces: "0.5" gives true, "007" and "12." give false, and "-3" gives false because no
// digit comes first. The length cap of 16 allows 15 digits plus the point.
bool XlsxSheetFile::isPlainNumber(const QString& text)
{
    const qsizetype n = text.size();
    if (n == 0 || n > 16)
        return false;
    qsizetype i = 0;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (digits == 0 || (digits > 1 && text[0] == QLatin1Char('0')))
        return false;
    // Up to 15 significant decimal digits survive the round trip through a double unchanged.
    if (i == n)
        return digits <= 15;
    if (text[i] != QLatin1Char('.') || i + 1 == n)
        return false;
    ++i;
    qsizetype fraction = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++fraction;
    }
    return i == n && fraction > 0 && digits + fraction <= 15;
}

void XlsxSheetFile::writeRow(const QStringList& cells)
{
    if (!m_book)
        return;
    constexpr qsizetype MaxCell = 32767;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        QString text = xmlAllowedText(cells[c], &m_removed);
        lxw_error error;
        if (isPlainNumber(text)) {
            error = worksheet_write_number(m_book->sheet, lxw_row_t(m_row), lxw_col_t(c), text.toDouble(), nullptr);
        } else {
            if (text.size() > MaxCell) {
                // If the character at index 32766 is a high surrogate, cutting at 32767 would
                // leave half a pair, so the text is cut to 32766.
                text.truncate(QChar::isHighSurrogate(text[MaxCell - 1].unicode()) ? MaxCell - 1 : MaxCell);
                ++m_shortened;
            }
            error = worksheet_write_string(m_book->sheet, lxw_row_t(m_row), lxw_col_t(c), text.toUtf8().constData(),
                                           nullptr);
        }
        // Later errors are dropped, and the row counter still advances.
        if (error != LXW_NO_ERROR && m_book->firstError == LXW_NO_ERROR)
            m_book->firstError = error;
    }
    ++m_row;
}

namespace {

// A workbook libxlsxwriter reports as closed may still be short (a full disk while it zipped
// the sheet): it is used only when it opens as a consistent ZIP archive.
void checkWorkbook(const QString& target, const QString& written)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(written).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw ExportWriteError(target, u"The workbook was not written whole ("_s + reason + u")."_s);
    }
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    zip_discard(archive);
    if (entries <= 0)
        throw ExportWriteError(target, u"The workbook was not written whole (no entries)."_s);
}

} // namespace

void XlsxSheetFile::commit(ExportFolders* staging)
{
    if (!m_book)
        throw ExportWriteError(m_path, u"The workbook was not opened."_s);
    // Moving the Book out means any throw below discards the workbook, and a second commit()
    // throws "not opened".
    std::unique_ptr<Book> book = std::move(m_book);
    if (book->firstError != LXW_NO_ERROR)
        throw ExportWriteError(m_path, QString::fromUtf8(lxw_strerror(book->firstError)));
    const lxw_error closed = workbook_close(book->workbook);
    // Nulled so the Book's destructor does not close it again.
    book->workbook = nullptr;
    if (closed != LXW_NO_ERROR)
        throw ExportWriteError(m_path, QString::fromUtf8(lxw_strerror(closed)));
    checkWorkbook(m_path, book->temporary.fileName());
    QFile written(book->temporary.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw ExportWriteError(m_path, written.errorString());
    auto out = std::make_unique<QSaveFile>(m_path);
    if (!out->open(QIODevice::WriteOnly))
        throw ExportWriteError(m_path, out->errorString());
    qint64 copied = 0;
    while (!written.atEnd()) {
        const QByteArray chunk = written.read(1 << 20);
        // An empty chunk before atEnd() means the read failed.
        if (chunk.isEmpty() || out->write(chunk) != chunk.size())
            throw ExportWriteError(m_path, out->errorString());
        copied += chunk.size();
    }
    // The byte count must match the file size, so a copy that stopped early is never staged or
    // committed.
    if (written.error() != QFileDevice::NoError || copied != written.size())
        throw ExportWriteError(m_path, written.errorString());
    if (!out->flush() || out->error() != QFileDevice::NoError)
        throw ExportWriteError(m_path, out->errorString());
    // ExportFolders takes the open save file and decides when it replaces the target. Returning
    // destroys the Book, which removes the temporary workbook.
    if (staging) {
        staging->stage(m_path, std::move(out));
        return;
    }
    if (!out->commit())
        throw ExportWriteError(m_path, out->errorString());
}

} // namespace vornelda
