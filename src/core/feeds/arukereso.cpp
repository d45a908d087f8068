/*
 * Builds the arukereso CSV feed and supplies field routines, the product address and the
 * description rewriting that the argep feed reuses. Each line is ten values produced in header
 * order by arukeresoValues and joined by csvFeedLine. ArukeresoFeed::write opens a CsvFeedSink on
 * arukereso.csv in the site's folder and lets runFeed drive it product by product. Descriptions
 * come from the run-shared FeedDescriptions. RewriteDescriptionForFeeds swaps article paragraphs
 * for link texts, makes picture paths absolute, collapses runs of spaces and prefixes a fixed
 * style block and the toggle script.
 */
#include "core/feeds/arukereso.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"
#include "core/categories/categories.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/feeddescriptions.h"
#include "core/feeds/feedframe.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/shopexport/productexport.h"
#include "core/text/descriptionstyle.h"
#include "core/text/productname.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& arukeresoHeaderNames()
{
    // Same order as the fields of arukeresoValues, so header column c labels value c.
    static const QStringList names = {u"manufacturer"_s,  u"name"_s,          u"category"_s,      u"product_url"_s,
                                      u"price"_s,         u"image_url"_s,     u"description"_s,   u"delivery_time"_s,
                                      u"delivery_cost"_s, u"product_number"_s};
    return names;
}

QString Generate_Arukereso_header()
{
    return csvFeedLine(arukeresoHeaderNames());
}

QString Generate_Arukereso_manufacturer(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id));
    return row ? trimBlanks(row->value(u"gyarto"_s)) : QString();
}

QString Generate_Arukereso_name(ExportRun& run, const QString& id, const QString& site)
{
    // The name is tipusmegnevezes + " - " + the generated product name + ", " + accessories. For
    // example, "Laptop", "Dell E7450" and "bag;mouse" give "Laptop - Dell E7450, bag,mouse".
    const auto row = feedProduct(run, id, feedFieldSql(u"tipusmegnevezes, kiegeszitok"_s, id));
    if (!row)
        return QString();
    QString accessories = trimBlanks(row->value(u"kiegeszitok"_s));
    // Semicolons between accessories become commas; the text is trimmed again after the swap.
    accessories.replace(QLatin1Char(';'), QLatin1Char(','));
    accessories = trimBlanks(accessories);
    QString name = Termeknev_generator(run.products(), run.prompter(), id, site);
    // Appended only when present, so an empty accessory list leaves no trailing ", ".
    if (!accessories.isEmpty())
        name += u", "_s + accessories;
    // tipusmegnevezes is taken as stored, untrimmed, unlike the accessories.
    return row->value(u"tipusmegnevezes"_s) + u" - "_s + name;
}

QString Generate_Arukereso_category(ExportRun&, const QString&, const QString&)
{
    // Every product gets the same category path.
    return u"Fõoldal>Számítógép>Notebook"_s;
}

namespace {
QString withSlash(const QString& address)
{
    // A slash is added only when missing, so "abc" and "abc/" both give "abc/".
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}
} // namespace

QString feedProductAddress(ExportRun& run, const QString& id, const QString& site, const QString& source)
{
    QString code = Generate_product_sku(run, id, site);
    // The tracking code is the product code with '/' turned to '-' and lower-cased. For example,
    // "123/Dell" becomes "123-dell".
    code.replace(QLatin1Char('/'), QLatin1Char('-'));
    code = lowerAscii(code);
    const QString base = withSlash(GetSiteURL(site));
    const QString section = GetCategoryURL(QString(), GetMainCategory(run, id));
    const QString slug = Generate_slug(run, id, site);
    // The result is base + category section + "/" + slug +
    // "-elado/?utm_source=<source>&utm_medium=<code>&utm_campaign=konverzio".
    return base + section + QLatin1Char('/') + slug + u"-elado"_s + u"/?utm_source="_s + source + u"&utm_medium="_s
        + code + u"&utm_campaign=konverzio"_s;
}

QString Generate_Arukereso_product_url(ExportRun& run, const QString& id, const QString& site)
{
    return feedProductAddress(run, id, site, u"arukereso"_s);
}

QString Generate_Arukereso_price(ExportRun& run, const QString& id, const QString& site)
{
    return run.prices().Generate_price_with_tax(id, site, false, true);
}

QString Generate_Arukereso_image_url(ExportRun& run, const QString& id, const QString& site)
{
    // The site address with one trailing slash, a fixed images path, then the product's full image
    // file name.
    return withSlash(GetSiteURL(site)) + u"images/stories/virtuemart/product/"_s
        + Generate_product_full_image(run, id, site);
}

