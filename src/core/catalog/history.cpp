#include "core/catalog/history.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/db/connection.h"
#include "core/db/versioning.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kMomentFormat = u"'%Y-%m-%d %H:%i:%s.%f'"_s;

// One stored row of a versioned table: when it began and ended ("" while it is current), its
// key and the values the history compares.
struct TimedRow {
    QString start;
    QString end;
    qint64 key = 0;
    QStringList values;
    bool aliveAt(const QString& moment) const { return start <= moment && (end.isEmpty() || moment < end); }
};

// One of the tables that make a product, as the history and the restore read it.
struct SideTable {
    QString table;
    QString key;
    QStringList columns; // the values compared and written again
    QString owner;       // the condition naming the product's rows ("%1" is the quoted id)
    // The values of a positional INSERT of one row: "%id" the quoted id, "%values" the quoted
    // `columns` (the key '' asks the server for the next one).
    QString insertValues;
};

const SideTable& productTable()
{
    static const SideTable t{u"laptop_adatbazis"_s, u"id"_s, recordColumns().mid(1), u"id=%1"_s, u"%id, %values"_s};
    return t;
}

const QList<SideTable>& sideTables()
{
    static const QList<SideTable> tables{
        {u"fix_arak"_s, u"fix_id"_s, {u"fix_ar_hu"_s, u"fix_ar_sk"_s, u"fix_ar_cz"_s},
         u"fix_product_id=%1 AND fix_product_type_id='0'"_s, u"'', %id, '0', %values"_s},
        {u"product_valuta"_s, u"prod_val_id"_s, {u"prod_val_valuta"_s},
         u"prod_val_product_type_id='0' AND prod_val_product_id=%1"_s, u"'', '0', %id, %values"_s},
        {u"product_raktaron"_s, u"prod_rak_id"_s, {}, u"prod_rak_product_type_id='0' AND prod_rak_product_id=%1"_s,
         u"'', '0', %id"_s},
        {u"product_categories"_s, u"prod_cat_id"_s, {u"prod_cat_category_id"_s},
         u"prod_cat_type_id='0' AND prod_cat_product_id=%1"_s, u"'', '0', %id, %values"_s},
    };
    return tables;
}

QStringList rowValues(const Query& query, int recNo, const QStringList& columns)
{
    QStringList values;
    for (const QString& c : columns)
        values << (isRecordFlagColumn(c) ? BoolToStr(query.boolValue(recNo, c)) : query.value(recNo, c));
    return values;
}

// Every row the table ever held for the product, oldest first.
QList<TimedRow> timedRows(Query& query, const SideTable& t, const QString& qid)
{
    QString columns = t.key;
    for (const QString& c : t.columns)
        columns += u", "_s + sqlIdentifier(c);
    query.exec(u"SELECT "_s + columns
               + u", DATE_FORMAT(ROW_START, "_s + kMomentFormat + u") AS history_start, "_s
               + u"IF(ROW_END > NOW(6), '', DATE_FORMAT(ROW_END, "_s + kMomentFormat + u")) AS history_end FROM "_s
               + t.table + u" FOR SYSTEM_TIME ALL WHERE "_s + t.owner.arg(qid) + u" ORDER BY ROW_START, "_s + t.key
               + u";"_s);
    QList<TimedRow> rows;
    for (int r = 1; r <= query.recordCount(); ++r)
        rows.append({query.value(r, u"history_start"_s), query.value(r, u"history_end"_s),
                     query.value(r, t.key).toLongLong(), rowValues(query, r, t.columns)});
    return rows;
}

// The rows of the table alive at a moment, in key order.
QList<const TimedRow*> aliveAt(const QList<TimedRow>& rows, const QString& moment)
{
    QList<const TimedRow*> alive;
    for (const TimedRow& row : rows)
        if (row.aliveAt(moment))
            alive.append(&row);
    std::sort(alive.begin(), alive.end(), [](const TimedRow* a, const TimedRow* b) { return a->key < b->key; });
    return alive;
}

