#include "core/intake/spreadsheetimport.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/db/numberrule.h"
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
#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kIdStatement = u"SELECT LAST_INSERT_ID();"_s;
// Refused rows the final message names; the log has them all.
constexpr int kRefusalsShown = 10;

const char* const kLanguages[] = {"HU", "SK", "CZ"};

// "Importer finished!", and when not every row made it, how many did not and why.
QString finalMessage(const ImportOutcome& outcome, bool truncate)
{
    QString text = QString::fromUtf16(importtext::kFinished);
    if (outcome.refused > 0) {
        text += u"\r\r"_s + QString::number(outcome.refused) + u" of "_s + QString::number(outcome.rows)
            + u" rows were not imported:"_s;
        const int shown = std::min<int>(int(outcome.refusals.size()), kRefusalsShown);
        for (int k = 0; k < shown; ++k)
            text += u"\r"_s + outcome.refusals[k];
        if (outcome.refused > shown)
            text += u"\r... and "_s + QString::number(outcome.refused - shown)
                + u" more (their lines in the log start with \"ERROR - Row\")."_s;
    }
    if (truncate && !outcome.truncated && outcome.rows > 0)
        text += u"\r\rNo row could be imported, so the tables were not emptied."_s;
    if (outcome.failedStatements > 0)
        text += u"\r\r"_s + QString::number(outcome.failedStatements)
            + u" other statements failed (their lines in the log start with \"ERROR - \")."_s;
    return text;
}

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

// The run can't go on and the server undid what it wrote (or, with `unknown`, it is not
// known whether the final COMMIT was written).
struct RunUndone {
    QString reason;
    bool unknown = false;
};

class ImportRun {
public:
    ImportRun(AppContext& ctx, Connection& connection, Progress& progress, bool logAll)
        : m_ctx(ctx), m_connection(connection), m_query(connection), m_progress(progress), m_logAll(logAll)
    {
    }

    void prepare();
    void begin();
    void emptyTables();
    void refuse(const ImportRow& row);
    void addProduct(ImportRow row);
    void flushProducts();
    void addCategoryRow(const QString& sorszam, const QString& paths);
    void flushCategories();
    void commit();
    void rollback();

    int imported() const { return m_imported; }
    const WarehouseKeywords& warehouses() const { return m_warehouses; }
    const ColumnLimits& limits() const { return *m_limits; }
    int failed() const { return m_failed; }
    const QStringList& refusals() const { return m_refusals; }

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
    // A row that is not imported: its "ERROR - Row N, ..." line and the final message's list.
    void noteRefusal(int sheetRow, const QString& reason, const QString& statement)
    {
        const QString line = u"Row "_s + QString::number(sheetRow) + u", "_s + reason;
        m_refusals.append(line);
        m_progress.addLog(u"ERROR - "_s + line + u" "_s + statement);
    }
    // Runs a statement; false (with the server's message in `error`) when it fails. A lost
    // connection ends the run (ConnectionLostError), and so does a failure after which the
    // server no longer holds the run's transaction (RunUndone).
    bool tryExec(const QString& sql, QString* error = nullptr);
    // Inserts the rows, many per statement; when such a statement fails, row by row so that
    // only the rows that fail are lost. Gives each row's success (and the server's message).
    QVector<bool> insertRows(const QString& table, const QStringList& tuples, QStringList* errors = nullptr);
    // The tuples in groups that each make a statement the server accepts.
    QVector<std::pair<int, int>> statementGroups(const QStringList& tuples) const;
    QVector<QString> insertProducts(const std::vector<ImportRow>& rows, QStringList& errors);
    void checkTranslations(const QVector<Triple>& triples);
    QString categoryId(const QString& name, int level, const QString& parent);

