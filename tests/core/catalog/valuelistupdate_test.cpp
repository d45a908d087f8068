#include "core/catalog/valuelistupdate.h"
#include "core/specs/fieldlists.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

class ValueListUpdateTest : public DbTest {};

TEST_F(ValueListUpdateTest, PagesOfAHundredUntilTheFirstEmptyPage)
{
    QString sql = QStringLiteral("INSERT INTO laptop_adatbazis (id, gyarto, published) VALUES ");
    for (int i = 1; i <= 250; ++i)
        sql += (i > 1 ? QStringLiteral(",") : QString()) + QStringLiteral("('', 'Maker%1', '1')").arg(i % 7);
    db->exec(sql + QLatin1Char(';'));
    db->exec(QStringLiteral("INSERT INTO a_betu VALUES ('', '12'); INSERT INTO product_raktaron VALUES ('', '0', '40');"));

    FieldLists lists;
    lists.initialize();
    lists.listOfColumn(QStringLiteral("gyarto"))->add(QStringLiteral("Old maker"));
    QStringList panels;
    const int pages = FilterUpdate(*ctx, lists, [&](const QString& t) { panels << t; });
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(panels, (QStringList{"Currently updating items: 1 - 100", "Currently updating items: 101 - 200",
                                   "Currently updating items: 201 - 300"}));
    EXPECT_EQ(lists.listOfColumn(QStringLiteral("gyarto"))->size(), 8); // kept + seven makers
    EXPECT_TRUE(lists.listOfColumn(QStringLiteral("gyarto"))->contains(QStringLiteral("Old maker")));
    EXPECT_EQ(lists.listOfColumn(QStringLiteral("id"))->size(), 250);
    EXPECT_TRUE(lists.listOfColumn(QStringLiteral("published"))->isEmpty());
    EXPECT_EQ(lists.items(QStringLiteral("a_betu")), QStringList{QStringLiteral("12")});
    EXPECT_EQ(lists.items(QStringLiteral("raktaron")), QStringList{QStringLiteral("40")});
}

TEST_F(ValueListUpdateTest, AFailingPageEndsTheRun)
{
    db->exec(QStringLiteral("DROP TABLE laptop_adatbazis;"));
    FieldLists lists;
    lists.initialize();
    EXPECT_EQ(FilterUpdate(*ctx, lists), 0);
}
