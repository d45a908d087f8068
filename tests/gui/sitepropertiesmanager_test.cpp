// "Assign Extra SiteSpecific Property" and its text window.
#include "gui/managers/kit/recordform.h"
#include "gui/managers/sitepropertiesmanager.h"

#include "core/db/connection.h"
#include "choiceitems.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;
using vornelda::test::choiceItems;
using vornelda::test::onNextModal;

namespace {

// Fixture over the test database. Each test starts with four extra_jellemzo rows: three for
// product 7 (sites hu, sk, de) and one for product 8. The tests can then check that a manager
// opened for product 7 keeps the other product's row out of its list and out of its deletions.
class SitePropertiesManagerTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Column order is id, site, text, product type id, product id, the same order stored()
        // reads back. So (3, 'de', 'Erste', '0', '7') comes back from stored("3") as
        // "de|Erste|0|7".
        db->exec(u"INSERT INTO extra_jellemzo VALUES (1, 'hu', 'Első', '0', '7'), (2, 'sk', 'Druhý', '0', '7'), "
                 "(3, 'de', 'Erste', '0', '7'), (4, 'hu', 'Másik termék', '0', '8');"_s);
    }
    // Reads one whole row as site|text|type id|product id, so a stored record can be checked
    // against a single string. The id is pasted straight into the statement, and callers here pass
    // only digit strings such as "3".
    QString stored(const char* id)
    {
        return db->scalar(u"SELECT CONCAT_WS('|', ex_site, ex_text, ex_product_type_id, ex_product_id) "
                          "FROM extra_jellemzo WHERE ex_id='"_s + QLatin1String(id) + u"';"_s);
    }
    // Joins the ex_text values of the rows the manager currently lists, in grid order, with '|'.
    // An empty list gives an empty string, which the CZ case below compares against.
    QString texts(const SitePropertiesManager& m) { return m.columnValues(u"ex_text"_s).join(u'|'); }
};

} // namespace

