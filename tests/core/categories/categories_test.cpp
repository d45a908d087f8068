#include "core/categories/categories.h"
#include "core/db/errorreport.h"
#include "categoryfixture.h"

using namespace vornelda;
using namespace vornelda::test;

class CategoryLookupTest : public CategoryDbTest {
protected:
    void SetUp() override
    {
        CategoryDbTest::SetUp();
        query = std::make_unique<Query>(*ctx->connection());
    }
    std::unique_ptr<Query> query;
};

TEST_F(CategoryLookupTest, NameAndLevelTakeTheNewestRow)
{
    addCategory(3, QStringLiteral("HP Laptop"), 1, QStringLiteral("1"));
    addCategory(9, QStringLiteral("HP Laptop"), 1, QStringLiteral("2"));
    addCategory(12, QStringLiteral("HP Laptop"), 2, QStringLiteral("9"));
    addCategory(14, QStringLiteral("O'Neil Laptop"), 1, QStringLiteral("1"));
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

TEST_F(CategoryLookupTest, PrefixLookupTreatsPatternCharactersAsText)
{
    addCategory(5, QStringLiteral("Ultrabook"), 0, QStringLiteral("-1"));
    addCategory(6, QStringLiteral("HP Ultrabook"), 1, QStringLiteral("5"));
    addCategory(7, QStringLiteral("50% akció"), 0, QStringLiteral("-1"));
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("Ultra")).toStdString(), "5");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("HP Ultrabook")).toStdString(), "6");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("Nincs")).toStdString(), "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("U%")).toStdString(), "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("_ltrabook")).toStdString(), "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("50%")).toStdString(), "7");

    QStringList shown;
    const StatementLabel label = [&](const QString& sql) { shown << sql; };
    GetCategoryId(*query, prompter, QStringLiteral("Ultra"), false, label);
    EXPECT_TRUE(shown.isEmpty());
    GetCategoryId(*query, prompter, QStringLiteral("Ultra"), true, label);
    EXPECT_EQ(shown, QStringList({"SELECT cat_id FROM categories WHERE cat_category_name LIKE 'Ultra%';"}));
}

