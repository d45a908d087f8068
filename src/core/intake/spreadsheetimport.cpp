#include "core/intake/spreadsheetimport.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/intake/importrow.h"
#include "core/intake/workbook.h"
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/specs/warehouse.h"

#include <QDataStream>
#include <QHash>
#include <QTemporaryFile>
#include <QSet>
#include <QVector>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kIdStatement = u"SELECT LAST_INSERT_ID();"_s;

const char* const kTruncatedTables[] = {"laptop_adatbazis", "categories", "product_categories", "fix_arak",
                                        "laptop_adatbazis_forditasok", "product_valuta", "product_raktaron"};
const char* const kLanguages[] = {"HU", "SK", "CZ"};

int percentOf(int i, int n)
{
    return n > 0 ? int(std::lround(double(i) / n * 100.0)) : 0;
}

// One translation triple: Hungarian text, language, translation.
struct Triple {
    QString text, language, translation;
    bool operator==(const Triple& o) const
    {
        return text == o.text && language == o.language && translation == o.translation;
    }
};
size_t qHash(const Triple& t, size_t seed = 0)
{
    return qHashMulti(seed, t.text, t.language, t.translation);
}

QString translationCheckSql(const Triple& t)
{
    return u"SELECT * FROM laptop_adatbazis_forditasok WHERE szocikk="_s + sqlQuote(t.text) + u" AND language="_s
        + sqlQuote(t.language) + u" AND forditas="_s + sqlQuote(t.translation) + u";"_s;
}

QString translationCondition(const Triple& t)
{
    return u"(szocikk="_s + sqlQuote(t.text) + u" AND language="_s + sqlQuote(t.language) + u" AND forditas="_s
        + sqlQuote(t.translation) + u")"_s;
}

QString categoryLookupSql(const QString& name, int level, const QString& parent)
{
    return u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(name) + u" AND cat_category_level="_s
        + sqlQuote(QString::number(level)) + u" AND cat_category_parent_id="_s + sqlQuote(parent)
        + u" ORDER BY cat_id DESC LIMIT 1;"_s;
}

QString assignmentCheckSql(const QString& product, const QString& category)
{
    return u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id="_s + sqlQuote(product)
        + u" AND prod_cat_type_id='0' AND prod_cat_category_id="_s + sqlQuote(category)
        + u" ORDER BY prod_cat_id DESC LIMIT 1;"_s;
}

class ImportRun {
public:
    ImportRun(AppContext& ctx, Connection& connection, Progress& progress, bool logAll)
        : m_ctx(ctx), m_query(connection), m_progress(progress), m_logAll(logAll)
    {
    }

    void prepare();
    void truncateTables();
    void addProduct(ImportRow row);
    void flushProducts();
    void addCategoryRow(const QString& sorszam, const QString& paths);
    void flushCategories();

    int imported() const { return m_imported; }
    const WarehouseKeywords& warehouses() const { return m_warehouses; }
    int failed() const { return m_failed; }

private:
    // A log line of a statement that ran (or, with `ok` false, failed).
    void log(const QString& line, bool ok = true)
    {
        if (!ok)
            ++m_failed;
        m_progress.addLog(ok ? line : u"ERROR - "_s + line);
    }
    void show(const QString& sql) { m_progress.setCaption(u"statement"_s, u"Query: "_s + sql); }
    // The log line of a statement of the row passes, made only when it is shown: every line
    // in the window, only the failures when the run logs failures alone.
    template <typename MakeLine>
    void logIf(bool ok, MakeLine make)
    {
        if (m_logAll || !ok)
            log(make(), ok);
    }
    // Runs a statement of the run's own bookkeeping (transactions); failures are logged.
    bool exec(const QString& sql)
    {
        show(sql);
        try {
            m_query.exec(sql);
            return true;
        } catch (const SqlError&) {
            log(sql, false);
            return false;
        }
    }
    // Inserts the rows, many per statement; when that statement fails, row by row so that
    // only the rows that fail are lost. Gives each row's success.
    QVector<bool> insertRows(const QString& table, const QStringList& tuples);
    QVector<QString> insertProducts(const std::vector<ImportRow>& rows);
    // The message of the row's first value that does not fit its column; nullopt when all fit.
    std::optional<QString> unfitValue(const ImportRow& row);
    void checkTranslations(const QVector<Triple>& triples);
    QString categoryId(const QString& name, int level, const QString& parent);