// The names of the fields a version lists after the product's columns.
const QStringList& sideFieldNames()
{
    static const QStringList names{u"fix_ar_hu"_s, u"fix_ar_sk"_s, u"fix_ar_cz"_s, u"valuta"_s, u"raktaron"_s,
                                   u"categories"_s};
    return names;
}

// A product at one moment: whether its row existed and every field's value.
struct ProductState {
    bool exists = false;
    QStringList values;
};

} // namespace

QList<ProductVersion> ProductHistory(Query& query, const QString& id)
{
    const QString qid = sqlQuote(id);
    const QList<TimedRow> product = timedRows(query, productTable(), qid);
    QList<QList<TimedRow>> sides;
    for (const SideTable& t : sideTables())
        sides.append(timedRows(query, t, qid));

    // The names of the categories the product ever had (a category removed since shows its id).
    QStringList categoryIds;
    for (const TimedRow& row : sides[3])
        if (!categoryIds.contains(row.values[0]))
            categoryIds << row.values[0];
    QHash<QString, QString> categoryNames;
    if (!categoryIds.isEmpty()) {
        query.exec(u"SELECT cat_id, cat_category_name FROM categories WHERE cat_id IN ("_s + sqlQuoteList(categoryIds)
                   + u");"_s);
        for (int r = 1; r <= query.recordCount(); ++r)
            categoryNames.insert(query.value(r, u"cat_id"_s), query.value(r, u"cat_category_name"_s));
    }

    // Every moment a row of the product began or ended.
    std::set<QString> moments;
    const auto addMoments = [&moments](const QList<TimedRow>& rows) {
        for (const TimedRow& row : rows) {
            moments.insert(row.start);
            if (!row.end.isEmpty())
                moments.insert(row.end);
        }
    };
    addMoments(product);
    for (const QList<TimedRow>& rows : sides)
        addMoments(rows);

    const QStringList names = productTable().columns + sideFieldNames();
    auto stateAt = [&](const QString& moment) {
        ProductState s;
        const QList<const TimedRow*> row = aliveAt(product, moment);
        s.exists = !row.isEmpty();
        s.values = s.exists ? row.last()->values : QStringList(productTable().columns.size(), QString());
        const QList<const TimedRow*> fixed = aliveAt(sides[0], moment);
        s.values += fixed.isEmpty() ? QStringList(3, QString()) : fixed.last()->values; // the newest row counts
        const QList<const TimedRow*> currency = aliveAt(sides[1], moment);
        s.values << (currency.isEmpty() ? QString() : currency.last()->values[0]);
        s.values << (aliveAt(sides[2], moment).isEmpty() ? u"0"_s : u"1"_s);
        // A set: in the order of the categories' ids, whatever order the rows were written in.
        QList<const TimedRow*> assigned = aliveAt(sides[3], moment);
        std::stable_sort(assigned.begin(), assigned.end(), [](const TimedRow* a, const TimedRow* b) {
            return a->values[0].toLongLong() < b->values[0].toLongLong();
        });
        QStringList categories;
        for (const TimedRow* c : assigned)
            categories << categoryNames.value(c->values[0], c->values[0]);
        s.values << categories.join(u", "_s);
        return s;
    };

    // Before the product was added and after it was deleted: no value, and not in stock.
    QStringList blank(names.size(), QString());
    blank[names.indexOf(u"raktaron"_s)] = u"0"_s;
    QList<ProductVersion> versions;
    ProductState previous{false, blank};
    for (const QString& moment : moments) {
        const ProductState state = stateAt(moment);
        if (!state.exists) {
            if (previous.exists)
                versions.prepend({moment, true, {}});
        } else {
            const QList<FieldChange> changes = changedFields(names, previous.values, state.values);
            if (!changes.isEmpty() || !previous.exists)
                versions.prepend({moment, false, changes});
        }
        previous = state;
        if (!state.exists)
            previous.values = blank;
    }
    return versions;
}

std::optional<QString> historyMoment(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2})(\\.\\d{1,6})?$"_s);
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    if (!QDateTime::fromString(m.captured(1), u"yyyy-MM-dd HH:mm:ss"_s).isValid())
        return std::nullopt;
    return m.captured(1) + m.captured(2);
}

