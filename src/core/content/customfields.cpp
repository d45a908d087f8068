/*
 * Manages the per-site custom field definitions (custom_fields_hu, _sk, _cz), the item and value
 * lists edited for one definition, and the assignment of a definition to products, either one by
 * one or to every product of a category. A definition stores its items and its values each as one
 * string joined with the item delimiter, and customFieldListItems splits them again.
 * SaveCustomField validates a CustomFieldRecord, normalises its values as numbers and only then
 * writes an insert or an update. CustomFieldPairs holds two parallel lists and a current row,
 * which the Add, Edit, Delete and Move commands keep aligned. Assignment runs product ids through
 * runProducts in batches and tallies statements in a CategoryAssignResult.
 */
#include "core/content/customfields.h"

#include "core/base/conventions.h"
#include "core/base/ids.h"
#include "core/base/sqlquote.h"
#include "core/categories/categories.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/db/numberrule.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"
#include "core/specs/specformat.h"

#include <QHash>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kNoItems = u"No item in list"_s;
const QString kSelectFirst = u"You have to select an item first"_s;

// The text between apostrophes of a LIKE '%...%' condition.
QString likeText(const QString& text)
{
    // Only sqlEscape is applied, so % and _ in the search stay wildcards; "a_b" also finds "axb".
    return sqlEscape(text);
}

// The same, with the pattern characters of the text standing for themselves.
QString literalLikeText(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 4);
    for (const QChar c : text) {
        // A backslash is put before each pattern character and before a backslash itself, so 50%_x
        // becomes 50\%\_x before sqlEscape is applied.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return sqlEscape(pattern);
}

// The site of a filter's site choice ("HU" as shown).
QString filterSite(const TableFilter& filter)
{
    // An empty site choice means the HU shop.
    return filter.site.isEmpty() ? u"hu"_s : filter.site;
}

QString productCondition(const QString& productId, const QString& search)
{
    // Type '0' limits the rows to products; the name search is added only for a non-empty text.
    QString sql = u"WHERE pcf_product_type_id='0' "_s + u"AND pcf_product_id="_s + sqlQuote(productId) + u" "_s;
    if (!search.isEmpty())
        sql += u"AND pcf_name LIKE '%"_s + likeText(search) + u"%' "_s;
    return sql;
}

} // namespace

// ---- Sites and tables -----------------------------------------------------------------------

std::optional<QString> customFieldSite(const QString& site)
{
    // The comparison ignores case and returns the lower form ("SK" gives "sk"); any other text
    // gives nullopt.
    const QString lower = site.toLower();
    if (lower == QLatin1String("hu") || lower == QLatin1String("sk") || lower == QLatin1String("cz"))
        return lower;
    return std::nullopt;
}

QString customFieldsTable(const QString& site)
{
    const auto code = customFieldSite(site);
    // Throws instead of building a table name from arbitrary text, so every builder below throws
    // std::invalid_argument for an unknown site.
    if (!code)
        throw std::invalid_argument("not a shop's site code: " + site.toStdString());
    return u"custom_fields_"_s + *code;
}

// ---- Definitions ------------------------------------------------------------------------------

const QStringList& customFieldTitles()
{
    // One title per column of the definition table, in the table's order.
    static const QStringList titles = {u"ID"_s,   u"TITLE"_s, u"NAME"_s,
                                       u"CART ATRIBUTE"_s, u"ITEMS"_s, u"VALUES"_s};
    return titles;
}

std::optional<QString> CustomFieldName(Query& query, const QString& site, const QString& cfId)
{
    // exec may throw SqlError. Only an empty result gives nullopt; otherwise the first row's name
    // is returned.
    query.exec(u"SELECT cf_name FROM "_s + customFieldsTable(site) + u" WHERE cf_id="_s + sqlQuote(cfId) + u";"_s);
    if (query.isEmpty())
        return std::nullopt;
    return query.value(1, u"cf_name"_s);
}

QString customFieldsListStatement(const QString& site, const QString& search)
{
    QString sql = u"SELECT * FROM "_s + customFieldsTable(site) + u" "_s;
    // The three conditions are ORed, so a match in any one column lists the definition. This list
    // does not trim the search; the pick statement below does.
    if (!search.isEmpty()) {
        const QString text = likeText(search);
        sql += u"WHERE cf_title LIKE '%"_s + text + u"%' "_s + u"OR cf_items LIKE '%"_s + text + u"%' "_s
            + u"OR cf_name LIKE '%"_s + text + u"%' "_s;
    }
    return sql + u"ORDER BY cf_id DESC;"_s;
}

