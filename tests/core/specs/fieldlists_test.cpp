#include "core/specs/fieldlists.h"
#include "core/specs/warehouse.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace vornelda;

TEST(FieldList, FirstSpellingWinsAndSortIgnoresCase)
{
    FieldList list;
    for (const char* v : {"Asus", "acer", "ASUS", "", "Élő", "élő", "Zeta", "asus", ""})
        list.add(QString::fromUtf8(v));
    // accented capitals are other letters for the case-insensitive test
    EXPECT_EQ(list.items(), (QStringList{"Asus", "acer", "", "Élő", "élő", "Zeta"}));
    EXPECT_TRUE(list.contains(QStringLiteral("aSuS")));
    EXPECT_FALSE(list.contains(QStringLiteral("ÉLŐ")));
    list.sort();
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Zeta", "Élő", "élő"}));
    // a sorted list keeps its order when values are added later
    EXPECT_TRUE(list.add(QStringLiteral("Dell")));
    EXPECT_FALSE(list.add(QStringLiteral("DELL")));
    EXPECT_TRUE(list.add(QStringLiteral("lenovo")));
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Dell", "lenovo", "Zeta", "Élő", "élő"}));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.contains(QStringLiteral("acer")));
    EXPECT_FALSE(list.isSorted());
}

TEST(FieldList, ManyValuesLoadInLinearTime)
{
    // 200 000 distinct values: with a linear search per value this would not finish
    FieldList list;
    for (int i = 0; i < 200000; ++i)
        list.add(QStringLiteral("Value %1").arg(i));
    for (int i = 0; i < 200000; i += 2)
        EXPECT_FALSE(list.add(QStringLiteral("VALUE %1").arg(i)));
    list.sort();
    EXPECT_EQ(list.size(), 200000);
    EXPECT_EQ(list.at(0), QStringLiteral("Value 0"));
    EXPECT_EQ(list.at(1), QStringLiteral("Value 1"));
    EXPECT_EQ(list.at(2), QStringLiteral("Value 10"));
}

TEST(FieldLists, TheFortyFourLists)
{
    const auto& infos = FieldLists::infos();
    ASSERT_EQ(infos.size(), 44u);
    EXPECT_EQ(infos.front().name, QStringLiteral("id"));
    EXPECT_EQ(infos[2].caption, QStringLiteral("Nagyraktár lista"));
    EXPECT_EQ(infos[10].caption, QStringLiteral("Kijelzõ"));
    EXPECT_EQ(infos[26].name, QStringLiteral("haromg"));
    EXPECT_EQ(infos[26].column, QStringLiteral("3g"));
    EXPECT_EQ(infos[38].name, QStringLiteral("publ"));
    EXPECT_EQ(infos[38].column, QStringLiteral("published"));
    EXPECT_EQ(infos[39].caption, QStringLiteral("Special Options"));
    EXPECT_EQ(infos[40].caption, QStringLiteral("Billentyûzet"));
    EXPECT_EQ(infos.back().caption, QStringLiteral("Raktáron"));

    FieldLists lists;
    EXPECT_FALSE(lists.isInitialized());
    EXPECT_EQ(lists.list(QStringLiteral("gyarto")), nullptr);
    InitializeLists(lists);
    ASSERT_NE(lists.list(QStringLiteral("gyarto")), nullptr);
    EXPECT_EQ(lists.listOfColumn(QStringLiteral("special")), lists.list(QStringLiteral("onspecial")));
    EXPECT_EQ(lists.listOfColumn(QStringLiteral("3g")), lists.list(QStringLiteral("haromg")));
    EXPECT_EQ(lists.list(QStringLiteral("nincs")), nullptr);
    lists.list(QStringLiteral("gyarto"))->add(QStringLiteral("Asus"));
    ClearLists(lists);
    EXPECT_TRUE(lists.items(QStringLiteral("gyarto")).isEmpty());
    UnInitializeLists(lists);
    EXPECT_FALSE(lists.isInitialized());
}

class FieldListsDb : public test::DbTest {
protected:
    void addProducts()
    {
        db->exec(QStringLiteral(
            "INSERT INTO laptop_adatbazis (sorszam, gyarto, processzor, `3g`, published, special, kedvezmenyek) VALUES "
            "('1001', 'Asus', 'Intel|Atom N570|||1|', '1|HSPA|1', 1, 0, '0|0|0'),"
            "('1002', 'ASUS', 'Intel|Atom N570|||1|', '0||0', 0, 0, '5|0|0'),"
            "('1003', 'acer', 'AMD|A6|2.1GHz||4|', '0||0', 1, 0, '0|0|0'),"
            "('1004', '', NULL, NULL, 1, 1, '');"
            "INSERT INTO nagyraktarak (megnevezes) VALUES ('ED System'), ('Ramiris');"
            "INSERT INTO a_betu VALUES ('', '3'), ('', '1'), ('', '3'), ('', '12');"
            "INSERT INTO product_raktaron VALUES ('', '0', '2'), ('', '0', '2');"));
    }
};

