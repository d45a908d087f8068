#pragma once

// The custom fields of the products (product_custom_fields with custom_fields_<site>), a
// side table the shop files read besides the product rows. It comes in two forms with the
// same answers: a direct one that runs the statement of one call per call, and the run
// cache, which reads the assignments of a batch of products along the run's id list in one
// statement and a shop's definitions once per run, and keeps only the current batch.

#include "core/base/ids.h"
#include "core/db/batchreader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;
class Prompter;
class Query;

// ---- Custom fields -----------------------------------------------------------------------

// The columns of a custom field definition that a field routine reads.
struct CustomFieldDefinition {
    QString title;
    QString items;
    QString values;
};

// The statement of a product's custom field assignments for a shop (the first row counts).
QString customFieldAssignmentSql(const QString& productId, const QString& site);
// The statement that reads `columns` of a definition of the shop.
QString customFieldDefinitionSql(const QString& columns, const QString& site, const QString& cfId);

class CustomFieldSource {
public:
    virtual ~CustomFieldSource() = default;
    // The cf_id of the product's first custom field assignment for the shop (lowest
    // pcf_id); std::nullopt when there is none or the statement failed (reported).
    virtual std::optional<QString> assignedField(const QString& productId, const QString& site) = 0;
    // The definition with that cf_id in the shop's table, as the statement reading
    // `columns` gives it (only those columns are filled); std::nullopt when there is none
    // or the statement failed (reported). Only the shops hu, sk and cz have tables.
    virtual std::optional<CustomFieldDefinition> definition(const QString& site, const QString& cfId,
                                                            const QString& columns) = 0;
};

class DirectCustomFields : public CustomFieldSource {
public:
    DirectCustomFields(Connection& connection, Prompter& prompter);
    ~DirectCustomFields() override;
    std::optional<QString> assignedField(const QString& productId, const QString& site) override;
    std::optional<CustomFieldDefinition> definition(const QString& site, const QString& cfId,
                                                    const QString& columns) override;

private:
    std::unique_ptr<Query> m_query;
    Prompter& m_prompter;
};

class BatchedCustomFields : public CustomFieldSource {
public:
    BatchedCustomFields(Connection& connection, Prompter& prompter, QStringList ids,
                        int batchSize = BatchReader::kDefaultBatchSize);
    // Reads through the run's kernel (statement by statement when it does not batch).
    BatchedCustomFields(std::shared_ptr<BatchReader> reader, Prompter& prompter);
    ~BatchedCustomFields() override;
    std::optional<QString> assignedField(const QString& productId, const QString& site) override;
    std::optional<CustomFieldDefinition> definition(const QString& site, const QString& cfId,
                                                    const QString& columns) override;

private:
    struct SiteDefinitions {
        bool failed = false;
        QHash<qint64, CustomFieldDefinition> byId;
    };
    void loadBatch(const QStringList& ids, const QString& site);
    SiteDefinitions& definitionsOf(const QString& site);

    std::shared_ptr<BatchReader> m_reader;
    Prompter& m_prompter;
    DirectCustomFields m_direct;
    QString m_batchSite;
    bool m_batchFailed = false;
    QHash<QString, QString> m_assigned;  // product id -> cf_id of its first assignment
    QHash<QString, bool> m_batchIds;     // ids of the current batch
    QHash<QString, SiteDefinitions> m_definitions; // site -> its whole table
};

} // namespace vornelda
