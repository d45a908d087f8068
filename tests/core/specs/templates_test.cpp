/*
 * Tests the functions that parse free descriptions into spec texts, the text helpers they rely on,
 * the warehouse keyword lookup and the per-column save rules. expectTemplate compares one template
 * function against a table of text and spec pairs. The save-rule tests run SaveValueOfColumn,
 * which routes a column to its conversion. The final test renders stored specs with RenderColumn
 * and saves the readable form again, expecting exactly the original spec text back.
 */
#include "core/specs/columnconversion.h"
#include "core/specs/renderings.h"
#include "core/specs/templates.h"
#include "core/specs/texthelpers.h"
#include "core/specs/warehouse.h"
#include "support/qtprinters.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

// A free description and the spec text its template must produce.
struct Case {
    const char* text;
    const char* spec;
};

// A template parameter, so both plain function pointers and the capturing lambda used for
// Template_Nagyraktar can be passed.
template <typename F>
void expectTemplate(F templ, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(templ(QString::fromUtf8(c.text)), QString::fromUtf8(c.spec)) << "text: " << c.text;
}

} // namespace

TEST(SpecTextHelpers, RemoveAndAdd)
{
    // Every occurrence is removed, ignoring case: "aXbxc" without "x" gives "abc".
    EXPECT_EQ(IfExistsRemove(u"aXbxc"_s, u"x"_s), u"abc"_s);
    // removals ignore the case of every letter
    EXPECT_EQ(IfExistsRemove(u"ÁRVÍZ-árvíz"_s, u"árvíz"_s), u"-"_s);
    // The first match, found regardless of case, and everything after it are cut, so the space
    // before it stays. RemoveAfterLast cuts at the last match, and RemoveBefore drops everything
    // up to and including the match.
    EXPECT_EQ(RemoveAfter(u"abc DEF def"_s, u"def"_s), u"abc "_s);
    EXPECT_EQ(RemoveAfterLast(u"abc DEF def"_s, u"DEF"_s), u"abc DEF "_s);
    EXPECT_EQ(RemoveBefore(u"nVidia GeForce GT"_s, u"geforce"_s), u" GT"_s);
    for (auto f : {RemoveAfter, RemoveAfterLast, RemoveBefore}) {
        // A missing word or an empty word leaves the text unchanged.
        EXPECT_EQ(f(u"abc"_s, u"x"_s), u"abc"_s);
        EXPECT_EQ(f(u"abc"_s, QString()), u"abc"_s);
        // finding a word folds only a-z: an accented capital is another letter
        EXPECT_EQ(f(u"xÉy"_s, u"é"_s), u"xÉy"_s);
    }
    // The two parts are joined with one space, and no space is added when the first part is empty.
    EXPECT_EQ(AddToTipus(QString(), u"SSD"_s), u"SSD"_s);
    EXPECT_EQ(AddToTipus(u"SATA"_s, u"SSD"_s), u"SATA SSD"_s);
    EXPECT_EQ(AddToEgyeb(u"IPS"_s, u"TFT"_s), u"IPS TFT"_s);
    // Semicolons, colons, dashes and "Van" are removed and the result is trimmed. "Van" is matched
    // inside words regardless of case, so "Advanced" becomes "Adced".
    EXPECT_EQ(Remove_Standard_Items(u"; Van: - Bluetooth"_s), u"Bluetooth"_s);
    EXPECT_EQ(Remove_Standard_Items(u"Advanced"_s), u"Adced"_s);
}

TEST(SpecTextHelpers, EnterElemAsksUntilAnswered)
{
    // The scripted answers are used in order, and each question is recorded in textPrompts.
    test::ScriptedPrompter prompter;
    // The empty first answer makes EnterElem ask again. The repeated question carries the default
    // value that was passed in.
    prompter.answerText(QString());
    prompter.answerText(u"Új kategória"_s);
    EXPECT_EQ(EnterElem(prompter, u"Laptop"_s), u"Új kategória"_s);
    ASSERT_EQ(prompter.textPrompts.size(), 2u);
    EXPECT_EQ(prompter.textPrompts[0].caption, u"Új hozzáadása"_s);
    EXPECT_EQ(prompter.textPrompts[0].prompt,
              u"Add meg a nevet, amennyiben nem szeretnél újat megadni írd be az \"exit\" szót "
                             "idézõjelek nélkül: "_s);
    EXPECT_EQ(prompter.textPrompts[1].defaultValue, u"Laptop"_s);

    // "exit" is recognised in any case and gives an empty result.
    prompter.answerText(u"EXIT"_s);
    EXPECT_EQ(EnterElem(prompter, QString()), QString());
    // Cancel ends the question instead of asking again
    prompter.answerCancel();
    EXPECT_EQ(EnterElem(prompter, QString()), QString());
    // Every scripted answer was used, so each call asked exactly as many times as scripted.
    EXPECT_TRUE(prompter.allAnswersUsed());
}

