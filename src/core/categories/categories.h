#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vornelda {

class AppContext;
class Prompter;
class Query;

// Where a lookup shows the statement it is about to run (the " Running Query: " box of
// the association progress window); empty when nobody is watching.
using StatementLabel = std::function<void(const QString& sql)>;

// cat_id of the newest category with this name on this level, or "-1".
// "SELECT cat_id FROM categories WHERE cat_category_name='<name>' AND cat_category_level='<level>'
//  ORDER BY cat_id DESC LIMIT 1;" A server error shows the short "Error in Query:" report.
QString GetCategoryIDFromNameAndLevel(Query& query, Prompter& prompter, const QString& name, const QString& level);

// The names of the children of a category on level 1 or 2, sorted by name:
// "SELECT cat_category_name FROM categories WHERE cat_category_level='1' AND
//  cat_category_parent_id='<parentId>' ORDER BY cat_category_name ASC;" (level 1) and
// "SELECT cat_category_name FROM categories WHERE cat_category_parent_id='<parentId>' AND
//  cat_category_level='2' ORDER BY cat_category_name ASC;" (level 2). A server error is
// reported and gives nullopt.
std::optional<QStringList> ChildCategoryNames(Query& query, Prompter& prompter, int level, const QString& parentId);

// cat_category_level of the newest category with this name (any level); nullopt when there
// is none. "SELECT cat_category_level FROM categories WHERE cat_category_name='<name>'
// ORDER BY cat_id DESC LIMIT 1;" Throws SqlError.
std::optional<QString> NewestCategoryLevel(Query& query, const QString& name);

// cat_id of the first category whose name begins with `name` (any level), or "-1".
QString GetCategoryId(Query& query, Prompter& prompter, const QString& name, bool show = false,
                      const StatementLabel& label = {});

// prod_cat_id of the product's first assignment to the category, or "-1".
QString GetProductCategoryId(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                             const StatementLabel& label = {}, bool show = false);

// Assigns the product to the category / removes every assignment of the product to it.
void CreateAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label = {}, bool show = false);
void DeleteAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label = {}, bool show = false);

// The product kind a main category's name stands for: "Asztali PC", "Laptop", "Tablet",
// "Minden egyben PC - AIO PC", or "" for any other name.
QString MainCategoryKind(const QString& categoryName);
// The kind decided by a product's main category names, newest first: the last name that
// stands for a kind (the lowest cat_id) wins; "" when none does.
QString MainKindOfNames(const QStringList& namesNewestFirst);
// The second kind: the last name (newest first) standing for a kind other than the main
// one; "" for fewer than two names.
QString SecondKindOfNames(const QStringList& namesNewestFirst);

// The product's kind from its main categories; of several, the one with the lowest cat_id
// decides. "" when none of them names a kind.
QString GetMainCategory(Query& query, Prompter& prompter, const QString& productId);
// The kind of another main category of the product (one not mapping to GetMainCategory);
// "" unless the product has more than one main category.
QString GetSecondMainCategory(Query& query, Prompter& prompter, const QString& productId);
// The product line: the first level-2 child of the category manufacturer + " " + kind,
// without the manufacturer's name; "" when there is none.
QString GetThirdCategory(Query& query, Prompter& prompter, const QString& productId);

// URL slug from a category name (usually a manufacturer) and a main kind:
// "hp" + "-laptop" for ("HP", "Laptop"); "laptop" for ("", "laptop").
QString GetCategoryURL(const QString& name, const QString& mainKind);

// The numbers of a product's companion rows, as text; each runs one statement on a
// connection of its own and gives "0" when it cannot connect or the statement fails.
QString CountAssignedCategories(const AppContext& ctx, const QString& productId);
QString CountAssignedBlogs(const AppContext& ctx, const QString& productId);
QString CountAssignedCustomFields(const AppContext& ctx, const QString& productId);
QString CountAssignedModules(const AppContext& ctx, const QString& productId);
QString CountAssignedExtraJellemzok(const AppContext& ctx, const QString& productId);
QString CountAssignedExtraProperties(const AppContext& ctx, const QString& productId);

// "Error in Query: " CR CR <sql> CR CR <text>: how the category routines report a failed
// statement together with what they were trying to do.
QString categoryQueryErrorText(const QString& sql, const QString& text);

} // namespace vornelda
