/*
 * Tests the shop addresses of a product page and the HTML detail page that wraps the short
 * description. The fixture loads the catalogue into the shop-files database, and each test builds
 * an ExportRun over every id.
 */
#include "core/export/exportrun.h"
#include "core/feeds/productpages.h"
#include "core/shopexport/productexport.h"
#include "core/shopexport/shopfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
class ProductPagesTest : public ShopFilesTest {
protected:
    void SetUp() override
    {
        ShopFilesTest::SetUp();
        loadCatalogue();
    }
};
} // namespace

TEST_F(ProductPagesTest, ShopPageAddress)
{
    ExportRun run(*ctx, db->connection(), ExportOptions{}, ids);
    const QString slug = Generate_slug(run, ids[0], u"hu"_s);
    ASSERT_FALSE(slug.isEmpty());
    // The Hungarian address is the laptop path on the Hungarian shop, then the generated slug with
    // "-elado" appended. For "sk" only the host is checked.
    EXPECT_EQ(ProductPageAddress(run, ids[0], u"hu"_s), u"http://www.solventra.hu/laptop/"_s + slug + u"-elado"_s);
    EXPECT_TRUE(ProductPageAddress(run, ids[0], u"sk"_s).startsWith(u"http://www.brenovia.sk/"_s))
        << ProductPageAddress(run, ids[0], u"sk"_s).toStdString();
}

TEST_F(ProductPagesTest, DetailPageWrapsTheDescription)
{
    ExportRun run(*ctx, db->connection(), ExportOptions{}, ids);
    const QString html = DetailPageHtml(run, ids[0], u"hu"_s);
    const QString description = Generate_product_s_desc(run, ids[0], u"hu"_s);
    ASSERT_FALSE(description.isEmpty());
    // The lines of the page are joined with bare carriage returns.
    EXPECT_EQ(html, u"<HTML>\r  <HEAD></HEAD>\r  <BODY>\r"_s + description + u"\r  </BODY>\r</HTML>"_s);
}
