// The demo catalogue that a local run loads on its first start (db/demo*.sql).

#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "support/testdb.h"

#include <QMap>
#include <QSet>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
std::string s(const QString& q) { return q.toStdString(); }

// Every test starts from a database that holds the demo catalogue.
class DemoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        // A fatal failure in SetUp skips the test body, so no test reads a partly loaded
        // catalogue.
        ASSERT_FALSE(HasFailure()) << "the demo catalogue does not load";
    }

    // Returns the first value of the statement as an int; text that is not a number gives 0.
    int count(const QString& sql) { return db->scalar(sql).toInt(); }

    // Column `column` of every row of a statement.
    QStringList column(const QString& sql, const QString& column)
    {
        // Reads on the context's connection and collects the column from the first row to the
        // last.
        Query q(*ctx->connection());
        q.exec(sql);
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.value(column);
        return out;
    }
};
} // namespace

TEST_F(DemoTest, HasProductsOfThreeKinds)
{
    // The catalogue must hold at least 50 products.
    EXPECT_GE(count("SELECT COUNT(*) FROM laptop_adatbazis;"), 50);
    // The kind of a product is its main (level 0) category.
    const QString perKind = "SELECT COUNT(DISTINCT a.prod_cat_product_id) FROM product_categories a "
                            "LEFT JOIN categories b ON a.prod_cat_category_id=b.cat_id "
                            "WHERE b.cat_category_level='0' AND b.cat_category_name='%1';";
    EXPECT_GE(count(perKind.arg("Laptop")), 30);
    EXPECT_GE(count(perKind.arg("Tablet")), 5);
    EXPECT_GE(count(perKind.arg("Minden egyben PC - AIO PC")), 5);
    // Every product has exactly one kind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM laptop_adatbazis l WHERE (SELECT COUNT(*) FROM product_categories a "
                    "JOIN categories b ON a.prod_cat_category_id=b.cat_id WHERE a.prod_cat_product_id=l.id "
                    "AND b.cat_category_level='0' AND b.cat_category_name IN "
                    "('Laptop','Tablet','Minden egyben PC - AIO PC'))<>1;"),
              0);
    // Sale-campaign products, reserved for one feed.
    EXPECT_GE(count("SELECT COUNT(*) FROM laptop_adatbazis WHERE UPPER(sorszam) LIKE '%AKC%';"), 2);
}

TEST_F(DemoTest, TaxesRatesAndMarginsForEverySite)
{
    // For each site, the newest tax row, by highest tax_id, must hold a whole number.
    for (const char* site : {"hu", "sk", "cz"}) {
        const QString tax = db->scalar(u"SELECT tax_value FROM taxes WHERE tax_country='%1' "
                                                      "ORDER BY tax_id DESC LIMIT 1;"_s.arg(site));
        bool whole = false;
        tax.toInt(&whole);
        EXPECT_TRUE(whole) << site << ": " << s(tax);
    }
    // Every ordered pair of two different currencies, six pairs in all, needs at least one rate.
    const QStringList currencies{"EUR", "HUF", "CZK"};
    for (const QString& from : currencies) {
        for (const QString& to : currencies) {
            if (from != to) {
                EXPECT_GT(count(u"SELECT COUNT(*) FROM exchange_rates WHERE er_from='%1' "
                                               "AND er_to='%2';"_s.arg(from, to)), 0)
                    << s(from) << "->" << s(to);
            }
        }
    }
    // All nine pairs of margin source and target need a row, including pairs with the same code at
    // both ends, such as HU to HU and SK to SK.
    for (const char* from : {"SK", "HU", "DE"})
        for (const char* to : {"HU", "SK", "CZ"})
            EXPECT_GT(count(u"SELECT COUNT(*) FROM profit_margins WHERE profit_from='%1' "
                                           "AND profit_to='%2';"_s.arg(from, to)), 0)
                << from << "->" << to;
}

TEST_F(DemoTest, CategoryTreeHasThreeLevels)
{
    // There must be at least one chain running from level 2 through level 1 to a level-0 root
    // whose parent is '-1'.
    EXPECT_GT(count("SELECT COUNT(*) FROM categories c2 "
                    "JOIN categories c1 ON c1.cat_id=c2.cat_category_parent_id AND c1.cat_category_level='1' "
                    "JOIN categories c0 ON c0.cat_id=c1.cat_category_parent_id AND c0.cat_category_level='0' "
                    "WHERE c2.cat_category_level='2' AND c0.cat_category_parent_id='-1';"),
              0);
    // Every level-0 category has '-1' as its parent.
    EXPECT_EQ(count("SELECT COUNT(*) FROM categories WHERE cat_category_level='0' "
                    "AND cat_category_parent_id<>'-1';"), 0);
    // Every other category must have a parent that exists and sits exactly one level above it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM categories c LEFT JOIN categories p "
                    "ON p.cat_id=c.cat_category_parent_id WHERE c.cat_category_level<>'0' "
                    "AND (p.cat_id IS NULL OR p.cat_category_level+1<>c.cat_category_level);"),
              0);
    // Every laptop is in its manufacturer's laptop category and one of its lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM laptop_adatbazis l JOIN product_categories a ON a.prod_cat_product_id=l.id "
                    "JOIN categories k ON k.cat_id=a.prod_cat_category_id AND k.cat_category_name='Laptop' "
                    "WHERE NOT EXISTS (SELECT 1 FROM product_categories b JOIN categories m "
                    "ON m.cat_id=b.prod_cat_category_id JOIN categories n ON n.cat_category_parent_id=m.cat_id "
                    "JOIN product_categories c ON c.prod_cat_category_id=n.cat_id AND c.prod_cat_product_id=l.id "
                    "WHERE b.prod_cat_product_id=l.id AND m.cat_category_name=CONCAT(l.gyarto,' Laptop'));"),
              0);
}