QString customFieldsPickStatement(const QString& site, const QString& search)
{
    QString sql = u"SELECT * FROM "_s + customFieldsTable(site) + u" "_s;
    const QString trimmed = search.trimmed();
    if (!trimmed.isEmpty()) {
        const QString text = likeText(trimmed);
        sql += u"WHERE cf_title LIKE '%"_s + text + u"%' "_s + u"OR cf_name LIKE '%"_s + text + u"%' "_s
            + u"OR cf_items LIKE '%"_s + text + u"%' "_s;
    }
    return sql + u"ORDER BY cf_id DESC;"_s;
}

ManagedTable customFieldsManagedTable()
{
    ManagedTable table;
    // custom_fields_hu is the default name; tableFor switches the editor to the table of the
    // filter's site.
    table.table = u"custom_fields_hu"_s;
    table.key = u"cf_id"_s;
    table.valueColumns = {u"cf_title"_s, u"cf_name"_s, u"cf_cart_atribute"_s, u"cf_items"_s, u"cf_values"_s};
    table.tableFor = [](const TableFilter& filter) { return customFieldsTable(filterSite(filter)); };
    table.list = [](const TableFilter& filter) {
        return customFieldsListStatement(filterSite(filter), filter.search);
    };
    return table;
}

CustomFieldRecord customFieldFromRow(const Query& query, int recNo)
{
    CustomFieldRecord record;
    record.id = query.value(recNo, u"cf_id"_s);
    record.title = query.value(recNo, u"cf_title"_s);
    record.name = query.value(recNo, u"cf_name"_s);
    // The cart attribute is stored as text and read back through StrToBool; items and values are
    // split into lists.
    record.cartAttribute = StrToBool(query.value(recNo, u"cf_cart_atribute"_s));
    record.items = customFieldListItems(query.value(recNo, u"cf_items"_s));
    record.values = customFieldListItems(query.value(recNo, u"cf_values"_s));
    return record;
}

QString BuildListFromListBox(const QStringList& list)
{
    // An empty list joins to "", which customFieldListItems reads back as no items rather than one
    // empty item.
    return list.join(GetItemDelimiter());
}

QStringList customFieldListItems(const QString& stored)
{
    // An empty stored string returns at once, so it reads back as an empty list.
    if (stored.isEmpty())
        return {};
    return StringExtract(stored, GetItemDelimiter());
}

QString nameCheckStatement(const QString& site, const QString& name)
{
    // The name is matched as a substring with its pattern characters taken literally, so "ab"
    // counts as taken when a field named "xaby" exists.
    return u"SELECT cf_id FROM "_s + customFieldsTable(site) + u" "_s + u"WHERE cf_name LIKE '%"_s
        + literalLikeText(name) + u"%' "_s + u"ORDER BY cf_id DESC;"_s;
}

bool CheckNameAvailability(const AppContext& ctx, const QString& site, const QString& name)
{
    const auto connection = ctx.openConnection();
    // A missing connection and an SQL error both count as unavailable, so an add-mode save is
    // refused rather than writing a possible duplicate.
    if (!connection)
        return false;
    try {
        Query query(*connection);
        query.exec(nameCheckStatement(site, name));
        return query.isEmpty();
    } catch (const SqlError&) {
        return false;
    }
}

QString customFieldInsertStatement(const QString& site, const CustomFieldRecord& record)
{
    // '' stands for the id column; the remaining values follow the table's column order, with
    // texts trimmed and lists joined.
    const QStringList values = {u"''"_s,
                                sqlQuote(record.title.trimmed()),
                                sqlQuote(record.name.trimmed()),
                                sqlQuote(BoolToStr(record.cartAttribute)),
                                sqlQuote(BuildListFromListBox(record.items)),
                                sqlQuote(BuildListFromListBox(record.values))};
    return u"INSERT INTO "_s + customFieldsTable(site) + u" VALUES ("_s + values.join(u", "_s) + u");"_s;
}

