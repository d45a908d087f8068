/*
 * Builds the HTML product description of one laptop_adatbazis row for a site. Each component
 * section reads its spec column through readProduct and derives icons and a summary from that
 * spec. When the toggle option is on, it also adds a detail table laid out by a DetailRow table.
 * componentSection is the shared frame, and each GenerateLeiras_* function supplies only a
 * Component record naming the column, callbacks, article, fallback and row layout. GenerateLeiras
 * joins the sections in a fixed order, then wraps them in top and bottom modules and appends blogs
 * as the options ask.
 */
#include "core/text/description.h"

#include "core/db/productsource.h"
#include "core/text/productcontent.h"
#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/text/descriptionparts.h"
#include "core/base/textcase.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

using namespace descriptionparts;

// Query text for one column of the row with this id; componentSection uses it to describe a failed
// read in the error report.
QString descriptionSectionSql(const QString& column, const QString& id)
{
    return u"SELECT "_s + column + u" FROM laptop_adatbazis WHERE id="_s + sqlQuote(id)
        + u";"_s;
}

// Query text for the feature columns plus kulonlegessegek, kiegeszitok and akkumulator of one row,
// with the id quoted by sqlQuote.
QString descriptionFeaturesSql(const QString& id)
{
    return u"SELECT wifi, usb, kartyaolvaso, hdmi, vga, webkamera, esata, express_card, bluetooth, lan, "
                          "tv, 3g, ujjlenyomat_olvaso, kulonlegessegek, kiegeszitok, akkumulator FROM laptop_adatbazis "
                          "WHERE id="_s
        + sqlQuote(id) + u";"_s;
}

// The alt text goes through T for the site; flag picks both the sentence and the choice between
// true.png and false.png.
QString HTML_AddTrueOrFalseImage(bool flag, DescriptionInputs& in, const QString& site)
{
    const QString alt = T(in,
                          flag ? u"A készülék rendelkezik ezzel az elemmel"_s
                               : u"A készülék nem rendelkezik ezzel az elemmel"_s,
                          site);
    // The image template with its "<item>" placeholder filled in.
    return u"<img style=\"vertical-align: middle;\" alt=\""_s + alt + u"\" src=\""_s
        + (flag ? u"images/leiras/true.png"_s : u"images/leiras/false.png"_s)
        + u"\" />"_s;
}

// ---- Component sections ------------------------------------------------------------------------

