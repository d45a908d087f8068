#pragma once

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class Query;

// The feature entries of one product (jellemzok: jell_id, jell_gep_id, jell_site,
// jell_need_image_green, jell_need_image_red, jell_title, jell_value), newest first.
//
//   list        SELECT * FROM jellemzok WHERE jell_gep_id='12' ORDER BY jell_id DESC;
//   insert      INSERT INTO jellemzok VALUES ('', '12', 'all', '1', '0', 'title', 'value');
//   update      UPDATE jellemzok SET jell_gep_id='12', jell_site='all', jell_need_image_green='1',
//               jell_need_image_red='0', jell_title='title', jell_value='value' WHERE jell_id='5';
//   delete      DELETE FROM jellemzok WHERE jell_id='5';
//   delete all  DELETE FROM jellemzok WHERE jell_gep_id='12';
ManagedTable featuresTable(const QString& productId);

// The sites an entry applies to, "all" first: "all", "hu", "sk", "cz", "none".
QStringList featureSites();
// The two images an entry may ask for.
inline constexpr const char* kFeatureGreen = "GREEN";
inline constexpr const char* kFeatureRed = "RED";

// The entry window's offers: every title and every value stored in any entry, trimmed,
// without empty ones, each once, sorted. Throws SqlError.
struct FeatureChoices {
    QStringList titles;
    QStringList values;
};
FeatureChoices featureChoices(Query& query);

// An entry as the entry window shows it.
struct FeatureEntry {
    QString site = QLatin1String("all");
    bool needImage = false;
    QString image = QLatin1String(kFeatureGreen); // "GREEN" or "RED"
    QString title;
    QString value;
};

// The values written for an entry, in the table's value columns' order: the product id,
// the site, the green and the red flag ("1" for the image chosen when an image is needed,
// otherwise both "0"), the trimmed title and the trimmed value.
QStringList featureValues(const QString& productId, const FeatureEntry& entry);
// The entry a stored row's values (in the same order) show: an image is needed when either
// flag is set; "RED" only when the red flag is set and the green one is not.
FeatureEntry featureEntry(const QStringList& values);

// Adds an entry to a product as the entry window's ADD does. Returns the message of a value
// that does not fit its column (nothing written) or nullopt when the row was added; throws
// SqlError when a statement fails.
std::optional<QString> AddFeature(Query& query, const QString& productId, const FeatureEntry& entry);

} // namespace vornelda
