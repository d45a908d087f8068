#include "core/text/description.h"

#include "core/catalog/productsource.h"
#include "core/content/productcontent.h"
#include "core/db/connection.h"
#include "core/db/conventions.h"
#include "core/db/errorreport.h"
#include "core/seams/prompter.h"
#include "core/shopexport/exportrun.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/text/descriptionparts.h"
#include "core/text/textcase.h"

#include <optional>

namespace vornelda {

using namespace descriptionparts;

// ---- Shared helpers ------------------------------------------------------------------------

namespace descriptionparts {

void reportFailure(DescriptionInputs& in, const QString& sql)
{
    in.prompter.message(shortQueryErrorText(sql) + QStringLiteral("\r\r"));
}

std::optional<ProductRecord> readProduct(DescriptionInputs& in, const QString& id)
{
    return in.products.product(id);
}

QStringList specItems(const QString& text)
{
    return StringExtract(text, GetItemDelimiter());
}

QStringList specEntries(const QString& text)
{
    return StringExtract(text, GetEntryDelimiter());
}

bool has(const QString& text, const char* part)
{
    return containsIgnoreCaseAscii(text, QString::fromUtf8(part));
}

} // namespace descriptionparts

QString descriptionSectionSql(const QString& column, const QString& id)
{
    return QStringLiteral("SELECT ") + column + QStringLiteral(" FROM laptop_adatbazis WHERE id=") + sqlQuote(id)
        + QStringLiteral(";");
}

QString descriptionFeaturesSql(const QString& id)
{
    return QStringLiteral("SELECT wifi, usb, kartyaolvaso, hdmi, vga, webkamera, esata, express_card, bluetooth, lan, "
                          "tv, 3g, ujjlenyomat_olvaso, kulonlegessegek, kiegeszitok, akkumulator FROM laptop_adatbazis "
                          "WHERE id=")
        + sqlQuote(id) + QStringLiteral(";");
}

QString HTML_AddTrueOrFalseImage(bool flag, DescriptionInputs& in, const QString& site)
{
    const QString alt = T(in,
                          flag ? QStringLiteral("A készülék rendelkezik ezzel az elemmel")
                               : QStringLiteral("A készülék nem rendelkezik ezzel az elemmel"),
                          site);
    // The image template with its "<item>" placeholder filled in.
    return QStringLiteral("<img style=\"vertical-align: middle;\" alt=\"") + alt + QStringLiteral("\" src=\"")
        + (flag ? QStringLiteral("images/leiras/true.png") : QStringLiteral("images/leiras/false.png"))
        + QStringLiteral("\" />");
}

DescriptionInputs descriptionInputs(ExportRun& run)
{
    DescriptionOptions options;
    options.appendToggleScript = run.options().appendToggleScript;
    options.addModules = run.options().addModules;
    options.addBlogs = run.options().addBlogs;
    return DescriptionInputs{run.products(),
                             run.content(),
                             run.prompter(),
                             [&run](const QString& text, const QString& site) { return run.translate(text, site); },
                             options,
                             [&run] { run.keepAlive(); }};
}

// ---- Component sections ------------------------------------------------------------------------

namespace {

// How a detail row reads its item.
enum class RowKind {
    Value,    // flag = item non-empty; the item is shown after the image
    One,      // flag = item equals "1"; image only
    Contains, // flag = item contains the needle (ignoring case); image only
};

struct DetailRow {
    const char* label;
    int item;
    RowKind kind;
    const char* needle = nullptr;
};

const DetailRow kProcessorRows[] = {{"Gyártó", 0, RowKind::Value},       {"Típus", 1, RowKind::Value},
                                    {"Órajel", 2, RowKind::Value},       {"Turbó órajel", 3, RowKind::Value},
                                    {"Magok száma", 4, RowKind::Value},  {"Gyorsítótár", 5, RowKind::Value}};
const DetailRow kDisplayRows[] = {{"Méret", 0, RowKind::Value},
                                  {"HD", 1, RowKind::Value},
                                  {"Felbontás", 2, RowKind::Value},
                                  {"LED megvilágítás", 3, RowKind::One},
                                  {"Matt", 4, RowKind::One},
                                  {"TochScreen", 5, RowKind::One},
                                  {"3D", 6, RowKind::Contains, "3d"},
                                  {"IPS", 6, RowKind::Contains, "ips"}};
const DetailRow kMemoryRows[] = {{"Méret", 0, RowKind::Value}, {"Típus", 1, RowKind::Value}, {"Órajel", 2, RowKind::Value}};
const DetailRow kDiskRows[] = {{"Méret", 1, RowKind::Value},
                               {"Típus", 2, RowKind::Value},
                               {"Sebesség", 3, RowKind::Value},
                               {"Darabszám", 4, RowKind::Value}};
const DetailRow kCardRows[] = {{"Gyártó", 1, RowKind::Value},          {"Típus", 2, RowKind::Value},
                               {"Memóriaméret", 3, RowKind::Value},    {"Memóriatípus", 4, RowKind::Value},
                               {"Memóriasebesség", 5, RowKind::Value}, {"Darabszám", 6, RowKind::Value}};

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
    return QStringLiteral("<p ") + HTML_AddPStyling1() + QStringLiteral(">") + T(in, heading, site)
        + QStringLiteral(" <a href=\"#") + anchor + QStringLiteral("\" onclick=\"show_item('") + anchor
        + QStringLiteral("');\">") + T(in, QStringLiteral("mutat/elrejt"), site) + QStringLiteral("</a></p>")
        + QStringLiteral("<table ") + HTML_AddTableStyling(table) + QStringLiteral(">");
}

// Step 3: the header row.
QString detailHeader(DescriptionInputs& in, const QString& site, const QString& firstHeader)
{
    return QStringLiteral("<tr>") + QStringLiteral("<th ") + HTML_AddTHStyling1() + QStringLiteral("><p ")
        + HTML_AddPStyling1() + QStringLiteral(">") + firstHeader + QStringLiteral("</p></th>") + QStringLiteral("<th ")
        + HTML_AddTHStyling2() + QStringLiteral("><p ") + HTML_AddPStyling2() + QStringLiteral(">")
        + HTML_Strong(T(in, QStringLiteral("Érték"), site)) + QStringLiteral("</p></th>") + QStringLiteral("</tr>");
}

// Step 4: the rows of one entry; the last one closes the table's bottom border.
QString detailRows(DescriptionInputs& in, const QString& site, const QStringList& items, RowTable table)
{
    QString r;
    for (int i = 0; i < table.count; ++i) {
        const DetailRow& row = table.rows[i];
        const QString value = specItem(items, row.item);
        bool flag = false;
        switch (row.kind) {
        case RowKind::Value: flag = !value.isEmpty(); break;
        case RowKind::One: flag = value == QLatin1String("1"); break;
        case RowKind::Contains: flag = has(value, row.needle); break;
        }
        const bool last = i == table.count - 1;
        r += QStringLiteral("<tr>") + QStringLiteral("<td ")
            + (last ? HTML_AddTDStyling_bottom1() : HTML_AddTDStyling_empty()) + QStringLiteral("><p ")
            + HTML_AddPStyling1() + QStringLiteral(">") + HTML_Strong(T(in, QString::fromUtf8(row.label), site))
            + QStringLiteral("</p></td>") + QStringLiteral("<td ")
            + (last ? HTML_AddTDStyling_bottom2() : HTML_AddTDStyling_all()) + QStringLiteral("><p ")
            + HTML_AddPStyling2() + QStringLiteral(">") + HTML_AddTrueOrFalseImage(flag, in, site);
        if (row.kind == RowKind::Value)
            r += QStringLiteral(" ") + value;
        r += QStringLiteral("</p></td>") + QStringLiteral("</tr>");
    }
    return r;
}

// ---- Icons ----

QString processorIcons(const QString& spec)
{
    const QStringList items = specItems(spec);
    const QString maker = specItem(items, 0);
    QString icon;
    if (has(maker, "intel")) {
        icon = iconTemplate();
        const QString type = specItem(items, 1);
        if (has(type, "i7"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/intel_i7.png"), QStringLiteral("intel+i7"));
        if (has(type, "i5"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/intel_i5.png"), QStringLiteral("intel+i5"));
        if (has(type, "i3"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/intel_i3.png"), QStringLiteral("intel+i3"));
        icon = fillIcon(icon, QStringLiteral("images/leiras/intel.png"), QStringLiteral("intel"));
    }
    if (has(maker, "nvidia")) {
        icon = iconTemplate();
        if (has(specItem(items, 1), "tegra"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/nvidia_tegra.png"), QStringLiteral("nvidia+tegra"));
        else
            icon = fillIcon(icon, QStringLiteral("images/leiras/nvidia.png"), QStringLiteral("nvidia"));
    }
    if (has(maker, "amd"))
        icon = fillIcon(iconTemplate(), QStringLiteral("images/leiras/amd.png"), QStringLiteral("amd"));
    return icon;
}

QString displayIcons(const QString& spec)
{
    const QStringList items = specItems(spec);
    const QString hd = specItem(items, 1);
    QString icon;
    if (equalsIgnoreCaseAscii(hd, QStringLiteral("ultra hd")))
        icon = fillIcon(iconTemplate(), QStringLiteral("images/leiras/ultrahd.png"), QStringLiteral("ultra+hd"));
    if (equalsIgnoreCaseAscii(hd, QStringLiteral("full hd")))
        icon = fillIcon(iconTemplate(), QStringLiteral("images/leiras/fullhd.png"), QStringLiteral("full+hd"));
    if (has(specItem(items, 6), "3d")) {
        if (!icon.isEmpty())
            icon += QStringLiteral("<br /><br />");
        icon += iconLink(QStringLiteral("3d"), QStringLiteral("images/leiras/3d.png"));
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
    for (const QString& entry : specEntries(spec))
        if (has(specItem(specItems(entry), 2), "ssd"))
            ssd = true;
    return ssd ? fillIcon(iconTemplate(), QStringLiteral("images/leiras/ssd.png"), QStringLiteral("ssd")) : QString();
}

QString cardIcons(const QString& spec)
{
    const QStringList items = specItems(specEntries(spec).value(0));
    const QString maker = specItem(items, 1);
    if (!has(maker, "nvidia") && !has(maker, "amd") && !has(maker, "intel"))
        return QString();
    QString icon = iconTemplate();
    if (has(maker, "nvidia"))
        icon = fillIcon(icon, QStringLiteral("images/leiras/nvidia.png"), QStringLiteral("nvidia"));
    if (has(maker, "amd")) {
        const QString type = specItem(items, 2);
        if (has(type, "radeon"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/amd_radeon.png"), QStringLiteral("amd+radeon"));
        if (has(type, "firepro"))
            icon = fillIcon(icon, QStringLiteral("images/leiras/amd_firepro.png"), QStringLiteral("amd+firepro"));
        icon = fillIcon(icon, QStringLiteral("images/leiras/amd.png"), QStringLiteral("amd"));
    }
    if (has(maker, "intel"))
        icon = fillIcon(icon, QStringLiteral("images/leiras/intel.png"), QStringLiteral("intel"));
    return icon;
}

QString opticalIcons(const QString& spec)
{
    if (has(specItem(specItems(spec), 1), "blu"))
        return fillIcon(iconTemplate(), QStringLiteral("images/leiras/bluray.png"), QStringLiteral("blu-ray"));
    return QString();
}

// ---- The frame of the component sections ----

struct Component {
    const char* column;
    const char* anchor; // "" for none
    const char* title;
    QString (*icons)(const QString& spec);
    QString (*summary)(const QString& spec);
    std::optional<Article> article;
    const char* fallback; // the text when the summary is empty; nullptr for none
    int table;            // -1: no detail block
    const char* heading;
    const char* firstHeader; // single-entry tables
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
        const std::optional<ProductRecord> row = readProduct(in, id);
        const QString spec = row ? row->value(column) : QString();
        icons = c.icons(spec);
        summary = c.summary(spec);
        if (c.table >= 0 && in.options.appendToggleScript && row) {
            QString block = detailOpening(in, site, QString::fromUtf8(c.heading), anchor, c.table);
            if (c.entryName) {
                const QStringList entries = specEntries(spec);
                for (qsizetype i = 0; i < entries.size(); ++i) {
                    const QString header = QString::number(i + 1) + QStringLiteral(". ")
                        + HTML_Strong(T(in, QString::fromUtf8(c.entryName), site));
                    block += detailHeader(in, site, header);
                    block += detailRows(in, site, specItems(entries[i]), c.rows);
                }
            } else {
                block += detailHeader(in, site, HTML_Strong(T(in, QString::fromUtf8(c.firstHeader), site)));
                block += detailRows(in, site, specItems(spec), c.rows);
            }
            block += QStringLiteral("</table>");
            detail = block;
        }
    } catch (const SqlError&) {
        reportFailure(in, descriptionSectionSql(column, id));
    } catch (const SpecFormatError&) {
        reportFailure(in, descriptionSectionSql(column, id));
    }

    QString text = summary;
    if (c.article)
        text += AddLink(articleText(*c.article), site);
    else if (summary.isEmpty() && c.fallback)
        text = T(in, QString::fromUtf8(c.fallback), site);

    QString r;
    if (!anchor.isEmpty())
        r += QStringLiteral("<a name=\"") + anchor + QStringLiteral("\"></a>");
    r += GetVar(QStringLiteral("megnevezes_szoveg"), site) + title + icons
        + GetVar(QStringLiteral("megnevezes_leiras"), site) + text;
    if (!detail.isEmpty())
        r += QStringLiteral("<br />") + detail;
    r += GetVar(QStringLiteral("leiras_szoveg"), site);
    return r;
}

} // namespace

QString GenerateLeiras_Processzor(DescriptionInputs& in, const QString& id, const QString& site)
{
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
    static const Component c{"optikai_meghajto", "", "Optikai meghajtó", opticalIcons, Build, std::nullopt,
                             "Optikai meghajtó nélkül", -1, nullptr, nullptr, nullptr, RowTable{}};
    return componentSection(in, id, site, c);
}

// ---- The whole description ---------------------------------------------------------------

QString GenerateLeiras(DescriptionInputs& in, const QString& id, const QString& site)
{
    keepAlive(in);
    QString description;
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
        const QString top = GenerateLeiras_Modules(in, id, site, QStringLiteral("top"));
        const QString bottom = GenerateLeiras_Modules(in, id, site, QStringLiteral("bottom"));
        description = top + description + bottom;
    }
    if (in.options.addBlogs)
        description += GenerateLeiras_Blogs(in, id, site);
    return description;
}

QString GenerateLeiras(ExportRun& run, const QString& id, const QString& site)
{
    DescriptionInputs in = descriptionInputs(run);
    return GenerateLeiras(in, id, site);
}

} // namespace vornelda
