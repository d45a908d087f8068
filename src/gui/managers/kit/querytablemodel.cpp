/*
 * Keeps a read-only copy of a query's result as strings and serves it to Qt item views. load
 * copies each record of a Query under the query's own column names, inside a model reset, and
 * clear empties both. Header titles and alignments are stored per column position, apart from the
 * data, so they outlast load and clear until clearColumnSettings drops them.
 */
#include "gui/managers/kit/querytablemodel.h"

#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

QueryTableModel::QueryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryTableModel::load(const Query& query)
{
    // The whole copy sits inside one reset, so attached views swap old rows and column count for
    // the new ones in a single step.
    beginResetModel();
    m_columns = query.columnNames();
    m_rows.clear();
    m_rows.reserve(query.recordCount());
    // Query records are numbered from 1 and model rows from 0, so record r is stored as m_rows[r -
    // 1] and view row 0 shows record 1.
    for (int r = 1; r <= query.recordCount(); ++r) {
        QVector<QString> row;
        row.reserve(m_columns.size());
        for (const QString& column : m_columns)
            row.append(query.value(r, column));
        m_rows.append(std::move(row));
    }
    endResetModel();
}

void QueryTableModel::clear()
{
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    endResetModel();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    // The tooltip repeats the cell text, so a value cut off by a narrow column can still be read.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_rows[index.row()][index.column()];
    if (role == Qt::TextAlignmentRole)
        return QVariant(m_alignments.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter).toInt());
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titles.value(section, section < m_columns.size() ? m_columns[section] : QString());
    if (role == Qt::TextAlignmentRole)
        return QVariant(m_titleAlignments.value(section, Qt::AlignCenter).toInt());
    return {};
}

int QueryTableModel::columnIndex(const QString& name) const
{
    // The first case-insensitive match wins, so "NAME" finds "name". -1 for an unknown name makes
    // value() return an empty string.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString QueryTableModel::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}

QString QueryTableModel::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return QString();
    return m_rows[row][column];
}

void QueryTableModel::setColumnTitle(int column, const QString& title)
{
    // Settings are keyed by position, not name, so a title set for column 2 also applies to column
    // 2 of the next query loaded.
    m_titles.insert(column, title);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void QueryTableModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    // Only existing cells are signalled; with no rows, or a column past the end, the setting is
    // just stored for a later load.
    if (!m_rows.isEmpty() && column < m_columns.size())
        emit dataChanged(index(0, column), index(static_cast<int>(m_rows.size()) - 1, column),
                         {Qt::TextAlignmentRole});
}

void QueryTableModel::setTitleAlignment(int column, Qt::Alignment alignment)
{
    m_titleAlignments.insert(column, alignment);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void QueryTableModel::clearColumnSettings()
{
    m_titles.clear();
    m_alignments.clear();
    m_titleAlignments.clear();
}

} // namespace vornelda::gui
