/*
 * Checks how WidgetPrompter shows questions and messages. askYesNo makes the asked button the
 * default, while a long message goes to a scrolling MessageWindow that fits the screen and a short
 * one stays a QMessageBox. Each modal is answered by a handler set with onNextModal before the
 * call that opens it.
 */
#include "core/intake/download.h"
#include "gui/dialogs/widgetprompter.h"
#include "nextmodal.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::onNextModal;

namespace {
// The result of the picture check of the listed products with `count` missing pictures.
QString pictureCheckResult(int count)
{
    QStringList errors;
    for (int i = 0; i < count; ++i)
        errors.append(u"Not Found: NV-%1-HU - Picture 0%2"_s.arg(1000 + i / 4).arg(i % 4 + 1));
    return u"Errors Found: "_s + QString::number(errors.size()) + u"\rResults: \r\r"_s
        + GenerateOutputMessageFromList(errors);
}
} // namespace

TEST(WidgetPrompter, TheDefaultButtonIsTheOneAsked)
{
    WidgetPrompter prompter;
    // The handler clicks whichever button is the default, so the returned answer also shows which
    // one it was.
    for (const auto& [def, expected] : {std::pair{Prompter::DefaultButton::No, QMessageBox::No},
                                        std::pair{Prompter::DefaultButton::Yes, QMessageBox::Yes}}) {
        QMessageBox::StandardButton seen = QMessageBox::NoButton;
        onNextModal<QMessageBox>([&seen](QMessageBox* box) {
            seen = box->standardButton(box->defaultButton());
            box->defaultButton()->click();
        });
        const bool answer = prompter.askYesNo(u"Delete Selected Record?"_s, def);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(answer, expected == QMessageBox::Yes);
    }
}

TEST(WidgetPrompter, ALongMessageIsShownInAWindowThatFitsTheScreen)
{
    WidgetPrompter prompter;
    const QString text = pictureCheckResult(100);
    bool shown = false;
    onNextModal<MessageWindow>([&](MessageWindow* w) {
        shown = true;
        EXPECT_EQ(w->textField()->toPlainText(), messageDisplayText(text));
        EXPECT_TRUE(w->textField()->isReadOnly());
        // The window must fit the screen's available height, so the 100 lines scroll instead.
        EXPECT_LE(w->frameGeometry().height(), w->screen()->availableGeometry().height());
        EXPECT_GT(w->textField()->verticalScrollBar()->maximum(), 0);
        w->okButton()->click();
    });
    prompter.message(text);
    EXPECT_TRUE(shown);

    // A short one stays a message box.
    QString boxText;
    onNextModal<QMessageBox>([&boxText](QMessageBox* box) {
        boxText = box->text();
        box->accept();
    });
    // Three errors stay short enough for a QMessageBox, and its text still passes through
    // messageDisplayText.
    prompter.message(pictureCheckResult(3));
    EXPECT_EQ(boxText, messageDisplayText(pictureCheckResult(3)));
}

// Saves a picture of a 100-line picture check result when VORNELDA_SCREENSHOT_DIR names a folder.
TEST(WidgetPrompter, Screenshot)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    MessageWindow w(messageDisplayText(pictureCheckResult(100)));
    w.show();
    QTest::qWait(100);
    w.grab().save(QDir(dir).filePath(u"picture_check_result.png"_s));
}
