/*
 * Tests the features table bound to one product id. It checks the statements that table builds and
 * how the entry window's need-image flag and colour map onto the stored green and red columns and
 * back. It also checks that the title and value choices are offered once each, sorted and trimmed,
 * and that AddFeature stores text byte for byte. The entry helper builds a FeatureEntry from plain
 * arguments, and the database fixture adds no rows of its own.
 */
#include "core/content/features.h"

#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
FeatureEntry entry(const char* site, bool needImage, const char* image, const QString& title, const QString& value)
{
    FeatureEntry e;
    e.site = QString::fromLatin1(site);
    e.needImage = needImage;
    e.image = QString::fromLatin1(image);
    e.title = title;
    e.value = value;
    return e;
}
} // namespace

TEST(FeaturesStatements, OrdinaryValuesGiveTheStatementTexts)
{
    // The table is bound to product 12, so the list and delete-all statements both restrict to
    // jell_gep_id='12' and leave other products alone.
    const ManagedTable table = featuresTable(u"12"_s);
    // The flag columns come after the site: needImage with GREEN writes '1','0'; no need writes
    // '0','0' whatever the colour; RED writes '0','1'. Title and value are trimmed, so " Szín " is
    // stored as 'Szín'.
    const struct {
        QString got;
        const char* want;
    } cases[] = {
        {table.listStatement({}), "SELECT * FROM jellemzok WHERE jell_gep_id='12' ORDER BY jell_id DESC;"},
        {table.insertStatement({}, featureValues(u"12"_s, entry("all", true, "GREEN", u" Szín "_s, u"fekete "_s))),
         "INSERT INTO jellemzok VALUES ('', '12', 'all', '1', '0', 'Szín', 'fekete');"},
        {table.insertStatement({}, featureValues(u"12"_s, entry("none", false, "RED", u"A"_s, u"B"_s))),
         "INSERT INTO jellemzok VALUES ('', '12', 'none', '0', '0', 'A', 'B');"},
        {table.updateStatement({}, u"5"_s, featureValues(u"12"_s, entry("sk", true, "RED", u"A"_s, u"B"_s))),
         "UPDATE jellemzok SET jell_gep_id='12', jell_site='sk', jell_need_image_green='0', "
         "jell_need_image_red='1', jell_title='A', jell_value='B' WHERE jell_id='5';"},
        {table.deleteStatement({}, u"5"_s), "DELETE FROM jellemzok WHERE jell_id='5';"},
        {table.deleteAllStatement({}), "DELETE FROM jellemzok WHERE jell_gep_id='12';"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.want);
}

TEST(FeaturesStatements, StoredFlagsReadBackAsTheEntryWindowShowsThem)
{
    const struct {
        const char* green;
        const char* red;
        bool needImage;
        const char* image;
    } cases[] = {{"0", "0", false, "GREEN"}, {"1", "0", true, "GREEN"}, {"0", "1", true, "RED"},
                 {"1", "1", true, "GREEN"}};
    for (const auto& c : cases) {
        // Record fields in order: id, site, green flag, red flag, title, value.
        const FeatureEntry e = featureEntry({u"1"_s, u"hu"_s, QString::fromLatin1(c.green),
                                             QString::fromLatin1(c.red), u"T"_s, u"V"_s});
        EXPECT_EQ(e.needImage, c.needImage) << c.green << c.red;
        EXPECT_EQ(e.image, QString::fromLatin1(c.image)) << c.green << c.red;
        EXPECT_EQ(e.site, u"hu"_s);
    }
}

class FeaturesTest : public DbTest {};

TEST_F(FeaturesTest, ChoicesOfferEachStoredTitleAndValueOnceSortedAndTrimmed)
{
    Query q(*ctx->connection());
    // With an empty table there are no title choices.
    EXPECT_TRUE(featureChoices(q).titles.isEmpty());
    // " Szín " and "Szín" must merge into one choice, while the blank value '  ' and the empty
    // title must not appear at all.
    db->exec(u"INSERT INTO jellemzok VALUES ('', '1', 'all', '0', '0', ' Szín ', 'fekete'), "
             "('', '2', 'hu', '0', '0', 'Anyag', '  '), ('', '1', 'sk', '0', '0', 'Szín', 'Alu'), "
             "('', '3', 'none', '0', '0', '', 'fekete ');"_s);
    const FeatureChoices choices = featureChoices(q);
    EXPECT_EQ(choices.titles, (QStringList{u"Anyag"_s, u"Szín"_s}));
    EXPECT_EQ(choices.values, (QStringList{u"Alu"_s, u"fekete"_s}));
}

TEST_F(FeaturesTest, AddedEntryIsStoredByteForByte)
{
    Query q(*ctx->connection());
    // HTML, an apostrophe, a backslash and double quotes all need escaping on the way in and must
    // read back unchanged.
    const QString value = u"<b>Don't</b> \\ \"x\""_s;
    EXPECT_EQ(AddFeature(q, u"7"_s, entry("cz", true, "RED", u"Megjegyzés"_s, value)), std::nullopt);
    // RED with needImage reads back as green 0 and red 1.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS('|', jell_gep_id, jell_site, jell_need_image_green, jell_need_image_red, "
                         "jell_title, jell_value) FROM jellemzok;"_s),
              u"7|cz|0|1|Megjegyzés|"_s + value);
    // The list of the product shows it; another product's list does not.
    ListTableRows(q, featuresTable(u"7"_s), {});
    EXPECT_EQ(q.recordCount(), 1);
    // The list is scoped to its product, so product 8 sees none of product 7's row.
    ListTableRows(q, featuresTable(u"8"_s), {});
    EXPECT_EQ(q.recordCount(), 0);
}
