/*
 * Tests the progress windows in their three kinds ("export", "lists" and "dump"), each with its
 * own size, parts and window flags. It also tests the window-backed progress that
 * WidgetProgressFactory::open returns: updates from a run are gathered and shown in batches, yet
 * every log line and the last gauge, title and caption values still arrive. The same file checks a
 * hover highlight that is installed for the whole application, as bold text and a blue button
 * colour that leave disabled buttons alone. It also checks that openAddress reports an address it
 * could not open through the prompter.
 */
#include "gui/progress/progresswindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QAbstractItemView>
#include <QListView>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace vornelda::gui;
using namespace Qt::StringLiterals;

// Each kind is fixed by the first constructor argument. The export kind has a read-only log and a
// gauge. The lists kind shows a caption. The dump kind is a fixed 600 by 100 window with no close
// button.
TEST(ProgressWindows, EachKindHasItsForm)
{
    ProgressWindow exportWindow(u"export"_s, u":: EXPORT :: Progress windows (Site HU)"_s);
    exportWindow.addLogLine(u"Export starting..."_s);
    exportWindow.addLogLine(u"Connected to: 127.0.0.1"_s);
    exportWindow.addLogLine(u"Exporting product With ID: 7"_s);
    exportWindow.setGauge(140);
    // Log lines are shown newest first, so the last line added is the top line.
    EXPECT_EQ(exportWindow.logText().toStdString(),
              "Exporting product With ID: 7\nConnected to: 127.0.0.1\nExport starting...");
    // A gauge value of 140 is stored as 100, so the gauge never goes past full.
    EXPECT_EQ(exportWindow.gauge(), 100);
    EXPECT_EQ(exportWindow.logView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(exportWindow.geometry(), QRect(10, 10, 800, 600));

    ProgressWindow lists(u"lists"_s, u"Initialize Progress..."_s);
    lists.setCaptionText(u"Lista letöltése: Gyártó"_s);
    // The lists kind has no log, so only the caption is checked after this line is added.
    lists.addLogLine(u"ignored"_s);
    EXPECT_EQ(lists.captionText().toStdString(), "Lista letöltése: Gyártó");
    EXPECT_EQ(lists.geometry(), QRect(10, 10, 400, 80));
    EXPECT_EQ(lists.windowTitle().toStdString(), "Initialize Progress...");

    ProgressWindow dump(u"dump"_s, u"Progress Window -> Dump"_s);
    EXPECT_EQ(dump.size(), QSize(600, 100));
    EXPECT_FALSE(dump.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The window keeps what a run sends and shows it in steps: every line arrives, newest first,
// and the gauge, title and caption end at the last values sent.
TEST(ProgressWindows, ARunsUpdatesAreShownInStepsAndNothingIsLost)
{
    // open returns the progress interface. The dynamic_cast checks that the factory built a
    // window-backed one, which is needed to reach its window.
    WidgetProgressFactory factory;
    auto progress = factory.open(u"export"_s, u":: EXPORT :: Progress windows (Site HU)"_s);
    auto* windowProgress = dynamic_cast<WindowProgress*>(progress.get());
    ASSERT_NE(windowProgress, nullptr);
    ProgressWindow* window = windowProgress->window();

    const int lines = 5000;
    int batches = 0;
    // Each rowsInserted signal counts as one batch. The window is the connection's context, so the
    // lambda is disconnected when the window is destroyed.
    QObject::connect(window->logView()->model(), &QAbstractItemModel::rowsInserted, window, [&batches] { ++batches; });
    for (int i = 1; i <= lines; ++i) {
        progress->setTitle(u"Exporting %1 of %2"_s.arg(i).arg(lines));
        // Integer percent: step 1 gives 0, step 50 gives 1, and step 5000 gives 100.
        progress->setPercent(i * 100 / lines);
        progress->addLog(u"Exporting product With ID: %1"_s.arg(i));
        // keepAlive is called on every step, and the batch count must still stay below 500. So it
        // must not push each line to the view.
        progress->keepAlive();
    }
    // The lines reached the log in a few batches, not one by one...
    EXPECT_LT(batches, lines / 10);
    // ...and once the window's interval has passed, all of them are there, with the last values.
    QTest::qWait(WindowProgress::ShowIntervalMs + 50);
    // After the show interval has passed, every one of the 5000 lines is in the model. None are
    // dropped by the batching.
    ASSERT_EQ(window->logView()->model()->rowCount(), lines);
    const QStringList log = window->logText().split(QLatin1Char('\n'));
    ASSERT_EQ(log.size(), lines);
    for (int i = 0; i < lines; ++i)
        ASSERT_EQ(log[i], u"Exporting product With ID: %1"_s.arg(lines - i));
    EXPECT_EQ(window->logView()->model()->index(0, 0).data().toString(), u"Exporting product With ID: %1"_s.arg(lines));
    EXPECT_EQ(window->gauge(), 100);
    EXPECT_EQ(window->windowTitle(), u"Exporting %1 of %2"_s.arg(lines).arg(lines));
}

// The gauge is drawn with the rest of the window when events are processed, not once per value
// it is given: a run's many steps cost one paint per window update.
TEST(ProgressWindows, TheGaugeIsDrawnWithTheWindowNotOncePerValue)
{
    // The window has to be shown and exposed before any paint event can reach the gauge.
    ProgressWindow window(u"export"_s, u":: EXPORT :: Progress windows (Site HU)"_s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* gauge = window.findChild<QProgressBar*>();
    ASSERT_NE(gauge, nullptr);
    // Counts the gauge's paint events. Returning false lets each event go on to the gauge.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    gauge->installEventFilter(&counter);
    // Fifty values are set with no event processing in between, so no paint can have happened yet.
    for (int percent = 1; percent <= 50; ++percent)
        window.setGauge(percent);
    EXPECT_EQ(counter.paints, 0);
    // Once events run, the fifty values cost one paint. The test allows a second paint, but no
    // more.
    QTest::qWait(50);
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, 2);
    EXPECT_EQ(window.gauge(), 50);
    EXPECT_EQ(gauge->text().toStdString(), "50%");
}

// A caption sent last is on screen as soon as the run waits (a question, the end of a step).
TEST(ProgressWindows, TheLastCaptionIsShownWhenTheRunWaits)
{
    // Three captions are sent in quick succession. After the show interval only the last one must
    // be on screen.
    WidgetProgressFactory factory;
    auto progress = factory.open(u"lists"_s, u"Initialize Progress..."_s);
    auto* window = dynamic_cast<WindowProgress*>(progress.get())->window();
    for (const char* name : {"Gyártó", "Típus", "Processzor"})
        progress->setCaption(QString(), u"Lista letöltése: "_s + QString::fromUtf8(name));
    QTest::qWait(WindowProgress::ShowIntervalMs + 50);
    EXPECT_EQ(window->captionText().toStdString(), "Lista letöltése: Processzor");
}

#include "gui/dialogs/hoverhighlight.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

TEST(HoverHighlight, ButtonsAndFieldsTurnBoldWhileTheMouseIsOver)
{
    // The highlight is installed before the widgets are created, and both tests call install
    // themselves.
    HoverHighlight::install();
    QPushButton button(u"Save"_s);
    QLineEdit field;
    // A button and a line edit both turn bold when the pointer enters and return to normal when it
    // leaves.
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
    // While the pointer is over it, an enabled button's text colour is blue.
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::blue));
}

TEST(HoverHighlight, DisabledButtonsKeepTheirDisabledColour)
{
    HoverHighlight::install();
    // The application's colours are read before any hover, as the reference values for the checks
    // that follow.
    const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QColor normal = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    // Sends a complete pass of the pointer, in and out.
    auto hover = [](QWidget& w) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&w, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    };
    // Disabled while the pointer passes: not highlighted, its disabled colour stays.
    QPushButton off(u"FIX Category Associations"_s);
    // The button is disabled before the pointer enters, so the enter event must neither make it
    // bold nor change its disabled colour.
    off.setEnabled(false);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&off, &enter);
    EXPECT_FALSE(off.font().bold());
    EXPECT_EQ(off.palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&off, &leave);
    EXPECT_EQ(off.palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
    // Shows that the style's disabled colour differs from the normal one, so the equality checks
    // above really compare something.
    EXPECT_NE(off.palette().color(QPalette::Disabled, QPalette::ButtonText), normal);

    // Hovered while enabled, then disabled: still drawn in the disabled colour.
    QPushButton later(u"Save"_s);
    // The button is hovered once while enabled, then entered again and disabled while the pointer
    // is still over it.
    hover(later);
    QApplication::sendEvent(&later, &enter);
    later.setEnabled(false);
    EXPECT_EQ(later.palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
    QApplication::sendEvent(&later, &leave);
    EXPECT_EQ(later.palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
    later.setEnabled(true);
    // Enabled again after the pointer has left, the button returns to the application's normal
    // text colour.
    EXPECT_EQ(later.palette().color(QPalette::ButtonText), normal);
}


// Saves a picture of an export progress window when VORNELDA_SCREENSHOT_DIR names a folder.
TEST(ProgressWindows, Screenshot)
{
    // The screenshot is taken only when the environment variable names a folder. Otherwise the
    // test is skipped.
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

#include "gui/dialogs/openaddress.h"
#include "support/scriptedprompter.h"

TEST(OpenAddress, SaysWhenNoBrowserCanOpenTheAddress)
{
    // The scripted prompter records each message it is asked to show, so the test can read them
    // back.
    vornelda::test::ScriptedPrompter prompter;
    const QUrl url(u"http://www.solventra.hu/termek?id=7&x=1"_s);
    // The opener passed in is what reports success or failure. When it returns false, openAddress
    // returns false and shows one message ending with the address.
    EXPECT_FALSE(openAddress(prompter, url, [](const QUrl&) { return false; }));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].toStdString(),
              "The web browser could not be opened. The address is:\r\rhttp://www.solventra.hu/termek?id=7&x=1");
    // When the opener succeeds, openAddress returns true and shows no further message.
    EXPECT_TRUE(openAddress(prompter, url, [](const QUrl&) { return true; }));
    EXPECT_EQ(prompter.messages.size(), 1);
}
