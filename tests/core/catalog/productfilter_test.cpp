/*
 * Tests the product filter: the captions of its items, how FilterStatement turns ticked items and
 * their values into a SELECT on laptop_adatbazis, and which rows RunFilter lists against a small
 * test database. A ProductFilter holds ticked and values arrays indexed by item, plus an
 * operatorIndex that GetOperandus turns into the word joining the items. The statement tests
 * compare whole texts, so any change to spacing, parentheses or join order fails here. The
 * database tests check the rows those texts select.
 */
#include "core/base/conventions.h"
#include "core/catalog/productfilter.h"
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Every expected statement ends with this clause, after the WHERE clause if there is one.
const QString orderBy = u"ORDER BY id DESC LIMIT 100"_s;

// Takes the filter by value and returns a copy with one item ticked, so the cases below can build
// on one another without sharing state.
ProductFilter tick(ProductFilter f, int item, const QStringList& values)
{
    f.ticked[item] = true;
    f.values[item] = values;
    return f;
}
} // namespace

TEST(ProductFilterStatement, ItemsAndCaptions)
{
    // There is one caption per filter item; indices 42 to 44 are the A-marked, in-stock and
    // category items, which need joins or id lists.
    ASSERT_EQ(FilterItemCaptions().size(), FilterItemCount);
    EXPECT_EQ(FilterItemCaptions()[4], u"Gyártó"_s);
    EXPECT_EQ(FilterItemCaptions()[22], u"Express Card"_s);
    EXPECT_EQ(FilterItemCaptions()[41], u"Extra mező a termék neve mellett"_s);
    EXPECT_EQ(FilterItemCaptions()[42], u"A betűvel megjelölt gépek"_s);
    EXPECT_EQ(FilterItemCaptions()[43], u"Raktáron van a típusból"_s);
    EXPECT_EQ(FilterItemCaptions()[44], u"Kategóriák"_s);
    // Item 43 has a group caption that differs from its item caption, while item 4 uses the same
    // text for both.
    EXPECT_EQ(FilterGroupCaption(43), u"Raktáron van a készülék"_s);
    EXPECT_EQ(FilterGroupCaption(4), u"Gyártó"_s);
    EXPECT_EQ(GetOperandus(0), u"AND"_s);
    EXPECT_EQ(GetOperandus(1), u"OR"_s);
    // Any index other than 1 gives AND, -1 included.
    EXPECT_EQ(GetOperandus(-1), u"AND"_s);
}

TEST(ProductFilterStatement, StatementsAsBuilt)
{
    ProductFilter none;
    ProductFilter oneMaker = tick(none, 4, {u"Kelto"_s});
    ProductFilter twoMakers = tick(none, 4, {u"Kelto"_s, u"Talvo"_s});
    ProductFilter makerAndStatus = tick(oneMaker, 33, {u"Raktáron"_s});
    ProductFilter makerOrStatus = makerAndStatus;
    makerOrStatus.operatorIndex = 1;
    // Item 9 is ticked with an empty value list and must add no clause.
    ProductFilter tickedWithoutValues = tick(oneMaker, 9, {});
    ProductFilter aMarked = tick(none, 42, {u"5"_s, u"7"_s});
    ProductFilter inStock = tick(none, 43, {u"7"_s});
    ProductFilter both = tick(aMarked, 43, {u"7"_s});
    ProductFilter categories = tick(none, 44, {u"3"_s, u"9"_s});
    ProductFilter apostrophe = tick(none, 7, {u"O'Neil 15"_s});
    // 'Ford' contains the letters 'or', and its single value gets an extra pair of parentheses, as
    // the last case expects.
    ProductFilter wordWithOr = tick(none, 4, {u"Ford"_s});
    ProductFilter untickedWithValues = none;
    // The values are set without ticking the item, so they must be ignored.
    untickedWithValues.values[4] = {u"Norvik"_s};

    struct Case {
        const char* what;
        ProductFilter filter;
        const char* expected;
    };
    const Case cases[] = {
        {"no clause", none, "SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT 100;"},
        {"values of an unticked item", untickedWithValues,
         "SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT 100;"},
        {"one value", oneMaker, "SELECT * FROM laptop_adatbazis WHERE (gyarto='Kelto') ORDER BY id DESC LIMIT 100;"},
        {"two values", twoMakers,
         "SELECT * FROM laptop_adatbazis WHERE ((gyarto='Kelto') OR (gyarto='Talvo')) ORDER BY id DESC LIMIT 100;"},
        {"AND", makerAndStatus,
         "SELECT * FROM laptop_adatbazis WHERE (gyarto='Kelto') AND (status='Raktáron') ORDER BY id DESC LIMIT 100;"},
        {"OR", makerOrStatus,
         "SELECT * FROM laptop_adatbazis WHERE (gyarto='Kelto') OR (status='Raktáron') ORDER BY id DESC LIMIT 100;"},
        {"ticked without values", tickedWithoutValues,
         "SELECT * FROM laptop_adatbazis WHERE (gyarto='Kelto') ORDER BY id DESC LIMIT 100;"},
        {"A join", aMarked,
         "SELECT * FROM laptop_adatbazis a LEFT JOIN a_betu b ON a.id=b.a_product_id WHERE ((a_product_id='5') OR "
         "(a_product_id='7')) ORDER BY id DESC LIMIT 100;"},
        {"stock join", inStock,
         "SELECT * FROM laptop_adatbazis a LEFT JOIN product_raktaron c ON a.id=c.prod_rak_product_id WHERE "
         "(prod_rak_product_id='7') ORDER BY id DESC LIMIT 100;"},
        {"both joins", both,
         "SELECT * FROM laptop_adatbazis a LEFT JOIN a_betu b ON a.id=b.a_product_id LEFT JOIN product_raktaron c ON "
         "a.id=c.prod_rak_product_id WHERE ((a_product_id='5') OR (a_product_id='7')) AND (prod_rak_product_id='7') "
         "ORDER BY id DESC LIMIT 100;"},
        {"categories", categories,
         "SELECT * FROM laptop_adatbazis WHERE ((id='3') OR (id='9')) ORDER BY id DESC LIMIT 100;"},
        {"apostrophe", apostrophe,
         "SELECT * FROM laptop_adatbazis WHERE (nev='O\\'Neil 15') ORDER BY id DESC LIMIT 100;"},
        {"a value holding 'or' is enclosed too", wordWithOr,
         "SELECT * FROM laptop_adatbazis WHERE ((gyarto='Ford')) ORDER BY id DESC LIMIT 100;"},
    };
    // The values of one item are ORed, each in its own parentheses and as a group; items are
    // joined with the chosen operator; items 42 and 43 add LEFT JOINs on a_betu and
    // product_raktaron in that order; item 44 matches id; an apostrophe is escaped with a
    // backslash.
    for (const Case& c : cases)
        EXPECT_EQ(FilterStatement(c.filter, orderBy), QString::fromUtf8(c.expected)) << c.what;
}

