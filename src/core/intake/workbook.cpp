/*
 * Reads the cells of a workbook's active sheet from an .xlsx/.xlsm ZIP package. SheetReader's
 * constructor follows the package relationships to the workbook part and picks the active sheet,
 * falling back to the first. It then finds that sheet's part through the workbook relationships,
 * loads every shared-strings part and opens the sheet for streaming. Rows come from SheetScanner
 * first; when it reports Unsure, the sheet is reopened under a QXmlStreamReader, and the rows the
 * scanner already returned are skipped. Every part is read through PartDevice, which caps its
 * unpacked size and its longest run of text, and each failure, ZIP errors included, surfaces as a
 * WorkbookError.
 */
#include "core/intake/workbook.h"

#include "core/intake/sheetscanner.h"
#include "core/intake/ziparchive.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <charconv>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The folder part of an entry name ("xl/" for "xl/workbook.xml", "" at the top).
QString entryFolder(const QString& entry)
{
    // For example, "xl/worksheets/sheet1.xml" gives "xl/worksheets/".
    const int slash = int(entry.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? QString() : entry.left(slash + 1);
}

// The relationships part of an entry ("xl/_rels/workbook.xml.rels").
QString relsEntry(const QString& entry)
{
    const int slash = int(entry.lastIndexOf(QLatin1Char('/')));
    // With no slash, mid(0) keeps the whole name, so "book.xml" gives "_rels/book.xml.rels".
    return entryFolder(entry) + u"_rels/"_s + entry.mid(slash + 1) + u".rels"_s;
}

// A relationship target relative to the entry that names it, as an entry name.
QString resolveTarget(const QString& from, const QString& target)
{
    // A leading '/' counts from the package root. Otherwise the target is relative to the naming
    // entry's folder, and cleanPath resolves "..": from "xl/workbook.xml", "../customXml/item.xml"
    // gives "customXml/item.xml".
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(entryFolder(from) + target);
}

// True when the element's name, without a namespace prefix, is `local`.
bool named(QStringView name, const char* local)
{
    // "x:row" and "row" both match `row`; the comparison is case-sensitive.
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return (colon < 0 ? name : name.mid(colon + 1)) == QLatin1StringView(local);
}

struct Relationship {
    QString type;
    QString target;
};

QString xmlErrorText(const QString& entry, const QXmlStreamReader& xml)
{
    return u"The workbook part "_s + entry + u" is damaged (line "_s + QString::number(xml.lineNumber()) + u": "_s
        + xml.errorString() + u")"_s;
}

// A workbook part as it unpacks, within limits: at most `maxBytes` in all, and no stretch
// without a '<' longer than `maxRun` bytes, so that the XML reader never holds more than that
// of one text at once. Beyond them, or when the archive entry fails, reading fails with a
// message that names the part, and the device is at its end.
class PartDevice : public QIODevice {
public:
    PartDevice(std::unique_ptr<QIODevice> entry, QString part, qint64 maxBytes, qint64 maxRun, int cellCharacters)
        : m_entry(std::move(entry)), m_part(std::move(part)), m_maxBytes(maxBytes), m_maxRun(maxRun),
          m_cellCharacters(cellCharacters)
    {
        // Opens itself unbuffered, so every read goes straight through readData and its limit
        // checks.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // True only once the entry's end has been reached or reading has failed, and nothing is left
    // in QIODevice's own buffer.
    bool atEnd() const override { return (m_eof || m_failed) && QIODevice::atEnd(); }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // After a failure every read returns -1; after the end, 0.
        if (m_failed)
            return -1;
        if (m_eof)
            return 0;
        const qint64 n = m_entry->read(data, maxSize);
        if (n < 0)
            return failWith(m_entry->errorString());
        if (n == 0) {
            m_eof = true;
            return 0;
        }
        m_total += n;
        // m_total counts every byte unpacked so far. The message gives whole megabytes from 1 MiB
        // upward: a limit of 52428800 reads "50 MB".
        if (m_total > m_maxBytes)
            return failWith(u"The workbook part "_s + m_part + u" unpacks to more than "_s
                            + (m_maxBytes >= 1024 * 1024 ? QString::number(m_maxBytes / (1024 * 1024)) + u" MB"_s
                                                         : QString::number(m_maxBytes) + u" bytes"_s)
                            + u", more than a workbook may hold here."_s);
        // m_run carries the bytes since the last '<' across reads. Each '<' checks the stretch
        // before it and then resets the run. For example, with 10 carried over and the chunk
        // "abc<de", the stretch 13 is checked, and the run becomes 2.
        const char* at = data;
        const char* end = data + n;
        while (const char* open = static_cast<const char*>(std::memchr(at, '<', size_t(end - at)))) {
            if (m_run + (open - at) > m_maxRun)
                return failWith(tooLongCellText(m_part, m_cellCharacters));
            m_run = 0;
            at = open + 1;
        }
        m_run += end - at;
        if (m_run > m_maxRun)
            return failWith(tooLongCellText(m_part, m_cellCharacters));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 failWith(const QString& message)
    {
        // Sets the state that later reads, atEnd() and throwPartError() rely on.
        m_failed = true;
        setErrorString(message);
        return -1;
    }

    std::unique_ptr<QIODevice> m_entry;
    QString m_part;
    qint64 m_maxBytes;
    qint64 m_maxRun;
    int m_cellCharacters;
    qint64 m_total = 0;
    qint64 m_run = 0;
    bool m_eof = false;
    bool m_failed = false;
};

// The longest stretch without a '<' that a cell's text can take in a part: a character of it
// written as an escape ("&#x1F600;", "_x000D_") takes up to ten bytes.
qint64 longestRun(const WorkbookLimits& limits)
{
    // The cell limit times the widest escape, plus a fixed margin: a limit of 1000 characters
    // gives 75536 bytes.
    return qint64(limits.cellCharacters) * 10 + 65536;
}

std::unique_ptr<PartDevice> openPart(ZipArchive& zip, const QString& entry, qint64 maxBytes,
                                     const WorkbookLimits& limits)
{
    // Each part gets its own size cap; the run cap is the same for all.
    return std::make_unique<PartDevice>(zip.openEntry(entry), entry, maxBytes, longestRun(limits),
                                        limits.cellCharacters);
}

// Why reading `entry` ended: the part's own failure (damaged, too large), else the XML's.
[[noreturn]] void throwPartError(const QString& entry, const QIODevice& device, const QXmlStreamReader& xml)
{
    // A failed device's own message (size, run length, damaged entry) wins, because the XML reader
    // would only see a stream that ended early.
    const auto* part = dynamic_cast<const PartDevice*>(&device);
    if (part && part->failed())
        throw WorkbookError(device.errorString());
    throw WorkbookError(xmlErrorText(entry, xml));
}

// A small part read whole.
QByteArray readPart(ZipArchive& zip, const QString& entry, const WorkbookLimits& limits)
{
    // Small parts are capped at otherPartBytes; a read of -1 throws the device's message.
    auto device = openPart(zip, entry, limits.otherPartBytes, limits);
    QByteArray data;
    char buffer[65536];
    qint64 n = 0;
    while ((n = device->read(buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    if (n < 0)
        throw WorkbookError(device->errorString());
    return data;
}

QHash<QString, Relationship> readRelationships(ZipArchive& zip, const QString& entry, const WorkbookLimits& limits)
{
    QHash<QString, Relationship> rels;
    // A missing relationships part gives an empty map. The callers then fall back to
    // "xl/workbook.xml" or fail to find the sheet.
    if (!zip.contains(entry))
        return rels;
    QXmlStreamReader xml(readPart(zip, entry, limits));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml.name(), "Relationship")) {
            const auto a = xml.attributes();
            // Keyed by Id; with a duplicate Id, the later entry replaces the earlier.
            rels.insert(a.value(u"Id"_s).toString(), {a.value(u"Type"_s).toString(), a.value(u"Target"_s).toString()});
        }
    }
    if (xml.hasError())
        throw WorkbookError(xmlErrorText(entry, xml));
    return rels;
}

// The text of a string item (<si> or <is>): its <t> and the <t> of its runs, without the
// phonetic runs (<rPh>). The reader stands on the item's start element. A text longer than
// `maxCharacters` is refused.
QString readStringItem(QXmlStreamReader& xml, const QString& entry, int maxCharacters)
{
    QString text;
    // depth counts the elements opened inside the item, so an end tag at depth 0 is the item's own
    // and ends the loop. phonetic above 0 means the reader is inside <rPh>, whose text is dropped.
    int depth = 0;
    int phonetic = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (named(xml.name(), "rPh"))
                ++phonetic;
            else if (named(xml.name(), "t")) {
                // readElementText consumes the <t> end tag, so depth is lowered here rather than
                // at an EndElement.
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                if (phonetic == 0)
                    text += t;
                // Checked after each run, so the limit applies to the joined text: with a limit of
                // 1000, three runs of 400 characters fail at the third.
                if (text.size() > maxCharacters)
                    throw WorkbookError(tooLongCellText(entry, maxCharacters) + u" (line "_s
                                        + QString::number(xml.lineNumber()) + u")"_s);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            if (named(xml.name(), "rPh"))
                --phonetic;
            --depth;
        }
    }
    return text;
}

// The column number of a cell reference ("AB12" gives 28); 0 when it has no letters.
int columnOfReference(QStringView reference)
{
    // Letters count in base 26, either case, up to the first non-letter: "AB12" gives A as 1, then
    // 1*26+2 = 28. "12" gives 0. Passing 1<<20 also gives 0, so long references cannot overflow.
    int column = 0;
    for (QChar c : reference) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            column = column * 26 + (u - u'A' + 1);
        else if (u >= u'a' && u <= u'z')
            column = column * 26 + (u - u'a' + 1);
        else
            break;
        if (column > 1 << 20)
            return 0;
    }
    return column;
}

} // namespace