    AppContext& m_ctx;
    Query m_query;
    Progress& m_progress;
    bool m_logAll;
    WarehouseKeywords m_warehouses;
    QStringList m_germanRetailers;
    bool m_consecutiveIds = false;
    qint64 m_idIncrement = 1;
    std::vector<ImportRow> m_rows;
    QSet<Triple> m_knownTriples; // in the dictionary already (found or added by this run)
    QSet<Triple> m_uncheckedTriples; // the batch's triples whose check failed
    QHash<QString, QString> m_categoryIds; // name, level, parent -> cat_id
    struct CategoryRow {
        QString sorszam;
        QVector<QStringList> paths; // levels of each path
    };
    std::vector<CategoryRow> m_categoryRows;
    int m_imported = 0;
    int m_failed = 0;
};

void ImportRun::prepare()
{
    try {
        m_warehouses = WarehouseKeywords::load(m_query);
    } catch (const SqlError& e) {
        log(e.sql(), false);
    }
    try {
        m_germanRetailers = readGermanRetailers(m_query);
    } catch (const SqlError& e) {
        log(e.sql(), false);
    }
    // Several products per insert only where the server hands out consecutive ids to the rows
    // of one insert; elsewhere each product is inserted on its own.
    try {
        m_query.exec(u"SELECT @@innodb_autoinc_lock_mode, @@auto_increment_increment;"_s);
        m_consecutiveIds = m_query.value(0).toInt() <= 1;
        m_idIncrement = std::max<qint64>(1, m_query.value(1).toLongLong());
    } catch (const SqlError&) {
        m_consecutiveIds = false;
    }
}

void ImportRun::truncateTables()
{
    // The next product id after the old catalogue, so that new products never take an id
    // that other rows still name.
    QString nextId;
    try {
        m_query.exec(u"SELECT GREATEST(COALESCE((SELECT MAX(id) FROM laptop_adatbazis), 0) + 1, "
                     "COALESCE((SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
                     "AND TABLE_NAME='laptop_adatbazis'), 1));"_s);
        nextId = m_query.value(0);
    } catch (const SqlError& e) {
        log(e.sql(), false);
    }
    for (const char* table : kTruncatedTables) {
        const QString sql = u"TRUNCATE TABLE "_s + QString::fromLatin1(table) + u";"_s;
        show(sql);
        try {
            m_query.exec(sql);
            log(sql);
        } catch (const SqlError&) {
            log(sql, false);
        }
    }
    if (!nextId.isEmpty()) {
        const QString sql = u"ALTER TABLE laptop_adatbazis AUTO_INCREMENT="_s + QString::number(nextId.toLongLong()) + u";"_s;
        if (exec(sql))
            log(sql);
    }
}

void ImportRun::addProduct(ImportRow row)
{
    if (row.values.isEmpty())
        row.values = ProductValues(row);
    // A value that does not fit its column refuses the row: the server would cut it short or
    // turn it into 0 without a word.
    if (const std::optional<QString> refusal = unfitValue(row)) {
        log(u"INSERT INTO laptop_adatbazis VALUES "_s + row.values + u"; "_s + *refusal, false);
        return;
    }
    m_rows.push_back(std::move(row));
    if (int(m_rows.size()) >= kImportBatchRows)
        flushProducts();
}

QVector<bool> ImportRun::insertRows(const QString& table, const QStringList& tuples)
{
    QVector<bool> ok(tuples.size(), false);
    if (tuples.isEmpty())
        return ok;
    const QString head = u"INSERT INTO "_s + table + u" VALUES "_s;
    if (tuples.size() > 1) {
        try {
            m_query.exec(head + tuples.join(u", "_s) + u";"_s);
            ok.fill(true);
            return ok;
        } catch (const SqlError&) {
            // row by row below
        }
    }
    for (int i = 0; i < tuples.size(); ++i) {
        try {
            m_query.exec(head + tuples[i] + u";"_s);
            ok[i] = true;
        } catch (const SqlError&) {
        }
    }
    return ok;
}

