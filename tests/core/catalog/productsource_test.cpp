/*
 * Checks that a batched product source returns the same rows as direct one-at-a-time reading,
 * costs one database statement per batch, and rethrows a batch's failure for each request in that
 * batch. The fixture stores twelve laptop rows. Each test builds both sources over the fixture's
 * shared connection. The counter and the schema changes show when the batched source actually
 * queries.
 */
#include "core/catalog/productsource.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

class ProductSourceTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The id column is left empty in each insert, yet the tests below expect id 5 to carry
        // sorszam 1005. Published alternates with i % 2, so odd rows get 1 and even rows get 0.
        for (int i = 1; i <= 12; ++i)
            db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, sorszam, nev, processzor, published) VALUES "
                                    "('', '%1', 'Model %1', 'Talvia|Core i5-%1|2.4|3M|2|', '%2');")
                         .arg(1000 + i)
                         .arg(i % 2));
    }
};

TEST_F(ProductSourceTest, BatchedRowsEqualDirectRows)
{
    // The ids are out of order, include 99, which has no row, and include "07", which differs in
    // text from "7". With a batch size of 4, the direct and batched sources must agree on every
    // case.
    const QStringList ids = {"3", "1", "12", "99", "5", "7", "2", "11", "4", "6", "8", "9", "10", "07"};
    DirectProductSource direct(*ctx->connection());
    BatchedProductSource batched(*ctx->connection(), ids, 4);
    for (const QString& id : ids) {
        const auto a = direct.product(id);
        const auto b = batched.product(id);
        ASSERT_EQ(a.has_value(), b.has_value()) << id.toStdString();
        if (a)
            EXPECT_EQ(a->values(), b->values()) << id.toStdString();
    }
    const auto row = direct.product(QStringLiteral("5"));
    ASSERT_TRUE(row);
    // The row holds 42 values even though the insert set only five columns. Unset columns such as
    // "3g" read back as empty text.
    EXPECT_EQ(row->values().size(), 42);
    EXPECT_EQ(row->value(QStringLiteral("sorszam")).toStdString(), "1005");
    EXPECT_EQ(row->value(QStringLiteral("published")).toStdString(), "1");
    EXPECT_EQ(row->value(QStringLiteral("3g")).toStdString(), "");
    // An id holding statement text must simply find no row.
    EXPECT_FALSE(direct.product(QStringLiteral("'; DROP TABLE laptop_adatbazis; --")).has_value());
}

TEST_F(ProductSourceTest, BatchesCostOneStatementEach)
{
    QStringList ids;
    for (int i = 1; i <= 12; ++i)
        ids << QString::number(i);
    BatchedProductSource batched(*ctx->connection(), ids, 5);
    // The counter is reset after construction, so only statements issued by product() are counted.
    ctx->counter()->reset();
    for (const QString& id : ids)
        ASSERT_TRUE(batched.product(id).has_value());
    // Twelve ids in batches of five form batches of 5, 5 and 2, which is 3 statements.
    EXPECT_EQ(ctx->counter()->count(), 3);
}

TEST_F(ProductSourceTest, AFailedBatchFailsEveryRequestLikeDirectReading)
{
    BatchedProductSource batched(*ctx->connection(), {"1", "2", "3"}, 10);
    // The table is renamed after the source is built, so the batch is read only on the first
    // product() call.
    db->exec(QStringLiteral("RENAME TABLE laptop_adatbazis TO gone;"));
    EXPECT_THROW(batched.product(QStringLiteral("1")), SqlError);
    // Another id from the same failed batch also throws, instead of reporting a missing row.
    EXPECT_THROW(batched.product(QStringLiteral("2")), SqlError);
    db->exec(QStringLiteral("RENAME TABLE gone TO laptop_adatbazis;"));
    // After the table is restored, the same id succeeds, so a failed batch is not remembered.
    EXPECT_TRUE(batched.product(QStringLiteral("2")).has_value());
}
