// The custom field windows: the definitions manager, the record window, the assigned fields of a
// product with their pick window, and the assignment to categories.
#include "gui/managers/categorytreemodel.h"
#include "gui/managers/customfieldcategories.h"
#include "gui/managers/customfieldmanagers.h"
#include "gui/managers/customfieldrecord.h"

#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;
using vornelda::test::onNextModal;

namespace {

// The message a new definition gets on SAVE when its name is not available.
const QString kTaken = u"Nem zold a pipa ezert nem tudom letrehozni. Annak a mezonek egyedinek kell lenni."_s;

QStringList listTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void type(QLineEdit* edit, const QString& text)
{
    // Return after the text makes the window treat the edit as finished, which runs its trimming
    // and name check.
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return); // leaves the edit as far as the window is concerned
}

class CustomFieldWindowsTest : public DbTest {
protected:
    // Inserts a definition into the site's own custom_fields_<site> table with the cart attribute
    // '1', and returns the newest cf_id. Items and values are passed already joined with '|'.
    QString addField(const QString& site, const QString& title, const QString& name, const QString& items,
                     const QString& values)
    {
        db->exec(u"INSERT INTO custom_fields_"_s + site + u" VALUES (''," + sqlQuote(title) + u"," + sqlQuote(name)
                 + u",'1'," + sqlQuote(items) + u"," + sqlQuote(values) + u");");
        return db->scalar(u"SELECT cf_id FROM custom_fields_"_s + site + u" ORDER BY cf_id DESC LIMIT 1;"_s);
    }
    void assign(const QString& cf, const QString& name, const QString& product, const QString& site)
    {
        // An assignment row: auto id, definition id, product type '0', field name, product id and
        // site.
        db->exec(u"INSERT INTO product_custom_fields VALUES (''," + sqlQuote(cf) + u",'0'," + sqlQuote(name) + u","
                 + sqlQuote(product) + u"," + sqlQuote(site) + u");");
    }
    // The argument supplies the rest of the statement after FROM, table and optional WHERE
    // included.
    QString count(const QString& sql) { return db->scalar(u"SELECT COUNT(*) FROM "_s + sql); }
    ConnectionSettings unreachable() const
    {
        ConnectionSettings s = db->settings();
        // The same settings with port 1, so that connecting fails.
        s.port = 1;
        return s;
    }
};

} // namespace

