// The modules manager and its module window.
#include "gui/managers/modulesmanager.h"

#include "core/db/connection.h"
#include "choiceitems.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
using vornelda::test::choiceItems;
using vornelda::test::onNextModal;

namespace {

// Fixture for the modules manager tests. It seeds the laptop table with ids 7 and 12, which become
// the product filter's entries. It also sets the context's unique id to -4242, which a new
// module's form shows as its id and which the editor test uses as a product that is not saved yet.
class ModulesManagerTest : public DbTest {
protected:
    // DbTest::SetUp must run first, because it provides db and ctx. The inserts and the unique_id
    // assignment below depend on both.
    void SetUp() override
    {
        DbTest::SetUp();
        // The product filter is expected to list these ids as text after "ALL", so "12" comes
        // before "7".
        db->exec(u"INSERT INTO laptop_adatbazis (id) VALUES (7), (12);"_s);
        ctx->unique_id = -4242;
    }
    // The rows of a modules table, oldest first, the value columns joined by "|".
    QStringList rows(const QString& table = u"modules_hu"_s)
    {
        // Builds the whole table as one string: each row's value columns are joined by "|" and
        // rows are separated by a newline, in mod_id order. For rows inserted one after another,
        // mod_id order is insertion order.
        const QString joined = db->scalar(
            u"SELECT GROUP_CONCAT(CONCAT_WS('|', mod_position, mod_box_caption, mod_box_caption_visible, mod_text, "
            "mod_product_type_id, mod_product_id) ORDER BY mod_id SEPARATOR '\\n') FROM "_s
            + table + u";"_s);
        // An empty table yields no text. The check turns that into an empty list, because
        // splitting an empty string would give a list holding one empty string.
        return joined.isEmpty() ? QStringList() : joined.split(u'\n');
    }
    // Looks up a filter combo box by its plain name, such as "product" or "position".
    QComboBox* choice(ModulesManager& m, const char* name) { return m.filterChoice(QString::fromLatin1(name)); }
};

} // namespace

