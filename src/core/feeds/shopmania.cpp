/*
 * Produces shopmania.csv: a header line and then one CSV line per product with eight values, most
 * of them taken from the Árukeresõ generators. ShopManiaFeed::write puts Generate_shopmania_line
 * into a CsvFeedSink and hands it to runFeed with a FeedFrame. The header line and each product
 * line both go through csvFeedLine, so the two are formatted the same way.
 */
#include "core/feeds/hufeeds.h"

#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "core/seams/context.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& shopmaniaHeaderNames()
{
    // The order must match the fields array in Generate_shopmania_line.
    static const QStringList names = {u"id"_s,     u"name"_s,     u"desc"_s,       u"price"_s,
                                      u"status"_s, u"category"_s, u"urlpicture"_s, u"urlsite"_s};
    return names;
}

QString Generate_shopmania_header()
{
    return csvFeedLine(shopmaniaHeaderNames());
}

QString Generate_shopmania_id(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_product_sku(run, id, site);
}

QString Generate_shopmania_name(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_name(run, id, site);
}

QString Generate_shopmania_desc(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_description(run, id, site);
}

QString Generate_shopmania_price(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_price(run, id, site);
}

QString Generate_shopmania_status(ExportRun&, const QString&, const QString&)
{
    // The status is a constant for every product; no stock value is read.
    return u"elérhetõ"_s;
}

QString Generate_shopmania_category(ExportRun& run, const QString& id, const QString&)
{
    QString category = u"Fõoldal/Számítástechnika/Laptopok"_s;
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id));
    // A found, non-empty gyarto value "X" extends the path to ".../Laptopok/X". A missing row or
    // an empty value leaves the base path.
    if (row && !row->value(u"gyarto"_s).isEmpty())
        category += QLatin1Char('/') + row->value(u"gyarto"_s);
    return category;
}

QString Generate_shopmania_urlpicture(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_image_url(run, id, site);
}

QString Generate_shopmania_urlsite(ExportRun& run, const QString& id, const QString& site)
{
    return feedProductAddress(run, id, site, u"shopmania"_s);
}

QString Generate_shopmania_line(ExportRun& run, const QString& id, const QString& site)
{
    using Field = QString (*)(ExportRun&, const QString&, const QString&);
    // The generators run in header order, with keepAlive after each value.
    static const Field fields[] = {Generate_shopmania_id,       Generate_shopmania_name,
                                   Generate_shopmania_desc,     Generate_shopmania_price,
                                   Generate_shopmania_status,   Generate_shopmania_category,
                                   Generate_shopmania_urlpicture, Generate_shopmania_urlsite};
    QStringList values;
    values.reserve(std::size(fields));
    for (Field field : fields) {
        values.append(field(run, id, site));
        run.keepAlive();
    }
    return csvFeedLine(values);
}

QString ShopManiaFeed::key() const
{
    return u"shopmania"_s;
}

OutputRules ShopManiaFeed::rules() const
{
    // Only published products of site hu are written.
    return {.sites = {u"hu"_s}, .publishedOnly = true, .leavesOutOnlyForGrando = true, .toggleScriptWhenListed = false};
}

void ShopManiaFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    // The path uses the given site, unlike olcsobbat, which always writes under hu.
    const QString path = feedFilePath(run, site, u"shopmania.csv"_s);
    CsvFeedSink sink(run, path, Generate_shopmania_header(),
                     [&run, &site](const QString& id) { return Generate_shopmania_line(run, id, site); });
    FeedFrame frame;
    frame.fixedCaption = u"Progress windows (site export) ..."_s;
    frame.startLine = u"Export starting..."_s;
    frame.productLine = u"Exporting To shopmania product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
