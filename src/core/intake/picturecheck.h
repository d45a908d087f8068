#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace vornelda {

// The folder of the product pictures under a shop's address.
inline constexpr char PictureFolder[] = "images/stories/virtuemart/product/";

// The file name of an address: the text after the last "/" (the whole text without one).
QString ExtractUrlFileName(const QString& address);

// The name of picture n (1 to 4) from the full image name: every "-01-" (any letter case)
// replaced by "-0n-"; picture 1 is the name itself.
QString PictureFileName(const QString& fullImage, int n);

// The address of picture n: siteUrl + "/" + PictureFolder + PictureFileName(fullImage, n).
QString PictureAddress(const QString& siteUrl, const QString& fullImage, int n);

// Asks web servers whether pictures exist: an HTTP HEAD request per address, answered with
// status 200 means available; any other status (redirects are not followed), a network
// failure, an invalid address or no answer within the time-out means missing. The requests
// of one call run at the same time; the answers come back in the order of the addresses.
// Needs a Qt application object (the requests run in a local event loop).
class PictureAvailability {
public:
    explicit PictureAvailability(int timeoutMs = 10000) : m_timeoutMs(timeoutMs) {}
    QVector<bool> check(const QStringList& addresses) const;
    int timeoutMs() const { return m_timeoutMs; }

private:
    int m_timeoutMs;
};

} // namespace vornelda
