#include "core/intake/workbook.h"

#include "core/intake/ziparchive.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <charconv>
#include <cstring>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The folder part of an entry name ("xl/" for "xl/workbook.xml", "" at the top).
QString entryFolder(const QString& entry)
{
    const int slash = int(entry.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? QString() : entry.left(slash + 1);
}

// The relationships part of an entry ("xl/_rels/workbook.xml.rels").
QString relsEntry(const QString& entry)
{
    const int slash = int(entry.lastIndexOf(QLatin1Char('/')));
    return entryFolder(entry) + u"_rels/"_s + entry.mid(slash + 1) + u".rels"_s;
}

// A relationship target relative to the entry that names it, as an entry name.
QString resolveTarget(const QString& from, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(entryFolder(from) + target);
}

// True when the element's name, without a namespace prefix, is `local`.
bool named(QStringView name, const char* local)
{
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

QHash<QString, Relationship> readRelationships(ZipArchive& zip, const QString& entry)
{
    QHash<QString, Relationship> rels;
    if (!zip.contains(entry))
        return rels;
    QXmlStreamReader xml(zip.readEntry(entry));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml.name(), "Relationship")) {
            const auto a = xml.attributes();
            rels.insert(a.value(u"Id"_s).toString(), {a.value(u"Type"_s).toString(), a.value(u"Target"_s).toString()});
        }
    }
    if (xml.hasError())
        throw WorkbookError(xmlErrorText(entry, xml));
    return rels;
}