TEST_F(FieldListsDb, LoadsEveryList)
{
    addProducts();
    FieldLists lists;
    InitializeLists(lists);
    const qint64 before = ctx->counter()->count();
    ASSERT_TRUE(GetFieldLists(*ctx, lists));
    EXPECT_EQ(ctx->counter()->count() - before, 44); // one statement per list
    EXPECT_TRUE(prompter.messages.isEmpty());

    EXPECT_EQ(lists.items(QStringLiteral("gyarto")), (QStringList{"", "acer", "Asus"}));
    EXPECT_EQ(lists.items(QStringLiteral("id")), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(lists.items(QStringLiteral("processzor")),
              (QStringList{"", "AMD|A6|2.1GHz||4|", "Intel|Atom N570|||1|"}));
    EXPECT_EQ(lists.items(QStringLiteral("haromg")), (QStringList{"", "0||0", "1|HSPA|1"}));
    EXPECT_EQ(lists.items(QStringLiteral("publ")), (QStringList{"0", "1"}));
    EXPECT_EQ(lists.items(QStringLiteral("onspecial")), (QStringList{"0", "1"}));
    EXPECT_EQ(lists.items(QStringLiteral("kedvezmenyek")), (QStringList{"", "0|0|0", "5|0|0"}));
    EXPECT_EQ(lists.items(QStringLiteral("nagyraktar")), (QStringList{"Ramiris|2", "ED System|1"}));
    EXPECT_EQ(lists.items(QStringLiteral("a_betu")), (QStringList{"1", "12", "3"}));
    EXPECT_EQ(lists.items(QStringLiteral("raktaron")), (QStringList{"2"}));

    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& window = *progress.windows.front();
    EXPECT_EQ(window.kind, QStringLiteral("lists"));
    EXPECT_EQ(window.titles.front(), QStringLiteral("Initialize Progress..."));
    ASSERT_EQ(window.captions.size(), 44);
    EXPECT_EQ(window.captions.front(), QStringLiteral("=Lista letöltése: ID"));
    EXPECT_EQ(window.captions[2], QStringLiteral("=Lista letöltése: Nagyraktár lista"));
    EXPECT_EQ(window.captions.back(), QStringLiteral("=Lista letöltése: Raktáron"));
    EXPECT_TRUE(window.percents.contains(100));
}

TEST_F(FieldListsDb, ReloadingAListAddsOnlyNewValues)
{
    addProducts();
    Query query(*ctx->connection());
    FieldList list;
    GetFieldList(query, QStringLiteral("gyarto"), list);
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (sorszam, gyarto) VALUES ('1005', 'Dell'), ('1006', 'ACER');"));
    list.add(QStringLiteral("Zeta")); // a value no product has any more stays
    GetFieldList(query, QStringLiteral("gyarto"), list);
    EXPECT_EQ(list.items(), (QStringList{"", "acer", "Asus", "Dell", "Zeta"}));
}

TEST_F(FieldListsDb, WarehouseListKeepsItsItemsWhenTheTableIsEmpty)
{
    Query query(*ctx->connection());
    FieldList list;
    list.append(QStringLiteral("Old|9"));
    GetNagyraktarList(query, list);
    EXPECT_EQ(list.items(), QStringList{"Old|9"});
    db->exec(QStringLiteral("INSERT INTO nagyraktarak (megnevezes) VALUES ('ED System'), ('ED System');"));
    GetNagyraktarList(query, list);
    EXPECT_EQ(list.items(), (QStringList{"ED System|2", "ED System|1"}));
}

TEST_F(FieldListsDb, NoConnectionLeavesTheListsEmpty)
{
    ConnectionSettings wrong = db->settings();
    wrong.database = QStringLiteral("no_such_database_here");
    AppContext offline(prompter, progress);
    offline.settings = wrong;
    FieldLists lists;
    InitializeLists(lists);
    EXPECT_FALSE(GetFieldLists(offline, lists));
    for (const auto& info : FieldLists::infos())
        EXPECT_TRUE(lists.items(info.name).isEmpty()) << info.name.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(FieldListsDb, AFailingStatementEndsTheLoadingWithTheQueryError)
{
    addProducts();
    db->exec(QStringLiteral("ALTER TABLE laptop_adatbazis DROP COLUMN tipus;"));
    FieldLists lists;
    InitializeLists(lists);
    EXPECT_FALSE(GetFieldLists(*ctx, lists));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        QStringLiteral("Error in Query: \r\rSELECT tipus FROM laptop_adatbazis ORDER BY id ASC;")))
        << prompter.messages[0].toStdString();
    // the lists before the failing one are loaded, the rest stay empty
    EXPECT_EQ(lists.items(QStringLiteral("gyarto")), (QStringList{"", "acer", "Asus"}));
    EXPECT_TRUE(lists.items(QStringLiteral("processzor")).isEmpty());
}

TEST_F(FieldListsDb, WarehouseKeywordsOfTheDemoData)
{
    db->loadFile(QStringLiteral(VORNELDA_SOURCE_DIR "/db/demo_specs.sql"));
    Query query(*ctx->connection());
    const WarehouseKeywords keywords = WarehouseKeywords::load(query);
    ASSERT_EQ(keywords.keywords().size(), 14);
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
    EXPECT_EQ(Template_Nagyraktar(query, QStringLiteral("CHS.hu")), QStringLiteral("CHS|9"));
}

TEST_F(FieldListsDb, EveryRecognisedWarehouseIsInTheWarehouseListOfTheDemo)
{
    db->loadDemo();
    Query query(*ctx->connection());
    FieldList warehouses;
    GetNagyraktarList(query, warehouses);
    const WarehouseKeywords keywords = WarehouseKeywords::load(query);
    ASSERT_FALSE(keywords.keywords().isEmpty());
    for (const auto& k : keywords.keywords())
        EXPECT_TRUE(warehouses.items().contains(k.value)) << k.value.toStdString();
}
