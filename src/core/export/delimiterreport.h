#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vornelda {

class ExportRun;

// A value of a shop file that holds the files' text delimiter "~". The format has no
// escape, so the shop's importer splits such a value; the export writes it unchanged but
// names every one in its log and in the final message, so nothing is lost unnoticed.
struct DelimiterNote {
    QString site;
    QString file;
    QString id;
    QString field;
    bool operator==(const DelimiterNote&) const = default;
};

class DelimiterReport {
public:
    // Notes a value (once per site, file, product and field).
    bool add(const DelimiterNote& note);
    const QList<DelimiterNote>& notes() const { return m_notes; }
    bool isEmpty() const { return m_notes.isEmpty(); }
    void clear() { m_notes.clear(); }

    // The log line of one value.
    static QString logLine(const DelimiterNote& note);
    // The final message listing every value; empty when there is none.
    QString summary() const;

private:
    QList<DelimiterNote> m_notes;
};

// A line of a shop file: every value enclosed in "~" (AddTextDelimiter) and joined with
// ",". A value that holds "~" itself is written unchanged and noted in the run's report
// under the name of its field.
QString shopFileLine(ExportRun& run, const QString& file, const QString& site, const QString& id,
                     const QStringList& fieldNames, const QStringList& values);

} // namespace vornelda