QString feedDescriptionStyle()
{
    // Selector and declaration pairs, turned into one style block by the lambda below.
    static const char* const rules[][2] = {
        {"#megnevezes", "display: table-cell; width: 135px; clear: none; background-color: #333;"},
        {"#megnevezes_szoveg", "font-size: 12px; line-height: 15px; color: #ccc; width: 135px; margin-left: 5px; "
                               "font-family: 'Federo', Arial, sans-serif;"},
        {"#leiras", "display: table-cell; clear: none; width: auto;"},
        {"#leiras_szoveg", "font-size: 14px; color: #686868; text-align: justify; margin-left: 15px; font-family: "
                           "'Federo', Arial, sans-serif; line-height: 16px;"},
        {"#sor", "display: block; width: 100%; border-width: 1px; border-top-style: solid;"},
        {"#item_detail_text",
         "font-size: 12px; line-height: 15px; margin-left: 15px; font-family: 'Federo', Arial, sans-serif;"},
        {".table_main_custom",
         "width: 400px; margin-left: 15px; margin-bottom: 5px; display: none; border-top-width: 2px; "
         "border-left-width: 2px; border-right-width: 1px; border-bottom-width: 1px; border-style: solid; "
         "border-color: black;"},
        {"#table_th_custom1", "width: 150px; background-color: #151515; font-color: #fff; border-style: solid; "
                              "border-color: black; border-top-width: 0px; border-left-width: 0px; "
                              "border-right-width: 0px; border-bottom-width: 1px;"},
        {"#table_th_custom2", "width: 250px; background-color: #151515; font-color: #fff; border-style: solid; "
                              "border-color: black; border-top-width: 0px; border-left-width: 1px; "
                              "border-right-width: 0px; border-bottom-width: 1px;"},
        {"#item_item_text", "font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', "
                            "Arial, sans-serif; line-height: 16px;"},
        {"#table_td_custom1", "border-style: solid; border-color: black; border-top-width: 0px; border-left-width: "
                              "0px; border-right-width: 0px; border-bottom-width: 0px;"},
        {"#table_td_custom2", "border-style: solid; border-color: black; border-top-width: 0px; border-left-width: "
                              "1px; border-right-width: 0px; border-bottom-width: 0px;"},
        {"#table_td_custom3", "border-style: solid; border-color: black; border-top-width: 0px; border-left-width: "
                              "0px; border-right-width: 0px; border-bottom-width: 0px;"},
        {"#table_td_custom4", "border-style: solid; border-color: black; border-top-width: 0px; border-left-width: "
                              "1px; border-right-width: 0px; border-bottom-width: 0px;"},
    };
    // Built once on first use. Each rule becomes "selector { declarations }" with no separator
    // between rules.
    static const QString style = [] {
        QString s = u"<style type=\"text/css\">"_s;
        for (const auto& rule : rules)
            s += QString::fromUtf8(rule[0]) + u" { "_s + QString::fromUtf8(rule[1]) + u" }"_s;
        s += u"</style>"_s;
        return s;
    }();
    return style;
}

namespace {
// The article paragraphs and what the comparison sites get instead.
const QList<std::pair<QString, QString>>& articleRewrites()
{
    // Built once with the hu site address, whatever site later asks. The last two pairs have empty
    // replacements, so those paragraphs are dropped.
    static const QList<std::pair<QString, QString>> list = [] {
        const QString u = GetSiteURL(u"hu"_s);
        return QList<std::pair<QString, QString>>{
            {articleText(Article::Processor),
             u"<br /><br />A laptop processzorok teljesítményérõl szóló összefoglalót  <a href=\""_s + u
                 + u"/laptop-processzor?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg"_s},
            {articleText(Article::HardDisk),
             u"<br /><br />A laptop winchester-rõl szóló összefoglaló leírást  <a href=\""_s + u
                 + u"/laptop-winchester?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg"_s},
            {articleText(Article::Graphics),
             u"<br /><br />A laptop grafikus kártyák összehasonlító elemzését  <a href=\""_s + u
                 + u"/grafikus-kartyak?tmpl=component\" target=\"_blank\">itt</a> tekintheti meg."_s},
            {articleText(Article::Windows),
             u"<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg  <a href=\""_s + u
                 + u"/blog/77-10-ok-windows-8?tmpl=component\" target=\"_blank\">cikkünket</a>"_s},
            {articleText(Article::PixelGuarantee), QString()},
            {articleText(Article::Accessories), QString()},
        };
    }();
    return list;
}
} // namespace

