#pragma once

#include "core/db/batchreader.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;

// One row of laptop_adatbazis, every column as text (flags as "1"/"0", NULL as "").
class ProductRecord {
public:
    ProductRecord() = default;
    explicit ProductRecord(QVector<QString> values) : m_values(std::move(values)) {}

    // The 42 columns of laptop_adatbazis in their binding order.
    static const QStringList& columns();
    // Position of a column in columns(); -1 for an unknown name.
    static int columnIndex(const QString& column);

    QString value(const QString& column) const;
    QString value(int index) const { return m_values.value(index); }
    QString id() const { return value(0); }
    const QVector<QString>& values() const { return m_values; }

private:
    QVector<QString> m_values;
};

// Where generators read product rows from. The direct source runs one statement per
// request; the batched source of an export run loads rows in batches along the run's
// id list and keeps only the current batch, so memory does not grow with the run.
// Both give the same rows.
class ProductSource {
public:
    virtual ~ProductSource() = default;
    // The product's row; std::nullopt when there is no product with that id.
    virtual std::optional<ProductRecord> product(const QString& id) = 0;
};

class DirectProductSource : public ProductSource {
public:
    explicit DirectProductSource(Connection& connection) : m_connection(connection) {}
    // Throws SqlError when the statement fails.
    std::optional<ProductRecord> product(const QString& id) override;

private:
    Connection& m_connection;
};

class BatchedProductSource : public ProductSource {
public:
    // `ids` is the order in which the run will ask for products.
    BatchedProductSource(Connection& connection, QStringList ids, int batchSize = BatchReader::kDefaultBatchSize);
    // Reads through the run's kernel (statement by statement when it does not batch).
    explicit BatchedProductSource(std::shared_ptr<BatchReader> reader);
    std::optional<ProductRecord> product(const QString& id) override;
    int batchSize() const { return m_reader->batchSize(); }

private:
    std::shared_ptr<BatchReader> m_reader;
    DirectProductSource m_direct;
    QHash<QString, ProductRecord> m_batch;
    QHash<QString, bool> m_loadedIds; // ids of the current batch (found or not)
};

// Reads the products of a statement's rows into records (the statement selects * from laptop_adatbazis).
QVector<ProductRecord> readProductRows(Connection& connection, const QString& sql);

} // namespace vornelda
