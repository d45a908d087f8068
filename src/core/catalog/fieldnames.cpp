#include "core/catalog/fieldnames.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"

namespace vornelda {

QString FieldNameLookupStatement(const QString& fieldname)
{
    return QStringLiteral("SELECT * FROM fieldnames WHERE fieldname=") + sqlQuote(fieldname) + QStringLiteral(" ")
        + QStringLiteral("AND realname<>'NA';");
}

QString FieldNameInsertStatement(const QString& fieldname, const QString& realname)
{
    return QStringLiteral("INSERT INTO fieldnames VALUES ('', ") + sqlQuote(fieldname) + QStringLiteral(", ")
        + sqlQuote(realname) + QStringLiteral(", '10', '1');");
}

QString FieldNameCleanupStatement()
{
    return QStringLiteral("DELETE FROM fieldnames WHERE realname='NA';");
}

QString FieldNameUpdateStatement(const FieldName& field)
{
    return QStringLiteral("UPDATE fieldnames SET ") + QStringLiteral("realname=") + sqlQuote(field.realname)
        + QStringLiteral(", ") + QStringLiteral("width=") + sqlQuote(QString::number(field.width))
        + QStringLiteral(", ") + (field.visible ? QStringLiteral("visible='1'") : QStringLiteral("visible='0'"))
        + QStringLiteral(" WHERE ") + QStringLiteral("fieldname=") + sqlQuote(field.fieldname) + QStringLiteral(";");
}

namespace {

// Asks for the title of a column until the answer is not empty. Cancel keeps the offered
// default, as an input box does.
QString askRealName(Prompter& prompter, const QString& fieldname)
{
    QString answer;
    while (answer.isEmpty()) {
        const std::optional<QString> typed = prompter.askText(
            QStringLiteral("Enter fieldnames real name"),
            QStringLiteral("Enter Real Name for FieldName (") + fieldname + QStringLiteral("):"), fieldname);
        answer = typed ? *typed : fieldname;
    }
    if (answer == QLatin1String("exit"))
        answer = QStringLiteral("NA");
    return answer;
}

} // namespace

void GetFieldNames(AppContext& ctx, const QStringList& columns, FieldNames& fieldnames,
                   const std::function<void()>& keepAlive)
{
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
        if (!RunQuery(prompter, query, FieldNameLookupStatement(name)))
            continue;
        if (!query.isEmpty()) {
            query.first();
            FieldName field;
            field.fieldname = query.value(QStringLiteral("fieldname"));
            field.realname = query.value(QStringLiteral("realname"));
            field.width = query.value(QStringLiteral("width")).toInt();
            field.visible = query.boolValue(QStringLiteral("visible"));
            fieldnames.append(field);
            continue;
        }
        const QString answer = askRealName(prompter, name);
        RunQuery(prompter, query, FieldNameInsertStatement(name, answer));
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
    return gridColumnCount != fieldnames.size();
}

const FieldName* FindFieldName(const FieldNames& fieldnames, const QString& column)
{
    const FieldName* found = nullptr;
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
        prompter.askText(QStringLiteral("New Width"), QStringLiteral("Enter New Width:"), QString::number(currentWidth));
    if (!typed)
        return std::nullopt;
    bool ok = false;
    const int width = typed->trimmed().toInt(&ok);
    if (!ok || width < 0) {
        prompter.message(QLatin1Char('\'') + *typed + QStringLiteral("' is not a valid integer value"));
        return std::nullopt;
    }
    return width;
}

} // namespace vornelda