QString customFieldUpdateStatement(const QString& site, const CustomFieldRecord& record)
{
    const QStringList assignments = {u"cf_title="_s + sqlQuote(record.title.trimmed()),
                                     u"cf_name="_s + sqlQuote(record.name.trimmed()),
                                     u"cf_cart_atribute="_s + sqlQuote(BoolToStr(record.cartAttribute)),
                                     u"cf_items="_s + sqlQuote(BuildListFromListBox(record.items)),
                                     u"cf_values="_s + sqlQuote(BuildListFromListBox(record.values))};
    // The row is chosen by record.id alone; the site only selects the table.
    return u"UPDATE "_s + customFieldsTable(site) + u" SET "_s + assignments.join(u", "_s) + u" WHERE "_s
        + u"cf_id="_s + sqlQuote(record.id) + u";"_s;
}

QString normalisedCustomFieldValue(const QString& typed, QChar separator)
{
    const QString trimmed = typed.trimmed();
    // An empty typed value is stored as "0"; anything else goes through MakeValidNumericValue with
    // the given decimal separator.
    if (trimmed.isEmpty())
        return u"0"_s;
    return MakeValidNumericValue(trimmed, separator);
}

bool SaveCustomField(const AppContext& ctx, const QString& site, const CustomFieldRecord& record, bool addMode)
{
    Prompter& prompter = ctx.prompter();
    const QString name = record.name.trimmed();
    // The name check runs only when adding; an edit saves the record's name without it.
    if (addMode && !CheckNameAvailability(ctx, site, name)) {
        prompter.message(u"Nem zold a pipa ezert nem tudom letrehozni. Annak a mezonek egyedinek kell lenni."_s);
        return false;
    }
    if (record.title.trimmed().isEmpty()) {
        prompter.message(u"Record must have title!"_s);
        return false;
    }
    // Both lists must be non-empty, but their lengths are not compared here.
    if (record.items.isEmpty() || record.values.isEmpty()) {
        prompter.message(u"Record must have at least 1 item and an associated value"_s);
        return false;
    }
    // The lists are stored joined with "|": an entry holding one would come back as two and
    // put every later value beside the wrong item.
    for (const QStringList* list : {&record.items, &record.values}) {
        for (const QString& entry : *list) {
            if (entry.contains(GetItemDelimiter())) {
                prompter.message(u"An item or a value can't contain \"|\": \""_s + entry + u"\""_s);
                return false;
            }
        }
    }
    const NumberCheck numbers =
        checkNumber({NumberKind::CustomFieldValue, u"érték"_s, 0, nullptr}, BuildListFromListBox(record.values));
    if (!numbers.accepted()) {
        prompter.message(numbers.refusal);
        return false;
    }
    const auto connection = ctx.openConnection();
    if (!connection) {
        prompter.message(u"Can't connect to server"_s);
        return false;
    }
    const QString table = customFieldsTable(site);
    const QList<ColumnValue> values = {{u"cf_title"_s, record.title.trimmed(), u"cím"_s},
                                       {u"cf_name"_s, name, u"név"_s},
                                       {u"cf_items"_s, BuildListFromListBox(record.items), u"elemek listája"_s},
                                       {u"cf_values"_s, numbers.value, u"értékek listája"_s}};
    // A true result means the values were refused, and nothing is written.
    if (refuseUnfitValues(prompter, *connection, table, values))
        return false;
    // The caller's record is copied, so it keeps the typed values; the copy holds the normalised
    // ones, which the statement builders join again.
    CustomFieldRecord normalised = record;
    normalised.values = numbers.value.split(GetItemDelimiter());
    const QString sql =
        addMode ? customFieldInsertStatement(site, normalised) : customFieldUpdateStatement(site, normalised);
    try {
        Query query(*connection);
        // execWrite gets the table name along with the statement; an SqlError is reported and
        // turned into false.
        execWrite(query, prompter, table, sql);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return false;
    }
    return true;
}

// ---- The record window's item lists -------------------------------------------------------

std::optional<QString> checkedCustomFieldValue(Prompter& prompter, const QString& typed)
{
    // Checks one value as typed into the window, the same kind of check that SaveCustomField
    // applies to the whole list.
    const NumberCheck number = checkNumber({NumberKind::CustomFieldValue, u"érték"_s, 1, nullptr}, typed);
    if (number.accepted())
        return number.value;
    prompter.message(number.refusal);
    return std::nullopt;
}

