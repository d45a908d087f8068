/*
 * Saves a product typed in the editor, either as a new record (Add) or over a stored one (Edit),
 * and keeps its category rows in step. SaveRecord first refuses anything the database could not
 * take: no connection, no status, a number or currency the checks reject, or a value too long for
 * its column. Only then does it write, all under one ChangeInstant whose time it shares with the
 * context until it returns. The main row goes first; category rows, fixed prices, currency, the A
 * marker and the stock row follow as side statements whose failures are shown without stopping the
 * save. LoadCategoryChoice reads the three-level category choice for the editor, and
 * FixCategoryAssociations writes it back.
 */
#include "core/catalog/recordsave.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/catalog/associationrun.h"
#include "core/catalog/markers.h"
#include "core/categories/categories.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/db/numberrule.h"
#include "core/pricing/ratetables.h"
#include "core/db/versioning.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"
#include "core/specs/serial.h"
#include "core/specs/specformat.h"
#include "core/specs/templates.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

const QString kSelect = u"Select"_s;

// A category level counts as chosen only when it is non-empty and not the placeholder "Select".
bool chosen(const QString& level)
{
    return !level.isEmpty() && level != kSelect;
}

// How the message of a value that does not fit names each column.
QString labelOf(const QString& column)
{
    // Columns missing from the table are shown under their own name, e.g. "wifi" stays "wifi".
    static const QHash<QString, QString> labels{
        {u"sorszam"_s, u"sorszám"_s},
        {u"nagyraktar"_s, u"nagyraktár"_s},
        {u"beszerzesi_link"_s, u"beszerzési link"_s},
        {u"gyarto"_s, u"gyártó"_s},
        {u"product_number"_s, u"product number"_s},
        {u"tipusmegnevezes"_s, u"típusmegnevezés"_s},
        {u"nev"_s, u"név"_s},
        {u"tipus"_s, u"típus"_s},
        {u"netto_darabar"_s, u"nettó darabár"_s},
        {u"uj_netto_darabar"_s, u"új nettó darabár"_s},
        {u"tobbletnyeresegek"_s, u"többletnyereség"_s},
        {u"kedvezmenyek"_s, u"kedvezmény"_s},
        {u"status"_s, u"státusz"_s},
        {u"fix_ar_hu"_s, u"HU fix ár"_s},
        {u"fix_ar_sk"_s, u"SK fix ár"_s},
        {u"fix_ar_cz"_s, u"CZ fix ár"_s},
        {u"prod_val_valuta"_s, u"valuta"_s},
    };
    return labels.value(column, column);
}

// Pairs names with values up to the shorter list, so a surplus on either side is dropped silently.
QList<ColumnValue> labelled(const QStringList& columns, const QStringList& values)
{
    QList<ColumnValue> out;
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        out.append({columns[i], values[i], labelOf(columns[i])});
    return out;
}

// Runs a side statement; a failure is shown with the suffix (when there is one) and the save
// goes on.
bool runSide(Prompter& prompter, Query& query, const QString& table, const QString& sql, const QString& suffix = {})
{
    // Only a SqlError is caught here; the message is the statement's error text, with the suffix
    // after two line breaks when one is given.
    try {
        execWrite(query, prompter, table, sql);
        return true;
    } catch (const SqlError& e) {
        QString text = queryErrorText(e.sql(), e.message());
        if (!suffix.isEmpty())
            text += u"\r\r"_s + suffix;
        prompter.message(text);
        return false;
    }
}

// The fix_arak row of a product: its three fixed prices (hu, sk, cz).
QString fixedPriceInsert(const QString& id, const QStringList& fixed)
{
    // The empty first value lets the server give the row its key, '0' is the product kind, and
    // `fixed` must hold at least three parts (moneyParts gives hu, sk, cz).
    return u"INSERT INTO fix_arak VALUES ("_s + u"''"_s + u", "_s + sqlQuote(id) + u", "_s + u"'0'"_s + u", "_s
        + sqlQuote(fixed[0]) + u", "_s + sqlQuote(fixed[1]) + u", "_s + sqlQuote(fixed[2]) + u");"_s;
}

