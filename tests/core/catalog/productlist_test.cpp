#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

TEST(ProductListStatements, DefaultStatement)
{
    const QString orderBy = GetOrderBy(DefaultSortColumn, DefaultSortDirection, DefaultLimit);
    EXPECT_EQ(orderBy, QStringLiteral("ORDER BY id DESC LIMIT 100"));
    EXPECT_EQ(ListStatement(orderBy), QStringLiteral("SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT 100;"));
    EXPECT_EQ(ProductColumnTitles().value(DefaultQuickSearchColumn), QStringLiteral("Sorszám"));
    EXPECT_EQ(SortDirectionItems().value(DefaultSortDirection), QStringLiteral("Növekvő"));
    EXPECT_EQ(LimitItems().value(DefaultLimit), QStringLiteral("100"));
}

TEST(ProductListStatements, SortClauseMapsColumnDirectionAndLimit)
{
    struct Case {
        int column, direction, limit;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 4, "ORDER BY id ASC LIMIT 100"},      // "Csökkenő" gives ASC
        {0, 1, 4, "ORDER BY id DESC LIMIT 100"},     // "Növekvő" gives DESC
        {0, -1, 4, "ORDER BY id ASC LIMIT 100"},     // no choice gives ASC
        {1, 1, 0, "ORDER BY sorszam DESC"},          // "All": no limit
        {33, 0, 1, "ORDER BY status ASC LIMIT 10"},
        {26, 1, 7, "ORDER BY 3g DESC LIMIT 1000"},
        {41, 1, 5, "ORDER BY extra_mezo DESC LIMIT 250"},
        {-1, 1, -1, "ORDER BY id DESC"},             // no choice: id, no limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetOrderBy(c.column, c.direction, c.limit), QString::fromUtf8(c.expected))
            << c.column << "/" << c.direction << "/" << c.limit;
}

TEST(ProductListStatements, FieldNameOfListIndex)
{
    EXPECT_EQ(ProductColumns().size(), 42);
    EXPECT_EQ(ProductColumnTitles().size(), 42);
    EXPECT_EQ(GetFieldName(0), QStringLiteral("id"));
    EXPECT_EQ(GetFieldName(22), QStringLiteral("express_card"));
    EXPECT_EQ(GetFieldName(38), QStringLiteral("published"));
    EXPECT_EQ(GetFieldName(41), QStringLiteral("extra_mezo"));
    EXPECT_EQ(GetFieldName(42), QStringLiteral("a_product_id"));
    EXPECT_EQ(GetFieldName(43), QStringLiteral("prod_rak_product_id"));
    EXPECT_EQ(GetFieldName(44), QStringLiteral("id"));
    EXPECT_EQ(GetFieldName(-1), QStringLiteral("id"));
}

TEST(ProductListStatements, QuickSearchRules)
{
    const QString orderBy = QStringLiteral("ORDER BY id DESC LIMIT 100");
    // Empty: the placeholder goes and leaves its double blank.
    EXPECT_EQ(QuickSearchStatement(QString(), 1, orderBy),
              QStringLiteral("SELECT * FROM laptop_adatbazis  ORDER BY id DESC LIMIT 100;"));
    EXPECT_FALSE(QuickSearchStatement(QStringLiteral("a"), 1, orderBy));
    EXPECT_FALSE(QuickSearchStatement(QStringLiteral("ab"), 1, orderBy));
    EXPECT_EQ(QuickSearchStatement(QStringLiteral("abc"), 1, orderBy),
              QStringLiteral("SELECT * FROM laptop_adatbazis WHERE sorszam LIKE '%abc%' ORDER BY id DESC LIMIT 100;"));
    EXPECT_EQ(QuickSearchStatement(QStringLiteral("Lenor"), 4, QStringLiteral("ORDER BY id ASC")),
              QStringLiteral("SELECT * FROM laptop_adatbazis WHERE gyarto LIKE '%Lenor%' ORDER BY id ASC;"));
    // A quote in the text is searched for, not the end of the literal.
    EXPECT_EQ(QuickSearchStatement(QStringLiteral("O'Ne"), 7, orderBy),
              QStringLiteral("SELECT * FROM laptop_adatbazis WHERE nev LIKE '%O\\'Ne%' ORDER BY id DESC LIMIT 100;"));
}

