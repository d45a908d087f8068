/*
 * Tests FieldList, a list of values that ignores case when spotting duplicates and can be sorted.
 * Also tests FieldLists, the fixed table of 44 named lists, and the loaders that fill them from
 * the database: GetFieldLists for all lists, GetFieldList for one, and GetNagyraktarList for
 * warehouses. The database tests check the values loaded, the statement count, the progress
 * window, and what happens with no connection or a failing statement. Warehouse keyword matching
 * is tested on the demo data.
 */
#include "core/specs/fieldlists.h"
#include "core/specs/warehouse.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

TEST(FieldList, FirstSpellingWinsAndSortIgnoresCase)
{
    FieldList list;
    // Values that differ only in ASCII case are refused, the first spelling is kept, and the empty
    // string is stored once.
    for (const char* v : {"Asus", "acer", "ASUS", "", "Élő", "élő", "Zeta", "asus", ""})
        list.add(QString::fromUtf8(v));
    // accented capitals are other letters for the case-insensitive test
    EXPECT_EQ(list.items(), (QStringList{"Asus", "acer", "", "Élő", "élő", "Zeta"}));
    EXPECT_TRUE(list.contains(u"aSuS"_s));
    // "ÉLŐ" is not found because the accented capitals count as other letters.
    EXPECT_FALSE(list.contains(u"ÉLŐ"_s));
    // After sorting, the empty value comes first, case is ignored (acer before Asus), and accented
    // initials follow Z.
    list.sort();
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Zeta", "Élő", "élő"}));
    // a sorted list keeps its order when values are added later
    EXPECT_TRUE(list.add(u"Dell"_s));
    EXPECT_FALSE(list.add(u"DELL"_s));
    EXPECT_TRUE(list.add(u"lenovo"_s));
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Dell", "lenovo", "Zeta", "Élő", "élő"}));
    // clear also resets the sorted state.
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.contains(u"acer"_s));
    EXPECT_FALSE(list.isSorted());
}

TEST(FieldList, ManyValuesLoadInLinearTime)
{
    // 200 000 distinct values: with a linear search per value this would not finish
    FieldList list;
    for (int i = 0; i < 200000; ++i)
        list.add(u"Value %1"_s.arg(i));
    // Half of the values are added again in upper case, and each one is refused.
    for (int i = 0; i < 200000; i += 2)
        EXPECT_FALSE(list.add(u"VALUE %1"_s.arg(i)));
    list.sort();
    EXPECT_EQ(list.size(), 200000);
    // The sort compares text, not numbers, so "Value 10" comes before "Value 2".
    EXPECT_EQ(list.at(0), u"Value 0"_s);
    EXPECT_EQ(list.at(1), u"Value 1"_s);
    EXPECT_EQ(list.at(2), u"Value 10"_s);
}

TEST(FieldLists, TheFortyFourLists)
{
    // Each entry has a list name, a table column and a caption. The name can differ from the
    // column, as haromg does from 3g and publ from published.
    const auto& infos = FieldLists::infos();
    ASSERT_EQ(infos.size(), 44u);
    EXPECT_EQ(infos.front().name, u"id"_s);
    EXPECT_EQ(infos[2].caption, u"Nagyraktár lista"_s);
    EXPECT_EQ(infos[10].caption, u"Kijelzõ"_s);
    EXPECT_EQ(infos[26].name, u"haromg"_s);
    EXPECT_EQ(infos[26].column, u"3g"_s);
    EXPECT_EQ(infos[38].name, u"publ"_s);
    EXPECT_EQ(infos[38].column, u"published"_s);
    EXPECT_EQ(infos[39].caption, u"Special Options"_s);
    EXPECT_EQ(infos[40].caption, u"Billentyûzet"_s);
    EXPECT_EQ(infos.back().caption, u"Raktáron"_s);

    FieldLists lists;
    // Before InitializeLists no list exists, so list() returns nullptr.
    EXPECT_FALSE(lists.isInitialized());
    EXPECT_EQ(lists.list(u"gyarto"_s), nullptr);
    InitializeLists(lists);
    ASSERT_NE(lists.list(u"gyarto"_s), nullptr);
    // listOfColumn finds a list by its table column, so special maps to onspecial.
    EXPECT_EQ(lists.listOfColumn(u"special"_s), lists.list(u"onspecial"_s));
    EXPECT_EQ(lists.listOfColumn(u"3g"_s), lists.list(u"haromg"_s));
    EXPECT_EQ(lists.list(u"nincs"_s), nullptr);
    lists.list(u"gyarto"_s)->add(u"Asus"_s);
    // ClearLists empties the lists' items but keeps the lists; only UnInitializeLists resets the
    // registry.
    ClearLists(lists);
    EXPECT_TRUE(lists.items(u"gyarto"_s).isEmpty());
    UnInitializeLists(lists);
    EXPECT_FALSE(lists.isInitialized());
}

