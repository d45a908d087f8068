/*
 * Splits SQL text into statements with a character scanner that tracks the open quote. Quoted text
 * is copied as is, comments are dropped, and a ";" outside both ends a statement. runSqlScript
 * executes the pieces in order on one Query, and createMissingTables runs the embedded schema
 * through it.
 */
#include "core/db/sqlscript.h"

#include "core/db/connection.h"
#include "db/schema_sql.h"

namespace vornelda {

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    QChar quote;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        // Inside quotes, a backslash carries the next character along, except inside backquotes.
        // The same quote character closes the quote. A doubled '' closes and at once reopens,
        // which keeps the text whole.
        if (!quote.isNull()) {
            current += c;
            if (c == QLatin1Char('\\') && quote != QLatin1Char('`') && i + 1 < n) {
                current += script[++i];
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')
                   && (i + 2 >= n || script[i + 2].isSpace())) {
            // "--" counts as a comment only when a blank or the end follows it, so "5--3" stays an
            // expression. The comment becomes one newline.
            while (i < n && script[i] != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char('#')) {
            // A "#" comment is dropped up to the end of the line.
            while (i < n && script[i] != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            const QString s = current.trimmed();
            if (!s.isEmpty())
                statements.append(s);
            current.clear();
        } else {
            current += c;
        }
    }
    // A last statement without a closing ";" is still kept.
    const QString s = current.trimmed();
    if (!s.isEmpty())
        statements.append(s);
    return statements;
}

void runSqlScript(Connection& connection, const QString& script)
{
    Query q(connection);
    // The ";" taken off by the split is put back on each statement.
    for (const QString& statement : splitSqlScript(script))
        q.exec(statement + QLatin1Char(';'));
}

const QString& schemaScript()
{
    static const QString script = QString::fromUtf8(kSchemaSql);
    return script;
}

void createMissingTables(Connection& connection)
{
    // Every table of the schema is created with IF NOT EXISTS, so running the whole
    // script only adds what is missing and never touches existing data.
    runSqlScript(connection, schemaScript());
}

} // namespace vornelda
