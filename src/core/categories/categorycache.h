#pragma once

#include "core/base/ids.h"
#include "core/db/batchreader.h"
#include "core/categories/categorytree.h"

#include <QHash>
#include <QString>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;
class Prompter;

// The category data of an export or feed run. It gives the same answers as the
// statement-per-call routines (GetMainCategory, GetSecondMainCategory, GetThirdCategory and
// the product tree of LoadCategories mode 1) but reads the assignments of a whole batch of
// products in one statement, the category names once per run, the manufacturers of a batch
// in one statement, and each manufacturer's product-line lookup once.
//
// `ids` is the order in which the run will ask for products; only the current batch is
// kept. A product outside `ids` (or one the server would read otherwise than it is written)
// is answered statement by statement. When a batch statement fails, the failure
// is reported and the products of that batch are answered by the statement-per-call routines.
class CategoryCache {
public:
    CategoryCache(Connection& connection, Prompter& prompter, QStringList ids,
                  int batchSize = BatchReader::kDefaultBatchSize);
    // Reads through the run's kernel; a kernel that does not batch gives the answers of the
    // statement-per-call routines.
    CategoryCache(std::shared_ptr<BatchReader> reader, Prompter& prompter);
    ~CategoryCache();
    CategoryCache(const CategoryCache&) = delete;
    CategoryCache& operator=(const CategoryCache&) = delete;

    QString mainCategory(const QString& productId);       // = GetMainCategory
    QString secondMainCategory(const QString& productId); // = GetSecondMainCategory
    QString thirdCategory(const QString& productId);      // = GetThirdCategory
    // = LoadCategories mode 1; valid until a product of another batch is asked for.
    const CategoryTree& productTree(const QString& productId);
    // The path of every node of productTree, in flat order.
    QStringList categoryPaths(const QString& productId, const QString& separator = QStringLiteral("~"));

    int batchSize() const { return m_batchSize; }

private:
    struct Assignment {
        QString catId;
        QString name;
        QString level;
        QString parentId;
    };
    struct Product {
        QVector<Assignment> rows; // ascending cat_id
        std::shared_ptr<CategoryTree> tree;
    };

    // The product's data of the current batch (loading the batch when needed); nullptr
    // when its batch could not be read, so the caller answers statement by statement.
    Product* product(const QString& productId);
    void loadBatch(const QStringList& ids);
    bool readAssignments(const QStringList& ids);
    void readJoinedAssignments(const QStringList& ids);
    bool loadCategoryRows();
    bool loadCategoryNames();
    std::optional<QString> manufacturer(const QString& productId);
    QStringList mainCategoryNamesNewestFirst(const Product& p) const;

    Connection& connection() const { return m_reader->connection(); }

    std::shared_ptr<BatchReader> m_reader;
    Prompter& m_prompter;
    int m_batchSize;

    bool m_namesLoaded = false;
    bool m_namesFailed = false;
    QHash<qint64, QString> m_categoryNames; // cat_id -> name, the whole table
    // The whole categories table as the batches join it to their assignments (read once, at
    // the first batch; nullopt when that failed, and the batches then join on the server).
    struct CategoryRow {
        QString catId;
        QString name;
        QString level;
        QString parentId;
    };
    bool m_categoryRowsTried = false;
    std::optional<QHash<qint64, CategoryRow>> m_categoryRows;

    QStringList m_batchIds;
    QSet<QString> m_batchIdSet; // m_batchIds, for the question whether an id is in the batch
    bool m_batchFailed = false;
    QHash<QString, Product> m_products; // by the id as the server compares it
    QHash<QString, std::shared_ptr<CategoryTree>> m_directTrees; // products answered statement by statement
    bool m_manufacturersLoaded = false;
    bool m_manufacturersFailed = false;
    QHash<qint64, QString> m_manufacturers; // laptop_adatbazis.id -> gyarto

    QHash<QString, std::optional<QString>> m_manufacturerCategory; // "<gyarto> <kind>" -> cat_id
    QHash<QString, std::optional<QString>> m_firstProductLine;     // cat_id -> first level-2 name
};

} // namespace vornelda