std::optional<QString> ImportRun::unfitValue(const ImportRow& row)
{
    try {
        const ColumnLimits& limits = columnLimits(m_query.connection());
        QStringList values{QString()}; // the key, which the server gives
        for (const QString& value : row.adat)
            values.append(value);
        return checkValues(limits, u"laptop_adatbazis"_s, valuesInColumnOrder(limits, u"laptop_adatbazis"_s, values));
    } catch (const SqlError&) {
        return std::nullopt; // limits unknown: the insert itself reports what fails
    }
}

QVector<QString> ImportRun::insertProducts(const std::vector<ImportRow>& rows)
{
    QVector<QString> ids(int(rows.size()));
    if (m_consecutiveIds && rows.size() > 1) {
        QStringList values;
        for (const ImportRow& r : rows)
            values.append(r.values);
        try {
            m_query.exec(u"INSERT INTO laptop_adatbazis VALUES "_s + values.join(u", "_s) + u";"_s);
            m_query.exec(kIdStatement);
            const qint64 first = m_query.value(0).toLongLong();
            for (int i = 0; i < ids.size(); ++i)
                ids[i] = QString::number(first + i * m_idIncrement);
            return ids;
        } catch (const SqlError&) {
            // row by row below
        }
    }
    for (int i = 0; i < ids.size(); ++i) {
        try {
            m_query.exec(u"INSERT INTO laptop_adatbazis VALUES "_s + rows[size_t(i)].values + u";"_s);
            m_query.exec(kIdStatement);
            ids[i] = m_query.value(0);
        } catch (const SqlError&) {
            ids[i].clear();
        }
    }
    return ids;
}

void ImportRun::checkTranslations(const QVector<Triple>& triples)
{
    // Which of the triples the dictionary holds, as the server compares them: one statement
    // for a group of triples, a flag per triple.
    const int group = 100;
    for (int start = 0; start < triples.size(); start += group) {
        const QVector<Triple> part = triples.mid(start, group);
        QStringList flags, conditions;
        for (const Triple& t : part) {
            const QString c = translationCondition(t);
            flags.append(u"MAX("_s + c + u")"_s);
            conditions.append(c);
        }
        const QString sql = u"SELECT "_s + flags.join(u", "_s) + u" FROM laptop_adatbazis_forditasok WHERE "_s
            + conditions.join(u" OR "_s) + u";"_s;
        try {
            m_query.exec(sql);
            for (int i = 0; i < part.size(); ++i)
                if (m_query.value(i) == QLatin1String("1"))
                    m_knownTriples.insert(part[i]);
        } catch (const SqlError&) {
            // Unknown whether they exist: none is added, so none is added twice.
            for (const Triple& t : part) {
                m_uncheckedTriples.insert(t);
                log(u"Check if entry exists: "_s + translationCheckSql(t), false);
            }
        }
    }
}

