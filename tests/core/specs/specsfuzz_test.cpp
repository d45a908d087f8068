// Generated texts through every template and rendering: nothing may crash, hang or fail
// other than with SpecFormatError. Needs no database.
#include "core/base/conventions.h"
#include "core/specs/columnconversion.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/specs/templates.h"
#include "core/specs/texthelpers.h"
#include "core/specs/warehouse.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

// A function-local static, built once on first use and returned by reference to every caller.
const QStringList& tokens()
{
    static const QStringList list = {
        // delimiters and the characters the templates look for
        "|", "^", ";", ":", "-", "/", "\"", "(", ")", "+", "x", "X", " x ", "1x ", " ", "  ", ", ", ",", ".", "\t",
        "-;", "(4+1)", "2 x 2GB", "n/a", "N/A",
        // units and numbers
        "ghz", "GHz", " GHz", "mhz", "MHz", "gb", "GB", " gb", "mb", "MB", "rpm", "rmp", "0", "1", "2", "5", "10",
        "1.5", "2,5", "4.5", "5400", "7200", "10000", "-1", "99999999999999999999", "+", "007",
        // words of the templates
        "turbo", "Turbo", "cache", "Cache", "ddr3", "DDR2", "gddr5", "nVidia", "nvidia", "GeForce", "geforce", "quadro",
        "ion", "AMD", "ati", "ATI", "Intel", "intel", "apple", "via", "arm", "qualcomm", "omap", "mali", "dual",
        "cross", "robson", "cuda", "directx 11", "directx11", "integrated", "led", "matt", "touch", "ultra hd",
        "full hd", "hd+", "qhd", "HD", "ips+", "IPS", "tft", "lcd", "gorilla", "s pen", "retina", "3d", "sata",
        "msata", "msata card", "ssd", "SSD RAID", "ext.", "fusion", "expresscache", "emmc", "hdd", "van", "Van",
        "nincs", "wifi", "802", "lan", "bluetooth", "hdmi", "vga", "e-sata", "expres", "dvd", "blu", "ujjleny", "tv",
        "3g", "akc", "agem", "alza.sk",
        // accented letters and other characters
        "á", "Á", "é", "É", "ő", "Ő", "ű", "Ű", "õ", "û", "ß", "İ", "ﬃ", "😀", "\r", "\n", "'", "\\", "%", "_",
    };
    return list;
}

QString generateText(QRandomGenerator& random)
{
    // bounded(14) excludes 14, so a text has 0 to 13 pieces and can be empty.
    const int n = static_cast<int>(random.bounded(14));
    QString text;
    for (int i = 0; i < n; ++i) {
        // About one piece in six is a single code unit from U+0020 to U+017E, and the others are
        // drawn from the token pool.
        if (random.bounded(6) == 0)
            text += QChar(static_cast<char16_t>(0x20 + random.bounded(0x17f - 0x20)));
        else
            text += tokens()[static_cast<int>(random.bounded(static_cast<int>(tokens().size())))];
    }
    return text;
}

// Renders a text, accepting only SpecFormatError as a failure.
void renderAll(const QString& text)
{
    // Every rendering gets the raw text even when it does not have that rendering's shape. Only
    // SpecFormatError is swallowed, so any other exception fails the test.
    for (auto render : {Build_Processzor, Build_Kijelzo, Build_Memory, Build_Merevlemez, build_GCard,
                        Build_Akkumulator, Build, Build_Numbered}) {
        try {
            render(text);
        } catch (const SpecFormatError&) {
        }
    }
}

using Render = QString (*)(const QString&);

// Every template's result for a text, with the rendering of its kind (nullptr for results
// that are not spec texts).
std::vector<std::pair<QString, Render>> templateAll(const QString& text, const WarehouseKeywords& keywords)
{
    std::vector<std::pair<QString, Render>> specs;
    // Both loops go one past each end of the kinds and modes used by the other tests (0 to 13 and
    // 0 to 2).
    for (int kind = -1; kind <= 13; ++kind)
        specs.emplace_back(Template(text, kind), Build);
    for (int mode = -1; mode <= 3; ++mode)
        specs.emplace_back(Template_Numbered(text, mode), Build_Numbered);
    specs.emplace_back(Template_Processzor(text), Build_Processzor);
    specs.emplace_back(Template_Kijelzo(text), Build_Kijelzo);
    specs.emplace_back(Template_Memory(text), Build_Memory);
    specs.emplace_back(Template_Merevlemez(text), Build_Merevlemez);
    // Merevl leaves the entry's leading position item empty, so "1" is put in front to make a full
    // entry for Build_Merevlemez.
    specs.emplace_back(u"1"_s + Merevl(text), Build_Merevlemez);
    specs.emplace_back(Template_GCard(text), build_GCard);
    // GCard also starts with an empty position item, so "1" fills it in the same way.
    specs.emplace_back(u"1"_s + GCard(text), build_GCard);
    // These three give plain text, not spec texts. They take part in the determinism comparison
    // but are never rendered.
    specs.emplace_back(GetGCardTipus(text), nullptr);
    specs.emplace_back(Template_Akkumulator(text), Build_Akkumulator);
    specs.emplace_back(Template_Nagyraktar(keywords, text), nullptr);
    specs.emplace_back(Remove_Standard_Items(text), nullptr);
    return specs;
}

