#pragma once

// The Heureka.sk feed, "heureka.xml" in the Slovak shop's folder.

#include "core/export/exportoutput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace vornelda {

class ExportRun;

const QStringList& heurekaHeaderNames();

// A product's values: the fourteen columns as texts (PARAM and DELIVERY as the markup the
// file carries), and the parameters of PARAM as name and value pairs.
struct HeurekaRow {
    QStringList values;
    QList<std::pair<QString, QString>> params;
};
HeurekaRow Generate_HeurekaSK_line(ExportRun& run, const QString& id, const QString& site);

QString Generate_HeurekaSK_item_id(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_productname(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_product(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_description(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_url(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_imgurl(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_imgurl_alternative(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_price_vat(ExportRun& run, const QString& id, const QString& site);
// The parameters; a parameter whose product row is missing is left out.
QList<std::pair<QString, QString>> heurekaParams(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_param(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_manufacturer(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_categorytext(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_delivery_date(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_delivery(ExportRun& run, const QString& id, const QString& site);
QString Generate_HeurekaSK_ean(ExportRun& run, const QString& id, const QString& site);

// A price text with a second decimal after a single one, and "," for "." ("499.9" gives
// "499,90"; a price without a decimal point keeps its digits).
QString heurekaPriceText(const QString& price);

class HeurekaFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
