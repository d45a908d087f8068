#pragma once

#include "core/db/runorder.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;
class Query;

// One row of product_categories with the category it points to (name and level empty when
// the category row is missing).
struct ProductAssignment {
    QString prodCatId;
    QString categoryId; // prod_cat_category_id as stored
    QString name;
    QString level;
    qint64 catId = -1; // the joined category's key; -1 when there is none
};

// The category assignments of the products of a run, read a batch at a time along the run's
// order: one statement per batch instead of several per product and lookup. Only the current
// batch is kept. A product outside the run is read on its own. Product ids are compared the
// way the server compares the text column (a-z case and trailing blanks do not count).
class AssignmentReader {
public:
    AssignmentReader(Connection& connection, std::shared_ptr<const RunOrder> order, int batchSize = 500);

    // The product's assignments in key order. Throws SqlError when its batch cannot be read;
    // the next request reads again.
    const QVector<ProductAssignment>& assignments(const QString& productId);
    // How many batch statements were run.
    int statements() const { return m_statements; }

private:
    void load(const QStringList& ids);

    Connection& m_connection;
    std::shared_ptr<const RunOrder> m_order;
    int m_batchSize;
    QHash<QString, QVector<ProductAssignment>> m_batch; // by product key
    int m_statements = 0;
};

// Some columns of the products of a run, read a batch at a time along the run's order
// ("SELECT id, <columns> FROM laptop_adatbazis WHERE id IN (...)"); only the current batch is
// kept. A product outside the run, or asked for in another spelling than the server's
// ("07" for 7), is read on its own, so the answers are those of a statement per product.
class ProductColumnReader {
public:
    ProductColumnReader(Connection& connection, std::shared_ptr<const RunOrder> order, QStringList columns,
                        int batchSize = 500);

    // The product's values in the order of `columns`; std::nullopt when there is no such
    // product. Throws SqlError when its batch cannot be read; the next request reads again.
    std::optional<QStringList> row(const QString& productId);
    int columnIndex(const QString& column) const { return int(m_columns.indexOf(column)); }

private:
    QHash<QString, QStringList> read(const QString& where);

    Connection& m_connection;
    std::shared_ptr<const RunOrder> m_order;
    QStringList m_columns;
    int m_batchSize;
    QHash<QString, QStringList> m_batch; // by the id as the server writes it
    QSet<QString> m_batchIds;            // the ids of the current batch, as the run lists them
};

// The product id as the server compares a VARCHAR id column with it.
QString productIdKey(const QString& id);

// GetMainCategory from a product's assignments.
QString mainKindOfAssignments(const QVector<ProductAssignment>& rows);
// prod_cat_id of the first assignment to the category, or "-1" (GetProductCategoryId).
QString assignmentIdOf(const QVector<ProductAssignment>& rows, const QString& categoryId);
// True when one of the assigned category ids is among `categoryIds` (compared as the server
// compares the text columns).
bool assignedToAnyOf(const QVector<ProductAssignment>& rows, const QStringList& categoryIds);

// "SELECT impl_child_category_id FROM category_implications WHERE impl_parent_category_id='<id>';"
// The trigger category ids of an implicated category. Throws SqlError.
QString implicationChildrenStatement(const QString& parentId);
QStringList ReadImplicationChildren(Query& query, const QString& parentId);

} // namespace vornelda