void renderEach(const std::vector<std::pair<QString, Render>>& specs)
{
    for (const auto& [spec, render] : specs) {
        if (!render)
            continue;
        try {
            render(spec);
        } catch (const SpecFormatError&) {
        }
    }
}

} // namespace

TEST(SpecsFuzz, GeneratedTextsThroughTemplatesAndRenderings)
{
    // The fixed seed makes the 6000 texts the same on every run, so a failure can be reproduced.
    QRandomGenerator random(20240611);
    // The keywords match the pool tokens "agem" and "alza.sk", so the warehouse template sometimes
    // finds a match.
    const WarehouseKeywords keywords({{u"agem"_s, u"Agem.sk|1"_s},
                                      {u"alza.sk"_s, u"Alza|15"_s}});
    for (int i = 0; i < 6000; ++i) {
        const QString text = generateText(random);
        SCOPED_TRACE(text.toStdString());
        renderAll(text);
        renderEach(templateAll(text, keywords));
        // the column routes of the record save and of the readable lists
        for (const char* column : {"processzor", "kijelzo", "memoria", "merevlemez", "grafikus_kartya", "akkumulator",
                                   "usb", "wifi", "operacios_rendszer", "tobbletnyeresegek"}) {
            // This is the save conversion followed by the rendering of what was saved. Each listed
            // column has a save rule, because SaveValueOfColumn throws std::invalid_argument for
            // an unknown column and that exception is not caught here.
            const QString stored = SaveValueOfColumn(QLatin1String(column), text);
            try {
                RenderColumn(QLatin1String(column), stored);
            } catch (const SpecFormatError&) {
            }
        }
        // Stopping at the first fatal failure keeps one broken routine from producing thousands of
        // reports.
        if (HasFatalFailure())
            return;
    }
}

TEST(SpecsFuzz, TemplatesAreDeterministicAndKeepTheirShape)
{
    QRandomGenerator random(7);
    const WarehouseKeywords none;
    for (int i = 0; i < 2000; ++i) {
        const QString text = generateText(random);
        SCOPED_TRACE(text.toStdString());
        // The pairs are compared whole, so both the template output and the chosen rendering must
        // be the same on both runs.
        EXPECT_EQ(templateAll(text, none), templateAll(text, none));
        // texts without delimiters give entries of the fixed item counts
        if (text.contains(QLatin1Char('|')) || text.contains(QLatin1Char('^')))
            continue;
        // The expected counts are six items for a processor spec, three for memory, two for
        // battery and three for a feature, and four for each numbered entry.
        EXPECT_EQ(StringExtract(Template_Processzor(text), QLatin1Char('|')).size(), 6);
        EXPECT_EQ(StringExtract(Template_Memory(text), QLatin1Char('|')).size(), 3);
        EXPECT_EQ(StringExtract(Template_Akkumulator(text), QLatin1Char('|')).size(), 2);
        EXPECT_EQ(StringExtract(Template(text, 4), QLatin1Char('|')).size(), 3);
        for (const QString& entry : StringExtract(Template_Numbered(text, 1), QLatin1Char('^')))
            EXPECT_EQ(StringExtract(entry, QLatin1Char('|')).size(), 4);
    }
}

// A routine that grows with the square of the text length would not finish here.
TEST(SpecsFuzz, LongTexts)
{
    QRandomGenerator random(99);
    const QStringList pieces = {", ", "ghz", " ", "x", "(", ")", "  ", "/", "+", "gb", "dual", "2 x", "cache"};
    QString text;
    // The text grows piece by piece from the list until it is at least 15000 characters long.
    while (text.size() < 15000)
        text += pieces[static_cast<int>(random.bounded(static_cast<int>(pieces.size())))];
    // Each extreme text strains a different pattern: a long run of blanks before one letter,
    // delimiters only, a chain of '+', twenty thousand characters of ", " inside parentheses, and
    // a long gap inside a card name.
    const QStringList texts = {text, QString(20000, QLatin1Char(' ')) + u"x"_s, QString(20000, QLatin1Char('|')),
                               QString(20000, QLatin1Char('^')), QString(10000, QLatin1Char('+')),
                               u"Intel ("_s + QString(10000, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String(", ")) + u"ghz ghz)"_s,
                               u"nVidia GeForce "_s + QString(20000, QLatin1Char(' ')) + u"1GB"_s};
    const WarehouseKeywords none;
    for (const QString& t : texts) {
        const auto specs = templateAll(t, none);
        renderEach(specs);
        // Every template output is also passed through every rendering, not only its own kind's.
        for (const auto& spec : specs)
            renderAll(spec.first);
        renderAll(t);
    }
}
