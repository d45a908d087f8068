/*
 * Refreshes the editor's value lists from the product table. Each page of 100 rows, newest first,
 * adds its column values to the list of the matching column, and after each page the A-marker and
 * in-stock product ids are added too. The column-to-list mapping is built once, from the column
 * names of the first page that holds rows. The loop ends at the first empty page or at the first
 * page statement that fails.
 */
#include "core/catalog/valuelistupdate.h"

#include "core/db/productsource.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/specs/fieldlists.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
// Adds the first column of every row of a statement to a list; errors are ignored.
void topUp(Query& q, const QString& sql, FieldList* list)
{
    if (!list)
        return;
    try {
        q.exec(sql);
        for (q.first(); !q.eof(); q.next())
            list->add(q.value(0));
    } catch (const SqlError&) {
    }
}
} // namespace

int FilterUpdate(AppContext& ctx, FieldLists& lists, const std::function<void(const QString&)>& panel,
                 const std::function<void()>& keepAlive)
{
    // Without a connection nothing is read and 0 pages are reported.
    auto connection = ctx.openConnection();
    if (!connection)
        return 0;
    if (!lists.isInitialized())
        lists.initialize();

    // The columns whose values are collected, with their lists, in column order.
    std::vector<std::pair<int, FieldList*>> targets;
    const QStringList& columns = ProductRecord::columns();
    Query q(*connection);
    int pages = 0;
    for (int offset = 0;; offset += 100) {
        try {
            // LIMIT offset, count: the first page is rows 1-100, the second 101-200, and so on.
            q.exec(u"SELECT * FROM laptop_adatbazis ORDER BY id DESC LIMIT %1, %2;"_s.arg(offset).arg(100));
        } catch (const SqlError&) {
            break;
        }
        const bool empty = q.isEmpty();
        if (!empty) {
            ++pages;
            if (panel)
                panel(u"Currently updating items: %1 - %2"_s.arg(offset + 1).arg(offset + 100));
            // Targets are resolved once, from the first page's column names; columns absent from
            // the result are left out, and a null list is skipped when rows are added.
            if (targets.empty()) {
                for (const QString& column : columns) {
                    if (column == QLatin1String("published") || column == QLatin1String("special"))
                        continue;
                    const int at = static_cast<int>(q.columnNames().indexOf(column));
                    if (at >= 0)
                        targets.emplace_back(at, lists.listOfColumn(column));
                }
            }
            for (q.first(); !q.eof(); q.next()) {
                for (const auto& [at, list] : targets)
                    if (list)
                        list->add(q.value(at));
                if (keepAlive)
                    keepAlive();
            }
        }
        // The side lists are topped up after every page, including the final empty one, before the
        // loop breaks.
        Query side(*connection);
        topUp(side, u"SELECT a_product_id FROM a_betu ORDER BY a_id DESC;"_s, lists.list(u"a_betu"_s));
        topUp(side, u"SELECT prod_rak_product_id FROM product_raktaron ORDER BY prod_rak_id DESC;"_s,
              lists.list(u"raktaron"_s));
        if (empty)
            break;
    }
    return pages;
}

} // namespace vornelda