// Keeps the QString as well, so non-Latin text is not lost to the narrow what() string.
WorkbookError::WorkbookError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

QString shortestNumberText(const QString& number)
{
    const QByteArray latin = number.trimmed().toLatin1();
    double value = 0;
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    const auto parsed = std::from_chars(begin, end, value);
    // Text that is not entirely a number after trimming, the empty string included, comes back
    // unchanged; -0 gives "0".
    if (latin.isEmpty() || parsed.ec != std::errc() || parsed.ptr != end)
        return number;
    if (value == 0)
        return u"0"_s;
    // The shortest digits that read back as the same value, then written the way a
    // spreadsheet shows a constant: plain for exponents from -7 to 20, scientific beyond.
    char buffer[64];
    // Shortest round-trip digits in scientific form: "1.2E-3" becomes "1.2e-03", which gives
    // mantissa "1.2", exponent -3 and digits "12".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    std::string text;
    if (exponent >= -7 && exponent < 21) {
        // Continuing the example, point -2 gives "0.0012". "123.0" gives point 3 and "123"; "1E20"
        // gives "1" followed by twenty zeros.
        const int point = exponent + 1; // digits before the decimal point
        if (point <= 0)
            text = "0." + std::string(size_t(-point), '0') + digits;
        else if (point >= int(digits.size()))
            text = digits + std::string(size_t(point - int(digits.size())), '0');
        else
            text = digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
    } else {
        // The mantissa keeps its point: "2.5E+21" gives "2.5e+21", and 1E-8 gives "1e-8".
        text = mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1((negative ? "-" : "") + text);
}

SheetReader::SheetReader(const QString& path, int lastColumn, const WorkbookLimits& limits)
    : m_lastColumn(lastColumn), m_limits(limits)
{
    try {
        m_zip = std::make_unique<ZipArchive>(path);
    } catch (const ZipError& e) {
        // A ZIP error while opening, or while reading any part below, becomes a WorkbookError.
        throw WorkbookError(e.message());
    }
    try {
        // The workbook part, from the package relationships (the usual place when they don't say).
        QString workbook = u"xl/workbook.xml"_s;
        // The last package relationship of type officeDocument names the workbook part;
        // "xl/workbook.xml" is used when none does.
        for (const Relationship& r : readRelationships(*m_zip, u"_rels/.rels"_s, m_limits))
            if (r.type.endsWith(u"/officeDocument"_s))
                workbook = resolveTarget(QString(), r.target);
        if (!m_zip->contains(workbook))
            throw WorkbookError(u"The file is not a workbook (it has no "_s + workbook + u")."_s);

        // The sheets in order and the active one.
        struct Sheet {
            QString name, relId;
        };
        QVector<Sheet> sheets;
        // Namespace processing is on here, so the sheet's r:id shows as the local name "id" with a
        // namespace URI. A plain "id" attribute is not taken for it.
        int activeTab = 0;
        {
            QXmlStreamReader xml(readPart(*m_zip, workbook, m_limits));
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (named(xml.name(), "workbookView")) {
                    const auto tab = xml.attributes().value(u"activeTab"_s);
                    // A non-numeric activeTab gives 0.
                    if (!tab.isEmpty())
                        activeTab = tab.toInt();
                } else if (named(xml.name(), "sheet")) {
                    Sheet s;
                    for (const auto& a : xml.attributes()) {
                        if (a.name() == QLatin1String("name"))
                            s.name = a.value().toString();
                        else if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                            s.relId = a.value().toString();
                    }
                    sheets.append(s);
                }
            }
            if (xml.hasError())
                throw WorkbookError(xmlErrorText(workbook, xml));
        }
        if (sheets.isEmpty())
            throw WorkbookError(u"The workbook has no sheet."_s);
        // An active tab outside the sheet list falls back to the first sheet.
        if (activeTab < 0 || activeTab >= sheets.size())
            activeTab = 0;
        const Sheet& active = sheets[activeTab];
        m_sheetName = active.name;

        const auto rels = readRelationships(*m_zip, relsEntry(workbook), m_limits);
        const auto sheetRel = rels.find(active.relId);
        if (sheetRel == rels.end())
            throw WorkbookError(u"The workbook does not say where its sheet \""_s + active.name + u"\" is."_s);
        m_sheetEntry = resolveTarget(workbook, sheetRel->target);
        if (!m_zip->contains(m_sheetEntry))
            throw WorkbookError(u"The sheet \""_s + active.name + u"\" is missing from the workbook ("_s + m_sheetEntry
                                + u")."_s);
        // Each sharedStrings relationship appends its strings in turn; a listed part that is
        // absent from the package throws.
        for (const Relationship& r : rels)
            if (r.type.endsWith(u"/sharedStrings"_s))
                readSharedStrings(resolveTarget(workbook, r.target));

        // Stream the sheet up to its data.
        m_sheet = openPart(*m_zip, m_sheetEntry, m_limits.sheetBytes, m_limits);
        m_scanner = std::make_unique<SheetScanner>(*m_sheet, m_sheetEntry, m_lastColumn, m_limits, m_sharedStrings);
        if (!m_scanner->start())
            startXmlReader();
    } catch (const ZipError& e) {
        throw WorkbookError(e.message());
    }
}

