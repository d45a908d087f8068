/*
 * Paints the product grid's rows in colours chosen per row. rowStyle reads the row's id and
 * published text through the model's custom roles and asks the optional in-stock check;
 * ClassifyRow then picks a RowStyle, which rowColors maps to a background, a text colour and a
 * font. paint applies those colours to a copy of the view's option in place of the selection
 * highlight. It then draws either the normal item or, for the published and special columns, a
 * centred check box.
 */
#include "gui/mainwindow/rowdelegate.h"

#include "gui/mainwindow/productlistmodel.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QApplication>
#include <QPainter>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Default falls through to a RowColors with invalid colours; paint never applies them, because it
// changes the option only for the other styles.
RowColors rowColors(RowStyle style)
{
    switch (style) {
    case RowStyle::Selected:
        return {QColor(Qt::blue), QColor(Qt::white), true, false};
    case RowStyle::InStock:
        return {QColor(Qt::yellow), QColor(Qt::black), true, false};
    case RowStyle::Unpublished:
        return {QColor(Qt::red), QColor(Qt::white), false, true};
    case RowStyle::Default:
        break;
    }
    return {};
}

ProductRowDelegate::ProductRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

RowStyle ProductRowDelegate::rowStyle(const QModelIndex& index, bool selected) const
{
    const QString id = index.data(ProductListModel::IdRole).toString();
    const QVariant published = index.data(ProductListModel::PublishedRole);
    // An unset check means no product counts as in stock.
    const bool inStock = m_inStock && m_inStock(id);
    // Without a published column (a joined statement) no row counts as unpublished.
    const QString publishedText = published.isValid() ? published.toString() : u"1"_s;
    // ClassifyRow decides among the selected, in-stock and unpublished states when more than one
    // holds.
    return ClassifyRow(selected, inStock, publishedText);
}

void ProductRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Selection comes from the view's option, not from the model, so the same row is painted
    // differently once it is selected.
    const RowStyle style = rowStyle(index, option.state & QStyle::State_Selected);
    const RowColors colors = rowColors(style);
    if (style != RowStyle::Default) {
        // The row's own colours replace the style's selection highlight.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = colors.background;
        opt.palette.setColor(QPalette::Text, colors.text);
        opt.palette.setColor(QPalette::HighlightedText, colors.text);
        opt.font.setBold(colors.bold);
        opt.font.setItalic(colors.italic);
        // The option's font metrics are replaced along with the font, so the text is laid out with
        // the bold or italic font actually drawn.
        opt.fontMetrics = QFontMetrics(opt.font);
    }

    const auto* model = qobject_cast<const ProductListModel*>(index.model());
    // Check-box cells return after their own drawing, so the text of those cells is never painted.
    if (model && model->isCheckBoxColumn(index.column())) {
        paintCheckBox(painter, opt, index);
        return;
    }
    const QWidget* widget = option.widget;
    // Falls back to the application style when the option carries no widget.
    QStyle* qstyle = widget ? widget->style() : QApplication::style();
    qstyle->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

void ProductRowDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    QStyle* qstyle = widget ? widget->style() : QApplication::style();

    // The cell is cleared in the row's colour, then the box is drawn 1 pixel inside it.
    QStyleOptionViewItem background(option);
    // With the text and the display feature removed, the item draw paints only the background and
    // frame, not the flag's text.
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasDisplay;
    qstyle->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    QStyleOptionButton box;
    if (widget)
        box.initFrom(widget);
    // The box takes the style's indicator size, shrunk to fit the cell: a row 12 pixels tall
    // leaves a 10-pixel cell, so a 13-pixel indicator becomes 10.
    const int size = std::min({cell.width(), cell.height(),
                               qstyle->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)});
    box.rect = QRect(0, 0, size, size);
    box.rect.moveCenter(cell.center());
    // PublishedFlag reads the cell's text as checked or unchecked; the special column is read with
    // the same test.
    box.state = QStyle::State_Enabled
        | (PublishedFlag(index.data(Qt::DisplayRole).toString()) ? QStyle::State_On : QStyle::State_Off);
    // The focused cell shows its box as the active one.
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    // Only the view's current cell gets the focus state, so at most one box shows as active.
    if (view && view->currentIndex() == index)
        box.state |= QStyle::State_HasFocus;
    qstyle->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

} // namespace vornelda::gui