bool AddCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter, const QString& item, const QString& value)
{
    // An empty item or value is ignored without a message; a refused number gets its message from
    // checkedCustomFieldValue.
    if (item.isEmpty() || value.isEmpty())
        return false;
    const std::optional<QString> stored = checkedCustomFieldValue(prompter, value);
    if (!stored)
        return false;
    // The new pair goes to the top of both lists, and current 0 selects it.
    pairs.items.prepend(item);
    pairs.values.prepend(*stored);
    pairs.current = 0;
    return true;
}

namespace {

// The row a command works on: -1 after the message that says why there is none.
int checkedRow(const CustomFieldPairs& pairs, Prompter& prompter, const QString& emptyMessage)
{
    // The empty-list message takes priority; otherwise a current of -1 or past the end asks for a
    // selection.
    if (pairs.items.isEmpty()) {
        prompter.message(emptyMessage);
        return -1;
    }
    if (pairs.current < 0 || pairs.current >= pairs.count()) {
        prompter.message(kSelectFirst);
        return -1;
    }
    return pairs.current;
}

} // namespace

bool EditCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter)
{
    const int row = checkedRow(pairs, prompter, u"No item there to edit"_s);
    if (row < 0)
        return false;
    // A cancelled item prompt leaves the item as it was, and the value prompt is still shown.
    if (const auto item = prompter.askText(u"EDIT ITEM"_s, u"Enter new items name: "_s, pairs.items[row]))
        pairs.items[row] = *item;
    // values is padded, so values[row] exists even when the two lists have different lengths.
    while (pairs.values.size() <= row)
        pairs.values.append(QString());
    if (const auto value = prompter.askText(u"EDIT VALUE"_s, u"Enter new value: "_s, pairs.values[row])) {
        // A refused value keeps the old one after the refusal message.
        if (const std::optional<QString> stored = checkedCustomFieldValue(prompter, *value))
            pairs.values[row] = *stored;
    }
    return true;
}

bool DeleteCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter)
{
    const int row = checkedRow(pairs, prompter, u"No item delete there."_s);
    if (row < 0)
        return false;
    if (!prompter.askYesNo(u"Do you really want to delete the selected item?"_s, Prompter::DefaultButton::No))
        return false;
    pairs.items.removeAt(row);
    // The guard covers a values list shorter than items.
    if (row < pairs.values.size())
        pairs.values.removeAt(row);
    // Nothing is selected after a delete.
    pairs.current = -1;
    return true;
}

bool DeleteAllCustomFieldPairs(CustomFieldPairs& pairs, Prompter& prompter)
{
    if (pairs.items.isEmpty()) {
        prompter.message(kNoItems);
        return false;
    }
    if (!prompter.askYesNo(u"Do you really want to empty both lists?"_s, Prompter::DefaultButton::No))
        return false;
    pairs.items.clear();
    pairs.values.clear();
    pairs.current = -1;
    return true;
}

bool MoveCustomFieldPair(CustomFieldPairs& pairs, Prompter& prompter, PairMove move)
{
    const int row = checkedRow(pairs, prompter, kNoItems);
    if (row < 0)
        return false;
    // For example, with 4 items and current 1, Last moves the pair to 3 and Up moves it to 0; Up
    // or First at row 0 is refused with a message.
    const int last = pairs.count() - 1;
    int target = row;
    switch (move) {
    case PairMove::First:
        if (row == 0) {
            prompter.message(u"Can't move, item allready at the first position"_s);
            return false;
        }
        target = 0;
        break;
    case PairMove::Up:
        if (row == 0) {
            prompter.message(u"Can't move up, item allready at the first position"_s);
            return false;
        }
        target = row - 1;
        break;
    case PairMove::Down:
        if (row == last) {
            prompter.message(u"Can't move down, item allready on the last position"_s);
            return false;
        }
        target = row + 1;
        break;
    case PairMove::Last:
        if (row == last) {
            prompter.message(u"Item is allready on the last position"_s);
            return false;
        }
        target = last;
        break;
    }
    // Padding makes row and target valid indexes in values as well as in items.
    while (pairs.values.size() < pairs.items.size())
        pairs.values.append(QString());
    // QList::move removes the entry and reinserts it at target, shifting the ones between; doing
    // this on both lists keeps each item beside its value.
    pairs.items.move(row, target);
    pairs.values.move(row, target);
    pairs.current = target;
    return true;
}

// ---- Assignments of a product ------------------------------------------------------------

const QStringList& productCustomFieldTitles()
{
    // One title per column of product_custom_fields, in the table's order.
    static const QStringList titles = {u"ID"_s,         u"Custom Field ID"_s, u"Product Type ID"_s,
                                       u"Name"_s,       u"Product ID"_s,      u"SITE"_s};
    return titles;
}

