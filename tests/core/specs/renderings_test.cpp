/*
 * Tests the functions that turn stored spec texts back into readable strings. Each Build_* and
 * build_* rendering reads a text whose items are split by '|' and whose entries are split by '^',
 * and RenderColumn picks the rendering by column name. MakeListReadable renders a whole stored
 * list and reports the texts that fail through a prompter. expectRenderings checks a table of spec
 * and readable pairs against one rendering. failureOf records which SpecFormatError kind a
 * malformed text raises: Index when items are missing, Conversion when a number does not parse.
 */
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "support/qtprinters.h"
#include "support/scriptedprompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

using Render = QString (*)(const QString&);

// One spec text and the readable string expected from it, both UTF-8 literals converted when the
// test runs.
struct Case {
    const char* spec;
    const char* readable;
};

// Each case is a separate EXPECT_EQ, so one mismatch does not hide the others, and the streamed
// spec names the failing row.
void expectRenderings(Render render, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(render(QString::fromUtf8(c.spec)), QString::fromUtf8(c.readable)) << "spec: " << c.spec;
}

// The failure a rendering raises for a text, or nothing.
std::optional<SpecFormatError::Kind> failureOf(Render render, const char* spec)
{
    // Only SpecFormatError is caught. Any other exception escapes and fails the test, and a
    // rendering that returns normally gives nullopt whatever it returned.
    try {
        render(QString::fromUtf8(spec));
    } catch (const SpecFormatError& e) {
        return e.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(SpecFormat, Delimiters)
{
    // These two characters split every spec text below: '|' between items of an entry and '^'
    // between entries, as in the two-entry cases.
    EXPECT_EQ(GetItemDelimiter(), QLatin1Char('|'));
    EXPECT_EQ(GetEntryDelimiter(), QLatin1Char('^'));
}

TEST(SpecFormat, StrictIntegerReading)
{
    // Leading blanks are accepted but trailing ones are not. Leading zeros and '+' are fine, while
    // an empty or blank text, a lone sign, a decimal, trailing letters and a non-ASCII digit give
    // nullopt. The accepted range is exactly qint64, so one past INT64_MAX is rejected.
    const struct {
        const char* text;
        std::optional<qint64> value;
    } cases[] = {
        {"0", 0},        {"42", 42},         {"0042", 42},         {"-3", -3},       {"+7", 7},
        {" 5", 5},       {"5 ", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt},
        {"1.5", std::nullopt}, {"12a", std::nullopt}, {"٣", std::nullopt}, {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tryReadInt64(QString::fromUtf8(c.text)), c.value) << c.text;
    // specInt has a 32-bit limit: 2147483647 is read, but one more throws even though tryReadInt64
    // would accept it.
    EXPECT_EQ(specInt(u"2147483647"_s), 2147483647);
    EXPECT_THROW(specInt(u"2147483648"_s), SpecFormatError);
    // The try/FAIL form is used here instead of EXPECT_THROW so that both the kind and the exact
    // message can be checked.
    try {
        specInt(u"abc"_s);
        FAIL();
    } catch (const SpecFormatError& e) {
        EXPECT_EQ(e.kind(), SpecFormatError::Kind::Conversion);
        EXPECT_EQ(e.message(), u"'abc' is not a valid integer value"_s);
    }
    try {
        // Asking for index 3 of a one-item list gives Index, and the message carries the requested
        // index.
        specItem(QStringList{u"a"_s}, 3);
        FAIL();
    } catch (const SpecFormatError& e) {
        EXPECT_EQ(e.kind(), SpecFormatError::Kind::Index);
        EXPECT_EQ(e.message(), u"List index out of bounds (3)"_s);
    }
}

TEST(Renderings, Processor)
{
    // Build_Processzor needs six items. The first two are joined by a space, and the rest form a
    // parenthesised group: "count x clock", then "/ turbo Turbo", then ", cache Cache". The space
    // after the second item is always added, so a text with empty items 3 to 6 ends in a space. An
    // empty or blank text renders as empty.
    expectRenderings(Build_Processzor, {
        {"Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB", "Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"},
        {"Intel|Atom N570||||", "Intel Atom N570 "},
        {"Intel|Atom N570|1.66GHz||1|512KB", "Intel Atom N570 (1.66GHz, 512KB Cache)"},
        // the core count is read leniently: not a number or below 2 gives the clock alone
        {"AMD|A6|2.1GHz||quad|", "AMD A6 (2.1GHz)"},
        {"AMD|A6|2.1GHz||1|", "AMD A6 (2.1GHz)"},
        {"AMD|A6|2.1GHz|||", "AMD A6 (2.1GHz)"},
        {"AMD|A6|2.1GHz||4|", "AMD A6 (4 x 2.1GHz)"},
        // a count alone still opens the group
        {"Intel|Atom N570|||1|", "Intel Atom N570 ()"},
        {"|||2.9GHz||", "( / 2.9GHz Turbo)"},
        {"", ""},
        {"   ", ""},
    });
    // a count without clock opens an empty group
    EXPECT_EQ(Build_Processzor(u"||||0|"_s), u"()"_s);
    // A text with no '|' has too few items and fails with Index. Empty trailing items are not an
    // error, because only their number is checked.
    EXPECT_EQ(failureOf(Build_Processzor, "Intel Core i5"), SpecFormatError::Kind::Index);
    EXPECT_EQ(failureOf(Build_Processzor, "Intel|Core|2GHz|||"), std::nullopt);
}

TEST(Renderings, Display)
{
    // Build_Kijelzo reads seven items. Items 4 to 6 add "LED", "matt" and "Touch" only when they
    // are exactly "1", so "01" and "true" add nothing. Empty items are left out without extra
    // spaces: "13.3||||1||" gives "13.3 matt".
    expectRenderings(Build_Kijelzo, {
        {"15.6|HD|1366x768|1|0|0|", "15.6 HD (1366x768) LED"},
        {"15.6\"|FULL HD|1920x1080|1|1|1|IPS", "15.6\" FULL HD (1920x1080) LED matt Touch IPS"},
        {"|||0|0|0|", ""},
        {"13.3||||1||", "13.3 matt"},
        // flags are compared as text, not read as numbers
        {"14|||01|x|true|", "14"},
    });
    // Six items are one short, so Index.
    EXPECT_EQ(failureOf(Build_Kijelzo, "15.6|HD|1366x768|1|0|0"), SpecFormatError::Kind::Index);
}

TEST(Renderings, Memory)
{
    // The first item is written as it is, and each later non-empty item is added after a space.
    // That is why "|DDR3|" keeps a leading space while "8GB||" has no trailing one.
    expectRenderings(Build_Memory, {
        {"4GB|DDR3|1333MHz", "4GB DDR3 1333MHz"},
        {"|DDR3|", " DDR3"},
        {"||", ""},
        {"8GB||", "8GB"},
    });
    EXPECT_EQ(failureOf(Build_Memory, "4GB DDR3"), SpecFormatError::Kind::Index);
}

TEST(Renderings, HardDisk)
{
    // Each '^' entry has five items: position, two texts, rpm and count. A count above 1 prefixes
    // "N x ", and entries are joined with " + ". A position of 0 blanks the entry, and a blanked
    // entry still takes part in the join.
    expectRenderings(Build_Merevlemez, {
        {"||||0|", ""},
        {"1|500 GB|SATA|5400rpm|1^2|128 GB|SSD||1", "500 GB SATA 5400rpm + 128 GB SSD"},
        {"1|500 GB|SATA||2", "2 x 500 GB SATA"},
        {"0|500 GB|SATA||1", ""},
        // an empty entry text keeps its place in the joining
        {"0|x|||1^1|1 TB|||1", " + 1 TB"},
    });
    // The first item is read as a number before the missing items matter, so a text with no '|'
    // fails with Conversion here, not Index as it does for Build_Processzor.
    EXPECT_EQ(failureOf(Build_Merevlemez, "500GB SATA"), SpecFormatError::Kind::Conversion);
    EXPECT_EQ(failureOf(Build_Merevlemez, "1|500 GB|SATA||"), SpecFormatError::Kind::Conversion);
    EXPECT_EQ(failureOf(Build_Merevlemez, "1|500 GB|SATA"), SpecFormatError::Kind::Index);
    // "2||||" has an empty count, which is not a number, so Conversion. This is the entry shape
    // Template_Merevlemez produces for a trailing " + ".
    EXPECT_EQ(failureOf(Build_Merevlemez, "2||||"), SpecFormatError::Kind::Conversion);
}

TEST(Renderings, Graphics)
{
    // Each entry has seven items: position, two name items, memory size, memory type, extra and
    // count. With count 2 the first entry in the two-entry case is prefixed "2 x ". An empty name
    // item still leaves its separating space, as in " Integ.".
    expectRenderings(build_GCard, {
        {"0||||||0", ""},
        {"1|nVidia|Geforce GT 540M|1GB|GDDR3|Cuda|1", "nVidia Geforce GT 540M 1GB GDDR3 Cuda"},
        {"1||Integ.||||1", " Integ."},
        {"1|AMD|Radeon HD 6470M|1GB|DDR3||2^2|Intel|HD 3000||||1", "2 x AMD Radeon HD 6470M 1GB DDR3 + Intel HD 3000"},
        // empty entry numbers and counts count as 0
        {"||||||", ""},
        {"1|ATI|X|||| ", "ATI X"},
    });
    // A count of "x" fails, unlike an empty or blank count, which is read as 0.
    EXPECT_EQ(failureOf(build_GCard, "1|nVidia|GT|1GB|||x"), SpecFormatError::Kind::Conversion);
    EXPECT_EQ(failureOf(build_GCard, "1|nVidia|GT"), SpecFormatError::Kind::Index);
}

TEST(Renderings, BatteryFeatureNumbered)
{
    // Build_Akkumulator joins its two items with '+' and no spaces. A single item renders on its
    // own.
    expectRenderings(Build_Akkumulator, {{"6 cell|4 óra", "6 cell+4 óra"}, {"|", "+"}, {"", ""}, {"6 cell", "6 cell"}});
    // Build reads presence, text and count. A present feature with empty text renders "Van", and a
    // count above 1 prefixes "N x ". An absent feature renders empty whatever its count.
    expectRenderings(Build, {
        {"0|Bluetooth 4.0|1", ""},
        {"1||3", "3 x Van"},
        {"1|Bluetooth 4.0|1", "Bluetooth 4.0"},
        {"1||1", "Van"},
        {"0||0", ""},
        {"0|x", ""}, // the count is read only for a present feature
    });
    // Here an empty count fails with Conversion, where build_GCard treats it as 0. A missing count
    // fails with Index.
    EXPECT_EQ(failureOf(Build, "Bluetooth"), SpecFormatError::Kind::Conversion);
    EXPECT_EQ(failureOf(Build, "1|Bluetooth"), SpecFormatError::Kind::Index);
    EXPECT_EQ(failureOf(Build, "1|Bluetooth|"), SpecFormatError::Kind::Conversion);

    // Each entry reads position, presence, text and count. In the two-entry cases a presence of 0
    // empties the first entry, yet the join still puts " + " before the second.
    expectRenderings(Build_Numbered, {
        {"0|0||0", ""},
        {"1|1||1", "Van"},
        {"1|1|USB 2.0|2^2|1|USB 3.0|1", "2 x USB 2.0 + USB 3.0"},
        {"1|0|USB 2.0|2^2|1|USB 3.0|1", " + USB 3.0"},
        {"1|1|Windows 7|1", "Windows 7"},
    });
    EXPECT_EQ(failureOf(Build_Numbered, "Windows 7"), SpecFormatError::Kind::Conversion);
    EXPECT_EQ(failureOf(Build_Numbered, "1|1|Windows 7"), SpecFormatError::Kind::Index);
    // With a presence of 0 the remaining items are never read, so a text that is two items short
    // still renders without failure.
    EXPECT_EQ(failureOf(Build_Numbered, "0|x"), std::nullopt);
}

TEST(Renderings, ColumnChoosesTheRendering)
{
    // A nullopt readable means the column has no rendering. Some columns, such as
    // tobbletnyeresegek, gyarto and published, come back unchanged. Column names are matched
    // exactly, including case.
    const struct {
        const char* column;
        const char* spec;
        std::optional<QString> readable;
    } cases[] = {
        {"processzor", "Intel|Atom N570||||", u"Intel Atom N570 "_s},
        {"kijelzo", "15.6|HD|1366x768|1|0|0|", u"15.6 HD (1366x768) LED"_s},
        {"memoria", "4GB|DDR3|", u"4GB DDR3"_s},
        {"merevlemez", "1|1 TB|HDD||1", u"1 TB HDD"_s},
        {"grafikus_kartya", "1||Integ.||||1", u" Integ."_s},
        {"akkumulator", "6 cell|3 óra", u"6 cell+3 óra"_s},
        {"3g", "1|HSPA|1", u"HSPA"_s},
        {"billentyuzet", "1|magyar|1", u"magyar"_s},
        {"operacios_rendszer", "1|1|Windows 7|1", u"Windows 7"_s},
        {"tobbletnyeresegek", "1|2|3", u"1|2|3"_s},
        {"gyarto", "Asus", u"Asus"_s},
        {"published", "1", u"1"_s},
        {"nagyraktar", "ED System|2", std::nullopt},
        {"Processzor", "x", std::nullopt}, // names are exact
        {"a_betu", "12", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderColumn(QString::fromUtf8(c.column), QString::fromUtf8(c.spec)), c.readable) << c.column;
}

TEST(Renderings, MakeListReadableShowsWhatItCannotRender)
{
    test::ScriptedPrompter prompter;
    // Of these five texts, "||||0|" renders as an empty string and is kept. "500GB SATA" fails
    // with Conversion and "1|128 GB|SSD" fails with Index, and both are reported as raw texts and
    // dropped. The repeated "1|500 GB|SATA||1" is rendered twice, so the result has three entries.
    const QStringList stored = {u"||||0|"_s, u"1|500 GB|SATA||1"_s,
                                u"500GB SATA"_s, u"1|500 GB|SATA||1"_s,
                                u"1|128 GB|SSD"_s};
    EXPECT_EQ(MakeListReadable(stored, u"merevlemez"_s, prompter),
              (QStringList{QString(), u"500 GB SATA"_s, u"500 GB SATA"_s}));
    EXPECT_EQ(prompter.messages, (QStringList{u"500GB SATA"_s, u"1|128 GB|SSD"_s}));

    // A pass-through column returns its text unchanged. nagyraktar has no rendering and gives an
    // empty list. Neither call adds a message, so the count stays at 2.
    EXPECT_EQ(MakeListReadable({u"a|b"_s}, u"gyarto"_s, prompter), QStringList{"a|b"});
    EXPECT_TRUE(MakeListReadable({u"ED System|2"_s}, u"nagyraktar"_s, prompter).isEmpty());
    EXPECT_EQ(prompter.messages.size(), 2);
}
