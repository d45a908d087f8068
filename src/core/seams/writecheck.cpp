/*
 * Wraps the two sides of a user write. refuseUnfitValues shows the refusal text from checkValues
 * and tells the caller to stop. execWrite runs the statement, then reads the server's warnings for
 * the table and shows them, one per CR-separated line, under a single heading.
 */
#include "core/seams/writecheck.h"

#include "core/db/connection.h"
#include "core/seams/prompter.h"

using namespace Qt::StringLiterals;

namespace vornelda {

bool refuseUnfitValues(Prompter& prompter, Connection& connection, const QString& table,
                       const QList<ColumnValue>& values)
{
    const std::optional<QString> refusal = checkValues(connection, table, values);
    if (!refusal)
        return false;
    prompter.message(*refusal);
    return true;
}

QString writeWarningsText(const QStringList& warnings)
{
    return u"Az adatbázis nem pontosan a megadott értéket tárolta el:\r\r"_s + warnings.join(QLatin1Char('\r'));
}

void execWrite(Query& query, Prompter& prompter, const QString& table, const QString& sql)
{
    // An SqlError from the statement itself is not caught here and reaches the caller; only the
    // warning lookup below is guarded.
    query.exec(sql);
    QStringList warnings;
    try {
        warnings = writeWarnings(query.connection(), table);
    } catch (const SqlError&) {
        // The statement itself ran; without the warnings there is nothing more to show.
        return;
    }
    if (!warnings.isEmpty())
        prompter.message(writeWarningsText(warnings));
}

} // namespace vornelda
