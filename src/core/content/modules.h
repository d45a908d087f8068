#pragma once

// Content modules: boxes of a title and an HTML text placed at a named position of one
// product's page in one shop, kept in the shop's table modules_<site> (mod_id, mod_position,
// mod_box_caption, mod_box_caption_visible, mod_text, mod_product_type_id, mod_product_id).
// The description of a product shows its "top" and "bottom" modules around the description.

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class Query;

// The shop code of a site in any letter case ("HU" -> "hu"); "" when it is none of the
// three shops.
QString shopSiteCode(const QString& site);

// "modules_" + the shop code of `site`. Throws SqlError (naming the table it would have
// been) when the site is not one of the three shops, so no other text becomes a table name.
QString modulesTableName(const QString& site);

// What the modules manager lists: a shop, and optionally one product, one position and a
// text the module's content contains ("" for each: no condition).
struct ModuleFilter {
    QString site;
    QString productId;
    QString position;
    QString search;
};

// "SELECT * FROM modules_hu WHERE mod_product_id='12' AND mod_position='top' AND
// mod_text LIKE '%x%';" with only the conditions that are set.
QString moduleListStatement(const ModuleFilter& filter);
// Runs the list statement; the rows stay in the query. Throws SqlError.
void ListModules(Query& query, const ModuleFilter& filter);

// The module table as the manager window edits it: values in column order after the key
// (position, caption, caption shown, text, product kind, product id). The filter's choices
// "product" and "position" hold the choices as shown ("ALL" for no condition).
const ManagedTable& modulesTable();
// The filter the manager's controls stand for.
ModuleFilter moduleFilterOf(const TableFilter& filter);

inline constexpr char kModuleProductChoice[] = "product";
inline constexpr char kModulePositionChoice[] = "position";
inline constexpr char kModuleAllChoice[] = "ALL";

// The positions every site offers besides those found in its table.
QStringList defaultModulePositions(); // "top", "bottom"

// "SELECT mod_position FROM modules_hu ORDER BY mod_id ASC;" (or DESC).
QString modulePositionsStatement(const QString& site, bool ascending);

// The manager's product choice: "ALL", then every product id, highest first.
QStringList ModuleProductChoices(Query& query);
// The manager's position choice: "ALL", then "bottom" and "top" when the table does not
// have them, then the table's positions, newest module first, each once.
QStringList ModulePositionChoices(Query& query, const QString& site);
// The positions of the module window: the table's positions sorted, each once, with "top"
// and "bottom" put first when missing (so "bottom" comes first) for a new module, and added
// at the end for an existing one ("top", then "bottom").
QStringList NewModulePositions(Query& query, const QString& site);
QStringList EditModulePositions(Query& query, const QString& site);

// The lines of a text that are not empty, joined without anything between them.
QString joinNonEmptyLines(const QString& text);
// Every run of blanks collapsed into one blank ("Clean Code").
QString CleanCode(const QString& text);

// What a module window's fields hold, in their order: position, title, "1"/"0" for the
// shown title, content, product kind, product id. The stored values: the position in lower
// case, the title through MagicQuotes, the flag as typed, the content's non-empty lines
// joined and through MagicQuotes, kind and product id as they are.
QStringList moduleStoredValues(const QStringList& typed);

} // namespace vornelda