void ImportRun::flushProducts()
{
    if (m_rows.empty())
        return;
    const bool transaction = exec(u"START TRANSACTION;"_s);
    const QVector<QString> ids = insertProducts(m_rows);

    // Companion rows of the products that were inserted.
    QStringList fixTuples, valutaTuples, stockTuples;
    QVector<int> fixRow, valutaRow, stockRow;
    QVector<Triple> unknown;
    QSet<Triple> asked;
    for (int i = 0; i < ids.size(); ++i) {
        if (ids[i].isEmpty())
            continue;
        const ImportRow& r = m_rows[size_t(i)];
        const QString id = sqlQuote(ids[i]);
        fixTuples.append(u"('', "_s + id + u", '0', "_s + sqlQuote(r.fixedPrices[0]) + u", "_s + sqlQuote(r.fixedPrices[1])
                         + u", "_s + sqlQuote(r.fixedPrices[2]) + u")"_s);
        fixRow.append(i);
        const QString country = WarehouseCountry(r.adat[1], m_germanRetailers, u"SK"_s);
        valutaTuples.append(u"('', '0', "_s + id + u", "_s + sqlQuote(GetValutaFromCountry(country)) + u")"_s);
        valutaRow.append(i);
        if (r.inStock) {
            stockTuples.append(u"('', '0', "_s + id + u")"_s);
            stockRow.append(i);
        }
        for (const auto& triple : r.translations) {
            if (triple[0].isEmpty())
                continue;
            for (int l = 0; l < 3; ++l) {
                Triple t{triple[0], QString::fromLatin1(kLanguages[l]), triple[l]};
                if (!m_knownTriples.contains(t) && !asked.contains(t)) {
                    asked.insert(t);
                    unknown.append(t);
                }
            }
        }
    }
    const QVector<bool> fixOk = insertRows(u"fix_arak"_s, fixTuples);
    checkTranslations(unknown);
    // The translations the dictionary lacks, each added once, in the order the rows name them.
    QStringList translationTuples;
    QVector<Triple> added;
    QSet<Triple> adding;
    for (const Triple& t : unknown) {
        if (m_knownTriples.contains(t) || adding.contains(t) || m_uncheckedTriples.contains(t))
            continue;
        adding.insert(t);
        added.append(t);
        translationTuples.append(u"('', "_s + sqlQuote(t.text) + u", "_s + sqlQuote(t.language) + u", "_s
                                 + sqlQuote(t.translation) + u")"_s);
    }
    const QVector<bool> translationOk = insertRows(u"laptop_adatbazis_forditasok"_s, translationTuples);
    m_uncheckedTriples.clear();
    QHash<Triple, bool> addedResult;
    for (int k = 0; k < added.size(); ++k)
        addedResult.insert(added[k], translationOk[k]);
    const QVector<bool> valutaOk = insertRows(u"product_valuta"_s, valutaTuples);
    const QVector<bool> stockOk = insertRows(u"product_raktaron"_s, stockTuples);
    if (transaction)
        exec(u"COMMIT;"_s);

    // The log, row by row in the order of the statements of one product.
    int f = 0, v = 0, s = 0;
    QSet<Triple> logged;
    for (int i = 0; i < ids.size(); ++i) {
        const ImportRow& r = m_rows[size_t(i)];
        const bool inserted = !ids[i].isEmpty();
        auto insert = [&r]() -> QString { return u"INSERT INTO laptop_adatbazis VALUES "_s + r.values + u";"_s; };
        if (m_logAll)
            show(insert());
        logIf(inserted, insert);
        if (!inserted)
            continue; // no id: nothing may be attached to another product
        ++m_imported;
        logIf(true, []() -> QString { return u"Getting product unique id: "_s + kIdStatement; });
        if (f < fixRow.size() && fixRow[f] == i) {
            logIf(fixOk[f], [&]() -> QString { return u"Adding FixAr: INSERT INTO fix_arak VALUES "_s + fixTuples[f] + u";"_s; });
            ++f;
        }
        for (const auto& triple : r.translations) {
            if (triple[0].isEmpty())
                continue;
            for (int l = 0; l < 3; ++l) {
                const Triple t{triple[0], QString::fromLatin1(kLanguages[l]), triple[l]};
                logIf(true, [&t]() -> QString { return u"Check if entry exists: "_s + translationCheckSql(t); });
                const auto result = addedResult.constFind(t);
                if (result != addedResult.constEnd() && !logged.contains(t)) {
                    logged.insert(t);
                    logIf(*result, [&t]() -> QString {
                        return u"Adding Translation ("_s + sqlQuote(t.language)
                            + u"): INSERT INTO laptop_adatbazis_forditasok VALUES ('', "_s + sqlQuote(t.text) + u", "_s
                            + sqlQuote(t.language) + u", "_s + sqlQuote(t.translation) + u");"_s;
                    });
                    if (*result)
                        m_knownTriples.insert(t);
                }
            }
        }
        if (v < valutaRow.size() && valutaRow[v] == i) {
            logIf(true, []() -> QString { return u"Getting product id for valuta: "_s + kIdStatement; });
            logIf(valutaOk[v], [&]() -> QString { return u"Adding valuta: INSERT INTO product_valuta VALUES "_s + valutaTuples[v] + u";"_s; });
            ++v;
        }
        if (s < stockRow.size() && stockRow[s] == i) {
            logIf(true, []() -> QString { return u"Getting product id for raktaron: "_s + kIdStatement; });
            logIf(stockOk[s], [&]() -> QString { return u"Adding Raktaron: INSERT INTO product_raktaron VALUES "_s + stockTuples[s] + u";"_s; });
            ++s;
        }
    }
    m_rows.clear();
    m_progress.keepAlive();
}

