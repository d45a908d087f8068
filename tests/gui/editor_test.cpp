/*
 * These tests drive the product RecordEditor and the ComponentDialog for structured fields
 * directly, without the main window. The fixture seeds product 4 with pipe-separated processor and
 * disk values, prices, currency, three category levels and a module, and product 5 with only a
 * status. It then fills a GuiSession's value lists and opens a Query. Each test loads a Record
 * through NewRecord, EditRecord or CloneRecord and builds an editor in the matching mode. It
 * queues prompter answers and modal handlers before the call that triggers them, then checks the
 * controls, the prompter's messages and questions, and the stored rows. Component dialogs are also
 * built on their own from componentKind.
 */
#include "core/catalog/record.h"
#include "core/db/connection.h"
#include "core/specs/fieldlists.h"
#include "gui/editor/componentdialogs.h"
#include "gui/editor/recordeditor.h"
#include "gui/session/guisession.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

class RecordEditorTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The temporary id is shown on records that have not been saved and is used for their
        // companion rows. The checks for "-777" and the empty counts under '-777' depend on it.
        ctx->unique_id = -777;
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, nagyraktar, gyarto, nev, processzor, merevlemez, status, "
                 "tobbletnyeresegek, kedvezmenyek) VALUES ('4', '0004', 'ipon', 'Norvik', 'Arvel 15', "
                 "'Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB', '1|500 GB|SATA|5400rpm|1', 'elérhetõ', '1|2|3', '0|0|0');"
                 "INSERT INTO laptop_adatbazis (id, sorszam, status) VALUES ('5', '0005', 'rendelhető');"
                 "INSERT INTO fix_arak VALUES ('', '4', '0', '0', '0', '0');"
                 "INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"
                 "INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'Norvik', '1', '1'), (3, 'Norvik Arvel', '2', '2');"
                 "INSERT INTO product_categories VALUES ('', '0', '4', '1'), ('', '0', '4', '2'), ('', '0', '4', '3');"
                 "INSERT INTO modules VALUES ('', 'top', 'Box', '1', 'Module', '0', '4');"_s);
        session = std::make_unique<GuiSession>(*ctx);
        ASSERT_TRUE(GetFieldLists(*ctx, session->valueLists()));
        query = std::make_unique<Query>(*ctx->connection());
    }
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    static void leave(QWidget* w) { QMetaObject::invokeMethod(w, "editingFinished"); }
    static void type(QComboBox* box, const QString& text)
    {
        box->setEditText(text);
        emit box->lineEdit()->editingFinished();
    }
    std::unique_ptr<GuiSession> session;
    std::unique_ptr<Query> query;
};

