/*
 * Builds and measures benchmark databases. ScratchCatalog recreates a named database, creates the
 * schema, and fills it through fillBenchDatabase. That function copies reference tables whole and
 * repeats every product with shifted ids until the requested count is reached. On any failure the
 * scratch database is dropped. The other helpers seed bench rows, and read peak memory, dump time
 * and size, and folder size.
 */
#include "core/export/benchsupport.h"

#include "core/seams/context.h"

#include "core/base/sqlquote.h"
#include "core/content/customfields.h"
#include "core/db/connection.h"
#include "core/db/sqlscript.h"
#include "core/export/offlinebackup.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The columns of a table, in order, each in backquotes.
QStringList tableColumns(Query& q, const QString& database, const QString& table)
{
    // Names come back in ordinal order, already in backquotes, ready to be joined into a SELECT or
    // column list.
    q.exec(u"SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA="_s + sqlQuote(database)
           + u" AND TABLE_NAME="_s + sqlQuote(table) + u" ORDER BY ORDINAL_POSITION;"_s);
    QStringList columns;
    for (q.first(); !q.eof(); q.next())
        columns.append(sqlIdentifier(q.value(0)));
    return columns;
}

} // namespace

void fillBenchDatabase(Query& q, const QString& source, const QString& target, int count)
{
    // These tables are copied once, whole, and are not multiplied with the products.
    static const char* const reference[] = {"categories", "category_implications", "laptop_adatbazis_forditasok",
                                            "exchange_rates", "taxes", "profit_margins", "german_retailers",
                                            "nagyraktar_kulcsszavak", "nagyraktarak", "custom_fields_hu",
                                            "custom_fields_sk", "custom_fields_cz", "blogs", "exclusion_warehouse"};
    const QString from = sqlIdentifier(source), into = sqlIdentifier(target);
    for (const char* table : reference) {
        const QString t = QString::fromLatin1(table);
        // A table seeded by the schema is replaced by the source's rows.
        q.exec(u"DELETE FROM "_s + into + u"."_s + t + u";"_s);
        q.exec(u"INSERT INTO "_s + into + u"."_s + t + u" SELECT * FROM "_s + from + u"."_s + t + u";"_s);
    }
    q.exec(u"SELECT COUNT(*), MAX(id) FROM "_s + from + u".laptop_adatbazis;"_s);
    const int sourceCount = q.value(0).toInt();
    // Each copy k shifts ids by k*MAX(id). With ids 1..100, copy 1 gets 101..200 and copy 2 gets
    // 201..300.
    const qint64 step = q.value(1).toLongLong();
    if (sourceCount == 0)
        throw std::runtime_error("The configured database holds no products to copy.");
    static const std::pair<const char*, const char*> perProduct[] = {
        {"product_categories", "prod_cat_product_id"}, {"product_valuta", "prod_val_product_id"},
        {"fix_arak", "fix_product_id"},                {"product_raktaron", "prod_rak_product_id"},
        {"product_custom_fields", "pcf_product_id"},   {"extra_jellemzo", "ex_product_id"},
        {"modules_hu", "mod_product_id"},              {"modules_sk", "mod_product_id"},
        {"modules_cz", "mod_product_id"},              {"product_blogs", "prod_blog_product_id"}};
    const QStringList productColumns = tableColumns(q, source, u"laptop_adatbazis"_s);
    // Copies are rounded up. A count of 250 from 100 source products gives 3 copies, and the 50
    // extra rows are deleted at the end.
    const int copies = (count + sourceCount - 1) / sourceCount;
    for (int k = 0; k < copies; ++k) {
        const qint64 offset = k * step;
        QStringList select = productColumns;
        // The first column, id, is selected with the copy's offset added.
        select[0] = u"`id` + %1"_s.arg(offset);
        q.exec(u"INSERT INTO "_s + into + u".laptop_adatbazis SELECT "_s + select.join(QLatin1Char(','))
               + u" FROM "_s + from + u".laptop_adatbazis;"_s);
        for (const auto& [table, column] : perProduct) {
            const QString t = QString::fromLatin1(table), c = QString::fromLatin1(column);
            const QStringList columns = tableColumns(q, source, t);
            // The first column of each per-product table is left out of both the target and source
            // lists.
            const QStringList intoColumns = columns.mid(1);
            QStringList fromColumns = intoColumns;
            const int at = int(fromColumns.indexOf(sqlIdentifier(c)));
            // The product id is shifted by the same offset as its product and cast to text.
            fromColumns[at] = u"CAST(%1 + %2 AS CHAR)"_s.arg(sqlIdentifier(c)).arg(offset);
            // Only rows whose product id is all digits are copied, because only those can be
            // shifted.
            q.exec(u"INSERT INTO "_s + into + u"."_s + t + u" ("_s + intoColumns.join(QLatin1Char(',')) + u") SELECT "_s
                   + fromColumns.join(QLatin1Char(',')) + u" FROM "_s + from + u"."_s + t + u" WHERE "_s
                   + sqlIdentifier(c) + u" REGEXP '^[0-9]+$';"_s);
        }
    }
    // Removes the surplus rows with the highest ids, which come from the last copy. With 300 rows
    // for 250 it deletes 50.
    q.exec(u"DELETE FROM "_s + into + u".laptop_adatbazis ORDER BY id DESC LIMIT %1;"_s.arg(copies * sourceCount - count));
}

