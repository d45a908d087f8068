#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vornelda {

class AppContext;
class FieldList;
class Prompter;
class Query;

// The A marker list (a_betu), its copy the B list (b_betu), the published and special
// flags and the stock flag (a row in product_raktaron). Every routine works on the
// query it is given and reports failed statements through the prompter.

// Marks the product A unless it is marked already. When `showStatement` is set, the
// insert statement's text is handed to `label` before it runs. Errors: Exception_Found.
void AddToABetu(Query& query, Prompter& prompter, const QString& id, bool showStatement = false,
                const std::function<void(const QString&)>& label = {});
// The same without label; errors in the short form.
void AddToMarkerA(Query& query, Prompter& prompter, const QString& id);
// "TRUNCATE TABLE <name>;"; errors: Exception_Found.
void Truncate_AB_Betu(Query& query, Prompter& prompter, const QString& table);
// Moves the A list into the B list (newest marker first) and empties the A list;
// shows "Finished Copying DATA". False when the A list could not be read.
bool Copy_to_B(Query& query, Prompter& prompter);
// After an export: asks "Delete A Markers?" and on Yes removes the A markers of the
// listed products. Nothing happens for an empty list. `site` is not used.
void Delete_A_Markers(Query& query, Prompter& prompter, const QStringList& ids, const QString& site);
// Sets the published or special column of a product and marks it A; on failure shows
// "Nem sikerult megvaltoztatni" and marks nothing. True when the update ran.
bool ChangePublish(Query& query, Prompter& prompter, const QString& column, const QString& id, const QString& value);
// Sets ("1", or any value but "0") or clears ("0") the stock flag, then marks the product A.
void ChangeRaktaron(Query& query, Prompter& prompter, const QString& ignored, const QString& id, const QString& value);
// True when the id is in the in-stock list.
bool CheckForRaktaron(const FieldList& raktaron, const QString& id);
// The stock timer: on a connection of its own, adds the newest in-stock product to the
// in-stock list; an empty product_raktaron table or a failed statement clears the list.
// Nothing happens while the main connection is closed.
void RefreshInStockList(AppContext& ctx, FieldList& raktaron);
// The boolean value of the product's published flag; false when there is no row, and
// false with the short error message when the statement fails.
bool ProductPublished(Query& query, Prompter& prompter, const QString& id);

// The A-marker commands of the main window.
// "Add To A Betu" > "Selected Item": `ids` are the listed rows, `selected` the selected row's id
// (empty for no selection).
void AddSelectedToABetu(Query& query, Prompter& prompter, const QStringList& ids, const QString& selected);
// "Add To A Betu" > "All Items Listed"; `step` is called with each row's position before it is
// marked (the grid moves its selection and lets the window breathe).
void AddAllListedToABetu(Query& query, Prompter& prompter, const QStringList& ids, bool hasSelection,
                         const std::function<void(int)>& step = {});
// EXPORT > "Delete \"A\" Markers": asks, then empties the A list.
void DeleteAllAMarkers(Query& query, Prompter& prompter);

} // namespace vornelda