QString productCustomFieldsListStatement(const QString& productId, const QString& search)
{
    return u"SELECT * FROM product_custom_fields "_s + productCondition(productId, search)
        + u"ORDER BY pcf_id DESC;"_s;
}

QString productCustomFieldInsertStatement(const QString& cfId, const QString& cfName, const QString& productId,
                                          const QString& site)
{
    return u"INSERT INTO product_custom_fields VALUES ("_s + u"''"_s + u", "_s + sqlQuote(cfId) + u", "_s
        + u"'0'"_s + u", "_s + sqlQuote(cfName) + u", "_s + sqlQuote(productId) + u", "_s + sqlQuote(site)
        + u");"_s;
}

ManagedTable productCustomFieldsManagedTable(const QString& productId)
{
    ManagedTable table;
    table.table = u"product_custom_fields"_s;
    table.key = u"pcf_id"_s;
    table.valueColumns = {u"pcf_cf_id"_s, u"pcf_product_type_id"_s, u"pcf_name"_s, u"pcf_product_id"_s,
                          u"pcf_site"_s};
    table.list = [productId](const TableFilter& filter) {
        return productCustomFieldsListStatement(productId, filter.search);
    };
    table.deleteAll = [productId](const TableFilter& filter) -> QString {
        // The delete shares the list's condition, search included, so it removes only the rows the
        // filtered list shows; trimmed() drops the trailing space before ';'.
        return u"DELETE FROM product_custom_fields "_s + productCondition(productId, filter.search).trimmed()
            + u";"_s;
    };
    return table;
}

bool AssignCustomFieldToProduct(Query& query, Prompter& prompter, const QString& cfId, const QString& cfName,
                                const QString& productId, const QString& site)
{
    // Returns RunQuery's result; a failure has already been reported to the user.
    return RunQuery(prompter, query, productCustomFieldInsertStatement(cfId, cfName, productId, site));
}

bool AssignSelectedCustomField(Query& query, Prompter& prompter, const QString& selectedId,
                               const QString& productId, const QString& site)
{
    if (selectedId.isEmpty())
        return false;
    // The selection must be exactly "id|name"; any other piece count assigns nothing and returns
    // false.
    const QStringList pieces = StringExtract(selectedId, GetItemDelimiter());
    if (pieces.size() != 2)
        return false;
    return AssignCustomFieldToProduct(query, prompter, pieces[0], pieces[1], productId, site);
}

// ---- Assignment to the products of a category -------------------------------------------

QString notChosenLabel()
{
    return u"N/A"_s;
}

QString categoryChoiceLabel(const QString& name, int depth)
{
    // For example, "Name|2"; AssignCustomFieldToCategory splits it back into a name and a level.
    return name + GetItemDelimiter() + QString::number(depth);
}

QString customFieldChoiceLabel(const QString& cfId, const QString& cfName, const QString& site)
{
    // For example, "7|Name|hu", split back into three pieces by AssignCustomFieldToCategory.
    return cfId + GetItemDelimiter() + cfName + GetItemDelimiter() + site;
}

