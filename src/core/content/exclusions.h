#pragma once

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class Query;

// Rules that keep the products of one supplier warehouse (of one manufacturer) out of one
// shop: exclusion_warehouse (ex_wh_id, ex_wh_wh_id, ex_wh_site in upper case,
// ex_wh_manufacturer), listed with the warehouse's row of nagyraktarak.
//
//   list        SELECT * FROM exclusion_warehouse a LEFT JOIN nagyraktarak b ON a.ex_wh_wh_id=b.id
//               WHERE ex_wh_site='SK' AND ex_wh_manufacturer='Lenovo' ORDER BY ex_wh_id ASC;
//   insert      INSERT INTO exclusion_warehouse VALUES ('', '7', 'SK', 'Lenovo');
//   update      UPDATE exclusion_warehouse SET ex_wh_wh_id='7', ex_wh_site='SK',
//               ex_wh_manufacturer='Lenovo' WHERE ex_wh_id='3';
//   delete      DELETE FROM exclusion_warehouse WHERE ex_wh_id='3';
//   delete all  TRUNCATE TABLE exclusion_warehouse;
//
// The manager's filter: the choices named kExclusionSiteChoice ("ALL", "HU", "SK", "CZ") and
// kExclusionManufacturerChoice ("ALL" or a manufacturer).
const ManagedTable& exclusionsTable();
inline constexpr const char* kExclusionSiteChoice = "site";
inline constexpr const char* kExclusionManufacturerChoice = "manufacturer";
// The site choice's items.
QStringList exclusionSiteChoices();

// The list statement for a site choice and a manufacturer choice as shown ("ALL": no condition).
QString exclusionsListStatement(const QString& siteChoice, const QString& manufacturerChoice);

// The columns of a listed rule in statement order, and the grid's titles for them.
QStringList exclusionColumns();
QStringList exclusionTitles();

// The manufacturers of the product table, sorted, each once (letter case ignored). Throws SqlError.
QStringList exclusionManufacturers(Query& query);
// The warehouse choice of the rule window: megnevezes + "|" + id of every warehouse, sorted,
// each once. Throws SqlError.
QStringList exclusionWarehouseItems(Query& query);
// The warehouse id of a warehouse item: the part after its last "|" ("" without one).
QString warehouseIdOfItem(const QString& item);

// A rule as the rule window shows it.
struct ExclusionRule {
    QString warehouseItem; // megnevezes + "|" + id
    QString site;          // "HU", "SK", "CZ"
    QString manufacturer;
};
// The values written for a rule, in the table's value columns' order: the warehouse id of
// the item, the site in upper case and the manufacturer.
QStringList exclusionValues(const ExclusionRule& rule);

// Adds a rule as the rule window's SAVE does. Returns the message of a value that does not
// fit its column (nothing written) or nullopt when the row was added; throws SqlError when
// a statement fails.
std::optional<QString> AddExclusion(Query& query, const ExclusionRule& rule);

} // namespace vornelda
