/*
 * Converts a product's features (rows of jellemzok) to and from the table's value columns.
 * featuresTable is built per product, and its list and delete-all statements touch only that
 * product's rows. featureValues turns an entry into the six column values; featureEntry reads them
 * back. AddFeature checks the values with UnfitTableValues and inserts only when nothing is
 * refused. featureChoices collects the titles and values already used.
 */
#include "core/content/features.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Trimmed, without empty ones, sorted ignoring the case of a-z; of values equal but for that
// case the newest (first read) stays.
QStringList distinctTrimmed(const QStringList& values)
{
    QStringList out;
    for (const QString& value : values) {
        const QString t = trimBlanks(value);
        if (!t.isEmpty())
            out.append(t);
    }
    return sortedDistinctIgnoringCase(out);
}

} // namespace

ManagedTable featuresTable(const QString& productId)
{
    ManagedTable t;
    t.table = u"jellemzok"_s;
    t.key = u"jell_id"_s;
    t.valueColumns = {u"jell_gep_id"_s,         u"jell_site"_s,  u"jell_need_image_green"_s,
                      u"jell_need_image_red"_s, u"jell_title"_s, u"jell_value"_s};
    // productId is captured by value, so the callbacks stay usable after the caller's string is
    // gone.
    t.list = [productId](const TableFilter&) -> QString {
        return u"SELECT * FROM jellemzok WHERE jell_gep_id="_s + sqlQuote(productId) + u" ORDER BY jell_id DESC;"_s;
    };
    t.deleteAll = [productId](const TableFilter&) -> QString {
        return u"DELETE FROM jellemzok WHERE jell_gep_id="_s + sqlQuote(productId) + u";"_s;
    };
    return t;
}

QStringList featureSites()
{
    return {u"all"_s, u"hu"_s, u"sk"_s, u"cz"_s, u"none"_s};
}

FeatureChoices featureChoices(Query& query)
{
    query.exec(u"SELECT jell_title, jell_value FROM jellemzok ORDER BY jell_id DESC;"_s);
    return {distinctTrimmed(query.columnValues(u"jell_title"_s)), distinctTrimmed(query.columnValues(u"jell_value"_s))};
}

QStringList featureValues(const QString& productId, const FeatureEntry& entry)
{
    // When an image is needed, exactly one flag is set: red only for kFeatureRed, green for any
    // other image. Without needImage both flags are false.
    const bool red = entry.needImage && entry.image == QLatin1String(kFeatureRed);
    const bool green = entry.needImage && !red;
    return {productId, entry.site, BoolToStr(green), BoolToStr(red), trimBlanks(entry.title), trimBlanks(entry.value)};
}

FeatureEntry featureEntry(const QStringList& values)
{
    FeatureEntry entry;
    // Indexes follow featureValues' order, and index 0 (the product id) is skipped. A short list
    // gives empty strings for the missing entries.
    entry.site = values.value(1);
    const bool green = StrToBool(values.value(2));
    const bool red = StrToBool(values.value(3));
    entry.needImage = green || red;
    // Both flags set, or neither, reads back as green; only red without green gives red.
    entry.image = QString::fromLatin1(red && !green ? kFeatureRed : kFeatureGreen);
    entry.title = values.value(4);
    entry.value = values.value(5);
    return entry;
}

std::optional<QString> AddFeature(Query& query, const QString& productId, const FeatureEntry& entry)
{
    const ManagedTable table = featuresTable(productId);
    const QStringList values = featureValues(productId, entry);
    if (auto refusal = UnfitTableValues(query, table, {}, values, {u"Product"_s, u"Site"_s, u"Need Image (GREEN)"_s,
                                                                    u"Need Image (RED)"_s, u"Title"_s, u"Value"_s}))
        return refusal;
    InsertTableRow(query, table, {}, values);
    return std::nullopt;
}

} // namespace vornelda