TEST_F(DemoTest, CompanionRowsPointAtExistingRows)
{
    // Each query counts rows that point at a missing row, and every count must be 0. Stock rows
    // must also belong to published products. Implications need a level-0 parent whose stored name
    // matches. The warehouse column holds the name and id joined by '|'.
    const struct { const char* what; const char* sql; } orphans[] = {
        {"assignment", "SELECT COUNT(*) FROM product_categories a LEFT JOIN laptop_adatbazis l "
                       "ON l.id=a.prod_cat_product_id LEFT JOIN categories c ON c.cat_id=a.prod_cat_category_id "
                       "WHERE l.id IS NULL OR c.cat_id IS NULL;"},
        {"fixed price", "SELECT COUNT(*) FROM fix_arak f LEFT JOIN laptop_adatbazis l ON l.id=f.fix_product_id "
                        "WHERE l.id IS NULL;"},
        {"currency", "SELECT COUNT(*) FROM product_valuta f LEFT JOIN laptop_adatbazis l "
                     "ON l.id=f.prod_val_product_id WHERE l.id IS NULL;"},
        {"stock", "SELECT COUNT(*) FROM product_raktaron f LEFT JOIN laptop_adatbazis l "
                  "ON l.id=f.prod_rak_product_id WHERE l.id IS NULL OR l.published<>1;"},
        {"A marker", "SELECT COUNT(*) FROM a_betu f LEFT JOIN laptop_adatbazis l ON l.id=f.a_product_id "
                     "WHERE l.id IS NULL;"},
        {"blog", "SELECT COUNT(*) FROM product_blogs f LEFT JOIN laptop_adatbazis l ON l.id=f.prod_blog_product_id "
                 "LEFT JOIN blogs b ON b.blog_id=f.prod_blog_blog_id WHERE l.id IS NULL OR b.blog_id IS NULL;"},
        {"custom field", "SELECT COUNT(*) FROM product_custom_fields f LEFT JOIN laptop_adatbazis l "
                         "ON l.id=f.pcf_product_id WHERE l.id IS NULL;"},
        {"extra property", "SELECT COUNT(*) FROM extra_jellemzo f LEFT JOIN laptop_adatbazis l "
                           "ON l.id=f.ex_product_id WHERE l.id IS NULL;"},
        {"module", "SELECT COUNT(*) FROM modules_hu f LEFT JOIN laptop_adatbazis l ON l.id=f.mod_product_id "
                   "WHERE l.id IS NULL;"},
        {"implication", "SELECT COUNT(*) FROM category_implications i LEFT JOIN categories p "
                        "ON p.cat_id=i.impl_parent_category_id LEFT JOIN categories c "
                        "ON c.cat_id=i.impl_child_category_id WHERE p.cat_id IS NULL OR c.cat_id IS NULL "
                        "OR p.cat_category_level<>'0' OR p.cat_category_name<>i.impl_parent_category_name;"},
        {"exclusion", "SELECT COUNT(*) FROM exclusion_warehouse f LEFT JOIN nagyraktarak n "
                      "ON n.id=f.ex_wh_wh_id WHERE n.id IS NULL;"},
        {"warehouse", "SELECT COUNT(*) FROM laptop_adatbazis l LEFT JOIN nagyraktarak n "
                      "ON l.nagyraktar=CONCAT(n.megnevezes,'|',n.id) WHERE n.id IS NULL;"},
    };
    for (const auto& o : orphans)
        EXPECT_EQ(count(QString::fromUtf8(o.sql)), 0) << o.what;
    // No sorszam value appears on more than one product.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT sorszam FROM laptop_adatbazis GROUP BY sorszam "
                    "HAVING COUNT(*)>1) x;"), 0);
}

