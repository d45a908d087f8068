#pragma once

#include "core/base/idtable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace vornelda {

// The products of a run in the order its generators visit them, with the first place of
// every id. The run's batched readers share one, so a run keeps a single position table
// however many side tables it reads.
class RunOrder {
public:
    explicit RunOrder(QStringList ids);

    static std::shared_ptr<const RunOrder> of(QStringList ids)
    {
        return std::make_shared<const RunOrder>(std::move(ids));
    }

    const QStringList& ids() const { return m_ids; }
    // First place of the id (compared as written); -1 when the run does not have it.
    qsizetype position(const QString& id) const;
    // A batch: up to `count` distinct ids from `position` on, in the run's order, leaving out
    // ids that `keep` (when given) turns down.
    QStringList batchFrom(qsizetype position, int count, bool (*keep)(const QString&) = nullptr) const;

private:
    QStringList m_ids;
    IdTable<qsizetype> m_first; // first place of each id
};

} // namespace vornelda
