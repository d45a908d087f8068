#include "core/text/descriptionstyle.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace vornelda;

TEST(DescriptionStyle, RowWrappersPerSite)
{
    struct Case {
        const char* name;
        const char* site;
        const char* expected;
    };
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
    const QString th1 = QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\"");
    const QString th2 = QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\"");
    EXPECT_EQ(HTML_AddPStyling1(), QStringLiteral("style=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\""));
    EXPECT_EQ(HTML_AddPStyling2(), QStringLiteral("style=\"font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', Arial, sans-serif; line-height: 16px;\""));
    EXPECT_EQ(HTML_AddTHStyling1(), th1);
    EXPECT_EQ(HTML_AddTDStyling_bottom1(), th1);
    EXPECT_EQ(HTML_AddTHStyling2(), th2);
    EXPECT_EQ(HTML_AddTDStyling_bottom2(), th2);
    EXPECT_EQ(HTML_AddTDStyling_all(), QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px;\""));
    EXPECT_EQ(HTML_AddTDStyling_empty(), QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; border-left-width: 0px; border-right-width: 0px; border-bottom-width: 0px;\""));
    EXPECT_EQ(HTML_Strong(QStringLiteral("Érték")), QStringLiteral("<strong>Érték</strong>"));
}

TEST(DescriptionStyle, TableStylingPerNumber)
{
    const QString front = QStringLiteral("align=\"left\" cellpadding=\"5\" cellspacing=\"0\" style=\"width: 100%; border-style: solid; border-color: black; border-top-width: 2px; border-left-width: 2px; border-right-width: 1px; border-bottom-width: 0px; display: none;\" id=\"");
    const std::pair<int, const char*> cases[] = {{0, "cpu"},  {1, "display"}, {2, "memory"}, {3, "hdd"},
                                                 {4, "gcard"}, {5, "cpu"},    {-1, "cpu"}};
    for (const auto& [n, id] : cases)
        EXPECT_EQ(HTML_AddTableStyling(n), front + QString::fromLatin1(id) + QStringLiteral("\"")) << n;
}

TEST(DescriptionStyle, ToggleScript)
{
    EXPECT_EQ(toggleScript(), QStringLiteral("<script type=\"text/javascript\">\r<!--\r  function show_item(id) {\r    var e = document.getElementById(id);\r    if (e.style.display == 'block')\r      e.style.display = 'none';\r    else\r      e.style.display = 'block';\r  }\r//-->\r</script>"));
}

TEST(DescriptionStyle, IconLinks)
{
    EXPECT_EQ(iconTemplate(), QStringLiteral("<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword=[item2]\"><img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\"[item]\" /></a>"));
    // The display's ultra-HD icon as written out in full, and the same from the template.
    const QString ultra = QStringLiteral("<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword=ultra+hd\"><img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\"images/leiras/ultrahd.png\" /></a>");
    EXPECT_EQ(fillIcon(iconTemplate(), QStringLiteral("images/leiras/ultrahd.png"), QStringLiteral("ultra+hd")), ultra);
    EXPECT_EQ(QStringLiteral("<br />") + iconLink(QStringLiteral("ultra+hd"), QStringLiteral("images/leiras/ultrahd.png")), ultra);

    // The first fill decides; placeholders are found whatever their letter case.
    const QString first = fillIcon(iconTemplate(), QStringLiteral("a.png"), QStringLiteral("a"));
    EXPECT_EQ(fillIcon(first, QStringLiteral("b.png"), QStringLiteral("b")), first);
    EXPECT_EQ(fillIcon(QStringLiteral("[ITEM]|[Item2]|[item]"), QStringLiteral("x.png"), QStringLiteral("x")),
              QStringLiteral("x.png|x|x.png"));
}

TEST(DescriptionStyle, ArticleTexts)
{
    EXPECT_EQ(articleText(Article::Processor), QStringLiteral("<br /><br />A solventra.hu laptop processzorok teljesítményét összefoglaló cikkünket itt tekintheti meg: <a href=\"http://www.solventra.hu/laptop-processzor\" target=\"_self\">Solventra - laptop processzor</a>"));
    EXPECT_EQ(articleText(Article::HardDisk), QStringLiteral("<br /><br />A solventra.hu laptop winchester-rõl szóló összefoglaló leírását itt tekintheti meg: <a href=\"http://www.solventra.hu/laptop-winchester\" target=\"_self\">Solventra - laptop winchester</a>"));
    EXPECT_EQ(articleText(Article::PixelGuarantee), QStringLiteral("<br /><br />A kijelzõhöz solventra.hu pixelhibagaranciát is igényelhet: <a href=\"http://www.solventra.hu/store/szolgaltatasok-pixelgarancia/pixelerror-leiras\" blank=\"_self\">Solventra - pixelhiba garancia</a>"));
    EXPECT_EQ(articleText(Article::Graphics), QStringLiteral("<br /><br />A solventra.hu laptop grafikus kártyák összehasonlító elemzését itt tekintheti meg: <a href=\"http://www.solventra.hu/grafikus-kartyak\" target=\"_self\">Solventra - laptop grafikus kártya</a>"));
    EXPECT_EQ(articleText(Article::Accessories), QStringLiteral("<br /><br />További érdekes kiegészítõket a solventra.hu <a href=\"http://www.solventra.hu/laptop-kiegeszitok\" target=\"_self\">kiegészítõk</a> rovatában talál!"));
    EXPECT_EQ(articleText(Article::Windows), QStringLiteral("<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg tesztünket: <a href=\"http://www.solventra.hu/blog/77-10-ok-windows-8\" target=\"_self\">Solventra Windows 8 leírás</a>"));
    EXPECT_EQ(articleText(Article::Linux), QStringLiteral("<bt /><br />Bõvebb információt a Linux operációs rendszerrõl itt olvashat: <a href=\"http://www.solventra.hu/linux-operacios-rendszer\" target=\"_self\">Linux operációs rendszer</a>"));
    EXPECT_EQ(articleText(Article::Android), QStringLiteral("<bt /><br />Bõvebb információt az Android operációs rendszerrõl itt olvashat: <a href=\"http://www.solventra.hu/android-operacios-rendszer\" target=\"_self\">Android operációs rendszer</a>"));
}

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
        {QStringLiteral("<br /><br />Egy másik cikk"), "hu", QString()},
        {QString(), "hu", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddLink(c.text, QString::fromLatin1(c.site)), c.expected) << c.site << " " << c.text.toStdString();
}

TEST(DescriptionStyle, RemoveVan)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Van", ""}, {"VAN", ""}, {"2 x Van", "2 x "}, {"Advanced Van", "Adced "}, {"802.11 b/g/n", "802.11 b/g/n"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoveVan(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
