/*
 * Holds the product form's Record and moves it between the database and its stored form.
 * fieldTable lists 45 fields in one order: the 42 laptop_adatbazis columns, then the side values
 * fix_ar, valuta and raktaron, which are kept in other tables. Each entry ties a column to its
 * Record member and to the conversion applied on save. EditRecord fills a Record from the main row
 * and three side tables, readableRecord turns stored specs back into readable text, and
 * storedValues gives the save's 42 values. The companion table list drives copying a source
 * product's related rows to a clone key, moving them to a new id, and deleting them.
 */
#include "core/catalog/record.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/renderings.h"
#include "core/specs/serial.h"
#include "core/specs/specformat.h"
#include "core/specs/templates.h"

#include <array>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// "1" or "0" for a typed flag.
QString storedFlag(const QString& typed)
{
    return BoolToStr(StrToBool(typed));
}

// A money field ("HU|SK|CZ") with each part in its stored form.
QString storedMoney(const QString& typed)
{
    // Example: "100|200" is padded to three parts, so the result always has exactly two bars.
    return moneyParts(typed).join(QLatin1Char('|'));
}

// A field of the record: its column (or side value) and how the save stores what was typed
// into it (nullptr: as typed; the serial number is drawn by the save itself).
struct FieldOf {
    const char* column;
    QString Record::*member;
    QString (*stored)(const QString& typed);
};

const std::array<FieldOf, 45>& fieldTable()
{
    // The first 42 entries must stay in laptop_adatbazis column order, because recordColumns,
    // EditRecord and storedValues all index this table by positions 0 to 41. The side values must
    // stay after them.
    static const std::array<FieldOf, 45> table{{
        {"id", &Record::id, [](const QString&) { return QString(); }},
        {"sorszam", &Record::sorszam, nullptr},
        {"nagyraktar", &Record::nagyraktar, nullptr},
        {"beszerzesi_link", &Record::beszerzesi_link, nullptr},
        {"gyarto", &Record::gyarto, nullptr},
        {"product_number", &Record::product_number, nullptr},
        {"tipusmegnevezes", &Record::tipusmegnevezes, nullptr},
        {"nev", &Record::nev, nullptr},
        {"tipus", &Record::tipus, nullptr},
        {"processzor", &Record::processzor, Template_Processzor},
        {"kijelzo", &Record::kijelzo, Template_Kijelzo},
        {"memoria", &Record::memoria, Template_Memory},
        {"merevlemez", &Record::merevlemez, Template_Merevlemez},
        {"grafikus_kartya", &Record::grafikus_kartya, Template_GCard},
        {"optikai_meghajto", &Record::optikai_meghajto, [](const QString& v) { return Template(v, 11); }},
        {"wifi", &Record::wifi, [](const QString& v) { return Template(v, 10); }},
        {"usb", &Record::usb, [](const QString& v) { return Template_Numbered(v, 0); }},
        {"kartyaolvaso", &Record::kartyaolvaso, [](const QString& v) { return Template(v, 9); }},
        {"hdmi", &Record::hdmi, [](const QString& v) { return Template(v, 8); }},
        {"vga", &Record::vga, [](const QString& v) { return Template(v, 7); }},
        {"webkamera", &Record::webkamera, [](const QString& v) { return Template_Numbered(v, 1); }},
        {"esata", &Record::esata, [](const QString& v) { return Template(v, 6); }},
        {"express_card", &Record::expresscard, [](const QString& v) { return Template(v, 5); }},
        {"bluetooth", &Record::bluetooth, [](const QString& v) { return Template(v, 4); }},
        {"lan", &Record::lan, [](const QString& v) { return Template(v, 3); }},
        {"tv", &Record::tv, [](const QString& v) { return Template(v, 2); }},
        {"3g", &Record::haromg, [](const QString& v) { return Template(v, 1); }},
        {"ujjlenyomat_olvaso", &Record::ujjlenyomatolvaso, [](const QString& v) { return Template(v, 0); }},
        {"kulonlegessegek", &Record::kulonlegessegek, MagicQuotes},
        {"kiegeszitok", &Record::kiegeszitok, MagicQuotes},
        {"akkumulator", &Record::akkumulator, Template_Akkumulator},
        {"operacios_rendszer", &Record::operacios_rendszer, [](const QString& v) { return Template_Numbered(MagicQuotes(v), 2); }},
        {"garancia", &Record::garancia, MagicQuotes},
        {"status", &Record::status, MagicQuotes},
        {"netto_darabar", &Record::netto_darabar, MakeValidNumericValue_save},
        {"uj_netto_darabar", &Record::uj_netto_darabar, MakeValidNumericValue_save},
        {"tobbletnyeresegek", &Record::tobbletnyeresegek, storedMoney},
        {"kedvezmenyek", &Record::kedvezmenyek, storedMoney},
        {"published", &Record::publish, storedFlag},
        {"special", &Record::onspecial, storedFlag},
        {"billentyuzet", &Record::billentyuzet, [](const QString& v) { return Template(v, 12); }},
        {"extra_mezo", &Record::extra_mezo, MagicQuotes},
        {"fix_ar", &Record::fix_ar, nullptr},
        {"valuta", &Record::valuta, nullptr},
        {"raktaron", &Record::raktaron, nullptr},
    }};
    return table;
}