void SheetReader::startXmlReader()
{
    // Reopens the sheet from its start, because the scanner's device is already partly read. Rows
    // the scanner returned become m_rowsToPass, so each row reaches the caller once. m_lastRow and
    // m_widestColumn start over because the XML pass recomputes them from the top.
    m_scanner.reset();
    m_xml.reset();
    m_rowsToPass = m_scannedRows;
    m_lastRow = 0;
    m_widestColumn = 0;
    m_sheet = openPart(*m_zip, m_sheetEntry, m_limits.sheetBytes, m_limits);
    m_xml = std::make_unique<QXmlStreamReader>(m_sheet.get());
    // Names keep their prefixes, and named() strips them.
    m_xml->setNamespaceProcessing(false); // the sheet's names are read without prefixes
    while (!m_xml->atEnd()) {
        if (m_xml->readNext() == QXmlStreamReader::StartElement && named(m_xml->name(), "sheetData"))
            return;
    }
    if (m_xml->hasError())
        throwPartError(m_sheetEntry, *m_sheet, *m_xml);
    // Reaching the end without <sheetData> and without an error means a sheet with no data: next()
    // returns false at once.
    m_done = true; // a sheet without data
}

SheetReader::~SheetReader() = default;

void SheetReader::readSharedStrings(const QString& entry)
{
    if (!m_zip->contains(entry))
        throw WorkbookError(u"The shared strings of the workbook are missing ("_s + entry + u")."_s);
    auto device = openPart(*m_zip, entry, m_limits.sharedStringsBytes, m_limits);
    QXmlStreamReader xml(device.get());
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml.name(), "si"))
            m_sharedStrings.append(readStringItem(xml, entry, m_limits.cellCharacters));
    }
    // Checks the device as well as the XML, since a failed device can look to the XML reader like
    // a plain end of input.
    if (xml.hasError() || device->failed())
        throwPartError(entry, *device, xml);
}

