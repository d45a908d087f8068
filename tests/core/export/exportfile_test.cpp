/*
 * Checks that ExportFile writes UTF-8 lines ending in CRLF and replaces its target only on commit.
 * Also checks how the two quoting helpers wrap values, and that ExportProgress formats run times
 * and feeds a window's title, gauge and log.
 */
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "support/scriptedprompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

TEST(ExportFile, Utf8WithoutBomAndCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"products.csv"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous content");
    }
    {
        ExportFile f(path);
        ASSERT_TRUE(f.open());
        f.writeLine(AddTextDelimiter(u"a,b~c"_s) + QLatin1Char(',') + AddTextDelimiter(u"őű"_s));
        // An empty line still gets its CRLF, hence the two line ends at the end.
        f.writeLine(QString());
        // Not committed yet: the previous file is still whole.
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), QByteArray("previous content"));
        check.close();
        ASSERT_TRUE(f.commit());
    }
    QFile result(path);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // AddTextDelimiter wraps in ~ and leaves an inner ~ as it is; the accented pair is written as
    // UTF-8 bytes with no byte-order mark.
    EXPECT_EQ(result.readAll(), QByteArray("~a,b~c~,~\xc5\x91\xc5\xb1~\r\n\r\n"));

    {
        // Destroyed without commit, so the target keeps the content committed before.
        ExportFile dropped(path);
        ASSERT_TRUE(dropped.open());
        dropped.writeLine(u"never committed"_s);
    }
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("~a,b~c~,~\xc5\x91\xc5\xb1~\r\n\r\n"));

    // A path in a folder that does not exist fails at open, and commit then fails too.
    ExportFile missing(dir.filePath(u"no/such/folder/x.csv"_s));
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.commit());
}

TEST(ExportFile, QuotingRoutines)
{
    EXPECT_EQ(AddTextDelimiter(u"x"_s).toStdString(), "~x~");
    // AddTextDelimiter2 wraps in double quotes and doubles each quote inside.
    EXPECT_EQ(AddTextDelimiter2(u"15.6\" \"HD\""_s).toStdString(), "\"15.6\"\" \"\"HD\"\"\"");
    EXPECT_EQ(AddTextDelimiter2(QString()).toStdString(), "\"\"");
}

TEST(ExportProgress, TitleGaugeAndTimes)
{
    EXPECT_EQ(formatRunTime(0).toStdString(), "00:00:00.00");
    // 3723450 ms is 1 h, 2 min and 3.45 s; a negative time prints as zero.
    EXPECT_EQ(formatRunTime(3723450).toStdString(), "01:02:03.45");
    EXPECT_EQ(formatRunTime(-5).toStdString(), "00:00:00.00");

    vornelda::test::RecordingProgressFactory factory;
    ExportProgress p(factory, u":: EXPORT :: Progress windows (Site HU)"_s);
    p.log(u"Export starting..."_s);
    p.step(1, 3);
    p.step(2, 3);
    ASSERT_EQ(factory.windows.size(), 1u);
    const auto& w = *factory.windows[0];
    EXPECT_EQ(w.titles.first().toStdString(), ":: EXPORT :: Progress windows (Site HU)");
    EXPECT_TRUE(w.titles.last().startsWith(u":: EXPORT :: Progress windows (Site HU) :: 2 of 3 | Time elapsed: 00:00:"_s));
    EXPECT_TRUE(w.titles.last().contains(u" - ETA: "_s));
    // The window opens at 0, step(1, 3) gives 33, and step(2, 3) gives 66.67 rounded to 67.
    EXPECT_EQ(w.percents, (QList<int>{0, 33, 67}));
    EXPECT_EQ(w.logs, QStringList{u"Export starting..."_s});
}