TEST(Templates, Feature)
{
    // Template gives presence, text and count. "Nincs" in either case clears the presence flag. An
    // empty or blank text gives "0||0", and "Van" or ";" alone gives "1||1". Some kinds remove
    // their own keyword ("WiFi", "LAN") or dashes ("e-SATA" becomes "eSATA", "DVD-RW" becomes
    // "DVDRW").
    const struct {
        int kind;
        const char* text;
        const char* spec;
    } cases[] = {
        {4, "Bluetooth 4.0", "1|Bluetooth 4.0|1"},
        {4, "Nincs", "0|Nincs|1"},
        {4, ";", "1||1"},
        {4, "", "0||0"},
        {4, "   ", "0||0"},
        {4, "Van", "1||1"},
        {10, "WiFi 802.11 b/g/n", "1|802.11 b/g/n|1"},
        {3, "LAN 10/100", "1|10/100|1"},
        {3, "Gigabit LAN", "1|Gigabit|1"},
        {12, "magyar", "1|magyar|1"},
        {12, "nincs", "0|nincs|1"},
        {12, "Magyar; világító", "1|Magyar világító|1"},
        {0, "Ujjlenyomat-olvasó", "1|Ujjlenyomat-olvasó|1"},
        {0, "Nincs", "0|Nincs|1"},
        {1, "3G; HSPA+", "1|3G HSPA+|1"},
        {2, "DVB-T tuner", "1|DVB-T tuner|1"},
        {5, "ExpressCard/34", "1|ExpressCard/34|1"},
        {6, "e-SATA", "1|eSATA|1"},
        {6, ";x", "0|x|1"},  // a leading ";" means present only for some kinds
        {7, ";x", "1|x|1"},
        {8, "HDMI", "1|HDMI|1"},
        {9, "SD/MMC", "1|SD/MMC|1"},
        {9, "Nincs", "1|Nincs|1"}, // "Nincs" contains "in"
        {11, "DVD-RW", "1|DVDRW|1"},
        {11, "nincs", "0|nincs|1"},
        {13, "Bluetooth", "0|Bluetooth|1"}, // an unknown kind has no keywords
    };
    for (const auto& c : cases)
        EXPECT_EQ(Template(QString::fromUtf8(c.text), c.kind), QString::fromUtf8(c.spec))
            << "kind " << c.kind << ": " << c.text;
}

