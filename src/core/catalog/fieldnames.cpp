/*
 * Builds the statements for the fieldnames table and keeps the list window's column layout in step
 * with it. GetFieldNames rebuilds the layout column by column from stored rows: it asks for and
 * inserts a title where none is stored, then deletes the "NA" rows. SetFieldNames writes every
 * element back. Both open their own connection and disconnect it when done. The remaining
 * functions work on FieldNames in memory or ask for a column width.
 */
#include "core/catalog/fieldnames.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString FieldNameLookupStatement(const QString& fieldname)
{
    // Rows titled 'NA' are excluded, so such a column counts as having no title and is asked for
    // again.
    return u"SELECT * FROM fieldnames WHERE fieldname="_s + sqlQuote(fieldname) + u" "_s
        + u"AND realname<>'NA';"_s;
}

QString FieldNameInsertStatement(const QString& fieldname, const QString& realname)
{
    // The first value is '', and the width 10 and visible 1 match the FieldName that GetFieldNames
    // appends right after.
    return u"INSERT INTO fieldnames VALUES ('', "_s + sqlQuote(fieldname) + u", "_s
        + sqlQuote(realname) + u", '10', '1');"_s;
}

QString FieldNameCleanupStatement()
{
    // Removes the row that an "exit" answer just inserted, which is why "NA" lasts only for the
    // current run.
    return u"DELETE FROM fieldnames WHERE realname='NA';"_s;
}

QString FieldNameUpdateStatement(const FieldName& field)
{
    // The width is sent as a quoted text, and visibility is written as '1' or '0'.
    return u"UPDATE fieldnames SET "_s + u"realname="_s + sqlQuote(field.realname)
        + u", "_s + u"width="_s + sqlQuote(QString::number(field.width))
        + u", "_s + (field.visible ? u"visible='1'"_s : u"visible='0'"_s)
        + u" WHERE "_s + u"fieldname="_s + sqlQuote(field.fieldname) + u";"_s;
}

namespace {

// Asks for the title of a column until the answer is not empty and fits the table (a title
// too long is refused with the reason and asked again). Cancel keeps the offered default, as
// an input box does.
QString askRealName(Prompter& prompter, Connection& connection, const QString& fieldname)
{
    QString answer;
    // An answer that refuseUnfitValues rejects is cleared, so the question repeats; "exit" skips
    // the fitness check because it is stored as "NA".
    while (answer.isEmpty()) {
        const std::optional<QString> typed = prompter.askText(
            u"Enter fieldnames real name"_s,
            u"Enter Real Name for FieldName ("_s + fieldname + u"):"_s, fieldname);
        answer = typed ? *typed : fieldname;
        if (!answer.isEmpty() && answer != QLatin1String("exit")
            && refuseUnfitValues(prompter, connection, u"fieldnames"_s,
                                 {{u"realname"_s, answer, u"oszlopcím"_s}}))
            answer.clear();
    }
    if (answer == QLatin1String("exit"))
        answer = u"NA"_s;
    return answer;
}

} // namespace

void GetFieldNames(AppContext& ctx, const QStringList& columns, FieldNames& fieldnames,
                   const std::function<void()>& keepAlive)
{
    // Cleared first, so an empty column list or a failed connection leaves an empty layout.
    fieldnames.clear();
    if (columns.isEmpty())
        return;
    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection)
        return;
    Prompter& prompter = ctx.prompter();
    Query query(*connection);
    for (const QString& name : columns) {
        if (keepAlive)
            keepAlive();
        // A failed lookup skips the column entirely, so the layout ends up shorter than the
        // columns, and FieldNamesOutdated then reports it as outdated.
        if (!RunQuery(prompter, query, FieldNameLookupStatement(name)))
            continue;
        if (!query.isEmpty()) {
            query.first();
            FieldName field;
            field.fieldname = query.value(u"fieldname"_s);
            field.realname = query.value(u"realname"_s);
            field.width = query.value(u"width"_s).toInt();
            field.visible = query.boolValue(u"visible"_s);
            fieldnames.append(field);
            continue;
        }
        const QString answer = askRealName(prompter, *connection, name);
        // A failed insert is reported, but the answer is still used as the title for this run.
        try {
            execWrite(query, prompter, u"fieldnames"_s, FieldNameInsertStatement(name, answer));
        } catch (const SqlError& e) {
            Exception_Found(prompter, e);
        }
        fieldnames.append(FieldName{name, answer, 10, true});
        RunQuery(prompter, query, FieldNameCleanupStatement());
    }
    connection->disconnect();
}

void SetFieldNames(AppContext& ctx, const FieldNames& fieldnames, const std::function<void()>& keepAlive)
{
    if (fieldnames.isEmpty() || !ctx.isConnected())
        return;
    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection)
        return;
    Query query(*connection);
    for (const FieldName& field : fieldnames) {
        if (keepAlive)
            keepAlive();
        RunQuery(ctx.prompter(), query, FieldNameUpdateStatement(field));
    }
    connection->disconnect();
}

bool FieldNamesOutdated(int gridColumnCount, const FieldNames& fieldnames)
{
    // Only the counts are compared; a layout of the right size with different names counts as
    // current.
    return gridColumnCount != fieldnames.size();
}

const FieldName* FindFieldName(const FieldNames& fieldnames, const QString& column)
{
    const FieldName* found = nullptr;
    // The scan does not stop at the first match, so the last element with that exact name wins.
    for (const FieldName& field : fieldnames)
        if (field.fieldname == column)
            found = &field;
    return found;
}

bool StoreColumnWidth(FieldNames& fieldnames, int position, int width)
{
    if (position < 0 || position >= fieldnames.size())
        return false;
    fieldnames[position].width = width;
    return true;
}

std::optional<int> AskColumnWidth(Prompter& prompter, int currentWidth)
{
    const std::optional<QString> typed =
        prompter.askText(u"New Width"_s, u"Enter New Width:"_s, QString::number(currentWidth));
    if (!typed)
        return std::nullopt;
    bool ok = false;
    // Surrounding blanks are ignored; e.g. " 12 " gives 12, while "-3" and "abc" are refused with
    // the message.
    const int width = typed->trimmed().toInt(&ok);
    if (!ok || width < 0) {
        prompter.message(QLatin1Char('\'') + *typed + u"' is not a valid integer value"_s);
        return std::nullopt;
    }
    return width;
}

} // namespace vornelda
