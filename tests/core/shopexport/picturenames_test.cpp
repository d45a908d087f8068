/*
 * Tests the picture checks against a loopback HTTP server, whose answers come from shopServer as a
 * status per path. ProductPictureNames gives a product four names per site, and
 * CheckImageAvailability makes one request per name and site. CheckListedPictures turns misses
 * into Not Found lines while showing a progress window. CheckImageAvailability_ListedItems shows
 * the result through the prompter and saves it when the answers say so.
 */
#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/intake/picturecheck.h"
#include "core/shopexport/picturenames.h"
#include "core/shopexport/shopfixture.h"
#include "support/loopbackhttp.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

class PictureCheckTest : public ShopFilesTest {
protected:
    void SetUp() override
    {
        ShopFilesTest::SetUp();
        ensureCoreApplication();
        first = addProduct({{"sorszam", "11200"}, {"gyarto", "Norvik"}, {"tipus", "ar15"}});
        second = addProduct({{"sorszam", "11201"}, {"gyarto", "Talvia"}, {"tipus", "PD8"}});
    }
    // prepare runs with the ids before the run is handed to the checks.
    std::unique_ptr<ExportRun> run(const QStringList& ids)
    {
        auto r = std::make_unique<ExportRun>(*ctx, db->connection(), ExportOptions{}, ids);
        r->prepare(ids);
        return r;
    }
    QString first, second;
};

// Norvik's pictures 1 and 3 exist everywhere; picture 2 was moved; Talvia's exist only on hu.
int shopServer(const QString& path)
{
    if (path.contains(u"TALVIA"_s))
        return path.contains(u"solventra"_s) ? 200 : 404;
    if (path.contains(u"-02-"_s))
        return 301;
    if (path.contains(u"-04-"_s))
        return 404;
    return 200;
}

} // namespace

// Names differ only in the picture number. Three sites times four names make 12 requests, and the
// 301 for picture 2 reads as unavailable.
TEST_F(PictureCheckTest, NamesAndPerProductCheck)
{
    auto r = run({first});
    const QStringList names = ProductPictureNames(*r, first, u"hu"_s);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names[0].startsWith(u"NORVIK-AR15-01-"_s)) << names[0].toStdString();
    EXPECT_EQ(names[2], QString(names[0]).replace(u"-01-"_s, u"-03-"_s));

    LoopbackHttpServer server(shopServer);
    const QVector<SitePictures> sites = CheckImageAvailability(*r, PictureAvailability(2000), first, server.baseUrl());
    ASSERT_EQ(sites.size(), 3);
    EXPECT_EQ(sites[0].site, u"hu"_s);
    EXPECT_EQ(sites[2].site, u"cz"_s);
    for (const SitePictures& s : sites) {
        EXPECT_EQ(s.available, (QVector<bool>{true, false, true, false})) << s.site.toStdString();
        EXPECT_EQ(s.fileNames, ProductPictureNames(*r, first, s.site));
    }
    EXPECT_EQ(server.requests(), 12);
}

TEST_F(PictureCheckTest, ListedCheckReportsAndSaves)
{
    LoopbackHttpServer server(shopServer);
    auto r = run({first, second});
    // Norvik misses pictures 2 and 4 on three sites and Talvia all four on the two sites besides
    // hu, giving 6 + 8 = 14 lines, each naming sorszam/gyarto and the picture number.
    const QStringList errors = CheckListedPictures(*r, PictureAvailability(2000), {first, second}, server.baseUrl());
    EXPECT_EQ(errors.value(0), u"Not Found: 11200/Norvik - Picture 02"_s);
    EXPECT_EQ(errors.value(1), u"Not Found: 11200/Norvik - Picture 04"_s);
    EXPECT_EQ(errors.size(), 6 + 8) << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(errors.last(), u"Not Found: 11201/Talvia - Picture 04"_s);
    const auto& window = progress.windows.back();
    EXPECT_EQ(window->titles.value(0), u"Progress Window"_s);
    EXPECT_EQ(window->percents.last(), 100);
    EXPECT_TRUE(window->logs.contains(u"Checking produt with id: "_s + second));

    // The queued answers are yes to saving and missing as the name, so the list lands in
    // missing.txt under the application path, one error per line with a final newline.
    prompter.answerYes();
    prompter.answerFile(u"missing"_s);
    CheckImageAvailability_ListedItems(*ctx, *r, PictureAvailability(2000), {first, second}, server.baseUrl());
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0], u"Process finished Successfully...\r\rClick OK to see result!"_s);
    EXPECT_TRUE(prompter.messages[1].startsWith(u"Errors Found: 14\rResults: \r\rNot Found: 11200/Norvik - Picture 02\r"_s));
    EXPECT_EQ(prompter.questions.value(0), u"Do you want to save the list?"_s);
    QFile saved(ctx->applicationpath + u"missing.txt"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), errors.join(u"\n"_s) + u"\n"_s);
}

TEST_F(PictureCheckTest, EverythingPresentAndEmptyList)
{
    // Even when every picture is found, the user is still asked whether to save, and an empty id
    // list only reports No items listed.
    LoopbackHttpServer server([](const QString&) { return 200; });
    auto r = run({first});
    prompter.answerNo();
    CheckImageAvailability_ListedItems(*ctx, *r, PictureAvailability(2000), {first}, server.baseUrl());
    EXPECT_EQ(prompter.messages.value(1), u"No errors found! Every picture is available on site!"_s);
    EXPECT_EQ(prompter.questions.value(0), u"Do you want to save the list?"_s);
    CheckImageAvailability_ListedItems(*ctx, *r, PictureAvailability(2000), {}, server.baseUrl());
    EXPECT_EQ(prompter.messages.last(), u"No items listed"_s);
}
