/*
 * These routines keep the A marker list (a_betu), copy it into the B list (b_betu), and switch the
 * published, special and stock flags of a product, each running its statements on the caller's
 * query and reporting failures through the prompter instead of throwing. markA holds the shared
 * marking steps: it refuses an id the column can't hold, looks for an existing marker and only
 * then inserts one. AddToABetu and AddToMarkerA differ only in whether the insert text is shown
 * and how a failure is reported. ChangePublish and ChangeRaktaron end by calling AddToMarkerA, so
 * a product whose flags change is marked A.
 */
#include "core/catalog/markers.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"
#include "core/specs/fieldlists.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
// The marker routines' form of a failed statement: "Error in Query: " CR CR <sql> CR CR.
void reportMarkerError(Prompter& prompter, const QString& sql)
{
    // The short error text is followed by two carriage returns.
    prompter.message(shortQueryErrorText(sql) + u"\r\r"_s);
}

// A product id the column can't hold whole (a typed one) is refused with the reason.
bool refuseId(Prompter& prompter, Query& query, const QString& table, const QString& column, const QString& id)
{
    // True means the id was refused and the reason shown; callers then return before running any
    // statement.
    return refuseUnfitValues(prompter, query.connection(), table, {{column, id, u"termékazonosító"_s}});
}

// Marks the product unless it is marked; `report` shows a failed statement.
void markA(Query& query, Prompter& prompter, const QString& id,
           const std::function<void(const QString&)>& beforeInsert, const std::function<void(const SqlError&)>& report)
{
    if (refuseId(prompter, query, u"a_betu"_s, u"a_product_id"_s, id))
        return;
    try {
        query.exec(u"SELECT a_id FROM a_betu WHERE a_product_id="_s + sqlQuote(id) + QLatin1Char(';'));
        // A product that already has a marker gets no second row, so repeated marking is harmless.
        if (!query.isEmpty())
            return;
        const QString insert = u"INSERT INTO a_betu VALUES (''"_s + u", "_s + sqlQuote(id)
            + u");"_s;
        // The caller's label sees the exact statement before it runs, so it has already been shown
        // when the insert then fails.
        if (beforeInsert)
            beforeInsert(insert);
        query.exec(insert);
    } catch (const SqlError& e) {
        // A failure of either the lookup or the insert ends here, and nothing is thrown to the
        // caller.
        report(e);
    }
}
} // namespace

void AddToABetu(Query& query, Prompter& prompter, const QString& id, bool showStatement,
                const std::function<void(const QString&)>& label)
{
    // Without showStatement an empty function is passed, and markA then skips the label.
    markA(query, prompter, id, showStatement ? label : std::function<void(const QString&)>(),
          [&](const SqlError& e) { Exception_Found(prompter, e); });
}

void AddToMarkerA(Query& query, Prompter& prompter, const QString& id)
{
    markA(query, prompter, id, {}, [&](const SqlError& e) { reportMarkerError(prompter, e.sql()); });
}

void Truncate_AB_Betu(Query& query, Prompter& prompter, const QString& table)
{
    RunQuery(prompter, query, u"TRUNCATE TABLE "_s + table + QLatin1Char(';'));
}

bool Copy_to_B(Query& query, Prompter& prompter)
{
    QStringList ids;
    try {
        // The ids are read newest marker first (a_id descending) and inserted into b_betu in that
        // same order.
        query.exec(u"SELECT a_product_id FROM a_betu ORDER BY a_id DESC;"_s);
        for (query.first(); !query.eof(); query.next())
            ids.append(query.value(u"a_product_id"_s));
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        // Returning before any truncation leaves both lists untouched when the A list can't be
        // read.
        return false;
    }
    // The truncations and inserts report their own failures through RunQuery but do not stop the
    // copy, and the function still returns true.
    Truncate_AB_Betu(query, prompter, u"b_betu"_s);
    Truncate_AB_Betu(query, prompter, u"a_betu"_s);
    for (const QString& id : ids)
        RunQuery(prompter, query, u"INSERT INTO b_betu VALUES (''"_s + u", "_s + sqlQuote(id)
                     + u");"_s);
    prompter.message(u"Finished Copying DATA"_s);
    return true;
}

void Delete_A_Markers(Query& query, Prompter& prompter, const QStringList& ids, const QString& site)
{
    Q_UNUSED(site);
    // An empty list, or any answer but Yes, leaves every marker in place.
    if (ids.isEmpty() || !prompter.askYesNo(u"Delete A Markers?"_s, Prompter::DefaultButton::No))
        return;
    // Each id is deleted by its own statement, so one failure is reported and the loop goes on
    // with the next id.
    for (const QString& id : ids) {
        const QString sql = u"DELETE FROM a_betu WHERE a_product_id="_s + sqlQuote(id) + QLatin1Char(';');
        try {
            query.exec(sql);
        } catch (const SqlError&) {
            reportMarkerError(prompter, sql);
        }
    }
}

