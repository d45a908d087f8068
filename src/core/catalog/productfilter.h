#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace vornelda {

class Prompter;
class ProductList;
class Query;

// The advanced filter of the product list: 45 items (the 42 product columns, the A-marked
// products, the in-stock products and the categories), each with the values to keep, joined
// by AND or OR into the list query.
inline constexpr int FilterItemCount = 45;
inline constexpr int FilterItemAMarked = 42;
inline constexpr int FilterItemInStock = 43;
inline constexpr int FilterItemCategories = 44;

// The captions of the 45 filter items, index 0 to 44.
const QStringList& FilterItemCaptions();
// The caption of the value group of an item (the item's caption; "Raktáron van a készülék"
// for the in-stock item).
QString FilterGroupCaption(int item);
// The notice shown above the panel.
QString FilterNotice();
// The operator choice: its label and items ("ÉS (AND)", the default, and "VAGY (OR)").
QString FilterOperatorLabel();
const QStringList& FilterOperatorItems();
// The operator itself is GetOperandus (core/base/conventions.h).

// What the user ticked: per item whether it is ticked and the ticked values of its group,
// in list order.
struct ProductFilter {
    std::array<bool, FilterItemCount> ticked{};
    std::array<QStringList, FilterItemCount> values;
    int operatorIndex = 0;
};

// The clause of one item: "(" + column + "=" + value + ")" per value, joined by " OR ",
// enclosed in parentheses when it holds "AND" or "OR" in any letter case; "" without values.
// Every value is quoted, so a value with an apostrophe is searched for as it is.
QString FilterClause(int item, const QStringList& values);

// The filter statement: "SELECT * FROM laptop_adatbazis" with the joins the A-marked and
// in-stock items need, " WHERE " and the clauses of the ticked items joined by the operator,
// then the sort clause and ";". Without any clause only the sort clause follows.
QString FilterStatement(const ProductFilter& filter, const QString& orderBy);

// The products of an id list in the order given: "SELECT * FROM laptop_adatbazis WHERE id IN
// (...) ORDER BY FIELD(id, ...);" ("" for no ids).
QString IdListStatement(const QStringList& ids);

// The filter statement run as the list query; false (after the report) when it failed, and
// the list keeps its previous rows.
bool RunFilter(ProductList& list, const ProductFilter& filter, const QString& orderBy);

// The products assigned to a category, newest assignment first:
// "SELECT prod_cat_product_id FROM product_categories WHERE prod_cat_type_id='0' AND
//  prod_cat_category_id='<id>' ORDER BY prod_cat_id DESC;". A failure is reported with
// Exception_Found and gives no ids.
QStringList CategoryProductIds(Query& query, Prompter& prompter, const QString& categoryId);

// cat_id of the newest category of that exact name on any level, or "-1". Throws SqlError.
QString CategoryIdByName(Query& query, const QString& name);

} // namespace vornelda
