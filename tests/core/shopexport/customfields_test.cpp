/*
 * Tests the custom fields export of the shops: whole files against reviewed copies, the text of
 * single lines, the progress window, the error for a missing folder, and that the batched cache
 * answers exactly like one statement per lookup. Each test builds its products and fields through
 * the ShopFilesTest fixture and creates the run with makeRun. Writing also needs
 * ensureExportFolder first. Generate_CUSTOM_FIELDS writes custom_fields.csv into the site folder,
 * while Generate_custom_fields_line and Generate_custom_fields_header give single lines.
 */
#include "core/shopexport/customfields.h"
#include "core/export/exportfile.h"
#include "core/export/productfields.h"
#include "core/export/sidetables.h"
#include "shopfixture.h"

#include <QFileInfo>

using namespace vornelda;
using namespace vornelda::test;

namespace {

class CustomFieldsTest : public ShopFilesTest {};

TEST_F(CustomFieldsTest, FileEqualsTheReviewedOneForBothShops)
{
    loadCatalogue();
    for (const QString site : {"hu", "sk"}) {
        // The folder must exist before writing; without it the run throws ExportWriteError, as a
        // later test shows.
        ensureExportFolder(ctx->applicationpath, site);
        auto run = makeRun();
        Generate_CUSTOM_FIELDS(*run, ids, site);
        expectGolden(site, "custom_fields.csv");
    }
    EXPECT_EQ(prompter.messages, QStringList());
}

// Options become one line per product, and each of the five columns is wrapped in ~ with list
// items joined by ~. The title is repeated once per option and each option gets a Y, so three
// options give ~Extra~Extra~Extra~. The sku is sorszam/gyarto, here 7/Acme, and only the header
// uses double quotes.
TEST_F(CustomFieldsTest, LinesOfThreeOptionsAndOfNone)
{
    const QString id = addProduct({{"sorszam", "7"}, {"gyarto", "Acme"}});
    const QString other = addProduct({{"sorszam", "8"}, {"gyarto", "Acme"}});
    const QString empty = addProduct({{"sorszam", "9"}, {"gyarto", "Acme"}});
    const QString cf = addCustomField("hu", "Extra", "extra", "A|B|C", "0|5000|9000");
    const QString none = addCustomField("hu", "Nothing", "nothing", "", "");
    assignCustomField(cf, "extra", id, "hu");
    assignCustomField(none, "nothing", empty, "hu");
    // True is the argument the run-cache test passes as cached, and the list names the products
    // the run covers.
    auto run = makeRun(true, {id, other, empty});
    EXPECT_EQ(Generate_custom_fields_header().toStdString(),
              "\"product_sku\",\"custom_title\",\"custom_value\",\"custom_price\",\"custom_delete\"");
    EXPECT_EQ(Generate_custom_fields_line(*run, id, "hu").toStdString(),
              "~7/Acme~,~Extra~Extra~Extra~,~A~B~C~,~0~5000~9000~,~Y~Y~Y~");
    EXPECT_EQ(Generate_custom_fields_line(*run, other, "hu").toStdString(), "~8/Acme~,~~,~~,~~,~~");
    // A field without options has none of the lists.
    EXPECT_EQ(Generate_custom_fields_line(*run, empty, "hu").toStdString(), "~9/Acme~,~~,~~,~~,~~");
    // Not assigned for the other shop.
    EXPECT_EQ(Generate_custom_fields_line(*run, id, "sk").toStdString(), "~7/Acme~,~~,~~,~~,~~");
}

// An empty id list opens no window and writes no file. Three products give one window whose last
// title counts 3 of 3, one log line per product after the start line, and 100 percent at the end.
TEST_F(CustomFieldsTest, RunShowsItsProgressAndWritesNothingForAnEmptyList)
{
    loadCatalogue();
    ensureExportFolder(ctx->applicationpath, "hu");
    auto run = makeRun();
    Generate_CUSTOM_FIELDS(*run, {}, "hu");
    EXPECT_TRUE(progress.windows.empty());
    EXPECT_FALSE(QFileInfo::exists(siteFolder("hu") + "custom_fields.csv"));

    Generate_CUSTOM_FIELDS(*run, ids, "hu");
    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& w = *progress.windows[0];
    EXPECT_EQ(w.titles.first().toStdString(), ":: CUSTOM FIELDS EXPORT :: Progress windows (Site HU)");
    EXPECT_TRUE(w.titles.last().startsWith(
        ":: CUSTOM FIELDS EXPORT :: Progress windows (Site HU) :: 3 of 3 | Time elapsed: "));
    EXPECT_EQ(w.logs, (QStringList{"Export starting...", "Exporting custom fields for product With ID: " + ids[0],
                                   "Exporting custom fields for product With ID: " + ids[1],
                                   "Exporting custom fields for product With ID: " + ids[2]}));
    EXPECT_EQ(w.percents.last(), 100);
}

TEST_F(CustomFieldsTest, MissingFolderEndsTheRunWithAnError)
{
    loadCatalogue();
    auto run = makeRun();
    // Without ensureExportFolder the window is already open when writing fails, and no file is
    // left behind.
    EXPECT_THROW(Generate_CUSTOM_FIELDS(*run, ids, "hu"), ExportWriteError);
    EXPECT_EQ(progress.windows.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(siteFolder("hu") + "custom_fields.csv"));
}

// Six products, each with one awkward assignment row, so direct and batched lookups are compared
// on duplicates, a padded id, site case, a zero-padded field key, a field of the other shop, an
// unknown field and a row of another product kind.
TEST_F(CustomFieldsTest, RunCacheGivesTheAnswersOfTheStatements)
{
    QStringList products;
    for (int i = 0; i < 6; ++i)
        products.append(addProduct({{"sorszam", QString::number(i)}}));
    const QString a = addCustomField("hu", "A", "a", "x|y", "1|2");
    const QString b = addCustomField("hu", "B", "b", "z", "3");
    const QString skc = addCustomField("sk", "C", "c", "w", "4");
    assignCustomField(b, "b", products[0], "hu");
    assignCustomField(a, "a", products[0], "hu"); // second: b counts
    assignCustomField(a, "a", products[1] + " ", "HU"); // trailing blank and site case: the server matches both
    assignCustomField("0" + a, "a", products[2], "hu"); // "01": the server reads the key as the number
    assignCustomField(skc, "c", products[3], "sk");
    assignCustomField("77", "gone", products[4], "hu");
    db->exec("INSERT INTO product_custom_fields VALUES ('', " + sqlQuote(a) + ", '1', 'a', " + sqlQuote(products[5])
             + ", 'hu');"); // another product kind

    DirectCustomFields direct(*ctx->connection(), prompter);
    BatchedCustomFields batched(*ctx->connection(), prompter, products, 2);
    // The two extra ids, one not numeric and one unknown, check that both readers also agree on
    // misses.
    QStringList asked = products;
    asked << "not-an-id" << "424242";
    // cz has no fields at all, so every lookup there must miss in both readers.
    for (const QString site : {"hu", "sk", "cz"}) {
        for (const QString& id : asked) {
            const auto d = direct.assignedField(id, site);
            const auto c = batched.assignedField(id, site);
            ASSERT_EQ(d.has_value(), c.has_value()) << id.toStdString() << " " << site.toStdString();
            if (!d)
                continue;
            EXPECT_EQ(*d, *c);
            // Each column selection is asked separately, since a definition can be read with only
            // some of its columns.
            for (const QString columns : {"cf_title, cf_items", "cf_items", "cf_values"}) {
                const auto dd = direct.definition(site, *d, columns);
                const auto cd = batched.definition(site, *c, columns);
                ASSERT_EQ(dd.has_value(), cd.has_value()) << id.toStdString() << " " << columns.toStdString();
                if (!dd)
                    continue;
                EXPECT_EQ(dd->title, cd->title);
                EXPECT_EQ(dd->items, cd->items);
                EXPECT_EQ(dd->values, cd->values);
            }
        }
    }
    // Of the two assignments for product 0, the first inserted one, b, is the answer.
    EXPECT_EQ(batched.assignedField(products[0], "hu").value_or("none").toStdString(), b.toStdString());
    EXPECT_EQ(batched.assignedField(products[1], "hu").value_or("none").toStdString(), a.toStdString());
    EXPECT_EQ(batched.definition("hu", "0" + a, "cf_items")->items.toStdString(), "x|y");
    EXPECT_FALSE(batched.assignedField(products[5], "hu").has_value());
    // Asking for a field that exists under hu but with an unknown shop gives no definition.
    EXPECT_FALSE(batched.definition("xx", a, "cf_items").has_value()); // no table for an unknown shop
    EXPECT_EQ(prompter.messages, QStringList());
}

} // namespace
