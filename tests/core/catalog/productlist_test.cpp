/*
 * Tests the product list. It covers the sort clause built from the list choices, the mapping from
 * list index to column, quick-search statements, row styles, and ProductList running statements
 * against a test database. GetOrderBy turns choice indices into a sort column, direction and
 * limit. ListStatement and QuickSearchStatement wrap that clause in a SELECT on laptop_adatbazis,
 * which ProductList::RunQuery runs while keeping the rows as text. A failed run reports the error
 * through the prompter and keeps the previous rows and statement, and RefreshGrid runs that
 * statement again.
 */
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

TEST(ProductListStatements, DefaultStatement)
{
    // The default choices give the same clause that the filter tests append.
    const QString orderBy = GetOrderBy(DefaultSortColumn, DefaultSortDirection, DefaultLimit);
    EXPECT_EQ(orderBy, u"ORDER BY id DESC LIMIT 100"_s);
    EXPECT_EQ(ListStatement(orderBy), u"SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT 100;"_s);
    EXPECT_EQ(ProductColumnTitles().value(DefaultQuickSearchColumn), u"Sorszám"_s);
    // The default direction item is 'Növekvő', which gives DESC, as the cases below show.
    EXPECT_EQ(SortDirectionItems().value(DefaultSortDirection), u"Növekvő"_s);
    EXPECT_EQ(LimitItems().value(DefaultLimit), u"100"_s);
}

TEST(ProductListStatements, SortClauseMapsColumnDirectionAndLimit)
{
    struct Case {
        int column, direction, limit;
        const char* expected;
    };
    // Direction 1 gives DESC and any other value gives ASC; limit index 0 or -1 drops the LIMIT;
    // column -1 falls back to id.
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
    // The list has 42 columns, yet GetFieldName also answers for 42 to 44 with the join and id
    // columns the filter uses, and it falls back to id for -1.
    EXPECT_EQ(ProductColumns().size(), 42);
    EXPECT_EQ(ProductColumnTitles().size(), 42);
    EXPECT_EQ(GetFieldName(0), u"id"_s);
    EXPECT_EQ(GetFieldName(22), u"express_card"_s);
    EXPECT_EQ(GetFieldName(38), u"published"_s);
    EXPECT_EQ(GetFieldName(41), u"extra_mezo"_s);
    EXPECT_EQ(GetFieldName(42), u"a_product_id"_s);
    EXPECT_EQ(GetFieldName(43), u"prod_rak_product_id"_s);
    EXPECT_EQ(GetFieldName(44), u"id"_s);
    EXPECT_EQ(GetFieldName(-1), u"id"_s);
}

TEST(ProductListStatements, QuickSearchRules)
{
    const QString orderBy = u"ORDER BY id DESC LIMIT 100"_s;
    // Empty: the placeholder goes and leaves its double blank.
    EXPECT_EQ(QuickSearchStatement(QString(), 1, orderBy),
              u"SELECT * FROM laptop_adatbazis  ORDER BY id DESC LIMIT 100;"_s);
    // One or two characters give no statement, an empty optional, so a search needs at least three
    // characters.
    EXPECT_FALSE(QuickSearchStatement(u"a"_s, 1, orderBy));
    EXPECT_FALSE(QuickSearchStatement(u"ab"_s, 1, orderBy));
    EXPECT_EQ(QuickSearchStatement(u"abc"_s, 1, orderBy),
              u"SELECT * FROM laptop_adatbazis WHERE sorszam LIKE '%abc%' ORDER BY id DESC LIMIT 100;"_s);
    // Column 4 searches gyarto, and the given sort clause is used unchanged.
    EXPECT_EQ(QuickSearchStatement(u"Lenor"_s, 4, u"ORDER BY id ASC"_s),
              u"SELECT * FROM laptop_adatbazis WHERE gyarto LIKE '%Lenor%' ORDER BY id ASC;"_s);
    // A quote in the text is searched for, not the end of the literal.
    EXPECT_EQ(QuickSearchStatement(u"O'Ne"_s, 7, orderBy),
              u"SELECT * FROM laptop_adatbazis WHERE nev LIKE '%O\\'Ne%' ORDER BY id DESC LIMIT 100;"_s);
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
    // Precedence is selected first, then in stock, then the published text; '1' and 'True' count
    // as published, while '0', 'False' and empty count as unpublished.
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyRow(c.selected, c.inStock, QString::fromUtf8(c.published)), c.expected)
            << c.selected << c.inStock << c.published;
}

class ProductListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The 3g column name starts with a digit, so it is quoted with backticks; the tests expect
        // these products as ids 1 to 3.
        db->exec(u"INSERT INTO laptop_adatbazis (sorszam, gyarto, nev, published, `3g`) VALUES "
            "('L-001', 'Lenor', 'O''Neil 14', 1, 'van'), ('L-002', 'Vexa', 'Aero 15', 0, ''), "
            "('L-003', 'Lenor', 'Brio 13', 1, '');"_s);
    }
};

TEST_F(ProductListTest, ListsTheRowsOfTheStatementAsText)
{
    ProductList list(*ctx);
    // Column 0, direction 1 and limit index 4 give ORDER BY id DESC LIMIT 100.
    ASSERT_TRUE(list.RunQuery(ListStatement(GetOrderBy(0, 1, 4))));
    EXPECT_EQ(list.columns(), ProductColumns());
    ASSERT_EQ(list.recordCount(), 3);
    EXPECT_EQ(list.ids(), (QStringList{"3", "2", "1"}));
    // value takes a row index and a column name; row 2 is id 1 because of the descending order.
    EXPECT_EQ(list.value(2, u"nev"_s), u"O'Neil 14"_s);
    EXPECT_EQ(list.value(1, u"published"_s), u"0"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductListTest, QuickSearchWithAQuoteFindsTheProduct)
{
    ProductList list(*ctx);
    ASSERT_TRUE(list.RunQuery(*QuickSearchStatement(u"O'Ne"_s, 7, GetOrderBy(0, 1, 4))));
    EXPECT_EQ(list.ids(), QStringList{"1"});
    // Column 26 is 3g, and sorting by it ascending with no limit still gives only product 1, the
    // one holding 'van'.
    ASSERT_TRUE(list.RunQuery(*QuickSearchStatement(u"van"_s, 26, GetOrderBy(26, 0, 0))));
    EXPECT_EQ(list.ids(), QStringList{"1"});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProductListTest, AFailingStatementIsReportedAndTheRowsStay)
{
    ProductList list(*ctx);
    int changes = 0;
    // The callback runs once, for the successful run and not for the failed one, as the later
    // check against 1 shows.
    list.setChangeObserver({}, [&] { ++changes; });
    const QString good = ListStatement(GetOrderBy(0, 1, 4));
    ASSERT_TRUE(list.RunQuery(good));
    EXPECT_FALSE(list.RunQuery(u"SELECT * FROM laptop_adatbazis WHERE nosuchcolumn='1';"_s));
    ASSERT_EQ(prompter.messages.size(), 1);
    // The error text gives the statement between carriage returns and then the database's own
    // message, which is not compared.
    EXPECT_TRUE(prompter.messages[0].startsWith(
        u"Error in Query: \r\rSELECT * FROM laptop_adatbazis WHERE nosuchcolumn='1';\r\rSQL Return Message: "_s));
    EXPECT_EQ(list.recordCount(), 3);
    // The kept statement is still the last one that succeeded.
    EXPECT_EQ(list.statement(), good);
    EXPECT_EQ(changes, 1);
    // Refreshing runs the statement whose rows are shown.
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ('L-004');"_s);
    // The newly inserted row appears as a fourth record.
    ASSERT_TRUE(list.RefreshGrid());
    EXPECT_EQ(list.recordCount(), 4);
}

TEST_F(ProductListTest, WithoutAConnectionNothingRuns)
{
    // Without a connection, RunQuery fails quietly: no rows and no message.
    AppContext unconnected(prompter, progress);
    ProductList list(unconnected);
    EXPECT_FALSE(list.RunQuery(ListStatement(GetOrderBy(0, 1, 4))));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}
