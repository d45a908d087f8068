/*
 * Writes CSV export lines into a QSaveFile and then either commits it in place or hands it to an
 * ExportFolders staging set. It also supplies the field-quoting helpers and the per-site export
 * folder. Calls go in the order open(), any number of writeLine(), then commit(). A writeLine()
 * before a successful open() is silently ignored, and commit() then fails with a message. A file
 * still open at destruction is cancelled, so the previous target stays as it was.
 */
#include "core/export/exportfile.h"

#include "core/export/exportfolders.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

QString AddTextDelimiter(const QString& text)
{
    return QLatin1Char('~') + text + QLatin1Char('~');
}

QString AddTextDelimiter2(const QString& text)
{
    QString inner = text;
    // Example: say "hi" becomes "say ""hi""", the CSV rule for a quote inside a quoted field.
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString delimitedLine(const QStringList& values, QString (*delimit)(const QString&))
{
    QStringList fields;
    fields.reserve(values.size());
    for (const QString& value : values)
        fields.append(delimit(value));
    return fields.join(QLatin1Char(','));
}

ExportFile::ExportFile(const QString& path, ExportFolders* staging) : m_path(path), m_staging(staging) {}

ExportFile::~ExportFile()
{
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

bool ExportFile::open()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

void ExportFile::writeLine(const QString& line)
{
    if (!isOpen())
        return;
    // The write results are not checked here; QSaveFile keeps the error, and commit() or the
    // staging flush check reports it.
    m_file->write(line.toUtf8());
    m_file->write("\r\n", 2);
    ++m_lines;
}

bool ExportFile::commit()
{
    if (!isOpen()) {
        // Keeps the message of a failed open() rather than overwriting it with the generic one.
        if (m_error.isEmpty())
            m_error = u"The file was not opened: "_s + m_path;
        return false;
    }
    // With staging the file is only flushed and checked, and ownership moves to the staging set.
    // That leaves m_file null, so isOpen() is false afterwards, the destructor does nothing and a
    // second commit() fails.
    if (m_staging) {
        if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
            m_error = m_file->errorString();
            return false;
        }
        m_staging->stage(m_path, std::move(m_file));
        return true;
    }
    if (!m_file->commit()) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

QString ensureExportFolder(const QString& applicationpath, const QString& site)
{
    // Example: applicationpath "/app" and site "HU" give "/app/export/hu/". The mkpath result is
    // ignored; a folder that cannot be made shows up when a file in it fails to open.
    const QString folder = QDir(applicationpath).filePath(u"export/"_s + site.toLower());
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

} // namespace vornelda