// Follows one module through its life in the Hungarian table: the grid's columns, commands on an
// empty list, NEW, EDIT, Cancel, DELETE and DELETE ALL. Each step checks both the stored row and
// the prompter's messages.
TEST_F(ModulesManagerTest, AddEditAndDeleteAModule)
{
    ModulesManager m(*ctx);
    EXPECT_EQ(m.windowTitle(), u"Modules Manager [hu]"_s);
    const QStringList titles = {u"ID"_s, u"Position"_s, u"Caption"_s, u"Caption Visible"_s, u"Text"_s,
                                u"Product Type ID"_s, u"Product ID"_s};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        // Only the ID column and the Product Type ID column are expected to be hidden.
        EXPECT_EQ(m.grid()->isColumnHidden(i), i == 0 || i == 5) << i;
    }
    EXPECT_EQ(choiceItems(choice(m, "product")), (QStringList{u"ALL"_s, u"12"_s, u"7"_s}));
    // With no modules stored yet, the position filter offers only "ALL" and the two built-in
    // positions.
    EXPECT_EQ(choiceItems(choice(m, "position")), (QStringList{u"ALL"_s, u"bottom"_s, u"top"_s}));
    EXPECT_EQ(choiceItems(m.siteChoice()), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));

    // Every command on an empty list, and NEW without a product.
    m.editClicked();
    m.deleteClicked();
    m.deleteAllClicked();
    m.newClicked();
    // EDIT, DELETE and DELETE ALL each report the empty list. NEW refuses with its own message
    // because the product filter still shows "ALL".
    EXPECT_EQ(prompter.messages,
              (QStringList{u"No records in database"_s, u"No records in database"_s, u"No records in database"_s,
                           u"Modult csak termék mellé lehet létrehozni. Elõbb meg kell jelölni egy termék id-t"_s}));
    // Cleared so that later checks see only the messages raised after this point.
    prompter.messages.clear();

    // NEW for product 12: the positions of an empty table, a position of one's own, HTML with
    // apostrophes, and "Clean Code".
    choice(m, "product")->setCurrentText(u"12"_s);
    // Set only inside the callback. If onNextModal gives up, after 500 ticks of 10 ms, the
    // assertion after newClicked fails instead of passing silently.
    bool checked = false;
    // The callback is armed before newClicked because newClicked blocks in the form's exec(). The
    // callback's timer fires inside that modal loop.
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Item Details [add] (hu)"_s);
        EXPECT_EQ(form->idLabel()->text(), u"-4242"_s);
        // Field 0 is a non-editable combo box, so a new position can only come from the add button
        // next to it.
        auto* position = qobject_cast<QComboBox*>(form->fieldWidget(0));
        ASSERT_TRUE(position);
        EXPECT_FALSE(position->isEditable());
        EXPECT_EQ(choiceItems(position), (QStringList{u"bottom"_s, u"top"_s}));
        EXPECT_EQ(position->currentText(), u"bottom"_s);
        EXPECT_EQ(form->addItemButton(0)->toolTip(), u"Add New Module Position"_s);
        EXPECT_EQ(form->fieldLabel(1)->text(), u"Module Title:"_s);
        EXPECT_EQ(form->fieldLabel(2)->text(), u"Show Module Title"_s);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(form->fieldWidget(2))->isChecked());
        EXPECT_EQ(form->fieldLabel(3)->text(), u"Content:"_s);
        EXPECT_EQ(form->counterLabel(3)->text(), u"0 characters entered"_s);
        // Field 4 has no widget of its own but still carries the text "0". Field 5 carries the
        // product chosen in the filter.
        EXPECT_EQ(form->fieldWidget(4), nullptr);
        EXPECT_EQ(form->fieldText(4), u"0"_s);
        EXPECT_EQ(form->fieldText(5), u"12"_s);
        // Queues the reply that the add button's text prompt will receive.
        prompter.answerText(u"Side"_s);
        QTest::mouseClick(form->addItemButton(0), Qt::LeftButton);
        // The typed position is listed first and becomes the selection. Alongside "bottom" and
        // "top", the new form's list reads as sorted text, where an upper-case letter sorts before
        // lower case.
        EXPECT_EQ(choiceItems(position), (QStringList{u"Side"_s, u"bottom"_s, u"top"_s}));
        EXPECT_EQ(position->currentText(), u"Side"_s);
        form->setFieldText(1, u" Tom's <b>box</b> "_s);
        form->setFieldText(3, u"<p class='x'>a    b</p>\n\n<p>c</p>"_s);
        // Worked count for 33: "<p class='x'>" is 13 characters, "a    b" is 6, "</p>" is 4, the
        // two newlines are 2 and "<p>c</p>" is 8. Clean Code squeezes the four spaces to one, so
        // the count drops by 3 to 30.
        EXPECT_EQ(form->counterLabel(3)->text(), u"33 characters entered"_s);
        EXPECT_EQ(form->textCommandButton(3, 0)->text(), u"Clean Code"_s);
        QTest::mouseClick(form->textCommandButton(3, 0), Qt::LeftButton);
        EXPECT_EQ(form->fieldText(3), u"<p class='x'>a b</p>\n\n<p>c</p>"_s);
        EXPECT_EQ(form->counterLabel(3)->text(), u"30 characters entered"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        checked = true;
    });
    m.newClicked();
    ASSERT_TRUE(checked);
    // Expected stored row. The position is lower-cased, the caption is trimmed, single quotes in
    // caption and text become double quotes, and the newlines between paragraphs are removed.
    // Caption visible is stored as 1.
    EXPECT_EQ(rows(), QStringList{u"side|Tom\"s <b>box</b>|1|<p class=\"x\">a b</p><p>c</p>|0|12"_s});
    ASSERT_EQ(m.rowCount(), 1);
    // The grid shows the row as stored, not as typed.
    EXPECT_EQ(m.value(0, u"mod_text"_s), u"<p class=\"x\">a b</p><p>c</p>"_s);
    // Streaming the joined messages prints any unexpected prompt when the check fails.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'\n').toStdString();

    // EDIT: the row in the window, the table's positions sorted with "top" and "bottom" after them.
    const QString id = m.value(0, u"mod_id"_s);
    checked = false;
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Item Details [edit] (hu)"_s);
        EXPECT_EQ(form->idLabel()->text(), id);
        auto* position = qobject_cast<QComboBox*>(form->fieldWidget(0));
        // For EDIT, the table's own positions come first, followed by "top" and "bottom". This
        // order differs from the sorted list the NEW form showed.
        EXPECT_EQ(choiceItems(position), (QStringList{u"side"_s, u"top"_s, u"bottom"_s}));
        EXPECT_EQ(position->currentText(), u"side"_s);
        EXPECT_EQ(form->fieldText(1), u"Tom\"s <b>box</b>"_s);
        EXPECT_EQ(form->fieldText(2), u"1"_s);
        // 28 characters is the stored text: a 13-character opening tag, "a b", "</p>" and
        // "<p>c</p>".
        EXPECT_EQ(form->counterLabel(3)->text(), u"28 characters entered"_s);
        position->setCurrentText(u"top"_s);
        // The caption-visible checkbox is set through its text, with "0" meaning unchecked.
        form->setFieldText(2, u"0"_s);
        form->setFieldText(3, u"first\n\nthird"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        checked = true;
    });
    // Emitting the view's doubleClicked signal runs EDIT for row 0 without showing the window or
    // moving the mouse.
    emit m.grid()->doubleClicked(m.model()->index(0, 2));
    ASSERT_TRUE(checked);
    // "first\n\nthird" is stored as "firstthird": the newlines are dropped without being replaced
    // by a space.
    EXPECT_EQ(rows(), QStringList{u"top|Tom\"s <b>box</b>|0|firstthird|0|12"_s});

    // Close changes nothing.
    onNextModal<RecordForm>([&](RecordForm* form) {
        form->setFieldText(1, u"lost"_s);
        // Cancel after typing must leave the stored row exactly as it was.
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(rows(), QStringList{u"top|Tom\"s <b>box</b>|0|firstthird|0|12"_s});

    // Without a current row EDIT and DELETE say so in their own words.
    m.grid()->clearSelection();
    m.editClicked();
    m.deleteClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"No record is selected"_s, u"No record selected"_s}));

    // DELETE asks with the module's id.
    m.setCurrentRow(0);
    // Each queued answer is used by the next question. This "No" keeps the row, and the "Yes"
    // below deletes it.
    prompter.answerNo();
    m.deleteClicked();
    EXPECT_EQ(rows().size(), 1);
    prompter.answerYes();
    m.deleteClicked();
    // Both DELETE attempts asked the same question, which includes the module's id.
    EXPECT_EQ(prompter.questions, QStringList(2, u"Do you really want to delete module with id: "_s + id));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(m.rowCount(), 0);

    // DELETE ALL empties the site's table only.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'a', '1', 'x', '0', '12'), ('', 'top', 'b', '1', 'x', '0', '7');"
             "INSERT INTO modules_sk VALUES ('', 'top', 'c', '1', 'x', '0', '12');"_s);
    // Switching the product filter to "ALL" relists the grid, so both Hungarian rows are counted.
    choice(m, "product")->setCurrentText(u"ALL"_s);
    ASSERT_EQ(m.rowCount(), 2);
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.questions.last(), u"Do you really want to empty the database?"_s);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(rows(u"modules_sk"_s).size(), 1);
    // Fails if any queued answer was left unused, that is, if a question expected by the test was
    // never asked.
    EXPECT_TRUE(prompter.allAnswersUsed());
}

