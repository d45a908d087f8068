/*
 * Builds the Heureka.sk XML feed. Generate_HeurekaSK_line calls each column generator in header
 * order and collects fourteen texts plus the parameter pairs. HeurekaXml::product then writes them
 * as one SHOPITEM, indexing the texts by the position of each name in heurekaHeaderNames, so the
 * header order and the order of the add calls must stay in step. Several columns reuse other
 * feeds' generators: the product SKU, the Árgép article code and the short description.
 * HeurekaFeed::write sets up the sink and frame and hands the ids to runFeed, which drives the
 * per-product calls.
 */
#include "core/feeds/heureka.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"
#include "core/categories/categories.h"
#include "core/db/connection.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/feedxml.h"
#include "core/feeds/hufeeds.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/shopexport/productexport.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/text/productname.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

// These names serve both as the element names in the file and as the column indexes into
// HeurekaRow::values, so inserting or reordering one means changing Generate_HeurekaSK_line the
// same way.
const QStringList& heurekaHeaderNames()
{
    static const QStringList names = {u"ITEM_ID"_s,      u"PRODUCTNAME"_s,   u"PRODUCT"_s,  u"DESCRIPTION"_s,
                                      u"URL"_s,          u"IMGURL"_s,        u"IMGURL_ALTERNATIVE"_s,
                                      u"PRICE_VAT"_s,    u"PARAM"_s,         u"MANUFACTURER"_s,
                                      u"CATEGORYTEXT"_s, u"DELIVERY_DATE"_s, u"DELIVERY"_s, u"EAN"_s};
    return names;
}

// The product SKU with every "/" turned into "-", e.g. "AB/12/X" gives "AB-12-X".
QString Generate_HeurekaSK_item_id(ExportRun& run, const QString& id, const QString& site)
{
    QString code = Generate_product_sku(run, id, site);
    code.replace(QLatin1Char('/'), QLatin1Char('-'));
    return code;
}

QString Generate_HeurekaSK_productname(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Argep_cikkszam(run, id, site);
}

// Joins manufacturer, type name, " - " and the generated product name. The accessories (with ";"
// made ",") and the extra field follow, each translated for the site and appended only when
// non-empty. A missing product row gives an empty string.
QString Generate_HeurekaSK_product(ExportRun& run, const QString& id, const QString& site)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto, tipusmegnevezes, extra_mezo, kiegeszitok"_s, id));
    if (!row)
        return QString();
    QString accessories = trimBlanks(row->value(u"kiegeszitok"_s));
    accessories.replace(QLatin1Char(';'), QLatin1Char(','));
    accessories = trimBlanks(accessories);
    QString value = row->value(u"gyarto"_s) + QLatin1Char(' ') + row->value(u"tipusmegnevezes"_s) + u" - "_s
        + Termeknev_generator(run.products(), run.prompter(), id, site);
    if (!accessories.isEmpty())
        value += QLatin1Char(' ') + run.translate(accessories, site);
    const QString extra = row->value(u"extra_mezo"_s);
    if (!extra.isEmpty())
        value += QLatin1Char(' ') + run.translate(extra, site);
    return value;
}

QString Generate_HeurekaSK_description(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_product_s_desc(run, id, site);
}

// A product whose sorszam contains "akc" (ASCII case ignored) links to the lowercased site root,
// without a trailing slash added. Any other product gets base, "/", translated category section,
// "/", slug, "-cena" and a tracking query with the SKU as utm_medium. The whole result is
// lowercased, so SKU "AB/12" ends up as "utm_medium=ab-12".
QString Generate_HeurekaSK_url(ExportRun& run, const QString& id, const QString& site)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"sorszam"_s, id));
    if (row && containsIgnoreCaseAscii(row->value(u"sorszam"_s), u"akc"_s))
        return lowerAscii(GetSiteURL(site));
    QString code = Generate_product_sku(run, id, site);
    code.replace(QLatin1Char('/'), QLatin1Char('-'));
    code = lowerAscii(code);
    QString base = GetSiteURL(site);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // GetCategoryURL is given an empty first argument and the product's main category, and the
    // result is translated for the site.
    const QString section = run.translate(GetCategoryURL(QString(), GetMainCategory(run, id)), site);
    const QString slug = Generate_slug(run, id, site);
    return lowerAscii(base + section + QLatin1Char('/') + slug + u"-cena"_s + u"/?utm_source=heureka&utm_medium="_s
                      + code + u"&utm_campaign=konverzio"_s);
}