// The named database is dropped and created again, so its earlier contents are lost.
ScratchCatalog::ScratchCatalog(Connection& admin, const QString& name, int count)
    : m_admin(admin), m_settings(admin.settings())
{
    // The admin settings with only the database name changed. They are used for the scratch
    // connection, for connect() and for drop().
    m_settings.database = name;
    Query q(admin);
    try {
        q.exec(u"DROP DATABASE IF EXISTS "_s + sqlIdentifier(name) + u";"_s);
        q.exec(u"CREATE DATABASE "_s + sqlIdentifier(name) + u" CHARACTER SET utf8mb4;"_s);
        Connection scratch(m_settings);
        if (!scratch.connect())
            throw std::runtime_error(QString(u"Cannot open "_s + name + u": "_s + scratch.lastError()).toStdString());
        createMissingTables(scratch);
        Query s(scratch);
        fillBenchDatabase(s, admin.settings().database, name, count);
        // Ids are kept in descending order.
        s.exec(u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s);
        for (s.first(); !s.eof(); s.next())
            m_ids.append(s.value(0));
    } catch (const SqlError& e) {
        // A failed statement drops the half-built database. It is reported with at most the first
        // 300 characters of its SQL.
        drop();
        throw std::runtime_error(QString(u"Statement failed: "_s + e.sql().left(300) + u"\n"_s + e.message()).toStdString());
    } catch (...) {
        drop();
        throw;
    }
}

ScratchCatalog::~ScratchCatalog()
{
    drop();
}

void ScratchCatalog::drop()
{
    // Errors are swallowed so the destructor and the failure paths above never throw from here.
    try {
        Query q(m_admin);
        q.exec(u"DROP DATABASE IF EXISTS "_s + sqlIdentifier(m_settings.database) + u";"_s);
    } catch (const SqlError&) {
    }
}

void ScratchCatalog::connect(AppContext& bench) const
{
    if (!bench.connectWith(m_settings))
        throw std::runtime_error(QString(u"Cannot open "_s + m_settings.database).toStdString());
}

CustomFieldBench setUpCustomFieldBench(Query& q)
{
    // Creates the newest category, which the following statements find as MAX(cat_id). Every
    // product is then assigned to it.
    q.exec(u"INSERT INTO categories VALUES ('', 'Bench custom field category', '0', '-1');"_s);
    q.exec(u"INSERT INTO product_categories (prod_cat_type_id, prod_cat_product_id, prod_cat_category_id) "
           "SELECT '0', id, (SELECT MAX(cat_id) FROM categories) FROM laptop_adatbazis;"_s);
    q.exec(u"INSERT INTO custom_fields_hu VALUES ('', 'Bench', 'bench_field', '1', 'A|B|C', '0|1|2');"_s);
    q.exec(u"SELECT MAX(cf_id) AS id FROM custom_fields_hu;"_s);
    CustomFieldBench bench;
    bench.cfId = q.value(1, u"id"_s);
    q.exec(u"SELECT COUNT(*) AS n FROM product_categories WHERE prod_cat_category_id=(SELECT MAX(cat_id) FROM "
           "categories);"_s);
    bench.products = q.value(1, u"n"_s).toInt();
    return bench;
}

