#pragma once

// Custom fields of the shops: the definitions of each shop (custom_fields_<site>), their
// two parallel lists of items and values, and their assignment to products
// (product_custom_fields), one product at a time or to every product of a category.

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class AppContext;
class Connection;
class ProgressFactory;
class Prompter;
class Query;

// ---- Sites and tables

// The site code ("hu", "sk" or "cz") of a site written in any case; nullopt for anything else.
std::optional<QString> customFieldSite(const QString& site);
// "custom_fields_" + the site code. Throws std::invalid_argument for a site that is not one of
// the three shops, so no other text can become part of a table name.
QString customFieldsTable(const QString& site);

// ---- Definitions

// The grid titles of the definitions ("ID", "TITLE", "NAME", "CART ATRIBUTE", "ITEMS", "VALUES").
const QStringList& customFieldTitles();

// The manager's list statement: the search text as typed; a non-empty one searches title,
// items and name.
// "SELECT * FROM custom_fields_hu WHERE cf_title LIKE '%x%' OR cf_items LIKE '%x%' OR
//  cf_name LIKE '%x%' ORDER BY cf_id DESC;"
QString customFieldsListStatement(const QString& site, const QString& search);
// The list statement of the selection window and of the category assignment window: the search
// text trimmed, searching title, name and items.
QString customFieldsPickStatement(const QString& site, const QString& search);

// The name (cf_name) of the shop's definition with this id; nullopt when there is none.
// "SELECT cf_name FROM custom_fields_hu WHERE cf_id='<id>';" Throws SqlError.
std::optional<QString> CustomFieldName(Query& query, const QString& site, const QString& cfId);

// The definitions table as the manager lists and deletes it; the filter's site is the site
// choice as shown ("HU"), the search as typed.
ManagedTable customFieldsManagedTable();

// One definition as the record window edits it.
struct CustomFieldRecord {
    QString id;
    QString title;
    QString name;
    bool cartAttribute = true;
    QStringList items;
    QStringList values;
};

// A definition's row read back from a list (columns cf_id ... cf_values of the current row).
CustomFieldRecord customFieldFromRow(const Query& query, int recNo);
// The entries joined with "|" (the item delimiter); "" for an empty list.
QString BuildListFromListBox(const QStringList& list);
// A stored list split at "|" (StringExtract); none for an empty text.
QStringList customFieldListItems(const QString& stored);

// "SELECT cf_id FROM custom_fields_hu WHERE cf_name LIKE '%size%' ORDER BY cf_id DESC;"
// The pattern characters % and _ in the name stand for themselves.
QString nameCheckStatement(const QString& site, const QString& name);
// True when no definition of the shop has a name containing `name`. Runs on a connection of its
// own; one that cannot be opened, or a failing statement, makes the name unavailable (no message).
bool CheckNameAvailability(const AppContext& ctx, const QString& site, const QString& name);

// "INSERT INTO custom_fields_hu VALUES ('', 'Size', 'size', '1', 'S|M|L', '0|500|1000');"
// (title and name trimmed).
QString customFieldInsertStatement(const QString& site, const CustomFieldRecord& record);
// "UPDATE custom_fields_hu SET cf_title='Size', cf_name='size', cf_cart_atribute='1',
//  cf_items='S|M|L', cf_values='0|500|1000' WHERE cf_id='7';"
QString customFieldUpdateStatement(const QString& site, const CustomFieldRecord& record);

// The record window's VALUE when it is left: "0" for an empty text, otherwise the trimmed text
// normalised as a typed number (MakeValidNumericValue).
QString normalisedCustomFieldValue(const QString& typed, QChar separator);

// The record window's SAVE: the checks with their messages (every value a number), then the INSERT (add mode) or the
// UPDATE on a connection of its own. True when the definition was written; false after the
// message that says why not (a failing statement reported with Exception_Found).
bool SaveCustomField(const AppContext& ctx, const QString& site, const CustomFieldRecord& record, bool addMode);

// ---- The record window's item lists

// The ITEMS and VALUES lists of the record window, handled as one list of pairs, and the
// selected row (-1: none). Each command checks the items list, says why it does nothing
// through the prompter, asks its question, and changes both lists at the same row.
struct CustomFieldPairs {
    QStringList items;
    QStringList values;
    int current = -1;

    int count() const { return static_cast<int>(items.size()); }
};

enum class PairMove { First, Up, Down, Last };

// A custom field's value (a price) through the number rule: its stored form ("2 000,50" gives
// "2000.50"), or nullopt after the message that says why it is refused.
std::optional<QString> checkedCustomFieldValue(Prompter& prompter, const QString& typed);

