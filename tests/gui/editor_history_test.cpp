/*
 * These tests check a product editor that meets a change saved by another editor in the meantime,
 * and the History window that lists and restores versions. The fixture seeds product 4 and its
 * price and currency rows under one pinned timestamp, then fills a GuiSession's value lists and
 * opens a Query. openEditor loads a fresh Record through EditRecord for each editor, so two calls
 * give two windows over the same stored state. Prompter answers are queued before the save or
 * click that asks for them, and the tests then read back the questions asked, the stored row and
 * what each window shows.
 */
#include "core/catalog/history.h"
#include "core/catalog/record.h"
#include "core/db/connection.h"
#include "core/specs/fieldlists.h"
#include "gui/editor/historywindow.h"
#include "gui/editor/recordeditor.h"
#include "gui/session/guisession.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <optional>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

class EditorHistoryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx->unique_id = -777;
        // The product and its side rows made in one change.
        db->exec(u"SET timestamp=UNIX_TIMESTAMP(NOW(6));"
                 "INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status) VALUES "
                 "('4', '0004', 'Norvik', 'Arvel 15', 'elérhetõ');"
                 "UPDATE laptop_adatbazis SET netto_darabar='0', uj_netto_darabar='0', tobbletnyeresegek='0|0|0', "
                 "kedvezmenyek='0|0|0' WHERE id=4;"
                 "INSERT INTO fix_arak VALUES ('', '4', '0', '1', '2', '3');"
                 "INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"
                 "SET timestamp=DEFAULT;"_s);
        session = std::make_unique<GuiSession>(*ctx);
        // The editor's choices are filled from these value lists, so loading them must succeed
        // before any editor is built.
        ASSERT_TRUE(GetFieldLists(*ctx, session->valueLists()));
        query = std::make_unique<Query>(*ctx->connection());
    }
    // An editor of product 4 on a connection of its own, as the Edit command opens it.
    std::unique_ptr<RecordEditor> openEditor()
    {
        // Each call loads its own Record, so the first editor's save does not change what a second
        // editor already holds.
        Record record;
        EXPECT_TRUE(EditRecord(*query, prompter, u"4"_s, record));
        auto editor = std::make_unique<RecordEditor>(*ctx, *session, RecordEditor::Mode::Edit, record);
        editor->show();
        return editor;
    }
    // setEditText alone does not emit editingFinished. Emitting the signal makes the editor take
    // the text as if the user had left the field.
    static void type(QComboBox* box, const QString& text)
    {
        box->setEditText(text);
        emit box->lineEdit()->editingFinished();
    }
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    std::unique_ptr<GuiSession> session;
    std::unique_ptr<Query> query;
};