void assignBenchFieldPerProduct(Query& q, const QString& cfId)
{
    q.exec(u"SELECT prod_cat_product_id FROM product_categories WHERE prod_cat_category_id=(SELECT MAX(cat_id) "
           "FROM categories);"_s);
    const QStringList ids = q.columnValues(u"prod_cat_product_id"_s);
    // A product already holding the hu bench field value is skipped, so running this again adds no
    // duplicates.
    for (const QString& id : ids) {
        q.exec(u"SELECT * FROM product_custom_fields WHERE pcf_site='hu' AND pcf_product_id="_s + sqlQuote(id)
               + u" AND pcf_cf_id="_s + sqlQuote(cfId) + u" AND pcf_name='bench_field';"_s);
        if (q.isEmpty())
            q.exec(productCustomFieldInsertStatement(cfId, u"bench_field"_s, id, u"hu"_s));
    }
}

void clearSpecialAssignments(Query& q, const QStringList& names)
{
    // Removes product assignments only to top-level categories with the given names. Every row of
    // a_betu is removed.
    q.exec(u"DELETE FROM product_categories WHERE prod_cat_category_id IN (SELECT cat_id FROM categories "
           "WHERE cat_category_level='0' AND cat_category_name IN ("_s
           + sqlQuoteList(names) + u"));"_s);
    q.exec(u"DELETE FROM a_betu;"_s);
}

void markBenchProduct(Query& q, const QString& id)
{
    q.exec(u"INSERT INTO a_betu (a_product_id) VALUES ("_s + sqlQuote(id) + u");"_s);
}

void insertBenchProducts(Query& q, const QList<QStringList>& products, const QStringList& marked,
                         const QStringList& inStock)
{
    QStringList rows, marks, stock;
    for (const QStringList& product : products) {
        // Each row starts with '' for the first column, followed by the product's values quoted in
        // order.
        QStringList values{u"''"_s};
        for (const QString& v : product)
            values << sqlQuote(v);
        rows << QLatin1Char('(') + values.join(u", "_s) + QLatin1Char(')');
    }
    for (const QString& id : marked)
        marks << u"('', '%1')"_s.arg(id);
    for (const QString& id : inStock)
        stock << u"('', '0', '%1')"_s.arg(id);
    q.exec(u"INSERT INTO laptop_adatbazis VALUES "_s + rows.join(u", "_s) + QLatin1Char(';'));
    // The insert is skipped for an empty list, because INSERT ... VALUES with no rows is not valid
    // SQL.
    if (!marks.isEmpty())
        q.exec(u"INSERT INTO a_betu VALUES "_s + marks.join(u", "_s) + QLatin1Char(';'));
    if (!stock.isEmpty())
        q.exec(u"INSERT INTO product_raktaron VALUES "_s + stock.join(u", "_s) + QLatin1Char(';'));
}

int countBenchProducts(Query& q)
{
    q.exec(u"SELECT COUNT(id) AS n FROM laptop_adatbazis;"_s);
    return q.value(u"n"_s).toInt();
}

qint64 peakMemoryKb()
{
    // Reads VmHWM, the peak resident size in kB, from Linux procfs. Without it the result is 0.
    // For example, "VmHWM:   123456 kB" gives 123456.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

DumpFigures dumpFigures(const ConnectionSettings& s)
{
    DumpFigures figures;
    const QString dump = QStandardPaths::findExecutable(u"mariadb-dump"_s);
    // Without mariadb-dump, both figures keep their default values.
    if (dump.isEmpty())
        return figures;
    ClientOptionsFile options(s);
    const QStringList arguments = {options.argument(), u"--default-character-set=utf8mb4"_s,
                                   u"--single-transaction"_s, s.database};
    const auto run = [&](const QString& output) {
        QProcess p;
        p.setStandardOutputFile(output);
        p.start(dump, arguments);
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    QElapsedTimer timer;
    timer.start();
    // The timed run writes to the null device, so disk writes are not in the time. A second run
    // into a temporary file gives the size.
    if (!run(QProcess::nullDevice()))
        return figures;
    figures.milliseconds = timer.elapsed();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"dump.sql"_s);
    if (dir.isValid() && run(file))
        figures.bytes = QFileInfo(file).size();
    return figures;
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    // Counts files in every subfolder, and only files.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

QString megabytes(qint64 bytes)
{
    // Decimal megabytes with one decimal, so 1500000 bytes gives "1.5 MB".
    return QString::number(bytes / 1e6, 'f', 1) + u" MB"_s;
}

} // namespace vornelda
