#pragma once

#include "core/categories/categoryloader.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class AppContext;
class CategoryNode;
class CategoryTree;
class Connection;
class Prompter;
class Query;

// Removes every descendant of the node from the database and from the tree; the node itself
// stays (DeleteEntry removes it). Runs on a connection of its own.
// Mode 0 deletes the categories: the node's category is found by name and depth (the newest
// row), and the rows below it are found by parent id, level after level, and deleted deepest
// first. Rows whose names no longer match the tree go too, and a row never loses its parent:
// after a failed delete nothing above it is deleted.
// Mode 1 deletes the product's assignments to the categories of the node's descendants, each
// found by name and depth, deepest first.
void DeleteChilds(AppContext& ctx, CategoryTree& tree, CategoryNode* node, int mode, const QString& productId);

// Removes one node: kind 0 deletes its category (the newest row of its name and depth)
// together with any rows still below it, deepest first, so no row is left whose parent is
// gone; kind 1 deletes the product's assignment to it. The node leaves the tree in every
// case. `connection` is the Category Manager's own connection (nullptr or closed: "You are
// not connected to server").
void DeleteEntry(Connection* connection, Prompter& prompter, CategoryTree& tree, CategoryNode* node, int kind,
                 const QString& productId);

// The cat_id of every row below the category `categoryId`, found by parent id, parents
// before their children. Throws SqlError (the failed statement in it).
QStringList CategoryDescendantIds(Query& query, const QString& categoryId);

} // namespace vornelda
