#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace vornelda {
class ProductList;
}

namespace vornelda::gui {

// The rows of the product list for the grid, as text. The model follows the list: it resets
// itself whenever the list query brings new rows. Column titles start as the result column
// names; the column layout replaces them.
class ProductListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1, // the row's id
        PublishedRole,             // the row's published flag as text; invalid without that column
        FieldNameRole,             // the result column name (also for headerData)
    };

    explicit ProductListModel(ProductList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString fieldName(int column) const;
    void setColumnTitle(int column, const QString& title);
    QString columnTitle(int column) const;
    // True for the flag columns drawn as check boxes (published, special).
    bool isCheckBoxColumn(int column) const;

private:
    void readColumns();
    void listAboutToChange();
    void listChanged();

    ProductList& m_list;
    QStringList m_titles;
    int m_idColumn = -1;
    int m_publishedColumn = -1;
};

} // namespace vornelda::gui