namespace {

// How a detail row reads its item.
enum class RowKind {
    Value,    // flag = item non-empty; the item is shown after the image
    One,      // flag = item equals "1"; image only
    Contains, // flag = item contains the needle (ignoring case); image only
};

// One row of a detail table: label is translated and shown bold, item indexes the specItems of the
// spec or entry, and needle is read only by RowKind::Contains.
struct DetailRow {
    const char* label;
    int item;
    RowKind kind;
    const char* needle = nullptr;
};

const DetailRow kProcessorRows[] = {{"Gyártó", 0, RowKind::Value},       {"Típus", 1, RowKind::Value},
                                    {"Órajel", 2, RowKind::Value},       {"Turbó órajel", 3, RowKind::Value},
                                    {"Magok száma", 4, RowKind::Value},  {"Gyorsítótár", 5, RowKind::Value}};
// Item 6 is read twice, once by the 3D row and once by the IPS row, so an item 6 of "IPS 3D" ticks
// both.
const DetailRow kDisplayRows[] = {{"Méret", 0, RowKind::Value},
                                  {"HD", 1, RowKind::Value},
                                  {"Felbontás", 2, RowKind::Value},
                                  {"LED megvilágítás", 3, RowKind::One},
                                  {"Matt", 4, RowKind::One},
                                  {"TochScreen", 5, RowKind::One},
                                  {"3D", 6, RowKind::Contains, "3d"},
                                  {"IPS", 6, RowKind::Contains, "ips"}};
const DetailRow kMemoryRows[] = {{"Méret", 0, RowKind::Value}, {"Típus", 1, RowKind::Value}, {"Órajel", 2, RowKind::Value}};
// Disk and card entries carry their entry number as item 0, since the templates write "n" before
// the "|"-led piece, so these rows start at item 1.
const DetailRow kDiskRows[] = {{"Méret", 1, RowKind::Value},
                               {"Típus", 2, RowKind::Value},
                               {"Sebesség", 3, RowKind::Value},
                               {"Darabszám", 4, RowKind::Value}};
const DetailRow kCardRows[] = {{"Gyártó", 1, RowKind::Value},          {"Típus", 2, RowKind::Value},
                               {"Memóriaméret", 3, RowKind::Value},    {"Memóriatípus", 4, RowKind::Value},
                               {"Memóriasebesség", 5, RowKind::Value}, {"Darabszám", 6, RowKind::Value}};

// A row array with its length; rowTable takes the length from the array type, so adding a row to a
// k...Rows array needs no count change.
struct RowTable {
    const DetailRow* rows = nullptr;
    int count = 0;
};
template <int N>
constexpr RowTable rowTable(const DetailRow (&rows)[N])
{
    return RowTable{rows, N};
}

// Steps 1 and 2 of a detail block: the show/hide line and the table's opening tag.
QString detailOpening(DescriptionInputs& in, const QString& site, const QString& heading, const QString& anchor,
                      int table)
{
    // The same anchor is both the href target and the argument of show_item, matching the named
    // anchor componentSection puts before the section.
    return u"<p "_s + HTML_AddPStyling1() + u">"_s + T(in, heading, site)
        + u" <a href=\"#"_s + anchor + u"\" onclick=\"show_item('"_s + anchor
        + u"');\">"_s + T(in, u"mutat/elrejt"_s, site) + u"</a></p>"_s
        + u"<table "_s + HTML_AddTableStyling(table) + u">"_s;
}

// Step 3: the header row.
QString detailHeader(DescriptionInputs& in, const QString& site, const QString& firstHeader)
{
    return u"<tr>"_s + u"<th "_s + HTML_AddTHStyling1() + u"><p "_s
        + HTML_AddPStyling1() + u">"_s + firstHeader + u"</p></th>"_s + u"<th "_s
        + HTML_AddTHStyling2() + u"><p "_s + HTML_AddPStyling2() + u">"_s
        + HTML_Strong(T(in, u"Érték"_s, site)) + u"</p></th>"_s + u"</tr>"_s;
}

// Step 4: the rows of one entry; the last one closes the table's bottom border.
QString detailRows(DescriptionInputs& in, const QString& site, const QStringList& items, RowTable table)
{
    QString r;
    for (int i = 0; i < table.count; ++i) {
        const DetailRow& row = table.rows[i];
        const QString value = specItem(items, row.item);
        // Example for kDisplayRows with items "15,6|full hd|1920x1080|1|0|0|IPS": size, HD and
        // resolution show true plus their text, LED is true, Matt and TochScreen are false, 3D is
        // false and IPS is true.
        bool flag = false;
        switch (row.kind) {
        case RowKind::Value: flag = !value.isEmpty(); break;
        case RowKind::One: flag = value == QLatin1String("1"); break;
        case RowKind::Contains: flag = has(value, row.needle); break;
        }
        // Only the last row gets the bottom-border cell stylings, so the table's lower edge is
        // drawn once per entry.
        const bool last = i == table.count - 1;
        r += u"<tr>"_s + u"<td "_s
            + (last ? HTML_AddTDStyling_bottom1() : HTML_AddTDStyling_empty()) + u"><p "_s
            + HTML_AddPStyling1() + u">"_s + HTML_Strong(T(in, QString::fromUtf8(row.label), site))
            + u"</p></td>"_s + u"<td "_s
            + (last ? HTML_AddTDStyling_bottom2() : HTML_AddTDStyling_all()) + u"><p "_s
            + HTML_AddPStyling2() + u">"_s + HTML_AddTrueOrFalseImage(flag, in, site);
        // A Value row whose item is empty still gets the false image followed by a single space.
        if (row.kind == RowKind::Value)
            r += u" "_s + value;
        r += u"</p></td>"_s + u"</tr>"_s;
    }
    return r;
}

// ---- Icons ----

QString processorIcons(const QString& spec)
{
    const QStringList items = specItems(spec);
    const QString maker = specItem(items, 0);
    QString icon;
    // The maker tests are separate ifs, and the nvidia and amd branches restart from
    // iconTemplate(). For a maker naming several vendors, the last match decides the icon, in the
    // order intel, nvidia, amd.
    if (has(maker, "intel")) {
        icon = iconTemplate();
        const QString type = specItem(items, 1);
        if (has(type, "i7"))
            icon = fillIcon(icon, u"images/leiras/intel_i7.png"_s, u"intel+i7"_s);
        if (has(type, "i5"))
            icon = fillIcon(icon, u"images/leiras/intel_i5.png"_s, u"intel+i5"_s);
        if (has(type, "i3"))
            icon = fillIcon(icon, u"images/leiras/intel_i3.png"_s, u"intel+i3"_s);
        // The generic intel fill runs in every intel case, after the i7, i5 and i3 fills, on the
        // icon text they produced.
        icon = fillIcon(icon, u"images/leiras/intel.png"_s, u"intel"_s);
    }
    if (has(maker, "nvidia")) {
        icon = iconTemplate();
        if (has(specItem(items, 1), "tegra"))
            icon = fillIcon(icon, u"images/leiras/nvidia_tegra.png"_s, u"nvidia+tegra"_s);
        else
            icon = fillIcon(icon, u"images/leiras/nvidia.png"_s, u"nvidia"_s);
    }
    if (has(maker, "amd"))
        icon = fillIcon(iconTemplate(), u"images/leiras/amd.png"_s, u"amd"_s);
    return icon;
}

QString displayIcons(const QString& spec)
{
    const QStringList items = specItems(spec);
    const QString hd = specItem(items, 1);
    QString icon;
    // The HD class is compared whole, ignoring a-z case: "Full HD" matches, while "Full HD+" gets
    // no HD icon.
    if (equalsIgnoreCaseAscii(hd, u"ultra hd"_s))
        icon = fillIcon(iconTemplate(), u"images/leiras/ultrahd.png"_s, u"ultra+hd"_s);
    if (equalsIgnoreCaseAscii(hd, u"full hd"_s))
        icon = fillIcon(iconTemplate(), u"images/leiras/fullhd.png"_s, u"full+hd"_s);
    if (has(specItem(items, 6), "3d")) {
        // The 3D link is separated by two line breaks only when an HD icon comes before it.
        if (!icon.isEmpty())
            icon += u"<br /><br />"_s;
        icon += iconLink(u"3d"_s, u"images/leiras/3d.png"_s);
    }
    return icon;
}

QString noIcons(const QString&)
{
    return QString();
}

QString diskIcons(const QString& spec)
{
    bool ssd = false;
    // Any entry whose type, item 2, contains "ssd" sets the flag, so two SSD entries still give a
    // single SSD icon.
    for (const QString& entry : specEntries(spec))
        if (has(specItem(specItems(entry), 2), "ssd"))
            ssd = true;
    return ssd ? fillIcon(iconTemplate(), u"images/leiras/ssd.png"_s, u"ssd"_s) : QString();
}

QString cardIcons(const QString& spec)
{
    // Only the first card entry decides the icons. value(0) gives an empty entry when the spec has
    // none, and the maker test below then returns an empty string.
    const QStringList items = specItems(specEntries(spec).value(0));
    const QString maker = specItem(items, 1);
    if (!has(maker, "nvidia") && !has(maker, "amd") && !has(maker, "intel"))
        return QString();
    QString icon = iconTemplate();
    // Unlike processorIcons, these fills all act on one icon text, so a maker naming several
    // vendors has each matching fill applied in turn.
    if (has(maker, "nvidia"))
        icon = fillIcon(icon, u"images/leiras/nvidia.png"_s, u"nvidia"_s);
    if (has(maker, "amd")) {
        const QString type = specItem(items, 2);
        if (has(type, "radeon"))
            icon = fillIcon(icon, u"images/leiras/amd_radeon.png"_s, u"amd+radeon"_s);
        if (has(type, "firepro"))
            icon = fillIcon(icon, u"images/leiras/amd_firepro.png"_s, u"amd+firepro"_s);
        icon = fillIcon(icon, u"images/leiras/amd.png"_s, u"amd"_s);
    }
    if (has(maker, "intel"))
        icon = fillIcon(icon, u"images/leiras/intel.png"_s, u"intel"_s);
    return icon;
}

QString opticalIcons(const QString& spec)
{
    // A type containing "blu" gets the Blu-ray icon; any other drive gets none.
    if (has(specItem(specItems(spec), 1), "blu"))
        return fillIcon(iconTemplate(), u"images/leiras/bluray.png"_s, u"blu-ray"_s);
    return QString();
}

// ---- The frame of the component sections ----

struct Component {
    const char* column;
    const char* anchor; // "" for none
    const char* title;
    // Called with the column's spec text, which is empty when the row is missing; summary below is
    // called the same way.
    QString (*icons)(const QString& spec);
    QString (*summary)(const QString& spec);
    // When set, a link to this article is appended after the summary, and fallback is then never
    // used.
    std::optional<Article> article;
    const char* fallback; // the text when the summary is empty; nullptr for none
    int table;            // -1: no detail block
    const char* heading;
    const char* firstHeader; // single-entry tables
    // Non-null makes the detail block repeat a numbered header and rows for each spec entry; when
    // null, firstHeader heads a single table over the whole spec.
    const char* entryName;   // multi-entry tables: the header of each entry
    RowTable rows;
};

QString componentSection(DescriptionInputs& in, const QString& id, const QString& site, const Component& c)
{
    keepAlive(in);
    const QString column = QString::fromLatin1(c.column);
    const QString anchor = QString::fromLatin1(c.anchor);
    const QString title = T(in, QString::fromUtf8(c.title), site);
    QString icons;
    QString summary;
    QString detail;
    try {
        // A missing row leaves the spec empty, so icons and summary are computed from an empty
        // text and no detail block is built.
        const std::optional<ProductRecord> row = readProduct(in, id);
        const QString spec = row ? row->value(column) : QString();
        icons = c.icons(spec);
        summary = c.summary(spec);
        // GenerateLeiras prepends toggleScript() under this same option, and the block's show/hide
        // link calls show_item. Without the option, no block is built.
        if (c.table >= 0 && in.options.appendToggleScript && row) {
            QString block = detailOpening(in, site, QString::fromUtf8(c.heading), anchor, c.table);
            if (c.entryName) {
                const QStringList entries = specEntries(spec);
                // Example: a disk spec of two entries gives the headers "1. Merevlemez" and "2.
                // Merevlemez", each followed by its own rows, inside one table.
                for (qsizetype i = 0; i < entries.size(); ++i) {
                    const QString header = QString::number(i + 1) + u". "_s
                        + HTML_Strong(T(in, QString::fromUtf8(c.entryName), site));
                    block += detailHeader(in, site, header);
                    block += detailRows(in, site, specItems(entries[i]), c.rows);
                }
            } else {
                block += detailHeader(in, site, HTML_Strong(T(in, QString::fromUtf8(c.firstHeader), site)));
                block += detailRows(in, site, specItems(spec), c.rows);
            }
            block += u"</table>"_s;
            // detail is assigned only after the whole block is built, so a failure part way
            // through leaves no half table.
            detail = block;
        }
    } catch (const SqlError&) {
        reportFailure(in, descriptionSectionSql(column, id));
    } catch (const SpecFormatError&) {
        reportFailure(in, descriptionSectionSql(column, id));
    }

    QString text = summary;
    // An article link is added even to an empty summary; the fallback replaces the text only when
    // there is no article and the summary is empty.
    if (c.article)
        text += AddLink(articleText(*c.article), site);
    else if (summary.isEmpty() && c.fallback)
        text = T(in, QString::fromUtf8(c.fallback), site);

    QString r;
    // The optical drive section has an empty anchor and so gets no named anchor.
    if (!anchor.isEmpty())
        r += u"<a name=\""_s + anchor + u"\"></a>"_s;
    r += GetVar(u"megnevezes_szoveg"_s, site) + title + icons
        + GetVar(u"megnevezes_leiras"_s, site) + text;
    if (!detail.isEmpty())
        r += u"<br />"_s + detail;
    r += GetVar(u"leiras_szoveg"_s, site);
    return r;
}

} // namespace

