#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

namespace vornelda::gui {

// The tickable value list of one filter group: all values of the column, the ones the
// search shows (in list order) and a tick per value. Kept as one model so a list of many
// thousand values costs no widgets and a search answers at once.
class FilterValueModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FilterValueModel(QObject* parent = nullptr);

    // Replaces the values (shown: none until the next search).
    void setValues(QStringList values);
    const QStringList& values() const { return m_values; }
    // SearchInList: shows the values whose upper-case form contains the upper-case text
    // (every value for an empty text), in list order, all ticked.
    void search(const QString& text);

    // The ticked values among the shown ones, in list order.
    QStringList checkedValues() const;
    int shownCount() const { return static_cast<int>(m_shown.size()); }
    QString shownValue(int row) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // Ticks or unticks the shown values that are in `values`.
    void setCheckedValues(const QStringList& values, bool checked);
    void checkAll();
    void uncheckAll();
    void invertAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void changedAll();

    QStringList m_values;
    QVector<int> m_shown;     // indices into m_values
    QVector<bool> m_checked;  // per shown row
};

} // namespace vornelda::gui