TEST_F(RecordEditorTest, AddThroughTheControlsAndTwoDialogs)
{
    Record record = NewRecord(*ctx);
    record.id = QString::number(ctx->unique_id);
    RecordEditor editor(*ctx, *session, RecordEditor::Mode::Add, record);
    editor.show();
    EXPECT_EQ(editor.windowTitle().toStdString(), "Record Details [Add]");
    EXPECT_EQ(editor.idLabel()->text().toStdString(), "-777");
    // In Add mode the controls start from defaults: status elérhetõ, keyboard magyar and currency
    // EUR. No sale is selected, and the category fix is disabled.
    EXPECT_FALSE(editor.button(u"kép neve?"_s)->isVisible());
    EXPECT_FALSE(editor.siteChoice()->isVisible());
    EXPECT_EQ(editor.statusChoice()->currentText().toStdString(), "elérhetõ");
    EXPECT_EQ(editor.choice(u"billentyuzet"_s)->currentText().toStdString(), "magyar");
    EXPECT_EQ(editor.valutaField()->text().toStdString(), "EUR");
    EXPECT_TRUE(editor.noSaleButton()->isChecked());
    EXPECT_FALSE(editor.saleButton()->isEnabled());
    EXPECT_FALSE(editor.button(u"FIX Category Associations"_s)->isEnabled());

    type(editor.choice(u"gyarto"_s), u"NORVIK"_s); // takes the stored spelling
    EXPECT_EQ(editor.choice(u"gyarto"_s)->currentText().toStdString(), "Norvik");
    type(editor.choice(u"nev"_s), u"Arvel 17 'Pro'"_s);
    // The typed value is normalised when the field is left. For example, "1.234,50" loses the
    // thousands dot and takes a decimal point, giving "1234.50".
    editor.nettoField()->setText(u"1.234,50"_s);
    emit editor.nettoField()->editingFinished();
    EXPECT_EQ(editor.nettoField()->text().toStdString(), "1234.50");
    // A non-numeric money value such as "kalkulált" is replaced by "0" on leaving the field, which
    // is why kedvezmenyek is stored as 0|0|0.
    editor.moneyField(u"kedvezmenyek"_s, 1)->setText(u"kalkulált"_s);
    emit editor.moneyField(u"kedvezmenyek"_s, 1)->editingFinished();
    EXPECT_EQ(editor.moneyField(u"kedvezmenyek"_s, 1)->text().toStdString(), "0");

    // Processor dialog: choices from the stored processors, fields typed, saved.
    onNextModal<ComponentDialog>([](ComponentDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Processzor módosítása");
        EXPECT_GE(d->choice(0)->findText(u"Intel"_s), 0);
        d->choice(0)->setEditText(u"Intel"_s);
        d->choice(1)->setEditText(u"Core i7-2630QM"_s);
        d->choice(2)->setEditText(u"2.00GHz"_s);
        d->choice(3)->setEditText(u"2.90GHz"_s);
        d->number(4)->setValue(4);
        d->choice(5)->setEditText(u"6MB"_s);
        d->save();
    });
    editor.modifyComponentField(u"processzor"_s);
    const QString cpu = editor.choice(u"processzor"_s)->currentText();
    EXPECT_TRUE(cpu.contains(u"Core i7-2630QM"_s)) << cpu.toStdString();
    EXPECT_TRUE(editor.modificationMade());

    // Hard-disk dialog: a new entry through the group.
    prompter.answerYes(); // "Save?"
    onNextModal<ComponentDialog>([](ComponentDialog* d) {
        EXPECT_EQ(d->entryList()->count(), 0);
        d->addNewEntry();
        // A new entry is numbered after the existing entries. With an empty list it is entry 1,
        // and the title marks it as NEW.
        EXPECT_EQ(d->entryGroup()->title().toStdString(), " 1 . Merevlemez adatai:  (NEW)");
        EXPECT_EQ(d->choice(0)->currentText().toStdString(), "1");
        d->choice(1)->setEditText(u"750 GB"_s);
        d->choice(2)->setEditText(u"SATA"_s);
        d->choice(3)->setEditText(u"7200rpm"_s);
        d->choice(4)->setEditText(u"1"_s);
        d->saveEntry();
        EXPECT_EQ(d->entryList()->count(), 1);
        // A saved entry is listed as its items joined with | in index order.
        EXPECT_EQ(d->entryList()->item(0)->text().toStdString(), "1|750 GB|SATA|7200rpm|1");
        d->save();
    });
    editor.modifyComponentField(u"merevlemez"_s);
    EXPECT_FALSE(editor.choice(u"merevlemez"_s)->currentText().isEmpty());
    EXPECT_EQ(prompter.questions, QStringList{u"Save?"_s});

    // Ticking stock turns published on and locks it, so the stored published value is 1.
    editor.stockBox()->setChecked(true);
    EXPECT_TRUE(editor.publishedBox()->isChecked());
    EXPECT_FALSE(editor.publishedBox()->isEnabled());

    editor.saveAndClose();
    // If the save fails, the prompter's messages are printed to explain why the window stayed
    // open.
    EXPECT_FALSE(editor.isVisible()) << prompter.messages.join(u"\n"_s).toStdString();
    // The new row takes the next id after the seeded 4 and 5, not the temporary -777.
    EXPECT_EQ(editor.savedId().toStdString(), "6");
    EXPECT_EQ(s(u"SELECT CONCAT_WS('/', gyarto, nev, netto_darabar, kedvezmenyek, published) FROM laptop_adatbazis WHERE id=6;"_s),
              "Norvik/Arvel 17 'Pro'/1234.50/0|0|0/1");
    EXPECT_TRUE(QString::fromStdString(s(u"SELECT processzor FROM laptop_adatbazis WHERE id=6;"_s)).startsWith(u"Intel|Core i7-2630QM|"_s));
    EXPECT_TRUE(QString::fromStdString(s(u"SELECT merevlemez FROM laptop_adatbazis WHERE id=6;"_s)).contains(u"750"_s));
    // The stock row and the EUR currency row are written under the new id 6.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='6';"_s), "1");
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id='6';"_s), "EUR");
}

