#pragma once

// One product as the record commands hand it to the editor, and the routines that fill it:
// a new record's defaults, a stored product (Edit) and a copy of one (Clone, with its
// companion rows copied under the run's clone key).

#include <QList>
#include <QString>
#include <QStringList>

namespace vornelda {

class AppContext;
class Prompter;
class Query;

// The record buffer: the columns of laptop_adatbazis in table order, then the three fixed
// prices joined by "|" (hu, sk, cz), the currency and the in-stock flag ("1"/"0").
struct Record {
    QString id, sorszam, nagyraktar, beszerzesi_link, gyarto, product_number, tipusmegnevezes, nev, tipus;
    QString processzor, kijelzo, memoria, merevlemez, grafikus_kartya, optikai_meghajto, wifi, usb;
    QString kartyaolvaso, hdmi, vga, webkamera, esata, expresscard, bluetooth, lan, tv, haromg;
    QString ujjlenyomatolvaso, kulonlegessegek, kiegeszitok, akkumulator, operacios_rendszer, garancia;
    QString status, netto_darabar, uj_netto_darabar, tobbletnyeresegek, kedvezmenyek, publish, onspecial;
    QString fix_ar, valuta, billentyuzet, extra_mezo, raktaron;

    // The field holding a column of laptop_adatbazis ("3g", "express_card", "published" ...)
    // or one of the three side values ("fix_ar", "valuta", "raktaron"); nullptr for any other
    // name. Names compare ignoring letter case.
    QString* field(const QString& column);
    const QString* field(const QString& column) const;
};

// The columns of laptop_adatbazis in table order, and the side values after them: the names
// Record::field knows.
const QStringList& recordColumns();
const QStringList& recordSideFields();
// Whether a column of laptop_adatbazis is a flag the record holds as "1" or "0" ("published",
// "special"), read with Query::boolValue.
bool isRecordFlagColumn(const QString& column);

// The defaults of a new record; the serial number is the next free one.
Record NewRecord(AppContext& ctx);

// Fills `record` from the stored product: its row, fixed prices ("0|0|0" when none), currency
// ("EUR" when none) and stock flag. A failing statement is reported and its fields keep what
// they held. False when the product row could not be read or does not exist.
bool EditRecord(Query& query, Prompter& prompter, const QString& id, Record& record);
// The same, with the clone key as id and a new serial number.
bool CloneRecord(AppContext& ctx, Query& query, const QString& id, Record& record);

// The record as the editor shows a stored product: every component field in its readable
// rendering, the other fields unchanged. Throws SpecFormatError for a malformed spec text.
Record readableRecord(const Record& stored);

// The values of the columns of laptop_adatbazis as the save writes them, in column order:
// each typed field through its template or normalisation (the id empty, the serial number as
// typed). Throws SpecFormatError for a spec text the templates cannot read.
QStringList storedValues(const Record& form);
// The three parts of a money field joined by "|" ("HU|SK|CZ"), each in its stored form.
QStringList moneyParts(const QString& joined);

// Sets a field by column name (Record::field) from a typed text; false for an unknown name.
bool setRecordField(Record& record, const QString& column, const QString& text);

// A table whose rows belong to a product by its id (with the product kind '0' where the
// table has that column), and to a record not yet saved by the clone key until the save
// moves them to the new id. One description drives the clone's copy, the save's move and
// the removal of what a record left under the clone key.
struct CompanionTable {
    const char* table;
    const char* productColumn; // "mod_product_id"
    const char* kindColumn;    // "mod_product_type_id"; nullptr when the table has none
    // The save's UPDATE checks the kind as well.
    bool kindOnMove;
    // The row key the clone's copy reads the rows by; nullptr when the clone does not copy
    // the table's rows.
    const char* key;
    // The values of a copied row after its key, in column order, from the source row and
    // the clone key.
    QStringList (*copy)(const Query& row, const QString& cloneKey);
};

// The companion tables in the order the copy, the move and the removal go through them:
// categories, site-specific properties, modules (and the per-site module tables), custom
// fields, blogs, features.
const QList<CompanionTable>& companionTables();
// The entry of a table (which must be in companionTables()).
const CompanionTable& companionTable(const QString& table);

// Re-points the rows kept under `fromKey` to the product `toId` (the save):
// "UPDATE <table> SET <product column>=<to> WHERE <product column>=<from>[ AND <kind>='0'];".
QString companionMoveSql(const CompanionTable& table, const QString& fromKey, const QString& toId);

// The copies of a product's companion rows under the clone key, in the order the clone
// command runs them. The categories' copy reports its failures and goes on; the others throw
// SqlError.
void CreateDummyCategories(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId);
void CreateDummySiteSpecificProperties(Query& query, const QString& sourceId, int uniqueId);
void CreateDummyModules(Query& query, const QString& sourceId, int uniqueId);
void CreateDummyCustomFields(Query& query, const QString& sourceId, int uniqueId);
void CreateDummyBlogs(Query& query, const QString& sourceId, int uniqueId);
// All five in order.
void CreateDummyCompanionRows(Query& query, Prompter& prompter, const QString& sourceId, int uniqueId);

// Removes every side row kept under the clone key: categories, site-specific properties,
// modules (also the per-site module tables), custom fields, blogs and features. A failure is
// reported and ends the clean-up.
void DeleteWithId(Query& query, Prompter& prompter, int uniqueId);

} // namespace vornelda
