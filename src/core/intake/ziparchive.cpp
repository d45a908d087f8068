/*
 * Reads ZIP archive entries through Qt's QIODevice by wrapping libzip. ZipArchive opens the file
 * read-only with consistency checks and finds entries by name. For each entry it hands out a
 * ZipEntryDevice, which owns one zip_file_t and pulls uncompressed bytes with zip_fread only when
 * a reader asks. libzip failures become ZipError messages that name the file or the entry.
 * readEntry drains such a device into one byte array.
 */
#include "core/intake/ziparchive.h"

#include <QFile>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The uncompressed bytes of one entry as a sequential device.
class ZipEntryDevice : public QIODevice {
public:
    ZipEntryDevice(zip_file_t* file, const QString& name) : m_file(file), m_name(name)
    {
        // Opened at construction so the caller can read at once. Unbuffered keeps QIODevice from
        // reading ahead, so each read() reaches readData directly.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ZipEntryDevice() override
    {
        if (m_file)
            zip_fclose(m_file);
    }
    bool isSequential() const override { return true; }
    // At the end also after a failed read: a damaged entry has nothing more to give, and a
    // reader that waits for more would wait for ever.
    bool atEnd() const override { return (m_eof || m_failed) && QIODevice::atEnd(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once a read has failed, every later read gives -1 again without calling libzip.
        if (m_failed || !m_file)
            return -1;
        if (m_eof)
            return 0;
        // zip_fread gives the byte count, 0 at the end of the entry, or a negative value on a
        // damaged entry.
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(maxSize));
        if (n < 0) {
            m_failed = true;
            setErrorString(u"The archive entry "_s + m_name + u" is damaged: "_s
                           + QString::fromLocal8Bit(zip_file_strerror(m_file)));
            return -1;
        }
        // From now on reads return 0 without calling libzip.
        if (n == 0)
            m_eof = true;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    QString m_name;
    bool m_eof = false;
    bool m_failed = false;
};

QString zipOpenError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace

ZipError::ZipError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

ZipArchive::ZipArchive(const QString& path) : m_path(path)
{
    if (!QFile::exists(path))
        throw ZipError(u"The file does not exist: "_s + path);
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency while opening, so a damaged
    // archive is refused here rather than on a later read.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip)
        throw ZipError(u"The file is not a readable ZIP archive ("_s + zipOpenError(code) + u"): "_s + path);
}

ZipArchive::~ZipArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

QStringList ZipArchive::entryNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(name));
    return names;
}

bool ZipArchive::contains(const QString& name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_GUESS) >= 0;
}

std::unique_ptr<QIODevice> ZipArchive::openEntry(const QString& name)
{
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        throw ZipError(u"The archive has no entry "_s + name);
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        throw ZipError(u"The archive entry "_s + name + u" can't be read: "_s + QString::fromLocal8Bit(zip_strerror(m_zip)));
    return std::make_unique<ZipEntryDevice>(file, name);
}

QByteArray ZipArchive::readEntry(const QString& name)
{
    auto device = openEntry(name);
    QByteArray data;
    // The entry is read in 64 KiB chunks and appended until the device reports 0. The whole entry
    // ends up in memory.
    char buffer[65536];
    for (;;) {
        const qint64 n = device->read(buffer, sizeof buffer);
        // A damaged entry surfaces as a ZipError carrying the device's message, which names the
        // entry.
        if (n < 0)
            throw ZipError(device->errorString());
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

} // namespace vornelda