TEST_F(RecordEditorTest, EditShowsReadableFieldsAndAFailedSaveKeepsTheWindow)
{
    Record record;
    ASSERT_TRUE(EditRecord(*query, prompter, u"4"_s, record));
    RecordEditor editor(*ctx, *session, RecordEditor::Mode::Edit, record);
    editor.show();
    EXPECT_EQ(editor.windowTitle().toStdString(), "Record Details [Edit]");
    // The stored pipe-separated processor value is shown as readable text in the editor.
    EXPECT_EQ(editor.choice(u"processzor"_s)->currentText().toStdString(),
              "Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)");
    EXPECT_EQ(editor.moneyField(u"tobbletnyeresegek"_s, 2)->text().toStdString(), "3");
    EXPECT_EQ(editor.valutaField()->text().toStdString(), "HUF");
    EXPECT_EQ(editor.levelChoice(0)->currentText().toStdString(), "Laptop");
    EXPECT_EQ(editor.levelChoice(1)->currentText().toStdString(), "Norvik");
    EXPECT_EQ(editor.levelChoice(2)->currentText().toStdString(), "Norvik Arvel");
    EXPECT_TRUE(editor.button(u"FIX Category Associations"_s)->isEnabled());
    EXPECT_EQ(editor.button(u"Categories"_s)->text().toStdString(), "Categories (3)");
    EXPECT_FALSE(editor.modificationMade());

    // The processor dialog opens with the stored items; saving unchanged changes nothing.
    onNextModal<ComponentDialog>([](ComponentDialog* d) {
        EXPECT_EQ(d->choice(1)->currentText().toStdString(), "Core i5-2410M");
        EXPECT_EQ(d->number(4)->value(), 2);
        EXPECT_EQ(d->choice(5)->currentText().toStdString(), "3MB");
        d->save();
    });
    editor.modifyComponentField(u"processzor"_s);
    // Saving the dialog with its loaded items unchanged does not mark the editor modified.
    EXPECT_FALSE(editor.modificationMade());

    type(editor.choice(u"nev"_s), u"Arvel 15 új"_s);
    // Dropping extra_mezo makes the update fail. The window must stay open with the typed name,
    // and the stored name must stay unchanged.
    db->exec(u"ALTER TABLE laptop_adatbazis DROP COLUMN extra_mezo;"_s);
    prompter.messages.clear();
    editor.saveAndClose();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].endsWith(u"\r\rError in updating record."_s));
    EXPECT_EQ(editor.choice(u"nev"_s)->currentText().toStdString(), "Arvel 15 új");
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=4;"_s), "Arvel 15");

    // Once the table is whole again the same window saves.
    db->exec(u"ALTER TABLE laptop_adatbazis ADD COLUMN extra_mezo TEXT;"_s);
    prompter.messages.clear();
    editor.saveAndClose();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=4;"_s), "Arvel 15 új");
    // The processor is written back in its stored pipe form, not the readable text the editor
    // showed.
    EXPECT_EQ(s(u"SELECT processzor FROM laptop_adatbazis WHERE id=4;"_s), "Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB");
    // The rules report the special categories this small catalogue lacks; the fix completes.
    ASSERT_FALSE(prompter.messages.isEmpty());
    EXPECT_EQ(prompter.messages.last().toStdString(), "Association FIX Completed");
}

