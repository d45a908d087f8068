#include "core/intake/download.h"

#include "core/intake/ziparchive.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The most bytes of the body held in memory before they are written to the file.
constexpr qint64 kReadBufferBytes = 1 << 20;

enum class Attempt { Saved, Failed, TooLarge };

// One GET of the address, its body streamed into the file as it arrives; a body above
// `maxBytes` (announced or received) ends the attempt. Only a whole body replaces the file.
Attempt downloadOnce(const QUrl& url, const QString& path, int timeoutMs, qint64 maxBytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Attempt::Failed;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    qint64 received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    auto take = [&] {
        while (!tooLarge && !writeFailed && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kReadBufferBytes);
            received += chunk.size();
            if (received > maxBytes)
                tooLarge = true;
            else if (file.write(chunk) != chunk.size())
                writeFailed = true;
        }
        if (tooLarge || writeFailed)
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, take);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (ok)
        take();
    reply->disconnect();
    reply->deleteLater();
    if (tooLarge)
        return Attempt::TooLarge;
    if (!ok || writeFailed)
        return Attempt::Failed;
    return file.commit() ? Attempt::Saved : Attempt::Failed;
}

// The entry name with "/" between its parts; "" when it would lead out of the target
// directory.
QString safeEntryPath(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n[1] == QLatin1Char(':')))
        return QString();
    for (const QString& part : n.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return QString();
    return n;
}

// The entry's own file name (the last part of its path) when it names a price list (contains
// "csv", ignoring case); "" otherwise.
QString priceListFileName(const QString& path)
{
    const QString fileName = path.section(QLatin1Char('/'), -1);
    return fileName.contains(u"csv"_s, Qt::CaseInsensitive) ? fileName : QString();
}

bool extractEntry(ZipArchive& zip, const QString& name, const QString& target)
{
    auto entry = zip.openEntry(name);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = entry->read(buffer, sizeof buffer);
        if (n < 0)
            throw ZipError(entry->errorString());
        if (n == 0)
            break;
        if (file.write(buffer, n) != n)
            return false;
    }
    return file.commit();
}

} // namespace

bool Download_File(const QString& applicationpath, const QString& address, const QString& fileName, int timeoutMs,
                   qint64 maxBytes, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    if (address.isEmpty())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    const QString path = applicationpath + fileName;
    // The counter rises when an attempt starts and again when it fails: two attempts.
    int attempts = 0;
    while (attempts < 4) {
        ++attempts;
        const Attempt attempt = downloadOnce(url, path, timeoutMs, maxBytes);
        if (attempt == Attempt::Saved)
            return true;
        // The same file would be as large again.
        if (attempt == Attempt::TooLarge) {
            if (tooLarge)
                *tooLarge = true;
            return false;
        }
        ++attempts;
    }
    return false;
}

QString UnpackZip(const QString& archivePath, const QString& targetDirectory, bool deleteArchive, QStringList* problems)
{
    auto problem = [problems](const QString& text) {
        if (problems)
            problems->append(text);
    };
    if (!QFile::exists(archivePath))
        return QString();
    QString result;
    QString target = targetDirectory;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    try {
        ZipArchive zip(archivePath);
        for (const QString& name : zip.entryNames()) {
            if (!name.contains(u"csv"_s, Qt::CaseInsensitive) || ZipArchive::isFolder(name))
                continue;
            const QString inside = safeEntryPath(name);
            if (inside.isEmpty()) {
                problem(u"Not unpacked (its name leads out of the folder): "_s + name);
                continue;
            }
            // Written under its own file name straight into the target directory, never into a
            // folder of it: no entry can reach the program's own files (server.conf, feeds.conf,
            // suppliers.conf, the executables, the archive, the files under export/), whose
            // names do not contain "csv" or which lie in folders.
            const QString fileName = priceListFileName(inside);
            if (fileName.isEmpty())
                continue;
            try {
                if (extractEntry(zip, name, target + fileName))
                    result = target + fileName;
                else
                    problem(u"Can't write "_s + target + fileName);
            } catch (const ZipError& e) {
                problem(e.message());
            }
        }
    } catch (const ZipError& e) {
        problem(e.message());
    }
    if (deleteArchive)
        QFile::remove(archivePath);
    return result;
}

QString GenerateOutputMessageFromList(const QStringList& items)
{
    return items.join(QLatin1Char('\r'));
}

} // namespace vornelda