// ADD: with both texts non-empty, the pair goes to the top and is selected, the value in its
// stored form; a value that is no number is refused with its message; otherwise nothing.
bool AddCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter, const QString& item, const QString& value);
// EDIT: asks the new item ("EDIT ITEM") and then the new value ("EDIT VALUE"), stored as ADD
// stores it (a refused value is named and the old one stays); a cancelled question leaves its
// text as it was.
bool EditCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter);
// DELETE: asks, then removes the selected pair; nothing is selected afterwards.
bool DeleteCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter);
// DELETE ALL: asks, then empties both lists.
bool DeleteAllCustomFieldPairs(CustomFieldPairs& pairs, Prompter& prompter);
// MOVE FIRST / UP / DOWN / LAST: the selected pair moves and stays selected.
bool MoveCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter, PairMove move);

// ---- Assignments of a product

// The grid titles of the assigned-fields window.
const QStringList& productCustomFieldTitles();
// "SELECT * FROM product_custom_fields WHERE pcf_product_type_id='0' AND pcf_product_id='7'
//  [AND pcf_name LIKE '%x%' ]ORDER BY pcf_id DESC;"
QString productCustomFieldsListStatement(const QString& productId, const QString& search);
// "INSERT INTO product_custom_fields VALUES ('', '3', '0', 'size', '7', 'hu');"
QString productCustomFieldInsertStatement(const QString& cfId, const QString& cfName, const QString& productId,
                                          const QString& site);
// The assignments of one product as the assigned-fields window lists them (the filter's
// search as typed). DELETE ALL removes the rows the window lists: the product's assignments
// (of every shop) whose name matches the search.
ManagedTable productCustomFieldsManagedTable(const QString& productId);

// Assigns the definition to the product for `site` (no check for an equal assignment); a failing
// statement is reported. True when the row was inserted.
bool AssignCustomFieldToProduct(Query& query, Prompter& prompter, const QString& cfId, const QString& cfName,
                                const QString& productId, const QString& site);
// The selection window's result "cf_id|cf_name" as an assignment of the product to the field
// for `site`. Nothing happens unless the text splits into exactly two pieces; a failing
// statement is reported. True when a row was inserted.
bool AssignSelectedCustomField(Query& query, Prompter& prompter, const QString& selectedId,
                               const QString& productId, const QString& site);

// ---- Assignment to the products of a category

// "N/A": what the category assignment window's two selection labels show until something is chosen.
QString notChosenLabel();
// "<name>|<depth>" and "<cf_id>|<cf_name>|<site>": the two selection labels.
QString categoryChoiceLabel(const QString& name, int depth);
QString customFieldChoiceLabel(const QString& cfId, const QString& cfName, const QString& site);

enum class CategoryAssignMode { Assign, Remove };

// What one assignment run did.
struct CategoryAssignResult {
    bool ran = false;          // the products of the category were found and gone through
    int products = 0;          // the category's products (a product assigned twice counts twice)
    int inserted = 0;          // rows inserted (Assign)
    int removed = 0;           // rows removed (Remove)
    int failedStatements = 0;  // statements that failed and were reported
    qint64 statements = 0;     // statements run for the products (not counting the lookups)
};

// The products of a category are handled this many at a time: one statement that reads their
// assignments and one that writes, per batch.
inline constexpr int kCategoryAssignBatch = 500;

// ASSIGN / DELETE ASSIGNMENT of the category assignment window, from its two selection labels.
// Either label still "N/A": "You have to select items first". Labels that do not split into
// name|depth and cf_id|cf_name|site: nothing. Otherwise the run of the export progress window:
// the category by name and depth (none: nothing more), its products (none: "Nem talaltam gepet
// ezalatt a kategoria alatt"), then per product its log line, and per batch of products one
// statement that reads what is assigned and one that inserts what is missing (Assign) or removes
// one matching assignment per product (Remove).
CategoryAssignResult AssignCustomFieldToCategory(Query& query, Prompter& prompter, ProgressFactory& progress,
                                                 const QString& categoryLabel, const QString& fieldLabel,
                                                 CategoryAssignMode mode, int batchSize = kCategoryAssignBatch);

// The same run for a list of products given directly (the command line's --product): no
// category lookup, no progress lines other than the per-product ones.
CategoryAssignResult AssignCustomFieldToProducts(Query& query, Prompter& prompter, ProgressFactory& progress,
                                                 const QStringList& productIds, const QString& cfId,
                                                 const QString& cfName, const QString& site,
                                                 CategoryAssignMode mode, int batchSize = kCategoryAssignBatch);

} // namespace vornelda