class FieldListsDb : public test::DbTest {
protected:
    void addProducts()
    {
        // The rows cover makers that differ only in case, a NULL processor and 3g, both publish
        // states, and a duplicate a_betu value. They also add two warehouses and two equal stock
        // rows.
        db->exec(u"INSERT INTO laptop_adatbazis (sorszam, gyarto, processzor, `3g`, published, special, kedvezmenyek) VALUES "
            "('1001', 'Asus', 'Intel|Atom N570|||1|', '1|HSPA|1', 1, 0, '0|0|0'),"
            "('1002', 'ASUS', 'Intel|Atom N570|||1|', '0||0', 0, 0, '5|0|0'),"
            "('1003', 'acer', 'AMD|A6|2.1GHz||4|', '0||0', 1, 0, '0|0|0'),"
            "('1004', '', NULL, NULL, 1, 1, '');"
            "INSERT INTO nagyraktarak (megnevezes) VALUES ('ED System'), ('Ramiris');"
            "INSERT INTO a_betu VALUES ('', '3'), ('', '1'), ('', '3'), ('', '12');"
            "INSERT INTO product_raktaron VALUES ('', '0', '2'), ('', '0', '2');"_s);
    }
};

TEST_F(FieldListsDb, LoadsEveryList)
{
    addProducts();
    FieldLists lists;
    InitializeLists(lists);
    // The counter counts statements, so the difference shows one query per list.
    const qint64 before = ctx->counter()->count();
    ASSERT_TRUE(GetFieldLists(*ctx, lists));
    EXPECT_EQ(ctx->counter()->count() - before, 44); // one statement per list
    EXPECT_TRUE(prompter.messages.isEmpty());

    // ASUS is refused as a duplicate of Asus, and the empty maker is listed as "".
    EXPECT_EQ(lists.items(u"gyarto"_s), (QStringList{"", "acer", "Asus"}));
    EXPECT_EQ(lists.items(u"id"_s), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(lists.items(u"processzor"_s),
              (QStringList{"", "AMD|A6|2.1GHz||4|", "Intel|Atom N570|||1|"}));
    // The NULL 3g value of product 1004 is listed as the empty string.
    EXPECT_EQ(lists.items(u"haromg"_s), (QStringList{"", "0||0", "1|HSPA|1"}));
    EXPECT_EQ(lists.items(u"publ"_s), (QStringList{"0", "1"}));
    EXPECT_EQ(lists.items(u"onspecial"_s), (QStringList{"0", "1"}));
    EXPECT_EQ(lists.items(u"kedvezmenyek"_s), (QStringList{"", "0|0|0", "5|0|0"}));
    // Warehouse items are name and id joined by "|", listed from the highest id down.
    EXPECT_EQ(lists.items(u"nagyraktar"_s), (QStringList{"Ramiris|2", "ED System|1"}));
    // The duplicate 3 appears once, and the values are sorted as text.
    EXPECT_EQ(lists.items(u"a_betu"_s), (QStringList{"1", "12", "3"}));
    EXPECT_EQ(lists.items(u"raktaron"_s), (QStringList{"2"}));

    // One progress window shows a caption per list, "=Lista letöltése: " plus the list's caption,
    // and it reaches 100 percent.
    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& window = *progress.windows.front();
    EXPECT_EQ(window.kind, u"lists"_s);
    EXPECT_EQ(window.titles.front(), u"Initialize Progress..."_s);
    ASSERT_EQ(window.captions.size(), 44);
    EXPECT_EQ(window.captions.front(), u"=Lista letöltése: ID"_s);
    EXPECT_EQ(window.captions[2], u"=Lista letöltése: Nagyraktár lista"_s);
    EXPECT_EQ(window.captions.back(), u"=Lista letöltése: Raktáron"_s);
    EXPECT_TRUE(window.percents.contains(100));
}

TEST_F(FieldListsDb, ReloadingAListAddsOnlyNewValues)
{
    addProducts();
    Query query(*ctx->connection());
    FieldList list;
    // Loading into a list that already has values only adds what is new. ACER is refused as a
    // duplicate of acer, Dell takes its sorted place, and Zeta stays even though no product has
    // it.
    GetFieldList(query, u"gyarto"_s, list);
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam, gyarto) VALUES ('1005', 'Dell'), ('1006', 'ACER');"_s);
    list.add(u"Zeta"_s); // a value no product has any more stays
    GetFieldList(query, u"gyarto"_s, list);
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Dell", "Zeta"}));
}

