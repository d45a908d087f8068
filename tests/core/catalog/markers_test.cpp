#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/specs/fieldlists.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

class MarkersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (int i = 1; i <= 4; ++i)
            db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES ('', '%1', '0');").arg(i));
        query = std::make_unique<Query>(*ctx->connection());
    }
    QString count(const QString& sql) { return db->scalar(sql); }
    std::unique_ptr<Query> query;
};

TEST_F(MarkersTest, MarkingTwiceKeepsOneRowAndShowsTheInsert)
{
    QStringList shown;
    AddToABetu(prompter, *query, QStringLiteral("2"), true, [&](const QString& t) { shown << t; });
    AddToABetu(prompter, *query, QStringLiteral("2"), true, [&](const QString& t) { shown << t; });
    AddToMarkerA(prompter, *query, QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "1");
    EXPECT_EQ(shown, QStringList{QStringLiteral("INSERT INTO a_betu VALUES ('', '2');")});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MarkersTest, FlagsMarkTheProduct)
{
    EXPECT_TRUE(ChangePublish(prompter, *query, QStringLiteral("published"), QStringLiteral("3"), QStringLiteral("1")));
    EXPECT_TRUE(ProductPublished(prompter, *query, QStringLiteral("3")));
    EXPECT_FALSE(ProductPublished(prompter, *query, QStringLiteral("4")));
    EXPECT_FALSE(ProductPublished(prompter, *query, QStringLiteral("999")));
    EXPECT_TRUE(ChangePublish(prompter, *query, QStringLiteral("special"), QStringLiteral("4"), QStringLiteral("1")));
    EXPECT_EQ(count(QStringLiteral("SELECT special FROM laptop_adatbazis WHERE id='4';")).toStdString(), "1");
    EXPECT_EQ(count(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;")).toStdString(), "3,4");

    // Stock: Igen twice leaves one row, Nem removes every row of the product; both mark A.
    db->exec(QStringLiteral("INSERT INTO product_raktaron VALUES ('', '0', '1');"));
    ChangeRaktaron(prompter, *query, QString(), QStringLiteral("2"), QStringLiteral("1"));
    ChangeRaktaron(prompter, *query, QString(), QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='2';")).toStdString(), "1");
    db->exec(QStringLiteral("INSERT INTO product_raktaron VALUES ('', '0', '1');"));
    ChangeRaktaron(prompter, *query, QString(), QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='1';")).toStdString(), "0");
    EXPECT_EQ(count(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;")).toStdString(), "3,4,2,1");
    EXPECT_TRUE(prompter.messages.isEmpty());

    FieldList raktaron;
    raktaron.add(QStringLiteral("2"));
    raktaron.add(QStringLiteral("7"));
    EXPECT_TRUE(CheckForRaktaron(raktaron, QStringLiteral("7")));
    EXPECT_FALSE(CheckForRaktaron(raktaron, QStringLiteral("3")));
}

TEST_F(MarkersTest, FailedFlagUpdateMarksNothing)
{
    db->exec(QStringLiteral("ALTER TABLE laptop_adatbazis DROP COLUMN special;"));
    EXPECT_FALSE(ChangePublish(prompter, *query, QStringLiteral("special"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Nem sikerult megvaltoztatni")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "0");
}

TEST_F(MarkersTest, CopyAToBMovesTheListNewestFirst)
{
    for (const char* id : {"3", "1", "4"})
        AddToMarkerA(prompter, *query, QString::fromLatin1(id));
    db->exec(QStringLiteral("INSERT INTO b_betu VALUES ('', '2');"));
    EXPECT_TRUE(Copy_to_B(prompter, *query));
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Finished Copying DATA")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "0");
    EXPECT_EQ(count(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;")).toStdString(), "4,1,3");
}

TEST_F(MarkersTest, MarkersGoOnlyAfterTheQuestion)
{
    for (const char* id : {"1", "2", "3"})
        AddToMarkerA(prompter, *query, QString::fromLatin1(id));
    Delete_A_Markers(prompter, *query, {}, QStringLiteral("hu")); // empty list: no question
    EXPECT_TRUE(prompter.questions.isEmpty());

    prompter.answerNo();
    Delete_A_Markers(prompter, *query, {QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("hu"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "3");

    prompter.answerYes();
    Delete_A_Markers(prompter, *query, {QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("hu"));
    EXPECT_EQ(prompter.questions, (QStringList{QStringLiteral("Delete A Markers?"), QStringLiteral("Delete A Markers?")}));
    EXPECT_EQ(count(QStringLiteral("SELECT GROUP_CONCAT(a_product_id) FROM a_betu;")).toStdString(), "2");

    prompter.answerYes();
    DeleteAllAMarkers(prompter, *query);
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete \"A\" Markers?");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "0");
}

TEST_F(MarkersTest, ListCommandsCheckTheirRows)
{
    AddSelectedToABetu(prompter, *query, {}, QString());
    AddSelectedToABetu(prompter, *query, {QStringLiteral("1")}, QString());
    AddAllListedToABetu(prompter, *query, {}, false);
    AddAllListedToABetu(prompter, *query, {QStringLiteral("1")}, false);
    EXPECT_EQ(prompter.messages,
              (QStringList{"There are no items listed", "You have not selected an item", "No records listed", "No record selected"}));
    QList<int> steps;
    AddAllListedToABetu(prompter, *query, {"4", "2", "4"}, true, [&](int i) { steps << i; });
    EXPECT_EQ(prompter.messages.last().toStdString(), "Finished");
    EXPECT_EQ(steps, (QList<int>{0, 1, 2}));
    EXPECT_EQ(count(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;")).toStdString(), "4,2");
    AddSelectedToABetu(prompter, *query, {"4", "2"}, QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "3");
}

TEST_F(MarkersTest, StockTimerTopsUpOrClearsTheInStockList)
{
    FieldList raktaron;
    raktaron.add(QStringLiteral("9"));
    RefreshInStockList(*ctx, raktaron); // empty table: the list is cleared
    EXPECT_TRUE(raktaron.isEmpty());
    db->exec(QStringLiteral("INSERT INTO product_raktaron VALUES ('', '0', '3'), ('', '0', '4');"));
    RefreshInStockList(*ctx, raktaron);
    RefreshInStockList(*ctx, raktaron);
    EXPECT_EQ(raktaron.items(), QStringList{QStringLiteral("4")});
    db->exec(QStringLiteral("DROP TABLE product_raktaron;"));
    RefreshInStockList(*ctx, raktaron); // a failed statement clears it too
    EXPECT_TRUE(raktaron.isEmpty());
}