// Checks every combination of site, product, position and search text against the captions listed,
// and checks that NEW writes into the table of the site shown.
TEST_F(ModulesManagerTest, FiltersAndSites)
{
    // The seed includes positions beyond the built-in ones: "middle" in the Hungarian table and
    // "extra" in the Slovak one. Only modules "a", "b" and "d" contain the HTML paragraph text.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'a', '1', '<p>ajándék</p>', '0', '12'), "
             "('', 'bottom', 'b', '1', '<p>ajándék</p>', '0', '12'), ('', 'top', 'c', '0', 'szerviz', '0', '12'), "
             "('', 'top', 'd', '1', '<p>ajándék</p>', '0', '7'), ('', 'middle', 'e', '1', 'x', '0', '7');"
             "INSERT INTO modules_sk VALUES ('', 'top', 'sk1', '1', 'x', '0', '12'), ('', 'extra', 'sk2', '1', 'x', '0', '7');"_s);
    ModulesManager m(*ctx);
    // The Hungarian table's own position "middle" is listed before "top" and "bottom".
    EXPECT_EQ(choiceItems(choice(m, "position")), (QStringList{u"ALL"_s, u"middle"_s, u"top"_s, u"bottom"_s}));
    struct Case {
        QString site, product, position, search;
        QStringList captions;
    };
    // Each case applies its four settings in turn, on top of the state the previous case left.
    // Captions are expected in mod_id order. The "<p>" case shows that the search is made against
    // the raw HTML of the text.
    const Case cases[] = {
        {u"HU"_s, u"ALL"_s, u"ALL"_s, {}, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {u"HU"_s, u"12"_s, u"top"_s, {}, {u"a"_s, u"c"_s}},
        {u"HU"_s, u"12"_s, u"top"_s, u"ajándék"_s, {u"a"_s}},
        {u"HU"_s, u"ALL"_s, u"ALL"_s, u"<p>"_s, {u"a"_s, u"b"_s, u"d"_s}},
        {u"SK"_s, u"ALL"_s, u"ALL"_s, {}, {u"sk1"_s, u"sk2"_s}},
        {u"SK"_s, u"7"_s, u"ALL"_s, {}, {u"sk2"_s}},
        {u"CZ"_s, u"ALL"_s, u"ALL"_s, {}, {}},
    };
    for (const Case& c : cases) {
        m.siteChoice()->setCurrentText(c.site);
        choice(m, "product")->setCurrentText(c.product);
        choice(m, "position")->setCurrentText(c.position);
        m.searchField()->setText(c.search);
        EXPECT_EQ(m.columnValues(u"mod_box_caption"_s), c.captions)
            << c.site.toStdString() << " " << c.product.toStdString() << " " << c.position.toStdString();
        // The window title follows the site, in lower case.
        EXPECT_EQ(m.windowTitle(), u"Modules Manager ["_s + c.site.toLower() + u"]"_s);
    }

    // A module added while the Slovak table is listed goes into it, with the Slovak positions.
    m.siteChoice()->setCurrentText(u"SK"_s);
    choice(m, "product")->setCurrentText(u"7"_s);
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Item Details [add] (sk)"_s);
        // The NEW form's positions for the Slovak table are the table's "extra" and the two
        // built-in ones, listed in sorted order.
        EXPECT_EQ(choiceItems(qobject_cast<QComboBox*>(form->fieldWidget(0))),
                  (QStringList{u"bottom"_s, u"extra"_s, u"top"_s}));
        form->setFieldText(1, u"új"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    // With only the caption typed, the stored row gets the first position "bottom", caption
    // visible 1, empty text, product type 0 and the filter's product 7.
    EXPECT_EQ(rows(u"modules_sk"_s).last(), u"bottom|új|1||0|7"_s);
    // The Hungarian table keeps its five seeded rows.
    EXPECT_EQ(rows().size(), 5);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'\n').toStdString();
}

