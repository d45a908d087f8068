/*
 * Tests BatchReader, which groups a run's distinct product ids into batches and reads each batch
 * with one statement built around a quoted IN list, and the cached sources built on it. batchFor
 * gives the batch an id is read with; rowsById runs a statement made by a callback and splits its
 * rows by the product id in the first column; read quotes the ids and runs the statement. The last
 * test checks that products, extra texts and categories read alike through a batching reader and
 * through BatchReader::direct.
 */
#include "core/db/batchreader.h"
#include "core/categories/categorycache.h"
#include "core/db/connection.h"
#include "core/db/productsource.h"
#include "core/export/sidetables.h"
#include "core/text/productcontent.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// One statement's rows as the kernel and as a statement per id give them.
QString extraSql(const QString& inList)
{
    // The product id comes first, so the rows can be split by product; inList is the quoted id
    // list that the reader passes in.
    return u"SELECT ex_product_id, ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id IN ("_s
        + inList + u") AND ex_site='hu' ORDER BY ex_id;"_s;
}

} // namespace

class BatchReaderTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Product i gets i % 3 hu texts: 3, 6 and 9 none, 1, 4 and 7 one, and 2, 5 and 8 two.
        for (int i = 1; i <= 9; ++i) {
            db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto) VALUES ('', '%1', 'Maker %1');"_s.arg(100 + i));
            for (int k = 0; k < i % 3; ++k)
                db->exec(u"INSERT INTO extra_jellemzo (ex_id, ex_product_id, ex_product_type_id, ex_site, ex_text) "
                         "VALUES ('', '%1', '0', 'hu', 'text %1.%2');"_s.arg(i).arg(k));
        }
        // A row whose id is stored with a trailing blank: the server still matches it to 4.
        db->exec(u"INSERT INTO extra_jellemzo (ex_id, ex_product_id, ex_product_type_id, ex_site, ex_text) "
                 "VALUES ('', '4 ', '0', 'hu', 'padded');"_s);
    }
};

TEST_F(BatchReaderTest, BatchesFollowTheRunOrderWithDistinctPlainIds)
{
    const QStringList run = {"3", "1", "3", "07", "2", "5", "x", "4"};
    // In these cases the asked id leads its batch and the others follow in run order, without
    // repeats and at most three; "07", "x" and ids outside the run get no batch.
    BatchReader reader(*ctx->connection(), RunOrder::of(run), 3);
    struct Case {
        const char* id;
        QStringList batch;
    } cases[] = {
        {"3", {"3", "1", "2"}},
        {"1", {"1", "3", "2"}},
        {"2", {"2", "5", "4"}},
        {"4", {"4"}},
        {"07", {}}, // the server reads it as 7: left to a statement of its own
        {"x", {}},
        {"99", {}}, // not one of the run's ids
    };
    for (const Case& c : cases)
        EXPECT_EQ(reader.batchFor(QString::fromLatin1(c.id)), c.batch) << c.id;
    EXPECT_TRUE(BatchReader::direct(*ctx->connection())->batchFor(u"3"_s).isEmpty());
}

TEST_F(BatchReaderTest, ABatchIsOneStatementWithTheRowsOfEveryIdAsDirectReadingGivesThem)
{
    QStringList ids;
    for (int i = 9; i >= 1; --i)
        ids << QString::number(i);
    BatchReader reader(*ctx->connection(), RunOrder::of(ids), 4);
    ctx->counter()->reset();
    // With the run from 9 down to 1 and size 4, the batch for 5 holds 5, 4, 3 and 2.
    const BatchRows rows = reader.rowsById(reader.batchFor(u"5"_s), extraSql, 1);
    // The connection's counter and the reader's own count both see exactly one statement.
    EXPECT_EQ(ctx->counter()->count(), 1);
    EXPECT_EQ(reader.statements(), 1);
    EXPECT_EQ(rows.ids, (QStringList{"5", "4", "3", "2"}));
    EXPECT_TRUE(rows.matched);
    // Each id's rows must equal what extraPropertiesSql returns for that id alone.
    for (const QString& id : rows.ids) {
        Query direct(*ctx->connection());
        direct.exec(extraPropertiesSql(id, u"hu"_s));
        QVector<QStringList> expected;
        for (direct.first(); !direct.eof(); direct.next())
            expected.append({direct.value(0)});
        EXPECT_EQ(rows.of(id), expected) << id.toStdString();
    }
    EXPECT_TRUE(rows.of(u"3"_s).isEmpty());
    // The '4 ' row, inserted last, lands with product 4.
    EXPECT_EQ(rows.of(u"4"_s).last(), QStringList{u"padded"_s});
}

