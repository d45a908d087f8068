#include "core/intake/sheetscanner.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

QString tooLongCellText(const QString& entry, int maxCharacters)
{
    return u"The workbook part "_s + entry + u" holds a text longer than a cell may be ("_s
        + QString::number(maxCharacters) + u" characters)"_s;
}

QString rowsOutOfOrderText(const QString& entry, const QString& rowAttribute)
{
    return u"The workbook part "_s + entry + u" is damaged: its rows are out of order (row "_s + rowAttribute.left(20)
        + u")."_s;
}

QString unknownSharedStringText(const QString& value)
{
    return u"The sheet refers to a shared string the workbook does not have ("_s + value + u")."_s;
}

namespace {

using View = std::string_view;

struct NeedMore {}; // the buffer ends inside the row: read more of the part and scan the row again
struct Unsure {};   // a form left to the XML reader

constexpr qsizetype kReadSize = 1 << 20;
// What the part before the sheet data, and one row, may take in the buffer.
constexpr qsizetype kMostBeforeData = 4 << 20;
constexpr qsizetype kMostPerRow = 64 << 20;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// A character an XML reader takes without a doubt (tab and line feed, but no carriage return,
// which XML changes into a line feed).
bool plainCharacter(char32_t cp)
{
    return cp == 0x9 || cp == 0xA || (cp >= 0x20 && cp < 0xD800) || (cp > 0xDFFF && cp < 0xFFFE)
        || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The value of one entity or character reference (the text between '&' and ';').
void appendReference(std::string& out, View name)
{
    if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "amp")
        out += '&';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        const View digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 7)
            throw Unsure{};
        char32_t cp = 0;
        for (char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0)
                throw Unsure{};
            cp = cp * (hex ? 16 : 10) + char32_t(d);
        }
        if (!plainCharacter(cp) || cp < 0x20)
            throw Unsure{};
        appendUtf8(out, cp);
    } else {
        throw Unsure{};
    }
}

struct Attribute {
    View name, value;
};

struct Tag {
    View name;
    Attribute attributes[16];
    int count = 0;
    bool empty = false; // written as <name/>
    View value(View attribute) const
    {
        for (int i = 0; i < count; ++i)
            if (attributes[i].name == attribute)
                return attributes[i].value;
        return {};
    }
};

// Reading position in the buffer. Running past its end throws NeedMore; anything not in the
// plain form throws Unsure.
class Cursor {
public:
    Cursor(const char* at, const char* end) : p(at), m_end(end) {}

    void skipSpace()
    {
        while (true) {
            if (p == m_end)
                throw NeedMore{};
            if (!isSpace(*p))
                return;
            ++p;
        }
    }

    // After skipSpace, the only thing between elements: true at "</", false at another tag.
    bool atEndTag()
    {
        if (*p != '<')
            throw Unsure{};
        if (m_end - p < 2)
            throw NeedMore{};
        return p[1] == '/';
    }