TEST_F(SitePropertiesManagerTest, ListsOneProductsTextsBySite)
{
    // The second argument is the product id. It appears in the product label and limits the list
    // to that product's rows.
    SitePropertiesManager m(*ctx, u"7"_s);
    EXPECT_EQ(m.windowTitle(), u"Assign Extra SiteSpecific Property"_s);
    EXPECT_EQ(m.productLabel()->text(), u"7"_s);
    QComboBox* site = m.filterChoice(u"site"_s);
    ASSERT_TRUE(site);
    // Besides ALL and the three upper-case shops, only "de" appears, in the lower case it is
    // stored in. The stored "hu" and "sk" add no second entry.
    EXPECT_EQ(choiceItems(site), (QStringList{u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s, u"de"_s}));
    // Of the five columns (id, site, text, type id, product id), only site and text stay visible.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(m.grid()->isColumnHidden(column), column != 1 && column != 2) << column;
    EXPECT_EQ(m.model()->headerData(2, Qt::Horizontal).toString(), u"Text"_s);

    // Each site choice paired with the texts it must list. Upper-case HU lists the row stored as
    // "hu". CZ has no row for product 7 and gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"ALL", "Első|Druhý|Erste"}, {"HU", "Első"}, {"SK", "Druhý"}, {"CZ", ""}, {"de", "Erste"}};
    for (const auto& [choice, shown] : cases) {
        site->setCurrentText(QLatin1String(choice));
        EXPECT_EQ(texts(m), QString::fromUtf8(shown)) << choice;
    }
    // Switching the site filter shows no message box.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(SitePropertiesManagerTest, NewTextIsCleanedAndStoredForTheProduct)
{
    // With the table empty, the form's site choice holds only the three shops, and the single row
    // written by Save is the only row to read back.
    db->exec(u"DELETE FROM extra_jellemzo;"_s);
    SitePropertiesManager m(*ctx, u"7"_s);
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details [add]"_s);
        // A new record shows ctx->unique_id in its id label instead of a database key.
        EXPECT_EQ(form->idLabel()->text(), QString::number(ctx->unique_id));
        EXPECT_EQ(form->fieldLabel(3)->text(), u"Product ID:"_s);
        // The product id field is filled from the manager's product, "7".
        EXPECT_EQ(form->fieldText(3), u"7"_s);
        auto* site = qobject_cast<QComboBox*>(form->fieldWidget(0));
        ASSERT_TRUE(site);
        // No texts at all: the three shops, "HU" chosen.
        EXPECT_EQ(choiceItems(site), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
        EXPECT_EQ(site->currentText(), u"HU"_s);
        EXPECT_EQ(form->counterLabel(1)->text(), u"0 characters entered"_s);
        // "+" puts a new site at the top in upper case and chooses it.
        prompter.answerText(u"pl"_s);
        QTest::mouseClick(form->addItemButton(0), Qt::LeftButton);
        EXPECT_EQ(site->itemText(0), u"PL"_s);
        EXPECT_EQ(site->currentText(), u"PL"_s);
        site->setCurrentText(u"SK"_s);
        form->setFieldText(1, u" Don't <b>miss</b> \\ it "_s);
        EXPECT_EQ(form->counterLabel(1)->text(), u"24 characters entered"_s);
        // SK is chosen at save time, so "sk" is stored. The "PL" item added a moment before is
        // never written.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    // newClicked opens the form modally. The handler queued with onNextModal drives it, so the
    // handler must be registered before this call.
    m.newClicked();
    // Apostrophes become double quotes and the ends are trimmed; the HTML stays as typed.
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS('|', ex_site, ex_text, ex_product_type_id, ex_product_id) "
                         "FROM extra_jellemzo;"_s),
              u"sk|Don\"t <b>miss</b> \\ it|0|7"_s);
    // The grid lists the new row right after the form closes.
    EXPECT_EQ(texts(m), u"Don\"t <b>miss</b> \\ it"_s);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(SitePropertiesManagerTest, EditKeepsTheSiteAndCleansTheText)
{
    SitePropertiesManager m(*ctx, u"7"_s);
    // In the unfiltered list, row 2 is the "de" row with id 3.
    m.setCurrentRow(2); // "de", "Erste"
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details [edit]"_s);
        EXPECT_EQ(form->idLabel()->text(), u"3"_s);
        auto* site = qobject_cast<QComboBox*>(form->fieldWidget(0));
        // When editing, the stored site is added upper-cased after the three shops and chosen. The
        // choice and its "+" button are disabled, so the site cannot change.
        EXPECT_EQ(choiceItems(site), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s, u"DE"_s}));
        EXPECT_EQ(site->currentText(), u"DE"_s);
        EXPECT_FALSE(site->isEnabled());
        EXPECT_FALSE(form->addItemButton(0)->isEnabled());
        EXPECT_EQ(form->fieldText(1), u"Erste"_s);
        EXPECT_EQ(form->counterLabel(1)->text(), u"5 characters entered"_s);
        // Single quotes inside an HTML attribute are also turned into double quotes on save.
        form->setFieldText(1, u"<p class='x'>Zweite</p>"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(stored("3"), u"de|<p class=\"x\">Zweite</p>|0|7"_s);

    // Cancel writes nothing.
    onNextModal<RecordForm>([&](RecordForm* form) {
        form->setFieldText(1, u"lost"_s);
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(stored("3"), u"de|<p class=\"x\">Zweite</p>|0|7"_s);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(SitePropertiesManagerTest, DeleteAndDeleteAllWithTheirChecks)
{
    SitePropertiesManager m(*ctx, u"7"_s);
    // DELETE asks nothing.
    m.setCurrentRow(1);
    m.deleteClicked();
    EXPECT_EQ(texts(m), u"Első|Erste"_s);
    EXPECT_TRUE(prompter.questions.isEmpty());

    // DELETE ALL removes the product's texts of every site, even with one site chosen.
    m.filterChoice(u"site"_s)->setCurrentText(u"HU"_s);
    // The No answer leaves all three rows. The Yes answer then removes product 7's remaining two
    // rows, even though the HU filter hides "Erste". Only product 8's row is left.
    prompter.answerNo();
    m.deleteAllClicked();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM extra_jellemzo;"_s), u"3"_s);
    prompter.answerYes();
    m.deleteAllClicked();
    // Both attempts asked the same question, which names the product.
    EXPECT_EQ(prompter.questions, QStringList(2, u"Do you really want to empty the database for product: 7"_s));
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(ex_text) FROM extra_jellemzo;"_s), u"Másik termék"_s);
    EXPECT_EQ(m.rowCount(), 0);

    // The checks of an empty list and of a list without a current row.
    m.editClicked();
    m.deleteClicked();
    m.deleteAllClicked();
    // A row written directly shows up only after listRecords reads the table again.
    // setCurrentRow(-1) then leaves a non-empty list with no current row, which edit and delete
    // report as "No record selected".
    db->exec(u"INSERT INTO extra_jellemzo VALUES (9, 'hu', 'x', '0', '7');"_s);
    m.listRecords();
    m.setCurrentRow(-1);
    m.editClicked();
    m.deleteClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"No records in database"_s, u"No records in database"_s,
                                              u"No records in database"_s, u"No record selected"_s,
                                              u"No record selected"_s}));
}

TEST_F(SitePropertiesManagerTest, TheTextLabelIsHighlightedWhileTheTextHasTheFocus)
{
    SitePropertiesManager m(*ctx, u"7"_s);
    // The manager is shown so that the modal form becomes a real window that can take focus.
    m.show();
    onNextModal<RecordForm>([&](RecordForm* form) {
        // The form must be the active window, or setFocus gives no focus-in event for the label
        // highlight to react to.
        QApplication::setActiveWindow(form);
        form->fieldWidget(1)->setFocus();
        // processEvents delivers the focus change before the label's style sheet is read.
        QApplication::processEvents();
        EXPECT_TRUE(form->fieldLabel(1)->styleSheet().contains(u"blue"_s));
        form->saveButton()->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(form->fieldLabel(1)->styleSheet().isEmpty());
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.newClicked();
}

TEST_F(SitePropertiesManagerTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    // Without the directory the test is skipped, so ordinary runs write no image files.
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    db->exec(u"INSERT INTO extra_jellemzo VALUES ('', 'cz', 'Podsvícená klávesnice, <b>tichý</b> chod', '0', '7');"_s);
    SitePropertiesManager m(*ctx, u"7"_s);
    m.show();
    // The wait lets the window lay out and paint before grab() captures it.
    QTest::qWait(200);
    m.grab().save(QDir(dir).filePath(u"siteproperties_manager.png"_s));
    m.setCurrentRow(0);
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::qWait(200);
        form->grab().save(QDir(dir).filePath(u"siteproperties_details.png"_s));
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.editClicked();
}
