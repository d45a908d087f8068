/*
 * Stores log lines oldest first and exposes them newest first: row r maps to index size - 1 - r,
 * so adding lines only appends to the store.
 */
#include "gui/progress/logmodel.h"

namespace vornelda::gui {

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // Example: with the store a, b, c, row 0 returns c and row 2 returns a.
    return m_lines.at(m_lines.size() - 1 - index.row());
}

void LogModel::prepend(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The new lines become rows 0..n-1. For example, the store a, then prepending b and c, gives
    // the store a, b, c, shown as c, b, a.
    beginInsertRows({}, 0, int(lines.size()) - 1);
    m_lines.append(lines);
    endInsertRows();
}

QString LogModel::text() const
{
    QString r;
    qsizetype size = 0;
    for (const QString& line : m_lines)
        size += line.size() + 1;
    r.reserve(size);
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        r += m_lines.at(i);
        if (i > 0)
            r += QLatin1Char('\n');
    }
    return r;
}

} // namespace vornelda::gui