QString ImportRun::categoryId(const QString& name, int level, const QString& parent)
{
    const QString key = name + QChar(0x1f) + QString::number(level) + QChar(0x1f) + parent;
    const auto known = m_categoryIds.constFind(key);
    if (known != m_categoryIds.constEnd())
        return *known;
    const QString lookup = categoryLookupSql(name, level, parent);
    QString id;
    show(lookup);
    try {
        m_query.exec(lookup);
        log(u"Check for existing entry: "_s + lookup);
        id = m_query.value(0);
    } catch (const SqlError&) {
        log(u"Check for existing entry: "_s + lookup, false);
        return QString();
    }
    if (id.isEmpty()) {
        const QString insert = u"INSERT INTO categories VALUES ('', "_s + sqlQuote(name) + u", "_s
            + sqlQuote(QString::number(level)) + u", "_s + sqlQuote(parent) + u");"_s;
        show(insert);
        try {
            m_query.exec(insert);
            log(insert);
        } catch (const SqlError&) {
            log(insert, false);
            return QString();
        }
        try {
            m_query.exec(lookup);
            log(u"Getting category unique id: "_s + lookup);
            id = m_query.value(0);
        } catch (const SqlError&) {
            log(u"Getting category unique id: "_s + lookup, false);
            return QString();
        }
    }
    if (!id.isEmpty())
        m_categoryIds.insert(key, id);
    return id;
}

void ImportRun::addCategoryRow(const QString& sorszam, const QString& paths)
{
    CategoryRow row;
    row.sorszam = sorszam;
    for (const QString& path : StringExtract(paths, QLatin1Char('|'))) {
        QStringList levels;
        // A path ends at its first empty level: no category without a name.
        for (const QString& level : StringExtract(path.trimmed(), QLatin1Char('/'))) {
            const QString name = level.trimmed();
            if (name.isEmpty())
                break;
            levels.append(name);
        }
        if (!levels.isEmpty())
            row.paths.append(levels);
    }
    m_categoryRows.push_back(std::move(row));
    if (int(m_categoryRows.size()) >= kImportBatchRows)
        flushCategories();
}

