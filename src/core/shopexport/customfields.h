#pragma once

// The custom-field file "custom_fields.csv" of a shop: for every product, the shop's custom
// field assigned to it (a title and parallel lists of options and prices).

#include <QString>
#include <QStringList>

namespace vornelda {

class ExportRun;

// The header names of "custom_fields.csv", in field order.
const QStringList& customFieldHeaderNames();
// The header line: every name in double quotes (AddTextDelimiter2), joined with ",".
QString Generate_custom_fields_header();

// One data line: the five fields, each enclosed in "~", joined with ",".
QString Generate_custom_fields_line(ExportRun& run, const QString& id, const QString& site);

// The field routines. The product's custom field is its first assignment for the shop; a
// product without one, or whose field no longer exists, gets empty fields 2 to 5. Within
// a field the option lists are joined with "~". A failed statement is reported
// ("Error in Query: " and the statement) and leaves the field empty.
QString Generate_custom_fields_product_sku(ExportRun& run, const QString& id, const QString& site);
// cf_title once per option.
QString Generate_custom_fields_custom_title(ExportRun& run, const QString& id, const QString& site);
// The options (cf_items split at "|").
QString Generate_custom_fields_custom_value(ExportRun& run, const QString& id, const QString& site);
// The option prices (cf_values split at "|").
QString Generate_custom_fields_custom_price(ExportRun& run, const QString& id, const QString& site);
// "Y" once per option.
QString Generate_custom_fields_custom_multiple(ExportRun& run, const QString& id, const QString& site);

// The run: writes "custom_fields.csv" into the site folder (which the caller created),
// with the progress window ":: CUSTOM FIELDS EXPORT :: Progress windows (Site <SITE>)".
// Nothing happens for an empty list. Throws ExportWriteError when the file cannot be
// written; the previous file then stays as it was.
void Generate_CUSTOM_FIELDS(ExportRun& run, const QStringList& ids, const QString& site);

} // namespace vornelda
