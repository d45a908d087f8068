#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace vornelda {
class Query;
} // namespace vornelda

namespace vornelda::gui {

// The rows of a statement, copied from a core Query and shown read-only.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);

    void load(const Query& query);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList& columnNames() const { return m_columns; }
    int columnIndex(const QString& name) const;
    // A value by row (0-based) and column name; "" off the rows or for an unknown column.
    QString value(int row, const QString& column) const;
    QString value(int row, int column) const;

    void setColumnTitle(int column, const QString& title);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setTitleAlignment(int column, Qt::Alignment alignment);
    void clearColumnSettings();

private:
    QStringList m_columns;
    QVector<QVector<QString>> m_rows;
    QHash<int, QString> m_titles;
    QHash<int, Qt::Alignment> m_alignments;
    QHash<int, Qt::Alignment> m_titleAlignments;
};

} // namespace vornelda::gui