void ImportRun::flushCategories()
{
    if (m_categoryRows.empty())
        return;
    // The newest product of each serial number, as the server compares them: one statement.
    QStringList serials;
    QSet<QString> seenSerials;
    for (const CategoryRow& r : m_categoryRows)
        if (!r.paths.isEmpty() && !seenSerials.contains(r.sorszam)) {
            seenSerials.insert(r.sorszam);
            serials.append(r.sorszam);
        }
    QHash<QString, QString> productOf;
    bool productLookupOk = true;
    if (!serials.isEmpty()) {
        QString cases = u"CASE"_s;
        for (int i = 0; i < serials.size(); ++i)
            cases += u" WHEN sorszam="_s + sqlQuote(serials[i]) + u" THEN "_s + QString::number(i);
        cases += u" END"_s;
        const QString sql = u"SELECT "_s + cases + u" AS n, MAX(id) AS id FROM laptop_adatbazis WHERE sorszam IN ("_s
            + sqlQuoteList(serials) + u") GROUP BY n;"_s;
        try {
            m_query.exec(sql);
            for (m_query.first(); !m_query.eof(); m_query.next()) {
                const int n = m_query.value(0).toInt();
                if (n >= 0 && n < serials.size())
                    productOf.insert(serials[n], m_query.value(1));
            }
        } catch (const SqlError&) {
            productLookupOk = false;
        }
    }

    const bool transaction = exec(u"START TRANSACTION;"_s);
    // Category ids level by level, then the assignments.
    struct Assignment {
        QString product, category;
        int row;
    };
    std::vector<Assignment> assignments;
    for (int i = 0; i < int(m_categoryRows.size()); ++i) {
        const CategoryRow& r = m_categoryRows[size_t(i)];
        for (const QStringList& levels : r.paths) {
            QString parent = u"-1"_s;
            for (int z = 0; z < levels.size(); ++z) {
                const QString category = categoryId(levels[z], z, parent);
                if (category.isEmpty())
                    break; // the levels below have no parent
                parent = category;
                logIf(productLookupOk, [&r]() -> QString {
                    return u"Getting Product unique id: SELECT id FROM laptop_adatbazis WHERE sorszam="_s + sqlQuote(r.sorszam)
                        + u" ORDER BY id DESC LIMIT 1;"_s;
                });
                const QString product = productOf.value(r.sorszam);
                if (product.isEmpty())
                    continue;
                assignments.push_back({product, category, i});
            }
        }
    }
    // Which assignments exist already: one statement for the batch.
    QSet<QString> existing;
    QStringList products, categories;
    QSet<QString> seenProducts, seenCategories;
    for (const Assignment& a : assignments) {
        if (!seenProducts.contains(a.product)) {
            seenProducts.insert(a.product);
            products.append(a.product);
        }
        if (!seenCategories.contains(a.category)) {
            seenCategories.insert(a.category);
            categories.append(a.category);
        }
    }
    bool checkOk = true;
    if (!assignments.empty()) {
        const QString sql = u"SELECT prod_cat_product_id, prod_cat_category_id FROM product_categories WHERE "
                            "prod_cat_type_id='0' AND prod_cat_product_id IN ("_s
            + sqlQuoteList(products) + u") AND prod_cat_category_id IN ("_s + sqlQuoteList(categories) + u");"_s;
        try {
            m_query.exec(sql);
            for (m_query.first(); !m_query.eof(); m_query.next())
                existing.insert(m_query.value(0).trimmed() + QChar(0x1f) + m_query.value(1).trimmed());
        } catch (const SqlError&) {
            checkOk = false;
        }
    }
    QStringList tuples;
    QVector<int> tupleOf(int(assignments.size()), -1);
    for (int k = 0; k < int(assignments.size()); ++k) {
        const Assignment& a = assignments[size_t(k)];
        const QString key = a.product + QChar(0x1f) + a.category;
        if (!checkOk || existing.contains(key))
            continue;
        existing.insert(key);
        tupleOf[k] = int(tuples.size());
        tuples.append(u"('', '0', "_s + sqlQuote(a.product) + u", "_s + sqlQuote(a.category) + u")"_s);
    }
    const QVector<bool> inserted = insertRows(u"product_categories"_s, tuples);
    if (transaction)
        exec(u"COMMIT;"_s);
    for (int k = 0; k < int(assignments.size()); ++k) {
        const Assignment& a = assignments[size_t(k)];
        logIf(checkOk, [&a]() -> QString {
            return u"Checking if category allready assigned to product: "_s + assignmentCheckSql(a.product, a.category);
        });
        if (tupleOf[k] >= 0)
            logIf(inserted[tupleOf[k]], [&]() -> QString { return u"INSERT INTO product_categories VALUES "_s + tuples[tupleOf[k]] + u";"_s; });
    }
    m_categoryRows.clear();
    m_progress.keepAlive();
}

