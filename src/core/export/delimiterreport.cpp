/*
 * Builds the comma-joined lines of the shop files and keeps a report of each value that holds the
 * "~" delimiter. shopFileLine passes such values to the run, which is expected to collect them in
 * a DelimiterReport; that report gives a log line per note and one closing summary.
 */
#include "core/export/delimiterreport.h"

#include "core/export/exportfile.h"
#include "core/export/exportrun.h"

using namespace Qt::StringLiterals;

namespace vornelda {

bool DelimiterReport::add(const DelimiterNote& note)
{
    // The search is linear, and a note counts as a duplicate only when all four fields match. The
    // false return tells the caller nothing new was recorded.
    if (m_notes.contains(note))
        return false;
    m_notes.append(note);
    return true;
}

QString DelimiterReport::logLine(const DelimiterNote& note)
{
    return u"Product With ID: "_s + note.id + u" has the text delimiter \"~\" in the field "_s + note.field
        + u" of "_s + note.site + QLatin1Char('/') + note.file + u"; the shop's importer will split it there."_s;
}

QString DelimiterReport::summary() const
{
    if (m_notes.isEmpty())
        return QString();
    QString text = u"These values contain the text delimiter \"~\" of the shop files and were written "
                   "unchanged; the shop's importer will split them there:"_s;
    // Each note goes on its own "\r"-separated line after the heading, in the order the notes were
    // added.
    for (const DelimiterNote& n : m_notes)
        text += u"\r"_s + n.site + QLatin1Char('/') + n.file + u": product "_s + n.id + u", field "_s + n.field;
    return text;
}

QString shopFileLine(ExportRun& run, const QString& file, const QString& site, const QString& id,
                     const QStringList& fieldNames, const QStringList& values)
{
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += AddTextDelimiter(values[i]);
        // The value is written unchanged before this check. fieldNames.value(i) gives an empty
        // field name when there are fewer names than values.
        if (values[i].contains(QLatin1Char('~')))
            run.noteDelimiter({site, file, id, fieldNames.value(i)});
    }
    return line;
}

} // namespace vornelda
