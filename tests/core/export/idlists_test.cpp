/*
 * Checks the per-product lookups an export run makes on its id list, with the run's cache both on
 * and off. The lookups decide whether a product is published, whether its serial marks it as
 * Grando's, and which ids keepPublished and withoutProductsForOneFeed keep. A second test makes
 * every lookup fail and expects each failure to be shown and counted as no.
 */
#include "core/export/exportrun.h"
#include "core/export/idlists.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class IdListsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The test expects these rows to get ids 1 to 4; the serials 'x-AkC-3' and 'akc4' are the
        // ones read as Grando's, whatever their letter case.
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES "
                 "('', '11001', '1'), ('', '11002', '0'), ('', 'x-AkC-3', '1'), ('', 'akc4', '0');"_s);
    }
};

TEST_F(IdListsTest, PublishedAndGrandoRulesReadTheSameWithAndWithoutTheCache)
{
    // Id 99 has no row, so it counts as neither published nor Grando's. withoutProductsForOneFeed
    // still keeps it, which gives {1, 2, 99}.
    const QStringList ids = {"1", "2", "3", "4", "99"};
    for (const bool cached : {true, false}) {
        ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, ids, cached);
        QStringList published, grando;
        for (const QString& id : ids) {
            if (ProductPublished(run, id))
                published << id;
            if (IsOnlyForGrando(run, id))
                grando << id;
        }
        EXPECT_EQ(published, (QStringList{"1", "3"})) << cached;
        EXPECT_EQ(grando, (QStringList{"3", "4"})) << cached;
        EXPECT_TRUE(prompter.messages.isEmpty());

        // The list a publishing feed writes, and the one the command hands the feeds after it.
        EXPECT_EQ(keepPublished(run, ids), (QStringList{"1", "3"}));
    }
    QStringList kept = withoutProductsForOneFeed(prompter, *std::make_unique<Query>(*ctx->connection()), ids);
    EXPECT_EQ(kept, (QStringList{"1", "2", "99"}));
}

TEST_F(IdListsTest, AFailedLookupIsShownAndCountsAsNo)
{
    ExportRun run(*ctx, *ctx->connection(), ExportOptions{}, {"1"}, false);
    // From here every lookup fails. The expected messages show the published query once and the
    // sorszam query twice, once for each check that reads it.
    db->exec(u"RENAME TABLE laptop_adatbazis TO gone;"_s);
    EXPECT_FALSE(ProductPublished(run, u"1"_s));
    EXPECT_FALSE(IsOnlyForGrando(run, u"1"_s));
    Query query(*ctx->connection());
    EXPECT_FALSE(isForOneFeedOnly(prompter, query, u"1"_s));
    EXPECT_EQ(prompter.messages,
              (QStringList{u"Error in Query: \r\rSELECT published FROM laptop_adatbazis WHERE id='1';"_s,
                           u"Error in Query: \r\rSELECT sorszam FROM laptop_adatbazis WHERE id='1';"_s,
                           u"Error in Query: \r\rSELECT sorszam FROM laptop_adatbazis WHERE id='1';"_s}));
    db->exec(u"RENAME TABLE gone TO laptop_adatbazis;"_s);
}
