// The manager kit: the grid window with its site choice and search field, the table
// manager over a description, and the record-details form.
#include "gui/managers/kit/pickwindow.h"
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
#include <optional>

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
    // The description drives everything the generic TableManager does: which table and key it
    // edits, the SQL it builds from the current filter, the grid columns, the message texts, and
    // the fields of the record form.
    ManagerDescription d;
    d.caption = u"Blog list"_s;
    d.table.table = u"blogs"_s;
    d.table.key = u"blog_id"_s;
    d.table.valueColumns = {u"blog_title"_s, u"blog_url"_s, u"blog_text"_s, u"blog_site"_s};
    // Yields an empty string for ALL, which callers take to mean "every site". Any other choice is
    // compared lower-cased, so "SK" compares blog_site with a quoted "sk".
    const auto siteCondition = [](const TableFilter& f) -> QString {
        return f.site == QLatin1String("ALL") ? QString() : u"blog_site="_s + sqlQuote(f.site.toLower());
    };
    // The site and search conditions are joined with AND, and WHERE is left out when neither
    // applies. The search text goes through sqlEscape, so a typed apostrophe such as in "O'Ne"
    // stays inside the LIKE pattern.
    d.table.list = [siteCondition](const TableFilter& f) -> QString {
        QStringList conditions;
        if (!siteCondition(f).isEmpty())
            conditions << siteCondition(f);
        if (!f.search.isEmpty())
            conditions << u"blog_title LIKE '%"_s + sqlEscape(f.search) + u"%'"_s;
        return u"SELECT * FROM blogs"_s + (conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s))
            + u" ORDER BY blog_id;"_s;
    };
    // With ALL chosen, the whole table is truncated. With one site chosen, only that site's rows
    // are deleted.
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
    // The site field is a choice of the three shops. A new record starts at HU, and the field is
    // disabled while editing.
    RecordField site = RecordField::of(u"SITE:"_s, RecordField::Kind::Choice);
    site.items = {u"HU"_s, u"SK"_s, u"CZ"_s};
    site.newValue = u"HU"_s;
    site.editableWhenEditing = false;
    d.details.caption = u"Blogs [item]"_s;
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    // The field order fixes the value indexes used elsewhere: 0 title, 1 url, 2 text (multi-line),
    // 3 site.
    d.details.fields = {RecordField::of(u"TITLE"_s), RecordField::of(u"URL:"_s),
                        RecordField::of(u"TEXT:"_s, RecordField::Kind::Memo), site};
    // Maps the typed values to the stored ones. Only index 3 is changed, lower-cased, so a chosen
    // "CZ" is written as "cz". It expects at least four values.
    d.storedValues = [](const AppContext&, const QStringList& typed, bool) {
        QStringList stored = typed;
        stored[3] = stored[3].toLower();
        return stored;
    };
    return d;
}

// Fixture with four blogs on sites hu, sk, sk and cz, one of them titled with an apostrophe. The
// two sk rows let a site filter return more than one row.
class ManagerKitTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"INSERT INTO blogs VALUES ('', 'Laptop tips', 'a', 'x', 'hu'), ('', 'Tablet news', 'b', 'y', 'sk'), "
                 "('', 'Laptop bags', 'c', 'z', 'sk'), ('', 'O''Neil laptop', 'd', 'w', 'cz');"_s);
    }
    // Titles of the rows the manager currently lists, in grid order.
    QStringList titles(const TableManager& m) { return m.columnValues(u"blog_title"_s); }
};

} // namespace

