/*
 * Builds a scratch product catalogue for benchmarks by copying rows from one database into another
 * on the same server, using INSERT ... SELECT statements through one Query, and reads this
 * process's peak resident memory. fillScratchCatalogue copies the reference tables once. It then
 * copies the product table and four companion tables as many times as needed, shifting ids by the
 * source's highest id on each copy, and finally deletes the surplus products with the highest ids.
 * The target database must already hold tables whose columns line up with the source's.
 * tableColumns supplies the column lists that let one column be swapped for an expression.
 */
#include "cli/benchdatabase.h"

#include "cli/cli.h"
#include "core/db/connection.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace vornelda::cli {

namespace {
// The columns of a table, in order, each in backquotes.
QStringList tableColumns(Query& q, const QString& database, const QString& table)
{
    // The names come from information_schema rather than SELECT *, so a caller can replace one
    // column with an expression. ORDER BY ORDINAL_POSITION keeps the table's own order, which the
    // INSERT ... SELECT statements depend on.
    q.exec(u"SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA="_s + sqlQuote(database)
           + u" AND TABLE_NAME="_s + sqlQuote(table) + u" ORDER BY ORDINAL_POSITION;"_s);
    QStringList columns;
    for (q.first(); !q.eof(); q.next())
        columns.append(sqlIdentifier(q.value(0)));
    return columns;
}
} // namespace

void fillScratchCatalogue(Query& q, const QString& source, const QString& target, int count)
{
    const QString from = sqlIdentifier(source);
    const QString into = sqlIdentifier(target);
    // These tables are copied whole and once with SELECT *, so their column order must match
    // between source and target.
    static const char* const reference[] = {"categories", "category_implications", "laptop_adatbazis_forditasok",
                                            "exchange_rates", "taxes", "profit_margins", "german_retailers",
                                            "nagyraktar_kulcsszavak", "nagyraktarak"};
    for (const char* table : reference)
        q.exec(u"INSERT INTO %1.%3 SELECT * FROM %2.%3;"_s.arg(into, from, QString::fromLatin1(table)));
    q.exec(u"SELECT COUNT(*), MAX(id) FROM %1.laptop_adatbazis;"_s.arg(from));
    const int sourceCount = q.value(0).toInt();
    // MAX(id) is the step between copies. With source ids from 1 to 120, copy k gets ids from
    // k*120+1 to k*120+120, so the copies do not overlap.
    const qint64 step = q.value(1).toLongLong();
    // This check must come before the division below, which divides by sourceCount.
    if (sourceCount == 0)
        throw CliExit(1, u"The configured database holds no products to copy."_s);
    static const std::pair<const char*, const char*> perProduct[] = {
        {"product_categories", "prod_cat_product_id"}, {"product_valuta", "prod_val_product_id"},
        {"fix_arak", "fix_product_id"}, {"a_betu", "a_product_id"}};
    const QStringList productColumns = tableColumns(q, source, u"laptop_adatbazis"_s);
    // This rounds up. For example, 250 products wanted from 100 gives (250+99)/100 = 3 copies.
    const int copies = (count + sourceCount - 1) / sourceCount;
    for (int k = 0; k < copies; ++k) {
        const qint64 offset = k * step;
        QStringList select = productColumns;
        // The first column is replaced by the id moved on by this copy's offset.
        select[0] = u"`id` + %1"_s.arg(offset);
        q.exec(u"INSERT INTO %1.laptop_adatbazis SELECT %2 FROM %3.laptop_adatbazis;"_s.arg(
            into, select.join(QLatin1Char(',')), from));
        for (const auto& [table, column] : perProduct) {
            const QString name = QString::fromLatin1(table);
            // The first column of the companion table is left out of the column list, so the
            // target gives it its own value.
            const QStringList columns = tableColumns(q, source, name).mid(1);
            QStringList values = columns;
            const qsizetype at = values.indexOf(sqlIdentifier(QString::fromLatin1(column)));
            // The product-id column is shifted by the same offset as the products and written back
            // as text. For example, "42" with offset 120 becomes "162".
            values[at] = u"CAST(%1 + %2 AS CHAR)"_s.arg(values[at]).arg(offset);
            // Only rows whose product id is all digits are copied, so the addition above always
            // works on a number.
            q.exec(u"INSERT INTO %1.%2 (%3) SELECT %4 FROM %5.%2 WHERE %6 REGEXP '^[0-9]+$';"_s.arg(
                into, name, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), from,
                sqlIdentifier(QString::fromLatin1(column))));
        }
    }
    // This removes the surplus of the last copy. For example, 3 copies of 100 for 250 wanted
    // deletes the 50 highest ids.
    q.exec(u"DELETE FROM %1.laptop_adatbazis ORDER BY id DESC LIMIT %2;"_s.arg(into).arg(copies * sourceCount - count));
}

qint64 peakResidentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    // No VmHWM line gives 0, the same as an unreadable file.
    return 0;
}

} // namespace vornelda::cli