namespace {
// Where the next two spaces in a row start at or after `from`, or -1.
qsizetype nextSpaceRun(const QChar* data, qsizetype size, qsizetype from)
{
    // Stopping at i + 1 < size keeps the pair check inside the text. Text shorter than two
    // characters gives -1.
    for (qsizetype i = from; i + 1 < size; ++i)
        if (data[i] == QLatin1Char(' ') && data[i + 1] == QLatin1Char(' '))
            return i;
    return -1;
}

// Appends `text` with two spaces becoming one until none are left: every run of spaces
// becomes one space.
void appendCollapsingSpaces(QString& out, const QString& text)
{
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    // The text up to each run and the run's first space go over in one piece.
    qsizetype from = 0;
    // Trace for "a   b": the run starts at 1, "a " is appended, and from skips to 4; no run
    // remains, so "b" follows, giving "a b".
    for (qsizetype run = nextSpaceRun(data, size, 0); run >= 0; run = nextSpaceRun(data, size, from)) {
        out.append(data + from, run + 1 - from);
        from = run + 2;
        while (from < size && data[from] == QLatin1Char(' '))
            ++from;
    }
    out.append(data + from, size - from);
}
} // namespace

QString RewriteDescriptionForFeeds(const QString& description, const QString& site)
{
    // Rewrites come first and collapsing last, so the double spaces inside the replacement texts
    // also become single spaces.
    QString text = replaceEachIgnoreCase(description, articleRewrites());
    const QString pictures = u"images/leiras/"_s;
    // Relative picture paths get the feed site's own address in front.
    if (text.contains(pictures))
        text.replace(pictures, GetSiteURL(site) + u"/images/leiras/"_s);
    const QString style = feedDescriptionStyle();
    const QString script = toggleScript();
    QString result;
    // Collapsing only shrinks the text, so this reserve is an upper bound.
    result.reserve(style.size() + script.size() + text.size());
    // The style and script go in unchanged; only the description text has its spaces collapsed.
    result.append(style);
    result.append(script);
    appendCollapsingSpaces(result, text);
    return result;
}

QString Generate_Arukereso_description(ExportRun& run, const QString& id, const QString& site)
{
    // One FeedDescriptions object is shared by the whole run, so each feed of the run asks the
    // same instance.
    return run.shared<FeedDescriptions>().description(run, id, site);
}

QString Generate_Arukereso_delivery_time(ExportRun&, const QString&, const QString&)
{
    return u"1"_s;
}

QString Generate_Arukereso_delivery_cost(ExportRun&, const QString&, const QString&)
{
    return u"890"_s;
}

QString Generate_Arukereso_product_number(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"product_number"_s, id));
    // The product number is returned as stored, untrimmed; an unreadable row gives "".
    return row ? row->value(u"product_number"_s) : QString();
}

QStringList arukeresoValues(ExportRun& run, const QString& id, const QString& site)
{
    using Field = QString (*)(ExportRun&, const QString&, const QString&);
    static const Field fields[] = {Generate_Arukereso_manufacturer, Generate_Arukereso_name,
                                   Generate_Arukereso_category,     Generate_Arukereso_product_url,
                                   Generate_Arukereso_price,        Generate_Arukereso_image_url,
                                   Generate_Arukereso_description,  Generate_Arukereso_delivery_time,
                                   Generate_Arukereso_delivery_cost, Generate_Arukereso_product_number};
    QStringList values;
    values.reserve(std::size(fields));
    for (Field field : fields) {
        values.append(field(run, id, site));
        // keepAlive runs after every field, not only after each product.
        run.keepAlive();
    }
    return values;
}

QString Generate_Arukereso_line(ExportRun& run, const QString& id, const QString& site)
{
    return csvFeedLine(arukeresoValues(run, id, site));
}

QString ArukeresoFeed::key() const
{
    return u"arukereso"_s;
}

OutputRules ArukeresoFeed::rules() const
{
    // Only the hu site, and only published products.
    return {.sites = {u"hu"_s}, .publishedOnly = true, .leavesOutOnlyForGrando = true, .toggleScriptWhenListed = true};
}

void ArukeresoFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    const QString path = feedFilePath(run, site, u"arukereso.csv"_s);
    // The line builder captures run and site by reference; the sink lives only within this call.
    CsvFeedSink sink(run, path, Generate_Arukereso_header(),
                     [&run, &site](const QString& id) { return Generate_Arukereso_line(run, id, site); });
    FeedFrame frame;
    frame.type = u"ARUKERESO"_s;
    frame.startLine = u"Export starting..."_s;
    frame.productLine = u"Exporting To arukereso product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
