/*
 * Tests the association-rule helpers: rule and subcategory names by rule index, the per-rule SQL
 * and not-found messages, and the predicates that read pipe-separated spec strings for display,
 * processor, graphics memory, OS, colour, touch screen and keyboard, plus the price limit. Most
 * tests are tables of cases, each spec paired with every predicate's expected answer. Multi-entry
 * specs separate entries with '^' and fields with '|'.
 */
#include "core/categories/associationrules.h"
#include "core/pricing/price.h"
#include "core/specs/specformat.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

namespace {
// Case tables hold const char* literals with accented letters, so they are decoded as UTF-8 before
// comparison.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST(AssociationRules, NamesAndSubCategories)
{
    EXPECT_EQ(AssociationRuleName(0), u"Laptop olcsón"_s);
    EXPECT_EQ(AssociationRuleName(9), u"Üzleti laptop"_s);
    EXPECT_EQ(AssociationRuleName(14), u"Tablet billentyűzettel"_s);
    // Indexes outside 0 to 14 give the fallback name, negative ones included.
    EXPECT_EQ(AssociationRuleName(15), u"ismeretlen"_s);
    EXPECT_EQ(AssociationRuleName(-1), u"ismeretlen"_s);

    // The subcategory name is the given prefix followed by the rule's subcategory text.
    EXPECT_EQ(AssociationSubCategoryName(4, u"HP"_s), u"HP Női laptopok"_s);
    EXPECT_EQ(AssociationSubCategoryName(8, u"HP"_s), u"HP Ultrabook"_s);
    // Only A to Z are lowered: the accented capital stays.
    EXPECT_EQ(AssociationSubCategoryName(11, u"HP"_s), u"HP Érintőképernyős laptop"_s);
    EXPECT_EQ(AssociationSubCategoryName(12, u"HP"_s), u"HP Érintőképernyős ultrabook"_s);
    // A rule without a subcategory yields an empty string.
    EXPECT_EQ(AssociationSubCategoryName(3, u"HP"_s), QString());
    for (int rule : {4, 8, 10, 11, 12})
        EXPECT_TRUE(ruleHasSubCategory(rule)) << rule;
    for (int rule : {0, 1, 3, 9, 13, 14})
        EXPECT_FALSE(ruleHasSubCategory(rule)) << rule;

    // The product id is put into the statement inside quotes.
    EXPECT_EQ(ruleProductStatement(3, u"7"_s),
              u"SELECT processzor, grafikus_kartya, kijelzo, tipusmegnevezes FROM laptop_adatbazis WHERE id='7';"_s);
    EXPECT_EQ(missingProductMessage(1), u"Cant find product with ID: "_s);
    EXPECT_EQ(missingProductMessage(11), u"Can't find product with ID: "_s);
    EXPECT_EQ(missingProductMessage(12), u"Can't find product width ID: "_s);
    // Rule 0 has no message and returns an empty string.
    EXPECT_EQ(missingProductMessage(0), QString());
}

TEST(AssociationRules, DisplaySizeBuckets)
{
    // The field comments name the legacy routines each column checks.
    struct Case {
        const char* spec;
        const char* name; // Get_CategoryNameByDisplaySize
        bool between;     // Check_DisplaySize_Between(11, 19)
        bool atLeast15;   // Check_DisplaySize
    } cases[] = {
        {"15,6|HD|1366x768|1|0|0|", "15 laptop kijelző", true, true},
        {"15.6\"|HD", "15 laptop kijelző", true, true},
        {"11|HD", "11 laptop kijelző", true, false},
        {"10.99|HD", "", false, false},
        {"10.1|HD", "", false, false},
        {"14.999|", "14 laptop kijelző", true, false},
        {"15|", "15 laptop kijelző", true, true},
        {"18.9|", "18 laptop kijelző", true, true},
        {"19|", "", false, true},
        {"|||0|0|0|", "", false, false},
        {"", "", false, false},
        {" 13,3 |", "13 laptop kijelző", true, false},
    };
    for (const Case& c : cases) {
        const QString spec = u8(c.spec);
        EXPECT_EQ(Get_CategoryNameByDisplaySize(spec), u8(c.name)) << c.spec;
        EXPECT_EQ(Check_DisplaySize_Between(11, 19, spec), c.between) << c.spec;
        EXPECT_EQ(Check_DisplaySize(spec), c.atLeast15) << c.spec;
    }
    // A size that is not a number: an error for the bucket routines, false for the gamer test.
    EXPECT_THROW(Get_CategoryNameByDisplaySize(u"tizenöt|HD"_s), NumberConversionError);
    // "15.6\"" parses above but "15.6 inch" does not: only the quote mark is tolerated after the
    // number.
    EXPECT_THROW(Check_DisplaySize_Between(11, 19, u"15.6 inch|HD"_s), NumberConversionError);
    EXPECT_FALSE(Check_DisplaySize(u"15.6 inch|HD"_s));
}

TEST(AssociationRules, ProcessorClasses)
{
    struct Case {
        const char* spec;
        bool i3, i5, i7, gamerCpu;
    } cases[] = {
        {"Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB", false, true, false, true},
        {"INTEL|core I7-3610QM|", false, false, true, true},
        {"intel|Core i3 2350M|", true, false, false, true},
        {"Intel|Pentium B960|", false, false, false, false},
        {"Intel |Core i5|", false, false, false, false}, // item 0 is compared as written
        {"AMD|A8-4500M|", false, false, false, true},
        {"amd|a10-4600m|", false, false, false, true},
        {"AMD|A4-3300M|", false, false, false, false},
        {"AMD|Core i5|", false, false, false, false},
        {"||||0|", false, false, false, false},
    };
    for (const Case& c : cases) {
        const QString spec = u8(c.spec);
        EXPECT_EQ(Check_CPU_i(u"i3"_s, spec), c.i3) << c.spec;
        EXPECT_EQ(Check_CPU_i(u"i5"_s, spec), c.i5) << c.spec;
        EXPECT_EQ(Check_CPU_i(u"i7"_s, spec), c.i7) << c.spec;
        EXPECT_EQ(Check_CPU(spec), c.gamerCpu) << c.spec;
    }
    // An Intel processor without a type item cannot be read.
    EXPECT_THROW(Check_CPU_i(u"i5"_s, u"Intel"_s), SpecFormatError);
    // Here item 0 is "Core i5", which is no maker, so the answer is false without reading further.
    EXPECT_FALSE(Check_CPU_i(u"i5"_s, u"Core i5"_s));
}

TEST(AssociationRules, GraphicsMemoryEntryByEntry)
{
    struct Case {
        const char* spec;
        bool result;
    } cases[] = {
        {"1|nVidia|GT 540M|2GB|GDDR3|Cuda|1", true},
        {"1|nVidia|GT 540M|1GB|GDDR3|Cuda|1", false},
        {"1|nVidia|GT 540M|2,5 Gb|GDDR3||1", true},
        {"1|Intel|HD 3000|512MB||", true}, // the unit is dropped without converting: 512
        {"1|Intel|HD 3000|||", false},
        {"1|AMD|7670M|2GB|GDDR5||1^2|Intel|HD 4000|1GB||", true}, // a smaller entry keeps the answer
        {"1|AMD|7670M|2GB|GDDR5||1^2|Intel", false},            // a short last entry clears it
        {"1|Intel^2|AMD|7670M|2GB", true},
        {"0||||||0", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_GraphicsMemory(u8(c.spec)), c.result) << c.spec;
}

TEST(AssociationRules, TextPredicates)
{
    struct OsCase {
        const char* text;
        bool w7, w8;
    } os[] = {
        {"1|1|Windows 7 Home Premium 64bit|1", true, false},
        {"1|1|WINDOWS 8 Pro|1", false, true},
        {"1|1|windows 7^2|1|Windows 8|1", true, true},
        {"1|1|Windows 10|1", false, false},
        {"1|1|Windows7|1", false, false},
        {"0|0||0", false, false},
    };
    for (const OsCase& c : os) {
        EXPECT_EQ(Check_OS(u"windows 7"_s, u8(c.text)), c.w7) << c.text;
        EXPECT_EQ(Check_OS(u"windows 8"_s, u8(c.text)), c.w8) << c.text;
    }

    struct ColourCase {
        const char* tipus;
        bool coloured;
    } colours[] = {
        {"K53SV-SX123D-HOT_PINK", true}, {"K53-pink", false}, {"K53-Pink", false}, {"X200-RED", true},
        {"GOLDROSE", true},              {"BLACK", false},    {"", false},         {"A-YELLOW-B", true},
    };
    for (const ColourCase& c : colours)
        EXPECT_EQ(Check_Color(u8(c.tipus)), c.coloured) << c.tipus;
    // szin_be returns the list of colour words checked, 21 in all.
    EXPECT_EQ(szin_be().size(), 21);

    struct TouchCase {
        const char* display;
        bool touch;
    } touch[] = {
        {"15.6|HD|1366x768|1|0|1|", true}, {"15.6|HD|1366x768|1|0|1", true}, {"15.6|HD|1366x768|1|0|0|", false},
        {"15.6|HD|1366x768|1|1", false},   {"|||0|0|0|", false},             {"15.6 touch", false},
    };
    for (const TouchCase& c : touch)
        EXPECT_EQ(Check_Erintokepernyo(u8(c.display)), c.touch) << c.display;

    // Field 0 decides: "1" is true even when field 1 is a blank.
    EXPECT_TRUE(Check_Billentyuzet(u"1|Bluetooth dokkoló|1"_s));
    EXPECT_FALSE(Check_Billentyuzet(u"0||0"_s));
    EXPECT_TRUE(Check_Billentyuzet(u"1| |1"_s));
    // A value without '|' is a format error rather than false.
    EXPECT_THROW(Check_Billentyuzet(u"Van"_s), SpecFormatError);

    EXPECT_TRUE(Check_TipusMegnevezes(u"Dell ALIENWARE M17x"_s));
    EXPECT_FALSE(Check_TipusMegnevezes(u"Dell XPS"_s));

    // The two arguments must be equal apart from case, so an empty category never matches.
    EXPECT_TRUE(Check_MainCategory(u"laptop"_s, u"Laptop"_s));
    EXPECT_TRUE(Check_MainCategory(u"Minden egyben PC - AIO PC"_s, u"Minden egyben PC - AIO PC"_s));
    EXPECT_FALSE(Check_MainCategory(u"tablet"_s, u"Laptop"_s));
    EXPECT_FALSE(Check_MainCategory(u"laptop"_s, QString()));
}

TEST(AssociationRules, PriceThreshold)
{
    struct Case {
        const char* price;
        bool cheap;
    } cases[] = {{"100000", true}, {"100001", false}, {"99990", true}, {"100090", false}, {"0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(Check_ProductPrice(u8(c.price)), c.cheap) << c.price;
    // The price must be a whole number: a decimal or empty text throws.
    EXPECT_THROW(Check_ProductPrice(u"99990.5"_s), NumberConversionError);
    EXPECT_THROW(Check_ProductPrice(QString()), NumberConversionError);
}
