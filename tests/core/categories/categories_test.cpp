/*
 * Exercises the category lookups through CategoryDbTest, whose helpers add categories (id, name,
 * level, parent), products and product-category rows, and whose prompter collects error messages.
 * The tests cover the newest-row rule, quoting of names, literal prefix lookup, writing and
 * deleting associations, failures that report and return a default, choosing main kinds, URL slugs
 * and per-product counters. Most tests end by asserting the prompter stayed empty, so any failed
 * statement shows up.
 */
#include "core/categories/categories.h"
#include "core/seams/errorreport.h"
#include "categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

// Adds one Query on the context's connection, shared by every call in a test.
class CategoryLookupTest : public CategoryDbTest {
protected:
    void SetUp() override
    {
        CategoryDbTest::SetUp();
        // Built after the base SetUp, since the connection only exists once that has run.
        query = std::make_unique<Query>(*ctx->connection());
    }
    std::unique_ptr<Query> query;
};

TEST_F(CategoryLookupTest, NameAndLevelTakeTheNewestRow)
{
    // "HP Laptop" at level 1 exists as ids 3 and 9, so the newest (highest) id, 9, is expected.
    addCategory(3, u"HP Laptop"_s, 1, u"1"_s);
    addCategory(9, u"HP Laptop"_s, 1, u"2"_s);
    addCategory(12, u"HP Laptop"_s, 2, u"9"_s);
    addCategory(14, u"O'Neil Laptop"_s, 1, u"1"_s);
    struct Case {
        const char* name;
        const char* level;
        const char* id;
    } cases[] = {
        {"HP Laptop", "1", "9"},
        {"HP Laptop", "2", "12"},
        {"HP Laptop", "0", "-1"},
        {"Dell Laptop", "1", "-1"},
        {"O'Neil Laptop", "1", "14"},
        {"x' OR '1'='1", "1", "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCategoryIDFromNameAndLevel(*query, prompter, QString::fromUtf8(c.name), QString::fromUtf8(c.level))
                      .toStdString(),
                  c.id)
            << c.name;
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, ChildrenAndLevelsOfNamedCategories)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    addCategory(2, u"Lenovo Laptop"_s, 1, u"1"_s);
    addCategory(3, u"Dell Laptop"_s, 1, u"1"_s);
    addCategory(4, u"ThinkPad"_s, 2, u"2"_s);
    addCategory(5, u"IdeaPad"_s, 2, u"2"_s);
    addCategory(6, u"Lenovo Laptop"_s, 2, u"3"_s);
    // The children on the asked level only, sorted by name; none for an unknown parent.
    EXPECT_EQ(ChildCategoryNames(*query, prompter, 1, u"1"_s), (QStringList{u"Dell Laptop"_s, u"Lenovo Laptop"_s}));
    EXPECT_EQ(ChildCategoryNames(*query, prompter, 2, u"2"_s), (QStringList{u"IdeaPad"_s, u"ThinkPad"_s}));
    EXPECT_EQ(ChildCategoryNames(*query, prompter, 2, u"1"_s), QStringList{});
    EXPECT_EQ(ChildCategoryNames(*query, prompter, 1, u"x' OR '1'='1"_s), QStringList{});
    // The newest category of a name decides its level.
    EXPECT_EQ(NewestCategoryLevel(*query, u"Lenovo Laptop"_s), std::optional<QString>(u"2"_s));
    EXPECT_EQ(NewestCategoryLevel(*query, u"Laptop"_s), std::optional<QString>(u"0"_s));
    EXPECT_EQ(NewestCategoryLevel(*query, u"Nowhere"_s), std::nullopt);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, PrefixLookupTreatsPatternCharactersAsText)
{
    addCategory(5, u"Ultrabook"_s, 0, u"-1"_s);
    addCategory(6, u"HP Ultrabook"_s, 1, u"5"_s);
    addCategory(7, u"50% akció"_s, 0, u"-1"_s);
    // The lookup matches names that start with the text. "Ultra" finds id 5 only, since "HP
    // Ultrabook" does not start with it.
    EXPECT_EQ(GetCategoryId(*query, prompter, u"Ultra"_s).toStdString(), "5");
    EXPECT_EQ(GetCategoryId(*query, prompter, u"HP Ultrabook"_s).toStdString(), "6");
    EXPECT_EQ(GetCategoryId(*query, prompter, u"Nincs"_s).toStdString(), "-1");
    // % and _ in the text are matched literally, so "U%" and "_ltrabook" find nothing while "50%"
    // finds id 7.
    EXPECT_EQ(GetCategoryId(*query, prompter, u"U%"_s).toStdString(), "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, u"_ltrabook"_s).toStdString(), "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, u"50%"_s).toStdString(), "7");

    QStringList shown;
    const StatementLabel label = [&](const QString& sql) { shown << sql; };
    // The fourth argument decides whether the statement is passed to the label; with false the
    // label is never called.
    GetCategoryId(*query, prompter, u"Ultra"_s, false, label);
    EXPECT_TRUE(shown.isEmpty());
    GetCategoryId(*query, prompter, u"Ultra"_s, true, label);
    EXPECT_EQ(shown, QStringList({"SELECT cat_id FROM categories WHERE cat_category_name LIKE 'Ultra%';"}));
}

