/*
 * Runs the tool's feed command against a test database loaded with the demo, once for each feed
 * and site, and checks that each writes its file under export/, then checks the usage errors.
 * FeedCommandTest gives every test an app folder built from the database settings, whose args() go
 * before each command.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

class FeedCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The app folder takes the settings of the database that DbTest::SetUp made, so it can
        // only be built after the base set up.
        appDir = std::make_unique<AppDir>(db->settings());
    }
    std::unique_ptr<AppDir> appDir;
};

TEST_F(FeedCommandTest, EachFeedWritesItsFile)
{
    db->loadDemo();
    // Each row pairs a feed and a site with the file expected under export/; shopmania is given
    // "HU" in capitals, yet its file is expected in the lower-case hu folder.
    const struct {
        const char* name;
        const char* site;
        const char* file;
    } feeds[] = {{"arukereso", "hu", "hu/arukereso.csv"}, {"argep", "hu", "hu/argep.xml"},
                 {"shopmania", "HU", "hu/shopmania.csv"}, {"olcsobbat", "hu", "hu/olcsobbat.xlsx"},
                 {"grando", "hu", "hu/grando.xml"},       {"vatera", "hu", "hu/vatera.csv"},
                 {"heureka", "sk", "sk/heureka.xml"}};
    for (const auto& f : feeds) {
        // Every feed gets the same three demo ids, 1, 2 and 39.
        const auto r = runCli(appDir->args()
                              + QStringList{u"--untranslated"_s, u"source"_s, u"feed"_s, QString::fromUtf8(f.name),
                                            QString::fromUtf8(f.site), u"1,2,39"_s});
        EXPECT_EQ(r.status, 0) << f.name << "\n" << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u"Error in Query"_s)) << r.err.toStdString();
        const QFileInfo written(appDir->path() + u"/export/"_s + QString::fromUtf8(f.file));
        EXPECT_TRUE(written.exists()) << f.file;
        // The file must exist and hold more than 100 bytes, so an empty or nearly empty file
        // fails.
        EXPECT_GT(written.size(), 100) << f.file;
    }
    QFile csv(appDir->path() + u"/export/hu/arukereso.csv"_s);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Only the arukereso file's contents are checked: it must begin with these quoted column names
    // in this order.
    EXPECT_TRUE(csv.readAll().startsWith("\"manufacturer\",\"name\",\"category\",\"product_url\""));
}

TEST_F(FeedCommandTest, Usage)
{
    db->loadDemo();
    // Status 2 is a usage error: an unknown feed, a site this feed is not run for, a missing id
    // list, and an unknown option.
    EXPECT_EQ(runCli(appDir->args() + QStringList{u"feed"_s, u"pricegrabber"_s, u"hu"_s, u"1"_s}).status, 2);
    EXPECT_EQ(runCli(appDir->args() + QStringList{u"feed"_s, u"arukereso"_s, u"de"_s, u"1"_s}).status, 2);
    EXPECT_EQ(runCli(appDir->args() + QStringList{u"feed"_s, u"arukereso"_s, u"hu"_s}).status, 2);
    EXPECT_EQ(runCli(appDir->args() + QStringList{u"feed"_s, u"arukereso"_s, u"hu"_s, u"1"_s, u"--nope"_s}).status, 2);
    // An empty list writes nothing.
    const auto r = runCli(appDir->args() + QStringList{u"feed"_s, u"grando"_s, u"hu"_s, u","_s});
    // A list holding only a comma has no ids, yet is not a usage error: the run ends with status 0
    // and no grando.xml is made.
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(appDir->path() + u"/export/hu/grando.xml"_s));
}

} // namespace
