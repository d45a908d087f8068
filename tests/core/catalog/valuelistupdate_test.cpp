/*
 * Checks FilterUpdate, which reads the product table in pages of a hundred rows and adds distinct
 * column values to a FieldLists. It reports each page through a callback, also fills the a_betu
 * and raktaron lists, and returns how many pages had rows. The second test expects a failing first
 * page to end the run with zero pages.
 */
#include "core/catalog/valuelistupdate.h"
#include "core/specs/fieldlists.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ValueListUpdateTest : public DbTest {};

TEST_F(ValueListUpdateTest, PagesOfAHundredUntilTheFirstEmptyPage)
{
    // With 250 rows, i % 7 yields Maker0 to Maker6, so seven distinct maker values.
    QString sql = u"INSERT INTO laptop_adatbazis (id, gyarto, published) VALUES "_s;
    for (int i = 1; i <= 250; ++i)
        sql += (i > 1 ? u","_s : QString()) + u"('', 'Maker%1', '1')"_s.arg(i % 7);
    db->exec(sql + QLatin1Char(';'));
    db->exec(u"INSERT INTO a_betu VALUES ('', '12'); INSERT INTO product_raktaron VALUES ('', '0', '40');"_s);

    FieldLists lists;
    lists.initialize();
    // A value already in the list must survive the update, so 7 makers plus this one give 8.
    lists.listOfColumn(u"gyarto"_s)->add(u"Old maker"_s);
    QStringList panels;
    const int pages = FilterUpdate(*ctx, lists, [&](const QString& t) { panels << t; });
    // Pages 1-100, 101-200 and 201-250 hold rows; the fourth page is empty, stops the loop and is
    // not counted.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(panels, (QStringList{"Currently updating items: 1 - 100", "Currently updating items: 101 - 200",
                                   "Currently updating items: 201 - 300"}));
    EXPECT_EQ(lists.listOfColumn(u"gyarto"_s)->size(), 8); // kept + seven makers
    EXPECT_TRUE(lists.listOfColumn(u"gyarto"_s)->contains(u"Old maker"_s));
    // Each inserted row gets its own id, so the id list collects all 250.
    EXPECT_EQ(lists.listOfColumn(u"id"_s)->size(), 250);
    // The published column gets no values, though every row sets it to '1'.
    EXPECT_TRUE(lists.listOfColumn(u"published"_s)->isEmpty());
    EXPECT_EQ(lists.items(u"a_betu"_s), QStringList{u"12"_s});
    EXPECT_EQ(lists.items(u"raktaron"_s), QStringList{u"40"_s});
}

TEST_F(ValueListUpdateTest, AFailingPageEndsTheRun)
{
    db->exec(u"DROP TABLE laptop_adatbazis;"_s);
    FieldLists lists;
    lists.initialize();
    // Without the callback argument the run still returns the page count, here 0.
    EXPECT_EQ(FilterUpdate(*ctx, lists), 0);
}