QString Record::*memberOf(const QString& column)
{
    for (const FieldOf& f : fieldTable()) {
        // Matching ignores case, so "FIX_AR" finds fix_ar; an unknown name gives a null member
        // pointer.
        if (column.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
            return f.member;
    }
    return nullptr;
}

// Runs the key statement and gives the keys in record order.
QStringList keysOf(Query& query, const QString& sql, const QString& column)
{
    query.exec(sql);
    // The keys come back in the order the server returned the rows.
    return query.columnValues(column);
}

QString uniqueText(int uniqueId)
{
    // Example: a unique id of -777 becomes the key text "-777".
    return QString::number(uniqueId);
}

} // namespace

QString* Record::field(const QString& column)
{
    QString Record::*m = memberOf(column);
    // This is null for a column outside the 45 fields; otherwise it points into this record.
    return m ? &(this->*m) : nullptr;
}

const QString* Record::field(const QString& column) const
{
    QString Record::*m = memberOf(column);
    return m ? &(this->*m) : nullptr;
}

const QStringList& recordColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        // Only the 42 table columns are listed; the three side values are listed by
        // recordSideFields.
        for (int i = 0; i < 42; ++i)
            c << QString::fromLatin1(fieldTable()[i].column);
        return c;
    }();
    return columns;
}

const QStringList& recordSideFields()
{
    static const QStringList fields{u"fix_ar"_s, u"valuta"_s, u"raktaron"_s};
    return fields;
}

bool isRecordFlagColumn(const QString& column)
{
    return column == QLatin1String("published") || column == QLatin1String("special");
}

Record NewRecord(AppContext& ctx)
{
    // A fresh record gets the next sorszam plus zero or default values. The id stays empty, and
    // every field not set here is empty.
    Record r;
    r.sorszam = GetNextSorszam(ctx);
    r.nagyraktar = u"0"_s;
    r.status = u"elérhetõ"_s;
    r.netto_darabar = u"0"_s;
    r.uj_netto_darabar = u"0"_s;
    r.tobbletnyeresegek = u"0|0|0"_s;
    r.kedvezmenyek = u"0|0|0"_s;
    r.fix_ar = u"0|0|0"_s;
    r.publish = u"0"_s;
    r.onspecial = u"0"_s;
    r.raktaron = u"0"_s;
    r.valuta = u"EUR"_s;
    r.billentyuzet = u"magyar"_s;
    return r;
}

