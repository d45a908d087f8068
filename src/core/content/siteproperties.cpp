/*
 * Builds the statements, choice lists and stored values for a product's site-specific extra texts,
 * and adds a new text through the shared ManagedTable helpers. The list and delete-all statements
 * are bound to one product id and to ex_product_type_id '0'. Sites are written in lower case and
 * offered in upper case.
 */
#include "core/content/siteproperties.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kAll = u"ALL"_s;

// Appends the values the list does not hold yet (letter case ignored).
void appendMissing(QStringList& list, const QStringList& values)
{
    for (const QString& value : values) {
        const bool present =
            std::any_of(list.cbegin(), list.cend(), [&](const QString& v) { return equalsIgnoreCaseAscii(v, value); });
        if (!present)
            list.append(value);
    }
}

QStringList storedSites(Query& query)
{
    query.exec(u"SELECT ex_site FROM extra_jellemzo ORDER BY ex_id DESC;"_s);
    return query.columnValues(u"ex_site"_s);
}

} // namespace

QString sitePropertiesListStatement(const QString& productId, const QString& siteChoice)
{
    const QString head = u"SELECT * FROM extra_jellemzo WHERE ex_product_id="_s + sqlQuote(productId)
        + u" AND ex_product_type_id='0'"_s;
    // An empty choice counts as "ALL" and adds no site condition.
    if (siteChoice.isEmpty() || siteChoice == kAll)
        return head + u";"_s;
    return head + u" AND ex_site="_s + sqlQuote(siteChoice) + u";"_s;
}

ManagedTable sitePropertiesTable(const QString& productId)
{
    ManagedTable t;
    t.table = u"extra_jellemzo"_s;
    t.key = u"ex_id"_s;
    t.valueColumns = {u"ex_site"_s, u"ex_text"_s, u"ex_product_type_id"_s, u"ex_product_id"_s};
    t.list = [productId](const TableFilter& filter) -> QString {
        return sitePropertiesListStatement(productId, filter.choice(QLatin1String(kSitePropertySiteChoice)));
    };
    t.deleteAll = [productId](const TableFilter&) -> QString {
        return u"DELETE FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id="_s + sqlQuote(productId)
            + u";"_s;
    };
    return t;
}

QStringList sitePropertySiteChoices(Query& query)
{
    QStringList choices = {kAll, u"HU"_s, u"SK"_s, u"CZ"_s};
    appendMissing(choices, sortedDistinctIgnoringCase(storedSites(query)));
    return choices;
}

QStringList sitePropertyFormSites(Query& query)
{
    QStringList upper;
    // Stored sites are upper-cased before sorting, so the form lists the further sites the way it
    // shows the built-in ones.
    for (const QString& site : storedSites(query))
        upper.append(upperAscii(site));
    QStringList sites = {u"HU"_s, u"SK"_s, u"CZ"_s};
    appendMissing(sites, sortedDistinctIgnoringCase(upper));
    return sites;
}

QStringList sitePropertyValues(const QString& site, const QString& text, const QString& productId)
{
    return {lowerAscii(site), MagicQuotes(text), u"0"_s, productId};
}

std::optional<QString> AddSiteProperty(Query& query, const QString& productId, const QString& site,
                                       const QString& text)
{
    const ManagedTable table = sitePropertiesTable(productId);
    const QStringList values = sitePropertyValues(site, text, productId);
    // The fit check runs before the insert, so a value too long for its column writes nothing. The
    // two labels name the two typed values, site and text.
    if (auto refusal = UnfitTableValues(query, table, {}, values, {u"Site"_s, u"Text"_s}))
        return refusal;
    InsertTableRow(query, table, {}, values);
    return std::nullopt;
}

} // namespace vornelda
