/*
 * Answers the shop files' custom-field questions in two ways that give the same results.
 * DirectCustomFields runs one statement per call on its own Query and reports failures through the
 * prompter. BatchedCustomFields reads the assignments of the current batch of the run's id list
 * through the batch reader, and reads a shop's whole definition table once. It falls back to the
 * direct source for ids that are not plain integers, for ids outside every batch, when the reader
 * does not batch, and after a failed batch or table read. Only the current batch's assignments are
 * kept, while definition tables stay cached per site.
 */
#include "core/export/sidetables.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/export/productfields.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Runs a side table's statement on `query`: true when it gave a row; a failure is reported
// as a field's is, and gives false.
bool readRow(Query& query, Prompter& prompter, const QString& sql)
{
    try {
        // A failed statement and an empty result both give false, so callers answer std::nullopt
        // either way; only the failure is reported.
        query.exec(sql);
    } catch (const SqlError&) {
        reportFieldError(prompter, sql);
        return false;
    }
    return !query.isEmpty();
}

} // namespace

// ---- Custom fields -----------------------------------------------------------------------

QString customFieldAssignmentSql(const QString& productId, const QString& site)
{
    // The ORDER BY puts the lowest pcf_id first, and that first row is the assignment that counts.
    return u"SELECT pcf_cf_id FROM product_custom_fields WHERE pcf_product_id="_s + sqlQuote(productId)
        + u" AND pcf_product_type_id='0' AND pcf_site="_s + sqlQuote(site)
        + u" ORDER BY pcf_id ASC;"_s;
}

QString customFieldDefinitionSql(const QString& columns, const QString& site, const QString& cfId)
{
    // The site is lower-cased into the table name without quoting, so callers restrict it to the
    // shop codes first; only cfId is quoted.
    return u"SELECT "_s + columns + u" FROM custom_fields_"_s + site.toLower()
        + u" WHERE cf_id="_s + sqlQuote(cfId) + u" ORDER BY cf_id DESC;"_s;
}

DirectCustomFields::DirectCustomFields(Connection& connection, Prompter& prompter)
    : m_query(std::make_unique<Query>(connection)), m_prompter(prompter)
{
}

DirectCustomFields::~DirectCustomFields() = default;

std::optional<QString> DirectCustomFields::assignedField(const QString& productId, const QString& site)
{
    const QString sql = customFieldAssignmentSql(productId, site);
    if (!readRow(*m_query, m_prompter, sql))
        return std::nullopt;
    return m_query->value(1, u"pcf_cf_id"_s);
}

std::optional<CustomFieldDefinition> DirectCustomFields::definition(const QString& site, const QString& cfId,
                                                                    const QString& columns)
{
    // The shop's code becomes part of a table name, so only the three shops are asked for.
    if (!isShopSite(site.toLower()))
        return std::nullopt;
    const QString sql = customFieldDefinitionSql(columns, site, cfId);
    if (!readRow(*m_query, m_prompter, sql))
        return std::nullopt;
    CustomFieldDefinition d;
    d.title = m_query->value(1, u"cf_title"_s);
    d.items = m_query->value(1, u"cf_items"_s);
    d.values = m_query->value(1, u"cf_values"_s);
    return d;
}

BatchedCustomFields::BatchedCustomFields(Connection& connection, Prompter& prompter, QStringList ids,
                                         int batchSize)
    : BatchedCustomFields(BatchReader::along(connection, std::move(ids), batchSize), prompter)
{
}

BatchedCustomFields::BatchedCustomFields(std::shared_ptr<BatchReader> reader, Prompter& prompter)
    : m_reader(std::move(reader)), m_prompter(prompter), m_direct(m_reader->connection(), prompter)
{
}

BatchedCustomFields::~BatchedCustomFields() = default;

