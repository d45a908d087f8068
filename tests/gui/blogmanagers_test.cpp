// The blog manager, the blog window, the assigned blogs of a product and the available blogs.
#include "gui/managers/blogmanagers.h"

#include "core/db/connection.h"
#include "choiceitems.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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

// Header texts of the grid's visible columns from left to right; hidden columns such as SITE are
// skipped.
QStringList shownTitles(const GridWindow& w)
{
    QStringList titles;
    for (int i = 0; i < w.model()->columnCount(); ++i)
        if (!w.grid()->isColumnHidden(i))
            titles.append(w.model()->headerData(i, Qt::Horizontal).toString());
    return titles;
}

class BlogManagersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fixed unique id, which the add form shows in its id label.
        ctx->unique_id = -777;
    }
    QStringList blogs()
    {
        // Rows are joined with '~~' because blog texts can contain newlines, as the text saved in
        // the first test does; each row appears as title|url|text|site in blog_id order.
        const QString joined = db->scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('|', blog_title, blog_url, blog_text, blog_site) "
                                          "ORDER BY blog_id SEPARATOR '~~') FROM blogs;"_s);
        // GROUP_CONCAT over no rows gives an empty value, which has to become an empty list rather
        // than a list with one empty entry.
        return joined.isEmpty() ? QStringList() : joined.split(u"~~"_s);
    }
    QStringList assignments()
    {
        // Assignments appear as blog id|product type|product id|title in prod_blog_id order.
        const QString joined = db->scalar(
            u"SELECT GROUP_CONCAT(CONCAT_WS('|', prod_blog_blog_id, prod_blog_product_type_id, prod_blog_product_id, "
            "prod_blog_title) ORDER BY prod_blog_id SEPARATOR '\\n') FROM product_blogs;"_s);
        return joined.isEmpty() ? QStringList() : joined.split(u'\n');
    }
    void addBlogs()
    {
        // Two hu and two sk blogs. Only 'laptop teszt' and 'notebook laptop' contain 'laptop' in
        // title, url and text, which the searches below depend on.
        db->exec(u"INSERT INTO blogs VALUES ('', 'laptop teszt', 'http://a/laptop', 'a laptop', 'hu'), "
                 "('', 'laptop', 'http://b', 'laptop', 'sk'), ('', 'egér', 'http://c/laptop', 'laptop', 'hu'), "
                 "('', 'notebook laptop', 'http://d/laptop', 'laptopy', 'sk');"_s);
    }
};

} // namespace