TEST_F(BatchReaderTest, AQuoteInAnIdCannotChangeTheStatement)
{
    // With no run order the reader makes no batches, but read still builds and runs the statement
    // it is given.
    BatchReader reader(*ctx->connection(), nullptr);
    QString sql;
    reader.read({u"1"_s, u"2') OR ('1'='1"_s}, [&](const QString& inList) -> QString { return sql = extraSql(inList); },
                [](const Query&) {});
    // Each id is single-quoted and its quotes are escaped with a backslash, so the second id stays
    // one string in the IN list.
    EXPECT_TRUE(sql.contains(u"IN ('1','2\\') OR (\\'1\\'=\\'1')"_s)) << sql.toStdString();
    const auto failing = [](const QString&) { return u"SELECT nothing FROM nowhere;"_s; };
    const auto ignore = [](const Query&) {};
    // A statement the server rejects comes out of read as SqlError.
    EXPECT_THROW(reader.read({u"1"_s}, failing, ignore), SqlError);
}

// Every cached source of a run, on a kernel that batches and on one that does not, gives
// the same answers; the batching one needs one statement per batch and kind.
TEST_F(BatchReaderTest, SourcesOnABatchingAndADirectKernelAnswerAlike)
{
    // Product 3 is in categories 1 and 2, product 5 in category 1.
    db->exec(u"INSERT INTO categories (cat_id, cat_category_name, cat_category_level, cat_category_parent_id) "
             "VALUES (1, 'Laptop', '0', '0'), (2, 'Maker 3 Laptop', '1', '1');"_s);
    db->exec(u"INSERT INTO product_categories (prod_cat_id, prod_cat_product_id, prod_cat_category_id) "
             "VALUES ('', '3', '1'), ('', '3', '2'), ('', '5', '1');"_s);
    QStringList ids;
    for (int i = 1; i <= 9; ++i)
        ids << QString::number(i);
    // '42' has no product, and '07' never joins a batch.
    ids << u"42"_s << u"07"_s;
    // One reader is shared by the three batching sources, so its statement count covers all of
    // them.
    auto batching = std::make_shared<BatchReader>(*ctx->connection(), RunOrder::of(ids), 4);
    auto direct = BatchReader::direct(*ctx->connection());

    BatchedProductSource productsB(batching), productsD(direct);
    BatchedProductContent contentB(batching), contentD(direct);
    CategoryCache categoriesB(batching, prompter), categoriesD(direct, prompter);
    for (const QString& id : ids) {
        const auto a = productsB.product(id), b = productsD.product(id);
        ASSERT_EQ(a.has_value(), b.has_value()) << id.toStdString();
        if (a) {
            EXPECT_EQ(a->values(), b->values());
        }
        EXPECT_EQ(contentB.extraProperties(id, u"hu"_s), contentD.extraProperties(id, u"hu"_s)) << id.toStdString();
        EXPECT_EQ(categoriesB.mainCategory(id), categoriesD.mainCategory(id)) << id.toStdString();
        EXPECT_EQ(categoriesB.categoryPaths(id), categoriesD.categoryPaths(id)) << id.toStdString();
    }
    EXPECT_EQ(categoriesD.mainCategory(u"3"_s), u"Laptop"_s);
    // Three batches of plain ids (1-4, 5-8, 9 and 42) for each of products, extra
    // properties and category assignments.
    EXPECT_EQ(batching->statements(), 9);
    // The direct reader's statement count stays at zero.
    EXPECT_EQ(direct->statements(), 0);
}