bool ChangePublish(Query& query, Prompter& prompter, const QString& column, const QString& id, const QString& value)
{
    // Only the two flag columns may be switched here; the column name is part of the statement text.
    if (column != QLatin1String("published") && column != QLatin1String("special")) {
        prompter.message(u"Nem sikerult megvaltoztatni"_s);
        return false;
    }
    // The label names the field in the refusal message that refuseUnfitValues shows.
    const QString label = (column == QLatin1String("published") ? u"Published"_s : u"OnSpecial"_s) + u" mező"_s;
    // The value is checked against the column first, so a value the column can't hold never
    // reaches the update.
    if (refuseUnfitValues(prompter, query.connection(), u"laptop_adatbazis"_s, {{column, value, label}}))
        return false;
    try {
        query.exec(u"UPDATE laptop_adatbazis SET "_s + column + QLatin1Char('=') + sqlQuote(value)
                   + u" WHERE id="_s + sqlQuote(id) + QLatin1Char(';'));
    } catch (const SqlError&) {
        prompter.message(u"Nem sikerult megvaltoztatni"_s);
        return false;
    }
    // The product is marked only after the update ran without error.
    AddToMarkerA(query, prompter, id);
    return true;
}

void ChangeRaktaron(Query& query, Prompter& prompter, const QString& ignored, const QString& id, const QString& value)
{
    Q_UNUSED(ignored);
    // The id is written into the stock list and the A markers: one that can't be held whole
    // is refused once, before either.
    if (refuseId(prompter, query, u"product_raktaron"_s, u"prod_rak_product_id"_s, id))
        return;
    try {
        // "0" removes the product's type-0 stock row; any other value makes sure such a row
        // exists.
        if (value == QLatin1String("0")) {
            query.exec(u"DELETE FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id="_s
                       + sqlQuote(id) + QLatin1Char(';'));
        } else {
            query.exec(u"SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id="_s
                       + sqlQuote(id) + QLatin1Char(';'));
            // The insert runs only when no row was found, so setting the flag twice leaves one
            // row.
            if (query.isEmpty())
                query.exec(u"INSERT INTO product_raktaron VALUES (''"_s + u", '0', "_s
                           + sqlQuote(id) + u");"_s);
        }
    } catch (const SqlError& e) {
        reportMarkerError(prompter, e.sql());
    }
    // The marker is added even when a stock statement failed and was reported.
    AddToMarkerA(query, prompter, id);
}

bool CheckForRaktaron(const FieldList& raktaron, const QString& id)
{
    return raktaron.contains(id);
}

void RefreshInStockList(AppContext& ctx, FieldList& raktaron)
{
    if (!ctx.isConnected())
        return;
    auto connection = ctx.openConnection();
    if (!connection)
        return;
    try {
        // A separate connection and query leave the caller's query and its result untouched by the
        // timer.
        Query q(*connection);
        // Only the row with the highest prod_rak_id is read, so one tick adds at most one id: when
        // two products are stocked between ticks, only the later one is added on that tick.
        q.exec(u"SELECT prod_rak_product_id FROM product_raktaron ORDER BY prod_rak_id DESC LIMIT 1;"_s);
        if (q.isEmpty())
            raktaron.clear();
        else
            raktaron.add(q.value(u"prod_rak_product_id"_s));
    } catch (const SqlError&) {
        raktaron.clear();
    }
}

bool ProductPublished(Query& query, Prompter& prompter, const QString& id)
{
    try {
        query.exec(u"SELECT published FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + QLatin1Char(';'));
        // A missing row gives false without a message.
        return !query.isEmpty() && query.boolValue(u"published"_s);
    } catch (const SqlError& e) {
        Exception_Found_Short(prompter, e.sql());
        return false;
    }
}

void AddSelectedToABetu(Query& query, Prompter& prompter, const QStringList& ids, const QString& selected)
{
    if (ids.isEmpty()) {
        prompter.message(u"There are no items listed"_s);
        return;
    }
    if (selected.isEmpty()) {
        prompter.message(u"You have not selected an item"_s);
        return;
    }
    // Only the selected id is marked; the listed ids are only checked for being non-empty.
    AddToABetu(query, prompter, selected, false);
}

void AddAllListedToABetu(Query& query, Prompter& prompter, const QStringList& ids, bool hasSelection,
                         const std::function<void(int)>& step)
{
    if (ids.isEmpty()) {
        prompter.message(u"No records listed"_s);
        return;
    }
    if (!hasSelection) {
        prompter.message(u"No record selected"_s);
        return;
    }
    for (int i = 0; i < ids.size(); ++i) {
        if (step)
            step(i);
        // A failure on one id is reported through Exception_Found and the loop continues with the
        // next.
        AddToABetu(query, prompter, ids[i], false);
    }
    prompter.message(u"Finished"_s);
}

void DeleteAllAMarkers(Query& query, Prompter& prompter)
{
    // The question defaults to No, so the list is emptied only on an explicit Yes.
    if (prompter.askYesNo(u"Delete \"A\" Markers?"_s, Prompter::DefaultButton::No))
        RunQuery(prompter, query, u"TRUNCATE TABLE a_betu;"_s);
}

} // namespace vornelda