TEST_F(ManagerKitTest, SiteChoiceAndSearchFieldFilterTheList)
{
    TableManager m(*ctx, blogList());
    ASSERT_TRUE(m.siteChoice());
    ASSERT_TRUE(m.searchField());
    // ALL is the first site item and the starting choice, so the first listing is unfiltered.
    EXPECT_EQ(m.siteChoice()->currentText(), u"ALL"_s);
    EXPECT_TRUE(m.grid()->isColumnHidden(0));
    EXPECT_FALSE(m.grid()->isColumnHidden(1));
    EXPECT_EQ(m.model()->headerData(4, Qt::Horizontal).toString(), u"SITE"_s);

    // Site is an index into siteItems (0 ALL, 1 HU, 2 SK, 3 CZ). Titles are expected in blog_id
    // order.
    struct Case {
        int site;
        QString search;
        QStringList titles;
    };
    // For example, index 2 with "Lap" builds blog_site='sk' AND blog_title LIKE '%Lap%', leaving
    // only "Laptop bags". Under ALL, "Lap" also finds "O'Neil laptop", so this match is not
    // case-sensitive.
    const std::vector<Case> cases = {
        {0, QString(), {u"Laptop tips"_s, u"Tablet news"_s, u"Laptop bags"_s, u"O'Neil laptop"_s}},
        {2, QString(), {u"Tablet news"_s, u"Laptop bags"_s}},
        {2, u"Lap"_s, {u"Laptop bags"_s}},
        {0, u"Lap"_s, {u"Laptop tips"_s, u"Laptop bags"_s, u"O'Neil laptop"_s}},
        {0, u"O'Ne"_s, {u"O'Neil laptop"_s}},
        {1, u"news"_s, {}},
        {3, QString(), {u"O'Neil laptop"_s}},
    };
    // Changing the choice or the search text lists again at once; no explicit listRecords call is
    // made.
    for (const Case& c : cases) {
        m.siteChoice()->setCurrentIndex(c.site);
        m.searchField()->setText(c.search);
        EXPECT_EQ(titles(m), c.titles) << c.site << " " << c.search.toStdString();
        // After each listing the first row is current, or -1 when nothing matched.
        EXPECT_EQ(m.currentRow(), c.titles.isEmpty() ? -1 : 0);
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ManagerKitTest, TheFilterReachesTheStatements)
{
    TableManager m(*ctx, blogList());
    // With SK chosen, deleteAll builds a DELETE for "sk" only. The hu and cz rows remain, and the
    // list, still filtered to SK, becomes empty.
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
        // A field's kind picks its widget: the default gives a line edit, Memo a plain text edit,
        // and Choice a combo box.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(form->fieldWidget(0)));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(form->fieldWidget(2)));
        auto* site = qobject_cast<QComboBox*>(form->fieldWidget(3));
        ASSERT_TRUE(site);
        EXPECT_TRUE(site->isEnabled());
        EXPECT_EQ(site->currentText(), u"HU"_s);
        // This description cleans no text, so the apostrophes and the newline are stored exactly
        // as typed.
        form->setFieldText(0, u"It's new"_s);
        form->setFieldText(1, u"https://example.test/it's"_s);
        form->setFieldText(2, u"line one\nline two"_s);
        // Setting the text of a choice field selects "CZ", which storedValues then lowers to "cz".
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
        // Because editableWhenEditing is false, the site widget is disabled, and the stored "cz"
        // survives the save below.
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
    // A context whose database connection cannot be opened.
    AppContext& offline = unreachableContext();
    TableManager m(offline, blogList());
    // The constructor reports notConnectedMessage once. Later filter changes list nothing and add
    // no message.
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
    // Accepts only text that toInt can parse, such as "12" but not "x".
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

    // RecordData holds the id, the starting values in field order, and the addable flag. The "1"
    // given for the check field shows as checked.
    RecordForm form(d, RecordForm::Mode::Add, RecordData{u"-5"_s, {u"x"_s, u"1"_s, QString()}, false}, prompter);
    // Without an addWord, the Add mode puts "Add" in place of the "[ITEM]" word. captionFor
    // replaces the ITEM word whatever its case, with or without brackets, as its two calls show.
    EXPECT_EQ(form.windowTitle(), u"Details [Add]"_s);
    EXPECT_EQ(RecordForm::captionFor(u"Item Details [item] (hu)"_s, u"edit"_s), u"Item Details [edit] (hu)"_s);
    EXPECT_EQ(RecordForm::captionFor(u"Blogs|ITEM"_s, u"7"_s), u"Blogs|7"_s);
    EXPECT_EQ(form.idLabel()->text(), u"-5"_s);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(form.fieldWidget(1))->isChecked());
    // The count check fails on "x": invalidMessage is shown, the form stays open, and addable
    // stays false.
    form.saveAndClose();
    EXPECT_EQ(prompter.messages, QStringList{u"Wrong field"_s});
    EXPECT_FALSE(form.record().addable);
    form.setFieldText(0, u"12"_s);
    // A check field takes and returns "0" or "1" as text, so "0" unchecks it and comes back as
    // "0".
    form.setFieldText(1, u"0"_s);
    form.saveAndClose();
    EXPECT_TRUE(form.record().addable);
    EXPECT_EQ(form.record().values, (QStringList{u"12"_s, u"0"_s, QString()}));
    EXPECT_EQ(form.record().id, u"-5"_s);
    // Cancel clears addable even after a successful save, so a caller can tell from record() alone
    // whether to store.
    form.cancelAndClose();
    EXPECT_FALSE(form.record().addable);
}