void BatchedCustomFields::loadBatch(const QStringList& ids, const QString& site)
{
    // State is reset before reading, so a failed read leaves an empty batch marked failed instead
    // of the previous batch's answers.
    m_assigned.clear();
    m_batchIds.clear();
    m_batchFailed = false;
    m_batchSite = site;
    // Every batch id is recorded, even one with no assignment. Such a product then gets
    // std::nullopt without a new read.
    for (const QString& id : ids)
        m_batchIds.insert(id, true);
    BatchRows rows;
    try {
        rows = m_reader->rowsById(
            ids,
            [&](const QString& inList) -> QString {
                return u"SELECT pcf_product_id, pcf_cf_id FROM product_custom_fields WHERE pcf_product_id IN ("_s
                    + inList + u") AND pcf_product_type_id='0' AND pcf_site="_s + sqlQuote(site)
                    + u" ORDER BY pcf_id ASC;"_s;
            },
            1);
    } catch (const SqlError& e) {
        // A failure is reported once for the batch. m_batchFailed then sends each of its ids to
        // the direct statement.
        Exception_Found(m_prompter, e);
        m_batchFailed = true;
        return;
    }
    // Only products with rows get an entry. The first row, lowest pcf_id by the ORDER BY, matches
    // the direct statement's first row.
    for (const QString& id : ids)
        if (const auto& assigned = rows.of(id); !assigned.isEmpty())
            m_assigned.insert(id, assigned.first().first());
}

std::optional<QString> BatchedCustomFields::assignedField(const QString& productId, const QString& site)
{
    if (!isPlainInteger(productId))
        return m_direct.assignedField(productId, site);
    // A batch is reloaded when the product lies outside it or the site differs. For example,
    // asking "sk" after "hu" reloads the same ids for "sk".
    if (!m_batchIds.contains(productId) || m_batchSite != site) {
        const QStringList batch = m_reader->batchFor(productId);
        // An empty batch means the id is not in the run's list, so it is read by its own
        // statement.
        if (batch.isEmpty())
            return m_direct.assignedField(productId, site);
        loadBatch(batch, site);
    }
    if (m_batchFailed)
        return m_direct.assignedField(productId, site);
    const auto found = m_assigned.constFind(productId);
    // In the batch but with no assignment: the same answer as the direct statement's empty result.
    if (found == m_assigned.constEnd())
        return std::nullopt;
    return *found;
}

BatchedCustomFields::SiteDefinitions& BatchedCustomFields::definitionsOf(const QString& site)
{
    auto it = m_definitions.find(site);
    // Failed tables are cached too, so a table is queried at most once; later lookups for it go
    // direct.
    if (it != m_definitions.end())
        return *it;
    // The entry is created before the query so that a failure is remembered under this site.
    SiteDefinitions& defs = m_definitions[site];
    Query query(m_reader->connection());
    try {
        // `site` is the lower-cased shop code that definition() has already checked.
        query.exec(u"SELECT cf_id, cf_title, cf_items, cf_values FROM custom_fields_"_s + site
                   + u";"_s);
    } catch (const SqlError& e) {
        Exception_Found(m_prompter, e);
        defs.failed = true;
        return defs;
    }
    for (query.first(); !query.eof(); query.next()) {
        CustomFieldDefinition d;
        d.title = query.value(u"cf_title"_s);
        d.items = query.value(u"cf_items"_s);
        d.values = query.value(u"cf_values"_s);
        // Keyed by cf_id's integer value; definition() converts cfId the same way before looking
        // it up.
        defs.byId.insert(query.value(u"cf_id"_s).toLongLong(), d);
    }
    return defs;
}

std::optional<CustomFieldDefinition> BatchedCustomFields::definition(const QString& site, const QString& cfId,
                                                                     const QString& columns)
{
    const QString table = site.toLower();
    if (!isShopSite(table))
        return std::nullopt;
    if (!isPlainInteger(cfId))
        return m_direct.definition(site, cfId, columns); // the server's reading of such a key decides
    if (!m_reader->batching())
        return m_direct.definition(site, cfId, columns);
    const SiteDefinitions& defs = definitionsOf(table);
    if (defs.failed)
        return m_direct.definition(site, cfId, columns);
    const auto found = defs.byId.constFind(cfId.toLongLong());
    if (found == defs.byId.constEnd())
        return std::nullopt;
    // Only what the statement of the call reads.
    CustomFieldDefinition d;
    // Columns are matched by substring of the list. For example, "cf_title, cf_values" fills title
    // and values and leaves items "".
    if (columns.contains(QLatin1String("cf_title")))
        d.title = found->title;
    if (columns.contains(QLatin1String("cf_items")))
        d.items = found->items;
    if (columns.contains(QLatin1String("cf_values")))
        d.values = found->values;
    return d;
}

} // namespace vornelda