TEST_F(CustomFieldWindowsTest, ManagerListsTheChosenShopAndSearches)
{
    addField(u"hu"_s, u"Méret"_s, u"sizes"_s, u"S|M|L"_s, u"0|500|1000"_s);
    addField(u"hu"_s, u"O'Neil <b>garancia</b>"_s, u"garancia"_s, u"1 év|2 év"_s, u"0|9000"_s);
    addField(u"sk"_s, u"Veľkosť"_s, u"velkost"_s, u"S|M"_s, u"0|19.90"_s);
    CustomFieldManager m(*ctx);
    EXPECT_EQ(m.windowTitle(), u"Custom Fields"_s);
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);
    // The manager opens on the HU shop.
    EXPECT_EQ(m.siteChoice()->currentText(), u"HU"_s);
    const QStringList titles = {u"ID"_s, u"TITLE"_s, u"NAME"_s, u"CART ATRIBUTE"_s, u"ITEMS"_s, u"VALUES"_s};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        // Only the ID column is hidden.
        EXPECT_EQ(m.grid()->isColumnHidden(i), i == 0) << i;
    }
    // Rows are listed newest first: garancia was added after sizes.
    EXPECT_EQ(m.columnValues(u"cf_name"_s), (QStringList{u"garancia"_s, u"sizes"_s}));
    // The title comes back exactly as stored, apostrophe and markup included.
    EXPECT_EQ(m.value(0, u"cf_title"_s), u"O'Neil <b>garancia</b>"_s);

    m.searchField()->setText(u"O'N"_s);
    EXPECT_EQ(m.columnValues(u"cf_name"_s), QStringList{u"garancia"_s});
    // "M|L" matches the items text "S|M|L", so the search covers the items column too.
    m.searchField()->setText(u"M|L"_s); // the items are searched too
    EXPECT_EQ(m.columnValues(u"cf_name"_s), QStringList{u"sizes"_s});
    m.searchField()->clear();
    m.siteChoice()->setCurrentText(u"SK"_s);
    EXPECT_EQ(m.site(), u"sk"_s);
    // Switching the site to SK lists the Slovak table's definitions only.
    EXPECT_EQ(m.columnValues(u"cf_name"_s), QStringList{u"velkost"_s});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CustomFieldWindowsTest, NewDefinitionChecksTheNameAndStoresThePairs)
{
    addField(u"hu"_s, u"Sizes"_s, u"sizes"_s, u"S"_s, u"0"_s);
    CustomFieldManager m(*ctx);
    QString stillOpenAfterRefusal;
    // Registered before newClicked, which blocks until the record window closes.
    onNextModal<CustomFieldRecordWindow>([&](CustomFieldRecordWindow* w) {
        EXPECT_EQ(w->windowTitle(), u"Record detail [add] (hu)"_s);
        EXPECT_TRUE(w->addMode());
        EXPECT_EQ(w->site(), u"hu"_s);
        // A new record shows the context's unique_id as its id.
        EXPECT_EQ(w->idLabel()->text(), QString::number(ctx->unique_id));
        EXPECT_TRUE(w->nameEdit()->isEnabled());
        EXPECT_FALSE(w->nameAvailable());
        EXPECT_TRUE(w->cartCheck()->isChecked());
        EXPECT_EQ(w->valueEdit()->text(), u"0"_s);
        EXPECT_EQ(w->itemsList()->count(), 0);

        // "size" is part of "sizes": refused.
        type(w->nameEdit(), u" size "_s);
        EXPECT_FALSE(w->nameAvailable());
        // The title is trimmed, but its quotes and markup are kept.
        type(w->titleEdit(), u"  O'Neil <b>\"méret\"</b> "_s);
        EXPECT_EQ(w->titleEdit()->text(), u"O'Neil <b>\"méret\"</b>"_s);
        // The three pairs test value normalisation: the empty value is stored as 0, and " 1 234,5
        // " loses its spaces and has its comma turned into a point, giving 1234.5.
        for (const auto& [item, value] : {std::pair{u"S"_s, u""_s}, {u" M "_s, u" 1 234,5 "_s}, {u"L"_s, u"1000"_s}}) {
            type(w->itemEdit(), item);
            type(w->valueEdit(), value);
            QTest::mouseClick(w->button(u"ADD"_s), Qt::LeftButton);
        }
        // Each added pair goes to the top of both lists, so L, added last, comes first and is
        // current.
        EXPECT_EQ(listTexts(w->itemsList()), (QStringList{u"L"_s, u"M"_s, u"S"_s}));
        EXPECT_EQ(listTexts(w->valuesList()), (QStringList{u"1000"_s, u"1234.5"_s, u"0"_s}));
        EXPECT_EQ(w->itemsList()->currentRow(), 0);
        EXPECT_EQ(w->valuesList()->currentRow(), 0);
        // An empty ITEM adds nothing.
        type(w->itemEdit(), QString());
        QTest::mouseClick(w->button(u"ADD"_s), Qt::LeftButton);
        EXPECT_EQ(w->itemsList()->count(), 3);

        // The refused SAVE leaves the window open and shows kTaken; the title is taken only if it
        // is still visible.
        QTest::mouseClick(w->button(u"SAVE"_s), Qt::LeftButton);
        if (w->isVisible())
            stillOpenAfterRefusal = w->windowTitle();
        // A longer name that contains an existing one is accepted.
        type(w->nameEdit(), u"sizes-xl"_s);
        EXPECT_TRUE(w->nameAvailable());
        w->cartCheck()->setChecked(false);
        QTest::mouseClick(w->button(u"SAVE"_s), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(stillOpenAfterRefusal, u"Record detail [add] (hu)"_s);
    EXPECT_EQ(prompter.messages, QStringList{kTaken});
    EXPECT_EQ(m.columnValues(u"cf_name"_s), (QStringList{u"sizes-xl"_s, u"sizes"_s}));
    EXPECT_EQ(m.value(0, u"cf_title"_s), u"O'Neil <b>\"méret\"</b>"_s);
    EXPECT_EQ(m.value(0, u"cf_items"_s), u"L|M|S"_s);
    EXPECT_EQ(m.value(0, u"cf_values"_s), u"1000|1234.5|0"_s);
    // The cleared cart check is stored as '0'.
    EXPECT_EQ(m.value(0, u"cf_cart_atribute"_s), u"0"_s);

    // CLOSE writes nothing.
    onNextModal<CustomFieldRecordWindow>([&](CustomFieldRecordWindow* w) {
        // The typed name and title are dropped, because the window is closed with CLOSE.
        type(w->nameEdit(), u"other"_s);
        type(w->titleEdit(), u"Other"_s);
        QTest::mouseClick(w->button(u"CLOSE"_s), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(m.rowCount(), 2);
}

TEST_F(CustomFieldWindowsTest, EditMovesAndDeletesPairsWithTheirMessages)
{
    const QString id = addField(u"sk"_s, u"Farba"_s, u"farba"_s, u"a|b|c|d"_s, u"1|2|3|4"_s);
    CustomFieldManager m(*ctx);
    m.siteChoice()->setCurrentText(u"SK"_s);
    onNextModal<CustomFieldRecordWindow>([&](CustomFieldRecordWindow* w) {
        EXPECT_EQ(w->windowTitle(), u"Record detail [edit] (sk)"_s);
        EXPECT_FALSE(w->addMode());
        EXPECT_EQ(w->idLabel()->text(), id);
        // In edit mode the name cannot be changed and counts as available.
        EXPECT_FALSE(w->nameEdit()->isEnabled());
        EXPECT_EQ(w->nameEdit()->text(), u"farba"_s);
        EXPECT_TRUE(w->nameAvailable());
        EXPECT_EQ(w->itemEdit()->text(), QString());
        EXPECT_EQ(w->valueEdit()->text(), u"0"_s);
        EXPECT_EQ(listTexts(w->itemsList()), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));

        // No row selected yet.
        QTest::mouseClick(w->button(u"MOVE UP"_s), Qt::LeftButton);
        // Clicking a value selects the same row of the items.
        w->valuesList()->setCurrentRow(2);
        EXPECT_EQ(w->itemsList()->currentRow(), 2);
        // Items and values move together: c with 3 goes to the front.
        QTest::mouseClick(w->button(u"MOVE FIRST"_s), Qt::LeftButton); // c a b d
        EXPECT_EQ(listTexts(w->itemsList()), (QStringList{u"c"_s, u"a"_s, u"b"_s, u"d"_s}));
        EXPECT_EQ(listTexts(w->valuesList()), (QStringList{u"3"_s, u"1"_s, u"2"_s, u"4"_s}));
        QTest::mouseClick(w->button(u"MOVE UP"_s), Qt::LeftButton); // refused: already first
        w->itemsList()->setCurrentRow(2);
        // Row 2 is now b, which goes to the end, giving c a d b.
        QTest::mouseClick(w->button(u"MOVE LAST"_s), Qt::LeftButton); // c a d b
        QTest::mouseClick(w->button(u"MOVE DOWN"_s), Qt::LeftButton); // refused: already last
        EXPECT_EQ(listTexts(w->itemsList()), (QStringList{u"c"_s, u"a"_s, u"d"_s, u"b"_s}));
        // The selection follows the moved pair to the last row.
        EXPECT_EQ(w->valuesList()->currentRow(), 3);

        // EDIT: the item as asked, the value as typed; DELETE asks.
        prompter.answerText(u"dé'<i>"_s);
        // EDIT takes both queued answers, the first as the item and the second as the value,
        // turning d/4 into dé'<i>/44; then c/3 is deleted after a yes.
        prompter.answerText(u"44"_s);
        w->itemsList()->setCurrentRow(2);
        QTest::mouseClick(w->button(u"EDIT"_s), Qt::LeftButton);
        prompter.answerYes();
        w->itemsList()->setCurrentRow(0);
        QTest::mouseClick(w->button(u"DELETE"_s), Qt::LeftButton);
        EXPECT_EQ(listTexts(w->itemsList()), (QStringList{u"a"_s, u"dé'<i>"_s, u"b"_s}));
        EXPECT_EQ(listTexts(w->valuesList()), (QStringList{u"1"_s, u"44"_s, u"2"_s}));
        QTest::mouseClick(w->button(u"DELETE"_s), Qt::LeftButton); // nothing selected after a delete
        QTest::mouseClick(w->button(u"SAVE"_s), Qt::LeftButton);
    });
    m.editClicked();
    // The four messages in order: MOVE UP without a selection, MOVE UP at the first row, MOVE DOWN
    // at the last row, and DELETE after the previous delete cleared the selection.
    EXPECT_EQ(prompter.messages,
              (QStringList{u"You have to select an item first"_s, u"Can't move up, item allready at the first position"_s,
                           u"Can't move down, item allready on the last position"_s,
                           u"You have to select an item first"_s}));
    EXPECT_EQ(prompter.questions, QStringList{u"Do you really want to delete the selected item?"_s});
    // The lists are stored joined with '|', with the quote and markup in the item unchanged.
    EXPECT_EQ(db->scalar(u"SELECT cf_items FROM custom_fields_sk;"_s), u"a|dé'<i>|b"_s);
    EXPECT_EQ(db->scalar(u"SELECT cf_values FROM custom_fields_sk;"_s), u"1|44|2"_s);
    // The saved values show at once.
    EXPECT_EQ(m.value(0, u"cf_items"_s), u"a|dé'<i>|b"_s);

    // Emptied lists can't be saved.
    prompter.messages.clear();
    onNextModal<CustomFieldRecordWindow>([&](CustomFieldRecordWindow* w) {
        // The single yes is used by the first DELETE ALL. The second, on empty lists, only reports
        // "No item in list", EDIT reports that there is nothing to edit, and SAVE is refused and
        // leaves the window open.
        prompter.answerYes();
        QTest::mouseClick(w->button(u"DELETE ALL"_s), Qt::LeftButton);
        QTest::mouseClick(w->button(u"DELETE ALL"_s), Qt::LeftButton);
        QTest::mouseClick(w->button(u"EDIT"_s), Qt::LeftButton);
        QTest::mouseClick(w->button(u"SAVE"_s), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(w->button(u"CLOSE"_s), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"No item in list"_s, u"No item there to edit"_s,
                                              u"Record must have at least 1 item and an associated value"_s}));
    // Since the window was closed with CLOSE, the stored items are unchanged.
    EXPECT_EQ(db->scalar(u"SELECT cf_items FROM custom_fields_sk;"_s), u"a|dé'<i>|b"_s);
}

TEST_F(CustomFieldWindowsTest, DeletingAnAssignedDefinitionKeepsItsAssignments)
{
    const QString a = addField(u"hu"_s, u"A"_s, u"a"_s, u"x"_s, u"1"_s);
    addField(u"hu"_s, u"B"_s, u"b"_s, u"y"_s, u"2"_s);
    assign(a, u"a"_s, u"7"_s, u"hu"_s);
    CustomFieldManager m(*ctx);
    // Row 1 is "a", because the newer "b" is listed first.
    m.setCurrentRow(1);
    ASSERT_EQ(m.currentValue(u"cf_name"_s), u"a"_s);
    // Answering no keeps the row; the second delete, answered yes, removes it.
    prompter.answerNo();
    m.deleteClicked();
    EXPECT_EQ(m.rowCount(), 2);
    prompter.answerYes();
    m.deleteClicked();
    EXPECT_EQ(m.columnValues(u"cf_name"_s), QStringList{u"b"_s});
    // With no selection, DELETE only reports "No record is selected".
    m.grid()->clearSelection();
    m.deleteClicked();
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(m.rowCount(), 0);
    // On an empty list, DELETE ALL and EDIT each report a message without asking; the two messages
    // differ only in the case of their first letter.
    m.deleteAllClicked();
    m.editClicked();
    EXPECT_EQ(prompter.questions,
              (QStringList{u"Do you really want to delete the selected item?"_s,
                           u"Do you really want to delete the selected item?"_s,
                           u"Do you really want to empty the database"_s}));
    EXPECT_EQ(prompter.messages, (QStringList{u"No record is selected"_s, u"no records in database"_s,
                                              u"No records in database"_s}));
    // Product 7's assignment of the deleted "a" is still there.
    EXPECT_EQ(count(u"product_custom_fields;"_s), u"1"_s);
}

TEST_F(CustomFieldWindowsTest, AssignToAProductAndRemoveAgain)
{
    const QString hu = addField(u"hu"_s, u"Garancia"_s, u"garancia"_s, u"1|2"_s, u"0|5"_s);
    const QString sk = addField(u"sk"_s, u"Záruka"_s, u"zaruka"_s, u"1|2"_s, u"0|5"_s);
    addField(u"sk"_s, u"Farba"_s, u"farba"_s, u"a"_s, u"0"_s);
    // This assignment belongs to product 8, so product 7's window starts empty.
    assign(hu, u"garancia"_s, u"8"_s, u"hu"_s); // another product's
    AssignedCustomFieldsManager m(*ctx, u"7"_s);
    EXPECT_EQ(m.windowTitle(), u"Assigned Custom Fields|7"_s);
    // The window's Edit command is hidden.
    EXPECT_TRUE(m.commandButton(GridCommand::Edit)->isHidden());
    EXPECT_EQ(m.rowCount(), 0);
    const QStringList titles = {u"ID"_s, u"Custom Field ID"_s, u"Product Type ID"_s, u"Name"_s, u"Product ID"_s, u"SITE"_s};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
        // Only the Name and SITE columns are shown.
        EXPECT_EQ(m.grid()->isColumnHidden(i), i != 3 && i != 5) << i;
    }

    // NEW with SK: the pick window lists the Slovak definitions; SELECT assigns the row.
    m.siteChoice()->setCurrentText(u"SK"_s);
    onNextModal<PickWindow>([&](PickWindow* p) {
        EXPECT_EQ(p->windowTitle(), u"Assign Custom Field [sk]"_s);
        EXPECT_EQ(p->columnValues(u"cf_name"_s), (QStringList{u"farba"_s, u"zaruka"_s}));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p->grid()->isColumnHidden(i), i == 0 || i == 3) << i;
        // The search text is trimmed and matches the title "Záruka" regardless of case.
        p->searchField()->setText(u"  zár "_s);
        EXPECT_EQ(p->columnValues(u"cf_name"_s), QStringList{u"zaruka"_s});
        p->searchField()->setText(u"nothing"_s);
        // With nothing listed, SELECT reports that there is nothing to choose, and the window
        // stays open.
        p->selectClicked();
        p->searchField()->clear();
        p->grid()->clearSelection();
        // With rows listed but none selected, SELECT asks for a selection first.
        p->selectClicked();
        // Row 1 is zaruka, because the newer farba is listed first.
        p->setCurrentRow(1);
        QTest::mouseClick(p->selectButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"No records listed. you can't select anything"_s,
                                              u"No item is selected. First select one"_s}));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, u"pcf_cf_id"_s), sk);
    EXPECT_EQ(m.value(0, u"pcf_name"_s), u"zaruka"_s);
    EXPECT_EQ(m.value(0, u"pcf_site"_s), u"sk"_s);
    // A new assignment stores the chosen definition's id, name and site, with product type 0.
    EXPECT_EQ(m.value(0, u"pcf_product_type_id"_s), u"0"_s);

    // A double click on a row opens nothing: assignments are not edited.
    bool opened = false;
    // A timer looks for a modal window 300 ms after the double click, and closes any it finds so
    // the test cannot hang.
    QTimer::singleShot(300, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    // The signal is emitted directly, so no dialog is opened by the event itself.
    emit m.grid()->doubleClicked(m.model()->index(0, 3));
    QTest::qWait(400);
    EXPECT_FALSE(opened);
    EXPECT_EQ(m.rowCount(), 1);

    // CLOSE adds nothing, also after the earlier selection.
    onNextModal<PickWindow>([&](PickWindow* p) { QTest::mouseClick(p->closeButton(), Qt::LeftButton); });
    m.newClicked();
    EXPECT_EQ(m.rowCount(), 1);

    // HU: the Hungarian field; both shops' rows are listed.
    m.siteChoice()->setCurrentText(u"HU"_s);
    onNextModal<PickWindow>([&](PickWindow* p) {
        EXPECT_EQ(p->windowTitle(), u"Assign Custom Field [hu]"_s);
        // SELECT without choosing a row assigns HU's only definition, garancia.
        QTest::mouseClick(p->selectButton(), Qt::LeftButton);
    });
    m.newClicked();
    // Both shops' assignments are listed, the newer HU one first.
    EXPECT_EQ(m.columnValues(u"pcf_site"_s), (QStringList{u"hu"_s, u"sk"_s}));
    m.searchField()->setText(u"zar"_s);
    EXPECT_EQ(m.columnValues(u"pcf_name"_s), QStringList{u"zaruka"_s});
    m.searchField()->clear();

    // DELETE removes the chosen row, DELETE ALL the product's rows only.
    prompter.messages.clear();
    // Row 1 is the SK zaruka row; after it is deleted only garancia remains.
    m.setCurrentRow(1);
    prompter.answerYes();
    m.deleteClicked();
    EXPECT_EQ(m.columnValues(u"pcf_name"_s), QStringList{u"garancia"_s});
    prompter.answerYes();
    // DELETE ALL removes product 7's rows only.
    m.deleteAllClicked();
    EXPECT_EQ(m.rowCount(), 0);
    m.deleteClicked();
    m.deleteAllClicked();
    // On an empty list, DELETE and DELETE ALL each report a message without asking; the two differ
    // by a trailing period.
    EXPECT_EQ(prompter.messages, (QStringList{u"No records in database"_s, u"No records in database."_s}));
    EXPECT_EQ(count(u"product_custom_fields WHERE pcf_product_id='8';"_s), u"1"_s);
    EXPECT_EQ(count(u"product_custom_fields;"_s), u"1"_s);
}

TEST_F(CustomFieldWindowsTest, AssignToACategoryAndRemoveAgain)
{
    // Laptop is a root with the children Gamer (2) and Üzleti (3); products 11, 12 and 13 are
    // placed in Gamer.
    db->exec(u"INSERT INTO categories VALUES ('1','Laptop','0','-1'), ('2','Gamer','1','1'), ('3','Üzleti','1','1');"_s);
    for (const char* product : {"11", "12", "13"})
        db->exec(u"INSERT INTO product_categories VALUES ('', '0', '"_s + QLatin1String(product) + u"', '2');"_s);
    addField(u"hu"_s, u"Garancia"_s, u"garancia"_s, u"1|2"_s, u"0|5"_s);
    const QString sk = addField(u"sk"_s, u"Záruka"_s, u"zaruka"_s, u"1|2"_s, u"0|5"_s);
    CategoryCustomFieldsWindow w(*ctx);
    EXPECT_EQ(w.windowTitle(), u"Assign Custom Fields to categories"_s);
    EXPECT_EQ(w.categoryLabel()->text(), u"N/A"_s);
    EXPECT_EQ(w.fieldLabel()->text(), u"N/A"_s);
    EXPECT_EQ(w.categoryModel()->tree().count(), 3);
    // The definitions part starts on HU, so only garancia is listed.
    EXPECT_EQ(w.definitions()->columnValues(u"cf_name"_s), QStringList{u"garancia"_s});

    QTest::mouseClick(w.assignButton(), Qt::LeftButton);
    // Assigning before a category and a definition are chosen only reports a message.
    EXPECT_EQ(prompter.messages, QStringList{u"You have to select items first"_s});

    // The tree search selects the first category containing the text; a double click chooses it.
    w.categorySearch()->setText(u"gAm"_s);
    w.chooseCategory();
    EXPECT_EQ(w.categoryLabel()->text(), u"Gamer|1"_s);
    // A search without a match keeps the previous selection, so choosing again leaves the label
    // unchanged.
    w.categorySearch()->setText(u"nothing like it"_s); // the selection stays
    w.chooseCategory();
    EXPECT_EQ(w.categoryLabel()->text(), u"Gamer|1"_s);

    // The definitions of SK; a grid double click chooses one with the window's site.
    w.definitions()->siteChoice()->setCurrentText(u"SK"_s);
    w.definitions()->searchField()->setText(u" zár "_s);
    ASSERT_EQ(w.definitions()->rowCount(), 1);
    // Choosing the listed SK definition sets the label to its id, name and site.
    w.definitions()->editClicked();
    EXPECT_EQ(w.fieldLabel()->text(), sk + u"|zaruka|sk"_s);
    // Switching the site to CZ leaves the chosen definition's label alone, and choosing from the
    // empty CZ list reports that nothing is listed.
    w.definitions()->siteChoice()->setCurrentText(u"CZ"_s); // the label keeps its site
    EXPECT_EQ(w.fieldLabel()->text(), sk + u"|zaruka|sk"_s);
    w.definitions()->editClicked();
    EXPECT_EQ(prompter.messages.last(), u"No records listed"_s);

    QTest::mouseClick(w.assignButton(), Qt::LeftButton);
    // One row is inserted for each of Gamer's three products; running again inserts none, because
    // they are already assigned.
    EXPECT_EQ(w.lastRun().inserted, 3);
    QTest::mouseClick(w.assignButton(), Qt::LeftButton);
    EXPECT_EQ(w.lastRun().inserted, 0);
    EXPECT_EQ(count(u"product_custom_fields WHERE pcf_site='sk' AND pcf_name='zaruka' AND pcf_cf_id="_s + sqlQuote(sk)
                    + u";"_s),
              u"3"_s);
    const auto& window = *progress.windows.back();
    // The progress window's last title counts the products handled, and it holds four log lines.
    EXPECT_EQ(window.titles.last(), u":: ASSIGN :: Progress windows (Custom Field -> Category) 3 of 3"_s);
    EXPECT_EQ(window.logs.size(), 4);

    QTest::mouseClick(w.deleteAssignmentButton(), Qt::LeftButton);
    // Removing the assignment deletes the three rows just inserted.
    EXPECT_EQ(w.lastRun().removed, 3);
    EXPECT_EQ(count(u"product_custom_fields;"_s), u"0"_s);

    // A category without products.
    w.categorySearch()->setText(u"Üzl"_s);
    w.chooseCategory();
    EXPECT_EQ(w.categoryLabel()->text(), u"Üzleti|1"_s);
    QTest::mouseClick(w.assignButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.messages.last(), u"Nem talaltam gepet ezalatt a kategoria alatt"_s);
}

TEST_F(CustomFieldWindowsTest, EachWindowSaysWhenItCannotConnect)
{
    // A context whose settings point at a port where nothing listens.
    AppContext offline(prompter, progress);
    offline.settings = unreachable();
    {
        CustomFieldManager m(offline);
        EXPECT_FALSE(m.isConnected());
        // Without a connection, NEW opens no record window.
        m.newClicked(); // no record window without a connection
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    {
        AssignedCustomFieldsManager m(offline, u"7"_s);
        EXPECT_FALSE(m.isConnected());
        m.newClicked();
    }
    {
        PickWindow p(offline, customFieldPickDescription(u"hu"_s));
        EXPECT_FALSE(p.isConnected());
    }
    {
        CategoryCustomFieldsWindow w(offline);
        EXPECT_FALSE(w.isConnected());
        EXPECT_EQ(w.categoryModel()->tree().count(), 0);
        EXPECT_EQ(w.definitions()->rowCount(), 0);
    }
    // Four messages in all come from the four offline windows and the two NEW clicks, in the order
    // they ran.
    EXPECT_EQ(prompter.messages, (QStringList{u"Can't connect to server"_s, u"Can't connect to database"_s,
                                              u"Can't connect to mysql server"_s, u"Can't connect to mysql server"_s}));
}

TEST_F(CustomFieldWindowsTest, Screenshots)
{
    // Screenshots are written only when this environment variable names a directory; otherwise the
    // test is skipped.
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    const int wait = 200;
    db->exec(u"INSERT INTO categories VALUES ('1','Laptop','0','-1'), ('2','Gamer','1','1'), ('3','Üzleti','1','1'),"
             "('4','Tablet','0','-1'), ('5','Android','1','4');"_s);
    const QString warranty = addField(u"hu"_s, u"Garancia kiterjesztés"_s, u"garancia_kiterjesztes"_s,
                                      u"Nincs|+1 év, gyors csere|+2 év"_s, u"0|5000|9000"_s);
    const QString office = addField(u"hu"_s, u"Office"_s, u"office"_s, u"Nincs|Otthoni|Üzleti"_s, u"0|34990|79990"_s);
    addField(u"hu"_s, u"O'Neil <b>táska</b>"_s, u"taska"_s, u"Nincs|15\"|17\""_s, u"0|4990|6990"_s);
    assign(warranty, u"garancia_kiterjesztes"_s, u"7"_s, u"hu"_s);
    assign(office, u"office"_s, u"7"_s, u"hu"_s);
    // Shows the window, waits 200 ms so that it is laid out and painted, then saves its grab as a
    // PNG in the directory.
    const auto save = [&](QWidget& window, const QString& name) {
        window.show();
        QTest::qWait(wait);
        window.grab().save(QDir(dir).filePath(name));
    };
    {
        CustomFieldManager m(*ctx);
        save(m, u"customfields_manager.png"_s);
        // An edit window for the warranty definition, with its id, title, name, cart flag and the
        // three item/value pairs.
        CustomFieldRecord record{warranty, u"Garancia kiterjesztés"_s, u"garancia_kiterjesztes"_s, true,
                                 {u"Nincs"_s, u"+1 év, gyors csere"_s, u"+2 év"_s}, {u"0"_s, u"5000"_s, u"9000"_s}};
        CustomFieldRecordWindow w(*ctx, CustomFieldRecordWindow::editCaption(u"hu"_s), record, &m);
        w.itemsList()->setCurrentRow(1);
        save(w, u"customfields_record.png"_s);
        // An empty record with the add caption gives the window for a new definition.
        CustomFieldRecordWindow n(*ctx, CustomFieldRecordWindow::addCaption(u"hu"_s), {}, &m);
        save(n, u"customfields_record_new.png"_s);
    }
    {
        AssignedCustomFieldsManager m(*ctx, u"7"_s);
        save(m, u"customfields_assigned.png"_s);
        PickWindow p(*ctx, customFieldPickDescription(u"hu"_s), &m);
        save(p, u"customfields_pick.png"_s);
    }
    {
        CategoryCustomFieldsWindow w(*ctx);
        // Expands the tree, chooses Gamer through the search and chooses definitions row 1, so
        // that both labels are filled in the picture.
        w.categoryView()->expandAll();
        w.categorySearch()->setText(u"gam"_s);
        w.chooseCategory();
        w.definitions()->setCurrentRow(1);
        w.definitions()->editClicked();
        save(w, u"customfields_categories.png"_s);
    }
}