TEST(RecordForm, HiddenValuesCountersNewItemsAndTextCommands)
{
    ScriptedPrompter prompter;
    RecordFormDescription d;
    RecordField place = RecordField::of(u"Place:"_s, RecordField::Kind::Choice);
    place.items = {u"bottom"_s, u"top"_s};
    place.addItemHint = u"Add New Place"_s;
    place.upperCaseNewItems = true;
    RecordField text = RecordField::of(u"Text:"_s, RecordField::Kind::Memo);
    text.counterSuffix = u" characters entered"_s;
    text.emptyMessage = u"Text needed"_s;
    text.textCommands = {{u"Shout"_s, [](const QString& t) { return t.toUpper(); }}};
    // A Hidden field gets no widget, but its starting value still reaches fieldText() and
    // record().values.
    RecordField owner = RecordField::of(QString(), RecordField::Kind::Hidden);
    RecordField site = RecordField::of(u"Site:"_s, RecordField::Kind::Choice);
    site.items = {u"HU"_s, u"SK"_s};
    // With typedText false, the combo box cannot be typed into.
    site.typedText = false;
    d.fields = {place, text, owner, site};

    RecordForm form(d, RecordForm::Mode::Add, RecordData{u"1"_s, {u"top"_s, QString(), u"42"_s, u"XX"_s}, false},
                    prompter);
    EXPECT_EQ(form.fieldWidget(2), nullptr);
    EXPECT_EQ(form.fieldText(2), u"42"_s);
    auto* siteBox = qobject_cast<QComboBox*>(form.fieldWidget(3));
    ASSERT_TRUE(siteBox);
    EXPECT_FALSE(siteBox->isEditable());
    EXPECT_EQ(form.fieldText(3), u"XX"_s); // a stored value the list does not offer stays shown
    EXPECT_EQ(form.counterLabel(1)->text(), u"0 characters entered"_s);

    // "+": a new name goes to the top in upper case and is chosen; an existing one is chosen;
    // "exit" changes nothing.
    auto* placeBox = qobject_cast<QComboBox*>(form.fieldWidget(0));
    ASSERT_TRUE(form.addItemButton(0));
    EXPECT_EQ(form.addItemButton(0)->toolTip(), u"Add New Place"_s);
    // "left" is new, so it is inserted at the top upper-cased and chosen. A second "left" finds
    // the existing "LEFT" and only chooses it, so the count stays 3. "EXIT" leaves the list and
    // the choice as they are.
    prompter.answerText(u"left"_s);
    QTest::mouseClick(form.addItemButton(0), Qt::LeftButton);
    EXPECT_EQ(placeBox->itemText(0), u"LEFT"_s);
    EXPECT_EQ(form.fieldText(0), u"LEFT"_s);
    placeBox->setCurrentIndex(1);
    prompter.answerText(u"left"_s);
    QTest::mouseClick(form.addItemButton(0), Qt::LeftButton);
    EXPECT_EQ(form.fieldText(0), u"LEFT"_s);
    EXPECT_EQ(placeBox->count(), 3);
    prompter.answerText(u"EXIT"_s);
    QTest::mouseClick(form.addItemButton(0), Qt::LeftButton);
    EXPECT_EQ(placeBox->count(), 3);
    // The prompt's caption comes from the form itself; it is not the addItemHint text.
    EXPECT_EQ(prompter.textPrompts.front().caption, u"Új hozzáadása"_s);

    // The required text has its own message; the counter and the command follow the text.
    form.saveAndClose();
    // The empty required text shows its own emptyMessage rather than a general invalid message.
    EXPECT_EQ(prompter.messages, QStringList{u"Text needed"_s});
    form.setFieldText(1, u"it's <b>bold</b>"_s);
    // "it's <b>bold</b>" has 16 characters, tags included.
    EXPECT_EQ(form.counterLabel(1)->text(), u"16 characters entered"_s);
    // Runs command 0 of field 1 (Shout) on the field's text and puts the result back.
    QTest::mouseClick(form.textCommandButton(1, 0), Qt::LeftButton);
    EXPECT_EQ(form.fieldText(1), u"IT'S <B>BOLD</B>"_s);
    form.saveAndClose();
    EXPECT_TRUE(form.record().addable);
    // The hidden "42" and the unlisted "XX" pass through to the record unchanged.
    EXPECT_EQ(form.record().values, (QStringList{u"LEFT"_s, u"IT'S <B>BOLD</B>"_s, u"42"_s, u"XX"_s}));
}

