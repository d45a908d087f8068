/*
 * Tests the per-site HTML product description builder, both the separate GenerateLeiras_* sections
 * and the whole GenerateLeiras output. Expected text is assembled here from the same helpers the
 * sections use: GetVar frame pieces, filled icon templates, styling functions and article texts.
 * The fixture's addProduct stores a product from column-to-spec pairs whose items are split by "|"
 * and whose repeated entries are split by "^". DescriptionOptions set the show/hide script,
 * modules and blogs before inputs() builds the section inputs. A failed read is reported to the
 * fixture's prompter, so most tests end by requiring that prompter.messages is empty.
 */
#include "core/seams/errorreport.h"
#include "core/text/description.h"
#include "descriptionfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Expected icon markup: the shared icon template filled with an image path and a search keyword;
// the Case tables below compare against it.
QString icon(const char* image, const char* keyword)
{
    return fillIcon(iconTemplate(), QString::fromLatin1(image), QString::fromLatin1(keyword));
}

// A reported query failure is the short error text of its SQL followed by two carriage returns;
// tests compare whole message lists, so the suffix must match.
QString report(const QString& sql)
{
    return shortQueryErrorText(sql) + u"\r\r"_s;
}

// The three frame pieces of a section, looked up per site with GetVar: open goes before the title,
// middle between the title with its icons and the value text, close after the text.
QString open(const char* site)
{
    return GetVar(u"megnevezes_szoveg"_s, QString::fromLatin1(site));
}
QString middle(const char* site)
{
    return GetVar(u"megnevezes_leiras"_s, QString::fromLatin1(site));
}
QString close(const char* site)
{
    return GetVar(u"leiras_szoveg"_s, QString::fromLatin1(site));
}

} // namespace

// All three sites share one section layout and differ only in the frame pieces and the processor
// article. The six processor items give the summary, for example 2 cores, 2.50GHz, 3.10GHz and 3MB
// become "Intel Core i5-3210M (2 x 2.50GHz / 3.10GHz Turbo, 3MB Cache)".
TEST_F(DescriptionTest, SectionFramePerSite)
{
    const QString id = addProduct({{u"garancia"_s, u"24 hónap"_s},
                                   {u"processzor"_s, u"Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB"_s}});
    // Without the toggle script no detail table is written, so a section can be compared to its
    // frame and summary exactly.
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    const QString summary = u"Intel Core i5-3210M (2 x 2.50GHz / 3.10GHz Turbo, 3MB Cache)"_s;
    for (const char* site : {"hu", "sk", "cz"}) {
        const QString s = QString::fromLatin1(site);
        EXPECT_EQ(GenerateLeiras_Garancia(in, id, s),
                  open(site) + u"Garancia"_s + middle(site) + u"24 hónap"_s + close(site));
        // Only hu appends the processor article after the summary; sk and cz get an empty string
        // there.
        const QString link = s == QLatin1String("hu") ? articleText(Article::Processor) : QString();
        EXPECT_EQ(GenerateLeiras_Processzor(in, id, s),
                  u"<a name=\"cpu\"></a>"_s + open(site) + u"Processzor"_s
                      + icon("images/leiras/intel_i5.png", "intel+i5") + middle(site) + summary + link + close(site));
    }
    // The Slovak and Czech rows are "linia" rows and carry no article.
    const QString sk = GenerateLeiras(in, id, u"sk"_s);
    EXPECT_FALSE(sk.contains(u"id=\"sor\""_s));
    EXPECT_FALSE(sk.contains(u"solventra.hu"_s));
    // Each description has eleven sections: sk wraps each one in a "linia" div and hu in a "sor"
    // div.
    EXPECT_EQ(sk.count(u"<div id=\"linia\">"_s), 11);
    EXPECT_EQ(GenerateLeiras(in, id, u"hu"_s).count(u"<div id=\"sor\">"_s), 11);
    // Every reported query failure lands in prompter.messages, so an empty list means each section
    // read its data.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// The rows store the language as 'SK' while the site is passed as 'sk', so the lookup has to match
// across that case difference. Both the section title and its value are translated.
TEST_F(DescriptionTest, TranslatedWordingComesFromTheDictionary)
{
    db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka'), "
                            "('', '24 hónap', 'SK', '24 mesiacov'), ('', 'Billentyûzet', 'SK', 'Klávesnica'), "
                            "('', 'Billentyûzet nélkül', 'SK', 'Bez klávesnice');"_s);
    const QString id = addProduct({{u"garancia"_s, u"24 hónap"_s}});
    auto in = inputs();
    EXPECT_EQ(GenerateLeiras_Garancia(in, id, u"sk"_s),
              open("sk") + u"Záruka"_s + middle("sk") + u"24 mesiacov"_s + close("sk"));
    // The product has no keyboard data, so the section falls back to "Billentyûzet nélkül", which
    // is then translated like any other text.
    EXPECT_EQ(GenerateLeiras_Billentyuzet(in, id, u"sk"_s),
              open("sk") + u"Klávesnica"_s + middle("sk") + u"Bez klávesnice"_s + close("sk"));
    // Stock has no fall-back text.
    EXPECT_EQ(GenerateLeiras_Keszlet(in, id, u"hu"_s),
              open("hu") + u"Készlet"_s + middle("hu") + close("hu"));
}

