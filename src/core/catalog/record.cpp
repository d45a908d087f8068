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

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

struct FieldOf {
    const char* column;
    QString Record::*member;
};

const std::array<FieldOf, 45>& fieldTable()
{
    static const std::array<FieldOf, 45> table{{
        {"id", &Record::id},
        {"sorszam", &Record::sorszam},
        {"nagyraktar", &Record::nagyraktar},
        {"beszerzesi_link", &Record::beszerzesi_link},
        {"gyarto", &Record::gyarto},
        {"product_number", &Record::product_number},
        {"tipusmegnevezes", &Record::tipusmegnevezes},
        {"nev", &Record::nev},
        {"tipus", &Record::tipus},
        {"processzor", &Record::processzor},
        {"kijelzo", &Record::kijelzo},
        {"memoria", &Record::memoria},
        {"merevlemez", &Record::merevlemez},
        {"grafikus_kartya", &Record::grafikus_kartya},
        {"optikai_meghajto", &Record::optikai_meghajto},
        {"wifi", &Record::wifi},
        {"usb", &Record::usb},
        {"kartyaolvaso", &Record::kartyaolvaso},
        {"hdmi", &Record::hdmi},
        {"vga", &Record::vga},
        {"webkamera", &Record::webkamera},
        {"esata", &Record::esata},
        {"express_card", &Record::expresscard},
        {"bluetooth", &Record::bluetooth},
        {"lan", &Record::lan},
        {"tv", &Record::tv},
        {"3g", &Record::haromg},
        {"ujjlenyomat_olvaso", &Record::ujjlenyomatolvaso},
        {"kulonlegessegek", &Record::kulonlegessegek},
        {"kiegeszitok", &Record::kiegeszitok},
        {"akkumulator", &Record::akkumulator},
        {"operacios_rendszer", &Record::operacios_rendszer},
        {"garancia", &Record::garancia},
        {"status", &Record::status},
        {"netto_darabar", &Record::netto_darabar},
        {"uj_netto_darabar", &Record::uj_netto_darabar},
        {"tobbletnyeresegek", &Record::tobbletnyeresegek},
        {"kedvezmenyek", &Record::kedvezmenyek},
        {"published", &Record::publish},
        {"special", &Record::onspecial},
        {"billentyuzet", &Record::billentyuzet},
        {"extra_mezo", &Record::extra_mezo},
        {"fix_ar", &Record::fix_ar},
        {"valuta", &Record::valuta},
        {"raktaron", &Record::raktaron},
    }};
    return table;
}

QString Record::*memberOf(const QString& column)
{
    for (const FieldOf& f : fieldTable()) {
        if (column.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
            return f.member;
    }
    return nullptr;
}

// Runs the key statement and gives the keys in record order.
QStringList keysOf(Query& query, const QString& sql, const QString& column)
{
    query.exec(sql);
    return query.columnValues(column);
}

QString uniqueText(int uniqueId)
{
    return QString::number(uniqueId);
}

} // namespace