namespace {

// The blog list with a filter choice of its own read from the table, a details form with a
// hidden site taken from that choice, and texts of its own for the commands.
ManagerDescription blogListBySite()
{
    // Starts from the blog list, but clears the fixed site items, so there is no ALL choice and
    // the site filter comes only from the loader below.
    ManagerDescription d = blogList();
    d.siteItems.clear();
    // The loader reads rows 1 through recordCount, so Query rows are counted from 1 here. It
    // yields the distinct stored sites in sorted order.
    d.filterChoices = {{u"site"_s, u"Site:"_s, [](Query& q) {
                            q.exec(u"SELECT DISTINCT blog_site FROM blogs ORDER BY blog_site;"_s);
                            QStringList sites;
                            for (int r = 1; r <= q.recordCount(); ++r)
                                sites << q.value(r, u"blog_site"_s);
                            return sites;
                        },
                        1,
                        {}}};
    // The statement always filters on the chosen site; without an ALL item there is no unfiltered
    // listing.
    d.table.list = [](const TableFilter& f) -> QString {
        return u"SELECT * FROM blogs WHERE blog_site="_s + sqlQuote(f.choice(u"site"_s)) + u" ORDER BY blog_id;"_s;
    };
    // The site becomes a hidden field. For Add, prepareDetails copies the current site filter into
    // it, so a new row lands in the site being shown.
    d.details.fields[3].kind = RecordField::Kind::Hidden;
    d.prepareDetails = [](Query&, const TableFilter& f, RecordFormDescription&, RecordData& record,
                          RecordForm::Mode mode) {
        if (mode == RecordForm::Mode::Add)
            record.values[3] = f.choice(u"site"_s);
    };
    // The delete question is this text followed by the current row's blog_title, giving "Delete
    // blog Dock".
    d.messages.deleteQuestion = u"Delete blog "_s;
    d.messages.deleteQuestionKeyColumn = u"blog_title"_s;
    d.messages.noSelectionToDelete = u"Nothing chosen to delete"_s;
    d.messages.noRecordsToDeleteAll = u"Nothing at all"_s;
    // Hides the Edit button.
    d.hiddenCommands = {GridCommand::Edit};
    d.closeCaption = u"CLOSE"_s;
    return d;
}

} // namespace

