#pragma once

// The Árukereső feed, "arukereso.csv", and its column generators, which the other feeds
// reuse for names, addresses, prices, pictures and the description.

#include "core/export/exportoutput.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class ExportRun;

// The header names, in column order.
const QStringList& arukeresoHeaderNames();
QString Generate_Arukereso_header();
// The ten values of a product, in column order.
QStringList arukeresoValues(ExportRun& run, const QString& id, const QString& site);
// The product's line: the values, each in double quotes with inner quotes doubled, joined with ",".
QString Generate_Arukereso_line(ExportRun& run, const QString& id, const QString& site);

QString Generate_Arukereso_manufacturer(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_name(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_category(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_product_url(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_price(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_image_url(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_description(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_delivery_time(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_delivery_cost(ExportRun& run, const QString& id, const QString& site);
QString Generate_Arukereso_product_number(ExportRun& run, const QString& id, const QString& site);

// The product page address of the feeds: the shop address, the kind's section, the slug
// with "-elado" and the query "/?utm_source=" + source + "&utm_medium=" + the lower-cased
// product code with "/" as "-" + "&utm_campaign=konverzio".
QString feedProductAddress(ExportRun& run, const QString& id, const QString& site, const QString& source);

// The shop description rewritten for the comparison sites: the article paragraphs in their
// short form (two of them removed), absolute picture addresses, no double spaces, and the
// style element and toggle script in front.
QString RewriteDescriptionForFeeds(const QString& description, const QString& site);
// The style element of the rewritten description.
QString feedDescriptionStyle();

class ArukeresoFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