TEST_F(CategoryLookupTest, AssociationsAreWrittenFoundAndDeleted)
{
    QStringList shown;
    const StatementLabel label = [&](const QString& sql) { shown << sql; };
    EXPECT_EQ(GetProductCategoryId(*query, prompter, QStringLiteral("5"), QStringLiteral("100")).toStdString(), "-1");
    CreateAssociation(*query, prompter, QStringLiteral("5"), QStringLiteral("100"), label, true);
    CreateAssociation(*query, prompter, QStringLiteral("5"), QStringLiteral("100"));
    CreateAssociation(*query, prompter, QStringLiteral("6"), QStringLiteral("100"));
    CreateAssociation(*query, prompter, QStringLiteral("5"), QStringLiteral("101"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT_WS(',', prod_cat_id, prod_cat_type_id, prod_cat_product_id, "
                                        "prod_cat_category_id) FROM product_categories ORDER BY prod_cat_id LIMIT 1;"))
                  .toStdString(),
              "1,0,100,5");
    EXPECT_EQ(GetProductCategoryId(*query, prompter, QStringLiteral("5"), QStringLiteral("100"), label, true).toStdString(),
              "1");
    DeleteAssociation(*query, prompter, QStringLiteral("5"), QStringLiteral("100"), label, false);
    EXPECT_EQ(assignedTo(QStringLiteral("100")), QStringList({"6"}));
    EXPECT_EQ(assignedTo(QStringLiteral("101")), QStringList({"5"}));
    EXPECT_EQ(shown, QStringList({"INSERT INTO product_categories VALUES ('', '0', '100', '5');",
                                  "SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id='100' AND "
                                  "prod_cat_category_id='5';"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, FailedStatementsAreReportedAndGiveTheDefault)
{
    db->exec(QStringLiteral("DROP TABLE categories; DROP TABLE product_categories;"));
    EXPECT_EQ(GetCategoryIDFromNameAndLevel(*query, prompter, QStringLiteral("Laptop"), QStringLiteral("0")).toStdString(),
              "-1");
    EXPECT_EQ(GetCategoryId(*query, prompter, QStringLiteral("Laptop")).toStdString(), "-1");
    EXPECT_EQ(GetProductCategoryId(*query, prompter, QStringLiteral("1"), QStringLiteral("2")).toStdString(), "-1");
    CreateAssociation(*query, prompter, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(GetMainCategory(*query, prompter, QStringLiteral("2")).toStdString(), "");
    ASSERT_EQ(prompter.messages.size(), 5);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              shortQueryErrorText(QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_name='Laptop' AND "
                                                 "cat_category_level='0' ORDER BY cat_id DESC LIMIT 1;"))
                  .toStdString());
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(prompter.messages[i].contains(QStringLiteral("\r\rSQL Return Message: \r\r"))) << i;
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
        db->exec(QStringLiteral("DELETE FROM categories;"));
        for (const auto& [id, name] : c.mains) {
            addCategory(id, QString::fromUtf8(name), 0, QStringLiteral("-1"));
            assign(QString::number(product), QString::number(id));
        }
        // A level-1 category named like a kind does not count.
        addCategory(99, QStringLiteral("Tablet"), 1, QStringLiteral("10"));
        assign(QString::number(product), QStringLiteral("99"));
        const QString id = QString::number(product);
        EXPECT_EQ(GetMainCategory(*query, prompter, id).toStdString(), c.main) << product;
        EXPECT_EQ(GetSecondMainCategory(*query, prompter, id).toStdString(), c.second) << product;
        ++product;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryLookupTest, ThirdCategoryIsTheProductLineWithoutTheManufacturer)
{
    addCategory(1, QStringLiteral("Laptop"), 0, QStringLiteral("-1"));
    addCategory(2, QStringLiteral("HP Laptop"), 1, QStringLiteral("1"));
    addCategory(3, QStringLiteral("hp Pavilion HP dv6"), 2, QStringLiteral("2"));
    addCategory(4, QStringLiteral("HP ProBook"), 2, QStringLiteral("2"));
    addCategory(5, QStringLiteral("Tablet"), 0, QStringLiteral("-1"));
    addCategory(6, QStringLiteral("ASUS Tablet"), 1, QStringLiteral("5"));
    addProduct(100, QStringLiteral(" HP "));
    assign(QStringLiteral("100"), QStringLiteral("1"));
    addProduct(101, QString());
    assign(QStringLiteral("101"), QStringLiteral("1"));
    addProduct(102, QStringLiteral("ASUS"));
    assign(QStringLiteral("102"), QStringLiteral("5"));
    addProduct(103, QStringLiteral("Dell"));
    assign(QStringLiteral("103"), QStringLiteral("1"));
    EXPECT_EQ(GetThirdCategory(*query, prompter, QStringLiteral("100")).toStdString(), "Pavilion  dv6");
    EXPECT_EQ(GetThirdCategory(*query, prompter, QStringLiteral("101")).toStdString(), "");
    EXPECT_EQ(GetThirdCategory(*query, prompter, QStringLiteral("102")).toStdString(), ""); // no product line
    EXPECT_EQ(GetThirdCategory(*query, prompter, QStringLiteral("103")).toStdString(), ""); // no "Dell Laptop"
    EXPECT_EQ(GetThirdCategory(*query, prompter, QStringLiteral("999")).toStdString(), "");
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
    assign(QStringLiteral("100"), QStringLiteral("1"));
    assign(QStringLiteral("100"), QStringLiteral("2"));
    assign(QStringLiteral("101"), QStringLiteral("1"));
    db->exec(QStringLiteral("INSERT INTO product_blogs VALUES ('', '1', '0', '100', 'a'), ('', '2', '1', '100', 'b');"
                            "INSERT INTO product_custom_fields VALUES ('', '1', '0', 'x', '100', 'hu');"
                            "INSERT INTO modules VALUES ('', 'left', 'c', '1', 't', '0', '100'), "
                            "('', 'left', 'c', '1', 't', '0', '100'), ('', 'left', 'c', '1', 't', '0', '100');"
                            "INSERT INTO jellemzok VALUES ('', '100', 'none', '0', '0', 't', 'v'), "
                            "('', '100', 'hu', '0', '0', 't', 'v'), ('', '100', 'all', '0', '0', 't', 'v');"));
    const QString id = QStringLiteral("100");
    EXPECT_EQ(CountAssignedCategories(*ctx, id).toStdString(), "2");
    EXPECT_EQ(CountAssignedBlogs(*ctx, id).toStdString(), "1");
    EXPECT_EQ(CountAssignedCustomFields(*ctx, id).toStdString(), "1");
    EXPECT_EQ(CountAssignedModules(*ctx, id).toStdString(), "3");
    EXPECT_EQ(CountAssignedExtraJellemzok(*ctx, id).toStdString(), "0");
    EXPECT_EQ(CountAssignedExtraProperties(*ctx, id).toStdString(), "2");
    EXPECT_EQ(CountAssignedCategories(*ctx, QStringLiteral("7")).toStdString(), "0");

    AppContext unreachable(prompter, progress);
    ConnectionSettings wrong = db->settings();
    wrong.port = 1;
    unreachable.settings = wrong;
    EXPECT_EQ(CountAssignedCategories(unreachable, id).toStdString(), "0");
    EXPECT_TRUE(prompter.messages.isEmpty());

    db->exec(QStringLiteral("DROP TABLE product_categories;"));
    EXPECT_EQ(CountAssignedCategories(*ctx, id).toStdString(), "0");
    EXPECT_EQ(prompter.messages.size(), 1);
}