TEST_F(ManagerKitTest, FilterChoicesPreparedFormsAndCommandTexts)
{
    TableManager m(*ctx, blogListBySite());
    QComboBox* sites = m.filterChoice(u"site"_s);
    ASSERT_TRUE(sites);
    // The sorted sites are cz, hu and sk, and the list opens on hu, which holds only "Laptop
    // tips".
    EXPECT_EQ(sites->count(), 3);
    EXPECT_EQ(sites->currentText(), u"hu"_s);
    EXPECT_EQ(titles(m), QStringList{u"Laptop tips"_s});
    sites->setCurrentText(u"sk"_s);
    EXPECT_EQ(titles(m), (QStringList{u"Tablet news"_s, u"Laptop bags"_s}));
    EXPECT_FALSE(m.commandButton(GridCommand::Edit)->isVisibleTo(&m));
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);

    // NEW stores the chosen site through the hidden field.
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->fieldWidget(3), nullptr);
        form->setFieldText(0, u"Dock"_s);
        form->setFieldText(1, u"u"_s);
        form->setFieldText(2, u"t"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    // The hidden site was "sk" when the form opened, so Dock appears in the SK list.
    m.newClicked();
    EXPECT_EQ(titles(m), (QStringList{u"Tablet news"_s, u"Laptop bags"_s, u"Dock"_s}));

    // DELETE names the row; its own texts for no selection and an empty list.
    m.grid()->clearSelection();
    m.deleteClicked();
    m.setCurrentRow(2);
    prompter.answerNo();
    m.deleteClicked();
    EXPECT_EQ(prompter.questions, QStringList{u"Delete blog Dock"_s});
    sites->setCurrentText(u"cz"_s);
    // The cz rows are removed directly and listed again, so DELETE ALL finds an empty list and
    // shows noRecordsToDeleteAll instead of a question.
    db->exec(u"DELETE FROM blogs WHERE blog_site='cz';"_s);
    m.listRecords();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"Nothing chosen to delete"_s, u"Nothing at all"_s}));
}

// A fixed choice after the search field names the searched column; the statement sees what it
// offers. Rows are as high as their wrapped text, and the form can put Save first.
TEST_F(ManagerKitTest, AFixedChoiceAfterTheSearchFieldRowsFittingTheirTextAndSaveFirst)
{
    // The SQL literal carries \n escapes, which MySQL reads as newlines, giving "Tablet news" a
    // three-line text.
    db->exec(u"UPDATE blogs SET blog_text='one\\ntwo\\nthree' WHERE blog_title='Tablet news';"_s);
    ManagerDescription d = blogList();
    FilterChoiceDescription column;
    column.name = u"column"_s;
    // The items are fixed, not loaded from the table. Current 1 chooses blog_title.
    column.fixedItems = {u"blog_url"_s, u"blog_title"_s};
    column.current = 1;
    column.afterSearchField = true;
    d.filterChoices = {column};
    d.table.list = [](const TableFilter& f) -> QString {
        // offered carries each filter choice's items, so the statement can see what the choice
        // offers. This expectation runs on every listing.
        EXPECT_EQ(f.offered.value(u"column"_s), (QStringList{u"blog_url"_s, u"blog_title"_s}));
        // The chosen item is pasted in as a column name, so only the two fixed items ever reach
        // the statement.
        return u"SELECT * FROM blogs WHERE "_s + f.choice(u"column"_s) + u" LIKE '%"_s + sqlEscape(f.search)
            + u"%' ORDER BY blog_id;"_s;
    };
    d.rowsFitText = true;
    d.details.saveFirst = true;
    TableManager m(*ctx, d);
    QComboBox* choice = m.filterChoice(u"column"_s);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->currentText(), u"blog_title"_s); // kept after connecting
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // afterSearchField places the choice to the right of the search field; the site choice stays
    // to its left.
    EXPECT_LT(m.siteChoice()->x(), m.searchField()->x());
    EXPECT_LT(m.searchField()->x(), choice->x());

    m.searchField()->setText(u"Tab"_s);
    EXPECT_EQ(titles(m), QStringList{u"Tablet news"_s});
    choice->setCurrentText(u"blog_url"_s);
    // Searching blog_url for "Tab" finds nothing, since the URLs are a to d.
    EXPECT_TRUE(titles(m).isEmpty());
    m.searchField()->clear();
    ASSERT_EQ(m.rowCount(), 4);
    // With rowsFitText, the three-line row 1 is taller than the one-line row 0 by more than one
    // line height.
    EXPECT_GT(m.grid()->rowHeight(1), m.grid()->rowHeight(0) + m.fontMetrics().height());

    onNextModal<RecordForm>([&](RecordForm* form) {
        // saveFirst puts Save to the left of Cancel.
        EXPECT_LT(form->saveButton()->x(), form->cancelButton()->x());
        form->cancelAndClose();
    });
    m.newClicked();
}

