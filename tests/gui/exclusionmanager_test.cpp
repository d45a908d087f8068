// "Exclusion Manager : By Warehouse" and its rule window.
#include "gui/managers/exclusionmanager.h"
#include "gui/managers/kit/recordform.h"

#include "core/content/exclusions.h"
#include "core/db/connection.h"
#include "choiceitems.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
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

// Field indexes of the rule form, in form order, passed to fieldWidget, fieldText and
// setFieldText: warehouse 0, site 1, manufacturer 2.
enum { WarehouseField, SiteField, ManufacturerField };

// Each test starts from DbTest's database plus the rows SetUp adds, and uses DbTest's db, ctx and
// prompter.
class ExclusionManagerTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Seeds warehouses 7 and 3, four laptop rows whose manufacturers include one twice and one
        // with an apostrophe and angle brackets, and three rules: rules 1 and 3 point at warehouse
        // 7, rule 2 at warehouse 3. The repeated manufacturer checks that choices are
        // deduplicated, and the odd name checks that quoting survives a save.
        db->exec(u"INSERT INTO nagyraktarak VALUES (7, 'Agem', 'u7', 'p7'), (3, 'ATC', 'u3', 'p3');"
                 "INSERT INTO laptop_adatbazis (gyarto) VALUES ('Lenovo'), ('HP'), ('Lenovo'), ('O''Brien <Co>');"
                 "INSERT INTO exclusion_warehouse VALUES (1, '7', 'SK', 'Lenovo'), (2, '3', 'SK', 'HP'), "
                 "(3, '7', 'HU', 'HP');"_s);
    }
    QString rules()
    {
        // Reads every stored rule back as "id warehouse site manufacturer", joined by '|' in id
        // order. Right after SetUp this gives three entries; after delete-all the test compares it
        // with an empty QString.
        return db->scalar(u"SELECT GROUP_CONCAT(CONCAT_WS(' ', ex_wh_id, ex_wh_wh_id, ex_wh_site, ex_wh_manufacturer) "
                          "ORDER BY ex_wh_id SEPARATOR '|') FROM exclusion_warehouse;"_s);
    }
    QString shown(const ExclusionManager& m)
    {
        // Rebuilds what the list shows, one "site manufacturer warehouse-name" string per row.
        // megnevezes is the warehouse name joined in from nagyraktarak, so rule 1 reads as SK, its
        // manufacturer, then warehouse 7's name.
        QStringList rows;
        for (int r = 0; r < m.rowCount(); ++r)
            rows << m.value(r, u"ex_wh_site"_s) + u" "_s + m.value(r, u"ex_wh_manufacturer"_s) + u" "_s
                        + m.value(r, u"megnevezes"_s);
        return rows.join(u'|');
    }
};

} // namespace

