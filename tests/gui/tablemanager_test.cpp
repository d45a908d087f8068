// The manager kit: the grid window with its site choice and search field, the table
// manager over a description, and the record-details form.
#include "gui/managers/kit/recordform.h"
#include "gui/managers/kit/tablemanager.h"

#include "core/base/sqlquote.h"
#include "core/db/connection.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;
using vornelda::test::onNextModal;
using vornelda::test::ScriptedPrompter;

namespace {

// A manager over the blogs: a site choice with "ALL", a search over the titles, the site
// stored in lower case, and DELETE ALL that empties only the chosen site.
ManagerDescription blogList()
{
    ManagerDescription d;
    d.caption = u"Blog list"_s;
    d.table.table = u"blogs"_s;
    d.table.key = u"blog_id"_s;
    d.table.valueColumns = {u"blog_title"_s, u"blog_url"_s, u"blog_text"_s, u"blog_site"_s};
    const auto siteCondition = [](const TableFilter& f) -> QString {
        return f.site == QLatin1String("ALL") ? QString() : u"blog_site="_s + sqlQuote(f.site.toLower());
    };
    d.table.list = [siteCondition](const TableFilter& f) -> QString {
        QStringList conditions;
        if (!siteCondition(f).isEmpty())
            conditions << siteCondition(f);
        if (!f.search.isEmpty())
            conditions << u"blog_title LIKE '%"_s + sqlEscape(f.search) + u"%'"_s;
        return u"SELECT * FROM blogs"_s + (conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s))
            + u" ORDER BY blog_id;"_s;
    };
    d.table.deleteAll = [siteCondition](const TableFilter& f) -> QString {
        return siteCondition(f).isEmpty() ? u"TRUNCATE TABLE blogs;"_s
                                          : u"DELETE FROM blogs WHERE "_s + siteCondition(f) + u";"_s;
    };
    d.columns = titledColumns({u"ID"_s, u"TITLE"_s, u"URL"_s, u"TEXT"_s, u"SITE"_s});
    d.columns[0].visible = false;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database?"_s;
    d.siteItems = {u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s};
    d.searchField = true;
    d.notConnectedMessage = u"Can't connect to mysql server"_s;
    RecordField site = RecordField::of(u"SITE:"_s, RecordField::Kind::Choice);
    site.items = {u"HU"_s, u"SK"_s, u"CZ"_s};
    site.newValue = u"HU"_s;
    site.editableWhenEditing = false;
    d.details.caption = u"Blogs [item]"_s;
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    d.details.fields = {RecordField::of(u"TITLE"_s), RecordField::of(u"URL:"_s),
                        RecordField::of(u"TEXT:"_s, RecordField::Kind::Memo), site};
    d.storedValues = [](const AppContext&, const QStringList& typed, bool) {
        QStringList stored = typed;
        stored[3] = stored[3].toLower();
        return stored;
    };
    return d;
}

class ManagerKitTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"INSERT INTO blogs VALUES ('', 'Laptop tips', 'a', 'x', 'hu'), ('', 'Tablet news', 'b', 'y', 'sk'), "
                 "('', 'Laptop bags', 'c', 'z', 'sk'), ('', 'O''Neil laptop', 'd', 'w', 'cz');"_s);
    }
    QStringList titles(const TableManager& m) { return m.columnValues(u"blog_title"_s); }
};

} // namespace

TEST_F(ManagerKitTest, SiteChoiceAndSearchFieldFilterTheList)
{
    TableManager m(*ctx, blogList());
    ASSERT_TRUE(m.siteChoice());
    ASSERT_TRUE(m.searchField());
    EXPECT_EQ(m.siteChoice()->currentText(), u"ALL"_s);
    EXPECT_TRUE(m.grid()->isColumnHidden(0));
    EXPECT_FALSE(m.grid()->isColumnHidden(1));
    EXPECT_EQ(m.model()->headerData(4, Qt::Horizontal).toString(), u"SITE"_s);

    struct Case {
        int site;
        QString search;
        QStringList titles;
    };
    const std::vector<Case> cases = {
        {0, QString(), {u"Laptop tips"_s, u"Tablet news"_s, u"Laptop bags"_s, u"O'Neil laptop"_s}},
        {2, QString(), {u"Tablet news"_s, u"Laptop bags"_s}},
        {2, u"Lap"_s, {u"Laptop bags"_s}},
        {0, u"Lap"_s, {u"Laptop tips"_s, u"Laptop bags"_s, u"O'Neil laptop"_s}},
        {0, u"O'Ne"_s, {u"O'Neil laptop"_s}},
        {1, u"news"_s, {}},
        {3, QString(), {u"O'Neil laptop"_s}},
    };
    for (const Case& c : cases) {
        m.siteChoice()->setCurrentIndex(c.site);
        m.searchField()->setText(c.search);
        EXPECT_EQ(titles(m), c.titles) << c.site << " " << c.search.toStdString();
        EXPECT_EQ(m.currentRow(), c.titles.isEmpty() ? -1 : 0);
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ManagerKitTest, TheFilterReachesTheStatements)
{
    TableManager m(*ctx, blogList());
    m.siteChoice()->setCurrentText(u"SK"_s);
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.questions, QStringList{u"Do you really want to empty the database?"_s});
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(blog_site ORDER BY blog_id) FROM blogs;"_s), u"hu,cz"_s);
    EXPECT_EQ(m.rowCount(), 0);

    // DELETE ALL on an empty list asks nothing.
    m.deleteAllClicked();
    EXPECT_EQ(prompter.messages, QStringList{u"No records in database"_s});
}

