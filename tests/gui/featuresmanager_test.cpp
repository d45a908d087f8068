// "Jellemzők" and its entry window.
#include "gui/managers/featuresmanager.h"
#include "gui/managers/kit/recordform.h"

#include "core/db/connection.h"
#include "choiceitems.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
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

// Field indexes of the entry form, in form order: product, site, need-image box, image colour,
// title, value.
enum { ProductField, SiteField, NeedImageField, ImageField, TitleField, ValueField };

// Fixture with three entries: ids 1 and 2 belong to product 7, id 3 to product 8.
class FeaturesManagerTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Columns are id, product, site, green flag, red flag, title, value. Entry 2 has a red
        // image and a title padded with spaces, and entry 3 has a padded value, so trimming is
        // visible.
        db->exec(u"INSERT INTO jellemzok VALUES (1, '7', 'all', '0', '0', 'Szín', 'fekete'), "
                 "(2, '7', 'hu', '0', '1', ' Anyag ', 'alumínium'), (3, '8', 'none', '1', '0', 'Súly', ' 2 kg ');"_s);
    }
    QString stored(const QString& where)
    {
        // Joins one entry's stored columns with '|' for the given WHERE text, which is pasted in
        // as is. For example, jell_id='2' gives "7|hu|0|1| Anyag |alumínium" after SetUp.
        return db->scalar(u"SELECT CONCAT_WS('|', jell_gep_id, jell_site, jell_need_image_green, jell_need_image_red, "
                          "jell_title, jell_value) FROM jellemzok WHERE "_s + where + u";"_s);
    }
    // Titles of the listed entries, in list order, joined by '|'.
    QString titles(const FeaturesManager& m) { return m.columnValues(u"jell_title"_s).join(u'|'); }
};

} // namespace

TEST_F(FeaturesManagerTest, ListsTheProductsEntriesNewestFirst)
{
    // The manager is bound to product "7" and lists only that product's entries.
    FeaturesManager m(*ctx, u"7"_s);
    EXPECT_EQ(m.windowTitle(), u"Jellemzők"_s);
    EXPECT_EQ(m.productLabel()->text(), u"7"_s);
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);
    // Newest first puts id 2 before id 1, and the list shows the stored title with its spaces.
    EXPECT_EQ(titles(m), u" Anyag |Szín"_s);
    const char* const headers[] = {"ID", "Gép ID", "Site", "Need Image (GREEN)", "Need Image (RED)", "Title", "Value"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(m.model()->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(headers[column]));
        // The id and product columns are hidden, and the other five are shown.
        EXPECT_EQ(m.grid()->isColumnHidden(column), column < 2) << column;
    }
    EXPECT_EQ(m.grid()->columnWidth(2), 50);
    EXPECT_EQ(m.grid()->columnWidth(5), 300);
    // The two image columns show their whole titles, so GREEN and RED can be told apart.
    for (int column : {3, 4})
        EXPECT_GE(m.grid()->columnWidth(column), m.grid()->horizontalHeader()->sectionSizeHint(column)) << column;

    // A product without entries: an empty list and the messages of the empty list.
    FeaturesManager empty(*ctx, u"9"_s);
    EXPECT_EQ(empty.rowCount(), 0);
    empty.deleteClicked();
    empty.deleteAllClicked();
    empty.editClicked();
    // Delete, delete-all and edit each report the same empty-list message.
    EXPECT_EQ(prompter.messages, QStringList(3, u"No records in the database"_s));
}

