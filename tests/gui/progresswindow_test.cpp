#include "gui/progress/progresswindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace vornelda::gui;
using namespace Qt::StringLiterals;

TEST(ProgressWindows, EachKindHasItsForm)
{
    ProgressWindow exportWindow(u"export"_s, u":: EXPORT :: Progress windows (Site HU)"_s);
    exportWindow.addLogLine(u"Export starting..."_s);
    exportWindow.addLogLine(u"Connected to: 127.0.0.1"_s);
    exportWindow.addLogLine(u"Exporting product With ID: 7"_s);
    exportWindow.setGauge(140);
    EXPECT_EQ(exportWindow.logText().toStdString(),
              "Exporting product With ID: 7\nConnected to: 127.0.0.1\nExport starting...");
    EXPECT_EQ(exportWindow.gauge(), 100);
    EXPECT_TRUE(exportWindow.findChild<QPlainTextEdit*>()->isReadOnly());
    EXPECT_EQ(exportWindow.geometry(), QRect(10, 10, 800, 600));

    ProgressWindow lists(u"lists"_s, u"Initialize Progress..."_s);
    lists.setCaptionText(u"Lista letöltése: Gyártó"_s);
    lists.addLogLine(u"ignored"_s);
    EXPECT_EQ(lists.captionText().toStdString(), "Lista letöltése: Gyártó");
    EXPECT_EQ(lists.geometry(), QRect(10, 10, 400, 80));
    EXPECT_EQ(lists.windowTitle().toStdString(), "Initialize Progress...");

    ProgressWindow dump(u"dump"_s, u"Progress Window -> Dump"_s);
    EXPECT_EQ(dump.size(), QSize(600, 100));
    EXPECT_FALSE(dump.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

#include "gui/dialogs/hoverhighlight.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

TEST(HoverHighlight, ButtonsAndFieldsTurnBoldWhileTheMouseIsOver)
{
    HoverHighlight::install();
    QPushButton button(u"Save"_s);
    QLineEdit field;
    for (QWidget* w : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&field)}) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        EXPECT_TRUE(w->font().bold());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        EXPECT_FALSE(w->font().bold());
    }
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::blue));
}


// Saves a picture of an export progress window when VORNELDA_SCREENSHOT_DIR names a folder.
TEST(ProgressWindows, Screenshot)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    ProgressWindow w(u"export"_s, u":: EXPORT :: Progress windows (Site HU) :: 2 of 3 | Time elapsed: 00:00:01.25 - ETA: 00:00:00.62"_s);
    w.addLogLine(u"Export starting..."_s);
    w.addLogLine(u"Connected to: 127.0.0.1"_s);
    w.addLogLine(u"Exporting product With ID: 58"_s);
    w.addLogLine(u"Exporting product With ID: 57"_s);
    w.setGauge(67);
    w.show();
    QTest::qWait(100);
    w.grab().save(QDir(dir).filePath(u"export_progress.png"_s));
}