TEST_F(ExclusionManagerTest, ListsTheRulesBySiteAndManufacturer)
{
    ExclusionManager m(*ctx);
    EXPECT_EQ(m.windowTitle(), u"Exclusion Manager : By Warehouse"_s);
    EXPECT_EQ(m.okButton()->text(), u"CLOSE"_s);
    QComboBox* site = m.filterChoice(u"site"_s);
    QComboBox* manufacturer = m.filterChoice(u"manufacturer"_s);
    ASSERT_TRUE(site && manufacturer);
    // The site choices are the fixed set ALL, HU, SK, CZ, so CZ is offered although no rule uses
    // it. The manufacturer choices come from the laptop rows: each value once, in sorted order,
    // after ALL.
    EXPECT_EQ(choiceItems(site), (QStringList{u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s}));
    EXPECT_EQ(choiceItems(manufacturer), (QStringList{u"ALL"_s, u"HP"_s, u"Lenovo"_s, u"O'Brien <Co>"_s}));
    const char* const titles[] = {"EX_ID", "EX_WH_ID", "SITE", "MANUFACTURER", "WH_ID", "NAGYRAKTAR MEGNEVEZES",
                                  "FELHASZNALO", "JELSZO"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(m.model()->headerData(column, Qt::Horizontal).toString(), QLatin1String(titles[column]));
        // Of the eight columns, only SITE (2), MANUFACTURER (3) and the warehouse name (5) stay
        // visible; ids and login columns are hidden.
        EXPECT_EQ(m.grid()->isColumnHidden(column), column != 2 && column != 3 && column != 5) << column;
    }
    const struct {
        const char* site;
        const char* manufacturer;
        const char* rows;
    } cases[] = {
        {"ALL", "ALL", "SK Lenovo Agem|SK HP ATC|HU HP Agem"},
        {"SK", "ALL", "SK Lenovo Agem|SK HP ATC"},
        {"SK", "HP", "SK HP ATC"},
        {"ALL", "HP", "SK HP ATC|HU HP Agem"},
        {"CZ", "ALL", ""},
    };
    for (const auto& c : cases) {
        // The list is filtered as soon as a combo's text changes; shown() is read with no apply
        // step in between.
        site->setCurrentText(QLatin1String(c.site));
        manufacturer->setCurrentText(QLatin1String(c.manufacturer));
        EXPECT_EQ(shown(m), QLatin1String(c.rows)) << c.site << " " << c.manufacturer;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ExclusionManagerTest, NewRuleStoresTheWarehouseIdSiteAndManufacturer)
{
    ExclusionManager m(*ctx);
    // The handler is registered before newClicked because the form runs modally, and the call
    // returns only after the handler clicks SAVE or CLOSE.
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details [add]"_s);
        EXPECT_EQ(form->saveButton()->text(), u"SAVE"_s);
        EXPECT_EQ(form->cancelButton()->text(), u"CLOSE"_s);
        // Warehouse choices are "name|id" pairs, and the part after '|' is the id that gets
        // stored.
        EXPECT_EQ(choiceItems(form->fieldWidget(WarehouseField)), (QStringList{u"Agem|7"_s, u"ATC|3"_s}));
        EXPECT_EQ(choiceItems(form->fieldWidget(SiteField)), (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
        EXPECT_EQ(choiceItems(form->fieldWidget(ManufacturerField)),
                  (QStringList{u"HP"_s, u"Lenovo"_s, u"O'Brien <Co>"_s}));
        EXPECT_EQ(form->fieldText(WarehouseField), u"Agem|7"_s);
        EXPECT_EQ(form->fieldText(ManufacturerField), u"HP"_s);
        form->setFieldText(SiteField, u"CZ"_s);
        form->setFieldText(ManufacturerField, u"O'Brien <Co>"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    // The new rule gets id 4. Of "name|7" only the id 7 is stored, and the manufacturer's
    // apostrophe and brackets are stored unchanged.
    EXPECT_EQ(rules(), u"1 7 SK Lenovo|2 3 SK HP|3 7 HU HP|4 7 CZ O'Brien <Co>"_s);
    // The list reloads after the save, and the new rule is shown last in id order.
    EXPECT_EQ(shown(m).split(u'|').last(), u"CZ O'Brien <Co> Agem"_s);

    // CLOSE stores nothing.
    onNextModal<RecordForm>([&](RecordForm* form) { QTest::mouseClick(form->cancelButton(), Qt::LeftButton); });
    m.newClicked();
    EXPECT_EQ(m.rowCount(), 4);

    // Without any warehouse there is nothing to exclude: SAVE says so and stores nothing.
    db->exec(u"DELETE FROM nagyraktarak;"_s);
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The refused SAVE leaves the form open, which is why the handler still has to click CLOSE
        // to end the modal.
        EXPECT_EQ(prompter.messages, QStringList{u"Select a warehouse first"_s});
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.newClicked();
    EXPECT_EQ(m.rowCount(), 4);
}

TEST_F(ExclusionManagerTest, EditUpdatesTheSelectedRule)
{
    // Rule 4 names warehouse 99, which does not exist, a manufacturer no laptop row has, and a
    // lower-case site.
    db->exec(u"INSERT INTO exclusion_warehouse VALUES (4, '99', 'cz', 'Acer');"_s);
    ExclusionManager m(*ctx);
    m.setCurrentRow(0);
    onNextModal<RecordForm>([&](RecordForm* form) {
        EXPECT_EQ(form->windowTitle(), u"Record Details [edit]"_s);
        EXPECT_EQ(form->idLabel()->text(), u"1"_s);
        EXPECT_EQ(form->fieldText(WarehouseField), u"Agem|7"_s);
        EXPECT_EQ(form->fieldText(SiteField), u"SK"_s);
        EXPECT_EQ(form->fieldText(ManufacturerField), u"Lenovo"_s);
        form->setFieldText(WarehouseField, u"ATC|3"_s);
        form->setFieldText(SiteField, u"HU"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.editClicked();
    // Only rule 1 changes: its warehouse becomes 3 and its site HU, while the manufacturer it
    // already had is kept.
    EXPECT_EQ(rules(), u"1 3 HU Lenovo|2 3 SK HP|3 7 HU HP|4 99 cz Acer"_s);

    // A rule whose warehouse and manufacturer are gone keeps them unless others are chosen.
    m.setCurrentRow(3);
    onNextModal<RecordForm>([&](RecordForm* form) {
        // A missing warehouse shows as an empty name with the kept id, "|99". The lower-case site
        // is shown as the listed CZ, so saving unchanged writes 99, CZ and the old manufacturer
        // back.
        EXPECT_EQ(form->fieldText(WarehouseField), u"|99"_s);
        EXPECT_EQ(form->fieldText(SiteField), u"CZ"_s);
        EXPECT_EQ(form->fieldText(ManufacturerField), u"Acer"_s);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.editClicked();
    EXPECT_EQ(rules(), u"1 3 HU Lenovo|2 3 SK HP|3 7 HU HP|4 99 CZ Acer"_s);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(ExclusionManagerTest, DeleteAndDeleteAllWithTheirMessages)
{
    ExclusionManager m(*ctx);
    // Rows are in id order, so row 1 is rule 2.
    m.setCurrentRow(1);
    // answerYes sets the reply to the next question the manager asks.
    prompter.answerYes();
    m.deleteClicked();
    EXPECT_EQ(prompter.questions, QStringList{u"Do you really want to delete the selected records?"_s});
    EXPECT_EQ(rules(), u"1 7 SK Lenovo|3 7 HU HP"_s);
    // With no row selected, edit and delete each report "No record is selected".
    m.setCurrentRow(-1);
    m.editClicked();
    m.deleteClicked();
    prompter.answerYes();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.questions.last(), u"Do you really want to empty the database?"_s);
    EXPECT_EQ(rules(), QString());
    // On an empty table, edit, delete and delete-all each report a differently worded message. The
    // expected list pins them in call order: edit, then delete, then delete-all.
    m.editClicked();
    m.deleteClicked();
    m.deleteAllClicked();
    EXPECT_EQ(prompter.messages, (QStringList{u"No record is selected"_s, u"No record is selected"_s,
                                              u"No records is the database"_s, u"No records is database"_s,
                                              u"No records in database"_s}));
}

TEST_F(ExclusionManagerTest, WithoutConnection)
{
    AppContext& offline = unreachableContext();
    // Building the manager against an unreachable database must not throw. It reports through the
    // prompter instead.
    ExclusionManager m(offline);
    // The list says why it is empty; the choices offer what needs no server.
    EXPECT_EQ(prompter.messages,
              (QStringList{u"Can't connect to server"_s, u"You are not connected to the server"_s}));
    // The filter choices are still built: four site entries, and a manufacturer combo holding ALL.
    EXPECT_EQ(m.filterChoice(QLatin1String(kExclusionSiteChoice))->count(), 4);
    EXPECT_EQ(m.filterChoice(QLatin1String(kExclusionManufacturerChoice))->currentText(), u"ALL"_s);
    prompter.messages.clear();
    // No RecordForm handler is installed, so newClicked has to refuse before opening a form.
    m.newClicked();
    EXPECT_EQ(prompter.messages, QStringList{u"You are not connected to the server"_s});
}

TEST_F(ExclusionManagerTest, Screenshots)
{
    // Screenshots are taken only when this variable names a folder; otherwise the test is skipped.
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    ExclusionManager m(*ctx);
    m.show();
    // Waiting lets the window lay out and paint before grab() takes its picture.
    QTest::qWait(200);
    m.grab().save(QDir(dir).filePath(u"exclusion_manager.png"_s));
    m.setCurrentRow(0);
    // The handler saves the edit form's picture and then closes it, so editClicked can return.
    onNextModal<RecordForm>([&](RecordForm* form) {
        QTest::qWait(200);
        form->grab().save(QDir(dir).filePath(u"exclusion_details.png"_s));
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    });
    m.editClicked();
}
