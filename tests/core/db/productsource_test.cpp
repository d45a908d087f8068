/*
 * Compares DirectProductSource, which reads one product per call, with BatchedProductSource, which
 * is given all ids and a batch size up front. The fixture adds twelve products with sorszam 1001
 * to 1012 and published set to i % 2. The tests check that both sources return the same rows, that
 * each batch costs one statement, and that a failed batch fails every request.
 */
#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ProductSourceTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (int i = 1; i <= 12; ++i)
            db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, nev, processzor, published) VALUES "
                                    "('', '%1', 'Model %1', 'Talvia|Core i5-%1|2.4|3M|2|', '%2');"_s
                         .arg(1000 + i)
                         .arg(i % 2));
    }
};

TEST_F(ProductSourceTest, BatchedRowsEqualDirectRows)
{
    // The ids are out of order and include "99", which has no row, and "07". The two sources must
    // agree for each id, including when there is no row.
    const QStringList ids = {"3", "1", "12", "99", "5", "7", "2", "11", "4", "6", "8", "9", "10", "07"};
    DirectProductSource direct(*ctx->connection());
    BatchedProductSource batched(*ctx->connection(), ids, 4);
    for (const QString& id : ids) {
        const auto a = direct.product(id);
        const auto b = batched.product(id);
        ASSERT_EQ(a.has_value(), b.has_value()) << id.toStdString();
        if (a) {
            EXPECT_EQ(a->values(), b->values()) << id.toStdString();
        }
    }
    const auto row = direct.product(u"5"_s);
    ASSERT_TRUE(row);
    // Each row has 42 columns. A column with no stored value, such as "3g", reads as "".
    EXPECT_EQ(row->values().size(), 42);
    EXPECT_EQ(row->value(u"sorszam"_s).toStdString(), "1005");
    EXPECT_EQ(row->value(u"published"_s).toStdString(), "1");
    EXPECT_EQ(row->value(u"3g"_s).toStdString(), "");
    // An id shaped like an injection finds no row.
    EXPECT_FALSE(direct.product(u"'; DROP TABLE laptop_adatbazis; --"_s).has_value());
}

TEST_F(ProductSourceTest, BatchesCostOneStatementEach)
{
    QStringList ids;
    for (int i = 1; i <= 12; ++i)
        ids << QString::number(i);
    BatchedProductSource batched(*ctx->connection(), ids, 5);
    // The counter is reset after the source is constructed, so only reads made by product() are
    // counted.
    ctx->counter()->reset();
    for (const QString& id : ids)
        ASSERT_TRUE(batched.product(id).has_value());
    // Twelve ids in batches of 5 are read as 5 + 5 + 2, which is three statements.
    EXPECT_EQ(ctx->counter()->count(), 3);
}

TEST_F(ProductSourceTest, AFailedBatchFailsEveryRequestLikeDirectReading)
{
    BatchedProductSource batched(*ctx->connection(), {"1", "2", "3"}, 10);
    // Renaming the table after construction makes reading fail. Each request then throws, not only
    // the first.
    db->exec(u"RENAME TABLE laptop_adatbazis TO gone;"_s);
    EXPECT_THROW(batched.product(u"1"_s), SqlError);
    EXPECT_THROW(batched.product(u"2"_s), SqlError);
    db->exec(u"RENAME TABLE gone TO laptop_adatbazis;"_s);
    // Once the table is back, the same id reads again, so the failure was not kept.
    EXPECT_TRUE(batched.product(u"2"_s).has_value());
}
