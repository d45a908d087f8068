// The record commands of the product list window: the checks, the questions, the editor they
// open and the list they re-run.
#include "core/catalog/productlist.h"
#include "gui/editor/recordeditor.h"
#include "gui/mainwindow/commands.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/productlistmodel.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

class RecordCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx->unique_id = -55;
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, nev, status) VALUES ('1', '0001', 'Egy', 'elérhetõ'), "
                 "('2', '0002', 'Kettő', 'elérhetõ');"
                 "INSERT INTO fix_arak VALUES ('', '2', '0', '1', '2', '3');"
                 "INSERT INTO product_blogs VALUES ('', '9', '0', '2', 'Blog');"_s);
        QString sql = u"INSERT INTO fieldnames VALUES "_s;
        for (int i = 0; i < ProductColumns().size(); ++i)
            sql += (i ? u", "_s : QString()) + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
        db->exec(sql + QLatin1Char(';'));
        window = std::make_unique<MainWindow>(*ctx);
        installCommands(*window);
        window->startUp();
    }
    void TearDown() override
    {
        window.reset();
        DbTest::TearDown();
    }
    bool trigger(const char* id) { return window->triggerCommand(QString::fromLatin1(id)); }
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(RecordCommandsTest, EditAddAndCloneOpenTheEditorAndTheListRunsAgain)
{
    // onNextModal registers a handler for the next RecordEditor shown modally, and the handler
    // runs inside trigger(cmd::Edit) further down. Because of this, the handler must be set up
    // before the command is triggered.
    window->selectRow(0); // newest first: product 2
    ASSERT_EQ(window->selectedId().toStdString(), "2");
    onNextModal<RecordEditor>([](RecordEditor* e) {
        EXPECT_EQ(e->windowTitle().toStdString(), "Record Details [Edit]");
        EXPECT_EQ(e->moneyField(u"fix_ar"_s, 2)->text().toStdString(), "3");
        e->choice(u"nev"_s)->setEditText(u"Kettő B"_s);
        e->saveAndClose();
    });
    // triggerCommand returns whether the command ran, so each command check asserts it before
    // looking at the database or the list.
    ASSERT_TRUE(trigger(cmd::Edit));
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=2;"_s), "Kettő B");
    // After the save the list runs again, and the selection comes back to product 2 rather than
    // resetting to another row.
    EXPECT_EQ(window->selectedId().toStdString(), "2");

    onNextModal<RecordEditor>([](RecordEditor* e) {
        EXPECT_EQ(e->windowTitle().toStdString(), "Record Details [Add]");
        // The Add editor shows the temporary id set in SetUp (-55), not a table id.
        EXPECT_EQ(e->idLabel()->text().toStdString(), "-55");
        e->choice(u"nev"_s)->setEditText(u"Három"_s);
        e->saveAndClose();
    });
    ASSERT_TRUE(trigger(cmd::Add));
    // The saved row still gets the next table id, which is 3 after the seeded 1 and 2, even though
    // the editor showed -55.
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=3;"_s), "Három");
    EXPECT_EQ(window->model()->rowCount(), 3);

    window->selectRow(1); // product 2
    onNextModal<RecordEditor>([](RecordEditor* e) {
        EXPECT_EQ(e->idLabel()->text().toStdString(), "-55");
        EXPECT_EQ(e->button(u"Blogs"_s)->text().toStdString(), "Blogs (1)");
        e->closeWithoutSaving();
    });
    ASSERT_TRUE(trigger(cmd::Clone));
    // Closing the clone unsaved leaves no blog row under the temporary id -55, even though the
    // editor counted one. It also adds no product.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_blogs WHERE prod_blog_product_id='-55';"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "3");
}

TEST_F(RecordCommandsTest, DeleteAndDeleteAllAskFirst)
{
    window->selectRow(0);
    // Answers are queued on the prompter before the command that asks. Here the queued No leaves
    // both products in place.
    prompter.answerNo();
    ASSERT_TRUE(trigger(cmd::Delete));
    EXPECT_EQ(prompter.questions, QStringList{u"Delete Selected Record?"_s});
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "2");
    prompter.answerYes();
    ASSERT_TRUE(trigger(cmd::Delete));
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(id) FROM laptop_adatbazis;"_s), "1");
    // Deleting product 2 also removes its fix_arak row. That row was the only one seeded.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM fix_arak;"_s), "0");
    EXPECT_EQ(window->model()->rowCount(), 1);

    prompter.answerYes();
    ASSERT_TRUE(trigger(cmd::DeleteAll));
    EXPECT_EQ(prompter.questions.last().toStdString(), "Truncate DB laptop_adatbazis?");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");
    EXPECT_EQ(window->model()->rowCount(), 0);
    // This fails if any queued answer was left unasked.
    EXPECT_TRUE(prompter.allAnswersUsed());
}
