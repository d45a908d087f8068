#include "core/db/errorreport.h"
#include "core/text/description.h"
#include "descriptionfixture.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {

QString icon(const char* image, const char* keyword)
{
    return fillIcon(iconTemplate(), QString::fromLatin1(image), QString::fromLatin1(keyword));
}

QString report(const QString& sql)
{
    return shortQueryErrorText(sql) + QStringLiteral("\r\r");
}

QString open(const char* site)
{
    return GetVar(QStringLiteral("megnevezes_szoveg"), QString::fromLatin1(site));
}
QString middle(const char* site)
{
    return GetVar(QStringLiteral("megnevezes_leiras"), QString::fromLatin1(site));
}
QString close(const char* site)
{
    return GetVar(QStringLiteral("leiras_szoveg"), QString::fromLatin1(site));
}

} // namespace

TEST_F(DescriptionTest, SectionFramePerSite)
{
    const QString id = addProduct({{QStringLiteral("garancia"), QStringLiteral("24 hónap")},
                                   {QStringLiteral("processzor"), QStringLiteral("Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB")}});
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    const QString summary = QStringLiteral("Intel Core i5-3210M (2 x 2.50GHz / 3.10GHz Turbo, 3MB Cache)");
    for (const char* site : {"hu", "sk", "cz"}) {
        const QString s = QString::fromLatin1(site);
        EXPECT_EQ(GenerateLeiras_Garancia(in, id, s),
                  open(site) + QStringLiteral("Garancia") + middle(site) + QStringLiteral("24 hónap") + close(site));
        const QString link = s == QLatin1String("hu") ? articleText(Article::Processor) : QString();
        EXPECT_EQ(GenerateLeiras_Processzor(in, id, s),
                  QStringLiteral("<a name=\"cpu\"></a>") + open(site) + QStringLiteral("Processzor")
                      + icon("images/leiras/intel_i5.png", "intel+i5") + middle(site) + summary + link + close(site));
    }
    // The Slovak and Czech rows are "linia" rows and carry no article.
    const QString sk = GenerateLeiras(in, id, QStringLiteral("sk"));
    EXPECT_FALSE(sk.contains(QStringLiteral("id=\"sor\"")));
    EXPECT_FALSE(sk.contains(QStringLiteral("solventra.hu")));
    EXPECT_EQ(sk.count(QStringLiteral("<div id=\"linia\">")), 11);
    EXPECT_EQ(GenerateLeiras(in, id, QStringLiteral("hu")).count(QStringLiteral("<div id=\"sor\">")), 11);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, TranslatedWordingComesFromTheDictionary)
{
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka'), "
                            "('', '24 hónap', 'SK', '24 mesiacov'), ('', 'Billentyûzet', 'SK', 'Klávesnica'), "
                            "('', 'Billentyûzet nélkül', 'SK', 'Bez klávesnice');"));
    const QString id = addProduct({{QStringLiteral("garancia"), QStringLiteral("24 hónap")}});
    auto in = inputs();
    EXPECT_EQ(GenerateLeiras_Garancia(in, id, QStringLiteral("sk")),
              open("sk") + QStringLiteral("Záruka") + middle("sk") + QStringLiteral("24 mesiacov") + close("sk"));
    EXPECT_EQ(GenerateLeiras_Billentyuzet(in, id, QStringLiteral("sk")),
              open("sk") + QStringLiteral("Klávesnica") + middle("sk") + QStringLiteral("Bez klávesnice") + close("sk"));
    // Stock has no fall-back text.
    EXPECT_EQ(GenerateLeiras_Keszlet(in, id, QStringLiteral("hu")),
              open("hu") + QStringLiteral("Készlet") + middle("hu") + close("hu"));
}

