/*
 * Checks SheetReader and shortestNumberText against workbooks built on the spot in a
 * QTemporaryDir. WorkbookWriter writes files the way a spreadsheet library does, writeRawWorkbook
 * and writeZipFile write hand-made parts, and one test patches the archive bytes directly. Each
 * file is read back through readAll or readOutcome, which drain SheetReader::next row by row. The
 * result is compared with expected row numbers, cell texts, cached values, the widest column or a
 * WorkbookError message. WorkbookLimits are shrunk one field at a time to reach each size check,
 * and readOutcome turns a failure into a message instead of letting it propagate.
 */
#include "core/intake/workbook.h"
#include "core/intake/ziparchive.h"

#include "core/intake/workbookwriter.h"
#include "support/qtprinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

namespace {

// Drains the reader by calling next until it returns false, appending a copy of the reused row
// each time. A WorkbookError from the constructor or from any next call is not caught here, so the
// callers' EXPECT_THROW and try blocks see it.
QVector<SheetRow> readAll(const QString& path, int lastColumn, const WorkbookLimits& limits = {})
{
    SheetReader reader(path, lastColumn, limits);
    QVector<SheetRow> rows;
    SheetRow row;
    while (reader.next(row))
        rows.append(row);
    return rows;
}

// Wraps writeZipFile in a fatal assertion; inside a void helper that assertion only returns from
// the helper, so the calling test records the failure and goes on.
void writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& entries)
{
    ASSERT_TRUE(writeZipFile(path, entries));
}

TEST(ShortestNumberText, WritesNumbersTheWayASpreadsheetShowsThem)
{
    // Each pair is input text and expected output: 1.25E1 is rewritten as 12.5 and 1E+21 as 1e+21,
    // 0.30000000000000004 keeps all its digits because 0.3 would be a different double, and texts
    // that are no number, abc and the empty string, come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"},       {"1.25E1", "12.5"},    {"100000", "100000"}, {"0.1", "0.1"},
        {"0.30000000000000004", "0.30000000000000004"}, {"-3", "-3"},        {"1E+21", "1e+21"},
        {"123456789012345", "123456789012345"},         {"0", "0"},          {"41234", "41234"},
        {"2.5e-8", "2.5e-8"},   {"abc", "abc"},        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(shortestNumberText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// The bool parameter becomes the inlineStrings argument of WorkbookWriter, so each test here runs
// once with the shared string table and once with texts stored in the cells.
class SheetReaderTest : public ::testing::TestWithParam<bool> {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(u"book.xlsx"_s); }
};

TEST_P(SheetReaderTest, ReadsStringsNumbersBooleansAndFormulas)
{
    {
        // Cells go in ascending row order because the inline-string writer needs rows in order;
        // row 3 gets no cell and column 30 lies beyond the ten columns read.
        WorkbookWriter w(path(), GetParam());
        w.text(1, 1, u"Fejléc"_s);
        w.text(2, 1, u"Árvíztűrő tükörfúrógép"_s);
        w.number(2, 2, 12.5);
        // The formula is stored with a cached result of 0: cell() then returns the formula text
        // and value() the cached result.
        w.formula(2, 3, u"=A2&\"x\""_s, 0);
        w.boolean(2, 4, true);
        w.text(2, 5, u"it's"_s);
        w.number(4, 2, 100000);
        w.text(4, 30, u"far"_s);
        ASSERT_TRUE(w.save());
    }
    // Reads columns 1 to 10 only, so each row comes back with ten cells and a column without a
    // cell as an empty string.
    const auto rows = readAll(path(), 10);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].number, 1);
    EXPECT_EQ(rows[0].cell(1), u"Fejléc"_s);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[1].cell(1), u"Árvíztűrő tükörfúrógép"_s);
    EXPECT_EQ(rows[1].cell(2), u"12.5"_s);
    EXPECT_EQ(rows[1].cell(3), u"=A2&\"x\""_s);
    EXPECT_EQ(rows[1].value(3), u"0"_s);
    EXPECT_EQ(rows[1].cell(4), u"TRUE"_s);
    EXPECT_EQ(rows[1].cell(5), u"it's"_s);
    EXPECT_EQ(rows[1].cell(6), QString());
    EXPECT_EQ(rows[2].number, 4); // row 3 has no cells and is not in the file
    EXPECT_EQ(rows[2].cell(2), u"100000"_s);
    EXPECT_EQ(rows[2].cells.size(), 10); // column 30 lies past the last column read
}

INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, SheetReaderTest, ::testing::Bool());

TEST(SheetReader, ReadsTheActiveSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"two.xlsx"_s);
    {
        // Two sheets with the second one active: the reader must pick the active sheet, not the
        // first, and report its name as libxlsxwriter's default Sheet2.
        WorkbookWriter w(path, false, 2, 1);
        w.useSheet(0);
        w.text(1, 1, u"first sheet"_s);
        w.useSheet(1);
        w.text(1, 1, u"second sheet"_s);
        ASSERT_TRUE(w.save());
    }
    SheetReader reader(path, 1);
    SheetRow row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.cell(1), u"second sheet"_s);
    EXPECT_EQ(reader.sheetName(), u"Sheet2"_s);
}

TEST(SheetReader, RejectsWhatIsNotAReadableWorkbook)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.xlsx"_s);
    {
        WorkbookWriter w(good);
        for (int r = 1; r <= 300; ++r)
            w.text(r, 1, u"row %1 with some text to compress"_s.arg(r));
        ASSERT_TRUE(w.save());
    }
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();

    const QString text = dir.filePath(u"text.xlsx"_s);
    const QString truncated = dir.filePath(u"truncated.xlsx"_s);
    const QString noWorkbook = dir.filePath(u"noworkbook.xlsx"_s);
    const QString noSheet = dir.filePath(u"nosheet.xlsx"_s);
    const QString brokenXml = dir.filePath(u"brokenxml.xlsx"_s);
    const QString missing = dir.filePath(u"missing.xlsx"_s);
    auto write = [](const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write(text, "sorszam;nev\n1;Laptop\n");
    // Keeping only the first half drops the end of the ZIP file, where its central directory lies.
    write(truncated, bytes.left(bytes.size() / 2));
    writeZip(noWorkbook, {{u"readme.txt"_s, "hello"}});
    // The workbook names worksheets/sheet1.xml, but the archive has no such entry.
    writeZip(noSheet, {{u"xl/workbook.xml"_s, R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
                       {u"xl/_rels/workbook.xml.rels"_s, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"}});
    // Here the sheet entry exists, but the c element of row 2 is never closed before </row>, so
    // the XML breaks after a readable first row.
    writeZip(brokenXml, {{u"xl/workbook.xml"_s, R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
                         {u"xl/_rels/workbook.xml.rels"_s, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
                         {u"xl/worksheets/sheet1.xml"_s, R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>ok</t></is></c></row><row r="2"><c r="A2"><v>1</v></row></sheetData></worksheet>)"}});

    // Each of the six inputs, including a path that was never written, must raise WorkbookError.
    for (const QString& path : {text, truncated, noWorkbook, noSheet, brokenXml, missing}) {
        EXPECT_THROW(readAll(path, 5), WorkbookError) << path.toStdString();
    }
}

TEST(SheetReader, NoticesADamagedEntry)
{
    // A stored (uncompressed) sheet whose bytes are changed inside the archive fails its
    // checksum when it is read to the end.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"crc.xlsx"_s);
    const QByteArray sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>MARKERTEXT</t></is></c></row></sheetData></worksheet>)";
    {
        // The archive is built with libzip directly so that each entry can be forced to
        // ZIP_CM_STORE; only uncompressed does the marker text appear verbatim in the file, where
        // indexOf can find it.
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        auto add = [&](const char* name, const QByteArray& data) {
            // zip_source_buffer is given freep set to 1, so libzip frees this malloc'd copy
            // itself; the copy outlives the temporary QByteArray passed in.
            auto* copy = static_cast<char*>(malloc(size_t(data.size())));
            memcpy(copy, data.constData(), size_t(data.size()));
            const zip_int64_t index = zip_file_add(z, name, zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1), 0);
            zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
        };
        add("xl/workbook.xml", R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)");
        add("xl/_rels/workbook.xml.rels", R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)");
        add("xl/worksheets/sheet1.xml", sheet);
        ASSERT_EQ(zip_close(z), 0);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf("MARKERTEXT");
    ASSERT_GE(at, 0);
    // Only the first letter of the marker changes, so the XML stays well formed and the damage can
    // be caught only by the entry's stored checksum.
    bytes[at] = 'X';
    f.seek(0);
    f.write(bytes);
    f.close();
    EXPECT_THROW(readAll(path, 5), WorkbookError);
}

// Every limit of what a workbook may unpack to is checked while the part streams in; beyond it
// the reading ends with a message naming the part.
TEST(SheetReader, RefusesAPartOrATextBeyondItsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"limits.xlsx"_s);
    // Rows 1 to 500 each hold the shared-string index r % 2: odd rows point to item 1, whose runs
    // read as rich text runs, and even rows to item 0, short; row 1 therefore gives rich text
    // runs.
    QByteArray rows;
    for (int r = 1; r <= 500; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\" t=\"s\"><v>"
            + QByteArray::number(r % 2) + "</v></c></row>";
    ASSERT_TRUE(writeRawWorkbook(path, rows, "<si><t>short</t></si><si><r><t>rich </t></r><r><t>text runs</t></r></si>"));
    const auto rowsRead = readAll(path, 3);
    ASSERT_EQ(rowsRead.size(), 500);
    EXPECT_EQ(rowsRead[0].cell(1), u"rich text runs"_s);

    const auto limited = [](auto change) {
        WorkbookLimits limits;
        change(limits);
        return limits;
    };
    // Each case lowers one limit from the defaults and expects the exact message. The 500-row
    // sheet far exceeds 10000 bytes, the namespace declarations alone make sharedStrings.xml and
    // workbook.xml longer than 100 bytes, and rich text runs has 14 characters, one over 13, while
    // short fits.
    const struct {
        WorkbookLimits limits;
        QString message;
    } cases[] = {
        {limited([](WorkbookLimits& l) { l.sheetBytes = 10000; }),
         u"The workbook part xl/worksheets/sheet1.xml unpacks to more than 10000 bytes, more than a workbook may hold here."_s},
        {limited([](WorkbookLimits& l) { l.sharedStringsBytes = 100; }),
         u"The workbook part xl/sharedStrings.xml unpacks to more than 100 bytes, more than a workbook may hold here."_s},
        {limited([](WorkbookLimits& l) { l.otherPartBytes = 100; }),
         u"The workbook part xl/workbook.xml unpacks to more than 100 bytes, more than a workbook may hold here."_s},
        {limited([](WorkbookLimits& l) { l.cellCharacters = 13; }),
         u"The workbook part xl/sharedStrings.xml holds a text longer than a cell may be (13 characters) (line 1)"_s},
    };
    // A read that finishes without an error is itself a failure; otherwise the message must match
    // the expected text exactly.
    for (const auto& c : cases) {
        try {
            readAll(path, 3, c.limits);
            ADD_FAILURE() << "read beyond: " << c.message.toStdString();
        } catch (const WorkbookError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

} // namespace

namespace {

// Outcome of one read: the rows gathered and the widest column on success, or the error message,
// which stays empty when the read succeeds.
struct ReadResult {
    QVector<SheetRow> rows;
    int widestColumn = 0;
    QString error;
};

// Unlike readAll it catches WorkbookError, so two reads can be compared even when both fail. Rows
// read before the error stay in rows, while widestColumn is set only after the last row and stays
// 0 when an error ends the read.
ReadResult readOutcome(const QString& path, int lastColumn, const WorkbookLimits& limits)
{
    ReadResult result;
    try {
        SheetReader reader(path, lastColumn, limits);
        SheetRow row;
        while (reader.next(row))
            result.rows.append(row);
        result.widestColumn = reader.widestColumn();
    } catch (const WorkbookError& e) {
        result.error = e.message();
    }
    return result;
}

} // namespace

// The sheet's rows are scanned from its bytes in the plain form and read by the XML reader
// otherwise. A comment at the start of the sheet data leaves the whole sheet to the XML
// reader; every form must read the same either way, the errors with the same message.
TEST(SheetReader, ScansTheSheetAsTheXmlReaderReadsIt)
{
    QTemporaryDir dir;
    // Item 0 is first; item 1 joins its runs to ri&ch run, decoding the entity and leaving out the
    // phonetic rPh text, as the plain form's expectations below show.
    const QByteArray shared = "<si><t>first</t></si><si><r><rPr><b/><sz val=\"11\"/></rPr><t xml:space=\"preserve\">ri&amp;ch </t></r>"
                              "<r><t>run</t></r><rPh sb=\"0\" eb=\"1\"><t>PHON</t></rPh><phoneticPr fontId=\"1\"/></si>";
    const auto limited = [](int cellCharacters) {
        WorkbookLimits limits;
        limits.cellCharacters = cellCharacters;
        return limits;
    };
    // Each case is a sheetData body with optional WorkbookLimits; the later cases hold malformed
    // XML, an unknown shared-string index or texts over a five-character limit, where both reads
    // must fail with the same message.
    const struct {
        const char* what;
        QByteArray rows;
        WorkbookLimits limits = {};
    } cases[] = {
        {"values of every type",
         "<row r=\"1\" spans=\"1:9\" x14ac:dyDescent=\"0.25\">\n  <c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" s=\"3\"><v>12.5</v></c>"
         "<c r=\"C1\"><v>1.25E1</v></c><c r=\"D1\"><v>-0</v></c><c r=\"E1\"><v>007</v></c><c r=\"F1\" t=\"b\"><v>1</v></c>"
         "<c r=\"G1\" t=\"b\"><v>0</v></c><c r=\"H1\" t=\"e\"><v>#N/A</v></c><c r=\"I1\" t=\"str\"><f>A1&amp;\"x\"</f><v>rich x</v></c>"
         "<c r=\"J1\" t=\"s\"><v> 0 </v></c><c r=\"K1\"><v>123456789012345678</v></c><c r=\"L1\"><v>-42</v></c></row>"},
        {"inline strings, references and texts beyond ASCII",
         "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>&lt;a&gt; &quot;b&quot; &apos;c&apos; &#233;&#x151; Árvíztűrő 😀</t></is></c>"
         "<c r=\"B2\" t=\"inlineStr\"><is><r><t>one </t></r><r><rPr><i/></rPr><t>two</t></r><rPh><t>x</t></rPh></is></c>"
         "<c r=\"C2\" t=\"inlineStr\"><is/></c><c r=\"D2\" t=\"inlineStr\"><v>plain</v></c><c r=\"E2\" t=\"inlineStr\"><is><t/></is></c>"
         "<c r='F2' t='inlineStr'><is><t>tab\there\nline</t></is></c></row>"},
        {"formulas, shared formulas and empty cells",
         "<row r=\"3\"><c r=\"A3\"><f>SUM(B3:C3)</f><v>3</v></c><c r=\"B3\"><f t=\"shared\" ref=\"B3:B4\" si=\"0\">C3*2</f><v>2</v></c>"
         "<c r=\"C3\"><f t=\"shared\" si=\"0\"/><v>1</v></c><c r=\"D3\" s=\"1\"/><c r=\"E3\"><v/></c></row>"
         "<row r=\"4\"/><row r=\"6\" ht=\"15\" customHeight=\"1\"><c r=\"B6\"><v>5</v></c></row>"},
        {"rows and cells without references, cells past the last column",
         "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E1\"><v>5</v></c><c><v>6</v></c></row>"
         "<row><c r=\"M2\"><v>9</v></c><c r=\"N2\" s=\"2\"/><c r=\"A2\" t=\"s\"><v>99</v></c></row>"
         "<row r=\"5\"><c r=\"P5\" t=\"inlineStr\"><is><t>far</t></is></c><c r=\"1\"><v>no letters</v></c></row>"},
        {"a comment between rows", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><!-- x --><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"},
        {"CDATA, a carriage return, an unusual character",
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[a<b]]></t></is></c></row>"
         "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>a\r\nb</t></is></c><c r=\"B2\" t=\"str\"><v>&#13;&#x85;\xc2\x85</v></c></row>"},
        {"a prefixed element", "<row r=\"1\"><x:c r=\"A1\" xmlns:x=\"urn:x\"><x:v>1</x:v></x:c><c r=\"B1\"><v>2</v></c></row>"},
        {"an unknown element", "<row r=\"1\"><c r=\"A1\"><v>1</v><extLst><ext/></extLst></c><c r=\"B1\"><v>2</v></c></row>"},
        {"rows out of order", "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"},
        {"an unknown shared string", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"},
        {"a broken end tag", "<row r=\"1\"><c r=\"A1\"><v>1</v></row>"},
        {"an unknown entity", "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a&nbsp;b</v></c></row>"},
        {"a repeated attribute", "<row r=\"1\"><c r=\"A1\" r=\"B1\"><v>1</v></c></row>"},
        {"text in a row", "<row r=\"1\">stray<c r=\"A1\"><v>1</v></c></row>"},
        {"incorrectly encoded text", "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a\xff\xfe b</v></c></row>"},
        {"a cell text beyond the limit", "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>123456</v></c></row>", limited(5)},
        {"an inline text beyond the limit", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>123</t></r><r><t>456</t></r></is></c></row>", limited(5)},
        {"a formula beyond the limit", "<row r=\"1\"><c r=\"A1\"><f>12345</f><v>1</v></c></row>", limited(5)},
    };
    for (const auto& c : cases) {
        // Both file names are reused for every case; writeZipFile opens with ZIP_TRUNCATE, so each
        // case replaces the previous archive.
        const QString scanned = dir.filePath(u"scanned.xlsx"_s);
        const QString read = dir.filePath(u"read.xlsx"_s);
        ASSERT_TRUE(writeRawWorkbook(scanned, c.rows, shared));
        // The same rows behind a leading comment; both files are then read with lastColumn 12 and
        // the same limits.
        ASSERT_TRUE(writeRawWorkbook(read, "<!-- left to the XML reader -->" + c.rows, shared));
        const ReadResult a = readOutcome(scanned, 12, c.limits);
        const ReadResult b = readOutcome(read, 12, c.limits);
        // The error, the widest column, the row numbers and both cells and values of each row must
        // agree.
        EXPECT_EQ(a.error, b.error) << c.what;
        EXPECT_EQ(a.widestColumn, b.widestColumn) << c.what;
        ASSERT_EQ(a.rows.size(), b.rows.size()) << c.what;
        for (int r = 0; r < a.rows.size(); ++r) {
            EXPECT_EQ(a.rows[r].number, b.rows[r].number) << c.what;
            EXPECT_EQ(a.rows[r].cells, b.rows[r].cells) << c.what << " row " << a.rows[r].number;
            EXPECT_EQ(a.rows[r].values, b.rows[r].values) << c.what << " row " << a.rows[r].number;
        }
    }
    // What the plain form reads to, spelled out once.
    const QString path = dir.filePath(u"plain.xlsx"_s);
    // Cases 0 and 1 give rows 1 and 2, read once more with default limits to pin down the texts
    // themselves.
    ASSERT_TRUE(writeRawWorkbook(path, cases[0].rows + cases[1].rows, shared));
    const ReadResult plain = readOutcome(path, 12, {});
    ASSERT_EQ(plain.error, QString());
    ASSERT_EQ(plain.rows.size(), 2);
    // Worked results: A1 index 1 gives ri&ch run, 1.25E1 gives 12.5, -0 gives 0, 007 gives 7,
    // booleans 1 and 0 give TRUE and FALSE, the formula cell shows its formula with a leading
    // equals sign, J1's padded index still finds first, and 123456789012345678 is held as a double
    // and printed as 123456789012345680.
    const QStringList first = {u"ri&ch run"_s, u"12.5"_s, u"12.5"_s, u"0"_s, u"7"_s, u"TRUE"_s, u"FALSE"_s, u"#N/A"_s,
                               u"=A1&\"x\""_s, u"first"_s, u"123456789012345680"_s, u"-42"_s};
    EXPECT_EQ(plain.rows[0].cells, QVector<QString>(first.begin(), first.end()));
    EXPECT_EQ(plain.rows[0].value(9), u"rich x"_s);
    EXPECT_EQ(plain.rows[1].cell(1), u"<a> \"b\" 'c' éő Árvíztűrő 😀"_s);
    EXPECT_EQ(plain.rows[1].cell(2), u"one two"_s);
    // D2 is marked inlineStr but holds a v element instead of is, and its text is still taken.
    EXPECT_EQ(plain.rows[1].cell(4), u"plain"_s);
    // A tab and a newline inside the text are kept as they are.
    EXPECT_EQ(plain.rows[1].cell(6), u"tab\there\nline"_s);
}