TEST_F(ManagerKitTest, TheDetailsFormOfEachKindOfField)
{
    TableManager m(*ctx, blogList());
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Blogs [add]"_s);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(form->fieldWidget(0)));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(form->fieldWidget(2)));
        auto* site = qobject_cast<QComboBox*>(form->fieldWidget(3));
        ASSERT_TRUE(site);
        EXPECT_TRUE(site->isEnabled());
        EXPECT_EQ(site->currentText(), u"HU"_s);
        form->setFieldText(0, u"It's new"_s);
        form->setFieldText(1, u"https://example.test/it's"_s);
        form->setFieldText(2, u"line one\nline two"_s);
        form->setFieldText(3, u"CZ"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS('|', blog_title, blog_url, blog_text, blog_site) FROM blogs "
                         "ORDER BY blog_id DESC LIMIT 1;"_s),
              u"It's new|https://example.test/it's|line one\nline two|cz"_s);

    // Editing keeps a field that may not change.
    m.setCurrentRow(m.rowCount() - 1);
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Blogs [edit]"_s);
        EXPECT_FALSE(form->fieldWidget(3)->isEnabled());
        EXPECT_EQ(form->fieldText(2), u"line one\nline two"_s);
        form->setFieldText(0, u"Renamed"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(db->scalar(u"SELECT CONCAT_WS('|', blog_title, blog_site) FROM blogs ORDER BY blog_id DESC LIMIT 1;"_s),
              u"Renamed|cz"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ManagerKitTest, AWindowWithoutConnectionShowsItsMessageAndStaysEmpty)
{
    AppContext offline(prompter, progress);
    ConnectionSettings s = db->settings();
    s.port = 1;
    offline.settings = s;
    TableManager m(offline, blogList());
    EXPECT_EQ(prompter.messages, QStringList{u"Can't connect to mysql server"_s});
    EXPECT_EQ(m.rowCount(), 0);
    m.searchField()->setText(u"Laptop"_s);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST(RecordForm, ChecksAndValues)
{
    ScriptedPrompter prompter;
    RecordFormDescription d;
    d.caption = u"Details [ITEM]"_s;
    RecordField count = RecordField::of(u"COUNT:"_s);
    count.valid = [](const QString& text) {
        bool ok = false;
        text.toInt(&ok);
        return ok;
    };
    RecordField flag = RecordField::of(u"FLAG"_s, RecordField::Kind::Check);
    RecordField note = RecordField::of(u"NOTE:"_s, RecordField::Kind::Memo);
    note.required = false;
    d.fields = {count, flag, note};
    d.invalidMessage = u"Wrong field"_s;

    RecordForm form(d, RecordForm::Mode::Add, RecordData{u"-5"_s, {u"x"_s, u"1"_s, QString()}, false}, prompter);
    EXPECT_EQ(form.windowTitle(), u"Details [Add]"_s);
    EXPECT_EQ(form.idLabel()->text(), u"-5"_s);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(form.fieldWidget(1))->isChecked());
    form.saveAndClose();
    EXPECT_EQ(prompter.messages, QStringList{u"Wrong field"_s});
    EXPECT_FALSE(form.record().addable);
    form.setFieldText(0, u"12"_s);
    form.setFieldText(1, u"0"_s);
    form.saveAndClose();
    EXPECT_TRUE(form.record().addable);
    EXPECT_EQ(form.record().values, (QStringList{u"12"_s, u"0"_s, QString()}));
    EXPECT_EQ(form.record().id, u"-5"_s);
    form.cancelAndClose();
    EXPECT_FALSE(form.record().addable);
}