std::pair<QString, QString> SheetReader::cellText(QXmlStreamReader& xml, const QString& type)
{
    QString formula;
    QString value;
    QString inlineText;
    bool hasInline = false;
    // Reads the <c> element's children up to its end tag; unknown children are skipped whole.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (named(name, "f"))
            formula = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (named(name, "v"))
            value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (named(name, "is")) {
            inlineText = readStringItem(xml, m_sheetEntry, m_limits.cellCharacters);
            hasInline = true;
        } else
            xml.skipCurrentElement();
    }
    QString shown;
    // With t="s", <v>3</v> gives the fourth shared string. An index that is not a number or is out
    // of range throws.
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= m_sharedStrings.size())
            throw WorkbookError(unknownSharedStringText(value));
        shown = m_sharedStrings[index];
    } else if (type == QLatin1String("inlineStr"))
        shown = hasInline ? inlineText : value;
    else if (type == QLatin1String("b"))
        shown = value.isEmpty() ? QString() : value.trimmed() == QLatin1String("1") ? u"TRUE"_s : u"FALSE"_s;
    else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d"))
        shown = value;
    else
        shown = shortestNumberText(value);
    // The first value is "=" plus the formula when there is one, the second the cached result;
    // otherwise both are the shown text.
    if (!formula.isEmpty())
        return {u"="_s + formula, shown};
    return {shown, shown};
}