TEST_F(ManagerKitTest, APickWindowGivesThePickedRowOfEachOpening)
{
    PickDescription d;
    d.caption = u"Pick a blog"_s;
    d.searchLabel = u"Filter:"_s;
    d.noRecords = u"Nothing listed"_s;
    d.noSelection = u"Nothing selected"_s;
    // Unlike a manager's list, which returns SQL text, a pick window's list runs its own query on
    // the given Query.
    d.list = [](Query& q, const TableFilter& f) {
        q.exec(u"SELECT * FROM blogs WHERE blog_title LIKE "_s + sqlQuote(u"%"_s + sqlEscape(f.search) + u"%"_s)
               + u" ORDER BY blog_id;"_s);
    };
    PickWindow w(*ctx, d);
    EXPECT_EQ(w.rowCount(), 4);
    onNextModal<PickWindow>([&](PickWindow* p) {
        p->setCurrentRow(1);
        QTest::mouseClick(p->selectButton(), Qt::LeftButton);
    });
    // exec opens the window modally; the picked row is read after it returns.
    w.exec();
    EXPECT_TRUE(w.picked());
    EXPECT_EQ(w.pickedValue(u"blog_title"_s), u"Tablet news"_s);

    // The next opening closed with CLOSE picks nothing; SELECT checks the list first.
    onNextModal<PickWindow>([&](PickWindow* p) {
        // SELECT with no selection shows noSelection. A search that lists nothing then makes
        // SELECT show noRecords. CLOSE ends the opening without a pick.
        p->grid()->clearSelection();
        p->selectClicked();
        p->searchField()->setText(u"no such"_s);
        p->selectClicked();
        QTest::mouseClick(p->closeButton(), Qt::LeftButton);
    });
    w.exec();
    EXPECT_FALSE(w.picked());
    // An opening without a pick also clears the earlier pick's values.
    EXPECT_EQ(w.pickedValue(u"blog_title"_s), QString());
    EXPECT_EQ(prompter.messages, (QStringList{u"Nothing selected"_s, u"Nothing listed"_s}));
}