// The data rows of the workbook, read once and kept in a temporary file between the passes,
// so the sheet is parsed once and never held in memory.
class RowSpool {
public:
    RowSpool()
    {
        if (!m_file.open())
            throw WorkbookError(u"No temporary file for the import: "_s + m_file.errorString());
        m_stream.setDevice(&m_file);
        m_stream.setByteOrder(QDataStream::LittleEndian);
    }
    void write(const SheetRow& row)
    {
        qint32 filled = 0;
        for (int c = 0; c < row.cells.size(); ++c)
            if (!row.cells[c].isEmpty() || !row.values[c].isEmpty())
                ++filled;
        m_stream << qint32(row.number) << filled;
        for (int c = 0; c < row.cells.size(); ++c) {
            if (row.cells[c].isEmpty() && row.values[c].isEmpty())
                continue;
            const bool same = row.cells[c] == row.values[c];
            m_stream << qint16(c) << row.cells[c] << same;
            if (!same)
                m_stream << row.values[c];
        }
        if (m_stream.status() != QDataStream::Ok)
            throw WorkbookError(u"The import's temporary file can't be written: "_s + m_file.errorString());
    }
    void rewind()
    {
        m_file.flush();
        m_file.seek(0);
        m_stream.resetStatus();
    }
    bool read(SheetRow& row, int columns)
    {
        if (m_file.atEnd())
            return false;
        qint32 number = 0, filled = 0;
        m_stream >> number >> filled;
        row.number = number;
        row.cells.fill(QString(), columns);
        row.values.fill(QString(), columns);
        for (qint32 k = 0; k < filled; ++k) {
            qint16 c = 0;
            QString cell;
            bool same = true;
            m_stream >> c >> cell >> same;
            QString value = same ? cell : QString();
            if (!same)
                m_stream >> value;
            if (c >= 0 && c < columns) {
                row.cells[c] = std::move(cell);
                row.values[c] = std::move(value);
            }
        }
        if (m_stream.status() != QDataStream::Ok)
            throw WorkbookError(u"The import's temporary file can't be read back."_s);
        return true;
    }

private:
    QTemporaryFile m_file;
    QDataStream m_stream;
};

// Reads the whole sheet: the data rows go into the spool, and the file is checked to its end.
int spoolRows(const QString& file, Progress& progress, RowSpool& spool)
{
    SheetReader reader(file, importlayout::kLastColumn);
    SheetRow row;
    int expected = importlayout::kFirstDataRow;
    int count = 0;
    bool ended = false;
    while (reader.next(row)) {
        if (ended || row.number < expected)
            continue;
        if (row.number > expected || row.cell(importlayout::kSorszam).isEmpty()) {
            ended = true; // the data end before the first row without a serial number
            continue;
        }
        spool.write(row);
        ++count;
        ++expected;
        progress.setCaption(u"status"_s, u"Counting items in file: "_s + QString::number(count));
        if (count % 64 == 0)
            progress.keepAlive();
    }
    return count;
}


// Builds the rows of the product pass on a helper thread while the statements of the batch
// before run on the server. It only reads the spool and computes values; every statement stays
// on the calling thread. At most two built batches wait, so memory does not grow with the file.
// The serial number and category paths of each row are kept in a small file of their own for
// the category pass.
class RowBuilder {
public:
    RowBuilder(RowSpool& spool, int rows, const WarehouseKeywords& warehouses)
        : m_spool(spool), m_rows(rows), m_warehouses(warehouses)
    {
        if (!m_categories.open())
            throw WorkbookError(u"No temporary file for the import: "_s + m_categories.errorString());
        m_spool.rewind();
        m_thread = std::thread([this] { produce(); });
    }
    ~RowBuilder()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // The next batch of built rows; empty when all rows were handed out.
    std::vector<ImportRow> next()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_done; });
        if (m_error)
            std::rethrow_exception(m_error);
        if (m_ready.empty())
            return {};
        std::vector<ImportRow> batch = std::move(m_ready.front());
        m_ready.pop_front();
        m_changed.notify_all();
        return batch;
    }

    // The rows' serial numbers and category paths, after the last batch was handed out.
    bool readCategories(QString& sorszam, QString& paths)
    {
        if (!m_categoriesRewound) {
            m_thread.join();
            m_categories.flush();
            m_categories.seek(0);
            m_categoryStream.setDevice(&m_categories);
            m_categoriesRewound = true;
        }
        if (m_categories.atEnd())
            return false;
        m_categoryStream >> sorszam >> paths;
        return m_categoryStream.status() == QDataStream::Ok;
    }