bool SheetReader::next(SheetRow& row)
{
    if (m_done)
        return false;
    if (m_scanner) {
        try {
            switch (m_scanner->next(row, m_lastRow, m_widestColumn)) {
            case SheetScanner::Step::Row:
                // Counted so that a later switch to the XML reader can skip these rows.
                ++m_scannedRows;
                return true;
            case SheetScanner::Step::End:
                m_done = true;
                return false;
            case SheetScanner::Step::Unsure:
                // Falls through to the XML reader below, which skips the rows counted so far: if
                // the scanner returned 40 rows, the 41st is returned.
                startXmlReader();
                break;
            }
        } catch (const ZipError& e) {
            throw WorkbookError(e.message());
        }
    }
    while (nextFromXml(row)) {
        if (m_rowsToPass == 0)
            return true;
        --m_rowsToPass;
    }
    return false;
}

bool SheetReader::nextFromXml(SheetRow& row)
{
    if (m_done)
        return false;
    QXmlStreamReader& xml = *m_xml;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && named(xml.name(), "sheetData")) {
            // The rest of the part is read to its end, so a damaged entry fails its checksum here
            // instead of passing unnoticed.
            m_done = true;
            // Read the part to its end, so that a damaged entry fails its checksum here.
            char buffer[16384];
            qint64 n = 0;
            while ((n = m_sheet->read(buffer, sizeof buffer)) > 0) {
            }
            if (n < 0)
                throw WorkbookError(m_sheet->errorString());
            return false;
        }
        if (token != QXmlStreamReader::StartElement || !named(xml.name(), "row"))
            continue;
        const auto r = xml.attributes().value(u"r"_s);
        // A row without r follows the previous one. Row numbers must rise strictly, so a repeated,
        // falling, zero or non-numeric r throws.
        row.number = r.isEmpty() ? m_lastRow + 1 : r.toInt();
        if (row.number <= m_lastRow)
            throw WorkbookError(rowsOutOfOrderText(m_sheetEntry, r.toString()));
        m_lastRow = row.number;
        // Every row has exactly m_lastColumn slots, empty unless a cell fills them.
        row.cells.fill(QString(), m_lastColumn);
        row.values.fill(QString(), m_lastColumn);
        int column = 0;
        while (xml.readNextStartElement()) {
            if (!named(xml.name(), "c")) {
                xml.skipCurrentElement();
                continue;
            }
            const auto a = xml.attributes();
            const auto reference = a.value(u"r"_s);
            // The column comes from the reference, else the previous column plus 1. A reference
            // without letters gives 0, which is read but not stored.
            const int c = reference.isEmpty() ? column + 1 : columnOfReference(reference);
            column = c;
            if (c > m_lastColumn) {
                // Not kept; a cell with content only widens the sheet.
                if (xml.readNextStartElement()) {
                    m_widestColumn = std::max(m_widestColumn, c);
                    xml.skipCurrentElement();
                    xml.skipCurrentElement();
                }
                continue;
            }
            const QString type = a.value(u"t"_s).toString();
            auto [text, shown] = cellText(xml, type);
            // Both the formula form and the shown text are held to the cell limit.
            if (text.size() > m_limits.cellCharacters || shown.size() > m_limits.cellCharacters)
                throw WorkbookError(tooLongCellText(m_sheetEntry, m_limits.cellCharacters) + u" (row "_s
                                    + QString::number(row.number) + u", column "_s + QString::number(c) + u")"_s);
            if (c >= 1 && c <= m_lastColumn) {
                // Only cells with content widen the sheet, so empty styled cells do not.
                if (!text.isEmpty() || !shown.isEmpty())
                    m_widestColumn = std::max(m_widestColumn, c);
                row.cells[c - 1] = std::move(text);
                row.values[c - 1] = std::move(shown);
            }
        }
        if (xml.hasError())
            throwPartError(m_sheetEntry, *m_sheet, xml);
        return true;
    }
    if (xml.hasError())
        throwPartError(m_sheetEntry, *m_sheet, xml);
    // The document ended without closing <sheetData> and without an XML error, so no more rows
    // follow.
    m_done = true;
    return false;
}

} // namespace vornelda
