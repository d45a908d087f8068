/*
 * Checks the two readers of product texts (extra properties, positioned modules, assigned blog ids
 * and single blogs) against a small fixture written before each test. DirectProductContent answers
 * each lookup with its own statement. BatchedProductContent is built with the run's product ids
 * and a batch size, and must return exactly what the direct reader returns; the answers helper
 * compares the two by turning every lookup into lines of text. Further tests pin the generated SQL
 * and count statements through the context's counter. They also cover rows the server matches
 * loosely and a batch whose statement failed.
 */
#include "core/text/productcontent.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ProductContentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Rows that test case and type filtering. For product 1 on site hu, only 'egy' and the
        // upper-case 'HU' row 'kettő' match; the sk row, the row of product type 1, product 2 and
        // product -5 don't. modules_hu mixes 'top' and 'Top'. product_blogs gives product 1 the
        // blogs 3 then 1, and product 2 the ids 2, '02' and 9, which has no blogs row.
        db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'hu', 'egy', '0', '1'), ('', 'sk', 'jeden', '0', '1'), "
            "('', 'HU', 'kettő', '0', '1'), ('', 'hu', 'más fajta', '1', '1'), ('', 'hu', 'három', '0', '2'), "
            "('', 'hu', 'negatív', '0', '-5');"
            "INSERT INTO modules_hu VALUES ('', 'top', 'Fent', '1', 'a', '0', '1'), ('', 'bottom', 'Lent', '0', 'b', '0', '1'), "
            "('', 'Top', 'Fent 2', '0', 'c', '0', '1'), ('', 'top', 'Kettes', '1', 'd', '0', '2');"
            "INSERT INTO modules_sk VALUES ('', 'top', 'Hore', '1', 'e', '0', '2');"
            "INSERT INTO blogs VALUES ('', 'Első', 'u1', 't1', 'hu'), ('', 'Druhý', 'u2', 't2', 'SK'), ('', 'Harmadik', 'u3', 't3', 'hu');"
            "INSERT INTO product_blogs VALUES ('', '3', '0', '1', 'x'), ('', '1', '0', '1', 'x'), ('', '2', '0', '2', 'x'), "
            "('', '02', '0', '2', 'x'), ('', '9', '0', '2', 'x');"_s);
    }

    // Every answer of a source for the products and sites asked.
    QStringList answers(ProductContent& content, const QStringList& ids)
    {
        QStringList out;
        for (const QString& id : ids) {
            // The upper-case 'HU' and 'cz', which has no rows, are asked too, so both readers must
            // agree on case folding and on empty answers.
            for (const char* site : {"hu", "sk", "cz", "HU"}) {
                const QString s = QString::fromLatin1(site);
                out << id + u" extra "_s + s + u": "_s + content.extraProperties(id, s).join('|');
                for (const char* position : {"top", "bottom"}) {
                    QStringList modules;
                    for (const ModuleRow& m : content.modules(id, s, QString::fromLatin1(position)))
                        modules << m.caption + QLatin1Char('/') + (m.captionVisible ? u"1"_s : u"0"_s)
                                       + QLatin1Char('/') + m.text;
                    out << id + u" modules "_s + s + QLatin1Char(' ') + QString::fromLatin1(position)
                               + u": "_s + modules.join('|');
                }
            }
            const QStringList blogs = content.blogIds(id);
            out << id + u" blogs: "_s + blogs.join('|');
            for (const QString& blog : blogs)
                for (const char* site : {"hu", "sk"}) {
                    // Each listed blog is read on two sites, and a missing entry prints '-', so
                    // the line for blog 9 must agree as well.
                    const auto entry = content.blog(blog, QString::fromLatin1(site));
                    out << id + u" blog "_s + blog + QLatin1Char(' ') + QString::fromLatin1(site) + u": "_s
                               + (entry ? entry->title + QLatin1Char('/') + entry->url + QLatin1Char('/') + entry->text
                                        : u"-"_s);
                }
        }
        return out;
    }
};

