#pragma once

#include <QString>

namespace vornelda {

class AppContext;
class CategoryNode;
class CategoryTree;
class Connection;
class Progress;
class Prompter;

// Modes of LoadCategories and DeleteChilds, kinds of DeleteEntry.
constexpr int CategoryModeTree = 0;    // the categories themselves
constexpr int CategoryModeProduct = 1; // one product's assignments

// Fills the tree: mode 0 the whole category tree, mode 1 the categories assigned to the
// product. Children are attached under the first node (flat order) that carries their
// parent's name one level up, so equal names on one level merge and a child whose parent
// is not in the tree is left out. Runs on a connection of its own and shows the
// "Initialize Progress..." window (progress kind "categories") while it loads.
void LoadCategories(AppContext& ctx, CategoryTree& tree, int mode, const QString& productId = QString());

// The same tree without a progress window, on the caller's connection (the exports and
// the category cache). `progress`, when given, shows the gauge and the names as they are added.
void LoadCategoryTree(Connection& connection, Prompter& prompter, CategoryTree& tree, int mode,
                      const QString& productId = QString(), Progress* progress = nullptr);

// Assigns the product to every category along the "~"-separated path (element i on level i;
// an element that is not a category is assigned as '-1') and shows the path in the tree,
// reusing nodes of the same name and depth.
void AddNewCategory(AppContext& ctx, CategoryTree& tree, const QString& path, const QString& productId);

// Deleting categories and assignments: core/categories/categorydelete.h.

} // namespace vornelda
