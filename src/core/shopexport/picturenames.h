#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace vornelda {

class AppContext;
class ExportRun;
class PictureAvailability;

// The four picture file names of a product for a site (the full image name and its
// "-02-", "-03-", "-04-" forms).
QStringList ProductPictureNames(ExportRun& run, const QString& id, const QString& site);

// The four picture addresses of a product for a site; `baseUrl`, when not empty, stands in
// for the shop's address (a staging shop, a test server).
QStringList ProductPictureAddresses(ExportRun& run, const QString& id, const QString& site,
                                    const QString& baseUrl = {});

// What the availability window shows for one site: the four file names and flags.
struct SitePictures {
    QString site;
    QStringList fileNames;
    QVector<bool> available;
};

// The per-product check: for hu, sk and cz in this order, the four pictures of each.
// The product's requests run at the same time.
QVector<SitePictures> CheckImageAvailability(ExportRun& run, const PictureAvailability& checker, const QString& id,
                                             const QString& baseUrl = {});

// The check of the listed products with its progress window: the error lines
// ("Not Found: " + sku + " - Picture 0n") in list, site and picture order.
QStringList CheckListedPictures(ExportRun& run, const PictureAvailability& checker, const QStringList& ids,
                                const QString& baseUrl = {});

// "Check Listed Items For Picture Availability": the check, its messages and the offer to
// save the error list (one error per line). An empty list shows "No items listed".
void CheckImageAvailability_ListedItems(AppContext& ctx, ExportRun& run, const PictureAvailability& checker,
                                        const QStringList& ids, const QString& baseUrl = {});

} // namespace vornelda
