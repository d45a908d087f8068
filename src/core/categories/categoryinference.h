#pragma once

#include "core/categories/categoryinfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace vornelda {

class CategoryManagerSession;
class CategoryNode;
class Prompter;
class Query;

// The types of the Category Manager's "AutoAppend categories:" list, by index.
namespace inferencetype {
inline constexpr int Select = 0;
inline constexpr int Laptop = 1;
inline constexpr int Tablet = 2;
inline constexpr int AllInOne = 3;
inline constexpr int Ultrabook = 4;
inline constexpr int WomensLaptop = 5;
} // namespace inferencetype

// "Kategóriák kikövetkeztetése": assigns the product of a product-mode Category Manager to its
// product line (manufacturer + " " + sub-category under the chosen type) and to the special
// categories that follow from `cat_info` (from the stored record when the window was given
// none), each through the window's "Assign" (the node's whole path). A price or size that cannot be read ends it with the conversion error; what was
// assigned stays. Returns the nodes of the whole tree that were assigned, in order (the window
// selects the last).
QVector<const CategoryNode*> InferProductCategories(CategoryManagerSession& session, int typeIndex,
                                                    const QString& typeText, const QString& subCategory);

// The business-laptop test: a manufacturer of `elfogadott_gyartok` (letter case ignored), a
// product name, and a word of the name that is one of `elfogadott_tipusok` or starts with one
// followed by a digit ("P243" for "p"), letter case ignored. Words are separated by anything
// but letters, digits and "-".
bool IsBusinessLaptop(const QString& manufacturer, const QString& productName);
const QStringList& elfogadott_gyartok();
const QStringList& elfogadott_tipusok();

// `cat_info` of a stored product: its row, the hu items of its discount and extra profit and
// its currency ("EUR" without a product_valuta row). All empty when there is no such product.
// A failed statement is reported.
info8 ReadStoredCategoryInfo(Query& query, Prompter& prompter, const QString& productId);

} // namespace vornelda