    // The text up to the next '<', checked and with its references replaced (in `decoded`
    // when it has any); the cursor stands on the '<'.
    View text(std::string& decoded)
    {
        const auto* lt = static_cast<const char*>(std::memchr(p, '<', size_t(m_end - p)));
        if (!lt)
            throw NeedMore{};
        const char* start = p;
        bool references = false;
        for (const char* q = p; q < lt;) {
            const auto c = static_cast<unsigned char>(*q);
            if (c >= 0x20 && c < 0x7F) {
                if (c == '&')
                    references = true;
                else if (c == ']' && lt - q >= 3 && q[1] == ']' && q[2] == '>')
                    throw Unsure{};
                ++q;
                continue;
            }
            if (c == '\t' || c == '\n') {
                ++q;
                continue;
            }
            int more = 0;
            char32_t cp = 0;
            if (c >= 0xC2 && c <= 0xDF) {
                more = 1;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                more = 2;
                cp = c & 0x0F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                more = 3;
                cp = c & 0x07;
            } else {
                throw Unsure{}; // a control character, a carriage return or a byte that starts no character
            }
            if (lt - q <= more)
                throw Unsure{};
            for (int k = 1; k <= more; ++k) {
                const auto b = static_cast<unsigned char>(q[k]);
                if ((b & 0xC0) != 0x80)
                    throw Unsure{};
                cp = (cp << 6) | (b & 0x3F);
            }
            if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || !plainCharacter(cp) || cp <= 0x9F)
                throw Unsure{}; // also the C1 control characters
            q += more + 1;
        }
        p = lt;
        if (!references)
            return View(start, size_t(lt - start));
        decoded.clear();
        for (const char* q = start; q < lt;) {
            const auto* amp = static_cast<const char*>(std::memchr(q, '&', size_t(lt - q)));
            if (!amp) {
                decoded.append(q, size_t(lt - q));
                break;
            }
            decoded.append(q, size_t(amp - q));
            const auto* semicolon = static_cast<const char*>(std::memchr(amp, ';', size_t(lt - amp)));
            if (!semicolon)
                throw Unsure{};
            appendReference(decoded, View(amp + 1, size_t(semicolon - amp - 1)));
            q = semicolon + 1;
        }
        return decoded;
    }

    // A start tag; the cursor stands on its '<'.
    Tag tag()
    {
        Tag t;
        ++p;
        t.name = name(false);
        while (true) {
            const bool space = p < m_end && isSpace(*p);
            skipSpace();
            if (*p == '>') {
                ++p;
                return t;
            }
            if (*p == '/') {
                if (++p == m_end)
                    throw NeedMore{};
                if (*p != '>')
                    throw Unsure{};
                ++p;
                t.empty = true;
                return t;
            }
            if (!space || t.count == int(std::size(t.attributes)))
                throw Unsure{};
            Attribute& a = t.attributes[t.count];
            a.name = name(true);
            skipSpace();
            if (*p != '=')
                throw Unsure{};
            ++p;
            skipSpace();
            const char quote = *p;
            if (quote != '"' && quote != '\'')
                throw Unsure{};
            const char* start = ++p;
            while (true) {
                if (p == m_end)
                    throw NeedMore{};
                const auto c = static_cast<unsigned char>(*p);
                if (c == static_cast<unsigned char>(quote))
                    break;
                // References, spaces XML would change, and other than ASCII: left to the XML reader.
                if (c == '<' || c == '&' || c < 0x20 || c >= 0x80)
                    throw Unsure{};
                ++p;
            }
            a.value = View(start, size_t(p - start));
            ++p;
            for (int i = 0; i < t.count; ++i)
                if (t.attributes[i].name == a.name)
                    throw Unsure{};
            ++t.count;
        }
    }

    // An end tag's name; the cursor stands on its "</".
    View endTag()
    {
        p += 2;
        const View n = name(false);
        skipSpace();
        if (*p != '>')
            throw Unsure{};
        ++p;
        return n;
    }
    void endTag(View expected)
    {
        if (endTag() != expected)
            throw Unsure{};
    }

    // Before the next child of `element`: true at its start tag, false after the element's end tag.
    bool nextChild(View element)
    {
        skipSpace();
        if (!atEndTag())
            return true;
        endTag(element);
        return false;
    }

    // The text of an element without children, up to and with its end tag.
    View elementText(View element, std::string& decoded)
    {
        const View t = text(decoded);
        if (!atEndTag())
            throw Unsure{};
        endTag(element);
        return t;
    }

    const char* p;

private:
    // A name without a namespace prefix (an attribute's may have one).
    View name(bool prefixed)
    {
        const char* start = p;
        if (p == m_end)
            throw NeedMore{};
        if (!isNameStart(*p))
            throw Unsure{};
        while (true) {
            if (p == m_end)
                throw NeedMore{};
            if (!isNameChar(*p) && !(prefixed && *p == ':'))
                break;
            ++p;
        }
        if (*p == ':')
            throw Unsure{};
        return View(start, size_t(p - start));
    }

    const char* m_end;
};

// The column number of a cell reference ("AB12" gives 28); 0 when it has no letters.
int columnOf(View reference)
{
    int column = 0;
    for (char c : reference) {
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else
            break;
        if (column > 1 << 20)
            return 0;
    }
    return column;
}

