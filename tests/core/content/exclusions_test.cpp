/*
 * Tests the exclusion rules, which tie a warehouse, a site and a manufacturer together. The first
 * test checks the SQL texts that the exclusions table builds from a filter or from a row of
 * values, with no database involved. The fixture then seeds three warehouses and five laptop rows
 * before each test. The remaining tests check the choices offered to the windows, storing rules
 * through AddExclusion, and listing the rules joined with their warehouse. The filter helper sets
 * only the site and manufacturer choices, and "ALL" in either one leaves that condition out.
 */
#include "core/content/exclusions.h"

#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Sets the two choice keys the exclusions table reads; with both at "ALL" the expected statement
// has no WHERE clause at all.
TableFilter exclusionFilter(const char* site, const QString& manufacturer)
{
    TableFilter f;
    f.choices.insert(QLatin1String(kExclusionSiteChoice), QString::fromLatin1(site));
    f.choices.insert(QLatin1String(kExclusionManufacturerChoice), manufacturer);
    return f;
}
} // namespace

TEST(ExclusionStatements, OrdinaryValuesGiveTheStatementTexts)
{
    const ManagedTable& table = exclusionsTable();
    // Every list statement starts with this join, so each listed rule also carries the columns of
    // its warehouse.
    const QString head = u"SELECT * FROM exclusion_warehouse a LEFT JOIN nagyraktarak b ON a.ex_wh_wh_id=b.id "_s;
    // In the insert case "Agem|7" stores warehouse id 7 and "sk" is stored as 'SK'; in the update
    // case "A|B|12" stores 12, the part after the last bar.
    const struct {
        QString got;
        QString want;
    } cases[] = {
        {table.listStatement(exclusionFilter("ALL", u"ALL"_s)), head + u" ORDER BY ex_wh_id ASC;"_s},
        {table.listStatement(exclusionFilter("SK", u"ALL"_s)),
         head + u"WHERE ex_wh_site='SK' ORDER BY ex_wh_id ASC;"_s},
        {table.listStatement(exclusionFilter("ALL", u"Lenovo"_s)),
         head + u"WHERE ex_wh_manufacturer='Lenovo' ORDER BY ex_wh_id ASC;"_s},
        {table.listStatement(exclusionFilter("CZ", u"Lenovo"_s)),
         head + u"WHERE ex_wh_site='CZ' AND ex_wh_manufacturer='Lenovo' ORDER BY ex_wh_id ASC;"_s},
        {table.insertStatement({}, exclusionValues({u"Agem|7"_s, u"sk"_s, u"Lenovo"_s})),
         u"INSERT INTO exclusion_warehouse VALUES ('', '7', 'SK', 'Lenovo');"_s},
        {table.updateStatement({}, u"3"_s, exclusionValues({u"A|B|12"_s, u"HU"_s, u"HP"_s})),
         u"UPDATE exclusion_warehouse SET ex_wh_wh_id='12', ex_wh_site='HU', ex_wh_manufacturer='HP' "
         "WHERE ex_wh_id='3';"_s},
        {table.deleteStatement({}, u"3"_s), u"DELETE FROM exclusion_warehouse WHERE ex_wh_id='3';"_s},
        {table.deleteAllStatement({}), u"TRUNCATE TABLE exclusion_warehouse;"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.toStdString(), c.want.toStdString());
    // An item without a bar gives an empty warehouse id, not the whole text.
    EXPECT_EQ(warehouseIdOfItem(u"no bar"_s), QString());
}

class ExclusionsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Warehouses 7 and 9 share the name "Agem", and the manufacturers include a second "HP"
        // and the variant "lenovo", so the choice test can show that duplicates are dropped.
        db->exec(u"INSERT INTO nagyraktarak VALUES (7, 'Agem', 'u7', 'p7'), (3, 'ATC', 'u3', 'p3'), "
                 "(9, 'Agem', 'u9', 'p9');"
                 "INSERT INTO laptop_adatbazis (gyarto) VALUES ('Lenovo'), ('HP'), ('lenovo'), ('Acer'), ('HP');"_s);
    }
};

TEST_F(ExclusionsTest, ChoicesOfTheWindows)
{
    Query q(*ctx->connection());
    // Five laptop rows give three choices: the second "HP" and "lenovo" do not appear as entries
    // of their own.
    EXPECT_EQ(exclusionManufacturers(q), (QStringList{u"Acer"_s, u"HP"_s, u"Lenovo"_s}));
    // Items take the form "name|id"; both Agem warehouses come before ATC, and 7 comes before 9.
    EXPECT_EQ(exclusionWarehouseItems(q), (QStringList{u"Agem|7"_s, u"Agem|9"_s, u"ATC|3"_s}));
}

TEST_F(ExclusionsTest, RulesAreStoredAndListedWithTheirWarehouse)
{
    Query q(*ctx->connection());
    // Warehouse 7, site "SK" and a manufacturer: the warehouse id 7, "SK" and the name.
    EXPECT_EQ(AddExclusion(q, {u"Agem|7"_s, u"SK"_s, u"Lenovo"_s}), std::nullopt);
    EXPECT_EQ(AddExclusion(q, {u"ATC|3"_s, u"SK"_s, u"HP"_s}), std::nullopt);
    // The apostrophe and angle brackets must survive quoting and come back unchanged in the
    // listing cases below.
    EXPECT_EQ(AddExclusion(q, {u"Agem|7"_s, u"HU"_s, u"O'Brien <Co>"_s}), std::nullopt);
    // The oldest rule reads back with its warehouse reduced to the id 7.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS('|', ex_wh_wh_id, ex_wh_site, ex_wh_manufacturer) FROM exclusion_warehouse "
                         "ORDER BY ex_wh_id LIMIT 1;"_s),
              u"7|SK|Lenovo"_s);
    // Expected rows are "site manufacturer warehouse-name" in insertion order; megnevezes comes
    // from the joined warehouse table.
    const struct {
        const char* site;
        QString manufacturer;
        QStringList rows;
    } cases[] = {
        {"ALL", u"ALL"_s, {u"SK Lenovo Agem"_s, u"SK HP ATC"_s, u"HU O'Brien <Co> Agem"_s}},
        {"SK", u"Lenovo"_s, {u"SK Lenovo Agem"_s}},
        {"SK", u"ALL"_s, {u"SK Lenovo Agem"_s, u"SK HP ATC"_s}},
        {"ALL", u"O'Brien <Co>"_s, {u"HU O'Brien <Co> Agem"_s}},
        {"CZ", u"ALL"_s, {}},
    };
    for (const auto& c : cases) {
        ListTableRows(q, exclusionsTable(), exclusionFilter(c.site, c.manufacturer));
        QStringList rows;
        // Query rows are numbered from 1.
        for (int r = 1; r <= q.recordCount(); ++r)
            rows.append(q.value(r, u"ex_wh_site"_s) + u" "_s + q.value(r, u"ex_wh_manufacturer"_s) + u" "_s
                        + q.value(r, u"megnevezes"_s));
        EXPECT_EQ(rows, c.rows) << c.site << " " << c.manufacturer.toStdString();
    }
    EXPECT_EQ(q.columnNames().mid(0, 8), exclusionColumns());

    // A manufacturer longer than its column is refused, nothing written.
    const auto refusal = AddExclusion(q, {u"Agem|7"_s, u"HU"_s, QString(300, QLatin1Char('x'))});
    // The refusal is a message naming the field, and the count staying at 3 shows that nothing was
    // written.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->contains(u"Manufacturer"_s)) << refusal->toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM exclusion_warehouse;"_s), u"3"_s);
}
