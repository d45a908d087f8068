#pragma once

#include "core/base/ids.h"
#include "core/db/runorder.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace vornelda {

class Connection;
class Query;

// The rows of one batch statement, grouped by the product they belong to.
struct BatchRows {
    // The ids the statement asked for (every one of them is answered, with no rows or some).
    QStringList ids;
    // Per id of `ids`: the values of each row (the columns after the id), in the order returned.
    QHash<QString, QVector<QStringList>> rows;
    // False when the server returned a row whose id is spelled otherwise than any id asked
    // for ("7 " for "7"): only the server can tell which product it belongs to, so the
    // batch must not be used to answer.
    bool matched = true;

    bool contains(const QString& id) const { return m_asked.contains(id); }
    // The rows of an id asked for (none when it has none).
    const QVector<QStringList>& of(const QString& id) const;

private:
    friend class BatchReader;
    QHash<QString, bool> m_asked;
};

// The run-scoped reading kernel that every cached source of an export or feed run uses:
// a batch of the run's ids (in the order the generators visit them) becomes one
// "... IN (...)" statement, quoted with sqlQuoteList, and its rows come back by id.
//
// A reader made with direct() batches nothing: batchFor() is always empty, so a source
// built on it answers every request with its own statement, the way the routines of the
// system read without the cache. Callers therefore never need to ask which mode they are in.
class BatchReader {
public:
    // Batches along `order`, `batchSize` distinct ids at a time.
    BatchReader(Connection& connection, std::shared_ptr<const RunOrder> order, int batchSize = kDefaultBatchSize);
    // Reads statement by statement.
    static std::shared_ptr<BatchReader> direct(Connection& connection);
    static std::shared_ptr<BatchReader> along(Connection& connection, QStringList ids,
                                              int batchSize = kDefaultBatchSize);

    Connection& connection() const { return m_connection; }
    bool batching() const { return m_order != nullptr; }
    int batchSize() const { return m_batchSize; }
    // The run's order (an empty one when reading directly).
    const RunOrder& order() const;
    std::shared_ptr<const RunOrder> sharedOrder() const { return m_order; }

    using IdFilter = bool (*)(const QString&);
    // The batch that starts at the id's first place in the run: up to `count` (the reader's
    // batch size when 0) distinct ids in run order that `keep` accepts. Empty when reading
    // directly, when the run does not hold the id, or when `keep` turns the id down.
    QStringList batchFor(const QString& id, int count = 0, IdFilter keep = isPlainInteger) const;

    // Runs the one statement `sql` builds around the quoted id list ("'1','2'") and hands
    // every row to `row`. Throws SqlError when the statement fails.
    void read(const QStringList& ids, const std::function<QString(const QString& inList)>& sql,
              const std::function<void(const Query&)>& row);
    // The same, with the rows grouped by the id in the statement's first column (matched by
    // `key`, storedIdKey when none is given); the other `valueColumns` columns are the values.
    BatchRows rowsById(const QStringList& ids, const std::function<QString(const QString& inList)>& sql,
                       int valueColumns, QString (*key)(const QString&) = storedIdKey);

    // How many batch statements this reader has run.
    qint64 statements() const { return m_statements; }

    static const int kDefaultBatchSize = 500;

private:
    Connection& m_connection;
    std::shared_ptr<const RunOrder> m_order;
    int m_batchSize;
    qint64 m_statements = 0;
};

} // namespace vornelda