TEST_F(RecordEditorTest, CloneClosedWithoutSavingLeavesNothingAndSavedCarriesModules)
{
    // The loop runs once closed without saving and once saved. The saved pass makes product 6,
    // which is checked after the loop.
    for (bool save : {false, true}) {
        Record record;
        ASSERT_TRUE(CloneRecord(*ctx, *query, u"4"_s, record));
        // Product 4's categories and module are copied under the temporary id. That is where the
        // editor's counts of three categories and one module come from.
        CreateDummyCompanionRows(*query, prompter, u"4"_s, ctx->unique_id);
        RecordEditor editor(*ctx, *session, RecordEditor::Mode::Clone, record);
        editor.show();
        EXPECT_EQ(editor.windowTitle().toStdString(), "Record Details [Add]");
        EXPECT_EQ(editor.idLabel()->text().toStdString(), "-777");
        EXPECT_EQ(editor.button(u"Categories"_s)->text().toStdString(), "Categories (3)");
        EXPECT_EQ(editor.button(u"Modules"_s)->text().toStdString(), "Modules (1)");
        EXPECT_FALSE(editor.button(u"FIX Category Associations"_s)->isEnabled());
        if (save) {
            editor.saveAndClose();
            EXPECT_EQ(editor.savedId().toStdString(), "6");
        } else {
            editor.closeWithoutSaving();
        }
        EXPECT_FALSE(editor.isVisible());
        // In both passes no rows are left under the temporary id.
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM modules WHERE mod_product_id='-777';"_s), "0");
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_categories WHERE prod_cat_product_id='-777';"_s), "0");
    }
    EXPECT_EQ(s(u"SELECT mod_text FROM modules WHERE mod_product_id='6';"_s), "Module");
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(prod_cat_category_id ORDER BY prod_cat_category_id) FROM product_categories "
                "WHERE prod_cat_product_id='6';"_s),
              "1,2,3");
}

TEST_F(RecordEditorTest, StatusPlusAndTheCloseQuestion)
{
    Record record;
    ASSERT_TRUE(EditRecord(*query, prompter, u"5"_s, record));
    RecordEditor editor(*ctx, *session, RecordEditor::Mode::Edit, record);
    editor.show();
    const int before = editor.statusChoice()->count();
    // Both answers are queued for the one addStatus call, the empty one first. The existing status
    // elérhetõ is then selected rather than added again, so the count does not change.
    prompter.answerText(QString());
    prompter.answerText(u"elérhetõ"_s);
    editor.addStatus();
    EXPECT_EQ(editor.statusChoice()->count(), before);
    EXPECT_EQ(editor.statusChoice()->currentText().toStdString(), "elérhetõ");
    EXPECT_TRUE(editor.modificationMade());
    prompter.answerText(u"beszállítónál"_s);
    editor.addStatus();
    // A new status is inserted at the front of the list.
    EXPECT_EQ(editor.statusChoice()->itemText(0).toStdString(), "beszállítónál");

    // Modified: the question; No closes without writing.
    prompter.answerNo();
    editor.closeWithoutSaving();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(prompter.questions.last().toStdString(), "You made mofifications, do you want to save them?");
    // Answering No closes the window and leaves the stored status as it was.
    EXPECT_EQ(s(u"SELECT status FROM laptop_adatbazis WHERE id=5;"_s), "rendelhető");
}

TEST_F(RecordEditorTest, Screenshot)
{
    const QByteArray dir = qgetenv("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    Record record;
    ASSERT_TRUE(EditRecord(*query, prompter, u"4"_s, record));
    RecordEditor editor(*ctx, *session, RecordEditor::Mode::Edit, record);
    editor.show();
    // The short wait lets the shown window paint before grab takes the image.
    QTest::qWait(50);
    editor.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(u"editor.png"_s));
}

