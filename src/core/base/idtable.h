#pragma once

#include "core/base/ids.h"

#include <QHash>
#include <QString>

namespace vornelda {

// Values by product id for tables as long as a run: ids written as plain integers are kept by
// their number (a few bytes each, so a run of many products keeps the table small), any other
// id by its text.
template <typename T>
class IdTable {
public:
    void reserve(qsizetype size) { m_byNumber.reserve(size); }

    const T* find(const QString& id) const
    {
        if (isPlainInteger(id)) {
            const auto found = m_byNumber.constFind(id.toLongLong());
            return found == m_byNumber.constEnd() ? nullptr : &*found;
        }
        const auto found = m_byText.constFind(id);
        return found == m_byText.constEnd() ? nullptr : &*found;
    }

    // Sets the id's value (replacing one it had).
    void insert(const QString& id, T value)
    {
        if (isPlainInteger(id))
            m_byNumber.insert(id.toLongLong(), std::move(value));
        else
            m_byText.insert(id, std::move(value));
    }

private:
    QHash<qint64, T> m_byNumber;
    QHash<QString, T> m_byText;
};

} // namespace vornelda
