// The feeds' rules that need no database: price endings, category codes, warranty codes,
// price texts, CSV quoting, XML-safe texts, workbook cell kinds and the description rewrite.
#include "core/base/conventions.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/feedxml.h"
#include "core/feeds/grando.h"
#include "core/feeds/heureka.h"
#include "core/feeds/vatera.h"
#include "core/feeds/xlsxsheet.h"
#include "core/text/descriptionstyle.h"
#include "support/qtprinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

TEST(FeedRules, GrandoPriceRaisedWithNinetyEnding)
{
    const struct {
        double percent;
        const char* price;
        const char* expected;
    } cases[] = {
        {4, "100000", "104090"}, // 104000 with its last two digits set to 9 and 0
        {4, "52", "90"},         // 54, then "90"
        {4, "104056", "108290"}, // 108218.24 -> 108218 -> ...90
        {2, "104090", "106190"}, // 106171.8 -> 106172 -> 106190
        {4, "5", "90"},          // a single digit
        {4, "0", "90"},
        {4, "263190.5", "263190.5"}, // not a whole number: unchanged
        {4, "", ""},
        {4, "abc", "abc"},
        {50, "25", "90"},     // 37.5 -> 38 (half to even) -> 90
        {50, "1", "90"},      // 1.5 -> 2
        {0, "12345", "12390"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Generate_Grando_AddPercent(c.percent, QString::fromUtf8(c.price)), QString::fromUtf8(c.expected))
            << c.percent << " % of " << c.price;
}

TEST(FeedRules, GrandoCategoryCodes)
{
    const struct {
        const char* maker;
        const char* series;
        const char* kind;
        const char* code;
    } cases[] = {
        {"Asus", "X550CC", "Laptop", "9608"},       // the later test x wins over the group code
        {"ASUS", "K53X", "Laptop", "9608"},         // k matches, then x overrides
        {"Asus", "", "Laptop", "9609"},             // only the group code
        {"Asus", "Zenbook", "Laptop", "9611"},      // contains "n"
        {"Asus", "Eee PC", "Laptop", "11496"},      // eee is a netbook series; "p" matches
        {"Toshiba", "Excite", "Tablet", "9435"},    // tablet without folio
        {"Toshiba", "Folio 100", "Tablet", "9951"},
        {"Toshiba", "Satellite", "Asztali PC", "9641"}, // the base code
        {"Toshiba", "Satellite", "Laptop", "9644"},
        {"Apple", "MacBook Pro", "Laptop", "9607"}, // macbook, then macbook pro
        {"Apple", "iMac", "Minden egyben PC - AIO PC", "9308"},
        {"Hewlett-Packard HP", "Pavilion", "Minden egyben PC - AIO PC", "9329"},
        {"Lenovo", "ThinkPad", "Laptop", "9634"},
        {"Lenovo", "", "Asztali PC", "425"},
        {"Packard Bell", "EasyNote", "Laptop", "10082"},
        {"Samsung", "Galaxy Tab", "Tablet", "9434"},
        {"Samsung", "Series 9", "Laptop", "8296"},
        {"Acer", "Aspire One", "Asztali PC", ""},   // no group, no base
        {"Norvik", "Arvel", "Laptop", ""},          // no brand
        {"Sony", "Vaio", "Laptop", "1550"},
        {"Yarvik", "Xenta", "Tablet", "9420"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Category_Number(QString::fromUtf8(c.maker), QString::fromUtf8(c.series),
                                      QString::fromUtf8(c.kind), QString()),
                  QString::fromUtf8(c.code))
            << c.maker << " / " << c.series << " / " << c.kind;
}

TEST(FeedRules, WarrantyCodesUtoTagsAndPriceTexts)
{
    // The expected codes are 8 for 24 months and 7 for 12 months. Both 6 months and an empty text
    // get 9. The 36-month text, which also names 12 months in service, gets the same code as 12
    // months.
    const std::pair<const char*, const char*> warranties[] = {
        {"24 hónap", "8"}, {"12 hónap", "7"}, {"36 hónap (12 hónap szervizben)", "7"}, {"6 hónap", "9"}, {"", "9"}};
    for (const auto& [text, code] : warranties)
        EXPECT_EQ(grandoWarrantyCode(QString::fromUtf8(text)), QString::fromUtf8(code)) << text;

    // The flag chooses between the ultrabook and the notebook wording only for "Laptop"; any other
    // kind, an empty one included, comes back as given.
    EXPECT_EQ(GetUtoTag(u"Laptop"_s, true), u"LAPTOP, ULTRABOOK"_s);
    EXPECT_EQ(GetUtoTag(u"Laptop"_s, false), u"LAPTOP, NOTEBOOK"_s);
    EXPECT_EQ(GetUtoTag(u"Tablet"_s, false), u"Tablet"_s);
    EXPECT_EQ(GetUtoTag(QString(), false), QString());

    // A dot becomes a comma and a single decimal digit is padded to two, as in "499.9" giving
    // "499,90"; whole numbers keep no decimals. Several dots or a trailing dot are converted as
    // they stand rather than rejected.
    const std::pair<const char*, const char*> prices[] = {
        {"1234", "1234"}, {"499.9", "499,90"}, {"499.95", "499,95"}, {"0", "0"}, {"5", "5"},
        {"", ""}, {"1.5.2", "1,5,2"}, {"12.", "12,"}};
    for (const auto& [price, text] : prices)
        EXPECT_EQ(heurekaPriceText(QString::fromUtf8(price)), QString::fromUtf8(text)) << price;
}

TEST(FeedRules, CsvLinesQuoteEveryValue)
{
    // Every value is wrapped in double quotes, even an empty one, and each quote inside is
    // doubled. A comma inside a value needs nothing more, and an empty list gives an empty line.
    EXPECT_EQ(csvFeedLine({u"a"_s, u"say \"hi\""_s, QString(), u"x,y"_s}), u"\"a\",\"say \"\"hi\"\"\",\"\",\"x,y\""_s);
    EXPECT_EQ(csvFeedLine({}), QString());
    // Quotes at either end, only quotes, and a value of one quote.
    EXPECT_EQ(csvFeedLine({u"\"a"_s, u"b\""_s, u"\"\"\""_s, u"\""_s, u""_s}),
              u"\"\"\"a\",\"b\"\"\",\"\"\"\"\"\"\"\",\"\"\"\",\"\""_s);
    EXPECT_EQ(csvFeedLine({u"\u00e1rv\u00edz \"t\u0171r\u0151\""_s}), u"\"\u00e1rv\u00edz \"\"t\u0171r\u0151\"\"\""_s);
    // Long values with quotes at every place, alone and in pairs, among other letters.
    const auto quoted = [](QString v) -> QString { return u"\""_s + v.replace(u"\""_s, u"\"\""_s) + u"\""_s; };
    // The lambda builds each expected field on its own by the plain quote-and-double rule. Sliding
    // one quote or a pair through each position, and quoting the prefix before it, puts quotes at
    // the start, at the end and next to accented letters.
    for (int at = 0; at < 40; ++at) {
        for (const QString& quotes : {u"\""_s, u"\"\""_s}) {
            QString value = u"<p style=\u00e1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p x"_s;
            value.insert(at, quotes);
            EXPECT_EQ(csvFeedLine({value, value.left(at)}), QString(quoted(value) + u","_s + quoted(value.left(at)))) << at;
        }
    }
}

// Unlike the CSV feed lines, a field is enclosed only when it holds ";", a quote or a line break;
// inside, quotes are doubled and breaks become spaces. A CR LF pair gives one space, but every
// other CR or LF gives its own, so "\n\r" and "\r\r\n" both give two. A tab alone triggers
// nothing.
TEST(FeedRules, VateraFieldsQuotedOnlyWhenTheyMustBe)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Talvia Pad 10", "Talvia Pad 10"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {";", "\";\""},
        {"\"", "\"\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\r\nb", "\"a b\""},
        {"a\rb\nc", "\"a b c\""},
        {"a\n\rb", "\"a  b\""},
        {"a\r\r\nb", "\"a  b\""},
        {"\r\n", "\" \""},
        {"\nstart and end\r", "\" start and end \""},
        {"a;\"b\"\r\nc\nd", "\"a;\"\"b\"\" c d\""},
        {"tab\tonly", "tab\tonly"},
        {"\xc3\xa1rv\xc3\xadz;t\xc5\xb1r\xc5\x91", "\"\xc3\xa1rv\xc3\xadz;t\xc5\xb1r\xc5\x91\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vateraField(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST(FeedRules, TextsMadeFitForXml)
{
    // The clef is a valid surrogate pair in UTF-16, so it must survive while a lone half of a
    // pair, high or low, must go.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // four bytes in UTF-8
    const struct {
        QString in;
        QString out;
        qsizetype removed;
    } cases[] = {
        {u"plain & <simple>"_s, u"plain & <simple>"_s, 0},
        {u"tab\tline\nreturn\r"_s, u"tab\tline\nreturn\r"_s, 0},
        {u"a\u0001b\u000Bc\u001Fd"_s, u"abcd"_s, 3},
        {u"x"_s + clef + u"y"_s, u"x"_s + clef + u"y"_s, 0},
        {u"lone "_s + QChar(0xD834) + u" high"_s, u"lone  high"_s, 1},
        {u"lone "_s + QChar(0xDD1E) + u" low"_s, u"lone  low"_s, 1},
        {u"\uFFFE\uFFFF"_s, QString(), 2},
        {u"\u0001start"_s, u"start"_s, 1},
        {u"end "_s + QChar(0xD834), u"end "_s, 1},
        {clef + u"\u0002"_s + clef, clef + clef, 1},
        {QString(QChar(0xDD1E)) + QChar(0xD834), QString(), 2},
        {QString(), QString(), 0},
    };
    for (const auto& c : cases) {
        qsizetype removed = 0;
        // The count written through the pointer is checked for every case, the ones that remove
        // nothing included.
        EXPECT_EQ(xmlAllowedText(c.in, &removed), c.out);
        EXPECT_EQ(removed, c.removed);
    }
    // One character at every place of a longer text: those XML forbids go, the rest stay.
    const QString text = u"<p>\u00e1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p \uD7FF\uE000</p>"_s;
    // The text holds no surrogates of its own, so an inserted 0xDC00 is always a lone half and
    // must go. 0xD7FF and 0xE000 are the code units just outside the surrogate range and must
    // stay.
    for (const QChar c : {QChar(0x1), QChar(0x1F), QChar(0xFFFE), QChar(0xDC00), QChar(0x9), QChar(0xD7FF),
                          QChar(0xE000), QChar(0x20)}) {
        const char16_t u = c.unicode();
        // This mirrors the XML rule for the characters inserted here: controls below 0x20 other
        // than tab, the surrogate range and 0xFFFE go. Line feed and carriage return are never
        // inserted, so the formula does not need to exempt them.
        const bool dropped = (u < 0x20 && u != 0x9) || (u >= 0xD800 && u < 0xE000) || u == 0xFFFE;
        // at runs up to text.size() inclusive, so the character is also appended after the last
        // one.
        for (int at = 0; at <= text.size(); ++at) {
            qsizetype removed = 0;
            const QString in = QString(text).insert(at, c);
            EXPECT_EQ(xmlAllowedText(in, &removed), dropped ? text : in) << at << " " << int(c.unicode());
            EXPECT_EQ(removed, dropped ? 1 : 0);
        }
    }
}

// A cell counts as a number only for unsigned ASCII digits without a leading zero ("0" and "0.5"
// pass), with an optional fraction that has digits on both sides of the dot. Signs, formula
// openers, exponents, spaces, a sixteen-digit run, a slash and non-ASCII digits all keep the cell
// as text.
TEST(FeedRules, WorkbookCellsAreNumbersOnlyForPlainNumbers)
{
    const std::pair<const char*, bool> cases[] = {
        {"263190", true},  {"0", true},       {"24", true},      {"499.9", true},     {"0.5", true},
        {"", false},       {"-5", false},     {"+5", false},     {"=1+1", false},     {"@SUM(A1)", false},
        {"007", false},    {"1.", false},     {".5", false},     {"1e5", false},      {"12 34", false},
        {"1234567890123456", false}, {"11200/Norvik", false}, {"١٢", false},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(XlsxSheetFile::isPlainNumber(QString::fromUtf8(text)), number) << text;
}

TEST(FeedRules, DescriptionRewrittenForTheComparisonSites)
{
    // The hu site address is spliced into each rewritten link and into the image path of the
    // expected body.
    const QString u = GetSiteURL(u"hu"_s);
    // The snippets are stacked so that one rewrite covers them all. Processor, graphics, Windows
    // and hard disk become linked sentences. Pixel guarantee and accessories vanish, the latter
    // even in upper case. Linux stays as it is, and the relative image path gains the site
    // address.
    const QString description = articleText(Article::Processor) + u"<p>a  b   c</p>"_s
        + articleText(Article::PixelGuarantee) + articleText(Article::Accessories).toUpper()
        + u"<img src=\"images/leiras/x.png\" />"_s + articleText(Article::Graphics) + articleText(Article::Windows)
        + articleText(Article::Linux) + articleText(Article::HardDisk);
    const QString text = RewriteDescriptionForFeeds(description, u"hu"_s);
    const QString expectedBody =
        u"<br /><br />A laptop processzorok teljesítményérõl szóló összefoglalót <a href=\""_s + u
        + u"/laptop-processzor?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg<p>a b c</p>"_s
        + u"<img src=\""_s + u + u"/images/leiras/x.png\" />"_s
        + u"<br /><br />A laptop grafikus kártyák összehasonlító elemzését <a href=\""_s + u
        + u"/grafikus-kartyak?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg."_s
        + u"<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg <a href=\""_s + u
        + u"/blog/77-10-ok-windows-8?tmpl=component\" target=\"_blank\">cikkünket</a>"_s
        + articleText(Article::Linux)
        + u"<br /><br />A laptop winchester-rõl szóló összefoglaló leírást <a href=\""_s + u
        + u"/laptop-winchester?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg"_s;
    // The rewritten text is the style block, then the toggle script, then the body.
    EXPECT_EQ(text, feedDescriptionStyle() + toggleScript() + expectedBody);
    EXPECT_TRUE(feedDescriptionStyle().startsWith(
        u"<style type=\"text/css\">#megnevezes { display: table-cell; width: 135px; clear: none; "
        "background-color: #333; }#megnevezes_szoveg { "_s));
    EXPECT_TRUE(feedDescriptionStyle().endsWith(
        u"border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px; }</style>"_s));
    // Counting " }" fixes the number of rules in the style block at 14 without spelling each one
    // out.
    EXPECT_EQ(feedDescriptionStyle().count(u" }"_s), 14);
    // Runs of spaces become one space at the start, the end and between; other blanks stay.
    const struct {
        const char* in;
        const char* out;
    } spaces[] = {
        {"", ""}, {" ", " "}, {"  ", " "}, {"    ", " "}, {"  a", " a"}, {"a  ", "a "}, {"a b", "a b"},
        {"a  b   c    d", "a b c d"}, {"a \t b", "a \t b"}, {"\xc3\xa1  \xc3\xa9", "\xc3\xa1 \xc3\xa9"},
        {"no runs at all", "no runs at all"}, {" x  y ", " x y "},
    };
    // Even an empty description gets the style and script prefix. Only plain spaces collapse, so
    // in "a \t b" the tab keeps a space on each side.
    for (const auto& c : spaces)
        EXPECT_EQ(RewriteDescriptionForFeeds(QString::fromUtf8(c.in), u"hu"_s),
                  feedDescriptionStyle() + toggleScript() + QString::fromUtf8(c.out))
            << c.in;
}

TEST(FeedRules, XmlFileEscapesSplitsCdataAndDropsForbiddenCharacters)
{
    // The directory and the feed file in it are removed when dir goes out of scope at the end of
    // the test, after the read-back.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"feed.xml"_s);
    {
        // The block ends before the file is opened for reading, so the writer has gone out of
        // scope by then.
        FeedXmlFile xml(path);
        xml.open();
        xml.markupLine(u"<list>"_s);
        // "]]>" cannot stand inside a CDATA section, so the writer has to split it. The expected
        // prefix shows the first split right after "x]]".
        xml.cdataLine(1, u"a"_s, u"x]]>y]]]]>z"_s);
        xml.textLine(1, u"b"_s, u"1 < 2 & \"3\" > 0\u0002"_s);
        // An empty value still gets an empty CDATA section rather than a self-closing element.
        xml.cdataLine(1, u"c"_s, QString());
        xml.markupLine(u"</list>"_s);
        xml.commit();
        EXPECT_EQ(xml.removedCharacters(), 1);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Each line ends with CR LF, and each level of depth is one tab.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<list>\r\n\t<a><![CDATA[x]]]]>"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("\t<c><![CDATA[]]></c>\r\n</list>\r\n")) << bytes.toStdString();
    // A conforming parser reads the file back, which shows that the splits and escapes give back
    // the original texts, minus the forbidden character.
    QXmlStreamReader reader(bytes);
    QStringList texts;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != QLatin1String("list"))
            texts.append(reader.readElementText());
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(texts, (QStringList{u"x]]>y]]]]>z"_s, u"1 < 2 & \"3\" > 0"_s, QString()}));
}