QString GenerateLeiras_Processzor(DescriptionInputs& in, const QString& id, const QString& site)
{
    // Built once, on the first call; the processor has a single entry, so firstHeader is set and
    // entryName is left null.
    static const Component c{"processzor", "cpu",     "Processzor", processorIcons, Build_Processzor, Article::Processor,
                             nullptr,      0,         "CPU részletei:", "CPU",        nullptr,          rowTable(kProcessorRows)};
    return componentSection(in, id, site, c);
}

QString GenerateLeiras_Kijelzo(DescriptionInputs& in, const QString& id, const QString& site)
{
    static const Component c{"kijelzo", "display", "Kijelzõ", displayIcons, Build_Kijelzo, std::nullopt,
                             nullptr,   1,         "Kijelzõ részletei:", "Kijelzõ", nullptr, rowTable(kDisplayRows)};
    return componentSection(in, id, site, c);
}

QString GenerateLeiras_Memory(DescriptionInputs& in, const QString& id, const QString& site)
{
    static const Component c{"memoria", "memory", "Memória", noIcons, Build_Memory, std::nullopt,
                             nullptr,   2,        "Memória részletei:", "Memória", nullptr, rowTable(kMemoryRows)};
    return componentSection(in, id, site, c);
}

QString GenerateLeiras_Merevlemez(DescriptionInputs& in, const QString& id, const QString& site)
{
    // The disk and graphics sections set entryName instead of firstHeader, giving one header per
    // spec entry.
    static const Component c{"merevlemez", "hdd", "Merevlemez", diskIcons, Build_Merevlemez, Article::HardDisk,
                             nullptr,      3,     "Merevlemez részletei:", nullptr, "Merevlemez", rowTable(kDiskRows)};
    return componentSection(in, id, site, c);
}

