/*
 * Tests the picture-name helpers and the availability check that asks a loopback HTTP server about
 * a list of picture addresses. `statusOfPath` decides each answer from the request path, so a
 * single server can stand in for found, moved, missing and never-answering pictures. The check
 * returns one flag per address, in the order given, and only a plain 200 counts as available.
 */
#include "core/intake/picturecheck.h"
#include "support/loopbackhttp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// The checks run in this order, so a path holding both "-02-" and "silent" gets 301; paths
// matching none, such as "P-01-" or "P-04-", get 200.
int statusOfPath(const QString& path)
{
    if (path.contains(u"-02-"_s))
        return 301;
    if (path.contains(u"-03-"_s))
        return 404;
    // Status 0 is what the address list below marks as a request that is read and never answered.
    if (path.contains(u"silent"_s))
        return 0;
    return 200;
}
} // namespace

TEST(PictureNames, FileNamesAndAddresses)
{
    EXPECT_EQ(ExtractUrlFileName(u"http://www.x.hu/images/a-01-b.jpg"_s), u"a-01-b.jpg"_s);
    EXPECT_EQ(ExtractUrlFileName(u"plain.jpg"_s), u"plain.jpg"_s);
    // An address ending in a slash has no file name, so the result is an empty string.
    EXPECT_EQ(ExtractUrlFileName(u"http://x/"_s), QString());
    // Number 1 keeps the name unchanged; 3 turns "-01-" into "-03-".
    EXPECT_EQ(PictureFileName(u"NORVIK-AR15-01-solventra.hu.jpg"_s, 1), u"NORVIK-AR15-01-solventra.hu.jpg"_s);
    EXPECT_EQ(PictureFileName(u"NORVIK-AR15-01-solventra.hu.jpg"_s, 3), u"NORVIK-AR15-03-solventra.hu.jpg"_s);
    // Every occurrence, any letter case; a name without "-01-" stays as it is for all four.
    EXPECT_EQ(PictureFileName(u"A-01-B-01-c.jpg"_s, 2), u"A-02-B-02-c.jpg"_s);
    // Without a "-01-" there is nothing to replace, whatever the number.
    EXPECT_EQ(PictureFileName(u"NONUMBER.jpg"_s, 4), u"NONUMBER.jpg"_s);
    // The name is numbered first and then placed under the fixed product-picture folder of the
    // base address.
    EXPECT_EQ(PictureAddress(u"http://www.solventra.hu"_s, u"N-01-x.jpg"_s, 2),
              u"http://www.solventra.hu/images/stories/virtuemart/product/N-02-x.jpg"_s);
}

TEST(PictureAvailabilityCheck, StatusesFailuresAndTimeOut)
{
    ensureCoreApplication();
    LoopbackHttpServer server(statusOfPath);
    SilentPort silent;
    const QString base = server.baseUrl() + u"/images/"_s;
    const QStringList addresses = {
        base + u"P-01-.jpg"_s,                   // 200
        base + u"P-02-.jpg"_s,                   // 301: not followed
        base + u"P-03-.jpg"_s,                   // 404
        base + u"silent.jpg"_s,                  // the server reads the request and never answers
        silent.baseUrl() + u"/P-01-.jpg"_s,      // nobody serves the port
        u"not an address"_s,                     // invalid
        u"http://127.0.0.1:1/P-01-.jpg"_s,       // refused
        base + u"P-04-.jpg"_s,                   // 200
    };
    // Two addresses never answer, so the whole check must stay under 5000 ms.
    const PictureAvailability checker(800);
    QElapsedTimer timer;
    timer.start();
    const QVector<bool> flags = checker.check(addresses);
    const qint64 elapsed = timer.elapsed();
    // The 301 stays false because redirects are not followed; invalid, refused and unserved
    // addresses are false as well.
    EXPECT_EQ(flags, (QVector<bool>{true, false, false, false, false, false, false, true}));
    // The silent addresses end with the time-out instead of hanging the check.
    EXPECT_LT(elapsed, 5000) << elapsed;
    // An empty list gives an empty result.
    EXPECT_EQ(checker.check({}), QVector<bool>{});
}
