#pragma once

// The side rows of a product that its description shows: the site-specific extra
// properties (extra_jellemzo), the content modules (modules_<site>) and the assigned blogs
// (product_blogs with blogs).

#include "core/db/batchreader.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace vornelda {

class Connection;

// One content module: box caption, whether the caption is shown, and the HTML text.
struct ModuleRow {
    QString caption;
    bool captionVisible = false;
    QString text;
    bool operator==(const ModuleRow&) const = default;
};

// One blog entry.
struct BlogEntry {
    QString title;
    QString url;
    QString text;
    bool operator==(const BlogEntry&) const = default;
};

// The statements that read one product's side rows. Values go through sqlQuote; the
// modules table is "modules_" + the site code in lower case.
QString extraPropertiesSql(const QString& id, const QString& site);
QString modulesSql(const QString& id, const QString& site, const QString& position);
QString productBlogsSql(const QString& id);
QString blogSql(const QString& blogId, const QString& site);

// Where the description reads side rows from. Every call throws SqlError when its
// statement fails (also for a site code that names no modules table).
class ProductContent {
public:
    virtual ~ProductContent() = default;
    // ex_text of the product's extra properties for the site, in the order the server returns them.
    virtual QStringList extraProperties(const QString& id, const QString& site) = 0;
    // The product's modules at a position ("top", "bottom") of the site, in the order returned.
    virtual QVector<ModuleRow> modules(const QString& id, const QString& site, const QString& position) = 0;
    // The blog ids assigned to the product, in assignment order.
    virtual QStringList blogIds(const QString& id) = 0;
    // The blog with that id when it belongs to the site.
    virtual std::optional<BlogEntry> blog(const QString& blogId, const QString& site) = 0;
};

// One statement per call, the statements above.
class DirectProductContent : public ProductContent {
public:
    explicit DirectProductContent(Connection& connection) : m_connection(connection) {}
    QStringList extraProperties(const QString& id, const QString& site) override;
    QVector<ModuleRow> modules(const QString& id, const QString& site, const QString& position) override;
    QStringList blogIds(const QString& id) override;
    std::optional<BlogEntry> blog(const QString& blogId, const QString& site) override;

private:
    Connection& m_connection;
};

// The side rows of an export run: for each kind of row, the rows of a batch of the run's
// products are read in one statement when the first of them is asked for, and only the
// current batch is kept. Blogs are read once per run and site. Gives exactly what
// DirectProductContent gives; ids outside the run's list, ids that are not plain numbers
// and batches whose rows can't be matched to the ids asked for are read directly.
class BatchedProductContent : public ProductContent {
public:
    // `ids` is the order in which the run will ask for products.
    BatchedProductContent(Connection& connection, QStringList ids, int batchSize = BatchReader::kDefaultBatchSize);
    // Reads through the run's kernel (statement by statement when it does not batch).
    explicit BatchedProductContent(std::shared_ptr<BatchReader> reader);
    ~BatchedProductContent() override;

    QStringList extraProperties(const QString& id, const QString& site) override;
    QVector<ModuleRow> modules(const QString& id, const QString& site, const QString& position) override;
    QStringList blogIds(const QString& id) override;
    std::optional<BlogEntry> blog(const QString& blogId, const QString& site) override;

private:
    using BatchSql = QString (*)(const QString& quotedIds, const QString& site, const QString& position);

    // The rows of `id` for a kind, loading the batch that starts at the id when needed;
    // nullptr when the id must be read directly.
    const QVector<QStringList>* batchRows(const QString& kind, const QString& id, BatchSql sql, const QString& site,
                                          const QString& position, int valueColumns);

    std::shared_ptr<BatchReader> m_reader;
    DirectProductContent m_direct;
    QHash<QString, BatchRows> m_batches;                              // per kind
    QHash<QString, QHash<QString, std::optional<BlogEntry>>> m_blogs; // per site (lower case), per blog id
};

} // namespace vornelda