TEST_F(FieldListsDb, WarehouseListKeepsItsItemsWhenTheTableIsEmpty)
{
    Query query(*ctx->connection());
    FieldList list;
    list.append(u"Old|9"_s);
    // With the table empty the old item stays; once rows exist the list is replaced, and two equal
    // names are both kept because their ids differ.
    GetNagyraktarList(query, list);
    EXPECT_EQ(list.items(), QStringList{"Old|9"});
    db->exec(u"INSERT INTO nagyraktarak (megnevezes) VALUES ('ED System'), ('ED System');"_s);
    GetNagyraktarList(query, list);
    EXPECT_EQ(list.items(), (QStringList{"ED System|2", "ED System|1"}));
}

TEST_F(FieldListsDb, NoConnectionLeavesTheListsEmpty)
{
    ConnectionSettings wrong = db->settings();
    wrong.database = u"no_such_database_here"_s;
    AppContext offline(prompter, progress);
    offline.settings = wrong;
    FieldLists lists;
    InitializeLists(lists);
    // Without a connection the loader returns false, shows no message and leaves every list empty.
    EXPECT_FALSE(GetFieldLists(offline, lists));
    for (const auto& info : FieldLists::infos())
        EXPECT_TRUE(lists.items(info.name).isEmpty()) << info.name.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(FieldListsDb, AFailingStatementEndsTheLoadingWithTheQueryError)
{
    addProducts();
    // With the tipus column dropped, loading stops at the first failing statement and shows
    // exactly one query error.
    db->exec(u"ALTER TABLE laptop_adatbazis DROP COLUMN tipus;"_s);
    FieldLists lists;
    InitializeLists(lists);
    EXPECT_FALSE(GetFieldLists(*ctx, lists));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        u"Error in Query: \r\rSELECT tipus FROM laptop_adatbazis ORDER BY id ASC;"_s))
        << prompter.messages[0].toStdString();
    // the lists before the failing one are loaded, the rest stay empty
    EXPECT_EQ(lists.items(u"gyarto"_s), (QStringList{"", "acer", "Asus"}));
    EXPECT_TRUE(lists.items(u"processzor"_s).isEmpty());
}

TEST_F(FieldListsDb, WarehouseKeywordsOfTheDemoData)
{
    db->loadFile(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db/demo_specs.sql"));
    Query query(*ctx->connection());
    // The demo data holds 14 keywords.
    const WarehouseKeywords keywords = WarehouseKeywords::load(query);
    ASSERT_EQ(keywords.keywords().size(), 14);
    // Each text maps to the matching warehouse as name and id; a text with no keyword gives "|-1".
    const struct {
        const char* text;
        const char* warehouse;
    } cases[] = {
        {"AGEM raktár", "agem.sk|1"},
        {"https://www.alza.sk/notebook-d123.htm", "Alza|15"},
        {"edsystem, ramiris", "Ramiris|7"},
        {"EDSystem", "ED System|2"},
        {"www.notebooksbilliger.de", "notebooksbilliger.de|12"},
        {"semmi", "|-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Template_Nagyraktar(keywords, QString::fromUtf8(c.text)), QString::fromUtf8(c.warehouse)) << c.text;
    // This overload takes a Query and loads the keywords itself.
    EXPECT_EQ(Template_Nagyraktar(query, u"CHS.hu"_s), u"CHS|9"_s);
}

TEST_F(FieldListsDb, EveryRecognisedWarehouseIsInTheWarehouseListOfTheDemo)
{
    db->loadDemo();
    Query query(*ctx->connection());
    FieldList warehouses;
    GetNagyraktarList(query, warehouses);
    const WarehouseKeywords keywords = WarehouseKeywords::load(query);
    ASSERT_FALSE(keywords.keywords().isEmpty());
    // Each keyword's warehouse value must appear in the list that GetNagyraktarList loads from the
    // full demo data.
    for (const auto& k : keywords.keywords())
        EXPECT_TRUE(warehouses.items().contains(k.value)) << k.value.toStdString();
}
