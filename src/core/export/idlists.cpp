/*
 * Filters product id lists by columns of laptop_adatbazis: it drops ids whose sorszam contains
 * "akc" in any letter case, and keeps ids whose published flag is set. withoutProductsForOneFeed
 * reads the sorszam values in batches through its own BatchReader and falls back to
 * isForOneFeedOnly for every id a failed batch left unanswered, so that lookup reports its own
 * error. ProductPublished and IsOnlyForGrando read instead through the run's ProductSource and
 * share productColumn for missing rows and failures. Both list filters keep the order of their
 * input.
 */
#include "core/export/idlists.h"

#include "core/base/textcase.h"
#include "core/catalog/productlist.h"
#include "core/db/batchreader.h"
#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/seams/errorreport.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace vornelda {

bool isForOneFeedOnly(Prompter& prompter, Query& query, const QString& id)
{
    const QString sql = u"SELECT sorszam FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + QLatin1Char(';');
    try {
        query.exec(sql);
        // The match ignores ASCII letter case, so "AKC", "Akc" and "akc" all count.
        return containsIgnoreCaseAscii(query.value(u"sorszam"_s), u"akc"_s);
    } catch (const SqlError&) {
        Exception_Found_Short(prompter, sql);
        return false;
    }
}

QStringList withoutProductsForOneFeed(Prompter& prompter, Query& query, const QStringList& ids)
{
    BatchReader reader(query.connection(), RunOrder::of(ids), 1000);
    QHash<QString, QString> serials;
    QSet<QString> answered, tried;
    for (const QString& id : ids) {
        // An id already covered by an earlier batch, including a repeated id, is skipped, so each
        // batch is queried once.
        if (tried.contains(id))
            continue;
        const QStringList batch = reader.batchFor(id);
        if (batch.isEmpty())
            continue;
        // The batch is marked as tried before the query, so a failing batch is not queried again
        // for its other ids; they stay out of `answered` and go to the one-by-one lookup below.
        tried.unite(QSet<QString>(batch.cbegin(), batch.cend()));
        try {
            const BatchRows rows = reader.rowsById(
                batch,
                [](const QString& inList) -> QString {
                    return u"SELECT id, sorszam FROM laptop_adatbazis WHERE id IN ("_s + inList + u");"_s;
                },
                1);
            // Every id of a successful batch counts as answered, even one without a row: it gets
            // an empty serial, which holds no "akc", so it is kept.
            for (const QString& x : batch) {
                answered.insert(x);
                if (const auto& r = rows.of(x); !r.isEmpty())
                    serials.insert(x, r.first().first());
            }
        } catch (const SqlError&) {
        }
    }
    QStringList kept;
    for (const QString& id : ids) {
        // Example: for ids [a, b] with a's batch failing, b is judged from its batch serial, while
        // a goes through isForOneFeedOnly, which shows the error and returns false, so a is kept.
        const bool akc = answered.contains(id) ? containsIgnoreCaseAscii(serials.value(id), u"akc"_s)
                                               : isForOneFeedOnly(prompter, query, id);
        if (!akc)
            kept.append(id);
    }
    return kept;
}

namespace {

// A column of the product's row through the run; std::nullopt for a missing row or a
// failure (reported with the short message and the statement).
std::optional<QString> productColumn(ExportRun& run, const QString& id, const QString& column)
{
    try {
        const auto row = run.products().product(id);
        if (!row)
            return std::nullopt;
        return row->value(column);
    } catch (const SqlError&) {
        Exception_Found_Short(run.prompter(), productFieldSql(column, id));
        return std::nullopt;
    }
}

} // namespace

bool ProductPublished(ExportRun& run, const QString& id)
{
    const auto flag = productColumn(run, id, u"published"_s);
    return flag && PublishedFlag(*flag);
}

bool IsOnlyForGrando(ExportRun& run, const QString& id)
{
    const auto serial = productColumn(run, id, u"sorszam"_s);
    // The same test as isForOneFeedOnly, but read through the run's product rows instead of a
    // statement of its own.
    return serial && upperAscii(*serial).contains(u"AKC"_s);
}

QStringList keepPublished(ExportRun& run, const QStringList& ids)
{
    QStringList kept;
    kept.reserve(ids.size());
    for (const QString& id : ids)
        if (ProductPublished(run, id))
            kept.append(id);
    kept.squeeze(); // long runs keep several lists: none takes more room than its ids
    return kept;
}

} // namespace vornelda
