/*
 * Tests custom-fields, which lists one site's custom field definitions tab-separated;
 * assign-custom-field, which adds or removes a field's rows in product_custom_fields for a
 * category's products or a list of product ids; and its benchmark. The fixture has two categories
 * named Gamer: category 2, with products 11 to 13, and category 3, with product 20. They are told
 * apart by the value after "|", which the expected output shows as the third category column.
 * Assigning is repeatable: a second run adds nothing. --remove deletes the same rows. Failures
 * leave product_custom_fields untouched.
 */
#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

class CustomFieldsCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // "Gamer|1" picks category 2 (products 11, 12, 13), whose third column is '1'. The output
        // of the bare "Gamer" names it "Gamer|0", category 3 with product 20.
        db->exec(u"INSERT INTO laptop_adatbazis (id) VALUES (11), (12), (13), (20);"
                 "INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'Gamer', '1', '1'), (3, 'Gamer', '0', '-1');"
                 "INSERT INTO product_categories VALUES ('', '0', '11', '2'), ('', '0', '12', '2'), ('', '0', '13', '2'),"
                 "('', '0', '20', '3');"
                 "INSERT INTO custom_fields_hu VALUES (5, 'Size\\tand\\nmore', 'size', '1', 'S|M', '0|500'),"
                 "(6, 'O\\'Neil <b>x</b>', 'oneil', '0', 'a\\\\b', '1');"_s);
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult cli(const QStringList& args) { return runCli(dir->args() + args); }
    // Returns, as text, how many rows tie field 5 ("size", hu) to one product. After any number of
    // runs the tests expect "0" or "1", which is how they check for duplicates.
    QString assigned(const QString& product)
    {
        return db->scalar(u"SELECT COUNT(*) FROM product_custom_fields WHERE pcf_cf_id='5' AND pcf_name='size' AND "
                          "pcf_site='hu' AND pcf_product_id="_s
                          + sqlQuote(product) + u";"_s);
    }
    std::unique_ptr<AppDir> dir;
};

} // namespace

TEST_F(CustomFieldsCliTest, ListsTheDefinitionsWithEscapedValues)
{
    const CliResult r = cli({u"custom-fields"_s, u"HU"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Field 6 is listed before field 5. The apostrophe and the HTML come out as stored, while the
    // tab, newline and backslash are escaped.
    EXPECT_EQ(r.out.toStdString(),
              "cf_id\tcf_title\tcf_name\tcf_cart_atribute\tcf_items\tcf_values\n"
              "6\tO'Neil <b>x</b>\toneil\t0\ta\\\\b\t1\n"
              "5\tSize\\tand\\nmore\tsize\t1\tS|M\t0|500\n");
    // Searching for "O'N" matches field 6 only: header plus one row makes 2 newlines.
    const CliResult search = cli({u"custom-fields"_s, u"hu"_s, u"--search"_s, u"O'N"_s});
    EXPECT_EQ(search.out.count(u'\n'), 2) << search.out.toStdString();
    EXPECT_EQ(cli({u"custom-fields"_s, u"sk"_s}).out.toStdString(),
              "cf_id\tcf_title\tcf_name\tcf_cart_atribute\tcf_items\tcf_values\n");
    EXPECT_EQ(cli({u"custom-fields"_s, u"de"_s}).status, 2);
    EXPECT_EQ(cli({u"custom-fields"_s}).status, 2);
}

TEST_F(CustomFieldsCliTest, AssignsToACategoryAndToProductsAndRemoves)
{
    // "Gamer" alone is the newest category of that name: the main category with product 20.
    CliResult r = cli({u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--category"_s, u"Gamer"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "custom field 5 (size, hu), category Gamer|0: 1 products, 1 assignments added\n");
    EXPECT_EQ(assigned(u"20"_s), u"1"_s);

    // Category 2 has three products, so three rows are added.
    r = cli({u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--category"_s, u"Gamer|1"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "custom field 5 (size, hu), category Gamer|1: 3 products, 3 assignments added\n");
    // Running the same assignment again finds every row present and adds 0.
    r = cli({u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--category"_s, u"Gamer|1"_s});
    EXPECT_TRUE(r.out.endsWith(u"3 products, 0 assignments added\n"_s)) << r.out.toStdString();

    // --product takes a comma-separated list, and "HU" is read as hu. Product 20 came from the
    // first step, and product 11 from the category step.
    r = cli({u"assign-custom-field"_s, u"HU"_s, u"5"_s, u"--product"_s, u"11,20"_s, u"--remove"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "custom field 5 (size, hu), products 11,20: 2 products, 2 assignments removed\n");
    EXPECT_EQ(assigned(u"11"_s), u"0"_s);
    EXPECT_EQ(assigned(u"12"_s), u"1"_s);
    // Re-adds product 11, so that removing by category below finds all three of its products.
    r = cli({u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--product"_s, u"11"_s});
    EXPECT_EQ(assigned(u"11"_s), u"1"_s);
    // Removing by category 2 deletes its three rows. Product 20 was already removed, so the table
    // ends empty.
    r = cli({u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--category"_s, u"Gamer|1"_s, u"--remove"_s});
    EXPECT_TRUE(r.out.endsWith(u"3 products, 3 assignments removed\n"_s)) << r.out.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_custom_fields;"_s), u"0"_s);
}

TEST_F(CustomFieldsCliTest, RefusesWhatItCannotFind)
{
    struct Case {
        QStringList args;
        int status;
        // An empty text is contained in any output, so those cases check only the status.
        QString err; // part of the error text
    };
    const std::vector<Case> cases = {
        {{u"assign-custom-field"_s, u"hu"_s, u"9"_s, u"--product"_s, u"11"_s}, 1, u"No custom field with id 9"_s},
        {{u"assign-custom-field"_s, u"sk"_s, u"5"_s, u"--product"_s, u"11"_s}, 1, u"custom_fields_sk"_s},
        {{u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--category"_s, u"Nowhere"_s}, 1, u"No category named Nowhere"_s},
        {{u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--product"_s, u"999"_s}, 1, u"999"_s},
        {{u"assign-custom-field"_s, u"hu"_s, u"5"_s, u"--product"_s, u"11"_s, u"--category"_s, u"Gamer"_s}, 2, {}},
        {{u"assign-custom-field"_s, u"hu"_s, u"x'"_s, u"--product"_s, u"11"_s}, 2, {}},
        {{u"assign-custom-field"_s, u"hu"_s, u"5"_s}, 2, {}},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(u' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    // No failing case wrote a row.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_custom_fields;"_s), u"0"_s);
}

TEST_F(CustomFieldsCliTest, BenchmarkPrintsItsFigures)
{
    // With 30 products the benchmark reports 4 statements in all: 4 / 30 = 0.1333 per product, so
    // the statement count does not grow with each product.
    const CliResult r = cli({u"bench-assign-custom-field"_s, u"30"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"products in the category: 30"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"ASSIGN (every product new): "_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"4 statements (0.1333 per product)"_s)) << r.out.toStdString();
}