TEST_F(CategoryLookupTest, AssociationsAreWrittenFoundAndDeleted)
{
    QStringList shown;
    const StatementLabel label = [&](const QString& sql) { shown << sql; };
    // Before any row exists the lookup returns "-1". Arguments are category first, then product.
    EXPECT_EQ(GetProductCategoryId(*query, prompter, u"5"_s, u"100"_s).toStdString(), "-1");
    CreateAssociation(*query, prompter, u"5"_s, u"100"_s, label, true);
    // The pair 5/100 is written twice; only the first call passes its statement to the label.
    CreateAssociation(*query, prompter, u"5"_s, u"100"_s);
    CreateAssociation(*query, prompter, u"6"_s, u"100"_s);
    CreateAssociation(*query, prompter, u"5"_s, u"101"_s);
    // The first row stored holds an auto id, type 0, product 100 and category 5.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS(',', prod_cat_id, prod_cat_type_id, prod_cat_product_id, "
                                        "prod_cat_category_id) FROM product_categories ORDER BY prod_cat_id LIMIT 1;"_s)
                  .toStdString(),
              "1,0,100,5");
    EXPECT_EQ(GetProductCategoryId(*query, prompter, u"5"_s, u"100"_s, label, true).toStdString(),
              "1");
    // Deletion removes both 5/100 rows, leaving product 100 only in category 6. With the flag
    // false, its statement is not shown.
    DeleteAssociation(*query, prompter, u"5"_s, u"100"_s, label, false);
    EXPECT_EQ(assignedTo(u"100"_s), QStringList({"6"}));
    EXPECT_EQ(assignedTo(u"101"_s), QStringList({"5"}));
    EXPECT_EQ(shown, QStringList({"INSERT INTO product_categories VALUES ('', '0', '100', '5');",
                                  "SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id='100' AND "
                                  "prod_cat_category_id='5';"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, FailedStatementsAreReportedAndGiveTheDefault)
{
    db->exec(u"DROP TABLE categories; DROP TABLE product_categories;"_s);
    // Each failed call sends one message and returns its default: "-1" for ids and "" for the main
    // category. CreateAssociation reports too, which makes five messages.
    EXPECT_EQ(GetCategoryIDFromNameAndLevel(*query, prompter, u"Laptop"_s, u"0"_s).toStdString(),
              "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, u"Laptop"_s).toStdString(), "-1");
    EXPECT_EQ(GetProductCategoryId(*query, prompter, u"1"_s, u"2"_s).toStdString(), "-1");
    CreateAssociation(*query, prompter, u"1"_s, u"2"_s);
    EXPECT_EQ(GetMainCategory(*query, prompter, u"2"_s).toStdString(), "");
    ASSERT_EQ(prompter.messages.size(), 5);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              shortQueryErrorText(u"SELECT cat_id FROM categories WHERE cat_category_name='Laptop' AND "
                                                 "cat_category_level='0' ORDER BY cat_id DESC LIMIT 1;"_s)
                  .toStdString());
    // Messages after the first hold the server's return message after the statement.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(prompter.messages[i].contains(u"\r\rSQL Return Message: \r\r"_s)) << i;
}

TEST_F(CategoryLookupTest, MainCategoryOfSeveralTheLowestIdDecides)
{
    struct Case {
        std::vector<std::pair<int, const char*>> mains; // cat_id, name of level-0 categories assigned
        const char* main;
        const char* second;
    } cases[] = {
        {{{20, "Tablet"}, {10, "Laptop"}}, "Laptop", "Tablet"},
        {{{10, "Tablet"}, {20, "Laptop"}}, "Tablet", "Laptop"},
        {{{10, "LAPTOP"}}, "Laptop", ""},
        {{{10, "asztali"}}, "Asztali PC", ""},
        {{{10, "Asztali PC"}}, "", ""},
        {{{10, "minden egyben pc - aio pc"}}, "Minden egyben PC - AIO PC", ""},
        {{{10, "Laptop olcsón"}, {20, "Laptop"}}, "Laptop", ""},
        {{{10, "Laptop"}, {20, "Gamer laptop"}, {30, "laptop"}}, "Laptop", ""},
        {{{10, "Laptop"}, {20, "Tablet"}, {30, "asztali"}}, "Laptop", "Tablet"},
        {{}, "", ""},
    };
    int product = 100;
    for (const Case& c : cases) {
        // Only categories are cleared; each case uses a fresh product id, so earlier assignments
        // never reach it.
        db->exec(u"DELETE FROM categories;"_s);
        for (const auto& [id, name] : c.mains) {
            addCategory(id, QString::fromUtf8(name), 0, u"-1"_s);
            assign(QString::number(product), QString::number(id));
        }
        // A level-1 category named like a kind does not count.
        addCategory(99, u"Tablet"_s, 1, u"10"_s);
        assign(QString::number(product), u"99"_s);
        const QString id = QString::number(product);
        EXPECT_EQ(GetMainCategory(*query, prompter, id).toStdString(), c.main) << product;
        EXPECT_EQ(GetSecondMainCategory(*query, prompter, id).toStdString(), c.second) << product;
        ++product;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, ThirdCategoryIsTheProductLineWithoutTheManufacturer)
{
    addCategory(1, u"Laptop"_s, 0, u"-1"_s);
    addCategory(2, u"HP Laptop"_s, 1, u"1"_s);
    addCategory(3, u"hp Pavilion HP dv6"_s, 2, u"2"_s);
    addCategory(4, u"HP ProBook"_s, 2, u"2"_s);
    addCategory(5, u"Tablet"_s, 0, u"-1"_s);
    addCategory(6, u"ASUS Tablet"_s, 1, u"5"_s);
    // The stored maker " HP " is trimmed before use.
    addProduct(100, u" HP "_s);
    assign(u"100"_s, u"1"_s);
    addProduct(101, QString());
    assign(u"101"_s, u"1"_s);
    addProduct(102, u"ASUS"_s);
    assign(u"102"_s, u"5"_s);
    addProduct(103, u"Dell"_s);
    assign(u"103"_s, u"1"_s);
    // Product 100 is in Laptop, so the lookup goes through "HP Laptop" (id 2) to its product line,
    // id 3. The maker is removed there in any case and the ends are trimmed: "hp Pavilion HP dv6"
    // becomes "Pavilion  dv6", keeping the double blank.
    EXPECT_EQ(GetThirdCategory(*query, prompter, u"100"_s).toStdString(), "Pavilion  dv6");
    // With no maker there is nothing to build the level-1 name from.
    EXPECT_EQ(GetThirdCategory(*query, prompter, u"101"_s).toStdString(), "");
    EXPECT_EQ(GetThirdCategory(*query, prompter, u"102"_s).toStdString(), ""); // no product line
    EXPECT_EQ(GetThirdCategory(*query, prompter, u"103"_s).toStdString(), ""); // no "Dell Laptop"
    EXPECT_EQ(GetThirdCategory(*query, prompter, u"999"_s).toStdString(), "");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST(CategoryUrl, SuffixFollowsTheMainKindAndLaterTestsWin)
{
    struct Case {
        const char* name;
        const char* main;
        const char* slug;
    } cases[] = {
        {"HP", "Laptop", "hp-laptop"},
        {"HP", "laptop", "hp-laptop"},
        {"HP", "Asztali PC", "hp-asztali-pc"},
        {"HP", "Minden egyben PC - AIO PC", "hp-minden-egyben-pc"},
        {"HP", "Tablet", "hp-tablet"},
        {"HP", "Laptop Tablet", "hp-tablet"},         // tablet is tested last
        {"HP", "asztali laptop", "hp-laptop"},        // laptop after asztali
        {"HP", "AIO PC laptop", "hp-laptop"},         // " AIO PC" needs its blank
        {"HP", "", ""},
        {"HP", "Ultrabook", ""},
        {"Fujitsu Siemens", "Laptop", "fujitsu siemens-laptop"},
        {"Érintő", "Laptop", "Érintő-laptop"},        // only a-z are lower-cased
        {"", "laptop", "laptop"},
        {"", "LAPTOP", "laptop"},
        {"", "Laptop olcsón", ""},                    // equality, not containment
        {"", "tablet", "tablet"},
        {"", "Asztali PC", "asztali-pc"},
        {"", "Minden egyben PC - AIO PC", "minden-egyben-pc-aio-pc"},
        {"", "MINDEN EGYBEN PC - AIO PC", "minden-egyben-pc-aio-pc"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCategoryURL(QString::fromUtf8(c.name), QString::fromUtf8(c.main)).toStdString(), c.slug)
            << c.name << " / " << c.main;
}

TEST_F(CategoryLookupTest, CountersCountTheProductsRows)
{
    // Product 100 is in two categories, product 101 in one.
    assign(u"100"_s, u"1"_s);
    assign(u"100"_s, u"2"_s);
    assign(u"101"_s, u"1"_s);
    db->exec(u"INSERT INTO product_blogs VALUES ('', '1', '0', '100', 'a'), ('', '2', '1', '100', 'b');"
                            "INSERT INTO product_custom_fields VALUES ('', '1', '0', 'x', '100', 'hu');"
                            "INSERT INTO modules VALUES ('', 'left', 'c', '1', 't', '0', '100'), "
                            "('', 'left', 'c', '1', 't', '0', '100'), ('', 'left', 'c', '1', 't', '0', '100');"
                            "INSERT INTO jellemzok VALUES ('', '100', 'none', '0', '0', 't', 'v'), "
                            "('', '100', 'hu', '0', '0', 't', 'v'), ('', '100', 'all', '0', '0', 't', 'v');"
                            "INSERT INTO modules_sk VALUES ('', 'top', 'c', '1', 't', '0', '100');"
                            "INSERT INTO modules_cz VALUES ('', 'top', 'c', '1', 't', '0', '101');"
                            "INSERT INTO extra_jellemzo VALUES ('', 'hu', 'x', '0', '100'), ('', 'sk', 'y', '0', '100');"
                            "INSERT INTO extra_jellemzok VALUES ('', 'hu', 'x', '0', '100');"_s);
    const QString id = u"100"_s;
    EXPECT_EQ(CountAssignedCategories(*ctx, id).toStdString(), "2");
    EXPECT_EQ(CountAssignedBlogs(*ctx, id).toStdString(), "1");
    EXPECT_EQ(CountAssignedCustomFields(*ctx, id).toStdString(), "1");
    // Three modules rows and one modules_sk row belong to product 100; the modules_cz row is
    // product 101's.
    EXPECT_EQ(CountAssignedModules(*ctx, id).toStdString(), "4");
    EXPECT_EQ(CountAssignedExtraJellemzok(*ctx, id).toStdString(), "2");
    EXPECT_EQ(CountAssignedExtraProperties(*ctx, id).toStdString(), "2");
    EXPECT_EQ(CountAssignedCategories(*ctx, u"7"_s).toStdString(), "0");

    AppContext& unreachable = unreachableContext();
    // A context that cannot connect gives "0" and sends no message.
    EXPECT_EQ(CountAssignedCategories(unreachable, id).toStdString(), "0");
    EXPECT_TRUE(prompter.messages.isEmpty());

    db->exec(u"DROP TABLE product_categories;"_s);
    // A failing statement also gives "0", but sends one message.
    EXPECT_EQ(CountAssignedCategories(*ctx, id).toStdString(), "0");
    EXPECT_EQ(prompter.messages.size(), 1);
}