TEST_F(FeaturesManagerTest, AddStoresTheEntryWithItsImageFlags)
{
    FeaturesManager m(*ctx, u"7"_s);
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details"_s);
        // A new entry has no id yet, so the label reads NA.
        EXPECT_EQ(form->idLabel()->text(), u"NA"_s);
        EXPECT_EQ(form->fieldLabel(ProductField)->text(), u"Product ID:"_s);
        // The product field is filled from the manager's product.
        EXPECT_EQ(form->fieldText(ProductField), u"7"_s);
        EXPECT_EQ(form->saveButton()->text(), u"ADD"_s);
        EXPECT_EQ(form->cancelButton()->text(), u"Cancel"_s);
        EXPECT_EQ(choiceItems(form->fieldWidget(SiteField)),
                  (QStringList{u"all"_s, u"hu"_s, u"sk"_s, u"cz"_s, u"none"_s}));
        EXPECT_EQ(form->fieldText(SiteField), u"all"_s);
        // Every stored title and value once, trimmed and sorted.
        EXPECT_EQ(choiceItems(form->fieldWidget(TitleField)), (QStringList{u"Anyag"_s, u"Szín"_s, u"Súly"_s}));
        // Values are trimmed and sorted by plain string order, so "2 kg" comes before the words.
        EXPECT_EQ(choiceItems(form->fieldWidget(ValueField)), (QStringList{u"2 kg"_s, u"alumínium"_s, u"fekete"_s}));
        // GREEN and RED only while an image is needed, GREEN first.
        auto* needImage = qobject_cast<QCheckBox*>(form->fieldWidget(NeedImageField));
        ASSERT_TRUE(needImage);
        // A new entry starts unticked, with the colour choice disabled until the box is ticked.
        EXPECT_FALSE(needImage->isChecked());
        EXPECT_FALSE(form->fieldWidget(ImageField)->isEnabled());
        needImage->setChecked(true);
        EXPECT_TRUE(form->fieldWidget(ImageField)->isEnabled());
        EXPECT_EQ(form->fieldText(ImageField), u"GREEN"_s);
        form->setFieldText(ImageField, u"RED"_s);
        form->setFieldText(SiteField, u"cz"_s);
        // A title left empty is refused with its message.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The refused save keeps the form open, so the same handler goes on to fill in the title.
        EXPECT_EQ(prompter.messages, QStringList{u"The entry needs a title"_s});
        // Leaving the title box trims it.
        auto* title = qobject_cast<QComboBox*>(form->fieldWidget(TitleField));
        title->lineEdit()->setText(u"  Megjegyzés  "_s);
        // The signal is emitted by hand, standing in for the focus leaving the box, which is what
        // triggers the trim.
        emit title->lineEdit()->editingFinished();
        EXPECT_EQ(form->fieldText(TitleField), u"Megjegyzés"_s);
        form->setFieldText(ValueField, u"<b>Don't</b> drop \"it\""_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    // RED is stored as green 0 and red 1. The value's markup and quotes are stored verbatim.
    EXPECT_EQ(stored(u"jell_title='Megjegyzés'"_s), u"7|cz|0|1|Megjegyzés|<b>Don't</b> drop \"it\""_s);
    // The list reloads with the new entry first.
    EXPECT_EQ(titles(m), u"Megjegyzés| Anyag |Szín"_s);

    // Untick: no image, whichever colour was chosen.
    onNextModal<RecordForm>([&](RecordForm* form) {
        // This form starts with the box unticked, so the RED choice is disabled.
        form->setFieldText(TitleField, u"Kijelző"_s);
        form->setFieldText(ImageField, u"RED"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    // Unticked stores 0 for both flags, the default site all, and an empty value.
    EXPECT_EQ(stored(u"jell_title='Kijelző'"_s), u"7|all|0|0|Kijelző|"_s);
}

TEST_F(FeaturesManagerTest, EditChangesTheSelectedEntry)
{
    FeaturesManager m(*ctx, u"7"_s);
    m.setCurrentRow(0); // " Anyag ", red image
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details"_s);
        // Row 0 is entry 2 because the newest entry is listed first.
        EXPECT_EQ(form->idLabel()->text(), u"2"_s);
        EXPECT_EQ(form->saveButton()->text(), u"SAVE"_s);
        EXPECT_EQ(form->fieldText(SiteField), u"hu"_s);
        // The need-image box reads as "1" when ticked.
        EXPECT_EQ(form->fieldText(NeedImageField), u"1"_s);
        EXPECT_TRUE(form->fieldWidget(ImageField)->isEnabled());
        EXPECT_EQ(form->fieldText(ImageField), u"RED"_s);
        // Edit shows the title untrimmed, but the save below stores it trimmed even though it was
        // not changed.
        EXPECT_EQ(form->fieldText(TitleField), u" Anyag "_s);
        form->setFieldText(ImageField, u"GREEN"_s);
        form->setFieldText(SiteField, u"none"_s);
        form->setFieldText(ValueField, u"it's <i>alu</i>"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.editClicked();
    // GREEN is stored as flags 1 and 0. The row count stays 3, so the save updated entry 2 and did
    // not add a row.
    EXPECT_EQ(stored(u"jell_id='2'"_s), u"7|none|1|0|Anyag|it's <i>alu</i>"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM jellemzok;"_s), u"3"_s);

    m.setCurrentRow(-1);
    m.editClicked();
    EXPECT_EQ(prompter.messages, QStringList{u"No record is selected"_s});
}

TEST_F(FeaturesManagerTest, DeleteAndDeleteAllAsk)
{
    FeaturesManager m(*ctx, u"7"_s);
    // Row 1 is entry 1; the first delete is answered No and keeps it, the second is answered Yes
    // and removes it.
    m.setCurrentRow(1);
    prompter.answerNo();
    m.deleteClicked();
    prompter.answerYes();
    m.deleteClicked();
    EXPECT_EQ(prompter.questions, QStringList(2, u"Do you really want to delete the selected entry?"_s));
    EXPECT_EQ(titles(m), u" Anyag "_s);

    m.setCurrentRow(-1);
    m.deleteClicked();
    EXPECT_EQ(prompter.messages, QStringList{u"No record is selected"_s});

    prompter.answerYes();
    m.deleteAllClicked();
    // The delete-all question names the manager's product id.
    EXPECT_EQ(prompter.questions.last(), u"Do you really want to delete all items associated with id: 7?"_s);
    EXPECT_EQ(m.rowCount(), 0);
    // Another product's entries stay.
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(jell_id) FROM jellemzok;"_s), u"3"_s);
}

TEST_F(FeaturesManagerTest, WithoutConnection)
{
    AppContext& offline = unreachableContext();
    FeaturesManager m(offline, u"7"_s);
    // Offline, the manager reports a single message and lists nothing.
    EXPECT_EQ(prompter.messages, QStringList{u"Couldn't connect to mysql sever"_s});
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(FeaturesManagerTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    FeaturesManager m(*ctx, u"7"_s);
    m.show();
    QTest::qWait(200);
    m.grab().save(QDir(dir).filePath(u"features_manager.png"_s));
    m.setCurrentRow(0);
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::qWait(200);
        form->grab().save(QDir(dir).filePath(u"features_details.png"_s));
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.editClicked();
}
