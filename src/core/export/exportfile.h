#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace vornelda {

class ExportFolders;

// "~" + text + "~": the field quoting of the shop files (contents are not escaped).
QString AddTextDelimiter(const QString& text);
// "\"" + text with every "\"" doubled + "\"": the field quoting of the comparison feeds.
QString AddTextDelimiter2(const QString& text);
// The values, each quoted by `delimit`, joined with ",": a line of a CSV export file.
QString delimitedLine(const QStringList& values, QString (*delimit)(const QString&) = AddTextDelimiter);

// An export file written line by line: UTF-8 without byte-order mark, CR LF after every
// line (the last one too). Lines go straight to a temporary file beside the target, which
// replaces the target only when commit() succeeds, so an interrupted run leaves the
// previous file whole and a run's memory does not grow with its lines.
//
// With `staging` (the folders of an export command), commit() hands the finished temporary
// file to the command, which replaces the targets of all its files together at its end.
class ExportFile {
public:
    explicit ExportFile(const QString& path, ExportFolders* staging = nullptr);
    ~ExportFile(); // an uncommitted file is discarded

    bool open();
    bool isOpen() const { return m_file && m_file->isOpen(); }
    void writeLine(const QString& line);
    // Replaces the target with what was written; false (with errorString()) when that fails.
    bool commit();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    qint64 lineCount() const { return m_lines; }

private:
    QString m_path;
    ExportFolders* m_staging = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    qint64 m_lines = 0;
};

// Creates the folder of a site under "export" in the program directory (with missing
// parents) and returns it with a trailing "/".
QString ensureExportFolder(const QString& applicationpath, const QString& site);

} // namespace vornelda
