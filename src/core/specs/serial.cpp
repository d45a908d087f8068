/*
 * Finds the next free serial number for a new product. GetNextSorszam reads the ten newest serial
 * numbers and starts from the newest one without "akc". It then counts up, checking each candidate
 * with SorszamAvailable on the same query object until the table does not hold it.
 * MakeMinimal4CharNumber pads the start value used for an empty table.
 */
#include "core/specs/serial.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/specs/specformat.h"
#include "core/base/textcase.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace vornelda {

QString MakeMinimal4CharNumber(const QString& number)
{
    // Texts of four or more characters come back unchanged; "7" gives "0007".
    QString r = number;
    while (r.size() < 4)
        r.prepend(QLatin1Char('0'));
    return r;
}

bool SorszamAvailable(const QString& number, Query& query, Prompter& prompter)
{
    const QString sql = u"SELECT sorszam FROM laptop_adatbazis WHERE sorszam="_s + sqlQuote(number)
        + u" ORDER BY id DESC LIMIT 1;"_s;
    try {
        query.exec(sql);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e.sql(), e.message());
        // Counting a failed lookup as free ends the caller's search loop instead of retrying the
        // same statement.
        return true;
    }
    return query.recordCount() == 0;
}

QString GetNextSorszam(AppContext& ctx)
{
    if (!ctx.isConnected())
        return QString();
    const auto connection = ctx.openConnection();
    if (!connection)
        return QString();
    Query query(*connection);
    query.exec(u"SELECT sorszam FROM laptop_adatbazis ORDER BY id DESC LIMIT 10;"_s);
    if (query.recordCount() == 0)
        return MakeMinimal4CharNumber(u"0"_s);

    QString number;
    // If all ten numbers contain "akc", the loop ends on the last one, and reading it as an
    // integer below then throws.
    for (query.first(); !query.eof(); query.next()) {
        number = query.value(u"sorszam"_s);
        if (!containsIgnoreCaseAscii(number, u"akc"_s))
            break;
    }

    // The query that held the recent rows is reused, since they are no longer needed. A taken
    // "0042" is read as 42 and becomes "43", losing its leading zeros.
    while (!SorszamAvailable(number, query, ctx.prompter())) {
        const qint64 value = specInt64(number);
        // The search stops at the qint64 maximum, because adding one there would overflow.
        if (value == std::numeric_limits<qint64>::max())
            throw SpecFormatError(SpecFormatError::Kind::Conversion,
                                  u"'%1' is not a valid integer value"_s.arg(number));
        number = QString::number(value + 1);
    }
    return number;
}

} // namespace vornelda