TEST_F(RecordEditorTest, ClickingTheCurrentLineOfAListDialogEditsIt)
{
    // Each list dialog: "Új hozzáadása", then a click on line 1 (the current line already) and
    // the group's Save replace line 1; after "Discard" a click shows the line again.
    struct Case {
        const char* column;
        const char* line;
        // item is the index of the changed field within the line, and replaced is the expected
        // line after the entry is saved.
        int item;          // the field changed
        const char* value; // its new value
        const char* replaced;
    };
    const Case cases[] = {
        {"merevlemez", "1|500 GB|SATA|5400rpm|1", 1, "2000 GB", "1|2000 GB|SATA|5400rpm|1"},
        {"grafikus_kartya", "1|NVIDIA|GeForce GT 540M|1 GB|DDR3|900MHz|1", 2, "GeForce GT 650M",
         "1|NVIDIA|GeForce GT 650M|1 GB|DDR3|900MHz|1"},
        {"usb", "1|1|USB 2.0|3", 2, "USB 3.0", "1|1|USB 3.0|3"},
        {"webkamera", "1|1|1.3 MP|1", 3, "2", "1|1|1.3 MP|2"},
        {"operacios_rendszer", "1|1|Windows 7|1", 2, "Windows 10", "1|1|Windows 10|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ComponentDialog d(*componentKind(QLatin1String(c.column)), prompter);
        d.entryList()->addItem(QLatin1String(c.line));
        d.entryList()->setCurrentRow(0);
        d.show();
        // The click goes to the item's on-screen rectangle, so the window must be exposed before
        // the rectangle is valid.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto clickLine = [&d] {
            QListWidget* list = d.entryList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        };
        d.addNewEntry();
        ASSERT_TRUE(d.entryGroup()->title().contains(u"(NEW)"_s));
        // Clicking a line that is already current still leaves the NEW state and loads that line
        // into the group.
        clickLine();
        EXPECT_FALSE(d.entryGroup()->title().contains(u"(NEW)"_s)) << d.entryGroup()->title().toStdString();
        EXPECT_EQ(d.choice(0)->currentText(), u"1"_s);
        d.choice(c.item)->setEditText(QLatin1String(c.value));
        prompter.answerYes(); // "Save?"
        d.saveEntry();
        ASSERT_EQ(d.entryList()->count(), 1);
        EXPECT_EQ(d.entryList()->item(0)->text().toStdString(), c.replaced);

        d.discardEntry();
        EXPECT_TRUE(d.entryGroup()->isHidden());
        clickLine();
        // After Discard the group is hidden. A click on the line shows it again with the value
        // saved a moment before.
        EXPECT_TRUE(d.entryGroup()->isVisible());
        EXPECT_EQ(d.choice(c.item)->currentText(), QLatin1String(c.value));
    }
}

TEST_F(RecordEditorTest, ComponentDialogsOnTheirOwn)
{
    // Processor: the readable text comes apart into its items and saving unchanged gives it back.
    const QString cpu = u"Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"_s;
    {
        ComponentDialog d(*componentKind(u"processzor"_s), prompter);
        d.load(cpu);
        EXPECT_EQ(d.choice(0)->currentText().toStdString(), "Intel");
        EXPECT_EQ(d.choice(2)->currentText().toStdString(), "2.30GHz");
        EXPECT_EQ(d.choice(3)->currentText().toStdString(), "2.90GHz");
        d.save();
        // A load followed by a save with nothing changed rebuilds the same readable processor
        // text.
        EXPECT_EQ(d.result().toStdString(), cpu.toStdString());
    }
    // A feature field left empty: unticked, and saved unticked it stays empty.
    {
        ComponentDialog d(*componentKind(u"wifi"_s), prompter);
        EXPECT_EQ(d.windowTitle().toStdString(), "Elem módosítása (wifi)");
        d.load(QString());
        EXPECT_FALSE(d.tick(0)->isChecked());
        EXPECT_TRUE(d.choice(1)->currentText().isEmpty());
        d.save();
        EXPECT_TRUE(d.result().isEmpty()) << d.result().toStdString();
    }
    // Battery: two pieces at "+", written back trimmed.
    {
        ComponentDialog d(*componentKind(u"akkumulator"_s), prompter);
        // The value is split at "+" into two items. On save each item is trimmed, so " 5 óra " is
        // written as "5 óra".
        d.load(u"6 cellás+4 óra"_s);
        EXPECT_EQ(d.choice(0)->currentText().toStdString(), "6 cellás");
        d.choice(1)->setEditText(u" 5 óra "_s);
        d.save();
        EXPECT_EQ(d.result().toStdString(), "6 cellás+5 óra");
    }
    // Hard disks: each stored value offered once; "Minden elem törlése" always asks.
    {
        ComponentDialog d(*componentKind(u"merevlemez"_s), prompter);
        // The second stored value holds two entries joined by ^. Item 4 is "1" in all three
        // entries, so it is offered once. Item 2 offers SATA and SSD, with SSD offered once
        // although it appears twice.
        d.setStoredValues({u"1|500 GB|SATA|5400rpm|1"_s, u"1|500 GB|SSD||1^2|128 GB|SSD||1"_s});
        EXPECT_EQ(d.choice(4)->count(), 1);
        EXPECT_EQ(d.choice(2)->count(), 2);
        prompter.answerNo();
        d.deleteAllEntries();
        EXPECT_EQ(prompter.questions.last().toStdString(), "Delete All Items?");
        // The delete-all question is asked without a default answer, and the queued No keeps the
        // entries.
        EXPECT_EQ(prompter.noDefaultQuestions, QStringList{u"Delete All Items?"_s});
    }
    // Numbered features: the word goes into the captions; an empty graphics list asks nothing.
    {
        ComponentDialog d(*componentKind(u"usb"_s), prompter);
        EXPECT_EQ(d.windowTitle().toStdString(), "Elem módosítása (usb)");
        d.addNewEntry();
        // For numbered features the field name itself appears in the caption: " 1. usb (NEW)".
        EXPECT_EQ(d.entryGroup()->title().toStdString(), " 1. usb (NEW)");
        ComponentDialog g(*componentKind(u"grafikus_kartya"_s), prompter);
        const qsizetype asked = prompter.questions.size();
        g.deleteAllEntries();
        // A list with no entries deletes without asking, so the count of questions asked is
        // unchanged.
        EXPECT_EQ(prompter.questions.size(), asked);
    }
    // componentKind returns null for a column that has no component dialog.
    EXPECT_EQ(componentKind(u"nev"_s), nullptr);
}

