/*
 * Drives the translation dictionary windows through their widgets against the
 * laptop_adatbazis_forditasok table of a test database. TranslationWindow edits the translation of
 * one source text per language and saves it in place. TranslationManager lists rows newest first,
 * filters them by language and by a search field, and opens a RecordForm for New and Edit. Each
 * modal form is answered ahead of time by a handler set with onNextModal. Each test seeds rows
 * with addRow, works the widgets, then checks the table, the listed ids and the messages and
 * questions recorded by the fixture's prompter.
 */
#include "gui/managers/translationmanager.h"
#include "gui/managers/translationwindow.h"

#include "core/db/connection.h"
#include "support/testdb.h"

#include "choiceitems.h"
#include "nextmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;
using vornelda::test::choiceItems;
using vornelda::test::onNextModal;

namespace {

// The fields of the details window.
QPlainTextEdit* sourceMemo(RecordForm* w) { return qobject_cast<QPlainTextEdit*>(w->fieldWidget(0)); }
QComboBox* languageBox(RecordForm* w) { return qobject_cast<QComboBox*>(w->fieldWidget(1)); }
QPlainTextEdit* translationMemo(RecordForm* w) { return qobject_cast<QPlainTextEdit*>(w->fieldWidget(2)); }

// Fills the details window and closes it with Save.
void fillDetails(RecordForm* w, const QString& source, const QString& language, const QString& translation)
{
    // Disabled fields are left alone, so an Edit handler can pass empty strings for the source and
    // language it cannot change.
    if (sourceMemo(w)->isEnabled())
        sourceMemo(w)->setPlainText(source);
    if (languageBox(w)->isEnabled())
        languageBox(w)->setCurrentText(language);
    translationMemo(w)->setPlainText(translation);
    QTest::mouseClick(w->saveButton(), Qt::LeftButton);
}

class TranslationWindowsTest : public DbTest {
protected:
    void addRow(const QString& id, const QString& szocikk, const QString& language, const QString& forditas)
    {
        // The id goes into the statement unquoted, and an empty id becomes the SQL literal ''; the
        // three text values pass through sqlQuote.
        db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES (%1, %2, %3, %4);"_s
                     .arg(id.isEmpty() ? u"''"_s : id, sqlQuote(szocikk), sqlQuote(language),
                          sqlQuote(forditas)));
    }
    // Five rows: SK in ids 1 and 4, CZ in 2 and 3, HU in 5, with Garancia stored twice under the
    // same translation; the filter cases below depend on this spread.
    void addDemoRows()
    {
        addRow(u"1"_s, u"Garancia"_s, u"SK"_s, u"Záruka"_s);
        addRow(u"2"_s, u"Garancia"_s, u"CZ"_s, u"Záruka"_s);
        addRow(u"3"_s, u"Táska"_s, u"CZ"_s, u"Taška"_s);
        addRow(u"4"_s, u"Egér"_s, u"SK"_s, u"Myš"_s);
        addRow(u"5"_s, u"Töltő"_s, u"HU"_s, u"Töltő"_s);
    }
    // Counts rows in the table itself, whatever the manager's filters list.
    int rowCount() { return db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok;"_s).toInt(); }
    // The ids in the order the grid shows them.
    QStringList listedIds(const TranslationManager& m) { return m.columnValues(u"id"_s); }
};

// ---- The one-text translation window ----------------------------------------------------------

TEST_F(TranslationWindowsTest, OneTextWindowSavesAndReloadsPerLanguage)
{
    // Without setFieldName the title carries item; setFieldName puts the field name in its place.
    TranslationWindow w(*ctx);
    EXPECT_EQ(w.windowTitle(), u"Fordítás (item)"_s);
    w.setFieldName(u"Garancia"_s);
    EXPECT_EQ(w.windowTitle(), u"Fordítás (Garancia)"_s);
    // The apostrophe checks that the source text comes back from the table unchanged.
    const QString source = u"2 év gyártói garancia, O'Neil"_s;
    w.setSourceText(source);
    // With no dictionary rows for this source, the language list is HU, SK, CZ with HU selected
    // and an empty translation.
    w.AddLanguagesThenClick();
    EXPECT_EQ(choiceItems(w.languageBox()), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
    EXPECT_EQ(w.languageBox()->currentText(), u"HU"_s);
    EXPECT_TRUE(w.translationMemo()->toPlainText().isEmpty());

    w.languageBox()->setCurrentText(u"SK"_s);
    w.translationMemo()->setPlainText(u"2 roky záruka"_s);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible() == false); // never shown; Save does not close anything
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(szocikk, '|', language, '|', forditas) FROM laptop_adatbazis_forditasok;"_s),
              source + u"|SK|2 roky záruka"_s);