    AppContext& m_ctx;
    Connection& m_connection;
    Query m_query;
    Progress& m_progress;
    bool m_logAll;
    WarehouseKeywords m_warehouses;
    const ColumnLimits* m_limits = nullptr;
    QStringList m_germanRetailers;
    bool m_consecutiveIds = false;
    qint64 m_idIncrement = 1;
    qint64 m_statementBytes = 4 * 1024 * 1024;
    std::vector<ImportRow> m_rows;
    QSet<Triple> m_knownTriples; // in the dictionary already (found or added by this run)
    QSet<Triple> m_uncheckedTriples; // the batch's triples whose check failed
    QHash<QString, QString> m_categoryIds; // name, level, parent -> cat_id
    struct CategoryRow {
        QString sorszam;
        QVector<QStringList> paths; // levels of each path
    };
    std::vector<CategoryRow> m_categoryRows;
    QString m_lastId; // the newest product of the run
    QStringList m_refusals;
    int m_imported = 0;
    int m_failed = 0;
};

bool ImportRun::tryExec(const QString& sql, QString* error)
{
    try {
        m_query.exec(sql);
        return true;
    } catch (const SqlError& e) {
        if (error)
            *error = e.message();
        if (!m_connection.inTransaction())
            return false;
    }
    // Some failures (a deadlock) make the server undo the whole transaction; the statements
    // after it would then be written one by one.
    QString open;
    try {
        Query q(m_connection);
        q.exec(u"SELECT @@in_transaction;"_s);
        open = q.value(0);
    } catch (const SqlError&) {
    }
    if (open != QLatin1String("1")) {
        rollback();
        throw RunUndone{u"The server ended the import's transaction when this statement failed: "_s + sql.left(300)};
    }
    return false;
}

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
    m_limits = &columnLimits(m_connection);
    // Several products per insert only where the server hands out consecutive ids to the rows
    // of one insert; elsewhere each product is inserted on its own. A statement stays well
    // within the largest the server accepts.
    try {
        m_query.exec(u"SELECT @@innodb_autoinc_lock_mode, @@auto_increment_increment, @@max_allowed_packet;"_s);
        m_consecutiveIds = m_query.value(0).toInt() <= 1;
        m_idIncrement = std::max<qint64>(1, m_query.value(1).toLongLong());
        m_statementBytes = std::clamp<qint64>(m_query.value(2).toLongLong() / 2, 64 * 1024, 8 * 1024 * 1024);
    } catch (const SqlError&) {
        m_consecutiveIds = false;
    }
}

void ImportRun::begin()
{
    const QString sql = u"START TRANSACTION;"_s;
    show(sql);
    try {
        m_connection.beginTransaction();
    } catch (const SqlError& e) {
        throw RunUndone{u"The import can't start its transaction: "_s + e.message()};
    }
    logIf(true, [&sql] { return sql; });
}

void ImportRun::commit()
{
    const QString sql = u"COMMIT;"_s;
    show(sql);
    try {
        m_connection.commit();
    } catch (const SqlError& e) {
        rollback();
        throw RunUndone{u"The server did not save the import: "_s + e.message()};
    } catch (const ConnectionLostError& e) {
        // Written or not: the run's newest product tells, seen from a new session.
        std::optional<bool> written;
        if (m_lastId.isEmpty())
            written = false;
        else if (auto other = m_ctx.openConnection()) {
            try {
                Query q(*other);
                q.exec(u"SELECT COUNT(*) FROM laptop_adatbazis WHERE id="_s + sqlQuote(m_lastId) + u";"_s);
                written = q.value(0) != QLatin1String("0");
            } catch (const SqlError&) {
            } catch (const ConnectionLostError&) {
            }
        }
        if (!written)
            throw RunUndone{u"The connection to the server was lost while the import was saved ("_s + e.message()
                                + u"); whether it was saved is not known."_s,
                            true};
        if (!*written)
            throw;
    }
    logIf(true, [&sql] { return sql; });
}

void ImportRun::rollback()
{
    try {
        m_connection.rollback();
    } catch (const SqlError&) {
    } catch (const ConnectionLostError&) {
    }
}

void ImportRun::emptyTables()
{
    // DELETE inside the transaction (TRUNCATE would commit at once): the tables' key counters
    // go on past the old rows, so rows that still name an old product never attach to a new one.
    for (const char* table : kImportTables) {
        const QString sql = u"DELETE FROM "_s + QString::fromLatin1(table) + u";"_s;
        show(sql);
        log(sql, tryExec(sql));
    }
}