QString GenerateLeiras_GCard(DescriptionInputs& in, const QString& id, const QString& site)
{
    static const Component c{"grafikus_kartya", "gcard", "Grafikus kártya", cardIcons, build_GCard, Article::Graphics,
                             nullptr, 4, "Grafikus kártya részletei:", nullptr, "Grafikus kártya", rowTable(kCardRows)};
    return componentSection(in, id, site, c);
}

QString GenerateLeiras_OptikaiMeghajto(DescriptionInputs& in, const QString& id, const QString& site)
{
    // Table -1 disables the detail block; "Optikai meghajtó nélkül" is shown when Build gives an
    // empty summary.
    static const Component c{"optikai_meghajto", "", "Optikai meghajtó", opticalIcons, Build, std::nullopt,
                             "Optikai meghajtó nélkül", -1, nullptr, nullptr, nullptr, RowTable{}};
    return componentSection(in, id, site, c);
}

// ---- The whole description ---------------------------------------------------------------

QString GenerateLeiras(DescriptionInputs& in, const QString& id, const QString& site)
{
    keepAlive(in);
    QString description;
    // The toggle script is added once, before every section, under the same option that enables
    // the detail blocks.
    if (in.options.appendToggleScript)
        description = toggleScript();
    description += GenerateLeiras_Processzor(in, id, site);
    description += GenerateLeiras_Kijelzo(in, id, site);
    description += GenerateLeiras_Memory(in, id, site);
    description += GenerateLeiras_Merevlemez(in, id, site);
    description += GenerateLeiras_GCard(in, id, site);
    description += GenerateLeiras_OptikaiMeghajto(in, id, site);
    description += GenerateLeiras_EgyebJellemzok(in, id, site);
    description += GenerateLeiras_OperaciosRendszer(in, id, site);
    description += GenerateLeiras_Billentyuzet(in, id, site);
    description += GenerateLeiras_Keszlet(in, id, site);
    description += GenerateLeiras_Garancia(in, id, site);
    if (in.options.addModules) {
        const QString top = GenerateLeiras_Modules(in, id, site, u"top"_s);
        const QString bottom = GenerateLeiras_Modules(in, id, site, u"bottom"_s);
        // The top modules go before everything, the toggle script included, and the bottom modules
        // go after the last section.
        description = top + description + bottom;
    }
    // Blogs are appended after the bottom modules when both options are set.
    if (in.options.addBlogs)
        description += GenerateLeiras_Blogs(in, id, site);
    return description;
}

} // namespace vornelda