    // Switching language reloads the memo from the table: CZ has no row and comes up empty, and SK
    // brings back the saved text.
    w.languageBox()->setCurrentText(u"CZ"_s);
    EXPECT_TRUE(w.translationMemo()->toPlainText().isEmpty());
    w.languageBox()->setCurrentText(u"SK"_s);
    EXPECT_EQ(w.translationMemo()->toPlainText(), u"2 roky záruka"_s);

    w.translationMemo()->setPlainText(u"24 mesiacov záruka"_s);
    // Saving the same source and language again updates the row, so the count stays 1.
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(db->scalar(u"SELECT forditas FROM laptop_adatbazis_forditasok;"_s),
              u"24 mesiacov záruka"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, OneTextWindowListsTheDictionaryLanguagesNewestFirst)
{
    // Two stored languages for Táska, with PL newer than CZ by id.
    addRow(u"1"_s, u"Táska"_s, u"CZ"_s, u"Taška"_s);
    addRow(u"2"_s, u"Táska"_s, u"PL"_s, u"Torba"_s);
    TranslationWindow w(*ctx);
    w.setSourceText(u"Táska"_s);
    w.AddLanguagesThenClick();
    // Stored languages come first by descending id, then the remaining defaults HU and SK, without
    // CZ twice; the first entry's translation Torba is loaded.
    EXPECT_EQ(choiceItems(w.languageBox()),
              (QStringList{u"PL"_s, u"CZ"_s, u"HU"_s, u"SK"_s}));
    EXPECT_EQ(w.translationMemo()->toPlainText(), u"Torba"_s);
}

TEST_F(TranslationWindowsTest, OneTextWindowWithoutServer)
{
    // The constructor itself reports the failed connection once.
    AppContext& offline = unreachableContext();
    TranslationWindow w(offline);
    EXPECT_EQ(prompter.messages,
              QStringList{u"Can't establish connection with DB server. Try again later."_s});
    w.setSourceText(u"Táska"_s);
    w.AddLanguagesThenClick();
    w.translationMemo()->setPlainText(u"Taška"_s);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton); // nothing to save to, nothing happens
    // Still one message: Save without a connection adds no second report.
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(TranslationWindowsTest, CheckTranslationOnAButton)
{
    addDemoRows();
    QPushButton button(u"Fordítás"_s);
    QComboBox combo;
    combo.setEditable(true);
    Query q(*ctx->connection());
    // Expected captions: Záruka is the forditas of rows 1 and 2, giving 2, while Egér, only a
    // szocikk in row 4, gives NA like the empty text.
    const std::vector<std::pair<QString, QString>> cases = {{QString(), u"Fordítás (NA)"_s},
                                                             {u"Egér"_s, u"Fordítás (NA)"_s},
                                                             {u"Záruka"_s, u"Fordítás (2)"_s}};
    for (const auto& [text, caption] : cases) {
        combo.setEditText(text);
        CheckTranslation(q, prompter, &button, &combo);
        EXPECT_EQ(button.text(), caption);
    }
}

// ---- The Translation Manager -------------------------------------------------------------------

TEST_F(TranslationWindowsTest, ManagerListsAndFilters)
{
    addDemoRows();
    // A lowercase sk beside the demo's SK rows.
    addRow(u"6"_s, u"Egér"_s, u"sk"_s, u"Myška"_s);
    TranslationManager m(*ctx);
    EXPECT_EQ(m.windowTitle(), u"Translation Manager"_s);
    // SK and sk are listed once, as sk, after All and in sorted order.
    EXPECT_EQ(choiceItems(m.languageBox()),
              (QStringList{u"All"_s, u"CZ"_s, u"HU"_s, u"sk"_s}));
    EXPECT_EQ(m.searchFieldBox()->currentText(), u"Szócikk"_s);
    // The search field starts on Szócikk; the list ends with an empty entry, which one case below
    // uses.
    EXPECT_EQ(choiceItems(m.searchFieldBox()),
              (QStringList{u"ID"_s, u"Szócikk"_s, u"Nyelv"_s,
                           u"Fordítás"_s, QString()}));
    // Rows come newest first by id, and the first row is current.
    EXPECT_EQ(listedIds(m), (QStringList{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(m.currentRow(), 0);

    QHeaderView* header = m.grid()->horizontalHeader();
    const QStringList titles = {"ID", "Szócikk", "Nyelv", "Fordítás"};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        EXPECT_FALSE(m.grid()->isColumnHidden(i));
    }
    // ID and Nyelv are 50 pixels wide, and ID cells are centred.
    EXPECT_EQ(header->sectionSize(0), 50);
    EXPECT_EQ(header->sectionSize(2), 50);
    EXPECT_EQ(m.model()->data(m.model()->index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    struct Case {
        QString language, field, search;
        QStringList ids;
    };
    // The sk filter also returns the SK rows 4 and 1, so the language match ignores case; the
    // search text is trimmed ("  gar " finds Garancia) and found case-insensitively inside the
    // value; the last case shows that the language filter and the search apply together.
    const std::vector<Case> cases = {
        {"sk", "Szócikk", "", {"6", "4", "1"}},
        {"CZ", "Szócikk", "", {"3", "2"}},
        {"All", "Szócikk", "  gar ", {"2", "1"}},
        {"All", "Fordítás", "záruka", {"2", "1"}},
        {"All", "Nyelv", "hu", {"5"}},
        {"All", "ID", "4", {"4"}},
        {"All", "", "Tás", {"3"}},
        {"CZ", "Fordítás", "Myš", {}},
    };
    // The list follows each widget change at once, so listedIds can be read right after setText.
    for (const Case& c : cases) {
        m.languageBox()->setCurrentText(c.language);
        m.searchFieldBox()->setCurrentText(c.field);
        m.searchEdit()->setText(c.search);
        EXPECT_EQ(listedIds(m), c.ids) << c.language.toStdString() << " " << c.field.toStdString() << " "
                                       << c.search.toStdString();
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, ManagerNewAddsAnEntryOnceAndChecksForDuplicates)
{
    addDemoRows();
    TranslationManager m(*ctx);

    // The handler must be set before the click that opens the form modally.
    onNextModal<RecordForm>([&](RecordForm* w) {
        EXPECT_EQ(w->windowTitle(), u"Record Details"_s);
        // A new record shows ctx->unique_id as its id and offers the default languages with HU
        // selected.
        EXPECT_EQ(w->idLabel()->text(), QString::number(ctx->unique_id));
        EXPECT_TRUE(sourceMemo(w)->toPlainText().isEmpty());
        EXPECT_TRUE(translationMemo(w)->toPlainText().isEmpty());
        EXPECT_EQ(choiceItems(languageBox(w)), (QStringList{"HU", "SK", "CZ"}));
        EXPECT_EQ(languageBox(w)->currentText(), u"HU"_s);
        EXPECT_TRUE(sourceMemo(w)->isEnabled());
        // Táska/CZ/Taška equals demo row 3, so New refuses it with a message and adds nothing.
        fillDetails(w, u"Táska"_s, u"CZ"_s, u"Taška"_s);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(prompter.messages,
              QStringList{u"Record allready in database. No need to create again."_s});
    EXPECT_EQ(rowCount(), 5);

    onNextModal<RecordForm>([&](RecordForm* w) {
        // The same source and language with another translation is accepted, so the duplicate
        // check includes the translation.
        fillDetails(w, u"Táska"_s, u"CZ"_s, u"Brašna's"_s);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 6);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(m.value(0, u"forditas"_s), u"Brašna's"_s); // listed again, newest first
    EXPECT_EQ(m.entry().szocikk, u"Táska"_s);
    EXPECT_EQ(m.entry().language, u"CZ"_s);
    // entry() holds the last record entered; after a Cancel addable turns false.
    EXPECT_TRUE(m.entry().addable);

    onNextModal<RecordForm>([&](RecordForm* w) {
        sourceMemo(w)->setPlainText(u"Egér"_s);
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 6);
    EXPECT_FALSE(m.entry().addable);
}

TEST_F(TranslationWindowsTest, ManagerEditChangesOnlyTheTranslation)
{
    addDemoRows();
    TranslationManager m(*ctx);
    // The SK filter leaves ids 4 and 1, so grid row 1 is id 1.
    m.languageBox()->setCurrentText(u"SK"_s);
    ASSERT_EQ(listedIds(m), (QStringList{"4", "1"}));
    m.setCurrentRow(1);

    onNextModal<RecordForm>([&](RecordForm* w) {
        EXPECT_EQ(w->idLabel()->text(), u"1"_s);
        EXPECT_EQ(sourceMemo(w)->toPlainText(), u"Garancia"_s);
        // In Edit the source and language are read-only, and the language list holds only the
        // row's own language.
        EXPECT_FALSE(sourceMemo(w)->isEnabled());
        EXPECT_EQ(choiceItems(languageBox(w)), QStringList{"SK"});
        EXPECT_FALSE(languageBox(w)->isEnabled());
        EXPECT_EQ(translationMemo(w)->toPlainText(), u"Záruka"_s);
        // fillDetails skips the disabled fields, so only the translation is given.
        fillDetails(w, QString(), QString(), u"Záruka 2 roky"_s);
    });
    QTest::mouseClick(m.commandButton(GridCommand::Edit), Qt::LeftButton);
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(szocikk, '|', language, '|', forditas) FROM laptop_adatbazis_forditasok WHERE id=1;"_s),
              u"Garancia|SK|Záruka 2 roky"_s);
    // Row 2 has the same translation but another id, and stays untouched.
    EXPECT_EQ(db->scalar(u"SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=2;"_s),
              u"Záruka"_s);
    EXPECT_EQ(m.value(1, u"forditas"_s), u"Záruka 2 roky"_s);

    // Double-clicking a row is EDIT too; Cancel changes nothing.
    onNextModal<RecordForm>([&](RecordForm* w) {
        EXPECT_EQ(w->idLabel()->text(), u"4"_s);
        translationMemo(w)->setPlainText(u"changed"_s);
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    });
    // Row 0 under the SK filter is id 4; the signal is emitted directly on the grid.
    emit m.grid()->doubleClicked(m.model()->index(0, 1));
    EXPECT_EQ(db->scalar(u"SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=4;"_s),
              u"Myš"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, ManagerCommandsCheckTheGridFirst)
{
    addDemoRows();
    TranslationManager m(*ctx);
    // With no selection, Edit and Delete each report once.
    m.grid()->clearSelection();
    QTest::mouseClick(m.commandButton(GridCommand::Edit), Qt::LeftButton);
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, (QStringList{"No record selected", "No record selected"}));

    prompter.messages.clear();
    // A search that matches nothing empties the grid; then Edit, Delete and DeleteAll report the
    // empty list, and no question is asked.
    m.searchEdit()->setText(u"nothing like this"_s);
    ASSERT_EQ(m.rowCount(), 0);
    for (GridCommand c : {GridCommand::Edit, GridCommand::Delete, GridCommand::DeleteAll})
        QTest::mouseClick(m.commandButton(c), Qt::LeftButton);
    EXPECT_EQ(prompter.messages,
              (QStringList{"No records in database", "No records in database", "No records in database"}));
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(rowCount(), 5);
}

TEST_F(TranslationWindowsTest, ManagerDeleteAsksFirst)
{
    addDemoRows();
    TranslationManager m(*ctx);
    m.setCurrentRow(2); // id 3
    // No leaves the table as it is; the same question is asked again before the Yes.
    prompter.answerNo();
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 5);
    prompter.answerYes();
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, (QStringList{"Delete selected record?", "Delete selected record?"}));
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE id=3;"_s), "0");
    // The grid reloads without id 3.
    EXPECT_EQ(listedIds(m), (QStringList{"5", "4", "2", "1"}));
}

TEST_F(TranslationWindowsTest, ManagerDeleteAllRemovesTheListedRows)
{
    addDemoRows();
    TranslationManager m(*ctx);
    // The three filters narrow the list to id 1, and DeleteAll works on this filtered list, not on
    // the whole table.
    m.languageBox()->setCurrentText(u"SK"_s);
    m.searchFieldBox()->setCurrentText(u"Fordítás"_s);
    m.searchEdit()->setText(u"Záruka"_s);
    ASSERT_EQ(listedIds(m), QStringList{"1"});

    prompter.answerNo();
    QTest::mouseClick(m.commandButton(GridCommand::DeleteAll), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 5);

    prompter.answerYes();
    QTest::mouseClick(m.commandButton(GridCommand::DeleteAll), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, (QStringList{"Delete All records?", "Delete All records?"}));
    // 5 - 1 = 4 rows remain.
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE id=1;"_s), "0");
    // The filter goes back to the first language with no search text.
    EXPECT_EQ(m.languageBox()->currentIndex(), 1);
    EXPECT_TRUE(m.searchEdit()->text().isEmpty());
    EXPECT_EQ(listedIds(m), (QStringList{"3", "2"}));
}

TEST_F(TranslationWindowsTest, ManagerOverAnEmptyDictionary)
{
    TranslationManager m(*ctx);
    // An empty table gives no language entries at all, not even All.
    EXPECT_EQ(m.languageBox()->count(), 0);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());

    onNextModal<RecordForm>([&](RecordForm* w) {
        fillDetails(w, u"Egér"_s, u"SK"_s, u"Myš"_s);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(m.rowCount(), 1);
    // After the first New, All and SK appear.
    EXPECT_EQ(choiceItems(m.languageBox()), (QStringList{"All", "SK"}));

    // A language the list did not know stays listed under "All".
    onNextModal<RecordForm>([&](RecordForm* w) {
        fillDetails(w, u"Egér"_s, u"CZ"_s, u"Myš"_s);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(choiceItems(m.languageBox()), (QStringList{"All", "CZ", "SK"}));
    // The filter stays on All, so both rows are listed.
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, ManagerWithoutServerStaysEmpty)
{
    AppContext& offline = unreachableContext();
    TranslationManager m(offline);
    // With the unreachable context the grid and language list stay empty, and New adds no message.
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.languageBox()->count(), 0);
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Saves pictures of the windows when VORNELDA_SCREENSHOT_DIR names a folder (a visual check).
TEST_F(TranslationWindowsTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    // VORNELDA_SCREENSHOT_WAIT (ms) keeps each window up longer, for a screen capture from outside.
    const int wait = qEnvironmentVariableIsSet("VORNELDA_SCREENSHOT_WAIT") ? qEnvironmentVariableIntValue("VORNELDA_SCREENSHOT_WAIT") : 200;
    addDemoRows();
    TranslationManager m(*ctx);
    m.show();
    QTest::qWait(wait);
    m.grab().save(QDir(dir).filePath(u"translation_manager.png"_s));

    // The language field, index 1, gets HU, SK and CZ as choices, and the form opens in Add mode
    // with id -123 and a Garancia/SK record.
    RecordFormDescription details = translationManager(prompter).details;
    details.fields[1].items = {u"HU"_s, u"SK"_s, u"CZ"_s};
    RecordForm d(details, RecordForm::Mode::Add, {u"-123"_s, {u"Garancia"_s, u"SK"_s, u"Záruka"_s}, false}, prompter);
    d.show();
    QTest::qWait(wait);
    d.grab().save(QDir(dir).filePath(u"record_details.png"_s));

    TranslationWindow t(*ctx);
    t.setFieldName(u"Garancia"_s);
    t.setSourceText(u"Garancia"_s);
    t.AddLanguagesThenClick();
    t.languageBox()->setCurrentText(u"SK"_s);
    t.show();
    QTest::qWait(wait);
    t.grab().save(QDir(dir).filePath(u"translation_window.png"_s));
}

} // namespace
