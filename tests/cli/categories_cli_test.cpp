/*
 * Runs the command-line program through runCli and checks the category commands. category-url
 * needs no database and turns a manufacturer and a category name into a slug. main-category,
 * category-tree and category-cache-bench read the categories and product_categories rows that the
 * DbTest fixture inserts. Exit status 0 means success, 2 means wrong arguments and 1 means a
 * failed query.
 */
#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

TEST(CategoryCli, CategoryUrlPrintsTheSlug)
{
    // Each case holds the manufacturer, the category name and the exact standard output. An empty
    // manufacturer leaves the slug to the category name alone, so "LAPTOP" gives "laptop". The
    // last case expects only a newline and still status 0.
    struct Case {
        const char* name;
        const char* kind;
        const char* out;
    } cases[] = {
        {"HP", "Laptop", "hp-laptop\n"},
        {"ASUS", "Laptop Tablet", "asus-tablet\n"},
        {"", "LAPTOP", "laptop\n"},
        {"", "Minden egyben PC - AIO PC", "minden-egyben-pc-aio-pc\n"},
        {"HP", "Ultrabook", "\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli({u"category-url"_s, QString::fromUtf8(c.name), QString::fromUtf8(c.kind)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out) << c.name << " / " << c.kind;
    }
    // Only one argument for category-url, and none for main-category, are argument errors with
    // status 2.
    EXPECT_EQ(runCli({u"category-url"_s, u"HP"_s}).status, 2);
    EXPECT_EQ(runCli({u"main-category"_s}).status, 2);
}

class CategoryCliDbTest : public DbTest {};

TEST_F(CategoryCliDbTest, MainCategoryAndTree)
{
    // Category 3 is the only row whose last column names another category (2), which is why it
    // prints indented under the second line of the tree. Product 100 is linked to categories 4, 1
    // and 3, and product 7 to none.
    db->exec(u"INSERT INTO categories VALUES (1, 'Tablet', '0', '-1'), (2, 'Laptop', '0', '-1'), "
                            "(3, 'HP Laptop', '1', '2'), (4, 'Laptop', '0', '-1');"
                            "INSERT INTO product_categories VALUES ('', '0', '100', '4'), ('', '0', '100', '1'), "
                            "('', '0', '100', '3');"
                            "INSERT INTO laptop_adatbazis (id) VALUES (7), (100);"_s);
    AppDir dir(db->settings());
    const CliResult main = runCli(dir.args() + QStringList{u"main-category"_s, u"100"_s});
    EXPECT_EQ(main.status, 0) << main.err.toStdString();
    // Of the three categories linked to product 100, only the name of category 1 is printed.
    EXPECT_EQ(main.out.toStdString(), "Tablet\n");

    const CliResult none = runCli(dir.args() + QStringList{u"main-category"_s, u"7"_s});
    EXPECT_EQ(none.status, 0);
    // A product with no category prints an empty line and still exits 0.
    EXPECT_EQ(none.out.toStdString(), "\n");

    const CliResult tree = runCli(dir.args() + QStringList{u"category-tree"_s});
    EXPECT_EQ(tree.status, 0) << tree.err.toStdString();
    // Both categories named Laptop get their own line, so equal names are not merged.
    EXPECT_EQ(tree.out.toStdString(), "Tablet\nLaptop\n  HP Laptop\nLaptop\n");

    const CliResult assigned = runCli(dir.args() + QStringList{u"category-tree"_s, u"100"_s});
    // Naming product 100 leaves one Laptop line out of the full tree shown above.
    EXPECT_EQ(assigned.out.toStdString(), "Tablet\nLaptop\n  HP Laptop\n");

    const CliResult bench = runCli(dir.args() + QStringList{u"category-cache-bench"_s});
    EXPECT_EQ(bench.status, 0) << bench.err.toStdString();
    // Only the "differences: 0" line is checked, because the timings vary from run to run.
    EXPECT_TRUE(bench.out.contains(u"differences: 0"_s)) << bench.out.toStdString();

    // Without the table the query fails, the program prints "Error in Query:" on standard error
    // and exits 1.
    db->exec(u"DROP TABLE product_categories;"_s);
    const CliResult failed = runCli(dir.args() + QStringList{u"main-category"_s, u"100"_s});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains(u"Error in Query:"_s)) << failed.err.toStdString();
}
