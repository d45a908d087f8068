/*
 * Tests the import window: its texts, a run from an xlsm workbook, refused rows, the throttled
 * drawing of progress, and the main window entries that open it or run the supplier refresh.
 * workbook() writes a two-row master file into the fixture's temporary folder, and a run must turn
 * it into two laptop_adatbazis rows. Prompter answers, such as the chosen file path or No to
 * truncating, are queued before the click that asks for them, and allAnswersUsed checks that none
 * are left over.
 */
#include "gui/intake/importwindow.h"
#include "gui/composition/installintake.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/mainwindow.h"

#include "core/catalog/productlist.h"
#include "core/intake/workbookwriter.h"
#include "support/testdb.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;

namespace {

class ImportWindowTest : public DbTest {
protected:
    // Row 1 holds only the header; rows 2 and 3 get serials 102 and 103, which is why the first
    // INSERT in the log carries '102'. Each data row also gets a maker in column 7, a part number
    // in 15, a name in 19, a number in 85 and a category path in 118.
    QString workbook()
    {
        const QString path = dir.filePath(u"master.xlsm"_s);
        WorkbookWriter w(path);
        w.text(1, 1, u"Sorszám"_s);
        for (int r = 2; r <= 3; ++r) {
            w.number(r, 1, 100 + r);
            w.text(r, 7, u"Asus"_s);
            w.text(r, 15, u"PN-%1"_s.arg(r));
            w.text(r, 19, u"Laptop %1"_s.arg(r));
            w.number(r, 85, 250);
            w.text(r, 118, u"Laptop/Asus"_s);
        }
        EXPECT_TRUE(w.save());
        return path;
    }
    // The QTemporaryDir removes its folder together with the fixture, so the workbooks and
    // suppliers.conf written into it do not outlive the test.
    QTemporaryDir dir;
};

TEST_F(ImportWindowTest, ShowsItsTextsAndRunsTheImport)
{
    ImportWindow window(*ctx);
    EXPECT_EQ(window.windowTitle(), u"ImportForm"_s);
    EXPECT_EQ(window.runButton()->text(), u"RUN"_s);
    EXPECT_EQ(window.closeButton()->text(), u"CLOSE"_s);
    EXPECT_EQ(window.fileText(), u"Double Click to select file..."_s);
    EXPECT_EQ(window.statusText(), u"Importer ready..."_s);
    EXPECT_EQ(window.statementText(), u"Query: empty"_s);
    EXPECT_TRUE(window.fileField()->isReadOnly());

    // RUN without a file.
    QTest::mouseClick(window.runButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{u"No file selected"_s});
    // A refused run ends on "Importer ready!", unlike the initial "Importer ready...", so this
    // shows the run path was taken and finished.
    EXPECT_EQ(window.statusText(), u"Importer ready!"_s);

    // Double click: the file dialog.
    const QString path = workbook();
    prompter.answerFile(path);
    QTest::mouseDClick(window.fileField(), Qt::LeftButton);
    EXPECT_EQ(window.fileText(), path);

    prompter.answerNo(); // "Truncate table?"
    QTest::mouseClick(window.runButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.messages.last(), u"Importer finished!"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"2"_s);
    const QStringList log = window.logText().split(u"\n"_s);
    ASSERT_GT(log.size(), 4);
    // Newest first: the one transaction's COMMIT on top, its start at the bottom.
    EXPECT_EQ(log.first(), u"COMMIT;"_s);
    EXPECT_TRUE(log[1].startsWith(u"INSERT INTO product_categories VALUES ('', '0', '"_s)) << log[1].toStdString();
    EXPECT_EQ(log.last(), u"START TRANSACTION;"_s);
    // The first INSERT after START carries row 2's serial (100 + 2), so rows go in sheet order
    // inside one transaction.
    EXPECT_TRUE(log[log.size() - 2].startsWith(u"INSERT INTO laptop_adatbazis VALUES ('', '102', "_s))
        << log[log.size() - 2].toStdString();
    // Back to the start.
    EXPECT_EQ(window.fileText(), u"Double Click to select file..."_s);
    EXPECT_EQ(window.statusText(), u"Importer ready!"_s);
    EXPECT_EQ(window.statementText(), u"Query: empty"_s);
    EXPECT_EQ(window.gauge(), 0);
    EXPECT_TRUE(window.runButton()->isEnabled());
    EXPECT_TRUE(prompter.allAnswersUsed());
}

// The window runs the routine of the command line: a refused row is named in the final message
// and its log line starts with the row and the reason.
TEST_F(ImportWindowTest, ShowsTheRefusedRowsInItsFinalMessage)
{
    const QString path = dir.filePath(u"refused.xlsm"_s);
    {
        WorkbookWriter w(path);
        for (int r = 2; r <= 3; ++r) {
            w.number(r, 1, r);
            // Row 3's maker is 256 characters, one over the limit named in the message, so only
            // row 2 is imported and one row ends up in the table.
            w.text(r, 7, r == 3 ? QString(256, QLatin1Char('A')) : u"Asus"_s);
            w.text(r, 15, u"PN"_s);
            w.text(r, 19, u"Laptop"_s);
            w.number(r, 85, 250);
        }
        ASSERT_TRUE(w.save());
    }
    ImportWindow window(*ctx);
    window.setFileText(path);
    prompter.answerNo();
    QTest::mouseClick(window.runButton(), Qt::LeftButton);
    const QString reason = u"Row 3, column 7: A gyarto legfeljebb 255 karakter lehet (most 256)."_s;
    EXPECT_EQ(prompter.messages.last(), u"Importer finished!\r\r1 of 2 rows were not imported:\r"_s + reason);
    // When no line contains "ERROR - ", value(0) yields an empty string, so the startsWith check
    // fails instead of indexing past the list.
    const QString line = window.logText().split(u"\n"_s).filter(u"ERROR - "_s).value(0);
    EXPECT_TRUE(line.startsWith(u"ERROR - "_s + reason + u" INSERT INTO laptop_adatbazis VALUES "_s)) << line.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"1"_s);
}