// A number field holding what is no number (or a currency no price is computed in) stops the
// save with a message naming the field and the value: nothing is written, no "Error in Query",
// the window stays open with what was typed, and once it is corrected the same window saves.
TEST_F(RecordEditorTest, ASaveWithAnUnusableNumberKeepsTheWindowAndSaysWhy)
{
    Record record;
    ASSERT_TRUE(EditRecord(*query, prompter, u"4"_s, record));
    RecordEditor editor(*ctx, *session, RecordEditor::Mode::Edit, record);
    editor.show();
    // The stored values are read from three tables joined on product 4, so any write to a price,
    // currency or margin changes this one string.
    const QString stored = u"SELECT CONCAT_WS('/', netto_darabar, uj_netto_darabar, tobbletnyeresegek, kedvezmenyek, "
                           "fix_ar_hu, fix_ar_sk, fix_ar_cz, prod_val_valuta) FROM laptop_adatbazis, fix_arak, "
                           "product_valuta WHERE id=4 AND fix_product_id='4' AND prod_val_product_id='4';"_s;
    const std::string before = s(stored);
    const struct {
        QLineEdit* field;
        QString typed;
        QString message;
        QString corrected;
    } cases[] = {
        {editor.moneyField(u"tobbletnyeresegek"_s, 0), u"12abc"_s,
         u"A többletnyereség (HU) csak szám lehet (most „12abc”)."_s, u"12"_s},
        {editor.moneyField(u"kedvezmenyek"_s, 2), u"5x"_s, u"A kedvezmény (CZ) csak szám lehet (most „5x”)."_s,
         u"5"_s},
        {editor.moneyField(u"fix_ar"_s, 1), u"-499"_s, u"A fix ár (SK) nem lehet negatív (most „-499”)."_s,
         u"499.90"_s},
        {editor.newNettoField(), u"1e5"_s, u"Az új nettó darabár csak szám lehet (most „1e5”)."_s, u"100000"_s},
        {editor.valutaField(), u"ZZZ"_s, u"A valuta csak olyan pénznem lehet, amelyben a rendszer árat számol: "
                                         "HUF, EUR, CZK, vagy aminek van árfolyama (most „ZZZ”)."_s,
         u"EUR"_s},
    };
    // Each bad value is corrected before the next case. This way only one field is unusable at
    // each save, and the message must name exactly that field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        c.field->setText(c.typed);
        prompter.messages.clear();
        editor.saveAndClose();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(prompter.messages, QStringList{c.message});
        EXPECT_EQ(c.field->text(), c.typed);
        EXPECT_EQ(s(stored), before);
        c.field->setText(c.corrected);
    }
    prompter.messages.clear();
    editor.saveAndClose();
    EXPECT_FALSE(editor.isVisible());
    for (const QString& message : std::as_const(prompter.messages))
        EXPECT_FALSE(message.startsWith(u"Error in Query"_s)) << message.toStdString();
    // The corrections end up stored together. For example, the first margin becomes 12 in 12|2|3,
    // the third discount becomes 5 in 0|0|5, and the new net price 100000 replaces 1e5.
    EXPECT_EQ(s(stored), "0/100000/12|2|3/0|0|5/0/499.90/0/EUR");
}
