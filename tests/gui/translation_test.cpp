#include "gui/managers/translationmanager.h"
#include "gui/managers/translationwindow.h"

#include "core/db/connection.h"
#include "support/testdb.h"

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

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;

namespace {

// Runs `action` on the next modal window of type W once it is shown (the caller then
// opens it with exec()). Gives up after a few seconds, closing whatever is modal.
template <typename W>
void onNextModal(std::function<void(W*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<W*>(modal)) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the expected window did not open";
            if (modal)
                modal->close();
        }
    });
    timer->start(10);
}

// Fills the details window and closes it with Save.
void fillDetails(TranslationDetailsWindow* w, const QString& source, const QString& language, const QString& translation)
{
    if (w->sourceMemo()->isEnabled())
        w->sourceMemo()->setPlainText(source);
    if (w->languageBox()->isEnabled())
        w->languageBox()->setCurrentText(language);
    w->translationMemo()->setPlainText(translation);
    QTest::mouseClick(w->saveButton(), Qt::LeftButton);
}

QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

class TranslationWindowsTest : public DbTest {
protected:
    void addRow(const QString& id, const QString& szocikk, const QString& language, const QString& forditas)
    {
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES (%1, %2, %3, %4);")
                     .arg(id.isEmpty() ? QStringLiteral("''") : id, sqlQuote(szocikk), sqlQuote(language),
                          sqlQuote(forditas)));
    }
    void addDemoRows()
    {
        addRow(QStringLiteral("1"), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
        addRow(QStringLiteral("2"), QStringLiteral("Garancia"), QStringLiteral("CZ"), QStringLiteral("Záruka"));
        addRow(QStringLiteral("3"), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
        addRow(QStringLiteral("4"), QStringLiteral("Egér"), QStringLiteral("SK"), QStringLiteral("Myš"));
        addRow(QStringLiteral("5"), QStringLiteral("Töltő"), QStringLiteral("HU"), QStringLiteral("Töltő"));
    }
    int rowCount() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok;")).toInt(); }
    QStringList listedIds(const TranslationManager& m) { return m.columnValues(QStringLiteral("id")); }
};

// ---- The one-text translation window ----------------------------------------------------------

TEST_F(TranslationWindowsTest, OneTextWindowSavesAndReloadsPerLanguage)
{
    TranslationWindow w(*ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fordítás (item)"));
    w.setFieldName(QStringLiteral("Garancia"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fordítás (Garancia)"));
    const QString source = QStringLiteral("2 év gyártói garancia, O'Neil");
    w.setSourceText(source);
    w.AddLanguagesThenClick();
    EXPECT_EQ(items(w.languageBox()), (QStringList{QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")}));
    EXPECT_EQ(w.languageBox()->currentText(), QStringLiteral("HU"));
    EXPECT_TRUE(w.translationMemo()->toPlainText().isEmpty());

    w.languageBox()->setCurrentText(QStringLiteral("SK"));
    w.translationMemo()->setPlainText(QStringLiteral("2 roky záruka"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible() == false); // never shown; Save does not close anything
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT(szocikk, '|', language, '|', forditas) FROM laptop_adatbazis_forditasok;")),
              source + QStringLiteral("|SK|2 roky záruka"));

    w.languageBox()->setCurrentText(QStringLiteral("CZ"));
    EXPECT_TRUE(w.translationMemo()->toPlainText().isEmpty());
    w.languageBox()->setCurrentText(QStringLiteral("SK"));
    EXPECT_EQ(w.translationMemo()->toPlainText(), QStringLiteral("2 roky záruka"));

    w.translationMemo()->setPlainText(QStringLiteral("24 mesiacov záruka"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT forditas FROM laptop_adatbazis_forditasok;")),
              QStringLiteral("24 mesiacov záruka"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, OneTextWindowListsTheDictionaryLanguagesNewestFirst)
{
    addRow(QStringLiteral("1"), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
    addRow(QStringLiteral("2"), QStringLiteral("Táska"), QStringLiteral("PL"), QStringLiteral("Torba"));
    TranslationWindow w(*ctx);
    w.setSourceText(QStringLiteral("Táska"));
    w.AddLanguagesThenClick();
    EXPECT_EQ(items(w.languageBox()),
              (QStringList{QStringLiteral("PL"), QStringLiteral("CZ"), QStringLiteral("HU"), QStringLiteral("SK")}));
    EXPECT_EQ(w.translationMemo()->toPlainText(), QStringLiteral("Torba"));
}

TEST_F(TranslationWindowsTest, OneTextWindowWithoutServer)
{
    AppContext offline(prompter, progress);
    ConnectionSettings s = db->settings();
    s.port = 1;
    offline.settings = s;
    TranslationWindow w(offline);
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral("Can't establish connection with DB server. Try again later.")});
    w.setSourceText(QStringLiteral("Táska"));
    w.AddLanguagesThenClick();
    w.translationMemo()->setPlainText(QStringLiteral("Taška"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton); // nothing to save to, nothing happens
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(TranslationWindowsTest, CheckTranslationOnAButton)
{
    addDemoRows();
    QPushButton button(QStringLiteral("Fordítás"));
    QComboBox combo;
    combo.setEditable(true);
    Query q(*ctx->connection());
    const std::vector<std::pair<QString, QString>> cases = {{QString(), QStringLiteral("Fordítás (NA)")},
                                                             {QStringLiteral("Egér"), QStringLiteral("Fordítás (NA)")},
                                                             {QStringLiteral("Záruka"), QStringLiteral("Fordítás (2)")}};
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
    addRow(QStringLiteral("6"), QStringLiteral("Egér"), QStringLiteral("sk"), QStringLiteral("Myška"));
    TranslationManager m(*ctx);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Translation Manager"));
    EXPECT_EQ(items(m.languageBox()),
              (QStringList{QStringLiteral("All"), QStringLiteral("CZ"), QStringLiteral("HU"), QStringLiteral("sk")}));
    EXPECT_EQ(m.searchFieldBox()->currentText(), QStringLiteral("Szócikk"));
    EXPECT_EQ(items(m.searchFieldBox()),
              (QStringList{QStringLiteral("ID"), QStringLiteral("Szócikk"), QStringLiteral("Nyelv"),
                           QStringLiteral("Fordítás"), QString()}));
    EXPECT_EQ(listedIds(m), (QStringList{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(m.currentRow(), 0);

    QHeaderView* header = m.grid()->horizontalHeader();
    const QStringList titles = {"ID", "Szócikk", "Nyelv", "Fordítás"};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        EXPECT_FALSE(m.grid()->isColumnHidden(i));
    }
    EXPECT_EQ(header->sectionSize(0), 50);
    EXPECT_EQ(header->sectionSize(2), 50);
    EXPECT_EQ(m.model()->data(m.model()->index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    struct Case {
        QString language, field, search;
        QStringList ids;
    };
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

    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Record Details"));
        EXPECT_EQ(w->idLabel()->text(), QString::number(ctx->unique_id));
        EXPECT_TRUE(w->sourceMemo()->toPlainText().isEmpty());
        EXPECT_TRUE(w->translationMemo()->toPlainText().isEmpty());
        EXPECT_EQ(items(w->languageBox()), (QStringList{"HU", "SK", "CZ"}));
        EXPECT_EQ(w->languageBox()->currentText(), QStringLiteral("HU"));
        EXPECT_TRUE(w->sourceMemo()->isEnabled());
        fillDetails(w, QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral("Record allready in database. No need to create again.")});
    EXPECT_EQ(rowCount(), 5);

    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        fillDetails(w, QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Brašna's"));
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 6);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(m.value(0, QStringLiteral("forditas")), QStringLiteral("Brašna's")); // listed again, newest first
    EXPECT_EQ(m.rekord().szocikk, QStringLiteral("Táska"));
    EXPECT_EQ(m.rekord().language, QStringLiteral("CZ"));
    EXPECT_TRUE(m.rekord().addable);

    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        w->sourceMemo()->setPlainText(QStringLiteral("Egér"));
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 6);
    EXPECT_FALSE(m.rekord().addable);
}

TEST_F(TranslationWindowsTest, ManagerEditChangesOnlyTheTranslation)
{
    addDemoRows();
    TranslationManager m(*ctx);
    m.languageBox()->setCurrentText(QStringLiteral("SK"));
    ASSERT_EQ(listedIds(m), (QStringList{"4", "1"}));
    m.setCurrentRow(1);

    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        EXPECT_EQ(w->idLabel()->text(), QStringLiteral("1"));
        EXPECT_EQ(w->sourceMemo()->toPlainText(), QStringLiteral("Garancia"));
        EXPECT_FALSE(w->sourceMemo()->isEnabled());
        EXPECT_EQ(items(w->languageBox()), QStringList{"SK"});
        EXPECT_FALSE(w->languageBox()->isEnabled());
        EXPECT_EQ(w->translationMemo()->toPlainText(), QStringLiteral("Záruka"));
        fillDetails(w, QString(), QString(), QStringLiteral("Záruka 2 roky"));
    });
    QTest::mouseClick(m.commandButton(GridCommand::Edit), Qt::LeftButton);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT(szocikk, '|', language, '|', forditas) FROM laptop_adatbazis_forditasok WHERE id=1;")),
              QStringLiteral("Garancia|SK|Záruka 2 roky"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=2;")),
              QStringLiteral("Záruka"));
    EXPECT_EQ(m.value(1, QStringLiteral("forditas")), QStringLiteral("Záruka 2 roky"));

    // Double-clicking a row is EDIT too; Cancel changes nothing.
    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        EXPECT_EQ(w->idLabel()->text(), QStringLiteral("4"));
        w->translationMemo()->setPlainText(QStringLiteral("changed"));
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    });
    emit m.grid()->doubleClicked(m.model()->index(0, 1));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=4;")),
              QStringLiteral("Myš"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, ManagerCommandsCheckTheGridFirst)
{
    addDemoRows();
    TranslationManager m(*ctx);
    m.grid()->clearSelection();
    QTest::mouseClick(m.commandButton(GridCommand::Edit), Qt::LeftButton);
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, (QStringList{"No record selected", "No record selected"}));

    prompter.messages.clear();
    m.searchEdit()->setText(QStringLiteral("nothing like this"));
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
    prompter.answerNo();
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 5);
    prompter.answerYes();
    QTest::mouseClick(m.commandButton(GridCommand::Delete), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, (QStringList{"Delete selected record?", "Delete selected record?"}));
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE id=3;")), "0");
    EXPECT_EQ(listedIds(m), (QStringList{"5", "4", "2", "1"}));
}

TEST_F(TranslationWindowsTest, ManagerDeleteAllRemovesTheListedRows)
{
    addDemoRows();
    TranslationManager m(*ctx);
    m.languageBox()->setCurrentText(QStringLiteral("SK"));
    m.searchFieldBox()->setCurrentText(QStringLiteral("Fordítás"));
    m.searchEdit()->setText(QStringLiteral("Záruka"));
    ASSERT_EQ(listedIds(m), QStringList{"1"});

    prompter.answerNo();
    QTest::mouseClick(m.commandButton(GridCommand::DeleteAll), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 5);

    prompter.answerYes();
    QTest::mouseClick(m.commandButton(GridCommand::DeleteAll), Qt::LeftButton);
    EXPECT_EQ(prompter.questions, (QStringList{"Delete All records?", "Delete All records?"}));
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE id=1;")), "0");
    // The filter goes back to the first language with no search text.
    EXPECT_EQ(m.languageBox()->currentIndex(), 1);
    EXPECT_TRUE(m.searchEdit()->text().isEmpty());
    EXPECT_EQ(listedIds(m), (QStringList{"3", "2"}));
}

TEST_F(TranslationWindowsTest, ManagerOverAnEmptyDictionary)
{
    TranslationManager m(*ctx);
    EXPECT_EQ(m.languageBox()->count(), 0);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());

    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        fillDetails(w, QStringLiteral("Egér"), QStringLiteral("SK"), QStringLiteral("Myš"));
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(items(m.languageBox()), (QStringList{"All", "SK"}));

    // A language the list did not know stays listed under "All".
    onNextModal<TranslationDetailsWindow>([&](TranslationDetailsWindow* w) {
        fillDetails(w, QStringLiteral("Egér"), QStringLiteral("CZ"), QStringLiteral("Myš"));
    });
    QTest::mouseClick(m.commandButton(GridCommand::New), Qt::LeftButton);
    EXPECT_EQ(items(m.languageBox()), (QStringList{"All", "CZ", "SK"}));
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TranslationWindowsTest, ManagerWithoutServerStaysEmpty)
{
    AppContext offline(prompter, progress);
    ConnectionSettings s = db->settings();
    s.port = 1;
    offline.settings = s;
    TranslationManager m(offline);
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
    m.grab().save(QDir(dir).filePath(QStringLiteral("translation_manager.png")));

    TranslationDetailsWindow d;
    d.setRecord({QStringLiteral("-123"), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"), false},
                {QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")}, false);
    d.show();
    QTest::qWait(wait);
    d.grab().save(QDir(dir).filePath(QStringLiteral("record_details.png")));

    TranslationWindow t(*ctx);
    t.setFieldName(QStringLiteral("Garancia"));
    t.setSourceText(QStringLiteral("Garancia"));
    t.AddLanguagesThenClick();
    t.languageBox()->setCurrentText(QStringLiteral("SK"));
    t.show();
    QTest::qWait(wait);
    t.grab().save(QDir(dir).filePath(QStringLiteral("translation_window.png")));
}

} // namespace