TEST_F(BlogManagersTest, AddEditAndDeleteBlogs)
{
    // SITE is a model column but hidden, the site filter starts at ALL, and the OK button reads
    // CLOSE.
    TableManager m(*ctx, blogManagerDescription());
    EXPECT_EQ(m.windowTitle(), u"Blogs"_s);
    EXPECT_EQ(shownTitles(m), (QStringList{u"TITLE"_s, u"URL"_s, u"TEXT"_s}));
    EXPECT_EQ(m.model()->headerData(4, Qt::Horizontal).toString(), u"SITE"_s);
    EXPECT_EQ(choiceItems(m.siteChoice()), (QStringList{u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s}));
    EXPECT_EQ(m.siteChoice()->currentText(), u"ALL"_s);
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);

    // On an empty table, each of the three commands reports instead of acting.
    m.editClicked();
    m.deleteClicked();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.messages, QStringList(3, u"No records in database"_s));
    prompter.messages.clear();

    // NEW with every site listed: a Hungarian blog; each empty field stops Save with its message.
    const QString title = u"Tom's <b>\"laptop\"</b>"_s;
    // The text holds quotes, a backslash sequence, a real newline and a script tag, and the test
    // expects it stored unchanged.
    const QString text = u"<p class='x'>It's \\n here</p>\n<script>alert('x');</script>"_s;
    bool checked = false;
    // onNextModal hands the form that newClicked opens to this handler; the flag proves the
    // handler ran.
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Blogs [add]"_s);
        EXPECT_EQ(form->idLabel()->text(), u"-777"_s);
        auto* site = qobject_cast<QComboBox*>(form->fieldWidget(0));
        ASSERT_TRUE(site);
        EXPECT_EQ(choiceItems(site), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
        // With ALL chosen in the manager, the form offers only real sites and starts at HU.
        EXPECT_EQ(site->currentText(), u"HU"_s);
        EXPECT_TRUE(site->isEnabled());
        EXPECT_EQ(form->fieldLabel(1)->text(), u"TITLE"_s);
        EXPECT_EQ(form->fieldLabel(2)->text(), u"URL:"_s);
        EXPECT_EQ(form->fieldLabel(3)->text(), u"TEXT:"_s);
        EXPECT_EQ(form->counterLabel(3)->text(), u"0 Characters entered"_s);
        EXPECT_EQ(form->saveButton()->text(), u"SAVE"_s);
        EXPECT_EQ(form->cancelButton()->text(), u"CLOSE"_s);
        // Three saves each fail on the next empty field in turn (a blank title, then the url, then
        // the text), and the form stays open.
        form->setFieldText(1, u"   "_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The stored title checked below has no surrounding spaces, so the form trims it.
        form->setFieldText(1, u" "_s + title + u" "_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        form->setFieldText(2, u"http://blog/?a='1'"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());
        form->setFieldText(3, text);
        // The counter follows the text's length in characters.
        EXPECT_EQ(form->counterLabel(3)->text(), QString::number(text.size()) + u" Characters entered"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        checked = true;
    });
    m.newClicked();
    ASSERT_TRUE(checked);
    EXPECT_EQ(prompter.messages, (QStringList{u"Blog need to have a title"_s, u"Blog need to have an url"_s,
                                              u"Blog entry needs to have content"_s}));
    // The single row holds the trimmed title and the raw text, with site hu.
    EXPECT_EQ(blogs(), QStringList{title + u"|http://blog/?a='1'|"_s + text + u"|hu"_s});
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, u"blog_title"_s), title);
    prompter.messages.clear();

    // NEW with SK chosen: a Slovak blog.
    m.siteChoice()->setCurrentText(u"SK"_s);
    onNextModal<RecordForm>([&](RecordForm* form) {
        // With SK chosen in the manager, the form starts at SK, and after saving the grid lists
        // only the Slovak blog.
        EXPECT_EQ(form->fieldText(0), u"SK"_s);
        form->setFieldText(1, u"laptop"_s);
        form->setFieldText(2, u"http://sk/laptop"_s);
        form->setFieldText(3, u"laptopy"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(m.columnValues(u"blog_title"_s), QStringList{u"laptop"_s});

    // EDIT: the row's site, which can't be changed.
    m.siteChoice()->setCurrentText(u"HU"_s);
    // Under HU, row 0 is the first blog.
    const QString id = m.value(0, u"blog_id"_s);
    checked = false;
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Blogs [edit]"_s);
        EXPECT_EQ(form->idLabel()->text(), id);
        EXPECT_EQ(form->fieldText(0), u"HU"_s);
        EXPECT_FALSE(form->fieldWidget(0)->isEnabled());
        EXPECT_EQ(form->fieldText(1), title);
        EXPECT_EQ(form->fieldText(3), text);
        EXPECT_EQ(form->counterLabel(3)->text(), QString::number(text.size()) + u" Characters entered"_s);
        form->setFieldText(3, u"<i>laptop</i>"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        checked = true;
    });
    // A double-click on a row opens the edit form, just as EDIT does.
    emit m.grid()->doubleClicked(m.model()->index(0, 1));
    ASSERT_TRUE(checked);
    // Only the text changed; the title, url and site stay as they were.
    EXPECT_EQ(blogs().first(), title + u"|http://blog/?a='1'|<i>laptop</i>|hu"_s);

    // Search: title, address and text must all contain the text.
    m.siteChoice()->setCurrentText(u"ALL"_s);
    m.searchField()->setText(u"laptop"_s);
    // The Hungarian blog fails because its url lacks 'laptop', while the Slovak one has it in all
    // three fields.
    EXPECT_EQ(m.columnValues(u"blog_title"_s), (QStringList{u"laptop"_s}));
    m.searchField()->clear();
    EXPECT_EQ(m.rowCount(), 2);

    // Without a current row; DELETE asks nothing.
    m.grid()->clearSelection();
    m.editClicked();
    m.deleteClicked();
    // Both commands report the missing selection, and no question is asked.
    EXPECT_EQ(prompter.messages, QStringList(2, u"No records selected"_s));
    m.setCurrentRow(0);
    // DELETE removes the current row without asking. Under ALL that row is the Slovak blog, since
    // the Hungarian one is what remains.
    m.deleteClicked();
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(blogs().size(), 1);
    EXPECT_TRUE(blogs().first().endsWith(u"|hu"_s));

    // DELETE ALL: with a site only that site's blogs, with ALL every blog.
    addBlogs();
    m.siteChoice()->setCurrentText(u"HU"_s);
    prompter.answerYes();
    // HU with Yes removes all three Hungarian blogs and leaves the Slovak ones.
    m.deleteAllClicked();
    EXPECT_EQ(blogs(), (QStringList{u"laptop|http://b|laptop|sk"_s, u"notebook laptop|http://d/laptop|laptopy|sk"_s}));
    m.siteChoice()->setCurrentText(u"ALL"_s);
    // No leaves every row; the same question is asked on each of the three tries.
    prompter.answerNo();
    m.deleteAllClicked();
    EXPECT_EQ(blogs().size(), 2);
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.questions, QStringList(3, u"Do you really want to empty the database?"_s));
    EXPECT_TRUE(blogs().isEmpty());
    EXPECT_EQ(m.rowCount(), 0);
    // Every prepared answer was used.
    EXPECT_TRUE(prompter.allAnswersUsed());
}