private:
    void produce()
    {
        try {
            QDataStream categories(&m_categories);
            SheetRow row;
            std::vector<ImportRow> batch;
            for (int i = 0; i < m_rows && m_spool.read(row, importlayout::kLastColumn); ++i) {
                ImportRow built = BuildImportRow(row, m_warehouses);
                built.values = ProductValues(built);
                categories << built.sorszam << built.categories;
                batch.push_back(std::move(built));
                if (int(batch.size()) >= kImportBatchRows && !hand(batch))
                    return;
            }
            if (!batch.empty() && !hand(batch))
                return;
            if (categories.status() != QDataStream::Ok)
                throw WorkbookError(u"The import's temporary file can't be written."_s);
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
        }
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }
    // Queues a batch, waiting while two are queued; false when the run stopped.
    bool hand(std::vector<ImportRow>& batch)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready.size() < 2 || m_stop; });
        if (m_stop)
            return false;
        m_ready.push_back(std::move(batch));
        batch.clear();
        m_changed.notify_all();
        return true;
    }

    RowSpool& m_spool;
    int m_rows;
    const WarehouseKeywords& m_warehouses;
    QTemporaryFile m_categories;
    QDataStream m_categoryStream;
    bool m_categoriesRewound = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<ImportRow>> m_ready;
    bool m_done = false;
    bool m_stop = false;
    std::exception_ptr m_error;
};

} // namespace

ImportOutcome CleanImport(AppContext& ctx, const QString& file, Progress& progress, ImportLog log)
{
    ImportOutcome outcome;
    Prompter& prompter = ctx.prompter();
    if (file.isEmpty() || file == QStringView(importtext::kFilePlaceholder)) {
        prompter.message(QString::fromUtf16(importtext::kNoFile));
        outcome.status = ImportOutcome::Status::NoFile;
        return outcome;
    }
    int n = 0;
    std::unique_ptr<RowSpool> spool;
    try {
        spool = std::make_unique<RowSpool>();
        n = spoolRows(file, progress, *spool);
    } catch (const WorkbookError& e) {
        outcome.status = ImportOutcome::Status::Unreadable;
        outcome.error = e.message();
        prompter.message(u"The file can't be imported, nothing was changed:\r\r"_s + file + u"\r\r"_s + e.message());
        return outcome;
    }
    outcome.rows = n;
    const bool truncate = prompter.askYesNo(QString::fromUtf16(importtext::kTruncateQuestion), Prompter::DefaultButton::No);
    auto connection = ctx.openConnection();
    if (!connection) {
        outcome.status = ImportOutcome::Status::NotConnected;
        prompter.message(QString::fromUtf16(importtext::kFinished));
        return outcome;
    }
    ImportRun run(ctx, *connection, progress, log == ImportLog::EveryStatement);
    run.prepare();
    try {
        // Product pass: rows are built beside the statements of the batch before.
        RowBuilder builder(*spool, n, run.warehouses());
        int i = 0;
        for (std::vector<ImportRow> batch = builder.next(); !batch.empty(); batch = builder.next()) {
            for (ImportRow& row : batch) {
                ++i;
                progress.setCaption(u"status"_s, u"Currently importing product: "_s + QString::number(i) + u" of "_s
                                                     + QString::number(n));
                progress.setPercent(percentOf(i, n));
                if (i == 1 && truncate) {
                    run.truncateTables();
                    outcome.truncated = true;
                }
                run.addProduct(std::move(row));
            }
        }
        run.flushProducts();
        // Category pass.
        i = 0;
        QString sorszam, paths;
        while (i < n && builder.readCategories(sorszam, paths)) {
            ++i;
            progress.setCaption(u"status"_s, u"Creating Categories And Applying to Product ("_s + QString::number(i)
                                                 + u") Of ("_s + QString::number(n) + u")"_s);
            progress.setPercent(percentOf(i, n));
            if (!paths.isEmpty())
                run.addCategoryRow(sorszam, paths);
        }
        run.flushCategories();
    } catch (const WorkbookError& e) {
        outcome.error = e.message();
        prompter.message(e.message());
    }
    connection->disconnect();
    outcome.status = ImportOutcome::Status::Finished;
    outcome.imported = run.imported();
    outcome.failedStatements = run.failed();
    prompter.message(QString::fromUtf16(importtext::kFinished));
    return outcome;
}

} // namespace vornelda
