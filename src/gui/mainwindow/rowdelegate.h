#pragma once

#include "core/catalog/productlist.h"

#include <QStyledItemDelegate>
#include <functional>

namespace vornelda::gui {

// Draws the product list's rows by their state: the selected row blue with white bold
// text, an in-stock product yellow with black bold text, an unpublished product red with
// white italic text, others as the grid draws them; and the published and special cells
// as check boxes.
class ProductRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ProductRowDelegate(QObject* parent = nullptr);

    // The in-stock check for a product id (the in-stock list); none: nothing is in stock.
    void setInStockCheck(std::function<bool(const QString&)> check) { m_inStock = std::move(check); }

    // The style of the row of `index` when drawn with `selected`.
    RowStyle rowStyle(const QModelIndex& index, bool selected) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    std::function<bool(const QString&)> m_inStock;
};

// Background, text colour and font of a row style (Default: invalid colours).
struct RowColors {
    QColor background;
    QColor text;
    bool bold = false;
    bool italic = false;
};
RowColors rowColors(RowStyle style);

} // namespace vornelda::gui
