#include "core/intake/download.h"

#include "core/intake/ziparchive.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

bool downloadOnce(const QUrl& url, const QString& path, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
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
    const QByteArray body = ok ? reply->readAll() : QByteArray();
    reply->deleteLater();
    if (!ok)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return false;
    return file.commit();
}

// The entry name as a path inside the target directory; "" when it would leave it.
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

bool extractEntry(ZipArchive& zip, const QString& name, const QString& target)
{
    auto entry = zip.openEntry(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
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

bool Download_File(const QString& applicationpath, const QString& address, const QString& fileName, int timeoutMs)
{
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
        if (downloadOnce(url, path, timeoutMs))
            return true;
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
            try {
                if (extractEntry(zip, name, target + inside))
                    result = target + inside;
                else
                    problem(u"Can't write "_s + target + inside);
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
