#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace vornelda {

class CategoryNode;
class CategoryTree;
class Prompter;
class Query;

// Category implications: a product belongs to an implicated (main) category when it belongs to
// one of its trigger categories. One row of category_implications per (implicated, trigger)
// pair. The routines below are what the Implication Manager and its details window do; they
// run their statements on the query given and report failures with the standard message.

// The statement of the Implication Manager's grid: one row per implicated category name, its
// trigger categories' names joined by ", ".
QString implicationGridStatement();
// The grid's four columns and their titles; only "Parent Category" and "Child Categories" show.
const QStringList& implicationGridTitles();

// The choices of "Implicated Category:": "Select", then name + "|" + cat_id of every main
// category, newest first. A failed statement is reported and leaves only "Select".
QStringList implicatedCategoryItems(Query& query, Prompter& prompter);
// The name and the id of a choice ("name|id"); both empty for "Select".
QString implicatedCategoryName(const QString& item);
QString implicatedCategoryId(const QString& item);

// The trigger categories of the implicated category in a tree that holds the whole category
// tree: every node whose name and depth are those of a trigger, in flat order (the caller
// checks them and expands them and their ancestors). `keepAlive` is called per row read.
QVector<CategoryNode*> Load_implications(Query& query, Prompter& prompter, const CategoryTree& tree,
                                         const QString& implicatedId, const std::function<void()>& keepAlive = {});

// SAVE of the details window: replaces the implicated category's rules by the checked nodes
// (flat order); a node that names no category is skipped. Shows "You haven't selected an
// implicated category" for the "Select" item and "List of trigger categories is empty" for
// an empty tree, and then saves nothing. True when the rules were replaced.
bool SaveImplications(Query& query, Prompter& prompter, const QString& item, const CategoryTree& tree,
                      const QVector<const CategoryNode*>& checked, const std::function<void()>& keepAlive = {});

// DELETE of the manager: every rule of the implicated category.
void DeleteImplications(Query& query, Prompter& prompter, const QString& implicatedId);

// The association rule that reads an implicated category's triggers: 8 for "Ultrabook", 9 for
// "Üzleti laptop", -1 for any other category.
int implicationRuleOf(const QString& implicatedName);
// "Changes has been made. Do you wish to inititate a Global Association FIX for this implicated category?"
QString implicationFixQuestion();
// Said after saving a category whose implications no rule reads.
QString implicationWithoutRuleMessage(const QString& implicatedName);

} // namespace vornelda