TEST(Templates, Numbered)
{
    const struct {
        int mode;
        const char* text;
        const char* spec;
    } cases[] = {
        {0, "2 x USB 2.0 + USB 3.0", "1|1|USB 2.0|2^2|1|USB 3.0|1"},
        {0, "Van", "1|1||1"},
        {0, "3x USB 2.0; van", "1|1|USB 2.0|3"},
        {0, "USB 3.0 + ", "1|1|USB 3.0|1^2|1||1"},
        {0, "", "0|0||0"},
        {1, "Van: 1.3 MP;", "1|1|1.3 MP|1"},
        {2, "Windows 7", "1|1|Windows 7|1"},
        {2, "Windows 7; Linux", "1|1|Windows 7 Linux|1"},
        {2, "Van", "1|1|Van|1"},
        {2, " ", "0|0||0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Template_Numbered(QString::fromUtf8(c.text), c.mode), QString::fromUtf8(c.spec))
            << "mode " << c.mode << ": " << c.text;
}

TEST(Templates, Battery)
{
    // The text is split on '+' or '|', semicolons are dropped and the pieces trimmed. Only the
    // first two pieces are kept, and there are always exactly two items.
    expectTemplate(Template_Akkumulator, {
        {"6 cell + 4 óra", "6 cell|4 óra"},
        {"6 cell|4 óra", "6 cell|4 óra"},
        {"6 cell;|4 óra;", "6 cell|4 óra"},
        {"a+b+c", "a|b"},
        {"6 cell", "6 cell|"}, // one piece: the missing one is empty
        {"", "|"},
        {";", "|"},
    });
}

TEST(Templates, Memory)
{
    // The three items are size, type and speed, and "1333 MHz" loses its space. "n/a" anywhere
    // empties all three. A space between number and unit keeps only the number ("8"). Of the
    // types, only DDR3 and DDR2 are recognised, and the later one wins.
    expectTemplate(Template_Memory, {
        {"4GB DDR3 1333MHz", "4GB|DDR3|1333MHz"},
        {"4GB DDR3 1333 MHz", "4GB|DDR3|1333MHz"},
        {"N/A", "||"},
        {"4GB (n/a)", "||"},
        {"", "||"},
        {"2GB", "2GB||"},
        {"4GB;", "4GB||"},
        {"8 GB DDR3", "8|DDR3|"},
        {"2GB DDR2 800MHz", "2GB|DDR2|800MHz"},
        {"4GB DDR3 / DDR2", "4GB|DDR2|"},
        {"4GB DDR4 2133MHz", "4GB||2133MHz"},
    });
}

TEST(Templates, HardDisk)
{
    // Entries are numbered 1, 2 and so on, with '^' between them. A count can come from "2 x" or
    // from parentheses, and "rmp" is written as "rpm". A trailing " + " leaves a "2||||" entry,
    // which Build_Merevlemez rejects with Conversion.
    expectTemplate(Template_Merevlemez, {
        {"500GB SATA 5400rpm", "1|500 GB|SATA|5400rpm|1"},
        {"1TB HDD", "1|1T|HDD||1"},
        {"128GB mSATA SSD", "1|128 GB|mSATA mSATA SSD0||1"},
        {"1000GB (2x500)", "1|500 GB|||2"},
        {"2 x 500 GB SATA 7200 rpm", "1|500 GB|SATA|7200rpm|2"},
        {"500GB SATA + 128GB SSD", "1|500 GB|SATA||1^2|128 GB|SSD||1"},
        {"", "||||0|"},
        {"(500)", "1| GB|||500"}, // no "x" inside the parentheses: the capacity piece is empty
        {"256GB SSD RAID 10000rmp", "1|256 GB|SSD RAID|10000rpm|1"},
        {"32GB eMMC flash", "1|32 GB|Flash eMMC||1"},
        {"1TB Fusion Drive", "1|1T|FUSION DRIVE||1"},
        {"ext. 1TB USB HDD", "1|ex|ext.  HDD||1"},
        {"500GB SATA + ", "1|500 GB|SATA||1^2||||"},
    });
    // A single entry without its position item. An empty text gives four '|' and nothing else.
    EXPECT_EQ(Merevl(QString()), u"||||"_s);
    EXPECT_EQ(Merevl(u"24GB mSATA Cache SSD Cache Intel"_s),
              u"|24 GB|mSATA Cache SSD Cache Intel||1"_s);
}

// The seven items are size, resolution name, pixels, LED, matt, Touch and extra. The size is taken
// only when it ends in '"', so "15.6 HD" has no size. "1366 x 768" loses its spaces, and a '|' in
// the input does not stop the flags from being found.
TEST(Templates, Display)
{
    expectTemplate(Template_Kijelzo, {
        {"15.6\" HD (1366 x 768) LED matt", "15.6\"|HD|1366x768|1|1|0|"},
        {"", "|||0|0|0|"},
        {"-; n/a", "|||0|0|0|"},
        {"15.6 HD (1366x768) LED", "|HD|1366x768|1|0|0|"},
        {"13.3\" FULL HD (1920x1080) IPS+ Touch|LED matt", "13.3\"|FULL HD|1920x1080|1|1|1|IPS+"},
        {"|LED", "|||1|0|0|"},
        {"11.6\" HD+ TFT LCD WXGA", "11.6\"|HD+||0|0|0|TFT LCD WXGA"},
        {"27\" Retina QHD 3D", "27\"|QHD||0|0|0|Retina Display 3D qHD"},
        {"Gorilla Glass IPS", "|||0|0|0|Gorilla Glas IPS"},
        {"10.1\" WSVGA S Pen PLS", "10.1\"|||0|0|0|WSVGA S Pen PLS"},
        {"17.3\"", "17.3\"|||0|0|0|"},
        {"14\" ULTRA HD (3840x2160)", "14\"|ULTRA HD|3840x2160|0|0|0|"},
    });
}

TEST(Templates, Processor)
{
    // The six items are maker, model, clock, turbo, core count and cache. The core count defaults
    // to 1 but is 0 for an empty or "n/a" text. "2.5 GHz" loses its space, "4x " gives a count of
    // 4, and "(4+1)" is dropped.
    expectTemplate(Template_Processzor, {
        {"Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)", "Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB"},
        {"Intel Atom N570", "Intel|Atom N570|||1|"},
        {"n/a", "||||0|"},
        {"N/A (unknown)", "||||0|"},
        {"", "||||0|"},
        {"AMD A6-3420M (4 x 1.5GHz / 2.4GHz Turbo, 4MB Cache)", "AMD|A6-3420M|1.5GHz|2.4GHz|4|4MB"},
        {"Intel Atom N570 (1.66GHz, 512KB Cache)", "Intel|Atom N570|1.66GHz||1|512KB"},
        {"Intel Core i3-2350M (2.3GHz; 3MB Cache)", "Intel|Core i3-2350M|2.3GHz||1|3MB"},
        {"Intel Core i5-3210M (2.5 GHz / 3.1 GHz Turbo)", "Intel|Core i5-3210M|2.5GHz|3.1GHz|1|"},
        // without "/" the turbo is what follows the last ", "
        {"Intel Core i7-3610QM (2.3 GHz, 3.3 GHz, 6MB Cache)", "Intel|Core i7-3610QM|2.3GHz|6MB|1|6MB"},
        {"Intel Core i7 (2.0GHz 2.9GHz)", "Intel|Core i7|2.0GHz|2.9GHz|1|"},
        {"Qualcomm Snapdragon 800 (4x 2.3GHz)", "Qualcomm|Snapdragon 800|2.3GHz||4|"},
        {"Intel Core i5 (4+1)", "Intel|Core i5|||1|"},
        {"Apple M1", "Apple|M1|||1|"},
        {"nVidia Tegra 3 (ARM)", "nVidia|Tegra 3|ARM||1|"}, // maker tests overwrite: the last match wins
    });
}

TEST(Templates, GraphicsCard)
{
    // The first item is left empty for Template_GCard to number. "2 x 2GB" sets both the count and
    // the memory size, and "(integrated)" becomes the name "Integ." with no maker. "1,5GB" is
    // written as "1.5GB".
    expectTemplate(GCard, {
        {"nVidia GeForce GT 540M 1GB DDR3", "|nVidia|Geforce GT 540M|1GB|DDR3||1"},
        {"Intel HD Graphics (integrated)", "||Integ.||||1"},
        {"ATI Radeon HD 6470M 1.5GB DDR3", "|ATI|Radeon HD 6470M|1.5GB|DDR3||1"},
        {"AMD Radeon HD 7670M 2GB GDDR5 DirectX 11", "|AMD|Radeon HD 7670M|2GB|GDDR5|DirectX 11|1"},
        {"2 x 2GB nVidia GeForce GTX 680M SLI", "|nVidia|Geforce GTX 680M SLI|2GB|||2"},
        {"2x nVidia GeForce GT 540M", "|nVidia|Geforce GT 540M||||2"},
        {"Intel HD Graphics 4000", "|Intel|HD Graphics 4000||||1"},
        {"nVidia GeForce GT 630M 2GB DDR3 Cuda", "|nVidia|Geforce GT 630M 2GB|2GB|DDR3|Cuda|1"},
        {"nVidia Quadro K1000M 2GB DDR3", "|nVidia|Quadro K1000M|2GB|DDR3||1"},
        {"nVidia ION 512MB", "|nVidia|ION|512MB|||1"},
        {"ATI Mobility Radeon HD 5470 CrossFire", "|ATI|Mobility Radeon HD 5470||||1"},
        {"ATI Radeon HD 6370 (Robson)", "|ATI|Robson||||1"},
        {"Mali-400 MP", "|Mali|||||1"},
        {"AMD Radeon 2.5 GB", "|AMD|Radeon 2.5|2.5GB|||1"},
        {"AMD Radeon 4.5GB", "|AMD|Radeon|4.5GB|||1"},
        {"AMD Radeon 1,5GB", "|AMD|Radeon|1.5GB|||1"},
        {"AMD Radeon 5GB", "|AMD|Radeon|5GB|||1"},
        {"AMD Radeon 5.5GB", "|AMD|Radeon|5.5GB|||1"},
        {"AMD Radeon 256MB GDDR3", "|AMD|Radeon|256MB|GDDR3||1"},
        {"AMD Radeon 12GB", "|AMD|Radeon|2GB|||1"},
    });
    // Entries are split on " + " and numbered from 1. An empty text gives "0||||||0".
    expectTemplate(Template_GCard, {
        {"", "0||||||0"},
        {"nVidia GeForce GT 540M 1GB DDR3", "1|nVidia|Geforce GT 540M|1GB|DDR3||1"},
        {"Intel HD 3000 + nVidia GeForce GT 540M 1GB DDR3", "1|Intel|HD 3000||||1^2|nVidia|Geforce GT 540M|1GB|DDR3||1"},
    });
    // Only the model part is returned. Runs of spaces collapse, and the result stops before "+" or
    // a count such as "2 x". A text with no recognised maker gives an empty result.
    expectTemplate(GetGCardTipus, {
        {"nVidia GeForce GT 540M 1GB DDR3", "Geforce GT 540M"},
        {"nVidia GeForce GTX 560M Dual 2 x 1GB", "Geforce GTX 560M Dual"},
        {"nVidia", ""},
        {"Matrox G200", ""},
        {"Intel  HD   3000 + more", "HD 3000"},
    });
}

TEST(Templates, Warehouse)
{
    // A keyword matches anywhere in the text regardless of case, and the value it gives is stored
    // as it is. No match gives "|-1".
    const WarehouseKeywords keywords({{u"edsystem"_s, u"ED System|2"_s},
                                      {u"alza.sk"_s, u"Alza|15"_s},
                                      {u"ramiris"_s, u"Ramiris|7"_s}});
    expectTemplate([&](const QString& t) { return Template_Nagyraktar(keywords, t); },
                   {
                       {"EDSYSTEM price list", "ED System|2"},
                       {"https://www.alza.sk/notebook", "Alza|15"},
                       {"edsystem via Ramiris", "Ramiris|7"}, // the last match wins
                       {"unknown", "|-1"},
                       {"", "|-1"},
                   });
}

// The record save's conversion of every column, including the round trip from a stored spec
// text through its readable form back to the same spec text.
TEST(Templates, ColumnSaveRules)
{
    // id is saved as empty, and sorszam keeps its spaces. Quotes become double quotes. Prices lose
    // their spaces and use a decimal point, and "Kalkulált" becomes "0". Each list item is
    // converted, with empty items becoming 0, and kedvezmenyek is padded to three items.
    const struct {
        const char* column;
        const char* text;
        const char* stored;
    } cases[] = {
        {"id", "17", ""},
        {"sorszam", " 0815 ", " 0815 "},
        {"nagyraktar", "ED System|2", "ED System|2"},
        {"kulonlegessegek", " it's new ", "it\"s new"},
        {"operacios_rendszer", "Windows 7 'Pro'", "1|1|Windows 7 \"Pro\"|1"},
        {"netto_darabar", "1 234,5", "1234.5"},
        {"uj_netto_darabar", "Kalkulált", "0"},
        {"tobbletnyeresegek", "1,5|2|", "1.5|2|0"},
        {"kedvezmenyek", "3", "3|0|0"},
        {"published", "1", "1"},
        {"special", "", "0"},
        {"billentyuzet", "magyar", "1|magyar|1"},
        {"3g", "HSPA", "1|HSPA|1"},
        {"webkamera", "Van: 1.3 MP", "1|1|1.3 MP|1"},
        {"status", "Új 'A'", "Új \"A\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveValueOfColumn(QString::fromUtf8(c.column), QString::fromUtf8(c.text)), QString::fromUtf8(c.stored))
            << c.column;
    // An unknown column throws std::invalid_argument, while saveRuleOfColumn answers with an empty
    // result for a column that has no rule.
    EXPECT_THROW(SaveValueOfColumn(u"nincs_ilyen"_s, QString()), std::invalid_argument);
    EXPECT_FALSE(saveRuleOfColumn(u"a_betu"_s));

    // The feature columns map in order to Template kinds 0 to 12, the same kinds exercised in
    // Templates.Feature.
    const struct {
        const char* column;
        int kind;
    } kinds[] = {{"ujjlenyomat_olvaso", 0}, {"3g", 1}, {"tv", 2}, {"lan", 3}, {"bluetooth", 4}, {"express_card", 5},
                 {"esata", 6}, {"vga", 7}, {"hdmi", 8}, {"kartyaolvaso", 9}, {"wifi", 10}, {"optikai_meghajto", 11},
                 {"billentyuzet", 12}};
    for (const auto& k : kinds) {
        const auto rule = saveRuleOfColumn(QLatin1String(k.column));
        ASSERT_TRUE(rule) << k.column;
        EXPECT_EQ(rule->conversion, SaveConversion::Feature) << k.column;
        EXPECT_EQ(rule->argument, k.kind) << k.column;
    }
    // For the numbered columns the argument is the Template_Numbered mode: 0, 1 and 2.
    EXPECT_EQ(saveRuleOfColumn(u"usb"_s)->argument, 0);
    EXPECT_EQ(saveRuleOfColumn(u"webkamera"_s)->argument, 1);
    EXPECT_EQ(saveRuleOfColumn(u"operacios_rendszer"_s)->argument, 2);
}

TEST(Templates, RenderingThenTemplateGivesTheSpecTextBack)
{
    // Each spec must survive rendering and saving again. For example, "Intel|Atom N570|||1|"
    // renders with a trailing space and templates back with count 1, because the template's count
    // defaults to 1.
    const struct {
        const char* column;
        const char* spec;
    } cases[] = {
        {"processzor", "Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB"},
        {"processzor", "Intel|Atom N570|||1|"},
        {"processzor", "Intel|Atom N570|1.66GHz||1|512KB"},
        {"processzor", "AMD|A6-3420M|1.5GHz|2.4GHz|4|4MB"},
        {"kijelzo", "15.6\"|HD|1366x768|1|0|0|"},
        {"kijelzo", "15.6\"|FULL HD|1920x1080|1|1|0|IPS"},
        {"kijelzo", "|||0|0|0|"},
        {"memoria", "4GB|DDR3|1333MHz"},
        {"memoria", "||"},
        {"merevlemez", "1|500 GB|SATA|5400rpm|1"},
        {"merevlemez", "1|500 GB|SATA||2"},
        {"merevlemez", "1|500 GB|SATA|5400rpm|1^2|128 GB|SSD||1"},
        {"merevlemez", "||||0|"},
        {"grafikus_kartya", "1|nVidia|Geforce GT 540M|1GB|DDR3||1"},
        {"grafikus_kartya", "1|nVidia|Geforce GT 540M|1GB|DDR3||2"},
        {"grafikus_kartya", "1||Integ.||||1"},
        {"grafikus_kartya", "1|Intel|HD 3000||||1^2|ATI|Radeon HD 6470M|1.5GB|DDR3||1"},
        {"grafikus_kartya", "0||||||0"},
        {"akkumulator", "6 cell|4 óra"},
        {"akkumulator", "|"},
        {"bluetooth", "1|Bluetooth 4.0|1"},
        {"bluetooth", "1||1"},
        {"wifi", "1|802.11 b/g/n|1"},
        {"lan", "1|10/100|1"},
        {"lan", "1|Gigabit|1"},
        {"billentyuzet", "1|magyar|1"},
        {"kartyaolvaso", "1|SD/MMC|1"},
        {"optikai_meghajto", "1|DVDRW|1"},
        {"3g", "1|HSPA|1"},
        {"tv", "1|DVB-T|1"},
        {"ujjlenyomat_olvaso", "1|Ujjlenyomat olvasó|1"},
        {"hdmi", "1|HDMI|1"},
        {"vga", "1|VGA|1"},
        {"express_card", "1|ExpressCard/34|1"},
        {"esata", "0||0"},
        {"usb", "1|1|USB 2.0|2^2|1|USB 3.0|1"},
        {"usb", "1|1||1"},
        {"usb", "0|0||0"},
        {"webkamera", "1|1|1.3 MP|1"},
        {"operacios_rendszer", "1|1|Windows 7|1"},
        {"operacios_rendszer", "1|1|Windows 7 Home Premium|1^2|1|Linux|1"},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromUtf8(c.column);
        const QString spec = QString::fromUtf8(c.spec);
        const auto readable = RenderColumn(column, spec);
        // ASSERT ends the test before *readable would be dereferenced for a column without a
        // rendering.
        ASSERT_TRUE(readable) << c.column;
        EXPECT_EQ(SaveValueOfColumn(column, *readable), spec) << c.column << ": " << c.spec << " -> " << readable->toStdString();
    }
}
