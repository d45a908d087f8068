// Custom field definitions, their item lists, and their assignment to products and categories.
#include "core/content/customfields.h"

#include "core/db/connection.h"
#include "core/export/exportcommands.h"
#include "core/export/exportoptions.h"
#include "core/outputs/standardoutputs.h"
#include "core/shopexport/shopfixture.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::test;

namespace {

// ---- Statement texts -------------------------------------------------------------------------

TEST(CustomFieldStatements, TextsForOrdinaryAndHostileValues)
{
    // record pads its title and name to show trimming. hostile carries a quote, markup and a
    // trailing backslash.
    CustomFieldRecord record{u"7"_s, u" Size "_s, u" size "_s, true, {u"S"_s, u"M"_s, u"L"_s},
                             {u"0"_s, u"500"_s, u"1000"_s}};
    CustomFieldRecord hostile{u"8"_s, u"O'Neil <b>x</b>"_s, u"it's"_s, false, {u"a'b"_s}, {u"1\\"_s}};
    // The definitions table takes its table name from the filter's site. The assigned table is
    // bound to product 7.
    ManagedTable defs = customFieldsManagedTable();
    ManagedTable assigned = productCustomFieldsManagedTable(u"7"_s);
    // The list statement searches title, items and name with OR and keeps the leading space of "
    // si". The pick statement trims the search and checks name before items. A blank search
    // removes the WHERE clause. The name check also escapes LIKE's '_' and '%' with a backslash,
    // so "a_b%'" matches only that text.
    const std::vector<std::pair<QString, QString>> cases = {
        {customFieldsListStatement(u"hu"_s, {}), u"SELECT * FROM custom_fields_hu ORDER BY cf_id DESC;"_s},
        {customFieldsListStatement(u"SK"_s, u" si"_s),
         u"SELECT * FROM custom_fields_sk WHERE cf_title LIKE '% si%' OR cf_items LIKE '% si%' "
         "OR cf_name LIKE '% si%' ORDER BY cf_id DESC;"_s},
        {customFieldsListStatement(u"cz"_s, u"O'N"_s),
         u"SELECT * FROM custom_fields_cz WHERE cf_title LIKE '%O\\'N%' OR cf_items LIKE '%O\\'N%' "
         "OR cf_name LIKE '%O\\'N%' ORDER BY cf_id DESC;"_s},
        {customFieldsPickStatement(u"hu"_s, u"  "_s), u"SELECT * FROM custom_fields_hu ORDER BY cf_id DESC;"_s},
        {customFieldsPickStatement(u"hu"_s, u" si "_s),
         u"SELECT * FROM custom_fields_hu WHERE cf_title LIKE '%si%' OR cf_name LIKE '%si%' "
         "OR cf_items LIKE '%si%' ORDER BY cf_id DESC;"_s},
        {nameCheckStatement(u"hu"_s, u"size"_s),
         u"SELECT cf_id FROM custom_fields_hu WHERE cf_name LIKE '%size%' ORDER BY cf_id DESC;"_s},
        {nameCheckStatement(u"hu"_s, u"a_b%'"_s),
         u"SELECT cf_id FROM custom_fields_hu WHERE cf_name LIKE '%a\\\\_b\\\\%\\'%' ORDER BY cf_id DESC;"_s},
        {customFieldInsertStatement(u"hu"_s, record),
         u"INSERT INTO custom_fields_hu VALUES ('', 'Size', 'size', '1', 'S|M|L', '0|500|1000');"_s},
        {customFieldUpdateStatement(u"sk"_s, record),
         u"UPDATE custom_fields_sk SET cf_title='Size', cf_name='size', cf_cart_atribute='1', cf_items='S|M|L', "
         "cf_values='0|500|1000' WHERE cf_id='7';"_s},
        {customFieldInsertStatement(u"hu"_s, hostile),
         u"INSERT INTO custom_fields_hu VALUES ('', 'O\\'Neil <b>x</b>', 'it\\'s', '0', 'a\\'b', '1\\\\');"_s},
        {defs.listStatement({u"HU"_s, u"x"_s, {}}),
         u"SELECT * FROM custom_fields_hu WHERE cf_title LIKE '%x%' OR cf_items LIKE '%x%' "
         "OR cf_name LIKE '%x%' ORDER BY cf_id DESC;"_s},
        {defs.deleteStatement({u"CZ"_s, {}, {}}, u"7"_s), u"DELETE FROM custom_fields_cz WHERE cf_id='7';"_s},
        {defs.deleteAllStatement({u"SK"_s, {}, {}}), u"TRUNCATE TABLE custom_fields_sk;"_s},
        {productCustomFieldsListStatement(u"7"_s, {}),
         u"SELECT * FROM product_custom_fields WHERE pcf_product_type_id='0' AND pcf_product_id='7' "
         "ORDER BY pcf_id DESC;"_s},
        {assigned.listStatement({u"HU"_s, u"si"_s, {}}),
         u"SELECT * FROM product_custom_fields WHERE pcf_product_type_id='0' AND pcf_product_id='7' "
         "AND pcf_name LIKE '%si%' ORDER BY pcf_id DESC;"_s},
        {assigned.deleteStatement({}, u"5"_s), u"DELETE FROM product_custom_fields WHERE pcf_id='5';"_s},
        {assigned.deleteAllStatement({u"HU"_s, {}, {}}),
         u"DELETE FROM product_custom_fields WHERE pcf_product_type_id='0' AND pcf_product_id='7';"_s},
        {productCustomFieldInsertStatement(u"3"_s, u"size"_s, u"7"_s, u"hu"_s),
         u"INSERT INTO product_custom_fields VALUES ('', '3', '0', 'size', '7', 'hu');"_s},
    };
    // An INSERT trims title and name, writes the cart flag as '1' or '0', and joins items and
    // values with '|'. A quote becomes \' and a backslash is doubled. Deleting all definitions
    // truncates the site's table. Product assignments use type '0', and a search matches pcf_name.
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

TEST(CustomFieldStatements, OnlyTheThreeShopsNameATable)
{
    // The site is mapped case-insensitively to a table name. An empty, unknown or padded site
    // throws std::invalid_argument instead of becoming part of SQL.
    EXPECT_EQ(customFieldsTable(u"CZ"_s), u"custom_fields_cz"_s);
    for (const QString& site : {u""_s, u"de"_s, u"hu;"_s, u"hu x"_s})
        EXPECT_THROW(customFieldsTable(site), std::invalid_argument) << site.toStdString();
}

TEST(CustomFieldStatements, ListsAndValues)
{
    // An empty box gives a null QString, not "".
    EXPECT_EQ(BuildListFromListBox({}), QString());
    EXPECT_EQ(BuildListFromListBox({u"S"_s, u"M"_s, u"L"_s}), u"S|M|L"_s);
    EXPECT_EQ(customFieldListItems(QString()), QStringList());
    // Splitting keeps an empty item between two pipes and trims the last item's trailing space.
    EXPECT_EQ(customFieldListItems(u"a||b "_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    const std::vector<std::pair<QString, QString>> values = {
        {u""_s, u"0"_s}, {u"   "_s, u"0"_s}, {u" 1 234,5 "_s, u"1234.5"_s}, {u"1.234,56"_s, u"1234.56"_s},
        {u"Kalkulált"_s, u"0"_s}, {u"500"_s, u"500"_s}};
    // With '.' as the decimal point, spaces are removed, '.' is read as a thousands separator and
    // ',' as the decimal comma. So "1.234,56" becomes "1234.56", and blank or non-numeric text
    // becomes "0".
    for (const auto& [typed, stored] : values)
        EXPECT_EQ(normalisedCustomFieldValue(typed, QLatin1Char('.')), stored) << typed.toStdString();
    // With ',' as the decimal point, "2,5" is kept as it is.
    EXPECT_EQ(normalisedCustomFieldValue(u"2,5"_s, QLatin1Char(',')), u"2,5"_s);
}

// ---- The item lists ---------------------------------------------------------------------------

CustomFieldPairs pairsOf(const QStringList& items, int current = -1)
{
    // Each value is its item followed by '$', so after any move a test can check that item and
    // value stayed on the same row.
    CustomFieldPairs pairs;
    pairs.items = items;
    for (const QString& item : items)
        pairs.values.append(item + u"$"_s);
    pairs.current = current;
    return pairs;
}

TEST(CustomFieldPairList, AddPutsEachPairOnTop)
{
    // Each pair is inserted at index 0 and becomes current, so S, M, L end up as L, M, S. An empty
    // item or value is refused without a message.
    ScriptedPrompter prompter;
    CustomFieldPairs pairs;
    EXPECT_TRUE(AddCustomFieldPair(pairs, prompter, u"S"_s, u"0"_s));
    EXPECT_TRUE(AddCustomFieldPair(pairs, prompter, u"M"_s, u"500"_s));
    EXPECT_TRUE(AddCustomFieldPair(pairs, prompter, u"L"_s, u"1000"_s));
    EXPECT_FALSE(AddCustomFieldPair(pairs, prompter, u""_s, u"5"_s));
    EXPECT_FALSE(AddCustomFieldPair(pairs, prompter, u"XL"_s, u""_s));
    EXPECT_EQ(pairs.items, (QStringList{u"L"_s, u"M"_s, u"S"_s}));
    EXPECT_EQ(pairs.values, (QStringList{u"1000"_s, u"500"_s, u"0"_s}));
    EXPECT_EQ(pairs.current, 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// A value is a price: ADD and EDIT store the same normalised number for the same typed text,
// and refuse a text that is no number with a message naming it, changing nothing.
TEST(CustomFieldPairList, AddAndEditStoreTheSameNumberAndRefuseWhatIsNone)
{
    ScriptedPrompter prompter;
    CustomFieldPairs pairs;
    // ADD turns " 2 000,50 " into "2000.50"; the trailing zero is kept.
    EXPECT_TRUE(AddCustomFieldPair(pairs, prompter, u"S"_s, u" 2 000,50 "_s));
    prompter.answerText(u"M"_s);
    prompter.answerText(u" 2 000,50 "_s);
    // A pair is put on top by hand and selected, so EDIT has something to work on. The scripted
    // answers above are used by this EDIT.
    pairs.values.prepend(u"0"_s);
    pairs.items.prepend(u"M"_s);
    pairs.current = 0;
    EXPECT_TRUE(EditCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.values, (QStringList{u"2000.50"_s, u"2000.50"_s}));

    // Refused with a message, and nothing is added.
    EXPECT_FALSE(AddCustomFieldPair(pairs, prompter, u"L"_s, u"abc"_s));
    prompter.answerText(u"M"_s);
    prompter.answerText(u"-5"_s);
    // The item answer is accepted but the negative value is not, so the call still returns true
    // while the value stays "2000.50" and the refusal is reported.
    EXPECT_TRUE(EditCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.items, (QStringList{u"M"_s, u"S"_s}));
    EXPECT_EQ(pairs.values, (QStringList{u"2000.50"_s, u"2000.50"_s}));
    EXPECT_EQ(prompter.messages, (QStringList{u"Az érték csak szám lehet (most „abc”)."_s,
                                              u"Az érték nem lehet negatív (most „-5”)."_s}));
}

TEST(CustomFieldPairList, MovesKeepThePairsTogether)
{
    struct Case {
        PairMove move;
        int row;
        QStringList after; // empty: refused
        QString message;
    };
    const QStringList abcd = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // Each case starts from a, b, c, d with row selected. First and Last move the item to an end.
    // Up and Down swap it with a neighbour, so Up from row 2 and Down from row 1 give the same
    // order.
    const std::vector<Case> cases = {
        {PairMove::First, 2, {u"c"_s, u"a"_s, u"b"_s, u"d"_s}, {}},
        {PairMove::Last, 1, {u"a"_s, u"c"_s, u"d"_s, u"b"_s}, {}},
        {PairMove::Up, 2, {u"a"_s, u"c"_s, u"b"_s, u"d"_s}, {}},
        {PairMove::Down, 1, {u"a"_s, u"c"_s, u"b"_s, u"d"_s}, {}},
        {PairMove::First, 0, {}, u"Can't move, item allready at the first position"_s},
        {PairMove::Up, 0, {}, u"Can't move up, item allready at the first position"_s},
        {PairMove::Down, 3, {}, u"Can't move down, item allready on the last position"_s},
        {PairMove::Last, 3, {}, u"Item is allready on the last position"_s},
    };
    // A completed move leaves current on the moved item. A refused move keeps the order and leaves
    // exactly the listed message.
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        CustomFieldPairs pairs = pairsOf(abcd, c.row);
        const QString moved = pairs.items[c.row];
        const bool done = MoveCustomFieldPair(pairs, prompter, c.move);
        EXPECT_EQ(done, c.message.isEmpty());
        if (done) {
            EXPECT_EQ(pairs.items, c.after);
            EXPECT_TRUE(prompter.messages.isEmpty());
            EXPECT_EQ(pairs.items[pairs.current], moved);
        } else {
            EXPECT_EQ(pairs.items, abcd);
            EXPECT_EQ(prompter.messages, QStringList{c.message});
        }
        // Values stay aligned in every case, whether the move was done or refused.
        for (int i = 0; i < pairs.count(); ++i)
            EXPECT_EQ(pairs.values[i], pairs.items[i] + u"$"_s);
    }
}

TEST(CustomFieldPairList, EmptyListAndNoSelectionMessages)
{
    using Command = std::function<bool(CustomFieldPairs&, Prompter&)>;
    struct Case {
        Command command;
        QString empty, unselected; // unselected "": the command needs no selection
    };
    const std::vector<Case> cases = {
        {EditCustomFieldPair, u"No item there to edit"_s, u"You have to select an item first"_s},
        {DeleteCustomFieldPair, u"No item delete there."_s, u"You have to select an item first"_s},
        {[](CustomFieldPairs& p, Prompter& q) { return MoveCustomFieldPair(p, q, PairMove::First); },
         u"No item in list"_s, u"You have to select an item first"_s},
        {[](CustomFieldPairs& p, Prompter& q) { return MoveCustomFieldPair(p, q, PairMove::Up); },
         u"No item in list"_s, u"You have to select an item first"_s},
        {[](CustomFieldPairs& p, Prompter& q) { return MoveCustomFieldPair(p, q, PairMove::Down); },
         u"No item in list"_s, u"You have to select an item first"_s},
        {[](CustomFieldPairs& p, Prompter& q) { return MoveCustomFieldPair(p, q, PairMove::Last); },
         u"No item in list"_s, u"You have to select an item first"_s},
        {DeleteAllCustomFieldPairs, u"No item in list"_s, {}},
    };
    // Every command is first run on an empty list, which gives the first message. It is then run
    // on two items with current at -1, which gives the second message. DeleteAll needs no
    // selection, so it gets only the first run.
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        CustomFieldPairs empty;
        EXPECT_FALSE(c.command(empty, prompter));
        CustomFieldPairs unselected = pairsOf({u"a"_s, u"b"_s});
        if (!c.unselected.isEmpty()) {
            EXPECT_FALSE(c.command(unselected, prompter));
        }
        QStringList expected = {c.empty};
        if (!c.unselected.isEmpty())
            expected.append(c.unselected);
        EXPECT_EQ(prompter.messages, expected);
        // A refused command leaves both items in place.
        EXPECT_EQ(unselected.items.size(), 2);
    }
}

TEST(CustomFieldPairList, EditAsksForItemAndValue)
{
    ScriptedPrompter prompter;
    // Row 1 is selected, so both questions default to b's item and value.
    CustomFieldPairs pairs = pairsOf({u"a"_s, u"b"_s}, 1);
    prompter.answerText(u"O'Neil <i>b</i>"_s);
    prompter.answerText(u" 12,5 "_s);
    EXPECT_TRUE(EditCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.items, (QStringList{u"a"_s, u"O'Neil <i>b</i>"_s}));
    // " 12,5 " is stored as "12.5", while the item's quote and markup are kept.
    EXPECT_EQ(pairs.values, (QStringList{u"a$"_s, u"12.5"_s})); // stored as ADD stores it
    ASSERT_EQ(prompter.textPrompts.size(), 2u);
    EXPECT_EQ(prompter.textPrompts[0].caption, u"EDIT ITEM"_s);
    EXPECT_EQ(prompter.textPrompts[0].prompt, u"Enter new items name: "_s);
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, u"b"_s);
    EXPECT_EQ(prompter.textPrompts[1].caption, u"EDIT VALUE"_s);
    EXPECT_EQ(prompter.textPrompts[1].prompt, u"Enter new value: "_s);
    EXPECT_EQ(prompter.textPrompts[1].defaultValue, u"b$"_s);

    // A cancelled question leaves its text as it was.
    prompter.answerCancel();
    // Only the value answer applies, so the item keeps its earlier text.
    prompter.answerText(u"7"_s);
    EXPECT_TRUE(EditCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.items[1], u"O'Neil <i>b</i>"_s);
    EXPECT_EQ(pairs.values[1], u"7"_s);
}

TEST(CustomFieldPairList, DeleteAndDeleteAllAsk)
{
    // The scripted answers are used in order. Each No returns false and leaves the lists
    // unchanged.
    ScriptedPrompter prompter;
    CustomFieldPairs pairs = pairsOf({u"a"_s, u"b"_s, u"c"_s}, 1);
    prompter.answerNo();
    EXPECT_FALSE(DeleteCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.count(), 3);
    prompter.answerYes();
    EXPECT_TRUE(DeleteCustomFieldPair(pairs, prompter));
    EXPECT_EQ(pairs.items, (QStringList{u"a"_s, u"c"_s}));
    EXPECT_EQ(pairs.values, (QStringList{u"a$"_s, u"c$"_s}));
    // After a delete there is no selection; the current index does not move to a neighbour.
    EXPECT_EQ(pairs.current, -1);
    prompter.answerNo();
    EXPECT_FALSE(DeleteAllCustomFieldPairs(pairs, prompter));
    prompter.answerYes();
    EXPECT_TRUE(DeleteAllCustomFieldPairs(pairs, prompter));
    EXPECT_TRUE(pairs.items.isEmpty());
    EXPECT_TRUE(pairs.values.isEmpty());
    // Each of the four calls asks its question before acting, so the refused calls are recorded
    // too.
    EXPECT_EQ(prompter.questions,
              (QStringList{u"Do you really want to delete the selected item?"_s,
                           u"Do you really want to delete the selected item?"_s,
                           u"Do you really want to empty both lists?"_s, u"Do you really want to empty both lists?"_s}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// ---- Definitions in the database ---------------------------------------------------------------

class CustomFieldsDbTest : public ShopFilesTest {
protected:
    QString row(const QString& sql) { return db->scalar(sql); }
    CustomFieldRecord definition(const QString& title, const QString& name)
    {
        return {QString(), title, name, true, {u"S"_s, u"M"_s, u"L"_s}, {u"0"_s, u"500"_s, u"1000"_s}};
    }
    // The working settings with port 1, so connecting fails.
    ConnectionSettings unreachable() const
    {
        ConnectionSettings s = db->settings();
        s.port = 1;
        return s;
    }
};

TEST_F(CustomFieldsDbTest, NameIsAvailableUnlessItIsPartOfAnExistingName)
{
    // No definitions exist yet, so even a null name is reported as available.
    EXPECT_TRUE(CheckNameAvailability(*ctx, u"hu"_s, QString())); // no definitions yet
    addCustomField(u"hu"_s, u"Sizes"_s, u"sizes"_s, u"S"_s, u"0"_s);
    addCustomField(u"sk"_s, u"Colour"_s, u"colour"_s, u"red"_s, u"0"_s);
    addCustomField(u"hu"_s, u"Axb"_s, u"axb"_s, u"x"_s, u"0"_s);
    // The check is case-insensitive and looks for the new name inside existing names. "size" and
    // "SIZE" are inside "sizes", but "sizes-xl" contains "sizes" rather than sitting inside it, so
    // it is available. An empty name matches every row. "_" and "%" match only themselves, so
    // "a_b" does not hit "axb".
    const std::vector<std::pair<QString, bool>> cases = {
        {u"size"_s, false}, {u"sizes"_s, false}, {u"SIZE"_s, false}, {u"sizes-xl"_s, true},
        {u"colour"_s, true}, // another shop's
        {u""_s, false},      {u"a_b"_s, true},   {u"%"_s, true}, {u"it's"_s, true}};
    for (const auto& [name, available] : cases)
        EXPECT_EQ(CheckNameAvailability(*ctx, u"hu"_s, name), available) << name.toStdString();

    // A failed connection and a missing table both count as taken, and neither leaves a message.
    AppContext offline(prompter, progress);
    offline.settings = unreachable();
    EXPECT_FALSE(CheckNameAvailability(offline, u"hu"_s, u"brand-new"_s));
    db->exec(u"DROP TABLE custom_fields_cz;"_s);
    EXPECT_FALSE(CheckNameAvailability(*ctx, u"cz"_s, u"brand-new"_s));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CustomFieldsDbTest, SaveChecksInOrderThenWritesByteForByte)
{
    addCustomField(u"hu"_s, u"Sizes"_s, u"sizes"_s, u"S"_s, u"0"_s);
    struct Case {
        CustomFieldRecord record;
        QString message;
    };
    CustomFieldRecord noItems = definition(u"T"_s, u"fresh"_s);
    noItems.items.clear();
    CustomFieldRecord noValues = definition(u"T"_s, u"fresh"_s);
    noValues.values.clear();
    CustomFieldRecord pipe = definition(u"T"_s, u"fresh"_s);
    pipe.items[1] = u"M|XL"_s;
    CustomFieldRecord word = definition(u"T"_s, u"fresh"_s);
    word.values[1] = u"abc"_s;
    // Each record fails exactly one check, except the first. It has a null title and a taken name,
    // but reports only the name, so the name is checked before the title. The value's position is
    // counted from 1: "abc" is value 2.
    const std::vector<Case> refused = {
        {definition(QString(), u"size"_s),
         u"Nem zold a pipa ezert nem tudom letrehozni. Annak a mezonek egyedinek kell lenni."_s},
        {definition(u"  "_s, u"fresh"_s), u"Record must have title!"_s},
        {noItems, u"Record must have at least 1 item and an associated value"_s},
        {noValues, u"Record must have at least 1 item and an associated value"_s},
        {pipe, u"An item or a value can't contain \"|\": \"M|XL\""_s},
        {word, u"Az érték (2.) csak szám lehet (most „abc”)."_s},
        {definition(u"T"_s, QString(300, QLatin1Char('n'))), u"A név legfeljebb 255 karakter lehet (most 300)."_s},
    };
    for (const Case& c : refused) {
        prompter.messages.clear();
        EXPECT_FALSE(SaveCustomField(*ctx, u"hu"_s, c.record, true));
        EXPECT_EQ(prompter.messages, QStringList{c.message});
    }
    // The one row added before the refused saves is still the only row.
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM custom_fields_hu;"_s), u"1"_s);

    prompter.messages.clear();
    // Title and name are trimmed. Quotes and markup in the title, name, items and values are
    // stored as typed.
    CustomFieldRecord rich{QString(), u" O'Neil <b>\"wide\"</b> "_s, u" it's-<i> "_s, false,
                           {u"Kis 'S'"_s, u"<M>"_s}, {u"0"_s, u"1234.5"_s}};
    ASSERT_TRUE(SaveCustomField(*ctx, u"hu"_s, rich, true));
    EXPECT_TRUE(prompter.messages.isEmpty());
    Query q(*ctx->connection());
    q.exec(u"SELECT * FROM custom_fields_hu ORDER BY cf_id DESC LIMIT 1;"_s);
    // Reads row 1 back into a record, including its id, so that record can be saved again in edit
    // mode.
    CustomFieldRecord stored = customFieldFromRow(q, 1);
    EXPECT_EQ(stored.title, u"O'Neil <b>\"wide\"</b>"_s);
    EXPECT_EQ(stored.name, u"it's-<i>"_s);
    EXPECT_FALSE(stored.cartAttribute);
    EXPECT_EQ(q.value(1, u"cf_items"_s), u"Kis 'S'|<M>"_s);
    EXPECT_EQ(q.value(1, u"cf_values"_s), u"0|1234.5"_s);

    // Edit mode: no name check; the row with the id is changed.
    stored.title = u"New & 'improved'"_s;
    stored.items = {u"x"_s};
    stored.values = {u"9"_s};
    stored.cartAttribute = true;
    // Edit mode skips the name check and updates the row with stored.id.
    ASSERT_TRUE(SaveCustomField(*ctx, u"hu"_s, stored, false));
    q.exec(u"SELECT * FROM custom_fields_hu WHERE cf_id="_s + sqlQuote(stored.id) + u";"_s);
    EXPECT_EQ(q.value(1, u"cf_title"_s), u"New & 'improved'"_s);
    EXPECT_EQ(q.value(1, u"cf_items"_s), u"x"_s);
    EXPECT_EQ(q.value(1, u"cf_values"_s), u"9"_s);
    EXPECT_EQ(q.value(1, u"cf_cart_atribute"_s), u"1"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());

    // A failing statement is reported; nothing is written.
    db->exec(u"DROP TABLE custom_fields_sk;"_s);
    EXPECT_FALSE(SaveCustomField(*ctx, u"sk"_s, definition(u"T"_s, u"n"_s), false));
    ASSERT_EQ(prompter.messages.size(), 1);
    // The message starts with a fixed prefix and then the failing statement. In edit mode that
    // statement is the UPDATE.
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rUPDATE custom_fields_sk SET"_s));
}

TEST_F(CustomFieldsDbTest, SaveWithoutAConnection)
{
    AppContext offline(prompter, progress);
    offline.settings = unreachable();
    // Add mode: the name check cannot connect, so the name counts as taken.
    EXPECT_FALSE(SaveCustomField(offline, u"hu"_s, definition(u"T"_s, u"n"_s), true));
    // Edit mode skips the name check, so it fails at connecting and leaves its own message.
    EXPECT_FALSE(SaveCustomField(offline, u"hu"_s, definition(u"T"_s, u"n"_s), false));
    EXPECT_EQ(prompter.messages,
              (QStringList{u"Nem zold a pipa ezert nem tudom letrehozni. Annak a mezonek egyedinek kell lenni."_s,
                           u"Can't connect to server"_s}));
}

TEST_F(CustomFieldsDbTest, SelectedFieldIsAssignedToTheProduct)
{
    Query q(*ctx->connection());
    // The label is "id|name". A null label and a label with three parts are refused without a
    // message.
    EXPECT_TRUE(AssignSelectedCustomField(q, prompter, u"3|it's"_s, u"7"_s, u"sk"_s));
    EXPECT_FALSE(AssignSelectedCustomField(q, prompter, QString(), u"7"_s, u"sk"_s));
    EXPECT_FALSE(AssignSelectedCustomField(q, prompter, u"3|a|b"_s, u"7"_s, u"sk"_s));
    EXPECT_TRUE(AssignSelectedCustomField(q, prompter, u"3|it's"_s, u"7"_s, u"sk"_s)); // no check for doubles
    q.exec(u"SELECT * FROM product_custom_fields ORDER BY pcf_id;"_s);
    // Both accepted calls wrote a row.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.value(1, u"pcf_cf_id"_s), u"3"_s);
    EXPECT_EQ(q.value(1, u"pcf_product_type_id"_s), u"0"_s);
    EXPECT_EQ(q.value(1, u"pcf_name"_s), u"it's"_s);
    EXPECT_EQ(q.value(1, u"pcf_product_id"_s), u"7"_s);
    EXPECT_EQ(q.value(1, u"pcf_site"_s), u"sk"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// ---- Assignment to a category ------------------------------------------------------------------

class CategoryAssignTest : public CustomFieldsDbTest {
protected:
    void SetUp() override
    {
        CustomFieldsDbTest::SetUp();
        // Laptop > Gamer at level 1 holds the five products. Product 2 is assigned twice, so the
        // category lists six products. The second Gamer, at level 0, has no products.
        const QString laptop = addCategory(u"Laptop"_s, u"0"_s, u"-1"_s);
        gamer = addCategory(u"Gamer"_s, u"1"_s, laptop);
        addCategory(u"Gamer"_s, u"0"_s, u"-1"_s); // same name, other level: empty
        for (int i = 0; i < 5; ++i)
            products.append(addProduct({{u"sorszam"_s, QString::number(100 + i)}}));
        for (const QString& p : products)
            assignCategory(p, gamer);
        assignCategory(products[2], gamer); // listed twice
        cf = addCustomField(u"hu"_s, u"Size"_s, u"size"_s, u"S|M"_s, u"0|500"_s);
        // Later tests that save their own field replace this label.
        fieldLabel = customFieldChoiceLabel(cf, u"size"_s, u"hu"_s);
    }
    // A batch of 2 splits six products into three batches.
    CategoryAssignResult run(CategoryAssignMode mode, const QString& category = categoryChoiceLabel(u"Gamer"_s, 1),
                             int batch = 2)
    {
        Query q(*ctx->connection());
        return AssignCustomFieldToCategory(q, prompter, progress, category, fieldLabel, mode, batch);
    }
    // Counts only rows for this field with site hu and name size.
    QString assignments(const QString& product)
    {
        return row(u"SELECT COUNT(*) FROM product_custom_fields WHERE pcf_product_id="_s + sqlQuote(product)
                   + u" AND pcf_cf_id="_s + sqlQuote(cf) + u" AND pcf_site='hu' AND pcf_name='size';"_s);
    }

    QString gamer, cf, fieldLabel;
    QStringList products;
};

TEST_F(CategoryAssignTest, AssignTwiceInsertsOnceAndLogsEveryProduct)
{
    // products[4] already has the field, and products[0]'s sk row does not count, so products 0–3
    // need it. products[2] appears twice but is inserted once, which gives 4.
    assignCustomField(cf, u"size"_s, products[4], u"hu"_s); // already assigned
    assignCustomField(cf, u"size"_s, products[0], u"sk"_s); // another shop's does not count
    const CategoryAssignResult first = run(CategoryAssignMode::Assign);
    EXPECT_TRUE(first.ran);
    EXPECT_EQ(first.products, 6);
    EXPECT_EQ(first.inserted, 4);
    EXPECT_EQ(first.statements, 5); // three batches: a read each, an insert where one is missing
    for (const QString& p : products)
        EXPECT_EQ(assignments(p), u"1"_s) << p.toStdString();

    // One batch of 500, with only its read and nothing to insert.
    const CategoryAssignResult second = run(CategoryAssignMode::Assign, categoryChoiceLabel(u"Gamer"_s, 1), 500);
    EXPECT_EQ(second.inserted, 0);
    EXPECT_EQ(second.statements, 1);
    // Five hu rows and the one sk row.
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM product_custom_fields;"_s), u"6"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());

    ASSERT_EQ(progress.windows.size(), 2u);
    for (const auto& w : progress.windows) {
        EXPECT_EQ(w->kind, u"export"_s);
        QStringList expected = {u"Operation Started"_s};
        for (int i = 0; i < 6; ++i)
            expected.append(u"Assigning Custom Field: size To category: Gamer"_s);
        EXPECT_EQ(w->logs, expected);
        EXPECT_EQ(w->titles.first(), u":: ASSIGN :: Progress windows (Custom Field -> Category)"_s);
        EXPECT_EQ(w->titles.last(), u":: ASSIGN :: Progress windows (Custom Field -> Category) 6 of 6"_s);
        // One log line and one title per listed product. The percentage is k*100/6 rounded, for k
        // from 0 to 6: 0, 17, 33, 50, 67, 83, 100.
        EXPECT_EQ(w->percents, (QList<int>{0, 17, 33, 50, 67, 83, 100}));
    }
}

TEST_F(CategoryAssignTest, RemoveTakesOneMatchingRowPerListing)
{
    // products[1] holds the assignment twice, products[2] (listed twice) three times.
    for (const QString& p : products)
        assignCustomField(cf, u"size"_s, p, u"hu"_s);
    assignCustomField(cf, u"size"_s, products[1], u"hu"_s);
    assignCustomField(cf, u"size"_s, products[2], u"hu"_s);
    assignCustomField(cf, u"size"_s, products[2], u"hu"_s);
    assignCustomField(cf, u"other"_s, products[3], u"hu"_s); // another name: stays
    // One matching row goes per listing: products[0], [3] and [4] drop to 0, [1] keeps 1 of 2, and
    // [2], listed twice, keeps 1 of 3. That makes 6 removed.
    const CategoryAssignResult r = run(CategoryAssignMode::Remove);
    EXPECT_EQ(r.removed, 6);
    const QStringList left = {u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(assignments(products[i]), left[i]) << i;
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM product_custom_fields WHERE pcf_name='other';"_s), u"1"_s);

    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& w = *progress.windows[0];
    EXPECT_EQ(w.logs.first(), u"Operation Starting"_s);
    EXPECT_EQ(w.logs.value(1), u"Delete Assign to Custom Field: size From Category: Gamer"_s);
    // The starting line plus one line per listed product.
    EXPECT_EQ(w.logs.size(), 7);
    EXPECT_EQ(w.titles.last(), u":: DELETE ASSIGN :: Progress windows (Custom Field -> Category) 6 of 6"_s);

    // The second run removes the remaining rows, the third finds none.
    EXPECT_EQ(run(CategoryAssignMode::Remove).removed, 2);
    EXPECT_EQ(run(CategoryAssignMode::Remove).removed, 0);
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM product_custom_fields;"_s), u"1"_s);
}

TEST_F(CategoryAssignTest, ChoicesThatFindNothing)
{
    struct Case {
        QString category, field;
        QStringList messages;
        size_t windows;
    };
    const QString none = notChosenLabel();
    // The not-chosen label leaves a message and opens no window. A label without a depth or a
    // field without a site is dropped without a message. An unknown category opens a window but
    // stays silent. The level-0 Gamer exists but has no products, so it reports that.
    const std::vector<Case> cases = {
        {none, fieldLabel, {u"You have to select items first"_s}, 0},
        {categoryChoiceLabel(u"Gamer"_s, 1), none, {u"You have to select items first"_s}, 0},
        {u"Gamer"_s, fieldLabel, {}, 0},                                  // no depth
        {categoryChoiceLabel(u"Gamer"_s, 1), u"3|size"_s, {}, 0},         // no site
        {categoryChoiceLabel(u"Nowhere"_s, 1), fieldLabel, {}, 1},         // no such category
        {categoryChoiceLabel(u"Gamer"_s, 0), fieldLabel, {u"Nem talaltam gepet ezalatt a kategoria alatt"_s}, 1},
    };
    for (const Case& c : cases) {
        prompter.messages.clear();
        progress.windows.clear();
        Query q(*ctx->connection());
        const CategoryAssignResult r =
            AssignCustomFieldToCategory(q, prompter, progress, c.category, c.field, CategoryAssignMode::Assign);
        EXPECT_FALSE(r.ran);
        EXPECT_EQ(prompter.messages, c.messages) << c.category.toStdString();
        EXPECT_EQ(progress.windows.size(), c.windows) << c.category.toStdString();
    }
    // No case wrote a row.
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM product_custom_fields;"_s), u"0"_s);
}

TEST_F(CategoryAssignTest, FailingBatchIsReportedAndTheRunGoesOn)
{
    // A value too long for pcf_name makes no statement fail (the session is not strict); a
    // dropped column does: every batch's read fails and is reported, and the run ends normally.
    db->exec(u"ALTER TABLE product_custom_fields DROP COLUMN pcf_name;"_s);
    const CategoryAssignResult r = run(CategoryAssignMode::Assign);
    EXPECT_TRUE(r.ran);
    // Each of the three batch reads fails and is reported, yet the window still logs all six
    // products.
    EXPECT_EQ(r.failedStatements, 3);
    ASSERT_EQ(prompter.messages.size(), 3);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rSELECT pcf_product_id FROM product_custom_fields "
                                                "WHERE pcf_site='hu' AND pcf_cf_id="_s));
    EXPECT_EQ(progress.windows.at(0)->logs.size(), 7);
}

TEST_F(CategoryAssignTest, ProductsGivenDirectly)
{
    Query q(*ctx->connection());
    // The repeated product is inserted once, so the result is 2.
    const auto r = AssignCustomFieldToProducts(q, prompter, progress, {products[0], products[0], products[1]}, cf,
                                               u"size"_s, u"hu"_s, CategoryAssignMode::Assign);
    EXPECT_EQ(r.inserted, 2);
    EXPECT_EQ(assignments(products[0]), u"1"_s);
    // Remove takes products[0]'s one row and leaves products[1] assigned.
    const auto removed = AssignCustomFieldToProducts(q, prompter, progress, {products[0]}, cf, u"size"_s, u"hu"_s,
                                                     CategoryAssignMode::Remove);
    EXPECT_EQ(removed.removed, 1);
    EXPECT_EQ(assignments(products[0]), u"0"_s);
    EXPECT_EQ(assignments(products[1]), u"1"_s);
}

// ---- Through the shop export ---------------------------------------------------------------------

TEST_F(CategoryAssignTest, ExportWritesTheFieldOfTheCategorysProducts)
{
    // A product outside the category, included in the export list to show an empty row.
    const QString outside = addProduct({{u"sorszam"_s, u"200"_s}});
    CustomFieldRecord warranty{QString(), u"Garancia 'plus'"_s, u"garancia"_s, true,
                               {u"Nincs"_s, u"+1 év"_s, u"+2 év"_s}, {u"0"_s, u"5000"_s, u"9000"_s}};
    ASSERT_TRUE(SaveCustomField(*ctx, u"hu"_s, warranty, true));
    const QString id = row(u"SELECT cf_id FROM custom_fields_hu WHERE cf_name='garancia';"_s);
    fieldLabel = customFieldChoiceLabel(id, u"garancia"_s, u"hu"_s);
    // The five Gamer products get the new field, and the outside product does not.
    EXPECT_EQ(run(CategoryAssignMode::Assign).inserted, 5);

    ExportOptions options;
    options.tick(u"sk"_s, false);
    options.exportFilters = false;
    options.addCustomFields = true;
    // The export asks one yes/no question, answered here.
    prompter.answerYes();
    ExportCommandHooks hooks;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    const QStringList listed = {products[0], outside, products[3]};
    ASSERT_TRUE(RunExportCommand(*ctx, ExportCommand::ListedItems, options, listed, standardOutputs(), hooks).ran);
    const QString file = QString::fromUtf8(readAll(siteFolder(u"hu"_s) + u"custom_fields.csv"_s));
    // Values are framed and separated by '~'. Each column has one entry per item: the title three
    // times, the three items, their values, and Y for each.
    const QString fields = u",~Garancia 'plus'~Garancia 'plus'~Garancia 'plus'~,~Nincs~+1 év~+2 év~,~0~5000~9000~,~Y~Y~Y~"_s;
    const QStringList lines = file.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << file.toStdString();
    EXPECT_EQ(lines[0], u"\"product_sku\",\"custom_title\",\"custom_value\",\"custom_price\",\"custom_delete\""_s);
    // Rows follow the listed order and start with the product's sorszam value.
    EXPECT_TRUE(lines[1].startsWith(u"~100"_s) && lines[1].endsWith(fields)) << lines[1].toStdString();
    // The product outside the category gets four empty fields.
    EXPECT_TRUE(lines[2].startsWith(u"~200"_s) && lines[2].endsWith(u",~~,~~,~~,~~"_s)) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(u"~103"_s) && lines[3].endsWith(fields)) << lines[3].toStdString();

    // Removed again: the next export has no options for them.
    EXPECT_EQ(run(CategoryAssignMode::Remove).removed, 5);
    prompter.answerYes();
    ASSERT_TRUE(RunExportCommand(*ctx, ExportCommand::ListedItems, options, listed, standardOutputs(), hooks).ran);
    const QString after = QString::fromUtf8(readAll(siteFolder(u"hu"_s) + u"custom_fields.csv"_s));
    EXPECT_FALSE(after.contains(u"Garancia"_s)) << after.toStdString();
}

} // namespace
