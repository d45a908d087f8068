/*
 * Writes a shop's custom_fields.csv, one line per product id. Generate_CUSTOM_FIELDS opens the
 * file through the run's staging, writes the header and then calls Generate_custom_fields_line for
 * each id. That line calls the five field routines, and each looks up the product's assigned
 * custom field again, reading only the definition columns it needs. Titles, options, prices and
 * "Y" marks come out as parallel "~"-joined lists. Any field with more "~" than its option count
 * allows is noted on the run as a delimiter conflict.
 */
#include "core/shopexport/customfields.h"

#include "core/base/conventions.h"
#include "core/seams/context.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/export/sidetables.h"
#include "core/specs/specformat.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The columns of the definition that the field routines read.
const QString kTitleAndItems = u"cf_title, cf_items"_s;
const QString kItems = u"cf_items"_s;
const QString kValues = u"cf_values"_s;

// The product's custom field for the shop, reading `columns`; std::nullopt when there is
// none (or a statement failed, reported).
std::optional<CustomFieldDefinition> productCustomField(ExportRun& run, const QString& id, const QString& site,
                                                        const QString& columns)
{
    // No assignment for this product and shop gives nullopt, so every field routine returns an
    // empty field.
    const auto cfId = run.customFields().assignedField(id, site);
    if (!cfId)
        return std::nullopt;
    return run.customFields().definition(site, *cfId, columns);
}

// The pieces of a "|"-joined list; none for an empty text.
QStringList listItems(const QString& text)
{
    if (text.isEmpty())
        return {};
    return StringExtract(text, GetItemDelimiter());
}

// count 0 gives an empty string; "A" with count 3 gives "A~A~A".
QString repeated(const QString& text, qsizetype count)
{
    QStringList parts;
    for (qsizetype i = 0; i < count; ++i)
        parts.append(text);
    return parts.join(QLatin1Char('~'));
}

} // namespace

const QStringList& customFieldHeaderNames()
{
    static const QStringList names = {u"product_sku"_s, u"custom_title"_s,
                                      u"custom_value"_s, u"custom_price"_s,
                                      u"custom_delete"_s};
    return names;
}

QString Generate_custom_fields_header()
{
    return delimitedLine(customFieldHeaderNames(), AddTextDelimiter2);
}

QString Generate_custom_fields_product_sku(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_product_sku(run, id, site);
}

QString Generate_custom_fields_custom_title(ExportRun& run, const QString& id, const QString& site)
{
    const auto field = productCustomField(run, id, site, kTitleAndItems);
    if (!field)
        return QString();
    // The title is repeated once per option so that it lines up with the option list: items
    // "S|M|L" under the title "Size" give "Size~Size~Size".
    return repeated(field->title, listItems(field->items).size());
}

QString Generate_custom_fields_custom_value(ExportRun& run, const QString& id, const QString& site)
{
    const auto field = productCustomField(run, id, site, kItems);
    if (!field)
        return QString();
    return listItems(field->items).join(QLatin1Char('~'));
}

QString Generate_custom_fields_custom_price(ExportRun& run, const QString& id, const QString& site)
{
    const auto field = productCustomField(run, id, site, kValues);
    if (!field)
        return QString();
    return listItems(field->values).join(QLatin1Char('~'));
}

QString Generate_custom_fields_custom_multiple(ExportRun& run, const QString& id, const QString& site)
{
    const auto field = productCustomField(run, id, site, kTitleAndItems);
    if (!field)
        return QString();
    // One "Y" per option, so this field's "~" count always matches the option count.
    return repeated(u"Y"_s, listItems(field->items).size());
}

QString Generate_custom_fields_line(ExportRun& run, const QString& id, const QString& site)
{
    const QStringList fields = {Generate_custom_fields_product_sku(run, id, site),
                                Generate_custom_fields_custom_title(run, id, site),
                                Generate_custom_fields_custom_value(run, id, site),
                                Generate_custom_fields_custom_price(run, id, site),
                                Generate_custom_fields_custom_multiple(run, id, site)};
    // The option lists of fields 2 to 5 are joined with "~" by design; a "~" inside a title,
    // an option or a price shows as more separators than the options need.
    const qsizetype options = fields[4].isEmpty() ? 0 : fields[4].count(QLatin1Char('~')) + 1;
    const QString file = u"custom_fields.csv"_s;
    QStringList delimited;
    for (int i = 0; i < fields.size(); ++i) {
        delimited.append(AddTextDelimiter(fields[i]));
        // The sku may hold no "~"; the other fields may hold options - 1. With 3 options, 2 are
        // allowed, so a title "a~b" repeated to "a~b~a~b~a~b" (5) is noted. With 0 options qMax
        // keeps the limit at 0.
        const qsizetype allowed = i == 0 ? 0 : qMax<qsizetype>(0, options - 1);
        if (fields[i].count(QLatin1Char('~')) > allowed)
            run.noteDelimiter({site, file, id, customFieldHeaderNames().value(i)});
    }
    // Each field is quoted by AddTextDelimiter before the fields are joined with ",".
    return delimited.join(QLatin1Char(','));
}

void Generate_CUSTOM_FIELDS(ExportRun& run, const QStringList& ids, const QString& site)
{
    // Returns before any window or file is opened, so an existing file is left untouched.
    if (ids.isEmpty())
        return;
    const QString title = u":: CUSTOM FIELDS EXPORT :: Progress windows (Site "_s + site.toUpper()
        + QLatin1Char(')');
    ExportProgress progress(run.context().progress(), title);

    RunWindow window(run, progress);
    // The file goes through the run's staging; only a successful commit below makes it the shop's
    // file.
    ExportFile file(exportFolderPath(run.context().applicationpath, site) + u"custom_fields.csv"_s, run.staging());
    if (!file.open())
        throw ExportWriteError(file.path(), file.errorString());
    file.writeLine(Generate_custom_fields_header());
    progress.log(u"Export starting..."_s);

    const int count = static_cast<int>(ids.size());
    // n starts at 1, so step(n, count) reaches count on the last product.
    for (int n = 1; n <= count; ++n) {
        const QString& id = ids[n - 1];
        progress.step(n, count);
        progress.log(u"Exporting custom fields for product With ID: "_s + id);
        file.writeLine(Generate_custom_fields_line(run, id, site));
        progress.keepAlive();
    }
    if (!file.commit())
        throw ExportWriteError(file.path(), file.errorString());
}

} // namespace vornelda