TEST_F(ProductContentTest, DirectReading)
{
    DirectProductContent direct(*ctx->connection());
    // The server compares sites and positions without regard to letter case.
    EXPECT_EQ(direct.extraProperties(u"1"_s, u"hu"_s), (QStringList{u"egy"_s, u"kettő"_s}));
    const QVector<ModuleRow> top = direct.modules(u"1"_s, u"hu"_s, u"top"_s);
    // 'Fent 2' is stored under position 'Top' and still matches 'top'.
    EXPECT_EQ(top, (QVector<ModuleRow>{{u"Fent"_s, true, u"a"_s}, {u"Fent 2"_s, false, u"c"_s}}));
    // The order follows prod_blog_id, as the ORDER BY in productBlogsSql shows: blog 3 was
    // assigned first.
    EXPECT_EQ(direct.blogIds(u"1"_s), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(direct.blog(u"2"_s, u"sk"_s),
              (BlogEntry{u"Druhý"_s, u"u2"_s, u"t2"_s}));
    // Blog 2 is stored with site 'SK', so asking for hu finds nothing.
    EXPECT_EQ(direct.blog(u"2"_s, u"hu"_s), std::nullopt);
    // A site code that names no table is a failed statement, not a statement run.
    EXPECT_THROW(direct.modules(u"1"_s, u"hu; DROP TABLE blogs"_s, u"top"_s), SqlError);
    // The blogs table still holds its three rows after the rejected site code.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM blogs;"_s), u"3"_s);
    EXPECT_EQ(modulesSql(u"7"_s, u"hu"_s, u"top"_s),
              u"SELECT mod_box_caption, mod_box_caption_visible, mod_text FROM modules_hu WHERE mod_product_type_id='0' "
                             "AND mod_position='top' AND mod_product_id='7';"_s);
    EXPECT_EQ(extraPropertiesSql(u"7"_s, u"hu"_s),
              u"SELECT ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id='7' AND ex_site='hu';"_s);
    EXPECT_EQ(productBlogsSql(u"7"_s),
              u"SELECT prod_blog_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' AND prod_blog_product_id='7' "
                             "ORDER BY prod_blog_id;"_s);
    // The site 'SK' appears as 'sk' inside the statement.
    EXPECT_EQ(blogSql(u"2"_s, u"SK"_s),
              u"SELECT blog_title, blog_url, blog_text FROM blogs WHERE blog_id='2' AND blog_site='sk' ORDER BY blog_id DESC;"_s);
}

TEST_F(ProductContentTest, BatchedReadingGivesWhatDirectReadingGives)
{
    // The run's ids with a repeat, a clone key, an id without rows, ids outside the list and ids
    // the server reads as the same number ("01", " 1").
    const QStringList runIds = {u"2"_s, u"1"_s, u"-5"_s, u"3"_s,
                                u"1"_s, u"01"_s};
    // The asked ids add '4', ' 1' and a repeated '2', so ids outside the constructor's list must
    // still get the direct answers.
    const QStringList asked = runIds + QStringList{u"4"_s, u" 1"_s, u"2"_s};
    DirectProductContent direct(*ctx->connection());
    const QStringList expected = answers(direct, asked);
    // Size 1 gives one id per batch, 2 gives several small batches and 500 gives a single batch.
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
    // Reset after construction, so only the lookups below are counted.
    ctx->counter()->reset();
    for (const QString& id : ids) {
        batched.extraProperties(id, u"hu"_s);
        batched.modules(id, u"hu"_s, u"top"_s);
        for (const QString& blog : batched.blogIds(id))
            batched.blog(blog, u"hu"_s);
    }
    // Two batches of three kinds, the blogs of the first batch in one statement, and the blog
    // id "02", which is not spelled as the server spells numbers, on its own.
    EXPECT_EQ(ctx->counter()->count(), 8);
}

TEST_F(ProductContentTest, RowsSpelledOtherwiseAreReadDirectly)
{
    // The server matches '1 ' with '1': the batch can't tell the row's product, so it asks directly.
    db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'hu', 'szóközzel', '0', '1 ');"_s);
    DirectProductContent direct(*ctx->connection());
    BatchedProductContent batched(*ctx->connection(), {u"1"_s, u"2"_s});
    for (const char* id : {"1", "2"})
        EXPECT_EQ(batched.extraProperties(QString::fromLatin1(id), u"hu"_s),
                  direct.extraProperties(QString::fromLatin1(id), u"hu"_s))
            << id;
    // Confirms that the server matches the padded row to product 1: egy, kettő and szóközzel.
    EXPECT_EQ(direct.extraProperties(u"1"_s, u"hu"_s).size(), 3);
}

TEST_F(ProductContentTest, FailedBatchIsTriedAgain)
{
    BatchedProductContent batched(*ctx->connection(), {u"1"_s, u"2"_s});
    // With the table renamed, the batch's statement fails and the error reaches the caller.
    db->exec(u"RENAME TABLE extra_jellemzo TO extra_jellemzo_away;"_s);
    EXPECT_THROW(batched.extraProperties(u"1"_s, u"hu"_s), SqlError);
    db->exec(u"RENAME TABLE extra_jellemzo_away TO extra_jellemzo;"_s);
    // The failed batch was not kept as empty: the second call reads again and finds egy and kettő.
    EXPECT_EQ(batched.extraProperties(u"1"_s, u"hu"_s).size(), 2);
}
