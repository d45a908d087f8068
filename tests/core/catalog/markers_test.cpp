/*
 * Tests marking products with the markers functions, which work on the a_betu and b_betu lists,
 * the published and special flags, and the product_raktaron stock table. A fixture fills
 * laptop_adatbazis with four unpublished products and opens one Query on the context's connection,
 * which every call in a test shares. Flag and stock changes also add the product to a_betu.
 * Deletes wait for a yes from the prompter. The stock refresh keeps a FieldList of in-stock ids in
 * step with the table.
 */
#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/specs/fieldlists.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class MarkersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Ids are left empty for the table to fill in; the tests then address these products as
        // ids 1 to 4.
        for (int i = 1; i <= 4; ++i)
            db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES ('', '%1', '0');"_s.arg(i));
        // The query is created after the rows exist and is shared by every call in a test.
        query = std::make_unique<Query>(*ctx->connection());
    }
    QString count(const QString& sql) { return db->scalar(sql); }
    std::unique_ptr<Query> query;
};

TEST_F(MarkersTest, MarkingTwiceKeepsOneRowAndShowsTheInsert)
{
    QStringList shown;
    // The true argument shows the insert statement through the callback; the second AddToABetu and
    // the AddToMarkerA call find product 2 already marked, so nothing more is inserted or shown.
    AddToABetu(*query, prompter, u"2"_s, true, [&](const QString& t) { shown << t; });
    AddToABetu(*query, prompter, u"2"_s, true, [&](const QString& t) { shown << t; });
    AddToMarkerA(*query, prompter, u"2"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "1");
    EXPECT_EQ(shown, QStringList{u"INSERT INTO a_betu VALUES ('', '2');"_s});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MarkersTest, FlagsMarkTheProduct)
{
    // Setting the published flag for product 3 also adds it to a_betu, where it becomes the first
    // entry listed below.
    EXPECT_TRUE(ChangePublish(*query, prompter, u"published"_s, u"3"_s, u"1"_s));
    EXPECT_TRUE(ProductPublished(*query, prompter, u"3"_s));
    EXPECT_FALSE(ProductPublished(*query, prompter, u"4"_s));
    // An id with no row reads as not published rather than as an error.
    EXPECT_FALSE(ProductPublished(*query, prompter, u"999"_s));
    EXPECT_TRUE(ChangePublish(*query, prompter, u"special"_s, u"4"_s, u"1"_s));
    EXPECT_EQ(count(u"SELECT special FROM laptop_adatbazis WHERE id='4';"_s).toStdString(), "1");
    // a_betu lists its rows in insertion order: 3 from the published change, then 4 from the
    // special change.
    EXPECT_EQ(count(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;"_s).toStdString(), "3,4");

    // Stock: Igen twice leaves one row, Nem removes every row of the product; both mark A.
    db->exec(u"INSERT INTO product_raktaron VALUES ('', '0', '1');"_s);
    ChangeRaktaron(*query, prompter, QString(), u"2"_s, u"1"_s);
    ChangeRaktaron(*query, prompter, QString(), u"2"_s, u"1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='2';"_s).toStdString(), "1");
    // Product 1 now has two stock rows; value 0 removes both, and a_betu gains 2 and then 1 after
    // 3 and 4.
    db->exec(u"INSERT INTO product_raktaron VALUES ('', '0', '1');"_s);
    ChangeRaktaron(*query, prompter, QString(), u"1"_s, u"0"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='1';"_s).toStdString(), "0");
    EXPECT_EQ(count(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;"_s).toStdString(), "3,4,2,1");
    EXPECT_TRUE(prompter.messages.isEmpty());

    FieldList raktaron;
    raktaron.add(u"2"_s);
    raktaron.add(u"7"_s);
    // CheckForRaktaron tests whether the id is in the FieldList.
    EXPECT_TRUE(CheckForRaktaron(raktaron, u"7"_s));
    EXPECT_FALSE(CheckForRaktaron(raktaron, u"3"_s));
}

TEST_F(MarkersTest, FailedFlagUpdateMarksNothing)
{
    // Dropping the column makes the update fail, which must show the error message and leave
    // a_betu empty.
    db->exec(u"ALTER TABLE laptop_adatbazis DROP COLUMN special;"_s);
    EXPECT_FALSE(ChangePublish(*query, prompter, u"special"_s, u"1"_s, u"1"_s));
    EXPECT_EQ(prompter.messages, QStringList{u"Nem sikerult megvaltoztatni"_s});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
}

TEST_F(MarkersTest, CopyAToBMovesTheListNewestFirst)
{
    // Products are marked in the order 3, 1, 4, while b_betu already holds product 2.
    for (const char* id : {"3", "1", "4"})
        AddToMarkerA(*query, prompter, QString::fromLatin1(id));
    db->exec(u"INSERT INTO b_betu VALUES ('', '2');"_s);
    // The copy empties a_betu and leaves b_betu holding the A list reversed, newest mark first, 4,
    // 1, 3, with the earlier 2 gone.
    EXPECT_TRUE(Copy_to_B(*query, prompter));
    EXPECT_EQ(prompter.messages, QStringList{u"Finished Copying DATA"_s});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
    EXPECT_EQ(count(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;"_s).toStdString(), "4,1,3");
}

TEST_F(MarkersTest, MarkersGoOnlyAfterTheQuestion)
{
    for (const char* id : {"1", "2", "3"})
        AddToMarkerA(*query, prompter, QString::fromLatin1(id));
    Delete_A_Markers(*query, prompter, {}, u"hu"_s); // empty list: no question
    EXPECT_TRUE(prompter.questions.isEmpty());

    // A no answer keeps all three markers; the later yes deletes only the listed ids 1 and 3,
    // leaving 2.
    prompter.answerNo();
    Delete_A_Markers(*query, prompter, {u"1"_s, u"3"_s}, u"hu"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "3");

    prompter.answerYes();
    Delete_A_Markers(*query, prompter, {u"1"_s, u"3"_s}, u"hu"_s);
    EXPECT_EQ(prompter.questions, (QStringList{u"Delete A Markers?"_s, u"Delete A Markers?"_s}));
    EXPECT_EQ(count(u"SELECT GROUP_CONCAT(a_product_id) FROM a_betu;"_s).toStdString(), "2");

    prompter.answerYes();
    // DeleteAllAMarkers asks its own, differently worded question and then empties a_betu.
    DeleteAllAMarkers(*query, prompter);
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete \"A\" Markers?");
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
}

TEST_F(MarkersTest, ListCommandsCheckTheirRows)
{
    // Each call fails its row check and adds one message, in this order: an empty list, no
    // selected id, no listed ids, and listed ids with the false flag.
    AddSelectedToABetu(*query, prompter, {}, QString());
    AddSelectedToABetu(*query, prompter, {u"1"_s}, QString());
    AddAllListedToABetu(*query, prompter, {}, false);
    AddAllListedToABetu(*query, prompter, {u"1"_s}, false);
    EXPECT_EQ(prompter.messages,
              (QStringList{"There are no items listed", "You have not selected an item", "No records listed", "No record selected"}));
    QList<int> steps;
    // The progress callback gets every list index, the duplicate included, but the repeated 4 is
    // marked once, which leaves 4,2.
    AddAllListedToABetu(*query, prompter, {"4", "2", "4"}, true, [&](int i) { steps << i; });
    EXPECT_EQ(prompter.messages.last().toStdString(), "Finished");
    EXPECT_EQ(steps, (QList<int>{0, 1, 2}));
    EXPECT_EQ(count(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;"_s).toStdString(), "4,2");
    // With a selected id given, a single row is added, taking the count from two to three.
    AddSelectedToABetu(*query, prompter, {"4", "2"}, u"1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "3");
}

TEST_F(MarkersTest, StockTimerTopsUpOrClearsTheInStockList)
{
    FieldList raktaron;
    raktaron.add(u"9"_s);
    RefreshInStockList(*ctx, raktaron); // empty table: the list is cleared
    EXPECT_TRUE(raktaron.isEmpty());
    db->exec(u"INSERT INTO product_raktaron VALUES ('', '0', '3'), ('', '0', '4');"_s);
    // After two refreshes over stock rows for products 3 and 4, the list holds only 4, with no
    // duplicate.
    RefreshInStockList(*ctx, raktaron);
    RefreshInStockList(*ctx, raktaron);
    EXPECT_EQ(raktaron.items(), QStringList{u"4"_s});
    db->exec(u"DROP TABLE product_raktaron;"_s);
    // Dropping the table makes the refresh statement fail.
    RefreshInStockList(*ctx, raktaron); // a failed statement clears it too
    EXPECT_TRUE(raktaron.isEmpty());
}
