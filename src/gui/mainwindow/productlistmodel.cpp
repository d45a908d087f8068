/*
 * Presents a ProductList as a flat Qt table model. Every cell read goes straight to the list's
 * rows; the model keeps only the column titles and the positions of the id and published columns.
 * The list's change observer brackets each change with beginResetModel and endResetModel, and the
 * cached positions and titles are read again between the two, so views never work with stale
 * columns. Titles start as the list's column names and can be replaced one at a time through
 * setColumnTitle.
 */
#include "gui/mainwindow/productlistmodel.h"

#include "core/catalog/productlist.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

ProductListModel::ProductListModel(ProductList& list, QObject* parent) : QAbstractTableModel(parent), m_list(list)
{
    // Both callbacks capture this; the reset pair they trigger keeps every attached view in step
    // with the list.
    m_list.setChangeObserver([this] { listAboutToChange(); }, [this] { listChanged(); });
    readColumns();
}

void ProductListModel::readColumns()
{
    m_titles = m_list.columns();
    // A negative position means the list has no such column; PublishedRole then gives an invalid
    // QVariant.
    m_idColumn = m_list.rows().columnIndex(u"id"_s);
    m_publishedColumn = m_list.rows().columnIndex(u"published"_s);
}

void ProductListModel::listAboutToChange()
{
    beginResetModel();
}

void ProductListModel::listChanged()
{
    readColumns();
    endResetModel();
}

int ProductListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no rows or columns beneath it.
    return parent.isValid() ? 0 : m_list.recordCount();
}

int ProductListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_list.columns().size());
}

QVariant ProductListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ListRows& rows = m_list.rows();
    // DisplayRole reads the index's own column, while IdRole and PublishedRole read other columns
    // of the same row, so any cell can report its row's id and flag.
    switch (role) {
    case Qt::DisplayRole:
        return rows.value(index.row(), index.column());
    case IdRole:
        return rows.value(index.row(), m_idColumn);
    case PublishedRole:
        if (m_publishedColumn < 0)
            return {};
        return rows.value(index.row(), m_publishedColumn);
    case FieldNameRole:
        return fieldName(index.column());
    default:
        return {};
    }
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnTitle(section);
    if (role == FieldNameRole)
        return fieldName(section);
    return {};
}

QString ProductListModel::fieldName(int column) const
{
    // QStringList::value gives an empty string for an out-of-range column, so fieldName and
    // columnTitle return empty text there instead of failing.
    return m_list.columns().value(column);
}

void ProductListModel::setColumnTitle(int column, const QString& title)
{
    // Out-of-range columns and unchanged titles are ignored, so headerDataChanged is emitted only
    // for a real change.
    if (column < 0 || column >= m_titles.size() || m_titles[column] == title)
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ProductListModel::columnTitle(int column) const
{
    return m_titles.value(column);
}

bool ProductListModel::isCheckBoxColumn(int column) const
{
    const QString name = fieldName(column);
    // Matching is by result column name, not position, so these columns keep their check boxes
    // wherever they appear.
    return name == QLatin1String("published") || name == QLatin1String("special");
}

} // namespace vornelda::gui