QString Generate_HeurekaSK_imgurl(ExportRun& run, const QString& id, const QString& site)
{
    return GetSiteURL(site) + u"/"_s + u"images/stories/virtuemart/product/"_s
        + Generate_product_full_image(run, id, site);
}

// Every "-01-" in the main image address becomes "-02-". An address without "-01-" comes back
// identical to IMGURL.
QString Generate_HeurekaSK_imgurl_alternative(ExportRun& run, const QString& id, const QString& site)
{
    QString address = Generate_HeurekaSK_imgurl(run, id, site);
    address.replace(u"-01-"_s, u"-02-"_s);
    return address;
}

QString heurekaPriceText(const QString& price)
{
    QString t = price;
    // One decimal gets a second one. A price without a decimal point stays as it is ("5"
    // does not become "50").
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    // Counts the characters after the point: for "499.9" the size is 5 and the dot is at 3, so 5 -
    // 3 - 1 = 1 and a "0" is added. "12.345" has three and is left as it is.
    if (dot >= 0 && t.size() - dot - 1 == 1)
        t += QLatin1Char('0');
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString Generate_HeurekaSK_price_vat(ExportRun& run, const QString& id, const QString& site)
{
    return heurekaPriceText(run.prices().Generate_price_with_tax(id, site, false, true));
}

// Walks a fixed table of Slovak parameter names, product columns and render functions in table
// order, reading each column on its own. A parameter whose row is missing is skipped. A
// SpecFormatError while rendering is reported with the query, and the parameter is still added
// with an empty value.
QList<std::pair<QString, QString>> heurekaParams(ExportRun& run, const QString& id, const QString& site)
{
    using Render = QString (*)(const QString&);
    static const struct {
        const char* name;
        const char* column;
        Render render; // nullptr: the text translated for the site
    } params[] = {
        {"Procesor", "processzor", Build_Processzor},
        {"Displej", "kijelzo", Build_Kijelzo},
        {"Pamäť", "memoria", Build_Memory},
        {"HDD", "merevlemez", Build_Merevlemez},
        {"Grafická karta", "grafikus_kartya", build_GCard},
        {"Optická mechanika", "optikai_meghajto", Build},
        {"Wifi", "wifi", Build},
        {"USB", "usb", Build_Numbered},
        {"Čítačka pamäťových kariet", "kartyaolvaso", Build},
        {"HDMI", "hdmi", Build},
        {"VGA - D-SUB", "vga", Build},
        {"Webkamera", "webkamera", Build_Numbered},
        {"Bluetooth", "bluetooth", Build},
        {"Lan", "lan", Build},
        {"Operačný systém", "operacios_rendszer", Build_Numbered},
        {"Záruka", "garancia", nullptr},
    };
    QList<std::pair<QString, QString>> result;
    for (const auto& p : params) {
        const QString column = QString::fromLatin1(p.column);
        const QString sql = feedFieldSql(column, id);
        const auto row = feedProduct(run, id, sql, true);
        if (!row)
            continue;
        QString value;
        try {
            // Entries with a null render, here only the warranty, are the raw column text
            // translated for the site rather than formatted.
            value = p.render ? p.render(row->value(column)) : run.translate(row->value(column), site);
        } catch (const SpecFormatError&) {
            // The value stays empty after the report, so the pair is still appended below.
            Exception_Found_Short(run.prompter(), sql);
        }
        result.append({QString::fromUtf8(p.name), value});
        run.keepAlive();
    }
    return result;
}

// Names and values go into CDATA unescaped. Generate_HeurekaSK_line builds the same text from its
// own row.params instead of calling this, so the parameters are read only once per product.
QString Generate_HeurekaSK_param(ExportRun& run, const QString& id, const QString& site)
{
    QString text;
    for (const auto& [name, value] : heurekaParams(run, id, site))
        text += u"<PARAM_NAME><![CDATA["_s + name + u"]]></PARAM_NAME><VAL><![CDATA["_s + value + u"]]></VAL>"_s;
    return text;
}

QString Generate_HeurekaSK_manufacturer(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id));
    return row ? trimBlanks(row->value(u"gyarto"_s)) : QString();
}

