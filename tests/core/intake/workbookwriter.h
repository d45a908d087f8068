#pragma once

#include <QFile>
#include <QString>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>
#include <xlsxwriter.h>
#include <zip.h>

// A small workbook written with libxlsxwriter for the intake tests. With `inlineStrings` the
// workbook is written in constant-memory mode, which stores texts in the cells instead of the
// shared string table (rows must then be written in order).
class WorkbookWriter {
public:
    WorkbookWriter(const QString& path, bool inlineStrings = false, int sheets = 1, int activeSheet = 0)
        : m_path(QFile::encodeName(path))
    {
        lxw_workbook_options options{};
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        m_workbook = workbook_new_opt(m_path.constData(), &options);
        for (int i = 0; i < sheets; ++i) {
            lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, nullptr);
            m_sheets.push_back(sheet);
            if (i == activeSheet) {
                worksheet_activate(sheet);
                m_sheet = sheet;
            }
        }
    }
    ~WorkbookWriter()
    {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    // Further cells go to sheet `index` (from 0).
    void useSheet(int index) { m_sheet = m_sheets[size_t(index)]; }
    // Rows and columns from 1, as the sheet numbers them.
    void text(int row, int column, const QString& value)
    {
        worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value.toUtf8().constData(), nullptr);
    }
    void number(int row, int column, double value)
    {
        worksheet_write_number(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value, nullptr);
    }
    void formula(int row, int column, const QString& formula, double result)
    {
        worksheet_write_formula_num(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), formula.toUtf8().constData(),
                                    nullptr, result);
    }
    void boolean(int row, int column, bool value)
    {
        worksheet_write_boolean(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value ? 1 : 0, nullptr);
    }
    bool save()
    {
        const bool ok = workbook_close(m_workbook) == LXW_NO_ERROR;
        m_workbook = nullptr;
        return ok;
    }

private:
    QByteArray m_path;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    std::vector<lxw_worksheet*> m_sheets;
};

// Writes a ZIP archive with the given entries (name, bytes); false when it fails.
inline bool writeZipFile(const QString& path, const QList<std::pair<QString, QByteArray>>& entries)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const auto& [name, data] : entries) {
        void* copy = std::malloc(size_t(data.size()) + 1);
        std::memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* source = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
        if (zip_file_add(z, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// A workbook written part by part, for files a spreadsheet program would not write: `sheetData`
// is the XML inside the sheet's <sheetData>, `sharedStrings` the <si> items (no shared strings
// part when empty).
inline bool writeRawWorkbook(const QString& path, const QByteArray& sheetData, const QByteArray& sharedStrings = {})
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    if (!sharedStrings.isEmpty())
        rels += "<Relationship Id=\"rId2\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    rels += "</Relationships>";
    QList<std::pair<QString, QByteArray>> parts = {
        {QStringLiteral("xl/workbook.xml"),
         "<workbook " + ns + "><sheets><sheet name=\"Munka1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
        {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), "<sst " + ns + ">" + sharedStrings + "</sst>"});
    return writeZipFile(path, parts);
}