// From the record editor: the editor's id chosen, also one that is not a saved product yet.
TEST_F(ModulesManagerTest, OpenedForTheEditorsRecord)
{
    // Runs once for a saved product (7) and once for the context's unsaved id (-4242).
    for (const QString& id : {u"7"_s, u"-4242"_s}) {
        // The second constructor argument preselects that product in the filter.
        ModulesManager m(*ctx, id);
        QComboBox* products = choice(m, "product");
        EXPECT_EQ(products->currentText(), id);
        // For 7, the list is "ALL", "12", "7", so 7 sits at index 2. -4242 is not in the laptop
        // table, so it is added right after "ALL", at index 1, and the count becomes 4.
        EXPECT_EQ(products->findText(id), id == QLatin1String("7") ? 2 : 1);
        EXPECT_EQ(products->count(), id == QLatin1String("7") ? 3 : 4);
        onNextModal<RecordForm>([&](RecordForm* form) {
            EXPECT_EQ(form->fieldText(5), id);
            form->setFieldText(1, id);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        });
        m.newClicked();
        // The grid lists only the chosen product's modules, so exactly one row is shown after each
        // NEW.
        EXPECT_EQ(m.columnValues(u"mod_product_id"_s), QStringList{id});
    }
    // The second new module's first position is "top": "bottom" is in the table already.
    EXPECT_EQ(rows(), (QStringList{u"bottom|7|1||0|7"_s, u"top|-4242|1||0|-4242"_s}));
}