TEST(ProductListRows, StyleOfARow)
{
    struct Case {
        bool selected, inStock;
        const char* published;
        RowStyle expected;
    };
    const Case cases[] = {
        {false, false, "1", RowStyle::Default},
        {false, false, "True", RowStyle::Default},
        {false, false, "0", RowStyle::Unpublished},
        {false, false, "False", RowStyle::Unpublished},
        {false, false, "", RowStyle::Unpublished},
        {false, true, "1", RowStyle::InStock},
        {false, true, "0", RowStyle::InStock}, // stock beats unpublished
        {true, true, "0", RowStyle::Selected}, // the selected row is always blue
        {true, false, "1", RowStyle::Selected},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyRow(c.selected, c.inStock, QString::fromUtf8(c.published)), c.expected)
            << c.selected << c.inStock << c.published;
}

class ProductListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(QStringLiteral(
            "INSERT INTO laptop_adatbazis (sorszam, gyarto, nev, published, `3g`) VALUES "
            "('L-001', 'Lenor', 'O''Neil 14', 1, 'van'), ('L-002', 'Vexa', 'Aero 15', 0, ''), "
            "('L-003', 'Lenor', 'Brio 13', 1, '');"));
    }
};

TEST_F(ProductListTest, ListsTheRowsOfTheStatementAsText)
{
    ProductList list(*ctx);
    ASSERT_TRUE(list.RunQuery(ListStatement(GetOrderBy(0, 1, 4))));
    EXPECT_EQ(list.columns(), ProductColumns());
    ASSERT_EQ(list.recordCount(), 3);
    EXPECT_EQ(list.ids(), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(list.value(2, QStringLiteral("nev")), QStringLiteral("O'Neil 14"));
    EXPECT_EQ(list.value(1, QStringLiteral("published")), QStringLiteral("0"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductListTest, QuickSearchWithAQuoteFindsTheProduct)
{
    ProductList list(*ctx);
    ASSERT_TRUE(list.RunQuery(*QuickSearchStatement(QStringLiteral("O'Ne"), 7, GetOrderBy(0, 1, 4))));
    EXPECT_EQ(list.ids(), QStringList{"1"});
    ASSERT_TRUE(list.RunQuery(*QuickSearchStatement(QStringLiteral("van"), 26, GetOrderBy(26, 0, 0))));
    EXPECT_EQ(list.ids(), QStringList{"1"});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductListTest, AFailingStatementIsReportedAndTheRowsStay)
{
    ProductList list(*ctx);
    int changes = 0;
    list.setChangeObserver({}, [&] { ++changes; });
    const QString good = ListStatement(GetOrderBy(0, 1, 4));
    ASSERT_TRUE(list.RunQuery(good));
    EXPECT_FALSE(list.RunQuery(QStringLiteral("SELECT * FROM laptop_adatbazis WHERE nosuchcolumn='1';")));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        QStringLiteral("Error in Query: \r\rSELECT * FROM laptop_adatbazis WHERE nosuchcolumn='1';\r\rSQL Return Message: ")));
    EXPECT_EQ(list.recordCount(), 3);
    EXPECT_EQ(list.statement(), good);
    EXPECT_EQ(changes, 1);
    // Refreshing runs the statement whose rows are shown.
    db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (sorszam) VALUES ('L-004');"));
    ASSERT_TRUE(list.RefreshGrid());
    EXPECT_EQ(list.recordCount(), 4);
}

TEST_F(ProductListTest, WithoutAConnectionNothingRuns)
{
    AppContext unconnected(prompter, progress);
    ProductList list(unconnected);
    EXPECT_FALSE(list.RunQuery(ListStatement(GetOrderBy(0, 1, 4))));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}