QString toQString(View text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The text of an inline string (<is>, the cursor after its start tag): its <t> texts and those
// of its runs, without the phonetic runs (<rPh>), up to and with its end tag.
QString inlineStringText(Cursor& cur, std::string& scratch, int maxCharacters)
{
    QString text;
    std::vector<View> open;
    int phonetic = 0;
    while (true) {
        cur.text(scratch);
        if (cur.atEndTag()) {
            const View name = cur.endTag();
            if (open.empty()) {
                if (name != "is")
                    throw Unsure{};
                return text;
            }
            if (name != open.back())
                throw Unsure{};
            if (name == "rPh")
                --phonetic;
            open.pop_back();
            continue;
        }
        const Tag inner = cur.tag();
        if (inner.name == "t") {
            if (inner.empty)
                continue;
            const View t = cur.elementText("t", scratch);
            if (phonetic == 0)
                text += toQString(t);
            if (text.size() > maxCharacters)
                throw Unsure{}; // the XML reader names the line
        } else if (!inner.empty) {
            open.push_back(inner.name);
            if (inner.name == "rPh")
                ++phonetic;
        }
    }
}

// A whole number as it is written in the file, which its shortest form leaves as it is:
// at most fifteen digits without a leading zero, or "0".
bool plainWholeNumber(View v)
{
    const View digits = !v.empty() && v[0] == '-' ? v.substr(1) : v;
    if (digits.empty() || digits.size() > 15 || (digits[0] == '0' && (digits.size() > 1 || digits.size() < v.size())))
        return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value a spreadsheet shows for a cell of type `type` with the value `value` (<v>) and
// its inline string, as the XML reader gives it.
QString shownValue(View type, View value, bool hasInline, const QString& inlineString, const QStringList& sharedStrings)
{
    if (type == "s") {
        int index = -1;
        if (!value.empty() && value.size() <= 9
            && std::all_of(value.begin(), value.end(), [](char d) { return d >= '0' && d <= '9'; })) {
            index = 0;
            for (char d : value)
                index = index * 10 + (d - '0');
        } else {
            bool ok = false;
            index = toQString(value).trimmed().toInt(&ok);
            if (!ok)
                index = -1;
        }
        if (index < 0 || index >= sharedStrings.size())
            throw WorkbookError(unknownSharedStringText(toQString(value)));
        return sharedStrings[index];
    }
    if (type == "inlineStr")
        return hasInline ? inlineString : toQString(value);
    if (type == "b")
        return value.empty() ? QString() : toQString(value).trimmed() == QLatin1String("1") ? u"TRUE"_s : u"FALSE"_s;
    if (type == "str" || type == "e" || type == "d")
        return toQString(value);
    if (plainWholeNumber(value))
        return QString::fromLatin1(value.data(), qsizetype(value.size()));
    return shortestNumberText(toQString(value));
}

} // namespace

SheetScanner::SheetScanner(QIODevice& part, QString entry, int lastColumn, const WorkbookLimits& limits,
                           const QStringList& sharedStrings)
    : m_part(part), m_entry(std::move(entry)), m_lastColumn(lastColumn), m_limits(limits), m_sharedStrings(sharedStrings)
{
}

bool SheetScanner::fill()
{
    if (m_atEnd)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    if (m_buffer.size() >= kMostPerRow)
        return false;
    const qsizetype old = m_buffer.size();
    const qsizetype wanted = std::max(kReadSize, old);
    m_buffer.resize(old + wanted);
    const qint64 n = m_part.read(m_buffer.data() + old, wanted);
    if (n < 0)
        throw WorkbookError(m_part.errorString());
    m_buffer.resize(old + qsizetype(n));
    if (n == 0)
        m_atEnd = true;
    return n > 0;
}

bool SheetScanner::start()
{
    // The first "<sheetData>"; the XML reader reads the part before it, so it is checked as
    // the XML reader checks it, and has to find its first sheet data element exactly there.
    static constexpr char kStart[] = "<sheetData";
    const qsizetype startLength = qsizetype(std::strlen(kStart));
    qsizetype from = 0;
    qsizetype dataAt = -1;
    while (dataAt < 0) {
        const qsizetype at = m_buffer.indexOf(kStart, from);
        if (at < 0) {
            from = std::max<qsizetype>(0, m_buffer.size() - startLength);
        } else {
            qsizetype q = at + startLength;
            while (q < m_buffer.size() && isSpace(m_buffer[q]))
                ++q;
            if (q < m_buffer.size()) {
                if (m_buffer[q] == '>')
                    dataAt = q + 1;
                else if (isNameChar(m_buffer[q]) || m_buffer[q] == ':')
                    from = at + 1; // another element's name
                else
                    return false; // attributes or an empty sheet data element
                continue;
            }
            from = at;
        }
        if (m_buffer.size() >= kMostBeforeData || !fill())
            return false;
    }
    QXmlStreamReader xml;
    xml.setNamespaceProcessing(false);
    xml.addData(m_buffer.left(dataAt));
    bool found = false;
    while (!found && !xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.qualifiedName();
        found = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1) == QLatin1String("sheetData");
    }
    // The element the XML reader starts at, without a prefix, and exactly where it was found.
    if (!found || xml.hasError() || xml.qualifiedName() != QLatin1String("sheetData"))
        return false;
    const QString encoding = xml.documentEncoding().toString();
    if (!encoding.isEmpty() && encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
        return false;
    xml.readNext(); // nothing may be left of what the XML reader was given
    if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return false;
    m_pos = dataAt;
    return true;
}

SheetScanner::Step SheetScanner::next(SheetRow& row, int& lastRow, int& widestColumn)
{
    while (true) {
        try {
            Cursor cur(m_buffer.constData() + m_pos, m_buffer.constData() + m_buffer.size());
            int widest = widestColumn;
            std::string fScratch, vScratch, tScratch;

            if (!cur.nextChild("sheetData")) {
                m_pos = cur.p - m_buffer.constData();
                // Read the part to its end, so that a damaged entry fails its checksum here.
                char buffer[16384];
                qint64 n = 0;
                while ((n = m_part.read(buffer, sizeof buffer)) > 0) {
                }
                if (n < 0)
                    throw WorkbookError(m_part.errorString());
                return Step::End;
            }
            const Tag rowTag = cur.tag();
            if (rowTag.name != "row")
                throw Unsure{};
            const View r = rowTag.value("r");
            const int number = r.empty() ? lastRow + 1 : toQString(r).toInt();
            if (number <= lastRow)
                throw WorkbookError(rowsOutOfOrderText(m_entry, toQString(r)));
            row.number = number;
            row.cells.fill(QString(), m_lastColumn);
            row.values.fill(QString(), m_lastColumn);
            int column = 0;
            while (!rowTag.empty && cur.nextChild("row")) {
                const Tag cell = cur.tag();
                if (cell.name != "c")
                    throw Unsure{};
                const View reference = cell.value("r");
                const int c = reference.empty() ? column + 1 : columnOf(reference);
                column = c;
                View formula, value;
                QString inlineString;
                bool hasChild = false;
                bool hasInline = false;
                while (!cell.empty && cur.nextChild("c")) {
                    const Tag part = cur.tag();
                    hasChild = true;
                    if (part.name == "f") {
                        formula = part.empty ? View() : cur.elementText("f", fScratch);
                    } else if (part.name == "v") {
                        value = part.empty ? View() : cur.elementText("v", vScratch);
                    } else if (part.name == "is") {
                        inlineString = part.empty ? QString() : inlineStringText(cur, tScratch, m_limits.cellCharacters);
                        hasInline = true;
                    } else {
                        throw Unsure{};
                    }
                }
                if (c > m_lastColumn) {
                    // Not kept; a cell with content only widens the sheet.
                    if (hasChild)
                        widest = std::max(widest, c);
                    continue;
                }
                // As a spreadsheet shows the cell, then as its formula text.
                const QString shown = shownValue(cell.value("t"), value, hasInline, inlineString, m_sharedStrings);
                QString text = formula.empty() ? shown : u"="_s + toQString(formula);
                if (text.size() > m_limits.cellCharacters || shown.size() > m_limits.cellCharacters)
                    throw WorkbookError(tooLongCellText(m_entry, m_limits.cellCharacters) + u" (row "_s
                                        + QString::number(number) + u", column "_s + QString::number(c) + u")"_s);
                if (c >= 1) {
                    if (!text.isEmpty() || !shown.isEmpty())
                        widest = std::max(widest, c);
                    row.cells[c - 1] = std::move(text);
                    row.values[c - 1] = shown;
                }
            }
            m_pos = cur.p - m_buffer.constData();
            lastRow = number;
            widestColumn = widest;
            return Step::Row;
        } catch (const NeedMore&) {
            if (!fill())
                return Step::Unsure; // the part ends inside a row: the XML reader says how
        } catch (const Unsure&) {
            return Step::Unsure;
        }
    }
}

} // namespace vornelda