// After the first update, anything within a tenth of a second is only gathered. msleep blocks the
// thread without running events, so the redraw seen after "c" must happen inside addLog itself;
// the log is drawn newest first, giving "c\nb\na".
TEST_F(ImportWindowTest, GathersUpdatesAndDrawsThemAtMostEveryTenthOfASecond)
{
    ImportWindow window(*ctx);
    Progress& progress = window;
    progress.addLog(u"a"_s); // the first update is drawn at once
    EXPECT_EQ(window.logText(), u"a"_s);
    progress.addLog(u"b"_s);
    progress.setCaption(u"status"_s, u"Currently importing product: 2 of 3"_s);
    progress.setCaption(u"statement"_s, u"Query: SELECT 1;"_s);
    progress.setPercent(67);
    EXPECT_EQ(window.logText(), u"a"_s);
    EXPECT_EQ(window.gauge(), 0);
    QThread::msleep(120);
    progress.addLog(u"c"_s);
    EXPECT_EQ(window.logText(), u"c\nb\na"_s);
    EXPECT_EQ(window.statusText(), u"Currently importing product: 2 of 3"_s);
    EXPECT_EQ(window.statementText(), u"Query: SELECT 1;"_s);
    EXPECT_EQ(window.gauge(), 67);
}

TEST_F(ImportWindowTest, MenuEntriesOpenTheWindowAndRunTheRefresh)
{
    // applicationpath points at the temporary folder, so suppliers.conf is read from the file
    // written below.
    ctx->applicationpath = dir.path() + QLatin1Char('/');
    QString titles = u"INSERT INTO fieldnames VALUES "_s;
    for (int i = 0; i < ProductColumns().size(); ++i)
        titles += (i ? u", "_s : QString()) + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
    db->exec(titles + QLatin1Char(';'));
    MainWindow window(*ctx);
    installIntakeCommands(window);

    bool opened = false;
    // CleanImport opens the window in its own modal loop. The timer fires inside that loop, closes
    // the window if the active modal widget is an ImportWindow, and so lets triggerCommand return.
    QTimer::singleShot(50, [&opened] {
        if (auto* w = qobject_cast<ImportWindow*>(QApplication::activeModalWidget())) {
            opened = true;
            w->close();
        }
    });
    EXPECT_TRUE(window.triggerCommand(QString::fromLatin1(cmd::CleanImport)));
    EXPECT_TRUE(opened);

    // No supplier ticked: only the question.
    prompter.answerYes();
    EXPECT_TRUE(window.triggerCommand(QString::fromLatin1(cmd::RefreshAll)));
    EXPECT_EQ(prompter.questions, QStringList{u"Proceed With REFRESH?"_s});
    EXPECT_TRUE(prompter.messages.isEmpty());

    // ATC ticked, its address from suppliers.conf: nothing listens there.
    QFile conf(dir.filePath(u"suppliers.conf"_s));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The two-second timeout bounds how long the failing download can hold up the test.
    conf.write("[ATC]\nurl=http://127.0.0.1:9/atc.zip\ntimeout_seconds=2\n");
    conf.close();
    // Ticking the ATC supplier is what makes the refresh attempt a download after the question is
    // answered.
    window.setOptionChecked(QString::fromLatin1(cmd::option::SupplierAtc), true);
    prompter.answerYes();
    EXPECT_TRUE(window.triggerCommand(QString::fromLatin1(cmd::RefreshAll)));
    EXPECT_EQ(prompter.messages,
              QStringList{u"Can't download: \r\rhttp://127.0.0.1:9/atc.zip\r\rMaybe network is down?"_s});
}

} // namespace