// The translated main category, uppercased, is tested in this order: a kind containing "STOLN"
// gives the desktop path without a manufacturer; "NOTEB" and "TABLET" give fixed paths ending in
// the manufacturer. Any other kind is used as its own last-but-one segment. A kind matching two
// tests takes the first.
QString Generate_HeurekaSK_categorytext(ExportRun& run, const QString& id, const QString& site)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id));
    const QString manufacturer = row ? trimBlanks(row->value(u"gyarto"_s)) : QString();
    const QString kind = run.translate(GetMainCategory(run, id), site);
    const QString upper = upperAscii(kind);
    const QString root = u"Heureka.sk | Elektronika | Počítače a kancelária | "_s;
    if (upper.contains(u"STOLN"_s))
        return root + u"Stolné počítače"_s;
    if (upper.contains(u"NOTEB"_s))
        return root + u"Notebooky | "_s + manufacturer;
    if (upper.contains(u"TABLET"_s))
        return root + u"Tablet | "_s + manufacturer;
    return root + kind + u" | "_s + manufacturer;
}

QString Generate_HeurekaSK_delivery_date(ExportRun&, const QString&, const QString&)
{
    return u"3"_s;
}

// HeurekaXml::product does not use this text. It writes the DELIVERY children itself with the same
// carrier and prices, so a change here must be made there too.
QString Generate_HeurekaSK_delivery(ExportRun&, const QString&, const QString&)
{
    return u"<DELIVERY_ID>UPS</DELIVERY_ID><DELIVERY_PRICE>4,40</DELIVERY_PRICE><DELIVERY_COD>4,40</DELIVERY_COD>"_s;
}

QString Generate_HeurekaSK_ean(ExportRun&, const QString&, const QString&)
{
    return QString();
}

// Values are appended in header order, with keepAlive after each column. The parameters are kept
// as pairs as well, so the sink can write them as elements while the PARAM column still holds the
// markup text.
HeurekaRow Generate_HeurekaSK_line(ExportRun& run, const QString& id, const QString& site)
{
    HeurekaRow row;
    row.values.reserve(14);
    const auto add = [&](const QString& value) {
        row.values.append(value);
        run.keepAlive();
    };
    add(Generate_HeurekaSK_item_id(run, id, site));
    add(Generate_HeurekaSK_productname(run, id, site));
    add(Generate_HeurekaSK_product(run, id, site));
    add(Generate_HeurekaSK_description(run, id, site));
    add(Generate_HeurekaSK_url(run, id, site));
    add(Generate_HeurekaSK_imgurl(run, id, site));
    add(Generate_HeurekaSK_imgurl_alternative(run, id, site));
    add(Generate_HeurekaSK_price_vat(run, id, site));
    row.params = heurekaParams(run, id, site);
    QString param;
    for (const auto& [name, value] : row.params)
        param += u"<PARAM_NAME><![CDATA["_s + name + u"]]></PARAM_NAME><VAL><![CDATA["_s + value + u"]]></VAL>"_s;
    add(param);
    add(Generate_HeurekaSK_manufacturer(run, id, site));
    add(Generate_HeurekaSK_categorytext(run, id, site));
    add(Generate_HeurekaSK_delivery_date(run, id, site));
    add(Generate_HeurekaSK_delivery(run, id, site));
    add(Generate_HeurekaSK_ean(run, id, site));
    return row;
}