void ImportRun::refuse(const ImportRow& row)
{
    noteRefusal(row.sheetRow, row.refusal, u"INSERT INTO laptop_adatbazis VALUES "_s + ProductValues(row) + u";"_s);
}

void ImportRun::addProduct(ImportRow row)
{
    if (row.values.isEmpty())
        row.values = ProductValues(row);
    m_rows.push_back(std::move(row));
    if (int(m_rows.size()) >= kImportInsertRows)
        flushProducts();
}

QVector<std::pair<int, int>> ImportRun::statementGroups(const QStringList& tuples) const
{
    QVector<std::pair<int, int>> groups;
    qint64 bytes = 0;
    for (int i = 0; i < tuples.size(); ++i) {
        const qint64 size = qint64(tuples[i].size()) * 3 + 2; // at most three bytes per UTF-16 unit
        if (groups.isEmpty() || bytes + size > m_statementBytes) {
            groups.append({i, i + 1});
            bytes = size;
        } else {
            groups.back().second = i + 1;
            bytes += size;
        }
    }
    return groups;
}

QVector<bool> ImportRun::insertRows(const QString& table, const QStringList& tuples, QStringList* errors)
{
    QVector<bool> ok(tuples.size(), false);
    if (errors)
        *errors = QStringList(tuples.size());
    const QString head = u"INSERT INTO "_s + table + u" VALUES "_s;
    for (const auto& [from, to] : statementGroups(tuples)) {
        if (to - from > 1 && tryExec(head + tuples.mid(from, to - from).join(u", "_s) + u";"_s)) {
            std::fill(ok.begin() + from, ok.begin() + to, true);
            continue;
        }
        for (int i = from; i < to; ++i)
            ok[i] = tryExec(head + tuples[i] + u";"_s, errors ? &(*errors)[i] : nullptr);
    }
    return ok;
}