QString* Record::field(const QString& column)
{
    QString Record::*m = memberOf(column);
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

Record NewRecord(AppContext& ctx)
{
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
    bool found = false;
    const QString rowSql = u"SELECT "_s + u"*"_s + u" "_s + u"FROM laptop_adatbazis "_s + u"WHERE id="_s
        + sqlQuote(id) + u";"_s;
    try {
        query.exec(rowSql);
        if (!query.isEmpty()) {
            query.first();
            found = true;
            for (int i = 0; i < 42; ++i) {
                const FieldOf& f = fieldTable()[i];
                const QString column = QString::fromLatin1(f.column);
                if (column == QLatin1String("published") || column == QLatin1String("special"))
                    record.*f.member = BoolToStr(query.boolValue(column));
                else
                    record.*f.member = query.value(column);
            }
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    record.fix_ar = u"0|0|0"_s;
    try {
        query.exec(u"SELECT * FROM fix_arak WHERE fix_product_id="_s + sqlQuote(id) + u" "_s
                   + u"AND fix_product_type_id='0';"_s);
        if (!query.isEmpty()) {
            query.first();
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
        record.raktaron = query.isEmpty() ? u"0"_s : u"1"_s;
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    return found;
}

bool CloneRecord(AppContext& ctx, Query& query, const QString& id, Record& record)
{
    const bool found = EditRecord(query, ctx.prompter(), id, record);
    record.id = uniqueText(ctx.unique_id);
    record.sorszam = GetNextSorszam(ctx);
    return found;
}

Record readableRecord(const Record& stored)
{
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

bool setRecordField(Record& record, const QString& column, const QString& text)
{
    QString* f = record.field(column);
    if (!f)
        return false;
    *f = text;
    return true;
}

void CreateDummyCategories(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId)
{
    QStringList keys;
    try {
        keys = keysOf(query,
                      u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_type_id='0' AND prod_cat_product_id="_s
                          + sqlQuote(sourceId) + u";"_s,
                      u"prod_cat_id"_s);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return;
    }
    for (const QString& key : keys) {
        try {
            query.exec(u"SELECT * FROM product_categories WHERE prod_cat_id="_s + sqlQuote(key) + u" "_s
                       + u"ORDER BY prod_cat_id DESC LIMIT 1;"_s);
            if (query.isEmpty())
                continue;
            query.first();
            const QString sql = u"INSERT INTO product_categories VALUES ("_s + u"''"_s + u", "_s
                + sqlQuote(query.value(u"prod_cat_type_id"_s)) + u", "_s + sqlQuote(uniqueText(uniqueId)) + u", "_s
                + sqlQuote(query.value(u"prod_cat_category_id"_s)) + u");"_s;
            query.exec(sql);
        } catch (const SqlError& e) {
            Exception_Found(prompter, e);
        }
    }
}

namespace {

// Copies a source product's rows of a companion table to the clone: the keys of the rows
// `owner` selects, then for each key its row and an INSERT of the values `copy` makes of it.
//   SELECT mod_id FROM modules WHERE <owner>;
//   SELECT * FROM modules WHERE mod_id='3';
//   INSERT INTO modules VALUES ('', 'top', ..., '0', '-777');
void copyCompanionRows(Query& query, const QString& table, const QString& key, const QString& owner,
                       const std::function<QStringList(const Query&)>& copy)
{
    const QStringList keys =
        keysOf(query, u"SELECT "_s + key + u" FROM "_s + table + u" WHERE "_s + owner + u";"_s, key);
    for (const QString& k : keys) {
        query.exec(u"SELECT * FROM "_s + table + u" WHERE "_s + key + u"="_s + sqlQuote(k) + u";"_s);
        if (query.isEmpty())
            continue;
        query.first();
        QString insert = u"INSERT INTO "_s + table + u" VALUES (''"_s;
        for (const QString& value : copy(query))
            insert += u", "_s + sqlQuote(value);
        query.exec(insert + u");"_s);
    }
}

} // namespace

void CreateDummySiteSpecificProperties(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, u"extra_jellemzo"_s, u"ex_id"_s,
                      u"ex_product_type_id='0' AND ex_product_id="_s + sqlQuote(sourceId), [&](const Query& row) {
                          return QStringList{row.value(u"ex_site"_s), row.value(u"ex_text"_s), u"0"_s,
                                             uniqueText(uniqueId)};
                      });
}

void CreateDummyModules(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, u"modules"_s, u"mod_id"_s,
                      u"mod_product_type_id='0' AND mod_product_id="_s + sqlQuote(sourceId), [&](const Query& row) {
                          return QStringList{row.value(u"mod_position"_s), row.value(u"mod_box_caption"_s),
                                             row.value(u"mod_box_caption_visible"_s), row.value(u"mod_text"_s),
                                             u"0"_s, uniqueText(uniqueId)};
                      });
}

void CreateDummyCustomFields(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, u"product_custom_fields"_s, u"pcf_id"_s,
                      u"pcf_product_type_id='0' AND pcf_product_id="_s + sqlQuote(sourceId), [&](const Query& row) {
                          return QStringList{row.value(u"pcf_cf_id"_s), row.value(u"pcf_product_type_id"_s),
                                             row.value(u"pcf_name"_s), uniqueText(uniqueId),
                                             row.value(u"pcf_site"_s)};
                      });
}

void CreateDummyBlogs(Query& query, const QString& sourceId, int uniqueId)
{
    copyCompanionRows(query, u"product_blogs"_s, u"prod_blog_id"_s,
                      u"prod_blog_product_type_id='0' AND prod_blog_product_id="_s + sqlQuote(sourceId),
                      [&](const Query& row) {
                          return QStringList{row.value(u"prod_blog_blog_id"_s),
                                             row.value(u"prod_blog_product_type_id"_s), uniqueText(uniqueId),
                                             row.value(u"prod_blog_title"_s)};
                      });
}

void CreateDummyCompanionRows(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId)
{
    CreateDummyCategories(query, prompter, sourceId, uniqueId);
    CreateDummySiteSpecificProperties(query, sourceId, uniqueId);
    CreateDummyModules(query, sourceId, uniqueId);
    CreateDummyCustomFields(query, sourceId, uniqueId);
    CreateDummyBlogs(query, sourceId, uniqueId);
}

void DeleteWithId(Query& query, Prompter& prompter, int uniqueId)
{
    const QString key = sqlQuote(uniqueText(uniqueId));
    const QStringList statements{
        u"DELETE FROM product_categories WHERE prod_cat_product_id="_s + key + u" "_s + u"AND prod_cat_type_id='0';"_s,
        u"DELETE FROM extra_jellemzo WHERE ex_product_id="_s + key + u" "_s + u"AND ex_product_type_id='0';"_s,
        u"DELETE FROM modules WHERE mod_product_id="_s + key + u" "_s + u"AND mod_product_type_id='0';"_s,
        // Rows the clone or the side windows may have left under the key as well: nothing
        // stays behind for the next record to inherit.
        u"DELETE FROM modules_hu WHERE mod_product_id="_s + key + u";"_s,
        u"DELETE FROM modules_sk WHERE mod_product_id="_s + key + u";"_s,
        u"DELETE FROM modules_cz WHERE mod_product_id="_s + key + u";"_s,
        u"DELETE FROM product_custom_fields WHERE pcf_product_id="_s + key + u" AND pcf_product_type_id='0';"_s,
        u"DELETE FROM product_blogs WHERE prod_blog_product_id="_s + key + u" AND prod_blog_product_type_id='0';"_s,
        u"DELETE FROM jellemzok WHERE jell_gep_id="_s + key + u";"_s,
    };
    for (const QString& sql : statements) {
        if (!RunQuery(prompter, query, sql))
            return;
    }
}

} // namespace vornelda