TEST_F(BlogManagersTest, AssignPickedBlogsAndRemoveThem)
{
    addBlogs();
    // An assignment of blog 2 to product 13, which this manager must neither list nor delete.
    db->exec(u"INSERT INTO product_blogs VALUES ('', '2', '0', '13', 'laptop');"_s);
    AssignedBlogsManager m(*ctx, u"12"_s);
    EXPECT_EQ(m.windowTitle(), u"Assigned Blogs|12"_s);
    EXPECT_EQ(shownTitles(m), QStringList{u"Title"_s});
    // The Edit command is hidden, so assignments can only be added or removed.
    EXPECT_FALSE(m.commandButton(GridCommand::Edit)->isVisibleTo(&m));
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);
    m.deleteClicked();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.messages, QStringList(2, u"No records in database"_s));
    prompter.messages.clear();

    // NEW: the available blogs of the chosen site, newest first; SELECT needs a row.
    bool checked = false;
    // The pick window lists one site at a time, with no ALL entry, newest first: on HU that is
    // egér, then laptop teszt.
    onNextModal<PickWindow>([&](PickWindow* pick) {
        EXPECT_EQ(pick->windowTitle(), u"Available Blogs [12] (site)"_s);
        EXPECT_EQ(choiceItems(pick->siteChoice()), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
        EXPECT_EQ(shownTitles(*pick), (QStringList{u"Title"_s, u"Url"_s, u"Text"_s, u"Site"_s}));
        EXPECT_EQ(pick->columnValues(u"blog_title"_s), (QStringList{u"egér"_s, u"laptop teszt"_s}));
        EXPECT_EQ(pick->selectButton()->text(), u"SELECT"_s);
        EXPECT_EQ(pick->closeButton()->text(), u"CLOSE"_s);
        pick->siteChoice()->setCurrentText(u"SK"_s);
        // On SK, 'laptop' fails because its url lacks the word, which leaves 'notebook laptop'.
        pick->searchField()->setText(u"laptop"_s);
        EXPECT_EQ(pick->columnValues(u"blog_title"_s), QStringList{u"notebook laptop"_s});
        pick->searchField()->clear();
        pick->grid()->clearSelection();
        // SELECT without a selection reports and leaves the window open.
        QTest::mouseClick(pick->selectButton(), Qt::LeftButton);
        EXPECT_TRUE(pick->isVisible());
        // Row 1 on SK, newest first, is the blog 'laptop' with id 2.
        pick->setCurrentRow(1);
        QTest::mouseClick(pick->selectButton(), Qt::LeftButton);
        checked = true;
    });
    m.newClicked();
    ASSERT_TRUE(checked);
    EXPECT_EQ(prompter.messages, QStringList{u"No record is selected"_s});
    // The new row stores blog id 2, product type 0, product 12 and the blog's title; product 13's
    // row is untouched.
    EXPECT_EQ(assignments(), (QStringList{u"2|0|13|laptop"_s, u"2|0|12|laptop"_s}));
    EXPECT_EQ(m.columnValues(u"prod_blog_title"_s), QStringList{u"laptop"_s});

    // The same blog once more makes a second row; CLOSE assigns nothing.
    onNextModal<PickWindow>([&](PickWindow* pick) {
        pick->siteChoice()->setCurrentText(u"SK"_s);
        pick->setCurrentRow(1);
        // A double-click in the pick grid picks like SELECT, and picking blog 2 again adds a
        // second row.
        emit pick->grid()->doubleClicked(pick->model()->index(1, 1));
    });
    m.newClicked();
    // CLOSE adds no row.
    onNextModal<PickWindow>([&](PickWindow* pick) { QTest::mouseClick(pick->closeButton(), Qt::LeftButton); });
    m.newClicked();
    onNextModal<PickWindow>([&](PickWindow* pick) {
        // The site choice starts at HU again, so row 0 is egér, blog 3.
        pick->setCurrentRow(0);
        QTest::mouseClick(pick->selectButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(m.columnValues(u"prod_blog_title"_s), (QStringList{u"egér"_s, u"laptop"_s, u"laptop"_s}));
    EXPECT_EQ(m.columnValues(u"prod_blog_blog_id"_s), (QStringList{u"3"_s, u"2"_s, u"2"_s}));

    // The search looks at the blog id.
    m.searchField()->setText(u"3"_s);
    EXPECT_EQ(m.columnValues(u"prod_blog_title"_s), QStringList{u"egér"_s});
    m.searchField()->clear();

    // A double click does nothing here.
    emit m.grid()->doubleClicked(m.model()->index(0, 4));
    // Only the earlier 'No record is selected' message is present.
    EXPECT_EQ(prompter.messages.size(), 1);

    // DELETE and DELETE ALL ask first; DELETE ALL takes only this product's rows.
    m.grid()->clearSelection();
    m.deleteClicked();
    EXPECT_EQ(prompter.messages.last(), u"No records selected"_s);
    m.setCurrentRow(0);
    // Here DELETE asks first, while the blog manager's DELETE did not; Yes removes the selected
    // egér row.
    prompter.answerYes();
    m.deleteClicked();
    EXPECT_EQ(m.columnValues(u"prod_blog_blog_id"_s), (QStringList{u"2"_s, u"2"_s}));
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.questions, (QStringList{u"Do you really want to delete the selected record?"_s,
                                               u"Do you really want to delete all entries?"_s}));
    // Only product 13's assignment remains.
    EXPECT_EQ(assignments(), QStringList{u"2|0|13|laptop"_s});
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(prompter.allAnswersUsed());
}

TEST_F(BlogManagersTest, WindowsWithoutConnectionSayTheirOwnMessage)
{
    // A context whose connection can't be reached.
    AppContext& offline = unreachableContext();
    {
        // The block makes sure all three windows are destroyed before the messages are checked.
        TableManager manager(offline, blogManagerDescription());
        AssignedBlogsManager assigned(offline, u"12"_s);
        PickWindow available(offline, availableBlogsDescription(u"12"_s));
        assigned.newClicked();
        EXPECT_EQ(manager.rowCount() + assigned.rowCount() + available.rowCount(), 0);
    }
    // Each window type reports its own wording, three messages in all.
    EXPECT_EQ(prompter.messages, (QStringList{u"Can't connect to mysql server"_s, u"Can't connect to database"_s,
                                              u"Can't connect to database. Try again later."_s}));
}

TEST_F(BlogManagersTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    // Runs only when a directory is given, so normal runs write no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    addBlogs();
    // Adds a blog with a doubled quote and markup, plus two assignments to product 12, so every
    // window shows content.
    db->exec(u"INSERT INTO blogs VALUES ('', 'Tom''s <b>tippek</b>', 'http://solventra.hu/blog/tippek', "
             "'<p>Melyik laptopot válasszam?</p>', 'hu');"
             "INSERT INTO product_blogs VALUES ('', '1', '0', '12', 'laptop teszt'), ('', '5', '0', '12', 'Tom''s <b>tippek</b>');"_s);
    TableManager manager(*ctx, blogManagerDescription());
    manager.show();
    // The short waits let each window paint before it is grabbed.
    QTest::qWait(200);
    manager.grab().save(QDir(dir).filePath(u"blog_manager.png"_s));
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::qWait(200);
        form->grab().save(QDir(dir).filePath(u"blog_window.png"_s));
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    // EDIT opens the form that the handler above captures and cancels.
    manager.editClicked();

    AssignedBlogsManager assigned(*ctx, u"12"_s);
    assigned.show();
    QTest::qWait(200);
    assigned.grab().save(QDir(dir).filePath(u"assigned_blogs.png"_s));
    onNextModal<PickWindow>([&](PickWindow* pick) {
        QTest::qWait(200);
        pick->grab().save(QDir(dir).filePath(u"available_blogs.png"_s));
        QTest::mouseClick(pick->closeButton(), Qt::LeftButton);
    });
    // NEW opens the pick window, which the handler captures and closes.
    assigned.newClicked();
}