namespace {

struct AssignTexts {
    QString title;      // the window's title; per product + " n of N"
    QString started;    // the first log line
    QString productLog; // the log line of every product
};

AssignTexts assignTexts(CategoryAssignMode mode, const QString& cfName, const QString& target)
{
    // Assign gets its own texts; every other mode gets the delete texts.
    if (mode == CategoryAssignMode::Assign)
        return {u":: ASSIGN :: Progress windows (Custom Field -> Category)"_s, u"Operation Started"_s,
                u"Assigning Custom Field: "_s + cfName + u" To category: "_s + target};
    return {u":: DELETE ASSIGN :: Progress windows (Custom Field -> Category)"_s, u"Operation Starting"_s,
            u"Delete Assign to Custom Field: "_s + cfName + u" From Category: "_s + target};
}

// The conditions every statement of a run shares, before the product list.
QString fieldCondition(const QString& cfId, const QString& cfName, const QString& site)
{
    // Every statement of a run is limited to one field on one site, matching the site, the field
    // id and the field name.
    return u"pcf_site="_s + sqlQuote(site) + u" AND pcf_cf_id="_s + sqlQuote(cfId) + u" AND pcf_name="_s
        + sqlQuote(cfName);
}

// Runs one statement of a batch; a failure is reported and counted.
bool runBatchStatement(Query& query, Prompter& prompter, CategoryAssignResult& result, const QString& sql)
{
    // Every attempt is counted, and failures are counted again separately; RunQuery has already
    // reported the error.
    ++result.statements;
    if (RunQuery(prompter, query, sql))
        return true;
    ++result.failedStatements;
    return false;
}

// One batch of products: one statement reads their matching assignments, one writes. The
// products are gone through in order, as one statement per product would: a product listed
// twice finds the row its first listing inserted (Assign) or removes a second row (Remove).
void runBatch(Query& query, Prompter& prompter, CategoryAssignResult& result, const QStringList& batch,
              const QString& cfId, const QString& cfName, const QString& site, CategoryAssignMode mode)
{
    const QString condition = fieldCondition(cfId, cfName, site);
    // sqlQuoteList produces the quoted, comma-separated ids for the IN lists below.
    const QString inList = sqlQuoteList(batch);
    if (mode == CategoryAssignMode::Assign) {
        const QString read = u"SELECT pcf_product_id FROM product_custom_fields WHERE "_s + condition
            + u" AND pcf_product_id IN ("_s + inList + u");"_s;
        if (!runBatchStatement(query, prompter, result, read))
            return;
        // The id column is compared the way the server compares two texts of it.
        QHash<QString, bool> assigned;
        // Keys come from collatedIdKey, so ids the server would consider equal collapse to one
        // key.
        for (int r = 1; r <= query.recordCount(); ++r)
            assigned.insert(collatedIdKey(query.value(r, u"pcf_product_id"_s)), true);
        QStringList rows;
        for (const QString& id : batch) {
            const QString key = collatedIdKey(id);
            if (assigned.contains(key))
                continue;
            // Marking the id makes a later duplicate in the batch skip. For example, batch [5, 5,
            // 6] with 6 already assigned inserts one row, for the first 5.
            assigned.insert(key, true);
            rows.append(u"("_s + u"''"_s + u", "_s + sqlQuote(cfId) + u", "_s + u"'0'"_s + u", "_s + sqlQuote(cfName)
                        + u", "_s + sqlQuote(id) + u", "_s + sqlQuote(site) + u")"_s);
        }
        // When every product already has the field, no write statement is run.
        if (rows.isEmpty())
            return;
        // One multi-row INSERT for the whole batch; inserted grows only when it succeeds.
        const QString insert = u"INSERT INTO product_custom_fields VALUES "_s + rows.join(u", "_s) + u";"_s;
        if (runBatchStatement(query, prompter, result, insert))
            result.inserted += static_cast<int>(rows.size());
        return;
    }

    // ORDER BY pcf_id makes each product's list oldest first, so takeFirst below removes the
    // oldest row.
    const QString read = u"SELECT pcf_id, pcf_product_id FROM product_custom_fields WHERE "_s + condition
        + u" AND pcf_product_id IN ("_s + inList + u") ORDER BY pcf_id;"_s;
    if (!runBatchStatement(query, prompter, result, read))
        return;
    QHash<QString, QStringList> rowsOf; // matching pcf_id per product, oldest first
    for (int r = 1; r <= query.recordCount(); ++r)
        rowsOf[collatedIdKey(query.value(r, u"pcf_product_id"_s))].append(query.value(r, u"pcf_id"_s));
    QStringList doomed;
    for (const QString& id : batch) {
        // For example, if product 5 has rows 10 and 12, listing 5 once dooms 10, and listing it
        // twice dooms both.
        QStringList& rows = rowsOf[collatedIdKey(id)];
        if (!rows.isEmpty())
            doomed.append(rows.takeFirst());
    }
    if (doomed.isEmpty())
        return;
    const QString remove = u"DELETE FROM product_custom_fields WHERE pcf_id IN ("_s + sqlQuoteList(doomed) + u");"_s;
    if (runBatchStatement(query, prompter, result, remove))
        result.removed += static_cast<int>(doomed.size());
}

// The per-product part of a run: progress lines per product, statements per batch.
void runProducts(Query& query, Prompter& prompter, Progress& progress, CategoryAssignResult& result,
                 const QStringList& products, const QString& cfId, const QString& cfName, const QString& site,
                 CategoryAssignMode mode, const AssignTexts& texts, int batchSize)
{
    progress.addLog(texts.started);
    const int count = static_cast<int>(products.size());
    // A batch size below 1 is treated as 1.
    const int size = qMax(1, batchSize);
    for (int start = 0; start < count; start += size) {
        const QStringList batch = products.mid(start, size);
        for (int i = 0; i < batch.size(); ++i) {
            // n counts across batches; for example, 3 of 8 sets lround(37.5) = 38 percent. A
            // batch's lines are logged before its statements run.
            const int n = start + i + 1;
            progress.setPercent(static_cast<int>(std::lround(100.0 * n / count)));
            progress.addLog(texts.productLog);
            progress.setTitle(texts.title + u" "_s + QString::number(n) + u" of "_s + QString::number(count));
        }
        runBatch(query, prompter, result, batch, cfId, cfName, site, mode);
        // The keep-alive is called once per batch, after its statements.
        progress.keepAlive();
    }
    // ran and products are set only once the loop finishes, even if some statements failed.
    result.ran = true;
    result.products = count;
}

} // namespace