// The text of a string item (<si> or <is>): its <t> and the <t> of its runs, without the
// phonetic runs (<rPh>). The reader stands on the item's start element.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    int depth = 0;
    int phonetic = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (named(xml.name(), "rPh"))
                ++phonetic;
            else if (named(xml.name(), "t")) {
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                if (phonetic == 0)
                    text += t;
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

WorkbookError::WorkbookError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

QString shortestNumberText(const QString& number)
{
    const QByteArray latin = number.trimmed().toLatin1();
    double value = 0;
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    const auto parsed = std::from_chars(begin, end, value);
    if (latin.isEmpty() || parsed.ec != std::errc() || parsed.ptr != end)
        return number;
    if (value == 0)
        return u"0"_s;
    // The shortest digits that read back as the same value, then written the way a
    // spreadsheet shows a constant: plain for exponents from -7 to 20, scientific beyond.
    char buffer[64];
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
        const int point = exponent + 1; // digits before the decimal point
        if (point <= 0)
            text = "0." + std::string(size_t(-point), '0') + digits;
        else if (point >= int(digits.size()))
            text = digits + std::string(size_t(point - int(digits.size())), '0');
        else
            text = digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
    } else {
        text = mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1((negative ? "-" : "") + text);
}

SheetReader::SheetReader(const QString& path, int lastColumn) : m_lastColumn(lastColumn)
{
    try {
        m_zip = std::make_unique<ZipArchive>(path);
    } catch (const ZipError& e) {
        throw WorkbookError(e.message());
    }
    try {
        // The workbook part, from the package relationships (the usual place when they don't say).
        QString workbook = u"xl/workbook.xml"_s;
        for (const Relationship& r : readRelationships(*m_zip, u"_rels/.rels"_s))
            if (r.type.endsWith(u"/officeDocument"_s))
                workbook = resolveTarget(QString(), r.target);
        if (!m_zip->contains(workbook))
            throw WorkbookError(u"The file is not a workbook (it has no "_s + workbook + u")."_s);

        // The sheets in order and the active one.
        struct Sheet {
            QString name, relId;
        };
        QVector<Sheet> sheets;
        int activeTab = 0;
        {
            QXmlStreamReader xml(m_zip->readEntry(workbook));
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (named(xml.name(), "workbookView")) {
                    const auto tab = xml.attributes().value(u"activeTab"_s);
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
        if (activeTab < 0 || activeTab >= sheets.size())
            activeTab = 0;
        const Sheet& active = sheets[activeTab];
        m_sheetName = active.name;

        const auto rels = readRelationships(*m_zip, relsEntry(workbook));
        const auto sheetRel = rels.find(active.relId);
        if (sheetRel == rels.end())
            throw WorkbookError(u"The workbook does not say where its sheet \""_s + active.name + u"\" is."_s);
        m_sheetEntry = resolveTarget(workbook, sheetRel->target);
        if (!m_zip->contains(m_sheetEntry))
            throw WorkbookError(u"The sheet \""_s + active.name + u"\" is missing from the workbook ("_s + m_sheetEntry
                                + u")."_s);
        for (const Relationship& r : rels)
            if (r.type.endsWith(u"/sharedStrings"_s))
                readSharedStrings(resolveTarget(workbook, r.target));

        // Stream the sheet up to its data.
        m_sheet = m_zip->openEntry(m_sheetEntry);
        m_xml = std::make_unique<QXmlStreamReader>(m_sheet.get());
        m_xml->setNamespaceProcessing(false); // the sheet's names are read without prefixes
        while (!m_xml->atEnd()) {
            if (m_xml->readNext() == QXmlStreamReader::StartElement && named(m_xml->name(), "sheetData"))
                return;
        }
        if (m_xml->hasError())
            throw WorkbookError(xmlErrorText(m_sheetEntry, *m_xml));
        m_done = true; // a sheet without data
    } catch (const ZipError& e) {
        throw WorkbookError(e.message());
    }
}

SheetReader::~SheetReader() = default;

void SheetReader::readSharedStrings(const QString& entry)
{
    if (!m_zip->contains(entry))
        throw WorkbookError(u"The shared strings of the workbook are missing ("_s + entry + u")."_s);
    auto device = m_zip->openEntry(entry);
    QXmlStreamReader xml(device.get());
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && named(xml.name(), "si"))
            m_sharedStrings.append(readStringItem(xml));
    }
    if (xml.hasError())
        throw WorkbookError(device->errorString().isEmpty() || xml.error() == QXmlStreamReader::NotWellFormedError
                                ? xmlErrorText(entry, xml)
                                : device->errorString());
}

std::pair<QString, QString> SheetReader::cellText(QXmlStreamReader& xml, const QString& type)
{
    QString formula;
    QString value;
    QString inlineText;
    bool hasInline = false;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (named(name, "f"))
            formula = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (named(name, "v"))
            value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (named(name, "is")) {
            inlineText = readStringItem(xml);
            hasInline = true;
        } else
            xml.skipCurrentElement();
    }
    QString shown;
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= m_sharedStrings.size())
            throw WorkbookError(u"The sheet refers to a shared string the workbook does not have ("_s + value + u")."_s);
        shown = m_sharedStrings[index];
    } else if (type == QLatin1String("inlineStr"))
        shown = hasInline ? inlineText : value;
    else if (type == QLatin1String("b"))
        shown = value.isEmpty() ? QString() : value.trimmed() == QLatin1String("1") ? u"TRUE"_s : u"FALSE"_s;
    else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d"))
        shown = value;
    else
        shown = shortestNumberText(value);
    if (!formula.isEmpty())
        return {u"="_s + formula, shown};
    return {shown, shown};
}

bool SheetReader::next(SheetRow& row)
{
    if (m_done)
        return false;
    QXmlStreamReader& xml = *m_xml;
    auto fail = [&]() -> bool {
        const QString deviceError = m_sheet->errorString();
        if (!deviceError.isEmpty() && deviceError != QLatin1String("Unknown error"))
            throw WorkbookError(deviceError);
        throw WorkbookError(xmlErrorText(m_sheetEntry, xml));
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && named(xml.name(), "sheetData")) {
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
        row.number = r.isEmpty() ? m_lastRow + 1 : r.toInt();
        if (row.number <= m_lastRow)
            throw WorkbookError(u"The sheet's rows are out of order (row "_s + r.toString() + u")."_s);
        m_lastRow = row.number;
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
            const int c = reference.isEmpty() ? column + 1 : columnOfReference(reference);
            column = c;
            if (c > m_lastColumn) {
                xml.skipCurrentElement();
                continue;
            }
            const QString type = a.value(u"t"_s).toString();
            auto [text, shown] = cellText(xml, type);
            if (c >= 1 && c <= m_lastColumn) {
                row.cells[c - 1] = std::move(text);
                row.values[c - 1] = std::move(shown);
            }
        }
        if (xml.hasError())
            return fail();
        return true;
    }
    if (xml.hasError())
        return fail();
    m_done = true;
    return false;
}

} // namespace vornelda
