#include "core/catalog/markers.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/specs/fieldlists.h"

namespace vornelda {

namespace {
// The marker routines' form of a failed statement: "Error in Query: " CR CR <sql> CR CR.
void reportMarkerError(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql) + QStringLiteral("\r\r"));
}

// Marks the product unless it is marked; `report` shows a failed statement.
void markA(Query& query, const QString& id, const std::function<void(const QString&)>& beforeInsert,
           const std::function<void(const SqlError&)>& report)
{
    try {
        query.exec(QStringLiteral("SELECT a_id FROM a_betu WHERE a_product_id=") + sqlQuote(id) + QLatin1Char(';'));
        if (!query.isEmpty())
            return;
        const QString insert = QStringLiteral("INSERT INTO a_betu VALUES (''") + QStringLiteral(", ") + sqlQuote(id)
            + QStringLiteral(");");
        if (beforeInsert)
            beforeInsert(insert);
        query.exec(insert);
    } catch (const SqlError& e) {
        report(e);
    }
}
} // namespace

void AddToABetu(Prompter& prompter, Query& query, const QString& id, bool showStatement,
                const std::function<void(const QString&)>& label)
{
    markA(query, id, showStatement ? label : std::function<void(const QString&)>(),
          [&](const SqlError& e) { Exception_Found(prompter, e); });
}

void AddToMarkerA(Prompter& prompter, Query& query, const QString& id)
{
    markA(query, id, {}, [&](const SqlError& e) { reportMarkerError(prompter, e.sql()); });
}

void Truncate_AB_Betu(Prompter& prompter, Query& query, const QString& table)
{
    RunQuery(prompter, query, QStringLiteral("TRUNCATE TABLE ") + table + QLatin1Char(';'));
}

bool Copy_to_B(Prompter& prompter, Query& query)
{
    QStringList ids;
    try {
        query.exec(QStringLiteral("SELECT a_product_id FROM a_betu ORDER BY a_id DESC;"));
        for (query.first(); !query.eof(); query.next())
            ids.append(query.value(QStringLiteral("a_product_id")));
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return false;
    }
    Truncate_AB_Betu(prompter, query, QStringLiteral("b_betu"));
    Truncate_AB_Betu(prompter, query, QStringLiteral("a_betu"));
    for (const QString& id : ids)
        RunQuery(prompter, query, QStringLiteral("INSERT INTO b_betu VALUES (''") + QStringLiteral(", ") + sqlQuote(id)
                     + QStringLiteral(");"));
    prompter.message(QStringLiteral("Finished Copying DATA"));
    return true;
}

void Delete_A_Markers(Prompter& prompter, Query& query, const QStringList& ids, const QString& site)
{
    Q_UNUSED(site);
    if (ids.isEmpty() || !prompter.askYesNo(QStringLiteral("Delete A Markers?")))
        return;
    for (const QString& id : ids) {
        const QString sql = QStringLiteral("DELETE FROM a_betu WHERE a_product_id=") + sqlQuote(id) + QLatin1Char(';');
        try {
            query.exec(sql);
        } catch (const SqlError&) {
            reportMarkerError(prompter, sql);
        }
    }
}

bool ChangePublish(Prompter& prompter, Query& query, const QString& column, const QString& id, const QString& value)
{
    // Only the two flag columns may be switched here; the column name is part of the statement text.
    if (column != QLatin1String("published") && column != QLatin1String("special")) {
        prompter.message(QStringLiteral("Nem sikerult megvaltoztatni"));
        return false;
    }
    try {
        query.exec(QStringLiteral("UPDATE laptop_adatbazis SET ") + column + QLatin1Char('=') + sqlQuote(value)
                   + QStringLiteral(" WHERE id=") + sqlQuote(id) + QLatin1Char(';'));
    } catch (const SqlError&) {
        prompter.message(QStringLiteral("Nem sikerult megvaltoztatni"));
        return false;
    }
    AddToMarkerA(prompter, query, id);
    return true;
}

void ChangeRaktaron(Prompter& prompter, Query& query, const QString& ignored, const QString& id, const QString& value)
{
    Q_UNUSED(ignored);
    try {
        if (value == QLatin1String("0")) {
            query.exec(QStringLiteral("DELETE FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id=")
                       + sqlQuote(id) + QLatin1Char(';'));
        } else {
            query.exec(QStringLiteral("SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_type_id='0' AND prod_rak_product_id=")
                       + sqlQuote(id) + QLatin1Char(';'));
            if (query.isEmpty())
                query.exec(QStringLiteral("INSERT INTO product_raktaron VALUES (''") + QStringLiteral(", '0', ")
                           + sqlQuote(id) + QStringLiteral(");"));
        }
    } catch (const SqlError& e) {
        reportMarkerError(prompter, e.sql());
    }
    AddToMarkerA(prompter, query, id);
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
        Query q(*connection);
        q.exec(QStringLiteral("SELECT prod_rak_product_id FROM product_raktaron ORDER BY prod_rak_id DESC LIMIT 1;"));
        if (q.isEmpty())
            raktaron.clear();
        else
            raktaron.add(q.value(QStringLiteral("prod_rak_product_id")));
    } catch (const SqlError&) {
        raktaron.clear();
    }
}

bool ProductPublished(Prompter& prompter, Query& query, const QString& id)
{
    try {
        query.exec(QStringLiteral("SELECT published FROM laptop_adatbazis WHERE id=") + sqlQuote(id) + QLatin1Char(';'));
        return !query.isEmpty() && query.boolValue(QStringLiteral("published"));
    } catch (const SqlError& e) {
        Exception_Found_Short(prompter, e.sql());
        return false;
    }
}

void AddSelectedToABetu(Prompter& prompter, Query& query, const QStringList& ids, const QString& selected)
{
    if (ids.isEmpty()) {
        prompter.message(QStringLiteral("There are no items listed"));
        return;
    }
    if (selected.isEmpty()) {
        prompter.message(QStringLiteral("You have not selected an item"));
        return;
    }
    AddToABetu(prompter, query, selected, false);
}

void AddAllListedToABetu(Prompter& prompter, Query& query, const QStringList& ids, bool hasSelection,
                         const std::function<void(int)>& step)
{
    if (ids.isEmpty()) {
        prompter.message(QStringLiteral("No records listed"));
        return;
    }
    if (!hasSelection) {
        prompter.message(QStringLiteral("No record selected"));
        return;
    }
    for (int i = 0; i < ids.size(); ++i) {
        if (step)
            step(i);
        AddToABetu(prompter, query, ids[i], false);
    }
    prompter.message(QStringLiteral("Finished"));
}

void DeleteAllAMarkers(Prompter& prompter, Query& query)
{
    if (prompter.askYesNo(QStringLiteral("Delete \"A\" Markers?")))
        RunQuery(prompter, query, QStringLiteral("TRUNCATE TABLE a_betu;"));
}

} // namespace vornelda
