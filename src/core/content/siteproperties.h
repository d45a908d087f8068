#pragma once

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class Query;

// The site-specific extra property texts of one product (extra_jellemzo: ex_id, ex_site,
// ex_text, ex_product_type_id, ex_product_id), as their list window edits them. Sites are
// stored in lower case; the window's choices show them in upper case.
//
//   list, "ALL"   SELECT * FROM extra_jellemzo WHERE ex_product_id='12' AND ex_product_type_id='0';
//   list, a site  ... AND ex_product_type_id='0' AND ex_site='HU';   (the server ignores the case)
//   insert        INSERT INTO extra_jellemzo VALUES ('', 'hu', 'text', '0', '12');
//   update        UPDATE extra_jellemzo SET ex_site='hu', ex_text='text', ex_product_type_id='0',
//                 ex_product_id='12' WHERE ex_id='5';
//   delete        DELETE FROM extra_jellemzo WHERE ex_id='5';
//   delete all    DELETE FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id='12';
//
// The list window's filter: the choice named kSitePropertySiteChoice ("ALL" or a site).
ManagedTable sitePropertiesTable(const QString& productId);
inline constexpr const char* kSitePropertySiteChoice = "site";

// The list statement of a product for the site choice as shown ("ALL" or a site).
QString sitePropertiesListStatement(const QString& productId, const QString& siteChoice);

// The list window's site choice: "ALL", "HU", "SK", "CZ", then every further site found in
// the table, sorted, each once (letter case ignored when comparing). Throws SqlError.
QStringList sitePropertySiteChoices(Query& query);

// The text window's site choice: "HU", "SK", "CZ", then every further stored site in upper
// case, sorted, each once. Throws SqlError.
QStringList sitePropertyFormSites(Query& query);

// The values written for a text typed in the text window, new or edited, in the table's value
// columns' order: the site in lower case, the text through MagicQuotes, '0' and the product id.
QStringList sitePropertyValues(const QString& site, const QString& text, const QString& productId);

// Adds a text to a product as the text window's Save does. Returns the message of a value
// that does not fit its column (nothing written) or nullopt when the row was added; throws
// SqlError when a statement fails.
std::optional<QString> AddSiteProperty(Query& query, const QString& productId, const QString& site,
                                       const QString& text);

} // namespace vornelda
