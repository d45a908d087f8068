/*
 * Checks typed product ids against laptop_adatbazis and lists every product id. checkProductIds
 * makes one pass over the input to split it into malformed ids and distinct well-formed
 * candidates. It asks the server once for all the candidates. A second pass then maps each input
 * id, by its numeric value, to the row's own text, or records it as missing. message() turns the
 * failures into text.
 */
#include "core/catalog/productids.h"

#include "core/base/ids.h"
#include "core/base/sqlquote.h"
#include "core/db/connection.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
// Ids of up to 18 digits fit the integer key; a longer one can never name a product.
constexpr qsizetype kMaxDigits = 18;

bool fitsKey(const QString& id)
{
    // A leading minus is not counted, so "-123" has length 3. Eighteen nines stay below the qint64
    // maximum, so an id that passes this test always converts in toLongLong.
    return id.size() - (id.startsWith(QLatin1Char('-')) ? 1 : 0) <= kMaxDigits;
}
} // namespace

QString ProductIdCheck::message() const
{
    QStringList lines;
    for (const QString& id : malformed)
        lines.append(u"\"%1\" is not a product id (an id is written with digits only)"_s.arg(id));
    for (const QString& id : missing)
        lines.append(u"No product with id %1"_s.arg(id));
    return lines.join(QLatin1Char('\n'));
}

QStringList AllProductIds(Query& query, bool newestFirst)
{
    query.exec(newestFirst ? u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s
                           : u"SELECT id FROM laptop_adatbazis ORDER BY id;"_s);
    return query.columnValues(u"id"_s);
}

ProductIdCheck checkProductIds(Query& query, const QStringList& ids)
{
    ProductIdCheck check;
    QStringList wellFormed;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (!isValidId(id))
            check.malformed.append(id);
        else if (fitsKey(id) && !seen.contains(id)) {
            seen.insert(id);
            wellFormed.append(id);
        }
    }
    // Found rows by number, so "007" finds product 7 as the server's comparison would.
    QHash<qint64, QString> found;
    if (!wellFormed.isEmpty()) {
        query.exec(u"SELECT id FROM laptop_adatbazis WHERE id IN ("_s + sqlQuoteList(wellFormed) + u");"_s);
        for (int r = 1; r <= query.recordCount(); ++r) {
            const QString id = query.value(r, u"id"_s);
            found.insert(id.toLongLong(), id);
        }
    }
    QSet<QString> reported;
    for (const QString& id : ids) {
        if (!isValidId(id))
            continue;
        bool ok = false;
        const qint64 n = id.toLongLong(&ok);
        // A duplicate adds the found id again each time it appears, but a missing id is reported
        // only once. "007" and "7" both give "7".
        if (ok && fitsKey(id) && found.contains(n))
            check.ids.append(found.value(n));
        else if (!reported.contains(id)) {
            reported.insert(id);
            check.missing.append(id);
        }
    }
    return check;
}

} // namespace vornelda