// The A marker and the stock row of a saved product.
void markAndStock(Prompter& prompter, Query& query, const QString& id, bool inStock, bool edit)
{
    const QString qid = sqlQuote(id);
    // Only the SELECT can reach this catch: runSide handles its own failures. An existing a_betu
    // row means no second marker is added.
    try {
        query.exec(u"SELECT a_id FROM a_betu WHERE a_product_id="_s + qid + u" "_s + u"ORDER BY a_id DESC LIMIT 1;"_s);
        if (query.isEmpty())
            runSide(prompter, query, u"a_betu"_s, u"INSERT INTO a_betu VALUES ("_s + u"''"_s + u", "_s + qid + u");"_s,
                    edit ? u"Inserting a_betu."_s : QString());
    } catch (const SqlError& e) {
        QString text = queryErrorText(e.sql(), e.message());
        if (edit)
            text += u"\r\rError checking existing entry"_s;
        prompter.message(text);
    }

    // Being in stock publishes the product and makes sure one product_raktaron row exists. Being
    // out of stock only removes that row and leaves published as it was.
    if (inStock) {
        runSide(prompter, query, u"laptop_adatbazis"_s,
                u"UPDATE laptop_adatbazis SET published="_s + u"'1'"_s + u" WHERE id="_s + qid + u";"_s);
        try {
            query.exec(u"SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_id="_s + qid + u" "_s
                       + u"AND prod_rak_product_type_id="_s + u"'0'"_s + u" "_s + u"ORDER BY prod_rak_id DESC LIMIT 1;"_s);
            if (query.isEmpty())
                runSide(prompter, query, u"product_raktaron"_s,
                        u"INSERT INTO product_raktaron VALUES ("_s + u"''"_s + u", "_s + u"'0'"_s + u", "_s + qid + u");"_s);
        } catch (const SqlError& e) {
            Exception_Found(prompter, e);
        }
    } else {
        runSide(prompter, query, u"product_raktaron"_s,
                u"DELETE FROM product_raktaron WHERE prod_rak_product_id="_s + qid + u" "_s
                    + u"AND prod_rak_product_type_id="_s + u"'0'"_s + u";"_s);
    }
}

} // namespace

std::optional<SaveMode> saveModeOfCaption(const QString& caption)
{
    // "add" is tested first, so a caption holding both words, e.g. "Add / Edit", gives Add;
    // neither word gives nullopt.
    if (caption.contains(u"add"_s, Qt::CaseInsensitive))
        return SaveMode::Add;
    if (caption.contains(u"edit"_s, Qt::CaseInsensitive))
        return SaveMode::Edit;
    return std::nullopt;
}

bool CategoryChoice::complete() const
{
    return chosen(first) && chosen(second) && chosen(third);
}

// Only these three exact first-level names have a sale category; any other name gives "nem akcio",
// which FixCategoryAssociations looks up like any other name.
QString saleCategoryName(const QString& firstLevel)
{
    if (firstLevel == QLatin1String("Laptop"))
        return u"Laptop AKCIÓ"_s;
    if (firstLevel == QLatin1String("Minden egyben PC - AIO PC"))
        return u"AIO PC AKCIÓ"_s;
    if (firstLevel == QLatin1String("Tablet"))
        return u"Tablet AKCIÓ"_s;
    return u"nem akcio"_s;
}