// The icon comes from the brand (first item) and the type (second item), compared without regard
// to ASCII case. Intel with i7, i5 or i3 in the type gets that icon, and i7 wins when both i7 and
// i5 appear. Other Intel types get the plain Intel icon, and nVidia with Tegra gets the Tegra
// icon. An unknown brand gets no icon.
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
        const QString id = addProduct({{u"processzor"_s, QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_Processzor(in, id, u"hu"_s);
        // Only the start is compared, because the text after middle varies with the spec.
        const QString head = u"<a name=\"cpu\"></a>"_s + open("hu") + u"Processzor"_s + c.icon
            + middle("hu");
        EXPECT_TRUE(section.startsWith(head)) << c.spec << "\n" << section.toStdString();
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// The display spec holds size, resolution name, pixels, three flags and a free type text. Only a
// resolution name equal to "Full HD" or "Ultra HD" in any case gets an icon, so "Full HD+" and
// "HD" get none. "3D" anywhere in the type text adds the 3D link, after a double break when a
// resolution icon comes first.
TEST_F(DescriptionTest, DisplayIconsAndFlags)
{
    const QString full = icon("images/leiras/fullhd.png", "full+hd");
    const QString ultra = icon("images/leiras/ultrahd.png", "ultra+hd");
    const QString threeD = iconLink(u"3d"_s, u"images/leiras/3d.png"_s);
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
        {"15.6\"|Full HD|1920x1080|1|0|0|3D IPS", full + u"<br /><br />"_s + threeD},
        {"15.6\"|HD|1366x768|1|0|0|3d", threeD},
    };
    DescriptionOptions noToggle;
    noToggle.appendToggleScript = false;
    auto in = inputs(noToggle);
    for (const Case& c : cases) {
        const QString id = addProduct({{u"kijelzo"_s, QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_Kijelzo(in, id, u"hu"_s);
        EXPECT_TRUE(section.startsWith(u"<a name=\"display\"></a>"_s + open("hu") + u"Kijelzõ"_s
                                       + c.icon + middle("hu")))
            << c.spec << "\n" << section.toStdString();
    }

    // 3D and IPS in one type item: both rows flagged; the flag rows show no value.
    const QString id = addProduct({{u"kijelzo"_s, u"15.6\"|Full HD|1920x1080|1|0|1|3D IPS"_s}});
    auto withDetails = inputs();
    const QString section = GenerateLeiras_Kijelzo(withDetails, id, u"hu"_s);
    // One detail row: a bold label cell and a yes/no image cell. The last row of the table uses
    // the bottom-border stylings instead, which is why IPS passes last as true.
    auto row = [&](const char* label, bool flag, bool last) -> QString {
        return u"<tr><td "_s + (last ? HTML_AddTDStyling_bottom1() : HTML_AddTDStyling_empty())
            + u"><p "_s + HTML_AddPStyling1() + u">"_s + HTML_Strong(QString::fromUtf8(label))
            + u"</p></td><td "_s + (last ? HTML_AddTDStyling_bottom2() : HTML_AddTDStyling_all())
            + u"><p "_s + HTML_AddPStyling2() + u">"_s
            + HTML_AddTrueOrFalseImage(flag, withDetails, u"hu"_s) + u"</p></td></tr>"_s;
    };
    // Items 4 to 6 (1, 0, 1) set LED, Matt and TochScreen, while 3D and IPS both come from the
    // single type text "3D IPS".
    EXPECT_TRUE(section.contains(row("LED megvilágítás", true, false) + row("Matt", false, false)
                                 + row("TochScreen", true, false) + row("3D", true, false) + row("IPS", true, true)
                                 + u"</table>"_s))
        << section.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// The two disk entries "1|500 GB|SATA|5400rpm|1" and "2|128 GB|SSD||1" give one summary joined
// with " + ". An SSD in any entry gives the SSD icon, and both disks share one detail table with a
// numbered header for each disk.
TEST_F(DescriptionTest, TwoDisksMakeOneTable)
{
    const QString id = addProduct({{u"merevlemez"_s, u"1|500 GB|SATA|5400rpm|1^2|128 GB|SSD||1"_s}});
    auto in = inputs();
    const QString section = GenerateLeiras_Merevlemez(in, id, u"hu"_s);
    EXPECT_EQ(section.count(u"<table "_s), 1);
    EXPECT_EQ(section.count(u"</table>"_s), 1);
    // One anchor only: the hard-disk article follows the joined summary once, not once per disk.
    EXPECT_EQ(section.count(u"<a target=\"_self\""_s), 1);
    EXPECT_TRUE(section.contains(icon("images/leiras/ssd.png", "ssd") + middle("hu") + u"500 GB SATA 5400rpm + 128 GB SSD"_s
                                 + articleText(Article::HardDisk) + u"<br /><p "_s))
        << section.toStdString();
    // %1 is the disk's position; arg(1) and arg(2) locate both headers and check their order.
    const QString header = u"<tr><th "_s + HTML_AddTHStyling1() + u"><p "_s + HTML_AddPStyling1()
        + u">%1. <strong>Merevlemez</strong></p></th><th "_s + HTML_AddTHStyling2() + u"><p "_s
        + HTML_AddPStyling2() + u"><strong>Érték</strong></p></th></tr>"_s;
    const qsizetype first = section.indexOf(header.arg(1));
    const qsizetype second = section.indexOf(header.arg(2));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    // Each disk's last row closes its bottom border; an empty item is shown as absent.
    EXPECT_EQ(section.count(HTML_AddTDStyling_bottom1()), 4); // two header cells and two last rows
    EXPECT_TRUE(section.contains(HTML_AddTrueOrFalseImage(false, in, u"hu"_s) + u" </p>"_s));

    // Two SSDs still give one icon.
    const QString two = addProduct({{u"merevlemez"_s, u"1|256 GB|SSD||1^2|512 GB|ssd m.2||1"_s}});
    EXPECT_EQ(GenerateLeiras_Merevlemez(in, two, u"hu"_s).count(u"images/leiras/ssd.png"_s), 1);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Only the first card's brand and model choose the icon. AMD with Radeon or FirePro in the model
// gets that family's icon, and any other AMD gets the plain one. With two cards, the Intel first
// card wins over the nVidia second. No brand or an absent card gives no icon, yet in every case
// here the graphics article ends the text.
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
        const QString id = addProduct({{u"grafikus_kartya"_s, QString::fromUtf8(c.spec)}});
        const QString section = GenerateLeiras_GCard(in, id, u"hu"_s);
        EXPECT_TRUE(section.startsWith(u"<a name=\"gcard\"></a>"_s + open("hu")
                                       + u"Grafikus kártya"_s + c.icon + middle("hu")))
            << c.spec << "\n" << section.toStdString();
        EXPECT_TRUE(section.endsWith(articleText(Article::Graphics) + close("hu"))) << c.spec;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// A Blu-ray drive gets the bluray icon with the keyword "blu-ray". A product with no optical data
// gets the fall-back text, which stays Hungarian on sk because no translation row exists.
TEST_F(DescriptionTest, OpticalDrive)
{
    auto in = inputs();
    const QString blu = addProduct({{u"optikai_meghajto"_s, u"1|BluRay Combo|1"_s}});
    EXPECT_EQ(GenerateLeiras_OptikaiMeghajto(in, blu, u"hu"_s),
              open("hu") + u"Optikai meghajtó"_s + icon("images/leiras/bluray.png", "blu-ray") + middle("hu")
                  + u"BluRay Combo"_s + close("hu"));
    const QString none = addProduct();
    EXPECT_EQ(GenerateLeiras_OptikaiMeghajto(in, none, u"sk"_s),
              open("sk") + u"Optikai meghajtó"_s + middle("sk") + u"Optikai meghajtó nélkül"_s
                  + close("sk"));
}

// An entry counts only when its second item is 1, and when nothing is shown the text falls back to
// "Operációs rendszer nélkül". "FreeDOS" written as one word shows neither icon nor text, while
// "Free DOS" shows both. The hu article comes from the family of the last counted entry, so a
// trailing FreeDOS entry removes it.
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
        {"1|1|Microsoft Windows 8 64bit|1", "hu", win8, u"Microsoft Windows 8 64bit"_s, articleText(Article::Windows)},
        {"1|1|Microsoft Windows 8 64bit|1", "sk", win8, u"Microsoft Windows 8 64bit"_s, QString()},
        {"1|1|FreeDOS|1", "hu", QString(), u"Operációs rendszer nélkül"_s, QString()},
        {"1|1|Free DOS|1", "hu", icon("images/leiras/freedos.png", "free+dos"), u"Free DOS"_s, QString()},
        {"1|1|Ubuntu Linux|1", "hu", icon("images/leiras/linux.png", "linux"), u"Ubuntu Linux"_s, articleText(Article::Linux)},
        {"1|1|Android 4.2|1", "hu", icon("images/leiras/android.png", "android"), u"Android 4.2"_s, articleText(Article::Android)},
        {"1|1|Mac OS X 10.8|1", "hu", icon("images/leiras/macosx.png", "mac+os+x"), u"Mac OS X 10.8"_s, QString()},
        // The icon of the first test, the family of the last one.
        {"1|1|Android Linux|1", "hu", icon("images/leiras/android.png", "android"), u"Android Linux"_s, articleText(Article::Linux)},
        // Entries after the first are preceded by a line break, also after an entry that showed nothing.
        {"1|1|FreeDOS|1^2|1|Windows 7 Home|1", "hu", u"<br />"_s + win7, u"<br />Windows 7 Home"_s, articleText(Article::Windows)},
        {"1|1|Windows 8 Pro|1^2|1|Windows 7 Pro|1", "hu", win8 + u"<br />"_s + win7,
         u"Windows 8 Pro<br />Windows 7 Pro"_s, articleText(Article::Windows)},
        // The family of the last present entry counts.
        {"1|1|Windows 8|1^2|1|FreeDOS|1", "hu", win8, u"Windows 8"_s, QString()},
        {"1|0|Windows 8|1", "hu", QString(), u"Operációs rendszer nélkül"_s, QString()},
        {"0|0||0", "hu", QString(), u"Operációs rendszer nélkül"_s, QString()},
    };
    auto in = inputs();
    for (const Case& c : cases) {
        const QString id = addProduct({{u"operacios_rendszer"_s, QString::fromUtf8(c.spec)}});
        EXPECT_EQ(GenerateLeiras_OperaciosRendszer(in, id, QString::fromLatin1(c.site)),
                  open(c.site) + u"Operációs rendszer"_s + c.icons + middle(c.site) + c.text + c.link
                      + close(c.site))
            << c.spec << " " << c.site;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Each present feature gives a yes image and a bold label, and the lines are joined with "<br />".
// WiFi, HDMI and Bluetooth add icons separated by double breaks. The value drops the generic word,
// so "micro HDMI" shows "micro " and "Bluetooth 4.0" shows " 4.0". The USB count item prefixes its
// value, so 2 gives "2 x USB 2.0".
TEST_F(DescriptionTest, FeatureLines)
{
    const QString id = addProduct({
        {u"wifi"_s, u"1||1"_s}, // reads only "Van"
        {u"usb"_s, u"1|1|USB 2.0|2"_s},
        {u"hdmi"_s, u"1|micro HDMI|1"_s},
        {u"bluetooth"_s, u"1|Bluetooth 4.0|1"_s},
        {u"ujjlenyomat_olvaso"_s, u"1|Ujjlenyomat olvasó|1"_s},
        {u"kulonlegessegek"_s, u"Háttérvilágítás"_s},
        {u"kiegeszitok"_s, u"Táska"_s},
        {u"akkumulator"_s, u"6 cellás|5 óra"_s},
    });
    // Only this product's hu rows are listed, in insertion order; the sk row does not appear on
    // hu.
    db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'hu', 'Első', '0', '%1'), ('', 'sk', 'Prvý', '0', '%1'), "
                            "('', 'hu', 'Második', '0', '%1');"_s
                 .arg(id));
    db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Ujjlenyomat olvasó', 'HU', 'Ujjlenyomat-olvasó');"_s);
    auto in = inputs();
    const QString yes = HTML_AddTrueOrFalseImage(true, in, u"hu"_s);
    const QString icons = iconLink(u"wifi"_s, u"images/leiras/wifi.png"_s) + u"<br /><br />"_s
        + iconLink(u"hdmi"_s, u"images/leiras/hdmi.png"_s) + u"<br /><br />"_s
        + iconLink(u"bluetooth"_s, u"images/leiras/bluetooth.png"_s);
    const QString lines = yes + u" <strong>WiFi: </strong>"_s + u"<br />"_s + yes
        + u" <strong>USB csatlakozók: </strong>2 x USB 2.0"_s + u"<br />"_s + yes
        + u" <strong>HDMI: </strong>micro "_s + u"<br />"_s + yes
        + u" <strong>BlueTooth: </strong> 4.0"_s + u"<br />"_s + yes
        + u" <strong>Ujjlenyomat-olvasó: </strong>Ujjlenyomat-olvasó"_s + u"<br />"_s
        + u"<strong>Egyebek: </strong>Háttérvilágítás"_s + u"<br />"_s
        + u"<strong>Kiegészítõk: </strong>Táska"_s + u"<br />"_s
        + u"<strong>Akkumulátor (cella): </strong>6 cellás<br /><strong>Üzemidõ: </strong>5 óra"_s;
    EXPECT_EQ(GenerateLeiras_EgyebJellemzok(in, id, u"hu"_s),
              open("hu") + u"Egyéb jellemzõk"_s + icons + middle("hu") + lines
                  + u"<br /><strong>További információk: </strong>Első<br />Második"_s + close("hu"));

    // The USB icon needs "3.0"; a product without features has an empty section.
    const QString usb3 = addProduct({{u"usb"_s, u"1|1|USB 2.0|2^2|1|USB 3.0|1"_s}});
    // "USB 3.0" in the second entry is enough for the usb3 icon.
    EXPECT_TRUE(GenerateLeiras_EgyebJellemzok(in, usb3, u"sk"_s)
                    .startsWith(open("sk") + u"Egyéb jellemzõk"_s
                                + iconLink(u"usb+3"_s, u"images/leiras/usb3.png"_s) + middle("sk")));
    const QString bare = addProduct();
    EXPECT_EQ(GenerateLeiras_EgyebJellemzok(in, bare, u"cz"_s),
              open("cz") + u"Egyéb jellemzõk"_s + middle("cz") + close("cz"));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// With addModules, the product's rows are placed by their position column. Top modules come before
// the toggle script, and bottom modules come at the end after a blank paragraph. A caption row
// appears only when the fourth column is 1. Entries in one block are separated by a blank
// paragraph and a break.
TEST_F(DescriptionTest, ModulesAroundTheDescription)
{
    const QString id = addProduct();
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék', '1', '<p>Táska</p>', '0', '%1');"_s.arg(id));
    DescriptionOptions options;
    options.addModules = true;
    auto in = inputs(options);
    // Module content is inserted as stored, so its own <p> ends up nested inside the text
    // paragraph.
    const QString bottom = u"<p>&nbsp;</p><div id=\"sor\"><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                          "<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">Ajándék</p></th></tr>"
                                          "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\"><p>Táska</p></p></td></tr>"
                                          "</table></div>"_s;
    const QString description = GenerateLeiras(in, id, u"hu"_s);
    // Default-constructed options keep the toggle script, which leads the description when no top
    // module exists.
    EXPECT_TRUE(description.startsWith(toggleScript())) << description.left(200).toStdString();
    EXPECT_TRUE(description.endsWith(bottom)) << description.right(600).toStdString();
    EXPECT_EQ(GenerateLeiras_Modules(in, id, u"hu"_s, u"top"_s), QString());
    // The sk site has no module rows, so its block is an empty string.
    EXPECT_EQ(GenerateLeiras_Modules(in, id, u"sk"_s, u"bottom"_s), QString());

    // Two top modules, the second without its caption: separated, and the block is followed by a blank paragraph.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'Első', '1', 'A', '0', '%1'), "
                            "('', 'top', 'Rejtett', '0', 'B', '0', '%1');"_s
                 .arg(id));
    const QString top = u"<div id=\"sor\"><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                       "<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">Első</p></th></tr>"
                                       "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\">A</p></td></tr></table>"
                                       "<p>&nbsp;</p><br /><table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"
                                       "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\">B</p></td></tr></table>"
                                       "</div><p>&nbsp;</p>"_s;
    EXPECT_EQ(GenerateLeiras_Modules(in, id, u"hu"_s, u"top"_s), top);
    const QString both = GenerateLeiras(in, id, u"hu"_s);
    EXPECT_TRUE(both.startsWith(top + toggleScript()));
    EXPECT_TRUE(both.endsWith(bottom));

    // Without the option no module is read.
    auto plain = inputs();
    EXPECT_FALSE(GenerateLeiras(plain, id, u"hu"_s).contains(u"item_detail_text"_s));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Each link row points to a blog by id. Only blogs whose language matches the site, ignoring case,
// are shown, in link order, and consecutive shown entries are separated by a horizontal rule. A
// product with links gets the block even when no blog matches, while a product without links gets
// an empty string.
TEST_F(DescriptionTest, BlogBlock)
{
    const QString id = addProduct();
    const QString other = addProduct();
    db->exec(u"INSERT INTO blogs VALUES ('', 'Első', 'http://a', '<p>a</p>', 'hu'), ('', 'Druhý', 'http://b', 'b', 'sk'), "
                            "('', 'Harmadik', 'http://c', 'c', 'hu');"_s);
    db->exec(u"INSERT INTO product_blogs VALUES ('', '1', '0', '%1', 'Első'), ('', '2', '0', '%1', 'Druhý'), "
                            "('', '3', '0', '%1', 'Harmadik');"_s
                 .arg(id));
    DescriptionOptions options;
    options.addBlogs = true;
    auto in = inputs(options);
    // %1 is used twice, once for the title link and once for the read-more link.
    auto entry = [](const char* url, const char* title, const char* text) -> QString {
        return u"<table align=\"center\" width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td valign=\"top\">"
                              "<strong><a target=\"_self\" href=\"%1\"><h1>%2</h1></a></strong>%3"
                              "<p class=\"readmore\" style=\"display: block; float: left; margin: 1px; padding: 0 14px; height: 28px; border: none; "
                              "-webkit-border-radius: 2px; -moz-border-radius: 2px; border-radius: 2px; background: #151515; color: #fff; "
                              "font-size: 11px; text-decoration: none !important; cursor: pointer; font-wieght: bold;\">"
                              "<a target=\"_self\" href=\"%1\">Olvass tovább</a></p></td></tr></table>"_s
            .arg(QString::fromUtf8(url), QString::fromUtf8(title), QString::fromUtf8(text));
    };
    auto block = [](const QString& entries) -> QString {
        return u"<table align=\"center\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><th align=\"left\" "
                              "id=\"table_th_custom_x\"><p id=\"item_detail_text\">Blogok</p></th></tr><tr><td>"_s
            + entries + u"</td></tr></table>"_s;
    };
    const QString rule = u"<hr style=\"width: 80%; align: center; clear: both;\" />"_s;
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, u"hu"_s),
              block(entry("http://a", "Első", "<p>a</p>") + rule + entry("http://c", "Harmadik", "c")));
    // The first blog is not a Slovak one: no rule in front of the one that is.
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, u"SK"_s), block(entry("http://b", "Druhý", "b")));
    // Blogs, but none of the site: the block is there, empty.
    EXPECT_EQ(GenerateLeiras_Blogs(in, id, u"cz"_s), block(QString()));
    // No blogs at all: nothing.
    EXPECT_EQ(GenerateLeiras_Blogs(in, other, u"hu"_s), QString());
    // With addBlogs set, the blog block closes the whole description.
    EXPECT_TRUE(GenerateLeiras(in, id, u"hu"_s).endsWith(block(entry("http://a", "Első", "<p>a</p>") + rule + entry("http://c", "Harmadik", "c"))));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Turning the toggle script off drops the script, every detail table and every show/hide link.
// Icons, summaries and articles stay, including the graphics article for a product with no card
// data.
TEST_F(DescriptionTest, WithoutToggleScriptNoScriptNoTables)
{
    const QString id = addProduct({{u"processzor"_s, u"Intel|Core i7-4700MQ|2.40GHz|3.40GHz|4|6MB"_s},
                                   {u"merevlemez"_s, u"1|256 GB|SSD||1"_s},
                                   {u"kijelzo"_s, u"17.3\"|FULL HD|1920x1080|1|1|0|"_s}});
    DescriptionOptions options;
    options.appendToggleScript = false;
    auto in = inputs(options);
    const QString d = GenerateLeiras(in, id, u"hu"_s);
    EXPECT_TRUE(d.startsWith(u"<a name=\"cpu\"></a>"_s));
    EXPECT_FALSE(d.contains(u"<script"_s));
    EXPECT_FALSE(d.contains(u"<table"_s));
    EXPECT_FALSE(d.contains(u"mutat/elrejt"_s));
    for (const QString& part : {icon("images/leiras/intel_i7.png", "intel+i7"), icon("images/leiras/ssd.png", "ssd"),
                                icon("images/leiras/fullhd.png", "full+hd"), articleText(Article::Processor),
                                articleText(Article::HardDisk), articleText(Article::Graphics),
                                u"Intel Core i7-4700MQ (4 x 2.40GHz / 3.40GHz Turbo, 6MB Cache)"_s})
        EXPECT_TRUE(d.contains(part)) << part.toStdString();

    auto withScript = inputs();
    const QString full = GenerateLeiras(withScript, id, u"hu"_s);
    EXPECT_TRUE(full.startsWith(toggleScript() + u"<a name=\"cpu\"></a>"_s));
    // One detail table per component section: processor, display, memory, hard disk, graphics.
    EXPECT_EQ(full.count(u"<table "_s), 5);
    // The show/hide link calls show_item with the section's anchor name, cpu, and the table
    // follows directly after the paragraph.
    EXPECT_TRUE(full.contains(u"<p "_s + HTML_AddPStyling1()
                              + u">CPU részletei: <a href=\"#cpu\" onclick=\"show_item('cpu');\">mutat/elrejt</a></p><table "_s
                              + HTML_AddTableStyling(0) + u">"_s));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Each case stores one column, generates its hu section, and checks four things. A failing read
// must be reported once with that section's SQL. The text after middle must begin as expected, and
// the section must still end with close. No detail table may remain.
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
        // Messages accumulate across calls, so each case starts from an empty list.
        prompter.messages.clear();
        const QString id = addProduct({{QString::fromLatin1(c.column), QString::fromUtf8(c.spec)}});
        DescriptionOptions options;
        options.appendToggleScript = c.toggle;
        auto in = inputs(options);
        const QString section = c.section(in, id, u"hu"_s);
        if (c.reported)
            EXPECT_EQ(prompter.messages, QStringList{report(descriptionSectionSql(QString::fromLatin1(c.column), id))}) << c.what;
        else
            EXPECT_TRUE(prompter.messages.isEmpty()) << c.what << ": " << prompter.messages.join('\n').toStdString();
        // An empty expectedText only checks that middle is present.
        EXPECT_TRUE(section.contains(middle("hu") + QString::fromUtf8(c.expectedText))) << c.what << "\n" << section.toStdString();
        EXPECT_TRUE(section.endsWith(close("hu"))) << c.what;
        EXPECT_FALSE(section.contains(u"<table"_s)) << c.what;
    }

    prompter.messages.clear();
    auto in = inputs();
    // With the toggle script on, the same broken disk spec still keeps the SSD icon right before
    // middle.
    const QString disk = addProduct({{u"merevlemez"_s, u"0|a|ssd"_s}});
    EXPECT_TRUE(GenerateLeiras_Merevlemez(in, disk, u"hu"_s).contains(icon("images/leiras/ssd.png", "ssd") + middle("hu")));
    prompter.messages.clear();
    const QString features = GenerateLeiras_EgyebJellemzok(in, addProduct({{u"wifi"_s, u"1|n|1"_s},
                                                                             {u"akkumulator"_s, QString()}}),
                                                           u"hu"_s);
    // The battery text has no second item: the lines built before stay, the extra properties are not read.
    EXPECT_EQ(prompter.messages.size(), 1);
    // The reported query is the features query, recognised by its leading columns.
    EXPECT_TRUE(prompter.messages.value(0).contains(u"SELECT wifi, usb,"_s)) << prompter.messages.join('\n').toStdString();
    EXPECT_TRUE(features.contains(u"<strong>WiFi: </strong>n"_s + close("hu")));
}

// Dropping these three tables makes each of their reads fail. The failures are reported in
// generation order: extra properties, top modules, bottom modules, then blog links. Generation
// carries on, and with no modules or blogs the description ends with the empty warranty section.
TEST_F(DescriptionTest, FailingSideRowsAreReportedAndSkipped)
{
    const QString id = addProduct({{u"wifi"_s, u"1|n|1"_s}});
    db->exec(u"DROP TABLE extra_jellemzo; DROP TABLE modules_hu; DROP TABLE product_blogs;"_s);
    DescriptionOptions options;
    options.addModules = true;
    options.addBlogs = true;
    auto in = inputs(options);
    const QString d = GenerateLeiras(in, id, u"hu"_s);
    EXPECT_EQ(prompter.messages,
              (QStringList{report(extraPropertiesSql(id, u"hu"_s)),
                           report(modulesSql(id, u"hu"_s, u"top"_s)),
                           report(modulesSql(id, u"hu"_s, u"bottom"_s)),
                           report(productBlogsSql(id))}));
    EXPECT_TRUE(d.contains(u"<strong>WiFi: </strong>n"_s + close("hu")));
    EXPECT_TRUE(d.startsWith(toggleScript()));
    EXPECT_TRUE(d.endsWith(u"Garancia"_s + middle("hu") + close("hu")));

    // A blog that can't be read is reported and left out; the block still comes.
    db->exec(u"CREATE TABLE product_blogs (prod_blog_id INT AUTO_INCREMENT PRIMARY KEY, prod_blog_blog_id VARCHAR(32), "
                            "prod_blog_product_type_id VARCHAR(8), prod_blog_product_id VARCHAR(32), prod_blog_title TEXT);"
                            "INSERT INTO product_blogs VALUES ('', '1', '0', '%1', 'x'); DROP TABLE blogs;"_s
                 .arg(id));
    prompter.messages.clear();
    // The link points to blog 1 but the blogs table is gone, so the block is still made with an
    // empty entry cell.
    EXPECT_TRUE(GenerateLeiras_Blogs(in, id, u"hu"_s).endsWith(u"<tr><td></td></tr></table>"_s));
    EXPECT_EQ(prompter.messages, QStringList{report(blogSql(u"1"_s, u"hu"_s))});
}

// For an id with no row, each section still gets its frame, eleven in all, and no detail table.
// Only sections whose rules read more items than an empty text has are reported, in section order.
TEST_F(DescriptionTest, UnknownProductStillGetsItsFrames)
{
    auto in = inputs();
    const QString d = GenerateLeiras(in, u"999"_s, u"hu"_s);
    EXPECT_EQ(d.count(u"<div id=\"sor\">"_s), 11);
    EXPECT_FALSE(d.contains(u"<table"_s));
    // Without a row the empty texts of the display, hard disk, graphics card, optical drive, battery
    // and operating system have fewer items than their rules read.
    EXPECT_EQ(prompter.messages,
              (QStringList{report(descriptionSectionSql(u"kijelzo"_s, u"999"_s)),
                           report(descriptionSectionSql(u"merevlemez"_s, u"999"_s)),
                           report(descriptionSectionSql(u"grafikus_kartya"_s, u"999"_s)),
                           report(descriptionSectionSql(u"optikai_meghajto"_s, u"999"_s)),
                           report(descriptionFeaturesSql(u"999"_s)),
                           report(descriptionSectionSql(u"operacios_rendszer"_s, u"999"_s))}));
}
