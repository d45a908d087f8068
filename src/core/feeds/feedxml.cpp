/*
 * Writes an XML feed through a QString buffer that QXmlStreamWriter also writes into, so tabs,
 * markup and elements land in call order. The buffer is converted to UTF-8 and written to a
 * QSaveFile once it reaches the flush size, and at commit. Before open() there is no file, so
 * flush does nothing. commit() either commits the file itself or hands it to the staging folders.
 * The destructor discards a file that is still open.
 */
#include "core/feeds/feedxml.h"

#include "core/export/exportfolders.h"
#include "core/export/productfields.h"
#include "core/feeds/feedframe.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
// The flush threshold is 1 << 18 = 262144 UTF-16 code units.
constexpr qsizetype FlushSize = 1 << 18;
}

FeedXmlFile::FeedXmlFile(QString path) : m_path(std::move(path)), m_writer(&m_buffer) {}

FeedXmlFile::~FeedXmlFile()
{
    // cancelWriting makes QSaveFile drop its temporary file, so the previous target stays as it
    // was.
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

void FeedXmlFile::open()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly))
        throw ExportWriteError(m_path, m_file->errorString());
    // The extra room above the threshold lets the line that crosses it be appended, usually
    // without reallocating.
    m_buffer.reserve(FlushSize + 4096);
    markupLine(u"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"_s);
}

void FeedXmlFile::markupLine(const QString& markup)
{
    m_buffer += markup;
    m_buffer += u"\r\n"_s;
    // This writes out only once the buffer has reached FlushSize.
    flush(false);
}

void FeedXmlFile::beginLine(int tabs)
{
    for (int i = 0; i < tabs; ++i)
        m_buffer += QLatin1Char('\t');
}

void FeedXmlFile::endLine()
{
    m_buffer += u"\r\n"_s;
    flush(false);
}

QString FeedXmlFile::allowed(const QString& value)
{
    return xmlAllowedText(value, &m_removed);
}

void FeedXmlFile::cdataLine(int tabs, const QString& name, const QString& value)
{
    beginLine(tabs);
    // The writer's output goes into m_buffer right after the tabs from beginLine().
    m_writer.writeStartElement(name);
    m_writer.writeCDATA(allowed(value));
    m_writer.writeEndElement();
    endLine();
}

void FeedXmlFile::textLine(int tabs, const QString& name, const QString& value)
{
    beginLine(tabs);
    m_writer.writeStartElement(name);
    m_writer.writeCharacters(allowed(value));
    m_writer.writeEndElement();
    endLine();
}

void FeedXmlFile::flush(bool force)
{
    if (!m_file || (!force && m_buffer.size() < FlushSize))
        return;
    const QByteArray bytes = m_buffer.toUtf8();
    m_buffer.resize(0); // keeps the capacity
    if (m_file->write(bytes) != bytes.size())
        throw ExportWriteError(m_path, m_file->errorString());
}

void FeedXmlFile::commit(ExportFolders* staging)
{
    if (!m_file || !m_file->isOpen())
        throw ExportWriteError(m_path, u"The file was not opened."_s);
    flush(true);
    if (staging) {
        // When staging, only the buffers are flushed; the staging folders take ownership and make
        // the replacement.
        if (!m_file->flush())
            throw ExportWriteError(m_path, m_file->errorString());
        staging->stage(m_path, std::move(m_file));
        return;
    }
    if (!m_file->commit())
        throw ExportWriteError(m_path, m_file->errorString());
    m_file.reset();
}

} // namespace vornelda
