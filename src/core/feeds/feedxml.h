#pragma once

#include <QSaveFile>
#include <QString>
#include <QXmlStreamWriter>
#include <memory>

namespace vornelda {

// An XML feed file written line by line: UTF-8 without byte-order mark, CR LF after every
// line, elements indented with tabs. Values go through QXmlStreamWriter, so "&", "<" and
// ">" are escaped in text, a "]]>" inside a CDATA value splits the section, and characters
// that XML 1.0 does not allow are left out; the structure lines are the feed's own markup.
// The file replaces the previous one only on commit().
class ExportFolders;

class FeedXmlFile {
public:
    explicit FeedXmlFile(QString path);
    ~FeedXmlFile(); // an uncommitted file is discarded

    // Opens the temporary file and writes the declaration line
    // "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>". Throws ExportWriteError.
    void open();
    // A line of the feed's own markup (a start or end tag of the list or of an item).
    void markupLine(const QString& markup);
    // `tabs` tabs + "<name><![CDATA[" + value + "]]></name>".
    void cdataLine(int tabs, const QString& name, const QString& value);
    // `tabs` tabs + "<name>" + value (escaped) + "</name>".
    void textLine(int tabs, const QString& name, const QString& value);

    // For a line with child elements: beginLine(tabs), then elements through writer(), then endLine().
    void beginLine(int tabs);
    QXmlStreamWriter& writer() { return m_writer; }
    void endLine();
    // A value made fit for the file (characters XML does not allow removed, and counted).
    QString allowed(const QString& value);

    // Replaces the target with the file, or hands the finished file to the export command's
    // folders (`staging`), which replace every file of the command together. Throws ExportWriteError.
    void commit(ExportFolders* staging = nullptr);
    QString path() const { return m_path; }
    // How many characters were left out because XML does not allow them.
    qsizetype removedCharacters() const { return m_removed; }

private:
    void flush(bool force);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_buffer;
    QXmlStreamWriter m_writer;
    qsizetype m_removed = 0;
};

} // namespace vornelda
