/*
 * Builds the long and short reports of a failed statement and shows them through the Prompter.
 * RunQuery and RunQueryShort turn a throwing Query::exec into a true or false result, with the
 * report already shown.
 */
#include "core/seams/errorreport.h"

#include "core/db/connection.h"
#include "core/seams/prompter.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString queryErrorText(const QString& sql, const QString& message)
{
    return u"Error in Query: \r\r"_s + sql + u"\r\rSQL Return Message: \r\r"_s + message;
}

QString shortQueryErrorText(const QString& sql)
{
    return u"Error in Query: \r\r"_s + sql;
}

void Exception_Found(Prompter& prompter, const QString& sql, const QString& message)
{
    prompter.message(queryErrorText(sql, message));
}

void Exception_Found(Prompter& prompter, const SqlError& error)
{
    Exception_Found(prompter, error.sql(), error.message());
}

void Exception_Found_Short(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql));
}

bool RunQuery(Prompter& prompter, Query& query, const QString& sql)
{
    try {
        // Only SqlError is caught; any other exception leaves this function.
        query.exec(sql);
        return true;
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return false;
    }
}

bool RunQueryShort(Prompter& prompter, Query& query, const QString& sql)
{
    try {
        query.exec(sql);
        return true;
    } catch (const SqlError& e) {
        // The short form shows the statement alone and leaves out the server's message.
        Exception_Found_Short(prompter, e.sql());
        return false;
    }
}

} // namespace vornelda