TEST_F(DemoTest, SpecTextsHaveTheItemsOfTheirKind)
{
    // Items per entry, and whether the column may hold several entries.
    struct Kind { int items; bool entries; };
    // items is the number of '|'-separated items in one entry; entries marks columns that may hold
    // several entries separated by '^'.
    const Kind processor{6, false}, display{7, false}, memory{3, false}, disk{5, true}, graphics{7, true},
        battery{2, false}, feature{3, false}, numbered{4, true};
    const QMap<QString, Kind> columns{
        {"processzor", processor}, {"kijelzo", display}, {"memoria", memory}, {"merevlemez", disk},
        {"grafikus_kartya", graphics}, {"akkumulator", battery}, {"optikai_meghajto", feature},
        {"wifi", feature}, {"kartyaolvaso", feature}, {"hdmi", feature}, {"vga", feature},
        {"esata", feature}, {"express_card", feature}, {"bluetooth", feature}, {"lan", feature},
        {"tv", feature}, {"3g", feature}, {"ujjlenyomat_olvaso", feature}, {"billentyuzet", feature},
        {"usb", numbered}, {"webkamera", numbered}, {"operacios_rendszer", numbered},
        {"tobbletnyeresegek", {3, false}}, {"kedvezmenyek", {3, false}},
    };
    Query q(*ctx->connection());
    q.exec("SELECT * FROM laptop_adatbazis ORDER BY id;");
    for (q.first(); !q.eof(); q.next()) {
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            const QString text = q.value(it.key());
            // The hard-disk column's empty value has one item more than an entry.
            if (it.key() == "merevlemez" && text == "||||0|")
                continue;
            // Columns with several entries are split on '^' first; the others are treated as a
            // single entry.
            const QStringList entries = it->entries ? StringExtract(text, QLatin1Char('^')) : QStringList{text};
            for (int e = 0; e < entries.size(); ++e) {
                const QStringList items = StringExtract(entries[e], QLatin1Char('|'));
                EXPECT_EQ(items.size(), it->items) << "product " << s(q.value("id")) << " " << s(it.key())
                                                   << ": " << s(text);
                // The first item of each entry numbers it from 1, so the second entry must start
                // with "2". Entries whose first item is "0" are exempt, and entries with the wrong
                // item count are skipped here because the check above already reported them.
                if (it->entries && items.size() == it->items && items[0] != "0") {
                    EXPECT_EQ(s(items[0]), std::to_string(e + 1)) << "entry number in " << s(text);
                }
            }
        }
        // The warehouse value must hold the '|' that joins the warehouse name and id.
        EXPECT_TRUE(q.value("nagyraktar").contains('|')) << s(q.value("id"));
    }
}

TEST_F(DemoTest, NameTextsAreInTheDictionary)
{
    // The product name translates the accessories (";" written as ",") and the extra text as whole
    // texts, for the site's language; the export translates the first two names of a category path.
    QSet<QString> texts;
    // Accessories are trimmed, and ';' is written as ',' before lookup.
    for (const QString& acc : column("SELECT kiegeszitok FROM laptop_adatbazis;", "kiegeszitok"))
        if (!acc.trimmed().isEmpty())
            texts << acc.trimmed().replace(';', ',').trimmed();
    for (const QString& extra : column("SELECT extra_mezo FROM laptop_adatbazis;", "extra_mezo"))
        if (!extra.isEmpty())
            texts << extra;
    // Only level-0 and level-1 category names are collected.
    for (const QString& name : column("SELECT cat_category_name FROM categories WHERE cat_category_level<'2';",
                                      "cat_category_name"))
        texts << name;
    // More than ten distinct texts keeps the check from passing on a nearly empty catalogue.
    ASSERT_GT(texts.size(), 10);
    // Each text must have a non-empty translation for all three languages, taken from the newest
    // row for that text and language.
    for (const QString& text : texts)
        for (const char* language : {"HU", "SK", "CZ"})
            EXPECT_FALSE(db->scalar(u"SELECT forditas FROM laptop_adatbazis_forditasok WHERE szocikk="_s
                                    + sqlQuote(text) + " AND language='" + language + "' ORDER BY id DESC LIMIT 1;")
                             .isEmpty())
                << s(text) << " " << language;
}

TEST_F(DemoTest, FieldNamesCoverTheProductColumns)
{
    // SHOW COLUMNS lists the names under "Field"; the 42 columns match the schema test.
    const QStringList columns = column("SHOW COLUMNS FROM laptop_adatbazis;", "Field");
    ASSERT_EQ(columns.size(), 42);
    // Each column needs exactly one fieldnames row that has a real name other than 'NA', is
    // visible and has a positive width.
    for (const QString& c : columns)
        EXPECT_EQ(count("SELECT COUNT(*) FROM fieldnames WHERE fieldname=" + sqlQuote(c)
                        + " AND realname<>'NA' AND visible='1' AND width>0;"),
                  1)
            << s(c);
    // Spot checks of display names, including a column whose name starts with a digit.
    EXPECT_EQ(s(db->scalar("SELECT realname FROM fieldnames WHERE fieldname='3g';")), "3G");
    EXPECT_EQ(s(db->scalar("SELECT realname FROM fieldnames WHERE fieldname='special';")), "OnSpecial");
}