namespace {

// The product's rows of every table, as they are now or as they were at a moment.
struct StoredProduct {
    bool exists = false;
    QStringList row;             // the product's columns after id
    QList<QList<QStringList>> sides; // per side table: the values of its rows, in key order
};

StoredProduct readProduct(Query& query, const QString& qid, const QString& asOf)
{
    StoredProduct p;
    query.exec(u"SELECT * FROM laptop_adatbazis "_s + asOf + u"WHERE id="_s + qid + u";"_s);
    p.exists = !query.isEmpty();
    if (p.exists)
        p.row = rowValues(query, 1, productTable().columns);
    for (const SideTable& t : sideTables()) {
        query.exec(u"SELECT * FROM "_s + t.table + u" "_s + asOf + u"WHERE "_s + t.owner.arg(qid) + u" ORDER BY "_s
                   + t.key + u";"_s);
        QList<QStringList> rows;
        for (int r = 1; r <= query.recordCount(); ++r)
            rows.append(rowValues(query, r, t.columns));
        p.sides.append(rows);
    }
    return p;
}

// The statement that inserts one row of the table for the product.
QString insertRow(const SideTable& t, const QString& qid, const QStringList& values)
{
    QString row = t.insertValues;
    row.replace(u"%id"_s, qid);
    QStringList quoted;
    for (const QString& v : values)
        quoted << sqlQuote(v);
    row.replace(u"%values"_s, quoted.join(u", "_s));
    return u"INSERT INTO "_s + t.table + u" VALUES ("_s + row + u");"_s;
}

} // namespace

RestoreResult RestoreProduct(Query& query, Prompter& prompter, const QString& id, const QString& moment)
{
    const QString qid = sqlQuote(id);
    StoredProduct then;
    StoredProduct now;
    try {
        then = readProduct(query, qid, u"FOR SYSTEM_TIME AS OF TIMESTAMP "_s + sqlQuote(moment) + u" "_s);
        if (!then.exists)
            return RestoreResult::NotThen;
        now = readProduct(query, qid, QString());
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return RestoreResult::Failed;
    }

    ChangeInstant instant(query);
    try {
        query.connection().beginTransaction();
        const QStringList& columns = productTable().columns;
        if (now.exists) {
            QStringList assignments;
            for (qsizetype i = 0; i < columns.size(); ++i)
                assignments << sqlIdentifier(columns[i]) + u"="_s + sqlQuote(then.row[i]);
            query.exec(u"UPDATE laptop_adatbazis SET "_s + assignments.join(u", "_s) + u" WHERE id="_s + qid + u";"_s);
        } else {
            query.exec(insertRow(productTable(), qid, then.row));
        }
        for (qsizetype t = 0; t < sideTables().size(); ++t) {
            if (then.sides[t] == now.sides[t])
                continue;
            const SideTable& side = sideTables()[t];
            query.exec(u"DELETE FROM "_s + side.table + u" WHERE "_s + side.owner.arg(qid) + u";"_s);
            for (const QStringList& values : then.sides[t])
                query.exec(insertRow(side, qid, values));
        }
        query.exec(u"SELECT a_id FROM a_betu WHERE a_product_id="_s + qid + u" ORDER BY a_id DESC LIMIT 1;"_s);
        if (query.isEmpty())
            query.exec(u"INSERT INTO a_betu VALUES ('', "_s + qid + u");"_s);
        query.connection().commit();
    } catch (const SqlError& e) {
        try {
            query.connection().rollback();
        } catch (const SqlError&) {
        }
        Exception_Found(prompter, e);
        return RestoreResult::Failed;
    }
    return RestoreResult::Restored;
}

QList<FieldChange> RecordChanges(Query& query, Prompter& prompter, const Record& loaded)
{
    Record stored;
    if (!EditRecord(query, prompter, loaded.id, stored))
        return {{u"product"_s, u"stored"_s, u"deleted"_s}};
    const QStringList names = recordColumns().mid(1) + recordSideFields();
    QStringList before;
    QStringList now;
    for (const QString& name : names) {
        before << *loaded.field(name);
        now << *stored.field(name);
    }
    return changedFields(names, before, now);
}

} // namespace vornelda