CategoryAssignResult AssignCustomFieldToCategory(Query& query, Prompter& prompter, ProgressFactory& progress,
                                                 const QString& categoryLabel, const QString& fieldLabel,
                                                 CategoryAssignMode mode, int batchSize)
{
    CategoryAssignResult result;
    // If either choice is still "N/A", the user is told and the result stays empty.
    if (categoryLabel == notChosenLabel() || fieldLabel == notChosenLabel()) {
        prompter.message(u"You have to select items first"_s);
        return result;
    }
    const QStringList category = StringExtract(categoryLabel, GetItemDelimiter());
    const QStringList field = StringExtract(fieldLabel, GetItemDelimiter());
    // Labels with the wrong number of pieces return silently.
    if (category.size() != 2 || field.size() != 3)
        return result;
    const QString& name = category[0];
    const QString& cfId = field[0];
    const QString& cfName = field[1];
    const QString& site = field[2];
    const AssignTexts texts = assignTexts(mode, cfName, name);

    // The progress window opens before the category lookup, so it appears even when the lookup
    // fails.
    const auto window = progress.open(u"export"_s, texts.title);
    window->setPercent(0);

    const QString categoryId = GetCategoryIDFromNameAndLevel(query, prompter, name, category[1]);
    // An unknown category returns with ran still false.
    if (categoryId == QLatin1String("-1"))
        return result;
    const QString productsSql = u"SELECT prod_cat_product_id FROM product_categories WHERE prod_cat_type_id='0' "
                                "AND prod_cat_category_id="_s
        + sqlQuote(categoryId) + u";"_s;
    if (!RunQuery(prompter, query, productsSql)) {
        // This failure is counted in failedStatements but not in statements.
        ++result.failedStatements;
        return result;
    }
    // A category with no products gets a message and leaves ran false.
    if (query.isEmpty()) {
        prompter.message(u"Nem talaltam gepet ezalatt a kategoria alatt"_s);
        return result;
    }
    // The ids may repeat; runBatch handles a repeated id as a repeated listing.
    const QStringList products = query.columnValues(u"prod_cat_product_id"_s);
    runProducts(query, prompter, *window, result, products, cfId, cfName, site, mode, texts, batchSize);
    return result;
}

CategoryAssignResult AssignCustomFieldToProducts(Query& query, Prompter& prompter, ProgressFactory& progress,
                                                 const QStringList& productIds, const QString& cfId,
                                                 const QString& cfName, const QString& site,
                                                 CategoryAssignMode mode, int batchSize)
{
    CategoryAssignResult result;
    AssignTexts texts = mode == CategoryAssignMode::Assign
        ? AssignTexts{u":: ASSIGN :: Progress windows (Custom Field -> Product)"_s, u"Operation Started"_s,
                      u"Assigning Custom Field: "_s + cfName + u" To product"_s}
        : AssignTexts{u":: DELETE ASSIGN :: Progress windows (Custom Field -> Product)"_s, u"Operation Starting"_s,
                      u"Delete Assign to Custom Field: "_s + cfName + u" From product"_s};
    const auto window = progress.open(u"export"_s, texts.title);
    window->setPercent(0);
    // An empty list returns with ran false after the window has opened, and no log lines are
    // written.
    if (productIds.isEmpty())
        return result;
    runProducts(query, prompter, *window, result, productIds, cfId, cfName, site, mode, texts, batchSize);
    return result;
}

} // namespace vornelda
