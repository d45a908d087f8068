#pragma once

// The Grando feed, "grando.xml": prices raised by a percentage with the 90-ending, the
// marketplace's category codes and the warranty code. The Vatera feed reuses its generators.

#include "core/export/exportoutput.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class ExportRun;

// What the Grando generators look up once per run: the "Ultrabook" main category and, with
// the run's cache on, the products assigned to it. Without it (or when reading the
// assignments fails) each product is looked up by its own statement.
class GrandoLookups {
public:
    explicit GrandoLookups(ExportRun& run);
    bool isUltrabook(const QString& id);

private:
    ExportRun& m_run;
    QString m_ultrabook; // cat_id, "-1" when there is no such category
    std::optional<QSet<QString>> m_ultrabooks;
};

const QStringList& grandoHeaderNames();
// The ten values in header order, the price raised to the discount price where that is higher.
QStringList Generate_Grando_line(ExportRun& run, const QString& id, const QString& site,
                                 GrandoLookups* lookups = nullptr);

// `lookups` are the run's; without them the generator looks everything up itself.
QString Generate_Grando_name(ExportRun& run, const QString& id, const QString& site, GrandoLookups* lookups = nullptr);
QString Generate_Grando_product_id(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_price(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_description(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_page_link(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_discount_price(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_warrantyf(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_manufacturer(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_image_url(ExportRun& run, const QString& id, const QString& site);
QString Generate_Grando_category(ExportRun& run, const QString& id, const QString& site);

// The whole-number price raised by `percent` (rounded, halves to even), its last two digits
// made "90"; a price that is not a whole number is returned unchanged. A raised price of a
// single digit gives "90".
QString Generate_Grando_AddPercent(double percent, const QString& price);
// "LAPTOP, ULTRABOOK" for an ultrabook, "LAPTOP, NOTEBOOK" for a laptop kind, the kind otherwise.
QString GetUtoTag(const QString& kind, bool ultrabook);
// The marketplace's category code of a manufacturer, series and kind; "" when none applies.
QString Get_Category_Number(const QString& manufacturer, const QString& series, const QString& kind,
                            const QString& secondKind);
// The warranty code of the feed: "7" for a text containing "12", else "8" for one containing
// "24", else "9".
QString grandoWarrantyCode(const QString& warranty);

class GrandoFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
