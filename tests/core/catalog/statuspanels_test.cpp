/*
 * Checks StatusBarTexts, which reads counts from the catalogue tables into ten optional panel
 * texts. It is run against a seeded database and against one with tables dropped. The first test
 * expects exact counts, with an empty slot where a category is absent. The second expects the text
 * each panel falls back to when its query fails.
 */
#include "core/catalog/statuspanels.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class StatusPanelsTest : public DbTest {};

TEST_F(StatusPanelsTest, CountsAndCategoryPanels)
{
    // Three products (two published, one special) and two level-0 categories. Products 1 and 2 are
    // in category 1 and product 3 in category 2, which gives the "Laptop: 2db" and "AiO: 1db"
    // panels. There is one stock row and two letter rows.
    db->exec(u"INSERT INTO laptop_adatbazis (id, published, special) VALUES ('', '1', '0'), ('', '1', '1'), ('', '0', '0');"
        "INSERT INTO categories VALUES ('', 'Laptop', '0', '-1'), ('', 'Minden egyben PC', '0', '-1');"
        "INSERT INTO product_categories VALUES ('', '0', '1', '1'), ('', '0', '2', '1'), ('', '0', '3', '2');"
        "INSERT INTO product_raktaron VALUES ('', '0', '1');"
        "INSERT INTO a_betu VALUES ('', '1'), ('', '3');"_s);
    const StatusPanelTexts t = StatusBarTexts(*ctx->connection());
    // Slot 7 is nullptr because no category with that slot's name was inserted.
    const char* expected[] = {"Termékek: 3db", "Publ: 2db", "Not publ: 1db", "Spec: 1db", "Not Spec: 2db",
                              "Laptop: 2db", "AiO: 1db", nullptr, "Raktáron: 1db", "A betû: 2db"};
    for (int i = 0; i < 10; ++i) {
        if (expected[i]) {
            ASSERT_TRUE(t[i].has_value()) << i;
            EXPECT_EQ(t[i]->toStdString(), expected[i]) << i;
        } else {
            // An empty optional tells the caller to leave the panel's current text as it is.
            EXPECT_FALSE(t[i].has_value()) << "no Tablet category: the panel keeps its text";
        }
    }
}

TEST_F(StatusPanelsTest, FailuresGiveTheirTexts)
{
    // product_raktaron is not dropped, so its panel can still be read while the other three tables
    // fail.
    db->exec(u"DROP TABLE categories; DROP TABLE a_betu; DROP TABLE laptop_adatbazis;"_s);
    const StatusPanelTexts t = StatusBarTexts(*ctx->connection());
    // A failed product count shows XX in place of the number.
    EXPECT_EQ(t[0]->toStdString(), "Termékek: XXdb");
    EXPECT_EQ(t[4]->toStdString(), "Not Spec: XXdb");
    EXPECT_EQ(t[5]->toStdString(), "Nem találom a \"Laptop\" kategóriát");
    EXPECT_EQ(t[6]->toStdString(), "Nem találom a \"Minden egyben PC\" kategóriát");
    // The stock table exists but holds no rows, so this zero is a real count, not a failure.
    EXPECT_EQ(t[8]->toStdString(), "Raktáron: 0db");
    // The letter panel falls back to 0db rather than XX when its table is missing.
    EXPECT_EQ(t[9]->toStdString(), "A betû: 0db");
}