QVector<QString> ImportRun::insertProducts(const std::vector<ImportRow>& rows, QStringList& errors)
{
    QVector<QString> ids(int(rows.size()));
    errors = QStringList(int(rows.size()));
    QStringList values;
    for (const ImportRow& r : rows)
        values.append(r.values);
    auto lastId = [this]() -> qint64 {
        if (!tryExec(kIdStatement)) {
            rollback();
            throw RunUndone{u"The server did not give the id of a new product."_s};
        }
        return m_query.value(0).toLongLong();
    };
    const QString head = u"INSERT INTO laptop_adatbazis VALUES "_s;
    for (const auto& [from, to] : statementGroups(values)) {
        if (m_consecutiveIds && to - from > 1 && tryExec(head + values.mid(from, to - from).join(u", "_s) + u";"_s)) {
            const qint64 first = lastId();
            for (int i = from; i < to; ++i)
                ids[i] = QString::number(first + (i - from) * m_idIncrement);
            continue;
        }
        for (int i = from; i < to; ++i)
            if (tryExec(head + values[i] + u";"_s, &errors[i]))
                ids[i] = QString::number(lastId());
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
        if (tryExec(sql)) {
            for (int i = 0; i < part.size(); ++i)
                if (m_query.value(i) == QLatin1String("1"))
                    m_knownTriples.insert(part[i]);
        } else {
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
    QStringList insertErrors;
    const QVector<QString> ids = insertProducts(m_rows, insertErrors);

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

    // The log, row by row in the order of the statements of one product.
    int f = 0, v = 0, s = 0;
    QSet<Triple> logged;
    for (int i = 0; i < ids.size(); ++i) {
        const ImportRow& r = m_rows[size_t(i)];
        const bool inserted = !ids[i].isEmpty();
        auto insert = [&r]() -> QString { return u"INSERT INTO laptop_adatbazis VALUES "_s + r.values + u";"_s; };
        if (!inserted) {
            // No id: nothing may be attached to another product.
            noteRefusal(r.sheetRow, u"the server refused the product: "_s + insertErrors[i], insert());
            continue;
        }
        if (m_logAll)
            show(insert());
        logIf(true, insert);
        ++m_imported;
        m_lastId = ids[i];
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
    if (!tryExec(lookup)) {
        log(u"Check for existing entry: "_s + lookup, false);
        return QString();
    }
    log(u"Check for existing entry: "_s + lookup);
    id = m_query.value(0);
    if (id.isEmpty()) {
        const QString insert = u"INSERT INTO categories VALUES ('', "_s + sqlQuote(name) + u", "_s
            + sqlQuote(QString::number(level)) + u", "_s + sqlQuote(parent) + u");"_s;
        show(insert);
        if (!tryExec(insert)) {
            log(insert, false);
            return QString();
        }
        log(insert);
        if (!tryExec(lookup)) {
            log(u"Getting category unique id: "_s + lookup, false);
            return QString();
        }
        log(u"Getting category unique id: "_s + lookup);
        id = m_query.value(0);
    }
    if (!id.isEmpty())
        m_categoryIds.insert(key, id);
    return id;
}

void ImportRun::addCategoryRow(const QString& sorszam, const QString& paths)
{
    CategoryRow row;
    row.sorszam = sorszam;
    row.paths = CategoryPaths(paths);
    m_categoryRows.push_back(std::move(row));
    if (int(m_categoryRows.size()) >= kImportInsertRows)
        flushCategories();
}

void ImportRun::flushCategories()
{
    if (m_categoryRows.empty())
        return;
    // The newest product of each serial number, as the server compares them: one statement per
    // batch of rows (the server tries the CASE's branches one by one).
    const int rows = int(m_categoryRows.size());
    QVector<QString> productOfRow(rows);
    QVector<bool> lookupOk(rows, true);
    for (int from = 0; from < rows; from += kImportBatchRows) {
        const int to = std::min(rows, from + kImportBatchRows);
        QStringList serials;
        QSet<QString> seenSerials;
        for (int i = from; i < to; ++i) {
            const CategoryRow& r = m_categoryRows[size_t(i)];
            if (!r.paths.isEmpty() && !seenSerials.contains(r.sorszam)) {
                seenSerials.insert(r.sorszam);
                serials.append(r.sorszam);
            }
        }
        if (serials.isEmpty())
            continue;
        QString cases = u"CASE"_s;
        for (int i = 0; i < serials.size(); ++i)
            cases += u" WHEN sorszam="_s + sqlQuote(serials[i]) + u" THEN "_s + QString::number(i);
        cases += u" END"_s;
        const QString sql = u"SELECT "_s + cases + u" AS n, MAX(id) AS id FROM laptop_adatbazis WHERE sorszam IN ("_s
            + sqlQuoteList(serials) + u") GROUP BY n;"_s;
        const bool ok = tryExec(sql);
        QHash<QString, QString> productOf;
        for (m_query.first(); ok && !m_query.eof(); m_query.next()) {
            const int n = m_query.value(0).toInt();
            if (n >= 0 && n < serials.size())
                productOf.insert(serials[n], m_query.value(1));
        }
        for (int i = from; i < to; ++i) {
            productOfRow[i] = productOf.value(m_categoryRows[size_t(i)].sorszam);
            lookupOk[i] = ok;
        }
    }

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
                logIf(lookupOk[i], [&r]() -> QString {
                    return u"Getting Product unique id: SELECT id FROM laptop_adatbazis WHERE sorszam="_s + sqlQuote(r.sorszam)
                        + u" ORDER BY id DESC LIMIT 1;"_s;
                });
                const QString& product = productOfRow[i];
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
        checkOk = tryExec(sql);
        for (m_query.first(); checkOk && !m_query.eof(); m_query.next())
            existing.insert(m_query.value(0).trimmed() + QChar(0x1f) + m_query.value(1).trimmed());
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

// Reads the whole sheet: the data rows go into the spool, and the file is checked to its end
// and refused when it is not in the import layout.
int spoolRows(const QString& file, Progress& progress, RowSpool& spool)
{
    using namespace importlayout;
    SheetReader reader(file, kLastColumn);
    SheetRow row;
    int expected = kFirstDataRow;
    int count = 0;
    bool ended = false;
    bool productRow = false; // a data row with a manufacturer, a product number and a name
    while (reader.next(row)) {
        if (ended || row.number < expected)
            continue;
        if (row.number > expected || row.cell(kSorszam).isEmpty()) {
            ended = true; // the data end before the first row without a serial number
            continue;
        }
        spool.write(row);
        productRow = productRow
            || (!row.cell(kManufacturer).trimmed().isEmpty() && !row.cell(kProductNumber).trimmed().isEmpty()
                && !row.cell(kName).trimmed().isEmpty());
        ++count;
        ++expected;
        progress.setCaption(u"status"_s, u"Counting items in file: "_s + QString::number(count));
        if (count % 64 == 0)
            progress.keepAlive();
    }
    const QString sheet = u"The sheet \""_s + reader.sheetName() + u"\" is not in the import layout: "_s;
    if (reader.widestColumn() < kNetPrice)
        throw WorkbookError(sheet + u"its rows end at column "_s + QString::number(reader.widestColumn())
                            + u", before the net price column ("_s + QString::number(kNetPrice) + u")."_s);
    if (count > 0 && !productRow)
        throw WorkbookError(sheet + u"no row has a manufacturer (column "_s + QString::number(kManufacturer)
                            + u"), a product number (column "_s + QString::number(kProductNumber)
                            + u") and a name (column "_s + QString::number(kName) + u")."_s);
    return count;
}

// Why a row can't be written: the first of its values that does not fit its column, as
// "column 7: A gyarto legfeljebb 255 karakter lehet (most 300)."; empty when all fit. Every
// value the row writes is checked: the product row, the fixed prices, the translations, the
// category names and levels.
class RowCheck {
public:
    explicit RowCheck(const ColumnLimits& limits)
    {
        const QString product = u"laptop_adatbazis"_s;
        const QStringList columns = limits.columns(product);
        for (size_t k = 0; k < m_product.size(); ++k) {
            if (int(k) + 1 >= columns.size())
                continue;
            m_product[k] = limits.find(product, columns[int(k) + 1]);
            m_productNumbers[k] = productNumberField(limits, columns[int(k) + 1]);
        }
        static const char* const fixedPrices[] = {"fix_ar_hu", "fix_ar_sk", "fix_ar_cz"};
        for (int i = 0; i < 3; ++i) {
            const QString column = QString::fromLatin1(fixedPrices[i]);
            m_fixedPrices[size_t(i)] = limits.find(u"fix_arak"_s, column);
            m_fixedPriceNumbers[size_t(i)] = productNumberField(limits, column);
        }
        m_text = limits.find(u"laptop_adatbazis_forditasok"_s, u"szocikk"_s);
        m_translation = limits.find(u"laptop_adatbazis_forditasok"_s, u"forditas"_s);
        m_categoryName = limits.find(u"categories"_s, u"cat_category_name"_s);
        m_categoryLevel = limits.find(u"categories"_s, u"cat_category_level"_s);
    }

    QString refusal(const ImportRow& row) const
    {
        using namespace importlayout;
        for (size_t k = 0; k < row.adat.size(); ++k)
            if (auto why = check(m_product[k], m_productNumbers[k], row.adat[k]))
                return at(QString::fromLatin1(kProductSources[k]), *why);
        for (size_t i = 0; i < 3; ++i)
            if (auto why = check(m_fixedPrices[i], m_fixedPriceNumbers[i], row.fixedPrices[i]))
                return at(QString::number(kFixedPrices[i]), *why);
        for (int k = 0; k < 4; ++k) {
            const auto& triple = row.translations[size_t(k)];
            if (triple[0].isEmpty())
                continue;
            if (auto why = check(m_text, triple[0]))
                return at(QString::number(kTranslations[k]), *why);
            for (int l = 1; l < 3; ++l)
                if (auto why = check(m_translation, triple[size_t(l)]))
                    return at(QString::number(kTranslations[k] + l), *why);
        }
        for (const QStringList& levels : CategoryPaths(row.categories))
            for (int z = 0; z < levels.size(); ++z) {
                const QString where = QString::number(kCategories) + u", level "_s + QString::number(z + 1);
                if (auto why = check(m_categoryName, levels[z]))
                    return at(where, *why);
                if (auto why = check(m_categoryLevel, QString::number(z)))
                    return at(where, *why);
            }
        return QString();
    }

private:
    static QString at(const QString& columns, const QString& why) { return u"column "_s + columns + u": "_s + why; }
    // Columns the database does not have pass: the statement fails on them anyway.
    static std::optional<QString> check(const ColumnLimit* column, const QString& value)
    {
        return column ? checkValue(*column, value, column->column) : std::nullopt;
    }
    // A number column also has to hold a number its field can hold (finite, no letters, a
    // meaningful sign, three parts for the per-shop amounts), which the column check alone
    // would let through as text.
    static std::optional<QString> check(const ColumnLimit* column, const std::optional<NumberField>& number,
                                        const QString& value)
    {
        if (number) {
            const NumberCheck checked = checkNumber(*number, value);
            if (!checked.accepted())
                return checked.refusal;
        }
        return check(column, value);
    }

    std::array<const ColumnLimit*, 41> m_product{};
    std::array<std::optional<NumberField>, 41> m_productNumbers{};
    std::array<const ColumnLimit*, 3> m_fixedPrices{};
    std::array<std::optional<NumberField>, 3> m_fixedPriceNumbers{};
    const ColumnLimit* m_text = nullptr;
    const ColumnLimit* m_translation = nullptr;
    const ColumnLimit* m_categoryName = nullptr;
    const ColumnLimit* m_categoryLevel = nullptr;
};

// Builds and checks the rows of the product pass on a helper thread while the statements of
// the batch before run on the server. It only reads the spool and computes values; every
// statement stays on the calling thread. At most two built batches wait, so memory does not grow with the file.
// The serial number and category paths of each row are kept in a small file of their own for
// the category pass.
class RowBuilder {
public:
    RowBuilder(RowSpool& spool, int rows, const WarehouseKeywords& warehouses, const ColumnLimits& limits)
        : m_spool(spool), m_rows(rows), m_warehouses(warehouses), m_check(limits)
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
                built.refusal = m_check.refusal(built);
                // A refused row creates no category either.
                categories << built.sorszam << (built.refusal.isEmpty() ? built.categories : QString());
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
    RowCheck m_check;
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
    try {
        run.prepare();
        run.begin();
        // Product pass: rows are built and checked beside the statements of the batch before.
        RowBuilder builder(*spool, n, run.warehouses(), run.limits());
        int i = 0;
        for (std::vector<ImportRow> batch = builder.next(); !batch.empty(); batch = builder.next()) {
            for (ImportRow& row : batch) {
                ++i;
                progress.setCaption(u"status"_s, u"Currently importing product: "_s + QString::number(i) + u" of "_s
                                                     + QString::number(n));
                progress.setPercent(percentOf(i, n));
                if (!row.refusal.isEmpty()) {
                    run.refuse(row);
                    continue;
                }
                // Emptied before the first row that can be imported.
                if (truncate && !outcome.truncated) {
                    run.emptyTables();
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
        if (outcome.truncated && run.imported() == 0) {
            run.rollback(); // not one product: the catalogue stays as it was
            outcome.truncated = false;
        } else {
            run.commit();
        }
        outcome.status = ImportOutcome::Status::Finished;
    } catch (const ConnectionLostError& e) {
        outcome.status = ImportOutcome::Status::Undone;
        outcome.error = u"The connection to the server was lost ("_s + e.message() + u")."_s;
    } catch (const RunUndone& e) {
        outcome.status = e.unknown ? ImportOutcome::Status::NotKnown : ImportOutcome::Status::Undone;
        outcome.error = e.reason;
    } catch (const WorkbookError& e) {
        run.rollback();
        outcome.status = ImportOutcome::Status::Undone;
        outcome.error = e.message();
    }
    connection->disconnect();
    outcome.imported = run.imported();
    outcome.failedStatements = run.failed();
    outcome.refusals = run.refusals();
    outcome.refused = int(outcome.refusals.size());
    switch (outcome.status) {
    case ImportOutcome::Status::Undone:
        outcome.imported = 0;
        outcome.truncated = false;
        prompter.message(u"The import stopped and was undone, nothing was changed:\r\r"_s + outcome.error);
        break;
    case ImportOutcome::Status::NotKnown:
        prompter.message(u"The import stopped:\r\r"_s + outcome.error);
        break;
    default:
        prompter.message(finalMessage(outcome, truncate));
        break;
    }
    return outcome;
}

} // namespace vornelda
