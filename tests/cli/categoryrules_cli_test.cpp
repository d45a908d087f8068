/*
 * Tests fix-associations, which runs numbered category rules over products and prints one progress
 * block per rule, and bench-fix-associations. The fixture puts both products in category 1, and
 * only product 2 in category 2. Rule 6 therefore finds both products wrong: it adds product 1 to
 * category 2 and removes product 2. A rule whose category is missing from the database stops,
 * prints "category not found" and makes the exit status 1. Wrong rule arguments give status 2.
 */
#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

// Every test of this fixture starts from the same three categories, two products and three links
// inserted after the base SetUp.
class CategoryRulesCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The processzor values differ in their middle part, and each product's sorszam and gyarto
        // make up its "Current Product" line.
        db->exec(u"INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'Laptop i5 processzorral', '0', '-1'), "
                 "(3, 'Laptop i7 processzorral', '0', '-1');"
                 "INSERT INTO laptop_adatbazis (id, sorszam, gyarto, processzor) VALUES "
                 "(1, '0001', 'HP', 'Intel|Core i5-2410M|'), (2, '0002', 'HP', 'Intel|Core i7-3610QM|');"
                 "INSERT INTO product_categories VALUES ('', '0', '1', '1'), ('', '0', '2', '1'), ('', '0', '2', '2');"_s);
    }
};

TEST_F(CategoryRulesCliTest, OneRulePrintsItsStatistics)
{
    AppDir dir(db->settings());
    // The expected block counts each product once as BAD and once as FIXED, one link added and one
    // deleted. Both products are also counted under "Product Added to A Betu".
    const CliResult r = runCli(dir.args() + QStringList{u"fix-associations"_s, u"6"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(),
              "Association Progress Window (Laptop i5 processzorral)\n"
              "Total products: 2\n"
              "Products processed: 2\n"
              "Associations OK: 0\n"
              "Associations BAD: 2\n"
              "Associations FIXED: 2\n"
              "Product Added to A Betu: 2\n"
              "Association Added: 1\n"
              "Association Deleted: 1\n"
              "Current Product: 0001/HP\n");
    // After the run only product 1 is linked to category 2, so GROUP_CONCAT yields the single id
    // "1".
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(prod_cat_product_id ORDER BY prod_cat_product_id) FROM "
                         "product_categories WHERE prod_cat_category_id='2';"_s),
              u"1"_s);
}

TEST_F(CategoryRulesCliTest, OneProductAndAllRules)
{
    AppDir dir(db->settings());
    // --product narrows the run to one product, so the totals read 1.
    const CliResult one = runCli(dir.args() + QStringList{u"fix-associations"_s, u"7"_s, u"--product"_s, u"2"_s});
    EXPECT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.contains(u"Total products: 1\nProducts processed: 1\n"_s)) << one.out.toStdString();
    EXPECT_TRUE(one.out.contains(u"Association Added: 1\n"_s));

    // Categories missing from the database end their rules; the run says so and fails.
    const CliResult all = runCli(dir.args() + QStringList{u"fix-associations"_s, u"all"_s, u"--product"_s, u"1"_s});
    // "all" prints 15 progress blocks. A rule whose category cannot be found reports it on
    // standard output, gives an error text on standard error and makes the run end with status 1.
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(all.out.count(u"Association Progress Window ("_s), 15) << all.out.toStdString();
    EXPECT_TRUE(all.out.contains(u"category not found: Gamer laptop\n"_s));
    EXPECT_TRUE(all.err.contains(u"Cant find ID for category: Gamer laptop"_s));

    // For rule 15 the block title is "ismeretlen", and the same word follows "category not found".
    const CliResult unknown = runCli(dir.args() + QStringList{u"fix-associations"_s, u"15"_s});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.out.contains(u"Association Progress Window (ismeretlen)\ncategory not found: ismeretlen\n"_s))
        << unknown.out.toStdString();

    // The rule argument must be a number or "all". Anything else, or nothing, is an argument
    // error.
    EXPECT_EQ(runCli(dir.args() + QStringList{u"fix-associations"_s, u"some"_s}).status, 2);
    EXPECT_EQ(runCli(dir.args() + QStringList{u"fix-associations"_s}).status, 2);
}

TEST_F(CategoryRulesCliTest, BenchmarkPrintsItsFigures)
{
    AppDir dir(db->settings());
    // Only fixed labels are checked, since the figures are timings. With 5 products the benchmark
    // reports 15 rules.
    const CliResult r = runCli(dir.args() + QStringList{u"bench-fix-associations"_s, u"5"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"products: 5, rules: 15"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"second pass, nothing left to fix:"_s));
    EXPECT_TRUE(r.out.contains(u"per product and rule"_s));
    EXPECT_TRUE(r.out.contains(u"peak memory:"_s));
}