class ProductFilterDb : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Four products: 3 and 4 are marked A, 4 is in stock, and 2 and 4 are in category 7.
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto, nev, status) VALUES "
                 "('1', 'Norvik', 'Arvel 15', 'Raktáron'), ('2', 'Kelto', 'O''Neil 15', 'Rendelhető'), "
                 "('3', 'Norvik', 'Arvel 17', 'Rendelhető'), ('4', 'Talvo', 'Zed', 'Raktáron');"
                 "INSERT INTO a_betu VALUES ('', '3'), ('', '4');"
                 "INSERT INTO product_raktaron VALUES ('', '0', '4');"
                 "INSERT INTO categories (cat_id, cat_category_name, cat_category_level) VALUES ('7', 'Ultrabook', '1');"
                 "INSERT INTO product_categories (prod_cat_id, prod_cat_type_id, prod_cat_product_id, prod_cat_category_id) "
                 "VALUES ('', '0', '2', '7'), ('', '0', '4', '7');"_s);
    }
    // Runs a filter through a new ProductList and returns the listed ids; if RunFilter fails, the
    // statement text is printed.
    QStringList run(const ProductFilter& f)
    {
        ProductList list(*ctx);
        EXPECT_TRUE(RunFilter(list, f, orderBy)) << FilterStatement(f, orderBy).toStdString();
        return list.ids();
    }
};

TEST_F(ProductFilterDb, ListsWhatTheFilterKeeps)
{
    ProductFilter none;
    // Rows come back by id descending, so Norvik or Kelto gives 3, 2, 1.
    EXPECT_EQ(run(tick(none, 4, {u"Norvik"_s, u"Kelto"_s})), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    ProductFilter andFilter = tick(tick(none, 4, {u"Norvik"_s}), 33, {u"Raktáron"_s});
    EXPECT_EQ(run(andFilter), QStringList{u"1"_s});
    andFilter.operatorIndex = 1;
    // With OR, the Norvik products 1 and 3 join products 1 and 4, whose status is Raktáron, giving
    // 4, 3, 1.
    EXPECT_EQ(run(andFilter), (QStringList{u"4"_s, u"3"_s, u"1"_s}));
    EXPECT_EQ(run(tick(none, 42, {u"3"_s, u"4"_s})), (QStringList{u"4"_s, u"3"_s}));
    // ANDing the A-marked 3 and 4 with the in-stock 4 leaves only 4.
    EXPECT_EQ(run(tick(tick(none, 42, {u"3"_s, u"4"_s}), 43, {u"4"_s})), QStringList{u"4"_s});
    // A value with an apostrophe is searched for as it is.
    EXPECT_EQ(run(tick(none, 7, {u"O'Neil 15"_s})), QStringList{u"2"_s});
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

TEST_F(ProductFilterDb, CategoryProducts)
{
    Query query(db->connection());
    // Looking up a category name gives its id as text, or '-1' when no category has that name.
    EXPECT_EQ(CategoryIdByName(query, u"Ultrabook"_s), u"7"_s);
    EXPECT_EQ(CategoryIdByName(query, u"Nothing"_s), u"-1"_s);
    // Category 7 gives ids 4 and 2, and used as the values of item 44 they select the same
    // products.
    const QStringList ids = CategoryProductIds(query, prompter, u"7"_s);
    EXPECT_EQ(ids, (QStringList{u"4"_s, u"2"_s}));
    ProductFilter f;
    EXPECT_EQ(run(tick(f, 44, ids)), (QStringList{u"4"_s, u"2"_s}));
}