namespace {

// Writes into a root element named "SHOP", one SHOPITEM per product id given to product().
class HeurekaXml : public XmlFeedSink {
public:
    HeurekaXml(ExportRun& run, const QString& site, QString path)
        : XmlFeedSink(run, site, std::move(path), u"SHOP"_s, u"Saving XML..."_s)
    {
    }

    void product(const QString& id) override
    {
        const HeurekaRow row = Generate_HeurekaSK_line(m_run, id, m_site);
        const QStringList& names = heurekaHeaderNames();
        m_xml.markupLine(u"\t<SHOPITEM>"_s);
        for (qsizetype c = 0; c < names.size(); ++c) {
            const QString& name = names[c];
            // PARAM is built from row.params rather than row.values, each name and value passed
            // through m_xml.allowed before going into CDATA.
            if (name == QLatin1String("PARAM")) {
                // The parameters as child elements, each name and value in CDATA.
                m_xml.beginLine(2);
                QXmlStreamWriter& w = m_xml.writer();
                w.writeStartElement(name);
                for (const auto& [paramName, value] : row.params) {
                    w.writeStartElement(u"PARAM_NAME"_s);
                    w.writeCDATA(m_xml.allowed(paramName));
                    w.writeEndElement();
                    w.writeStartElement(u"VAL"_s);
                    w.writeCDATA(m_xml.allowed(value));
                    w.writeEndElement();
                }
                // With no parameters, writing empty characters closes the start tag, so
                // QXmlStreamWriter emits an explicit PARAM start and end tag instead of a
                // self-closing element.
                if (row.params.isEmpty())
                    w.writeCharacters(QString());
                w.writeEndElement();
                m_xml.endLine();
            } else if (name == QLatin1String("DELIVERY")) {
                m_xml.beginLine(2);
                QXmlStreamWriter& w = m_xml.writer();
                w.writeStartElement(name);
                w.writeTextElement(u"DELIVERY_ID"_s, u"UPS"_s);
                w.writeTextElement(u"DELIVERY_PRICE"_s, u"4,40"_s);
                w.writeTextElement(u"DELIVERY_COD"_s, u"4,40"_s);
                w.writeEndElement();
                m_xml.endLine();
            } else if (name == QLatin1String("PRICE_VAT") || name == QLatin1String("MANUFACTURER")
                       || name == QLatin1String("DELIVERY_DATE") || name == QLatin1String("EAN")) {
                m_xml.textLine(2, name, row.values[c]);
            } else {
                m_xml.cdataLine(2, name, row.values[c]);
            }
        }
        m_xml.markupLine(u"\t</SHOPITEM>"_s);
    }
};

} // namespace

QString HeurekaFeed::key() const
{
    return u"heureka"_s;
}

OutputRules HeurekaFeed::rules() const
{
    // Only the Slovak site, and only published products.
    return {.sites = {u"sk"_s}, .publishedOnly = true, .leavesOutOnlyForGrando = false};
}

void HeurekaFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    // With no ids the function returns before the sink is constructed.
    if (ids.isEmpty())
        return;
    // The file path always uses the "sk" folder, while the sink and runFeed get the site passed
    // in.
    const QString path = feedFilePath(run, u"sk"_s, u"heureka.xml"_s);
    HeurekaXml sink(run, site, path);
    FeedFrame frame;
    frame.type = u"HEUREKA.SK"_s;
    frame.startLine = u"Export starting.."_s;
    frame.productLine = u"Exporting Heureka_SK for product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
