/*
 * Builds picture file names and shop addresses from a full image name, and checks addresses with
 * parallel HTTP HEAD requests. check() runs one local event loop until every reply has finished,
 * or until a guard timer aborts the rest. An address counts as available only with no error and
 * status 200.
 */
#include "core/intake/picturecheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vornelda {

QString ExtractUrlFileName(const QString& address)
{
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    // "a/b/c.jpg" gives "c.jpg"; an address ending in "/" gives "".
    return slash < 0 ? address : address.mid(slash + 1);
}

QString PictureFileName(const QString& fullImage, int n)
{
    if (n <= 1)
        return fullImage;
    static const QRegularExpression first(u"-01-"_s, QRegularExpression::CaseInsensitiveOption);
    QString name = fullImage;
    // "x-01-y.jpg" with n 3 gives "x-03-y.jpg"; a name without "-01-" comes back unchanged.
    return name.replace(first, u"-0"_s + QString::number(n) + u"-"_s);
}

QString PictureAddress(const QString& siteUrl, const QString& fullImage, int n)
{
    return siteUrl + u"/"_s + QLatin1String(PictureFolder) + PictureFileName(fullImage, n);
}

QVector<bool> PictureAvailability::check(const QStringList& addresses) const
{
    // Everything starts as missing, so skipped or failed addresses need no further work.
    QVector<bool> available(addresses.size(), false);
    if (addresses.isEmpty())
        return available;
    QNetworkAccessManager manager;
    QEventLoop loop;
    int pending = 0;
    QList<QNetworkReply*> replies;
    for (int i = 0; i < addresses.size(); ++i) {
        const QUrl url(addresses[i], QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s)) {
            // A null entry keeps replies aligned with the addresses and is skipped by the guard.
            replies.append(nullptr);
            continue;
        }
        QNetworkRequest request(url);
        // Redirects are not followed, so a 3xx answer reports the picture missing.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(m_timeoutMs);
        QNetworkReply* reply = manager.head(request);
        replies.append(reply);
        ++pending;
        // i and reply are captured by value for this address; pending and the result vector are
        // shared, and the last reply to finish ends the loop.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, i, reply] {
            available[i] = reply->error() == QNetworkReply::NoError &&
                           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            if (--pending == 0)
                loop.quit();
        });
    }
    if (pending > 0) {
        // A last guard beside the transfer time-out: connecting to a silent address counts too.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
            for (QNetworkReply* r : replies)
                if (r && r->isRunning())
                    r->abort();
        });
        // Half a second past the transfer time-out, so a connection that never answers still ends
        // the wait.
        guard.start(m_timeoutMs + 500);
        loop.exec();
    }
    // Deleted here while the manager still exists; deleting a null entry does nothing.
    for (QNetworkReply* r : replies)
        delete r;
    return available;
}

} // namespace vornelda
