/*
 * Checks the fixed HTML fragments that descriptions are built from. GetVar gives per-site row
 * wrappers by name, the styling helpers give attribute strings, HTML_AddTableStyling picks a
 * hidden table by number, and fillIcon, iconLink and articleText build icons and article links.
 * AddLink decides per site whether an article text is kept, and RemoveVan strips a word from a
 * value. Each test compares whole strings, so any change in spacing or quoting shows up.
 */
#include "core/text/descriptionstyle.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

// The site code is matched whatever its case, sk and cz share the same wrappers, and an unknown
// name gives an empty string.
TEST(DescriptionStyle, RowWrappersPerSite)
{
    struct Case {
        const char* name;
        const char* site;
        const char* expected;
    };
    // The three names are used in order: one opens a row, one sits between its two cells, one
    // closes the row.
    const Case cases[] = {
        {"megnevezes_szoveg", "hu", "<div id=\"sor\"><div id=\"megnevezes\"><p id=\"megnevezes_szoveg\"><strong>"},
        {"megnevezes_szoveg", "HU", "<div id=\"sor\"><div id=\"megnevezes\"><p id=\"megnevezes_szoveg\"><strong>"},
        {"megnevezes_szoveg", "sk", "<div id=\"linia\"><div id=\"oznacenie\"><p id=\"oznacenie_text\"><strong>"},
        {"megnevezes_szoveg", "cz", "<div id=\"linia\"><div id=\"oznacenie\"><p id=\"oznacenie_text\"><strong>"},
        {"megnevezes_leiras", "hu", "</strong></p></div><div id=\"leiras\"><p id=\"leiras_szoveg\" itemprop=\"ingredients\">"},
        {"megnevezes_leiras", "sk", "</strong></p></div><div id=\"popis\"><p id=\"popis_text\" itemprop=\"ingredients\">"},
        {"megnevezes_leiras", "cz", "</strong></p></div><div id=\"popis\"><p id=\"popis_text\" itemprop=\"ingredients\">"},
        {"leiras_szoveg", "hu", "</p></div></div>"},
        {"leiras_szoveg", "sk", "</p></div></div>"},
        {"leiras_szoveg", "cz", "</p></div></div>"},
        {"nincs_ilyen", "hu", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetVar(QString::fromUtf8(c.name), QString::fromUtf8(c.site)), QString::fromUtf8(c.expected))
            << c.name << " " << c.site;
}

TEST(DescriptionStyle, StylingFragments)
{
    // The two variants differ only in the left border width, 0px against 1px.
    const QString th1 = u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\""_s;
    const QString th2 = u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\""_s;
    EXPECT_EQ(HTML_AddPStyling1(), u"style=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\""_s);
    EXPECT_EQ(HTML_AddPStyling2(), u"style=\"font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', Arial, sans-serif; line-height: 16px;\""_s);
    EXPECT_EQ(HTML_AddTHStyling1(), th1);
    // Each bottom cell style equals the header style of the same number.
    EXPECT_EQ(HTML_AddTDStyling_bottom1(), th1);
    EXPECT_EQ(HTML_AddTHStyling2(), th2);
    EXPECT_EQ(HTML_AddTDStyling_bottom2(), th2);
    // Only the left border has a width.
    EXPECT_EQ(HTML_AddTDStyling_all(), u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px;\""_s);
    // Every border width is 0px.
    EXPECT_EQ(HTML_AddTDStyling_empty(), u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 0px; border-right-width: 0px; border-bottom-width: 0px;\""_s);
    EXPECT_EQ(HTML_Strong(u"Érték"_s), u"<strong>Érték</strong>"_s);
}

// Numbers 0 to 4 pick the table id; any other number, such as 5 or -1 here, falls back to cpu.
TEST(DescriptionStyle, TableStylingPerNumber)
{
    // Every table starts hidden with display: none and ends with its id, so show_item in the
    // toggle script can find it and reveal it.
    const QString front = u"align=\"left\" cellpadding=\"5\" cellspacing=\"0\" style=\"width: 100%; border-style: solid; border-color: black; border-top-width: 2px; border-left-width: 2px; border-right-width: 1px; border-bottom-width: 0px; display: none;\" id=\""_s;
    const std::pair<int, const char*> cases[] = {{0, "cpu"},  {1, "display"}, {2, "memory"}, {3, "hdd"},
                                                 {4, "gcard"}, {5, "cpu"},    {-1, "cpu"}};
    for (const auto& [n, id] : cases)
        EXPECT_EQ(HTML_AddTableStyling(n), front + QString::fromLatin1(id) + u"\""_s) << n;
}

TEST(DescriptionStyle, ToggleScript)
{
    // Lines are separated by a bare \r, and the function flips an element between block and none.
    EXPECT_EQ(toggleScript(), u"<script type=\"text/javascript\">\r<!--\r  function show_item(id) {\r    var e = document.getElementById(id);\r    if (e.style.display == 'block')\r      e.style.display = 'none';\r    else\r      e.style.display = 'block';\r  }\r//-->\r</script>"_s);
}

// fillIcon puts the image into [item] and the keyword into [item2]; iconLink takes the keyword
// first and the image second, and leaves out the leading break.
TEST(DescriptionStyle, IconLinks)
{
    EXPECT_EQ(iconTemplate(), u"<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword=[item2]\"><img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\"[item]\" /></a>"_s);
    // The display's ultra-HD icon as written out in full, and the same from the template.
    const QString ultra = u"<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword=ultra+hd\"><img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\"images/leiras/ultrahd.png\" /></a>"_s;
    EXPECT_EQ(fillIcon(iconTemplate(), u"images/leiras/ultrahd.png"_s, u"ultra+hd"_s), ultra);
    EXPECT_EQ(u"<br />"_s + iconLink(u"ultra+hd"_s, u"images/leiras/ultrahd.png"_s), ultra);

    // The first fill decides; placeholders are found whatever their letter case.
    const QString first = fillIcon(iconTemplate(), u"a.png"_s, u"a"_s);
    EXPECT_EQ(fillIcon(first, u"b.png"_s, u"b"_s), first);
    // [Item2] takes the keyword rather than the image followed by a 2, so the longer placeholder
    // is told apart from [item].
    EXPECT_EQ(fillIcon(u"[ITEM]|[Item2]|[item]"_s, u"x.png"_s, u"x"_s),
              u"x.png|x|x.png"_s);
}

// Each article maps to one fixed text that begins with two break tags; the expected strings are
// kept exactly as the function gives them.
TEST(DescriptionStyle, ArticleTexts)
{
    EXPECT_EQ(articleText(Article::Processor), u"<br /><br />A solventra.hu laptop processzorok teljesítményét összefoglaló cikkünket itt tekintheti meg: <a href=\"http://www.solventra.hu/laptop-processzor\" target=\"_self\">Solventra - laptop processzor</a>"_s);
    EXPECT_EQ(articleText(Article::HardDisk), u"<br /><br />A solventra.hu laptop winchester-rõl szóló összefoglaló leírását itt tekintheti meg: <a href=\"http://www.solventra.hu/laptop-winchester\" target=\"_self\">Solventra - laptop winchester</a>"_s);
    EXPECT_EQ(articleText(Article::PixelGuarantee), u"<br /><br />A kijelzõhöz solventra.hu pixelhibagaranciát is igényelhet: <a href=\"http://www.solventra.hu/store/szolgaltatasok-pixelgarancia/pixelerror-leiras\" blank=\"_self\">Solventra - pixelhiba garancia</a>"_s);
    EXPECT_EQ(articleText(Article::Graphics), u"<br /><br />A solventra.hu laptop grafikus kártyák összehasonlító elemzését itt tekintheti meg: <a href=\"http://www.solventra.hu/grafikus-kartyak\" target=\"_self\">Solventra - laptop grafikus kártya</a>"_s);
    EXPECT_EQ(articleText(Article::Accessories), u"<br /><br />További érdekes kiegészítõket a solventra.hu <a href=\"http://www.solventra.hu/laptop-kiegeszitok\" target=\"_self\">kiegészítõk</a> rovatában talál!"_s);
    EXPECT_EQ(articleText(Article::Windows), u"<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg tesztünket: <a href=\"http://www.solventra.hu/blog/77-10-ok-windows-8\" target=\"_self\">Solventra Windows 8 leírás</a>"_s);
    EXPECT_EQ(articleText(Article::Linux), u"<bt /><br />Bõvebb információt a Linux operációs rendszerrõl itt olvashat: <a href=\"http://www.solventra.hu/linux-operacios-rendszer\" target=\"_self\">Linux operációs rendszer</a>"_s);
    EXPECT_EQ(articleText(Article::Android), u"<bt /><br />Bõvebb információt az Android operációs rendszerrõl itt olvashat: <a href=\"http://www.solventra.hu/android-operacios-rendszer\" target=\"_self\">Android operációs rendszer</a>"_s);
}

// Only the site hu, in any letter case, keeps a text, and only an article text; sk and cz drop it,
// and a text that is no article text, or an empty one, also gives an empty string.
TEST(DescriptionStyle, AddLinkOnlyForTheHungarianShop)
{
    const QString processor = articleText(Article::Processor);
    struct Case {
        QString text;
        const char* site;
        QString expected;
    };
    const Case cases[] = {
        {processor, "hu", processor},
        {processor, "HU", processor},
        {processor, "sk", QString()},
        {processor, "cz", QString()},
        {articleText(Article::Accessories), "hu", articleText(Article::Accessories)},
        {u"<br /><br />Egy másik cikk"_s, "hu", QString()},
        {QString(), "hu", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddLink(c.text, QString::fromLatin1(c.site)), c.expected) << c.site << " " << c.text.toStdString();
}

// Every occurrence of van is removed whatever its case, even inside a word, so "Advanced Van"
// becomes "Adced ". Text without it, and the empty string, come back unchanged.
TEST(DescriptionStyle, RemoveVan)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Van", ""}, {"VAN", ""}, {"2 x Van", "2 x "}, {"Advanced Van", "Adced "}, {"802.11 b/g/n", "802.11 b/g/n"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoveVan(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