TEST_F(ModulesManagerTest, ATitleTooLongForItsColumnIsRefusedAndKept)
{
    // Narrows the caption column to 10 characters so that a longer title cannot be stored.
    db->exec(u"ALTER TABLE modules_hu MODIFY mod_box_caption VARCHAR(10);"_s);
    ModulesManager m(*ctx, u"12"_s);
    QString reopened;
    // The inner callback is armed before Save is clicked. A refused Save opens the form a second
    // time, and that second exec() runs while the first callback is still on the stack.
    onNextModal<RecordForm>([&](RecordForm* form) {
        form->setFieldText(1, u"far too long a title"_s);
        onNextModal<RecordForm>([&](RecordForm* again) {
            reopened = again->fieldText(1);
            again->setFieldText(1, u"short"_s);
            QTest::mouseClick(again->saveButton(), Qt::LeftButton);
        });
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(reopened, u"far too long a title"_s);
    // Exactly one message reports the refusal. Its wording is not checked here.
    ASSERT_EQ(prompter.messages.size(), 1);
    // Only the shortened title reaches the table. The refused one is never written.
    EXPECT_EQ(rows(), QStringList{u"bottom|short|1||0|12"_s});
}

TEST_F(ModulesManagerTest, Screenshots)
{
    // Screenshots are taken only when the environment variable names a folder. Otherwise the test
    // is skipped.
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    // In SQL, the doubled apostrophe stores a single apostrophe in the third caption.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'Ajándék egér', '1', '<p>Vezeték nélküli egér ajándékba.</p>', '0', '12'), "
             "('', 'bottom', 'Szerviz', '0', '<p>Háztól házig szerviz, 3 év garancia.</p>', '0', '12'), "
             "('', 'bottom', 'Tom''s tipp', '1', '<div class=\"tipp\">Érdemes <b>SSD</b>-t választani.</div>', '0', '7');"_s);
    ModulesManager m(*ctx);
    m.show();
    // Waits so that the window can lay out and paint before it is grabbed.
    QTest::qWait(200);
    m.grab().save(QDir(dir).filePath(u"modules_manager.png"_s));
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::qWait(200);
        form->grab().save(QDir(dir).filePath(u"module_window.png"_s));
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    // Selects the third module so that EDIT opens the form for it. The callback grabs the form and
    // then cancels.
    m.setCurrentRow(2);
    m.editClicked();
}
