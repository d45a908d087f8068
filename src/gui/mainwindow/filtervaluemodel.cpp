/*
 * A list model of filter values. m_values holds every value, m_shown the indices of those matching
 * the last search, and m_checked one tick per shown row, parallel to m_shown. setValues replaces
 * the values and shows nothing until search is called, and search rebuilds m_shown and ticks every
 * shown row. Ticks change through setChecked, setData or the bulk methods, which emit dataChanged
 * for the check state.
 */
#include "gui/mainwindow/filtervaluemodel.h"

#include <QSet>

namespace vornelda::gui {

FilterValueModel::FilterValueModel(QObject* parent) : QAbstractListModel(parent) {}

void FilterValueModel::setValues(QStringList values)
{
    beginResetModel();
    m_values = std::move(values);
    // No row is shown until search runs.
    m_shown.clear();
    m_checked.clear();
    endResetModel();
}

void FilterValueModel::search(const QString& text)
{
    beginResetModel();
    m_shown.clear();
    // Both sides are upper-cased, so the match ignores case: "usb" matches "USB-C". An empty text
    // shows every value.
    const QString upper = text.toUpper();
    for (int i = 0; i < m_values.size(); ++i)
        if (upper.isEmpty() || m_values[i].toUpper().contains(upper))
            m_shown.append(i);
    // Each search ticks every shown row and drops earlier ticks, even for values that are still
    // shown.
    m_checked = QVector<bool>(m_shown.size(), true);
    endResetModel();
}

QStringList FilterValueModel::checkedValues() const
{
    QStringList out;
    for (int r = 0; r < m_shown.size(); ++r)
        if (m_checked[r])
            out.append(m_values[m_shown[r]]);
    return out;
}

QString FilterValueModel::shownValue(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_values[m_shown[row]] : QString();
}

bool FilterValueModel::isChecked(int row) const
{
    return row >= 0 && row < m_checked.size() && m_checked[row];
}

void FilterValueModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_checked.size() || m_checked[row] == checked)
        return;
    m_checked[row] = checked;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void FilterValueModel::setCheckedValues(const QStringList& values, bool checked)
{
    // A set makes each row's membership test a hash lookup.
    const QSet<QString> wanted(values.begin(), values.end());
    for (int r = 0; r < m_shown.size(); ++r)
        if (wanted.contains(m_values[m_shown[r]]))
            m_checked[r] = checked;
    changedAll();
}

void FilterValueModel::checkAll()
{
    m_checked.fill(true);
    changedAll();
}

void FilterValueModel::uncheckAll()
{
    m_checked.fill(false);
    changedAll();
}

void FilterValueModel::invertAll()
{
    for (bool& c : m_checked)
        c = !c;
    changedAll();
}

void FilterValueModel::changedAll()
{
    // The guard avoids building index(-1) when no row is shown.
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(int(m_shown.size()) - 1), {Qt::CheckStateRole});
}

int FilterValueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant FilterValueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_values[m_shown[index.row()]];
    if (role == Qt::CheckStateRole)
        return m_checked[index.row()] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool FilterValueModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // Any valid index is accepted; setChecked ignores rows out of range and unchanged ticks.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags FilterValueModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A click anywhere on the row toggles its tick (the panel does it), so the check box
    // itself is not a second toggle.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace vornelda::gui
