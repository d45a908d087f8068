/*
 * Checks the picture CSV writers of the shop export against the ShopFilesTest catalogue. The four
 * picture files of each shop are compared whole with stored expected files. Generate_line_media,
 * the header and the description field are then checked on their own. Each test also checks what
 * the test prompter recorded, since every error message and dictionary question goes there.
 */
#include "core/export/exportfile.h"
#include "core/shopexport/pictures.h"
#include "core/export/productfields.h"
#include "shopfixture.h"

using namespace vornelda;
using namespace vornelda::test;

namespace {

class PictureFilesTest : public ShopFilesTest {};

TEST_F(PictureFilesTest, FourFilesEqualTheReviewedOnesForBothShops)
{
    loadCatalogue();
    // A new run is made for each site after its export folder exists, so the four files land in
    // siteFolder(site).
    for (const QString site : {"hu", "sk"}) {
        ensureExportFolder(ctx->applicationpath, site);
        auto run = makeRun();
        writePictureFiles(*run, ids, site);
        for (int n = 1; n <= 4; ++n)
            expectGolden(site, pictureFileName(n));
    }
    // The catalogue holds every dictionary row these files need, so neither shop raises a message
    // or a question.
    EXPECT_EQ(prompter.messages, QStringList());
    EXPECT_TRUE(prompter.textPrompts.empty());
}

TEST_F(PictureFilesTest, PictureNumberGoesIntoTheFileNameAndTitle)
{
    const QString id = addProduct({{"sorszam", "500"}, {"gyarto", "Acme"}, {"tipus", "abc-123"}});
    auto run = makeRun(true, {id});
    // Trace: sorszam 500 and gyarto Acme give the SKU "500/Acme". Picture number 3 is written as
    // "03". In the file name the maker and type are upper-cased and joined by hyphens; in the
    // title the hyphens of tipus become spaces.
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
    // With no cache, each field runs its own statement, so dropping the table makes every field
    // that reads the row fail separately.
    auto run = makeRun(false);
    db->exec("DROP TABLE laptop_adatbazis;");
    const QString line = Generate_line_media(*run, ids[0], "hu", 2);
    // Only the published flag "Y" does not depend on the row.
    EXPECT_EQ(line.toStdString(), "~~,~~,~~,~Y~,~~,~~");
    const QString tail = "\r\r";
    const QString sku = "Error in Query: \r\rSELECT sorszam, gyarto FROM laptop_adatbazis WHERE id='" + ids[0] + "';" + tail;
    const QString names = "Error in Query: \r\rSELECT gyarto, tipus FROM laptop_adatbazis WHERE id='" + ids[0] + "';" + tail;
    // One failure comes from the SKU query; the URL, title, description and meta fields each
    // repeat the maker and type query.
    EXPECT_EQ(prompter.messages, (QStringList{sku, names, names, names, names}));
}

TEST_F(PictureFilesTest, DescriptionNamesTheCategoryOfTheProductKind)
{
    loadCatalogue();
    auto run = makeRun(false);
    // The tablet on the sk site gets the translated segments "tablety" and "talvia-tablety" from
    // the fixture's dictionary rows.
    EXPECT_EQ(Generate_pic_file_description("1", *run, ids[1], "sk").toStdString(),
              "Talvia PD10 A6 WHITE - http://www.brenovia.sk/tablety/talvia-tablety");
    // The oldest of the product's main categories decides its kind: Laptop, not Tablet.
    EXPECT_EQ(Generate_pic_file_description("1", *run, ids[2], "hu").toStdString(),
              "Quenar, Ltd. Q15~X 2 - http://www.solventra.hu/laptop/quenar, ltd.-laptop");
    // Both descriptions find their dictionary rows, so nothing is reported.
    EXPECT_EQ(prompter.messages, QStringList());
}

} // namespace
