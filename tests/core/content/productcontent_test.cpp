/*
 * Tests that product content (extra texts, modules by position, blog links and blog entries) reads
 * the same through DirectProductContent, which asks per product, and through
 * BatchedProductContent, which reads a run's ids in batches. The fixture seeds rows with
 * mixed-case sites and positions, a second product type, a negative product id and blog links
 * spelled '02' or pointing at a blog with no row. answers() flattens every answer for a list of
 * ids into strings, so the two readers can be compared line for line. Further tests count
 * statements on the connection's counter, check that rows the server matches loosely are still
 * found, and check that a failed batch is read again.
 */
#include "core/content/productcontent.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

class ProductContentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The values are id, site, text, product type and product id, as the expectations below
        // read them. 'HU' and 'Top' test case-insensitive matching, the type '1' row must never be
        // returned, product '-5' owns a row, and product 2 links blog '02' and blog 9, which has
        // no row in blogs.
        db->exec(QStringLiteral(
            "INSERT INTO extra_jellemzo VALUES ('', 'hu', 'egy', '0', '1'), ('', 'sk', 'jeden', '0', '1'), "
            "('', 'HU', 'kettő', '0', '1'), ('', 'hu', 'más fajta', '1', '1'), ('', 'hu', 'három', '0', '2'), "
            "('', 'hu', 'negatív', '0', '-5');"
            "INSERT INTO modules_hu VALUES ('', 'top', 'Fent', '1', 'a', '0', '1'), ('', 'bottom', 'Lent', '0', 'b', '0', '1'), "
            "('', 'Top', 'Fent 2', '0', 'c', '0', '1'), ('', 'top', 'Kettes', '1', 'd', '0', '2');"
            "INSERT INTO modules_sk VALUES ('', 'top', 'Hore', '1', 'e', '0', '2');"
            "INSERT INTO blogs VALUES ('', 'Első', 'u1', 't1', 'hu'), ('', 'Druhý', 'u2', 't2', 'SK'), ('', 'Harmadik', 'u3', 't3', 'hu');"
            "INSERT INTO product_blogs VALUES ('', '3', '0', '1', 'x'), ('', '1', '0', '1', 'x'), ('', '2', '0', '2', 'x'), "
            "('', '02', '0', '2', 'x'), ('', '9', '0', '2', 'x');"));
    }

    // Every answer of a source for the products and sites asked.
    QStringList answers(ProductContent& content, const QStringList& ids)
    {
        QStringList out;
        for (const QString& id : ids) {
            // "HU" is asked as a site of its own, so both readers must fold case alike; "cz" has
            // no extra rows in the fixture.
            for (const char* site : {"hu", "sk", "cz", "HU"}) {
                const QString s = QString::fromLatin1(site);
                out << id + QStringLiteral(" extra ") + s + QStringLiteral(": ") + content.extraProperties(id, s).join('|');
                for (const char* position : {"top", "bottom"}) {
                    QStringList modules;
                    for (const ModuleRow& m : content.modules(id, s, QString::fromLatin1(position)))
                        modules << m.caption + QLatin1Char('/') + (m.captionVisible ? QStringLiteral("1") : QStringLiteral("0"))
                                       + QLatin1Char('/') + m.text;
                    out << id + QStringLiteral(" modules ") + s + QLatin1Char(' ') + QString::fromLatin1(position)
                               + QStringLiteral(": ") + modules.join('|');
                }
            }
            // Both readers must give the linked ids in the same order and spelling; for product 2
            // that includes '02' and '9'.
            const QStringList blogs = content.blogIds(id);
            out << id + QStringLiteral(" blogs: ") + blogs.join('|');
            // A missing entry prints "-", so blog 9, which has no row, and blog 2 asked for "hu",
            // stored only for 'SK', both show "-".
            for (const QString& blog : blogs)
                for (const char* site : {"hu", "sk"}) {
                    const auto entry = content.blog(blog, QString::fromLatin1(site));
                    out << id + QStringLiteral(" blog ") + blog + QLatin1Char(' ') + QString::fromLatin1(site) + QStringLiteral(": ")
                               + (entry ? entry->title + QLatin1Char('/') + entry->url + QLatin1Char('/') + entry->text
                                        : QStringLiteral("-"));
                }
        }
        return out;
    }
};