bool EditRecord(Query& query, Prompter& prompter, const QString& id, Record& record)
{
    // This stays false when the main row is absent. The 42 fields then keep whatever the record
    // held, while the side values below are still reset and read.
    bool found = false;
    const QString rowSql = u"SELECT "_s + u"*"_s + u" "_s + u"FROM laptop_adatbazis "_s + u"WHERE id="_s
        + sqlQuote(id) + u";"_s;
    // Each read has its own try block, so a failing statement is reported and the following reads
    // still run.
    try {
        query.exec(rowSql);
        if (!query.isEmpty()) {
            query.first();
            found = true;
            for (int i = 0; i < 42; ++i) {
                const FieldOf& f = fieldTable()[i];
                const QString column = QString::fromLatin1(f.column);
                if (isRecordFlagColumn(column))
                    record.*f.member = BoolToStr(query.boolValue(column));
                else
                    record.*f.member = query.value(column);
            }
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    // A default is set before each side read, so a failure or a missing row leaves "0|0|0", "EUR"
    // or "0".
    record.fix_ar = u"0|0|0"_s;
    try {
        query.exec(u"SELECT * FROM fix_arak WHERE fix_product_id="_s + sqlQuote(id) + u" "_s
                   + u"AND fix_product_type_id='0';"_s);
        if (!query.isEmpty()) {
            query.first();
            // The three prices are joined in HU|SK|CZ order, the layout that moneyParts splits.
            record.fix_ar = query.value(u"fix_ar_hu"_s) + u"|"_s + query.value(u"fix_ar_sk"_s) + u"|"_s
                + query.value(u"fix_ar_cz"_s);
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    record.valuta = u"EUR"_s;
    try {
        query.exec(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_type_id='0' AND prod_val_product_id="_s
                   + sqlQuote(id) + u";"_s);
        if (!query.isEmpty()) {
            query.first();
            record.valuta = query.value(u"prod_val_valuta"_s);
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    record.raktaron = u"0"_s;
    try {
        query.exec(u"SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id="_s
                   + sqlQuote(id) + u";"_s);
        // Any matching row, one or many, marks the product as in stock.
        record.raktaron = query.isEmpty() ? u"0"_s : u"1"_s;
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    // The result reports only the main row; a failed side read does not change it.
    return found;
}

bool CloneRecord(AppContext& ctx, Query& query, const QString& id, Record& record)
{
    const bool found = EditRecord(query, ctx.prompter(), id, record);
    // The clone takes the context's unique id as its key and a fresh sorszam, even when the source
    // row was not found. Every other field, side values included, is the source's.
    record.id = uniqueText(ctx.unique_id);
    record.sorszam = GetNextSorszam(ctx);
    return found;
}

Record readableRecord(const Record& stored)
{
    // Only the spec fields are rebuilt; the money, flag and plain text fields stay in their stored
    // form.
    Record r = stored;
    r.processzor = Build_Processzor(stored.processzor);
    r.kijelzo = Build_Kijelzo(stored.kijelzo);
    r.memoria = Build_Memory(stored.memoria);
    r.merevlemez = Build_Merevlemez(stored.merevlemez);
    r.grafikus_kartya = build_GCard(stored.grafikus_kartya);
    r.akkumulator = Build_Akkumulator(stored.akkumulator);
    r.usb = Build_Numbered(stored.usb);
    r.webkamera = Build_Numbered(stored.webkamera);
    r.operacios_rendszer = Build_Numbered(stored.operacios_rendszer);
    for (QString Record::*m : {&Record::optikai_meghajto, &Record::wifi, &Record::kartyaolvaso, &Record::hdmi,
                               &Record::vga, &Record::esata, &Record::expresscard, &Record::bluetooth, &Record::lan,
                               &Record::tv, &Record::haromg, &Record::ujjlenyomatolvaso, &Record::billentyuzet})
        r.*m = Build(stored.*m);
    return r;
}

QStringList moneyParts(const QString& joined)
{
    // Parts past the third are dropped, so "1|2|3|4" keeps only 1, 2 and 3 for conversion.
    QStringList parts = joined.split(QLatin1Char('|'));
    while (parts.size() < 3)
        parts << QString();
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << MakeValidNumericValue_save(parts[i]).trimmed();
    return out;
}

QStringList storedValues(const Record& form)
{
    QStringList values;
    // The loop stops at the 42 table columns, so the side values never enter the save's list.
    const int columns = int(recordColumns().size());
    values.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        const FieldOf& f = fieldTable()[size_t(i)];
        values.append(f.stored ? f.stored(form.*f.member) : form.*f.member);
    }
    return values;
}

bool setRecordField(Record& record, const QString& column, const QString& text)
{
    // Side values are accepted too, since field() searches all 45 entries. A false result leaves
    // the record untouched.
    QString* f = record.field(column);
    if (!f)
        return false;
    *f = text;
    return true;
}

const QList<CompanionTable>& companionTables()
{
    // Each entry names the table, the column holding the product id, an optional kind column,
    // whether a move also filters on kind, the row key column, and the copy function. Entries
    // without a copy function are only moved and deleted, never cloned.
    static const QList<CompanionTable> tables = {
        {"product_categories", "prod_cat_product_id", "prod_cat_type_id", false, "prod_cat_id",
         [](const Query& row, const QString& clone) {
             // Each copy returns the values that follow the INSERT's empty first column, in order,
             // with the clone key at the place that table gives the product id.
             return QStringList{row.value(u"prod_cat_type_id"_s), clone, row.value(u"prod_cat_category_id"_s)};
         }},
        {"extra_jellemzo", "ex_product_id", "ex_product_type_id", false, "ex_id",
         [](const Query& row, const QString& clone) {
             return QStringList{row.value(u"ex_site"_s), row.value(u"ex_text"_s), u"0"_s, clone};
         }},
        {"modules", "mod_product_id", "mod_product_type_id", false, "mod_id",
         [](const Query& row, const QString& clone) {
             return QStringList{row.value(u"mod_position"_s), row.value(u"mod_box_caption"_s),
                                row.value(u"mod_box_caption_visible"_s), row.value(u"mod_text"_s), u"0"_s, clone};
         }},
        // Rows the side windows keep under the key: they move with the product and nothing
        // stays behind for the next record to inherit.
        {"modules_hu", "mod_product_id", nullptr, false, nullptr, nullptr},
        {"modules_sk", "mod_product_id", nullptr, false, nullptr, nullptr},
        {"modules_cz", "mod_product_id", nullptr, false, nullptr, nullptr},
        {"product_custom_fields", "pcf_product_id", "pcf_product_type_id", true, "pcf_id",
         [](const Query& row, const QString& clone) {
             return QStringList{row.value(u"pcf_cf_id"_s), row.value(u"pcf_product_type_id"_s),
                                row.value(u"pcf_name"_s), clone, row.value(u"pcf_site"_s)};
         }},
        {"product_blogs", "prod_blog_product_id", "prod_blog_product_type_id", true, "prod_blog_id",
         [](const Query& row, const QString& clone) {
             return QStringList{row.value(u"prod_blog_blog_id"_s), row.value(u"prod_blog_product_type_id"_s), clone,
                                row.value(u"prod_blog_title"_s)};
         }},
        {"jellemzok", "jell_gep_id", nullptr, false, nullptr, nullptr},
    };
    return tables;
}

const CompanionTable& companionTable(const QString& table)
{
    for (const CompanionTable& t : companionTables())
        if (table == QLatin1String(t.table))
            return t;
    // Any name outside the nine entries throws std::logic_error.
    throw std::logic_error("not a companion table: " + table.toStdString());
}

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// " AND <kind column>='0'" for a table with the kind column.
QString kindCondition(const CompanionTable& t)
{
    // Tables without a kind column get no extra condition.
    return t.kindColumn ? u" AND "_s + latin(t.kindColumn) + u"='0'"_s : QString();
}

// The row of a copied companion row: the newest under its key for the categories (whose
// copy reports a failure and goes on with the next row), the row itself for the others.
QString companionRowSql(const CompanionTable& t, const QString& key)
{
    // The row is looked up by its own key column, not by the product id.
    const QString sql = u"SELECT * FROM "_s + latin(t.table) + u" WHERE "_s + latin(t.key) + u"="_s + sqlQuote(key);
    // For the categories the statement adds ORDER BY and LIMIT 1, so at most one row is copied per
    // key.
    if (QLatin1String(t.table) == QLatin1String("product_categories"))
        return sql + u" ORDER BY "_s + latin(t.key) + u" DESC LIMIT 1;"_s;
    return sql + u";"_s;
}

// The keys of the source product's rows of a companion table.
QString companionKeysSql(const CompanionTable& t, const QString& sourceId)
{
    // Example: extra_jellemzo with source "5" gives "SELECT ex_id FROM extra_jellemzo WHERE
    // ex_product_type_id='0' AND ex_product_id='5';".
    QString owner = latin(t.productColumn) + u"="_s + sqlQuote(sourceId);
    if (t.kindColumn)
        owner = latin(t.kindColumn) + u"='0' AND "_s + owner;
    return u"SELECT "_s + latin(t.key) + u" FROM "_s + latin(t.table) + u" WHERE "_s + owner + u";"_s;
}

// The copy of the row the query stands on, under the clone key.
QString companionInsertSql(const CompanionTable& t, const Query& row, int uniqueId)
{
    // The first column always gets an empty text; the copy's values follow, each one quoted.
    QString insert = u"INSERT INTO "_s + latin(t.table) + u" VALUES (''"_s;
    for (const QString& value : t.copy(row, uniqueText(uniqueId)))
        insert += u", "_s + sqlQuote(value);
    return insert + u");"_s;
}

// Copies a source product's rows of a companion table to the clone: the keys of the source's
// rows, then for each key its row and an INSERT of the values the table's copy makes of it.
//   SELECT mod_id FROM modules WHERE mod_product_type_id='0' AND mod_product_id='5';
//   SELECT * FROM modules WHERE mod_id='3';
//   INSERT INTO modules VALUES ('', 'top', ..., '0', '-777');
// With `prompter` (the categories) a failure is reported and the next row is copied;
// without, the failure is thrown.
void copyCompanionRows(Query& query, const CompanionTable& t, const QString& sourceId, int uniqueId,
                       Prompter* prompter = nullptr)
{
    QStringList keys;
    try {
        // The keys are collected before any row is read, because every later exec replaces the
        // query's result.
        keys = keysOf(query, companionKeysSql(t, sourceId), latin(t.key));
    } catch (const SqlError& e) {
        if (!prompter)
            throw;
        Exception_Found(*prompter, e);
        return;
    }
    for (const QString& k : keys) {
        try {
            query.exec(companionRowSql(t, k));
            if (query.isEmpty())
                continue;
            query.first();
            // The INSERT text is built from the current row before exec runs, since exec replaces
            // that row.
            query.exec(companionInsertSql(t, query, uniqueId));
        } catch (const SqlError& e) {
            // Without a prompter the first failure leaves the loop, so the rows already inserted
            // for this table stay.
            if (!prompter)
                throw;
            Exception_Found(*prompter, e);
        }
    }
}

} // namespace

QString companionMoveSql(const CompanionTable& t, const QString& fromKey, const QString& toId)
{
    const QString column = latin(t.productColumn);
    // Example: product_blogs moved from "-777" to "42" gives "UPDATE product_blogs SET
    // prod_blog_product_id='42' WHERE prod_blog_product_id='-777' AND
    // prod_blog_product_type_id='0';". modules_hu has no kind column and product_categories has
    // kindOnMove false, so neither adds the kind filter.
    return u"UPDATE "_s + latin(t.table) + u" SET "_s + column + u"="_s + sqlQuote(toId) + u" WHERE "_s + column + u"="_s
        + sqlQuote(fromKey) + (t.kindOnMove ? kindCondition(t) : QString()) + u";"_s;
}

void CreateDummyCategories(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId)
{
    // Only the categories copy gets the prompter, so its failures are reported row by row instead
    // of thrown.
    copyCompanionRows(query, companionTable(u"product_categories"_s), sourceId, uniqueId, &prompter);
}

void CreateDummySiteSpecificProperties(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, companionTable(u"extra_jellemzo"_s), sourceId, uniqueId);
}

void CreateDummyModules(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, companionTable(u"modules"_s), sourceId, uniqueId);
}

void CreateDummyCustomFields(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, companionTable(u"product_custom_fields"_s), sourceId, uniqueId);
}

void CreateDummyBlogs(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, companionTable(u"product_blogs"_s), sourceId, uniqueId);
}

void CreateDummyCompanionRows(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId)
{
    // The categories go first and survive failures. The later tables throw, so a failure in one
    // skips every table after it.
    CreateDummyCategories(query, prompter, sourceId, uniqueId);
    for (const CompanionTable& t : companionTables())
        if (t.copy && QLatin1String(t.table) != QLatin1String("product_categories"))
            copyCompanionRows(query, t, sourceId, uniqueId);
}

void DeleteWithId(Query& query, Prompter& prompter, int uniqueId)
{
    const QString key = sqlQuote(uniqueText(uniqueId));
    for (const CompanionTable& t : companionTables()) {
        // Every table, copied or not, is cleared under the unique key, with a kind filter wherever
        // the table has a kind column.
        const QString sql = u"DELETE FROM "_s + latin(t.table) + u" WHERE "_s + latin(t.productColumn) + u"="_s + key
            + kindCondition(t) + u";"_s;
        // The first failed DELETE is reported by RunQuery and ends the loop, leaving the later
        // tables untouched.
        if (!RunQuery(prompter, query, sql))
            return;
    }
}

} // namespace vornelda