TEST_F(ManagerKitTest, AFailedSaveKeepsWhatWasTypedAndTheListFollowsEveryForm)
{
    ManagerDescription d = blogList();
    // Every save runs this statement against an unknown table, so each Save fails.
    d.table.insertOne = [](const TableFilter&, const QStringList&) -> QString {
        return u"INSERT INTO no_such_table VALUES ('');"_s;
    };
    TableManager m(*ctx, d);
    // Save fails: reported, and the form opens again with the typed title; Cancel ends it.
    bool reopened = false;
    onNextModal<RecordForm>([&](RecordForm* form) {
        form->setFieldText(0, u"Kept <b>title</b>"_s);
        form->setFieldText(1, u"u"_s);
        form->setFieldText(2, u"t"_s);
        // Registered inside the first handler, so it catches the form that opens again after the
        // failed Save.
        onNextModal<RecordForm>([&](RecordForm* again) {
            reopened = true;
            EXPECT_EQ(again->fieldText(0), u"Kept <b>title</b>"_s);
            QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    // A row written behind the manager's back before the form opens. It is listed afterwards only
    // because the list is read again after the form.
    db->exec(u"INSERT INTO blogs VALUES ('', 'Added meanwhile', 'e', 'f', 'hu');"_s);
    m.newClicked();
    EXPECT_TRUE(reopened);
    ASSERT_EQ(prompter.messages.size(), 1);
    // The reported message includes the database error, which names the missing table.
    EXPECT_TRUE(prompter.messages[0].contains(u"no_such_table"_s)) << prompter.messages[0].toStdString();
    // The list was read again after the form, also without a save.
    EXPECT_TRUE(titles(m).contains(u"Added meanwhile"_s));
}

TEST_F(ManagerKitTest, WithoutServerTheFormOpensAndSaveSaysSo)
{
    AppContext& offline = unreachableContext();
    ManagerDescription d = blogList();
    d.saveNotConnectedMessage = u"Can't connect to server, please try again"_s;
    TableManager m(offline, d);
    // Drops the constructor's not-connected message, so only messages from the save remain.
    prompter.messages.clear();
    bool reopened = false;
    onNextModal<RecordForm>([&](RecordForm* form) {
        form->setFieldText(0, u"Offline"_s);
        form->setFieldText(1, u"u"_s);
        form->setFieldText(2, u"t"_s);
        onNextModal<RecordForm>([&](RecordForm* again) {
            reopened = true;
            EXPECT_EQ(again->fieldText(0), u"Offline"_s);
            QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_TRUE(reopened);
    // The form opens without a connection. Save reports saveNotConnectedMessage, opens the form
    // again with the typed text, and stores nothing (checked over the test's own connection).
    EXPECT_EQ(prompter.messages, QStringList{u"Can't connect to server, please try again"_s});
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM blogs WHERE blog_title='Offline';"_s), u"0"_s);
}

TEST_F(ManagerKitTest, ARowChangedByAnotherUserSinceItsFormOpenedAsksBeforeItIsOverwritten)
{
    // One round of the conflict check. choice is the answer to the three-way question, and
    // sureToReload, when set, answers the yes/no question that follows.
    struct Case {
        const char* name;
        int choice;
        std::optional<bool> sureToReload;
        const char* storedTitle; // after the form's Save
        const char* storedUrl;
        const char* reopenedTitle; // the form that opens again ("" when none does)
        const char* reopenedUrl;
    };
    // Answer 0 overwrites with the form's values. Answer 1, confirmed with Yes, reopens the form
    // on the stored row. Answer 2 reopens the form with what was typed and writes nothing.
    const Case cases[] = {
        {"overwrite with mine", 0, std::nullopt, "Mine", "a", "", ""},
        {"reload theirs", 1, true, "Laptop tips", "theirs", "Laptop tips", "theirs"},
        {"back to the form", 2, std::nullopt, "Laptop tips", "theirs", "Mine", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores row 1 each round, because an earlier round may have stored "Mine" or "theirs".
        db->exec(u"UPDATE blogs SET blog_title='Laptop tips', blog_url='a' WHERE blog_id=1;"_s);
        TableManager m(*ctx, blogList());
        m.setCurrentRow(0);
        QString reopenedTitle;
        QString reopenedUrl;
        onNextModal<RecordForm>([&](RecordForm* form) {
            form->setFieldText(0, u"Mine"_s);
            // Changes the stored URL after the form has read the row, so at Save the row differs
            // from the form's starting values.
            db->exec(u"UPDATE blogs SET blog_url='theirs' WHERE blog_id=1;"_s);
            // The answers are queued before Save, since the question is asked during the save.
            prompter.answerChoice(c.choice);
            if (c.sureToReload)
                *c.sureToReload ? prompter.answerYes() : prompter.answerNo();
            if (*c.reopenedTitle) {
                onNextModal<RecordForm>([&](RecordForm* again) {
                    reopenedTitle = again->fieldText(0);
                    reopenedUrl = again->fieldText(1);
                    QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
                });
            }
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        });
        m.editClicked();
        // Exactly one three-way question is asked. It lists each changed column as "column: old →
        // new" between \r separators.
        ASSERT_EQ(prompter.choiceQuestions.size(), 1);
        EXPECT_TRUE(prompter.choiceQuestions[0].contains(u"\rblog_url: a → theirs\r"_s))
            << prompter.choiceQuestions[0].toStdString();
        EXPECT_EQ(db->scalar(u"SELECT blog_title FROM blogs WHERE blog_id=1;"_s).toStdString(), c.storedTitle);
        EXPECT_EQ(db->scalar(u"SELECT blog_url FROM blogs WHERE blog_id=1;"_s).toStdString(), c.storedUrl);
        EXPECT_EQ(reopenedTitle.toStdString(), c.reopenedTitle);
        EXPECT_EQ(reopenedUrl.toStdString(), c.reopenedUrl);
        // Every queued answer was consumed, so the yes/no question was asked only in the reload
        // case.
        EXPECT_TRUE(prompter.allAnswersUsed());
        // Clears the recorded questions so the next round's count starts at zero.
        prompter.choiceQuestions.clear();
    }
}
