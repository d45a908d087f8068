/*
 * Tests the managed table for one product's site texts: the statement texts it builds for list,
 * insert, update, delete and delete-all, the site choices offered in the list and text windows,
 * listing by site, and adding a text through AddSiteProperty. siteFilter builds the filter the
 * list and delete-all statements receive. DescriptionTest supplies the database, addProduct and
 * the inputs for the product description.
 */
#include "core/content/siteproperties.h"

#include "core/db/connection.h"
#include "../text/descriptionfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// The site is stored under kSitePropertySiteChoice, the choice the table's statements take it
// from.
TableFilter siteFilter(const QString& site)
{
    TableFilter f;
    f.choices.insert(QLatin1String(kSitePropertySiteChoice), site);
    return f;
}
} // namespace

TEST(SitePropertiesStatements, OrdinaryValuesGiveTheStatementTexts)
{
    // The table is bound to product "12", which every statement below carries.
    const ManagedTable table = sitePropertiesTable(u"12"_s);
    // 'ALL' adds no site condition and a listed site is compared as given. Insert and update
    // lower-case the site, trim the text and turn its apostrophe into a double quote. Delete-all
    // ignores the site filter and removes the product's type '0' rows of every site.
    const struct {
        QString got;
        const char* want;
    } cases[] = {
        {table.listStatement(siteFilter(u"ALL"_s)),
         "SELECT * FROM extra_jellemzo WHERE ex_product_id='12' AND ex_product_type_id='0';"},
        {table.listStatement(siteFilter(u"SK"_s)),
         "SELECT * FROM extra_jellemzo WHERE ex_product_id='12' AND ex_product_type_id='0' AND ex_site='SK';"},
        {table.insertStatement({}, sitePropertyValues(u"HU"_s, u" it's <b>big</b> "_s, u"12"_s)),
         "INSERT INTO extra_jellemzo VALUES ('', 'hu', 'it\"s <b>big</b>', '0', '12');"},
        {table.updateStatement({}, u"5"_s, sitePropertyValues(u"CZ"_s, u"Nový"_s, u"12"_s)),
         "UPDATE extra_jellemzo SET ex_site='cz', ex_text='Nový', ex_product_type_id='0', ex_product_id='12' "
         "WHERE ex_id='5';"},
        {table.deleteStatement({}, u"5"_s), "DELETE FROM extra_jellemzo WHERE ex_id='5';"},
        {table.deleteAllStatement(siteFilter(u"HU"_s)),
         "DELETE FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id='12';"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.want);
    // A text typed with an apostrophe is stored with a double quote, added or edited.
    EXPECT_EQ(sitePropertyValues(u"hu"_s, u"it's"_s, u"1"_s).value(1), u"it\"s"_s);
}

class SitePropertiesTest : public DescriptionTest {};

TEST_F(SitePropertiesTest, SiteChoicesStartWithTheShopsAndAddTheStoredOnes)
{
    Query q(*ctx->connection());
    // No texts at all: the shops only.
    EXPECT_EQ(sitePropertySiteChoices(q), (QStringList{u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s}));
    EXPECT_EQ(sitePropertyFormSites(q), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));

    // 'sk' and 'hu' are already shops, and 'pl' and 'PL' count as one site, so only 'de' and 'PL'
    // are added.
    db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'sk', 'a', '0', '1'), ('', 'pl', 'b', '0', '2'), "
             "('', 'de', 'c', '0', '1'), ('', 'PL', 'd', '0', '1'), ('', 'hu', 'e', '0', '3');"_s);
    // The list window adds further sites as stored; the text window in upper case.
    EXPECT_EQ(sitePropertySiteChoices(q), (QStringList{u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s, u"de"_s, u"PL"_s}));
    EXPECT_EQ(sitePropertyFormSites(q), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s, u"DE"_s, u"PL"_s}));
}

TEST_F(SitePropertiesTest, ListsOneProductBySiteIgnoringLetterCase)
{
    db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'hu', 'egy', '0', '7'), ('', 'sk', 'dva', '0', '7'), "
             "('', 'hu', 'más', '0', '8'), ('', 'hu', 'más fajta', '1', '7');"_s);
    Query q(*ctx->connection());
    const ManagedTable table = sitePropertiesTable(u"7"_s);
    const struct {
        const char* site;
        QStringList texts;
    } cases[] = {{"ALL", {u"egy"_s, u"dva"_s}}, {"HU", {u"egy"_s}}, {"sk", {u"dva"_s}}, {"CZ", {}}};
    for (const auto& c : cases) {
        ListTableRows(q, table, siteFilter(QString::fromLatin1(c.site)));
        QStringList texts;
        // Records are numbered from 1.
        for (int r = 1; r <= q.recordCount(); ++r)
            texts.append(q.value(r, u"ex_text"_s));
        EXPECT_EQ(texts, c.texts) << c.site;
    }
    // DELETE ALL removes the product's texts of every site, and nothing else.
    DeleteAllTableRows(q, table, siteFilter(u"HU"_s));
    // Product 8's text and the type '1' row remain.
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(ex_text ORDER BY ex_id) FROM extra_jellemzo;"_s), u"más,más fajta"_s);
}

TEST_F(SitePropertiesTest, AddedTextIsCleanedStoredAndDescribed)
{
    const QString id = addProduct();
    Query q(*ctx->connection());
    const QString html = u"  <a href=\"x\">Don't</a> \\ & more "_s;
    // No message means the text was accepted and written.
    EXPECT_EQ(AddSiteProperty(q, id, u"HU"_s, html), std::nullopt);
    // Stored with the site in lower case, the text trimmed, the apostrophe turned into a double
    // quote, and the backslash kept as typed.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(ex_site, '|', ex_text, '|', ex_product_type_id, '|', ex_product_id) "
                         "FROM extra_jellemzo;"_s),
              u"hu|<a href=\"x\">Don\"t</a> \\ & more|0|"_s + id);
    // The description of that product and site carries it; another site's does not.
    auto in = inputs();
    EXPECT_TRUE(GenerateLeiras_EgyebJellemzok(in, id, u"hu"_s)
                    .contains(u"<strong>További információk: </strong><a href=\"x\">Don\"t</a> \\ & more"_s));
    EXPECT_FALSE(GenerateLeiras_EgyebJellemzok(in, id, u"sk"_s).contains(u"Don"_s));

    // A site that does not fit its column is refused with its message, and nothing is written.
    const auto refusal = AddSiteProperty(q, id, u"TOOLONGSITE"_s, u"x"_s);
    ASSERT_TRUE(refusal.has_value());
    // The message names the field, 'Site'.
    EXPECT_TRUE(refusal->contains(u"Site"_s)) << refusal->toStdString();
    // Only the first text is in the table.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM extra_jellemzo;"_s), u"1"_s);
}