CategoryChoice LoadCategoryChoice(Query& query, Prompter& prompter, const QString& productId)
{
    CategoryChoice choice;
    choice.first = GetMainCategory(query, prompter, productId);
    // Without a main category no further level is read, and the choice comes back with all other
    // fields empty and sale false.
    if (choice.first.isEmpty())
        return choice;
    const QString qid = sqlQuote(productId);
    try {
        const QString firstId = GetCategoryIDFromNameAndLevel(query, prompter, choice.first, u"0"_s);
        // Takes the first row only, so of several second-level categories under the main one, the
        // one the server returns first is shown. The third level is looked for only under a second
        // level that was found.
        query.exec(u"SELECT cat_category_name FROM categories a LEFT JOIN product_categories b ON a.cat_id=b.prod_cat_category_id "
                   "WHERE prod_cat_type_id='0' AND cat_category_level='1' AND prod_cat_product_id="_s
                   + qid + u" "_s + u"AND cat_category_parent_id="_s + sqlQuote(firstId) + u";"_s);
        if (!query.isEmpty()) {
            query.first();
            choice.second = query.value(u"cat_category_name"_s);
            const QString secondId = GetCategoryIDFromNameAndLevel(query, prompter, choice.second, u"1"_s);
            query.exec(u"SELECT cat_category_name FROM categories a LEFT JOIN product_categories b ON a.cat_id=b.prod_cat_category_id "
                       "WHERE prod_cat_type_id='0' AND cat_category_level='2' AND prod_cat_product_id="_s
                       + qid + u" "_s + u"AND cat_category_parent_id="_s + sqlQuote(secondId) + u";"_s);
            if (!query.isEmpty()) {
                query.first();
                choice.third = query.value(u"cat_category_name"_s);
            }
        }
        // The sale flag is set by any root-level category (parent -1) of the product whose name
        // matches "% akcio%", whichever main category it belongs with.
        query.exec(u"SELECT cat_category_name FROM categories a LEFT JOIN product_categories b ON a.cat_id=b.prod_cat_category_id "
                   "WHERE prod_cat_type_id='0' AND cat_category_level='0' AND prod_cat_product_id="_s
                   + qid + u" "_s + u"AND cat_category_parent_id='-1' "_s + u"AND cat_category_name LIKE '% akcio%';"_s);
        choice.sale = !query.isEmpty();
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    return choice;
}

bool FixCategoryAssociations(AppContext& ctx, Query& query, const QString& productId, const CategoryChoice& choice)
{
    // An incomplete choice changes nothing and returns false, so the product keeps the category
    // rows it had.
    if (!choice.complete())
        return false;
    Prompter& prompter = ctx.prompter();
    const QString qid = sqlQuote(productId);
    // The old rows go before the three IDs are looked up. GetCategoryIDFromNameAndLevel returns
    // "-1" for a name it cannot find at that level.
    RunQuery(prompter, query,
             u"DELETE FROM product_categories WHERE prod_cat_product_id="_s + qid + u" "_s + u"AND prod_cat_type_id='0';"_s);

    const QString firstId = GetCategoryIDFromNameAndLevel(query, prompter, choice.first, u"0"_s);
    const QString secondId = GetCategoryIDFromNameAndLevel(query, prompter, choice.second, u"1"_s);
    const QString thirdId = GetCategoryIDFromNameAndLevel(query, prompter, choice.third, u"2"_s);
    if (firstId == QLatin1String("-1")) {
        prompter.message(u"Cant't find First LEVEL category ID"_s);
        return false;
    }
    if (secondId == QLatin1String("-1")) {
        prompter.message(u"Can't find Second LEVEL Category ID"_s);
        return false;
    }
    if (thirdId == QLatin1String("-1")) {
        prompter.message(u"Can't find Third LEVEL Category ID"_s);
        return false;
    }
    auto insert = [&](const QString& categoryId) {
        RunQuery(prompter, query,
                 u"INSERT INTO product_categories VALUES ("_s + u"''"_s + u", "_s + u"'0'"_s + u", "_s + qid + u", "_s
                     + sqlQuote(categoryId) + u");"_s);
    };
    insert(firstId);
    insert(secondId);
    insert(thirdId);
    // The sale category is added only when it exists at level 0. A missing one is skipped without
    // a message.
    if (choice.sale) {
        const QString saleId = GetCategoryIDFromNameAndLevel(query, prompter, saleCategoryName(choice.first), u"0"_s);
        if (saleId != QLatin1String("-1"))
            insert(saleId);
    }
    // Then re-runs the association rules for this single product, and the completion message is
    // shown every time this point is reached.
    FixAllAssociations(ctx, true, [productId] { return productId; });
    prompter.message(u"Association FIX Completed"_s);
    return true;
}

QStringList recordValues(AppContext& ctx, const Record& form, SaveMode mode)
{
    QString sorszam = form.sorszam;
    // A serial number containing "akc" in any case, e.g. "AKC-12", is kept as typed on Add; any
    // other is replaced by the next free one. Edit always keeps the typed one.
    if (mode == SaveMode::Add && !sorszam.contains(u"akc"_s, Qt::CaseInsensitive))
        sorszam = GetNextSorszam(ctx);
    QStringList values = storedValues(form);
    // Index 1 is sorszam, the column after id in recordColumns().
    values[1] = sorszam;
    return values;
}

SaveOutcome SaveRecord(AppContext& ctx, Query& query, const Record& form, const CategoryChoice& categories, SaveMode mode)
{
    Prompter& prompter = ctx.prompter();
    SaveOutcome outcome;
    // These early returns leave the outcome in its default state, so the caller can tell "nothing
    // tried" from Failed.
    if (!query.connection().isConnected()) {
        prompter.message(u"Not connected to server."_s);
        return outcome;
    }
    if (form.status.trimmed().isEmpty()) {
        prompter.message(u"No status is chosen: choose one before saving."_s);
        return outcome;
    }

    // Every number the record carries must be one its field can hold, and the currency one
    // the prices can be computed in; nothing is written otherwise.
    Record checked = form;
    // Each number is checked against the live column limits and replaced by its normalised value
    // in `checked`. The fixed prices are checked as one joined "hu|sk|cz" text.
    for (const QString& column : {u"netto_darabar"_s, u"uj_netto_darabar"_s, u"tobbletnyeresegek"_s,
                                  u"kedvezmenyek"_s, u"fix_ar"_s}) {
        const NumberCheck number = checkProductNumber(columnLimits(query.connection()), column, *form.field(column));
        if (!number.accepted()) {
            prompter.message(number.refusal);
            return outcome;
        }
        *checked.field(column) = number.value;
    }
    try {
        if (const std::optional<QString> refusal = refuseCurrency(query, form.valuta)) {
            prompter.message(*refusal);
            return outcome;
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return outcome;
    }

    QStringList values;
    try {
        // Both GetNextSorszam and storedValues may throw here; a spec text that cannot be read is
        // reported under the serial-number message too.
        values = recordValues(ctx, checked, mode);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return outcome;
    } catch (const SpecFormatError& e) {
        prompter.message(u"No serial number could be drawn for the new product: "_s + e.message());
        return outcome;
    }
    const QStringList fixed = moneyParts(checked.fix_ar);
    const QString currency = form.valuta.toUpper().trimmed();

    // Nothing is written unless every value fits its column.
    const QStringList& columns = recordColumns();
    // The id is skipped (mid(1)) since the server assigns it. The short-circuit means only the
    // first table with an unfit value is reported.
    if (refuseUnfitValues(prompter, query.connection(), u"laptop_adatbazis"_s, labelled(columns, values).mid(1))
        || refuseUnfitValues(prompter, query.connection(), u"fix_arak"_s,
                             labelled({u"fix_ar_hu"_s, u"fix_ar_sk"_s, u"fix_ar_cz"_s}, fixed))
        || refuseUnfitValues(prompter, query.connection(), u"product_valuta"_s,
                             labelled({u"prod_val_valuta"_s}, {currency})))
        return outcome;

    const bool inStock = StrToBool(form.raktaron);
    // The save, with the category rules it runs on connections of their own, is one version in
    // the product's history.
    const ChangeInstant instant(query);
    // The category rules run on connections of their own and read this time from the context; the
    // guard clears it on every return below, early or not.
    ctx.shareChangeTime(instant.time());
    const auto unshare = qScopeGuard([&ctx] { ctx.shareChangeTime(QString()); });

    if (mode == SaveMode::Edit) {
        const QString id = form.id;
        QStringList assignments;
        // Starts at 1 so the id column is never overwritten; values and columns share the same
        // order.
        for (int i = 1; i < columns.size(); ++i)
            assignments << columns[i] + u"="_s + sqlQuote(values[i]);
        const QString sql = u"UPDATE laptop_adatbazis SET "_s + assignments.join(u", "_s) + u" WHERE "_s + u"id="_s
            + sqlQuote(id) + u";"_s;
        try {
            execWrite(query, prompter, u"laptop_adatbazis"_s, sql);
        } catch (const SqlError& e) {
            prompter.message(queryErrorText(e.sql(), e.message()) + u"\r\rError in updating record."_s);
            // Failed is set only when the main row could not be written; side failures later on
            // still count as Saved.
            outcome.status = SaveOutcome::Status::Failed;
            return outcome;
        }
        outcome.status = SaveOutcome::Status::Saved;
        outcome.id = id;
        // Its result is ignored, so an incomplete category choice leaves the stored categories
        // untouched while the save still succeeds.
        FixCategoryAssociations(ctx, query, id, categories);
        // A product without a fix_arak row gets one: the typed fixed prices are never lost. Three
        // zeros mean "no fixed price", as no row does, so they add no row.
        bool hasFixedRow = true;
        // If this SELECT fails, hasFixedRow stays true and the UPDATE is tried, which only changes
        // a row that exists.
        try {
            query.exec(u"SELECT fix_id FROM fix_arak WHERE fix_product_id="_s + sqlQuote(id) + u" AND "_s
                       + u"fix_product_type_id='0'"_s + u" LIMIT 1;"_s);
            hasFixedRow = !query.isEmpty();
        } catch (const SqlError& e) {
            prompter.message(queryErrorText(e.sql(), e.message()) + u"\r\rFix arak error."_s);
        }
        if (hasFixedRow)
            runSide(prompter, query, u"fix_arak"_s,
                    u"UPDATE fix_arak SET "_s + u"fix_ar_hu="_s + sqlQuote(fixed[0]) + u", "_s + u"fix_ar_sk="_s
                        + sqlQuote(fixed[1]) + u", "_s + u"fix_ar_cz="_s + sqlQuote(fixed[2]) + u" WHERE "_s
                        + u"fix_product_id="_s + sqlQuote(id) + u" AND "_s + u"fix_product_type_id='0'"_s + u";"_s,
                    u"Fix arak error."_s);
        else if (!std::all_of(fixed.begin(), fixed.end(), [](const QString& v) { return v == u"0"_s; }))
            runSide(prompter, query, u"fix_arak"_s, fixedPriceInsert(id, fixed), u"Fix arak error."_s);
        runSide(prompter, query, u"product_valuta"_s,
                u"UPDATE product_valuta SET "_s + u"prod_val_valuta="_s + sqlQuote(currency) + u" WHERE "_s
                    + u"prod_val_product_type_id='0'"_s + u" AND "_s + u"prod_val_product_id="_s + sqlQuote(id) + u";"_s,
                u"Updating valuta error."_s);
        markAndStock(prompter, query, id, inStock, true);
        return outcome;
    }

    QStringList quoted;
    for (const QString& v : values)
        quoted << sqlQuote(v);
    // The values include the empty id, so the row gets its key from the server.
    const QString insertSql = u"INSERT INTO laptop_adatbazis VALUES ("_s + quoted.join(u", "_s) + u");"_s;
    try {
        execWrite(query, prompter, u"laptop_adatbazis"_s, insertSql);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        outcome.status = SaveOutcome::Status::Failed;
        return outcome;
    }
    outcome.status = SaveOutcome::Status::Saved;

    // The id of the row just inserted on this session, not the highest id of the table: another
    // user may add a product at the same time.
    QString newId = u"-1"_s;
    // LAST_INSERT_ID is per session, so it stays right while other clients insert at the same
    // time.
    try {
        query.exec(u"SELECT LAST_INSERT_ID() AS id;"_s);
        if (!query.isEmpty()) {
            query.first();
            newId = query.value(u"id"_s);
        }
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    // An empty, negative or zero id ends the save as Saved but without an id, and nothing under
    // the clone key is moved.
    if (newId.isEmpty() || newId.startsWith(QLatin1Char('-')) || newId == QLatin1String("0"))
        return outcome;
    outcome.id = newId;
    const QString qid = sqlQuote(newId);

    // The clone key is this run's unique_id, the product id under which Clone and the side windows
    // kept rows for the unsaved record.
    const QString cloneKey = QString::number(ctx.unique_id);
    const auto move = [&](const CompanionTable& t) {
        runSide(prompter, query, QString::fromLatin1(t.table), companionMoveSql(t, cloneKey, newId));
    };
    // Categories move first so that FixCategoryAssociations sees them. A complete choice then
    // replaces them; an incomplete one keeps the moved rows.
    move(companionTable(u"product_categories"_s));
    FixCategoryAssociations(ctx, query, newId, categories);
    // Unlike Edit, a new product always gets a fix_arak row, even for "0|0|0", and one
    // product_valuta row.
    runSide(prompter, query, u"fix_arak"_s, fixedPriceInsert(newId, fixed));
    runSide(prompter, query, u"product_valuta"_s,
            u"INSERT INTO product_valuta VALUES ("_s + u"''"_s + u", "_s + u"'0'"_s + u", "_s + qid + u", "_s
                + sqlQuote(currency) + u");"_s);
    markAndStock(prompter, query, newId, inStock, false);
    // The rows kept under the clone key (copied by Clone or added in the side windows) move
    // with the product.
    for (const CompanionTable& t : companionTables())
        if (QLatin1String(t.table) != QLatin1String("product_categories"))
            move(t);
    return outcome;
}

} // namespace vornelda