TEST_F(EditorHistoryTest, TheSecondOfTwoEditorsIsAskedAndEachAnswerDoesWhatItSays)
{
    // choice is the answer index for the conflict question, and -1 stands for closing it.
    // sureToReload queues a Yes or No for a follow-up question and is used only when it is set.
    struct Case {
        const char* name;
        int choice;
        std::optional<bool> sureToReload;
        const char* storedGyarto; // after the second editor's save
        const char* storedNev;
        bool stillOpen;
        const char* shownGyarto; // in the second editor when it stays open
        const char* shownNev;
    };
    // In each case the first editor saves nev as Arvel 16 and the second sets gyarto to Mine.
    // Overwriting therefore stores Mine with the second editor's Arvel 15. A confirmed reload
    // shows Norvik/Arvel 16. Every other answer keeps Mine/Arvel 15 in the open window.
    const Case cases[] = {
        {"overwrite with mine", 0, std::nullopt, "Mine", "Arvel 15", false, "", ""},
        {"reload theirs", 1, true, "Norvik", "Arvel 16", true, "Norvik", "Arvel 16"},
        {"reload theirs, then not sure", 1, false, "Norvik", "Arvel 16", true, "Mine", "Arvel 15"},
        {"back to the editor", 2, std::nullopt, "Norvik", "Arvel 16", true, "Mine", "Arvel 15"},
        {"question closed", -1, std::nullopt, "Norvik", "Arvel 16", true, "Mine", "Arvel 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is reset on every pass because the previous case saved over it.
        db->exec(u"UPDATE laptop_adatbazis SET gyarto='Norvik', nev='Arvel 15' WHERE id=4;"_s);
        const auto first = openEditor();
        const auto second = openEditor();

        type(first->choice(u"nev"_s), u"Arvel 16"_s);
        first->saveAndClose();
        ASSERT_FALSE(first->isVisible()) << "nobody changed it since the first editor loaded it";
        ASSERT_TRUE(prompter.choiceQuestions.isEmpty());

        type(second->choice(u"gyarto"_s), u"Mine"_s);
        // Both answers have to be queued before saveAndClose, since the save asks its questions
        // while it runs.
        prompter.answerChoice(c.choice);
        if (c.sureToReload)
            *c.sureToReload ? prompter.answerYes() : prompter.answerNo();
        second->saveAndClose();
        ASSERT_EQ(prompter.choiceQuestions.size(), 1);
        EXPECT_TRUE(prompter.choiceQuestions[0].startsWith(u"Someone else changed product 4 while you were editing it:"_s));
        // The question names each field the other user changed as old → new, separated by \r. For
        // example it shows nev: Arvel 15 → Arvel 16.
        EXPECT_TRUE(prompter.choiceQuestions[0].contains(u"\rnev: Arvel 15 → Arvel 16\r"_s))
            << prompter.choiceQuestions[0].toStdString();
        EXPECT_FALSE(prompter.choiceQuestions[0].contains(u"gyarto"_s)) << "only the other user's change is named";
        EXPECT_EQ(s(u"SELECT gyarto FROM laptop_adatbazis WHERE id=4;"_s), c.storedGyarto);
        EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=4;"_s), c.storedNev);
        EXPECT_EQ(second->isVisible(), c.stillOpen);
        // A second save writes whatever the window shows. In "back to the editor" that puts
        // Mine/Arvel 15 over the stored Norvik/Arvel 16 without another question.
        if (c.stillOpen) {
            EXPECT_EQ(second->choice(u"gyarto"_s)->currentText().toStdString(), c.shownGyarto);
            EXPECT_EQ(second->choice(u"nev"_s)->currentText().toStdString(), c.shownNev);
            // The change has been shown: the next save asks only about a further one.
            second->saveAndClose();
            EXPECT_FALSE(second->isVisible());
            EXPECT_EQ(prompter.choiceQuestions.size(), 1);
            EXPECT_EQ(s(u"SELECT CONCAT(gyarto, '/', nev) FROM laptop_adatbazis WHERE id=4;"_s),
                      std::string(c.shownGyarto) + "/" + c.shownNev);
        }
        EXPECT_TRUE(prompter.allAnswersUsed());
        // Cleared so that the next case's count of exactly one question starts from zero.
        prompter.choiceQuestions.clear();
    }
}

TEST_F(EditorHistoryTest, HistoryListsTheVersionsAndRestoresOneIntoTheWindow)
{
    // This update makes a second version after the seeded one.
    db->exec(u"UPDATE laptop_adatbazis SET nev='Arvel 16' WHERE id=4;"_s);
    const auto editor = openEditor();
    ASSERT_EQ(editor->choice(u"nev"_s)->currentText().toStdString(), "Arvel 16");
    ASSERT_TRUE(editor->button(u"History"_s)->isEnabled());

    onNextModal<HistoryWindow>([this](HistoryWindow* w) {
        // The newest version is listed first. Row 0 is the rename, and row 1 is the seeded version
        // that added the side rows.
        ASSERT_EQ(w->table()->rowCount(), 2);
        EXPECT_EQ(w->table()->item(0, 1)->text().toStdString(), "nev: Arvel 15 → Arvel 16");
        const QString added = w->table()->item(1, 1)->text();
        EXPECT_TRUE(added.contains(u"fix_ar_sk: → 2"_s) && added.contains(u"valuta: → HUF"_s)) << added.toStdString();
        EXPECT_FALSE(w->restoreButton()->isEnabled()) << "nothing chosen yet";
        w->table()->selectRow(1);
        EXPECT_TRUE(w->restoreButton()->isEnabled());
        // The Yes is queued before the click, for the confirmation that the restore asks.
        prompter.answerYes();
        w->restoreButton()->click();
    });
    editor->button(u"History"_s)->click();
    EXPECT_TRUE(prompter.questions.last().startsWith(u"Put product 4 back as it was at "_s));
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=4;"_s), "Arvel 15");
    EXPECT_EQ(editor->choice(u"nev"_s)->currentText().toStdString(), "Arvel 15") << "the window shows it again";
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id='4';"_s), "1");
    // The restore is recorded as a version of its own, which makes three: the seeded state, the
    // rename and the restore.
    EXPECT_EQ(ProductHistory(*query, u"4"_s).size(), 3);

    // The restored product saves without a question: the window loaded it as it is now.
    editor->saveAndClose();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(prompter.choiceQuestions.isEmpty());

    // The temporary id from unique_id marks a product that has not been saved yet.
    Record fresh = NewRecord(*ctx);
    fresh.id = QString::number(ctx->unique_id);
    RecordEditor add(*ctx, *session, RecordEditor::Mode::Add, fresh);
    EXPECT_FALSE(add.button(u"History"_s)->isEnabled()) << "a product not yet saved has no history";
}
