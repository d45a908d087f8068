#include "core/shopexport/exportfile.h"
#include "core/shopexport/pictures.h"
#include "core/shopexport/productfields.h"
#include "core/shopexport/sidetables.h"
#include "shopfixture.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {

class PictureFilesTest : public ShopFilesTest {};

TEST_F(PictureFilesTest, FourFilesEqualTheReviewedOnesForBothShops)
{
    loadCatalogue();
    for (const QString site : {"hu", "sk"}) {
        ensureExportFolder(ctx->applicationpath, site);
        auto run = makeRun();
        writePictureFiles(*run, ids, site);
        for (int n = 1; n <= 4; ++n)
            expectGolden(site, pictureFileName(n));
    }
    EXPECT_EQ(prompter.messages, QStringList());
    EXPECT_TRUE(prompter.textPrompts.empty());
}

TEST_F(PictureFilesTest, PictureNumberGoesIntoTheFileNameAndTitle)
{
    const QString id = addProduct({{"sorszam", "500"}, {"gyarto", "Acme"}, {"tipus", "abc-123"}});
    auto run = makeRun(true, {id});
    const QString line = Generate_line_media(*run, id, "hu", 3);
    EXPECT_EQ(line.toStdString(),
              "~500/Acme~,~ACME-ABC-123-03-solventra.hu.jpg~,~Acme abc 123 03 solventra.hu~,~Y~,"
              "~Acme abc 123 - http://www.solventra.hu//~,~Acme abc 123 - solventra.hu~");
    EXPECT_EQ(Generate_pictures_header().toStdString(),
              "~product_sku~,~file_url~,~file_title~,~published~,~file_description~,~file_meta~");
    // A product without a main category asks the dictionary for an empty text only: no question.
    EXPECT_TRUE(prompter.textPrompts.empty());
}

TEST_F(PictureFilesTest, UnreadableRowIsReportedPerFieldAndLeavesTheFieldsEmpty)
{
    loadCatalogue();
    auto run = makeRun(false);
    db->exec("DROP TABLE laptop_adatbazis;");
    const QString line = Generate_line_media(*run, ids[0], "hu", 2);
    EXPECT_EQ(line.toStdString(), "~~,~~,~~,~Y~,~~,~~");
    const QString tail = "\r\r";
    const QString sku = "Error in Query: \r\rSELECT sorszam, gyarto FROM laptop_adatbazis WHERE id='" + ids[0] + "';" + tail;
    const QString names = "Error in Query: \r\rSELECT gyarto, tipus FROM laptop_adatbazis WHERE id='" + ids[0] + "';" + tail;
    EXPECT_EQ(prompter.messages, (QStringList{sku, names, names, names, names}));
}

TEST(CategoryUrlSegment, NameAndMainKind)
{
    struct Case {
        const char* name;
        const char* main;
        const char* segment;
    };
    const Case cases[] = {
        {"Norvik", "Laptop", "norvik-laptop"},
        {"Norvik", "Tablet", "norvik-tablet"},
        {"Norvik", "Asztali PC", "norvik-asztali-pc"},
        {"Norvik", "Minden egyben PC - AIO PC", "norvik-minden-egyben-pc"},
        {"Norvik", "Laptop Tablet", "norvik-tablet"}, // a later match overrides
        {"Norvik", "", ""},
        {"", "laptop", "laptop"},
        {"", "LAPTOP", "laptop"},
        {"", "Tablet", "tablet"},
        {"", "Asztali PC", "asztali-pc"},
        {"", "Minden egyben PC - AIO PC", "minden-egyben-pc-aio-pc"},
        {"", "Laptop olcsón", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(categoryUrlSegment(QString::fromUtf8(c.name), QString::fromUtf8(c.main)).toStdString(), c.segment)
            << c.name << " / " << c.main;
}

TEST_F(PictureFilesTest, MainCategoryOfTheRunCacheEqualsTheStatementPerProduct)
{
    const QString laptop = addCategory("Laptop", "0", "-1");
    const QString tablet = addCategory("tablet", "0", "-1");
    const QString special = addCategory("Gamer laptop", "0", "-1");
    const QString child = addCategory("Laptop", "1", laptop);
    const QString aio = addCategory("Minden egyben PC - AIO PC", "0", "-1");
    QStringList products;
    for (int i = 0; i < 7; ++i)
        products.append(addProduct({{"sorszam", QString::number(100 + i)}}));
    assignCategory(products[0], laptop);
    assignCategory(products[1], tablet);
    assignCategory(products[1], laptop); // the older main category decides
    assignCategory(products[2], special);
    assignCategory(products[3], child); // a level-1 category is no main category
    assignCategory(products[4] + "  ", aio); // the server ignores trailing blanks
    assignCategory("0" + products[5], laptop); // ... but not leading zeros
    assignCategory(products[6], "999"); // a category that does not exist

    Query q(*ctx->connection());
    DirectMainCategories direct(*ctx->connection(), prompter);
    // Batches of three, so the run crosses batches.
    BatchedMainCategories batched(*ctx->connection(), prompter, products, 3);
    QStringList asked = products;
    asked << (" " + products[0]) << "not-an-id" << "123456"; // outside the run or not plain numbers
    const QStringList expected = {"Laptop", "Laptop", "", "", "Minden egyben PC - AIO PC", "", "", "", "", ""};
    for (qsizetype i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(direct.mainCategory(asked[i]).toStdString(), expected[i].toStdString()) << asked[i].toStdString();
        EXPECT_EQ(batched.mainCategory(asked[i]).toStdString(), expected[i].toStdString()) << asked[i].toStdString();
    }
    // Asking again, in another order, after the batch moved on.
    EXPECT_EQ(batched.mainCategory(products[0]).toStdString(), "Laptop");
    EXPECT_EQ(batched.mainCategory(products[4]).toStdString(), "Minden egyben PC - AIO PC");
    EXPECT_EQ(prompter.messages, QStringList());
}

TEST_F(PictureFilesTest, MainCategoryStatementFailureIsReported)
{
    loadCatalogue();
    db->exec("DROP TABLE categories;");
    for (const bool cached : {false, true}) {
        prompter.messages.clear();
        auto run = makeRun(cached);
        EXPECT_EQ(GetMainCategory(*run, ids[0]).toStdString(), "");
        ASSERT_FALSE(prompter.messages.isEmpty());
        // The product's own statement is reported (after the batch's, for the run cache).
        EXPECT_EQ(prompter.messages.last().toStdString(),
                  ("Error in Query: \r\r" + mainCategoriesSql(ids[0]) + "\r\r").toStdString());
    }
}

} // namespace