TEST_F(DescriptionTest, ProcessorIcons)
{
    struct Case {
        const char* spec;
        QString icon;
    };
    const Case cases[] = {
        {"Intel|Core i7/i5 Dual|2.4GHz|||", icon("images/leiras/intel_i7.png", "intel+i7")},
        {"intel|Core I5-3210M|||2|", icon("images/leiras/intel_i5.png", "intel+i5")},
        {"Intel|Core i3-3110M|2.4GHz||2|3MB", icon("images/leiras/intel_i3.png", "intel+i3")},
        {"Intel|Atom Z2760|1.8GHz||2|1MB", icon("images/leiras/intel.png", "intel")},
        {"nVidia|Tegra 3 T30S|1.3GHz||4|", icon("images/leiras/nvidia_tegra.png", "nvidia+tegra")},
        {"NVIDIA|Denver|||2|", icon("images/leiras/nvidia.png", "nvidia")},
        {"AMD|A10-4600M|2.3GHz||4|", icon("images/leiras/amd.png", "amd")},
        {"Intel/AMD|Core i7|||2|", icon("images/leiras/amd.png", "amd")}, // a later brand replaces the icon
        {"ARM|Cortex-A9|1.4GHz||4|", QString()},
        {"Árm Intél|i7|||2|", QString()}, // accented letters are not folded
    };
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    for (const Case& c : cases) {
        const QString id = addProduct({{QStringLiteral("processzor"), QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_Processzor(in, id, QStringLiteral("hu"));
        const QString head = QStringLiteral("<a name=\"cpu\"></a>") + open("hu") + QStringLiteral("Processzor") + c.icon
            + middle("hu");
        EXPECT_TRUE(section.startsWith(head)) << c.spec << "\n" << section.toStdString();
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, DisplayIconsAndFlags)
{
    const QString full = icon("images/leiras/fullhd.png", "full+hd");
    const QString ultra = icon("images/leiras/ultrahd.png", "ultra+hd");
    const QString threeD = iconLink(QStringLiteral("3d"), QStringLiteral("images/leiras/3d.png"));
    struct Case {
        const char* spec;
        QString icon;
    };
    const Case cases[] = {
        {"15.6\"|Full HD|1920x1080|1|0|0|", full},
        {"15.6\"|FULL HD|1920x1080|1|0|0|", full},
        {"15.6\"|full hd|1920x1080|1|0|0|", full},
        {"15.6\"|Full HD+|1920x1080|1|0|0|", QString()},
        {"15.6\"|HD|1366x768|1|0|0|", QString()},
        {"27\"|Ultra HD|3840x2160|1|0|0|", ultra},
        {"15.6\"|Full HD|1920x1080|1|0|0|3D IPS", full + QStringLiteral("<br /><br />") + threeD},
        {"15.6\"|HD|1366x768|1|0|0|3d", threeD},
    };
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    for (const Case& c : cases) {
        const QString id = addProduct({{QStringLiteral("kijelzo"), QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_Kijelzo(in, id, QStringLiteral("hu"));
        EXPECT_TRUE(section.startsWith(QStringLiteral("<a name=\"display\"></a>") + open("hu") + QStringLiteral("Kijelzõ")
                                       + c.icon + middle("hu")))
            << c.spec << "\n" << section.toStdString();
    }

    // 3D and IPS in one type item: both rows flagged; the flag rows show no value.
    const QString id = addProduct({{QStringLiteral("kijelzo"), QStringLiteral("15.6\"|Full HD|1920x1080|1|0|1|3D IPS")}});
    auto withDetails = inputs();
    const QString section = GenerateLeiras_Kijelzo(withDetails, id, QStringLiteral("hu"));
    auto row = [&](const char* label, bool flag, bool last) {
        return QStringLiteral("<tr><td ") + (last ? HTML_AddTDStyling_bottom1() : HTML_AddTDStyling_empty())
            + QStringLiteral("><p ") + HTML_AddPStyling1() + QStringLiteral(">") + HTML_Strong(QString::fromUtf8(label))
            + QStringLiteral("</p></td><td ") + (last ? HTML_AddTDStyling_bottom2() : HTML_AddTDStyling_all())
            + QStringLiteral("><p ") + HTML_AddPStyling2() + QStringLiteral(">")
            + HTML_AddTrueOrFalseImage(flag, withDetails, QStringLiteral("hu")) + QStringLiteral("</p></td></tr>");
    };
    EXPECT_TRUE(section.contains(row("LED megvilágítás", true, false) + row("Matt", false, false)
                                 + row("TochScreen", true, false) + row("3D", true, false) + row("IPS", true, true)
                                 + QStringLiteral("</table>")))
        << section.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, TwoDisksMakeOneTable)
{
    const QString id = addProduct({{QStringLiteral("merevlemez"), QStringLiteral("1|500 GB|SATA|5400rpm|1^2|128 GB|SSD||1")}});
    auto in = inputs();
    const QString section = GenerateLeiras_Merevlemez(in, id, QStringLiteral("hu"));
    EXPECT_EQ(section.count(QStringLiteral("<table ")), 1);
    EXPECT_EQ(section.count(QStringLiteral("</table>")), 1);
    EXPECT_EQ(section.count(QStringLiteral("<a target=\"_self\"")), 1);
    EXPECT_TRUE(section.contains(icon("images/leiras/ssd.png", "ssd") + middle("hu") + QStringLiteral("500 GB SATA 5400rpm + 128 GB SSD")
                                 + articleText(Article::HardDisk) + QStringLiteral("<br /><p ")))
        << section.toStdString();
    const QString header = QStringLiteral("<tr><th ") + HTML_AddTHStyling1() + QStringLiteral("><p ") + HTML_AddPStyling1()
        + QStringLiteral(">%1. <strong>Merevlemez</strong></p></th><th ") + HTML_AddTHStyling2() + QStringLiteral("><p ")
        + HTML_AddPStyling2() + QStringLiteral("><strong>Érték</strong></p></th></tr>");
    const qsizetype first = section.indexOf(header.arg(1));
    const qsizetype second = section.indexOf(header.arg(2));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    // Each disk's last row closes its bottom border; an empty item is shown as absent.
    EXPECT_EQ(section.count(HTML_AddTDStyling_bottom1()), 4); // two header cells and two last rows
    EXPECT_TRUE(section.contains(HTML_AddTrueOrFalseImage(false, in, QStringLiteral("hu")) + QStringLiteral(" </p>")));

    // Two SSDs still give one icon.
    const QString two = addProduct({{QStringLiteral("merevlemez"), QStringLiteral("1|256 GB|SSD||1^2|512 GB|ssd m.2||1")}});
    EXPECT_EQ(GenerateLeiras_Merevlemez(in, two, QStringLiteral("hu")).count(QStringLiteral("images/leiras/ssd.png")), 1);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, GraphicsIconsFromTheFirstCard)
{
    struct Case {
        const char* spec;
        QString icon;
    };
    const Case cases[] = {
        {"1|nVidia|Geforce GT 740M|2GB|DDR3||1", icon("images/leiras/nvidia.png", "nvidia")},
        {"1|AMD|Radeon HD 8750M|2GB|GDDR5||1", icon("images/leiras/amd_radeon.png", "amd+radeon")},
        {"1|AMD|FirePro M4000|1GB|GDDR5||1", icon("images/leiras/amd_firepro.png", "amd+firepro")},
        {"1|AMD|A-series||||1", icon("images/leiras/amd.png", "amd")},
        {"1|Intel|HD Graphics 4000||||1", icon("images/leiras/intel.png", "intel")},
        {"1|Intel|HD 4600||||1^2|nVidia|GTX 765M|2GB|GDDR5||1", icon("images/leiras/intel.png", "intel")},
        {"1|nVidia AMD|x||||1", icon("images/leiras/nvidia.png", "nvidia")}, // the first fill decides
        {"1||Integ.||||1", QString()},
        {"0||||||0", QString()},
    };
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    for (const Case& c : cases) {
        const QString id = addProduct({{QStringLiteral("grafikus_kartya"), QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_GCard(in, id, QStringLiteral("hu"));
        EXPECT_TRUE(section.startsWith(QStringLiteral("<a name=\"gcard\"></a>") + open("hu")
                                       + QStringLiteral("Grafikus kártya") + c.icon + middle("hu")))
            << c.spec << "\n" << section.toStdString();
        EXPECT_TRUE(section.endsWith(articleText(Article::Graphics) + close("hu"))) << c.spec;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, OpticalDrive)
{
    auto in = inputs();
    const QString blu = addProduct({{QStringLiteral("optikai_meghajto"), QStringLiteral("1|BluRay Combo|1")}});
    EXPECT_EQ(GenerateLeiras_OptikaiMeghajto(in, blu, QStringLiteral("hu")),
              open("hu") + QStringLiteral("Optikai meghajtó") + icon("images/leiras/bluray.png", "blu-ray") + middle("hu")
                  + QStringLiteral("BluRay Combo") + close("hu"));
    const QString none = addProduct();
    EXPECT_EQ(GenerateLeiras_OptikaiMeghajto(in, none, QStringLiteral("sk")),
              open("sk") + QStringLiteral("Optikai meghajtó") + middle("sk") + QStringLiteral("Optikai meghajtó nélkül")
                  + close("sk"));
}

TEST_F(DescriptionTest, OperatingSystems)
{
    const QString win8 = icon("images/leiras/windows8.png", "windows+8");
    const QString win7 = icon("images/leiras/windows7.png", "windows+7");
    struct Case {
        const char* spec;
        const char* site;
        QString icons;
        QString text;
        QString link;
    };
    const Case cases[] = {
        {"1|1|Microsoft Windows 8 64bit|1", "hu", win8, QStringLiteral("Microsoft Windows 8 64bit"), articleText(Article::Windows)},
        {"1|1|Microsoft Windows 8 64bit|1", "sk", win8, QStringLiteral("Microsoft Windows 8 64bit"), QString()},
        {"1|1|FreeDOS|1", "hu", QString(), QStringLiteral("Operációs rendszer nélkül"), QString()},
        {"1|1|Free DOS|1", "hu", icon("images/leiras/freedos.png", "free+dos"), QStringLiteral("Free DOS"), QString()},
        {"1|1|Ubuntu Linux|1", "hu", icon("images/leiras/linux.png", "linux"), QStringLiteral("Ubuntu Linux"), articleText(Article::Linux)},
        {"1|1|Android 4.2|1", "hu", icon("images/leiras/android.png", "android"), QStringLiteral("Android 4.2"), articleText(Article::Android)},
        {"1|1|Mac OS X 10.8|1", "hu", icon("images/leiras/macosx.png", "mac+os+x"), QStringLiteral("Mac OS X 10.8"), QString()},
        // The icon of the first test, the family of the last one.
        {"1|1|Android Linux|1", "hu", icon("images/leiras/android.png", "android"), QStringLiteral("Android Linux"), articleText(Article::Linux)},
        // Entries after the first are preceded by a line break, also after an entry that showed nothing.
        {"1|1|FreeDOS|1^2|1|Windows 7 Home|1", "hu", QStringLiteral("<br />") + win7, QStringLiteral("<br />Windows 7 Home"), articleText(Article::Windows)},
        {"1|1|Windows 8 Pro|1^2|1|Windows 7 Pro|1", "hu", win8 + QStringLiteral("<br />") + win7,
         QStringLiteral("Windows 8 Pro<br />Windows 7 Pro"), articleText(Article::Windows)},
        // The family of the last present entry counts.
        {"1|1|Windows 8|1^2|1|FreeDOS|1", "hu", win8, QStringLiteral("Windows 8"), QString()},
        {"1|0|Windows 8|1", "hu", QString(), QStringLiteral("Operációs rendszer nélkül"), QString()},
        {"0|0||0", "hu", QString(), QStringLiteral("Operációs rendszer nélkül"), QString()},
    };
    auto in = inputs();
    for (const Case& c : cases) {
        const QString id = addProduct({{QStringLiteral("operacios_rendszer"), QString::fromUtf8(c.spec)}});
        EXPECT_EQ(GenerateLeiras_OperaciosRendszer(in, id, QString::fromLatin1(c.site)),
                  open(c.site) + QStringLiteral("Operációs rendszer") + c.icons + middle(c.site) + c.text + c.link
                      + close(c.site))
            << c.spec << " " << c.site;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, FeatureLines)
{
    const QString id = addProduct({
        {QStringLiteral("wifi"), QStringLiteral("1||1")}, // reads only "Van"
        {QStringLiteral("usb"), QStringLiteral("1|1|USB 2.0|2")},
        {QStringLiteral("hdmi"), QStringLiteral("1|micro HDMI|1")},
        {QStringLiteral("bluetooth"), QStringLiteral("1|Bluetooth 4.0|1")},
        {QStringLiteral("ujjlenyomat_olvaso"), QStringLiteral("1|Ujjlenyomat olvasó|1")},
        {QStringLiteral("kulonlegessegek"), QStringLiteral("Háttérvilágítás")},
        {QStringLiteral("kiegeszitok"), QStringLiteral("Táska")},
        {QStringLiteral("akkumulator"), QStringLiteral("6 cellás|5 óra")},
    });
    db->exec(QStringLiteral("INSERT INTO extra_jellemzo VALUES ('', 'hu', 'Első', '0', '%1'), ('', 'sk', 'Prvý', '0', '%1'), "
                            "('', 'hu', 'Második', '0', '%1');")
                 .arg(id));
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ujjlenyomat olvasó', 'HU', 'Ujjlenyomat-olvasó');"));
    auto in = inputs();
    const QString yes = HTML_AddTrueOrFalseImage(true, in, QStringLiteral("hu"));
    const QString icons = iconLink(QStringLiteral("wifi"), QStringLiteral("images/leiras/wifi.png")) + QStringLiteral("<br /><br />")
        + iconLink(QStringLiteral("hdmi"), QStringLiteral("images/leiras/hdmi.png")) + QStringLiteral("<br /><br />")
        + iconLink(QStringLiteral("bluetooth"), QStringLiteral("images/leiras/bluetooth.png"));
    const QString lines = yes + QStringLiteral(" <strong>WiFi: </strong>") + QStringLiteral("<br />") + yes
        + QStringLiteral(" <strong>USB csatlakozók: </strong>2 x USB 2.0") + QStringLiteral("<br />") + yes
        + QStringLiteral(" <strong>HDMI: </strong>micro ") + QStringLiteral("<br />") + yes
        + QStringLiteral(" <strong>BlueTooth: </strong> 4.0") + QStringLiteral("<br />") + yes
        + QStringLiteral(" <strong>Ujjlenyomat-olvasó: </strong>Ujjlenyomat-olvasó") + QStringLiteral("<br />")
        + QStringLiteral("<strong>Egyebek: </strong>Háttérvilágítás") + QStringLiteral("<br />")
        + QStringLiteral("<strong>Kiegészítõk: </strong>Táska") + QStringLiteral("<br />")
        + QStringLiteral("<strong>Akkumulátor (cella): </strong>6 cellás<br /><strong>Üzemidõ: </strong>5 óra");
    EXPECT_EQ(GenerateLeiras_EgyebJellemzok(in, id, QStringLiteral("hu")),
              open("hu") + QStringLiteral("Egyéb jellemzõk") + icons + middle("hu") + lines
                  + QStringLiteral("<br /><strong>További információk: </strong>Első<br />Második") + close("hu"));

    // The USB icon needs "3.0"; a product without features has an empty section.
    const QString usb3 = addProduct({{QStringLiteral("usb"), QStringLiteral("1|1|USB 2.0|2^2|1|USB 3.0|1")}});
    EXPECT_TRUE(GenerateLeiras_EgyebJellemzok(in, usb3, QStringLiteral("sk"))
                    .startsWith(open("sk") + QStringLiteral("Egyéb jellemzõk")
                                + iconLink(QStringLiteral("usb+3"), QStringLiteral("images/leiras/usb3.png")) + middle("sk")));
    const QString bare = addProduct();
    EXPECT_EQ(GenerateLeiras_EgyebJellemzok(in, bare, QStringLiteral("cz")),
              open("cz") + QStringLiteral("Egyéb jellemzõk") + middle("cz") + close("cz"));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, ModulesAroundTheDescription)
{
    const QString id = addProduct();
    db->exec(QStringLiteral("INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék', '1', '<p>Táska</p>', '0', '%1');").arg(id));
    DescriptionOptions options;
    options.addModules = true;
    auto in = inputs(options);
    const QString bottom = QStringLiteral("<p>&nbsp;</p><div id=\"sor\"><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                          "<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">Ajándék</p></th></tr>"
                                          "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\"><p>Táska</p></p></td></tr>"
                                          "</table></div>");
    const QString description = GenerateLeiras(in, id, QStringLiteral("hu"));
    EXPECT_TRUE(description.startsWith(toggleScript())) << description.left(200).toStdString();
    EXPECT_TRUE(description.endsWith(bottom)) << description.right(600).toStdString();
    EXPECT_EQ(GenerateLeiras_Modules(in, id, QStringLiteral("hu"), QStringLiteral("top")), QString());
    EXPECT_EQ(GenerateLeiras_Modules(in, id, QStringLiteral("sk"), QStringLiteral("bottom")), QString());

    // Two top modules, the second without its caption: separated, and the block is followed by a blank paragraph.
    db->exec(QStringLiteral("INSERT INTO modules_hu VALUES ('', 'top', 'Első', '1', 'A', '0', '%1'), "
                            "('', 'top', 'Rejtett', '0', 'B', '0', '%1');")
                 .arg(id));
    const QString top = QStringLiteral("<div id=\"sor\"><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                       "<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">Első</p></th></tr>"
                                       "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\">A</p></td></tr></table>"
                                       "<p>&nbsp;</p><br /><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                       "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\">B</p></td></tr></table>"
                                       "</div><p>&nbsp;</p>");
    EXPECT_EQ(GenerateLeiras_Modules(in, id, QStringLiteral("hu"), QStringLiteral("top")), top);
    const QString both = GenerateLeiras(in, id, QStringLiteral("hu"));
    EXPECT_TRUE(both.startsWith(top + toggleScript()));
    EXPECT_TRUE(both.endsWith(bottom));

    // Without the option no module is read.
    auto plain = inputs();
    EXPECT_FALSE(GenerateLeiras(plain, id, QStringLiteral("hu")).contains(QStringLiteral("item_detail_text")));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, BlogBlock)
{
    const QString id = addProduct();
    const QString other = addProduct();
    db->exec(QStringLiteral("INSERT INTO blogs VALUES ('', 'Első', 'http://a', '<p>a</p>', 'hu'), ('', 'Druhý', 'http://b', 'b', 'sk'), "
                            "('', 'Harmadik', 'http://c', 'c', 'hu');"));
    db->exec(QStringLiteral("INSERT INTO product_blogs VALUES ('', '1', '0', '%1', 'Első'), ('', '2', '0', '%1', 'Druhý'), "
                            "('', '3', '0', '%1', 'Harmadik');")
                 .arg(id));
    DescriptionOptions options;
    options.addBlogs = true;
    auto in = inputs(options);
    auto entry = [](const char* url, const char* title, const char* text) {
        return QStringLiteral("<table align=\"center\" width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td valign=\"top\">"
                              "<strong><a target=\"_self\" href=\"%1\"><h1>%2</h1></a></strong>%3"
                              "<p class=\"readmore\" style=\"display: block; float: left; margin: 1px; padding: 0 14px; height: 28px; border: none; "
                              "-webkit-border-radius: 2px; -moz-border-radius: 2px; border-radius: 2px; background: #151515; color: #fff; "
                              "font-size: 11px; text-decoration: none !important; cursor: pointer; font-wieght: bold;\">"
                              "<a target=\"_self\" href=\"%1\">Olvass tovább</a></p></td></tr></table>")
            .arg(QString::fromUtf8(url), QString::fromUtf8(title), QString::fromUtf8(text));
    };
    auto block = [](const QString& entries) {
        return QStringLiteral("<table align=\"center\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><th align=\"left\" "
                              "id=\"table_th_custom_x\"><p id=\"item_detail_text\">Blogok</p></th></tr><tr><td>")
            + entries + QStringLiteral("</td></tr></table>");
    };
    const QString rule = QStringLiteral("<hr style=\"width: 80%; align: center; clear: both;\" />");
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, QStringLiteral("hu")),
              block(entry("http://a", "Első", "<p>a</p>") + rule + entry("http://c", "Harmadik", "c")));
    // The first blog is not a Slovak one: no rule in front of the one that is.
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, QStringLiteral("SK")), block(entry("http://b", "Druhý", "b")));
    // Blogs, but none of the site: the block is there, empty.
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, QStringLiteral("cz")), block(QString()));
    // No blogs at all: nothing.
    EXPECT_EQ(GenerateLeiras_Blogs(in, other, QStringLiteral("hu")), QString());
    EXPECT_TRUE(GenerateLeiras(in, id, QStringLiteral("hu")).endsWith(block(entry("http://a", "Első", "<p>a</p>") + rule + entry("http://c", "Harmadik", "c"))));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, WithoutToggleScriptNoScriptNoTables)
{
    const QString id = addProduct({{QStringLiteral("processzor"), QStringLiteral("Intel|Core i7-4700MQ|2.40GHz|3.40GHz|4|6MB")},
                                   {QStringLiteral("merevlemez"), QStringLiteral("1|256 GB|SSD||1")},
                                   {QStringLiteral("kijelzo"), QStringLiteral("17.3\"|FULL HD|1920x1080|1|1|0|")}});
    DescriptionOptions options;
    options.appendToggleScript = false;
    auto in = inputs(options);
    const QString d = GenerateLeiras(in, id, QStringLiteral("hu"));
    EXPECT_TRUE(d.startsWith(QStringLiteral("<a name=\"cpu\"></a>")));
    EXPECT_FALSE(d.contains(QStringLiteral("<script")));
    EXPECT_FALSE(d.contains(QStringLiteral("<table")));
    EXPECT_FALSE(d.contains(QStringLiteral("mutat/elrejt")));
    for (const QString& part : {icon("images/leiras/intel_i7.png", "intel+i7"), icon("images/leiras/ssd.png", "ssd"),
                                icon("images/leiras/fullhd.png", "full+hd"), articleText(Article::Processor),
                                articleText(Article::HardDisk), articleText(Article::Graphics),
                                QStringLiteral("Intel Core i7-4700MQ (4 x 2.40GHz / 3.40GHz Turbo, 6MB Cache)")})
        EXPECT_TRUE(d.contains(part)) << part.toStdString();

    auto withScript = inputs();
    const QString full = GenerateLeiras(withScript, id, QStringLiteral("hu"));
    EXPECT_TRUE(full.startsWith(toggleScript() + QStringLiteral("<a name=\"cpu\"></a>")));
    // One detail table per component section: processor, display, memory, hard disk, graphics.
    EXPECT_EQ(full.count(QStringLiteral("<table ")), 5);
    EXPECT_TRUE(full.contains(QStringLiteral("<p ") + HTML_AddPStyling1()
                              + QStringLiteral(">CPU részletei: <a href=\"#cpu\" onclick=\"show_item('cpu');\">mutat/elrejt</a></p><table ")
                              + HTML_AddTableStyling(0) + QStringLiteral(">")));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(DescriptionTest, FailingSectionsKeepTheirFrame)
{
    struct Case {
        const char* what;
        const char* column;
        const char* spec;
        bool toggle;
        QString (*section)(DescriptionInputs&, const QString&, const QString&);
        bool reported;
        const char* expectedText; // what the text block starts with
    };
    const Case cases[] = {
        // An empty processor text has no items for the detail rows: only with the option.
        {"empty processor, toggle", "processzor", "", true, GenerateLeiras_Processzor, true, ""},
        {"empty processor, no toggle", "processzor", "", false, GenerateLeiras_Processzor, false, ""},
        // The hard disk reads every disk's type even without the option.
        {"empty hard disk", "merevlemez", "", false, GenerateLeiras_Merevlemez, true, ""},
        // The icon rule reads the type; icons and summary are lost.
        {"processor without type", "processzor", "Intel", false, GenerateLeiras_Processzor, true, ""},
        // A number item that is no number stops the summary.
        {"disk count", "merevlemez", "x|500 GB|SATA||1", false, GenerateLeiras_Merevlemez, true, ""},
        // The detail block is lost, the icon and the summary stay.
        // The disk's speed is missing: the detail block is lost, the icon and the article stay.
        {"disk without speed", "merevlemez", "0|a|ssd", true, GenerateLeiras_Merevlemez, true,
         "<br /><br />A solventra.hu laptop winchester"},
        {"display without item 6", "kijelzo", "15.6\"|Full HD|1920x1080|1|0|0", false, GenerateLeiras_Kijelzo, true, ""},
        {"operating system", "operacios_rendszer", "", false, GenerateLeiras_OperaciosRendszer, true, "Operációs rendszer nélkül"},
        {"keyboard", "billentyuzet", "1", false, GenerateLeiras_Billentyuzet, true, "Billentyûzet nélkül"},
        {"optical drive", "optikai_meghajto", "", false, GenerateLeiras_OptikaiMeghajto, true, "Optikai meghajtó nélkül"},
    };
    for (const Case& c : cases) {
        prompter.messages.clear();
        const QString id = addProduct({{QString::fromLatin1(c.column), QString::fromUtf8(c.spec)}});
        DescriptionOptions options;
        options.appendToggleScript = c.toggle;
        auto in = inputs(options);
        const QString section = c.section(in, id, QStringLiteral("hu"));
        if (c.reported)
            EXPECT_EQ(prompter.messages, QStringList{report(descriptionSectionSql(QString::fromLatin1(c.column), id))}) << c.what;
        else
            EXPECT_TRUE(prompter.messages.isEmpty()) << c.what << ": " << prompter.messages.join('\n').toStdString();
        EXPECT_TRUE(section.contains(middle("hu") + QString::fromUtf8(c.expectedText))) << c.what << "\n" << section.toStdString();
        EXPECT_TRUE(section.endsWith(close("hu"))) << c.what;
        EXPECT_FALSE(section.contains(QStringLiteral("<table"))) << c.what;
    }

    prompter.messages.clear();
    auto in = inputs();
    const QString disk = addProduct({{QStringLiteral("merevlemez"), QStringLiteral("0|a|ssd")}});
    EXPECT_TRUE(GenerateLeiras_Merevlemez(in, disk, QStringLiteral("hu")).contains(icon("images/leiras/ssd.png", "ssd") + middle("hu")));
    prompter.messages.clear();
    const QString features = GenerateLeiras_EgyebJellemzok(in, addProduct({{QStringLiteral("wifi"), QStringLiteral("1|n|1")},
                                                                             {QStringLiteral("akkumulator"), QString()}}),
                                                           QStringLiteral("hu"));
    // The battery text has no second item: the lines built before stay, the extra properties are not read.
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.value(0).contains(QStringLiteral("SELECT wifi, usb,"))) << prompter.messages.join('\n').toStdString();
    EXPECT_TRUE(features.contains(QStringLiteral("<strong>WiFi: </strong>n") + close("hu")));
}

TEST_F(DescriptionTest, FailingSideRowsAreReportedAndSkipped)
{
    const QString id = addProduct({{QStringLiteral("wifi"), QStringLiteral("1|n|1")}});
    db->exec(QStringLiteral("DROP TABLE extra_jellemzo; DROP TABLE modules_hu; DROP TABLE product_blogs;"));
    DescriptionOptions options;
    options.addModules = true;
    options.addBlogs = true;
    auto in = inputs(options);
    const QString d = GenerateLeiras(in, id, QStringLiteral("hu"));
    EXPECT_EQ(prompter.messages,
              (QStringList{report(extraPropertiesSql(id, QStringLiteral("hu"))),
                           report(modulesSql(id, QStringLiteral("hu"), QStringLiteral("top"))),
                           report(modulesSql(id, QStringLiteral("hu"), QStringLiteral("bottom"))),
                           report(productBlogsSql(id))}));
    EXPECT_TRUE(d.contains(QStringLiteral("<strong>WiFi: </strong>n") + close("hu")));
    EXPECT_TRUE(d.startsWith(toggleScript()));
    EXPECT_TRUE(d.endsWith(QStringLiteral("Garancia") + middle("hu") + close("hu")));

    // A blog that can't be read is reported and left out; the block still comes.
    db->exec(QStringLiteral("CREATE TABLE product_blogs (prod_blog_id INT AUTO_INCREMENT PRIMARY KEY, prod_blog_blog_id VARCHAR(32), "
                            "prod_blog_product_type_id VARCHAR(8), prod_blog_product_id VARCHAR(32), prod_blog_title TEXT);"
                            "INSERT INTO product_blogs VALUES ('', '1', '0', '%1', 'x'); DROP TABLE blogs;")
                 .arg(id));
    prompter.messages.clear();
    EXPECT_TRUE(GenerateLeiras_Blogs(in, id, QStringLiteral("hu")).endsWith(QStringLiteral("<tr><td></td></tr></table>")));
    EXPECT_EQ(prompter.messages, QStringList{report(blogSql(QStringLiteral("1"), QStringLiteral("hu")))});
}

TEST_F(DescriptionTest, UnknownProductStillGetsItsFrames)
{
    auto in = inputs();
    const QString d = GenerateLeiras(in, QStringLiteral("999"), QStringLiteral("hu"));
    EXPECT_EQ(d.count(QStringLiteral("<div id=\"sor\">")), 11);
    EXPECT_FALSE(d.contains(QStringLiteral("<table")));
    // Without a row the empty texts of the display, hard disk, graphics card, optical drive, battery
    // and operating system have fewer items than their rules read.
    EXPECT_EQ(prompter.messages,
              (QStringList{report(descriptionSectionSql(QStringLiteral("kijelzo"), QStringLiteral("999"))),
                           report(descriptionSectionSql(QStringLiteral("merevlemez"), QStringLiteral("999"))),
                           report(descriptionSectionSql(QStringLiteral("grafikus_kartya"), QStringLiteral("999"))),
                           report(descriptionSectionSql(QStringLiteral("optikai_meghajto"), QStringLiteral("999"))),
                           report(descriptionFeaturesSql(QStringLiteral("999"))),
                           report(descriptionSectionSql(QStringLiteral("operacios_rendszer"), QStringLiteral("999")))}));
}
