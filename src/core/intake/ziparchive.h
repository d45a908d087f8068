#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

struct zip;
struct zip_file;

namespace vornelda {

// A ZIP archive that can't be opened or one of its entries that can't be read.
class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A ZIP archive opened for reading (libzip). Entries are read as streams, so a large
// entry is never held in memory unless the caller asks for all of it.
class ZipArchive {
public:
    // Opens the archive; ZipError when it is missing or not a ZIP archive.
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The names of the entries, in the archive's order.
    QStringList entryNames() const;
    bool contains(const QString& name) const;
    // True when the entry is a folder (its name ends with "/").
    static bool isFolder(const QString& name) { return name.endsWith(QLatin1Char('/')); }

    // A sequential device over the entry's uncompressed bytes; ZipError when there is no such
    // entry. A damaged entry makes reading fail (read() gives -1, errorString() says why, and
    // from then on the device is at its end).
    std::unique_ptr<QIODevice> openEntry(const QString& name);
    // The whole entry; ZipError when it is missing or damaged.
    QByteArray readEntry(const QString& name);

    const QString& path() const { return m_path; }

private:
    QString m_path;
    zip* m_zip = nullptr;
};

} // namespace vornelda