TEST_F(ProductContentTest, DirectReading)
{
    DirectProductContent direct(*ctx->connection());
    // The server compares sites and positions without regard to letter case.
    EXPECT_EQ(direct.extraProperties(QStringLiteral("1"), QStringLiteral("hu")), (QStringList{QStringLiteral("egy"), QStringLiteral("kettő")}));
    // Product 1's top modules on hu are 'Fent' and the row stored under 'Top'; 'Lent' sits at the
    // bottom and 'Kettes' belongs to product 2.
    const QVector<ModuleRow> top = direct.modules(QStringLiteral("1"), QStringLiteral("hu"), QStringLiteral("top"));
    EXPECT_EQ(top, (QVector<ModuleRow>{{QStringLiteral("Fent"), true, QStringLiteral("a")}, {QStringLiteral("Fent 2"), false, QStringLiteral("c")}}));
    // Links come in link-row order, so blog 3, linked first, comes before blog 1.
    EXPECT_EQ(direct.blogIds(QStringLiteral("1")), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // Blog 2 is stored with site 'SK' and is found when asked for "sk"; asked for "hu" it is
    // absent.
    EXPECT_EQ(direct.blog(QStringLiteral("2"), QStringLiteral("sk")),
              (BlogEntry{QStringLiteral("Druhý"), QStringLiteral("u2"), QStringLiteral("t2")}));
    EXPECT_EQ(direct.blog(QStringLiteral("2"), QStringLiteral("hu")), std::nullopt);
    // A site code that names no table is a failed statement, not a statement run.
    EXPECT_THROW(direct.modules(QStringLiteral("1"), QStringLiteral("hu; DROP TABLE blogs"), QStringLiteral("top")), SqlError);
    // The blogs table still holds its three rows after the refused site code.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM blogs;")), QStringLiteral("3"));
    // The module table's name is built from the site code, and the product statements restrict to
    // product type '0'.
    EXPECT_EQ(modulesSql(QStringLiteral("7"), QStringLiteral("hu"), QStringLiteral("top")),
              QStringLiteral("SELECT mod_box_caption, mod_box_caption_visible, mod_text FROM modules_hu WHERE mod_product_type_id='0' "
                             "AND mod_position='top' AND mod_product_id='7';"));
    EXPECT_EQ(extraPropertiesSql(QStringLiteral("7"), QStringLiteral("hu")),
              QStringLiteral("SELECT ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id='7' AND ex_site='hu';"));
    EXPECT_EQ(productBlogsSql(QStringLiteral("7")),
              QStringLiteral("SELECT prod_blog_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' AND prod_blog_product_id='7' "
                             "ORDER BY prod_blog_id;"));
    // The site is written lower case into the blog statement, "SK" becoming 'sk'.
    EXPECT_EQ(blogSql(QStringLiteral("2"), QStringLiteral("SK")),
              QStringLiteral("SELECT blog_title, blog_url, blog_text FROM blogs WHERE blog_id='2' AND blog_site='sk' ORDER BY blog_id DESC;"));
}

TEST_F(ProductContentTest, BatchedReadingGivesWhatDirectReadingGives)
{
    // The run's ids with a repeat, a clone key, an id without rows, ids outside the list and ids
    // the server reads as the same number ("01", " 1").
    const QStringList runIds = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-5"), QStringLiteral("3"),
                                QStringLiteral("1"), QStringLiteral("01")};
    // Besides the run's ids, ids outside the run are asked: "4", " 1" with a leading blank, and
    // "2" again.
    const QStringList asked = runIds + QStringList{QStringLiteral("4"), QStringLiteral(" 1"), QStringLiteral("2")};
    DirectProductContent direct(*ctx->connection());
    // The direct answers are read once, and every batch size must reproduce them exactly.
    const QStringList expected = answers(direct, asked);
    // Size 1 gives each id its own batch, 2 splits the run, and 500 takes it whole.
    for (int batchSize : {1, 2, 500}) {
        BatchedProductContent batched(*ctx->connection(), runIds, batchSize);
        EXPECT_EQ(answers(batched, asked), expected) << "batch size " << batchSize;
    }
}

TEST_F(ProductContentTest, BatchesSaveStatements)
{
    QStringList ids;
    for (int i = 1; i <= 40; ++i)
        ids << QString::number(i);
    BatchedProductContent batched(*ctx->connection(), ids, 20);
    // The reset comes after the reader is built, so only the reads below are counted.
    ctx->counter()->reset();
    for (const QString& id : ids) {
        batched.extraProperties(id, QStringLiteral("hu"));
        batched.modules(id, QStringLiteral("hu"), QStringLiteral("top"));
        for (const QString& blog : batched.blogIds(id))
            batched.blog(blog, QStringLiteral("hu"));
    }
    // Two batches of three kinds, the blogs of the first batch in one statement, and the blog
    // id "02", which is not spelled as the server spells numbers, on its own.
    EXPECT_EQ(ctx->counter()->count(), 8);
}

TEST_F(ProductContentTest, RowsSpelledOtherwiseAreReadDirectly)
{
    // The server matches '1 ' with '1': the batch can't tell the row's product, so it asks directly.
    db->exec(QStringLiteral("INSERT INTO extra_jellemzo VALUES ('', 'hu', 'szóközzel', '0', '1 ');"));
    DirectProductContent direct(*ctx->connection());
    BatchedProductContent batched(*ctx->connection(), {QStringLiteral("1"), QStringLiteral("2")});
    for (const char* id : {"1", "2"})
        EXPECT_EQ(batched.extraProperties(QString::fromLatin1(id), QStringLiteral("hu")),
                  direct.extraProperties(QString::fromLatin1(id), QStringLiteral("hu")))
            << id;
    // Read directly, product 1 has three hu texts: 'egy', 'kettő' and the padded one, so the
    // batched reader above must have found the padded row too.
    EXPECT_EQ(direct.extraProperties(QStringLiteral("1"), QStringLiteral("hu")).size(), 3);
}

TEST_F(ProductContentTest, FailedBatchIsTriedAgain)
{
    // The reader is built while the table still exists, so the failure comes from the read itself.
    BatchedProductContent batched(*ctx->connection(), {QStringLiteral("1"), QStringLiteral("2")});
    db->exec(QStringLiteral("RENAME TABLE extra_jellemzo TO extra_jellemzo_away;"));
    EXPECT_THROW(batched.extraProperties(QStringLiteral("1"), QStringLiteral("hu")), SqlError);
    db->exec(QStringLiteral("RENAME TABLE extra_jellemzo_away TO extra_jellemzo;"));
    // Once the table is back, the same call gives product 1's two hu texts, so the failure left no
    // empty answer behind.
    EXPECT_EQ(batched.extraProperties(QStringLiteral("1"), QStringLiteral("hu")).size(), 2);
}
