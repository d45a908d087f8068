// The content windows as the program opens them: the MODIFY menu's entries and the record
// editor's side-window buttons, whose counts follow what the windows changed.
#include "core/catalog/productlist.h"
#include "core/catalog/record.h"
#include "core/db/connection.h"
#include "core/specs/fieldlists.h"
#include "gui/editor/recordeditor.h"
#include "gui/mainwindow/commands.h"
#include "gui/session/guisession.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

// Seeds one product, id 4, with its fixed-price and currency rows. It also stores a title for each
// product list column, so the main window can start without asking.
class ContentWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status) VALUES "
                 "('4', '0004', 'Norvik', 'Arvel 15', 'elérhetõ');"
                 "INSERT INTO fix_arak VALUES ('', '4', '0', '0', '0', '0');"
                 "INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"_s);
        // The product list's column names, so that the main window starts without asking.
        QString sql = u"INSERT INTO fieldnames VALUES "_s;
        for (int i = 0; i < ProductColumns().size(); ++i)
            sql += (i ? u", "_s : QString())
                + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
        db->exec(sql + QLatin1Char(';'));
    }

    // Runs `open`, expecting a modal window with this caption; `whileOpen` runs in it before it closes.
    void expectWindow(const QString& caption, const std::function<void()>& open,
                      const std::function<void()>& whileOpen = {})
    {
        bool seen = false;
        // The handler is registered before open() runs, because the modal window runs its own
        // event loop and open() returns only once the window is closed.
        onNextModal<QDialog>([&](QDialog* window) {
            seen = true;
            EXPECT_EQ(window->windowTitle().toStdString(), caption.toStdString());
            if (whileOpen)
                whileOpen();
            // Rejecting closes the window so that open() can return; whileOpen has run by then.
            window->reject();
        });
        open();
        // Fails with the caption when no modal window appeared at all.
        EXPECT_TRUE(seen) << caption.toStdString();
    }
};

} // namespace

TEST_F(ContentWindowsTest, ModifyMenuEntriesOpenTheirManagers)
{
    MainWindow window(*ctx);
    installCommands(window);
    // Messages from start-up are cleared so that only those caused by the menu entries are checked
    // at the end.
    window.startUp();
    prompter.messages.clear();

    // Each command id paired with the caption of the window it must open.
    const std::pair<const char*, QString> entries[] = {
        {cmd::Modules, u"Modules Manager [hu]"_s},
        {cmd::ExclusionsByWarehouse, u"Exclusion Manager : By Warehouse"_s},
        {cmd::CreateCustomFields, u"Custom Fields"_s},
        {cmd::CustomFieldsForCategories, u"Assign Custom Fields to categories"_s},
        {cmd::CreateBlogs, u"Blogs"_s},
    };
    for (const auto& [command, caption] : entries) {
        EXPECT_TRUE(window.action(command)->isEnabled()) << command;
        // triggerCommand must report that it ran the command, and the expected window must open.
        expectWindow(caption, [&] { EXPECT_TRUE(window.triggerCommand(QString::fromLatin1(command))); });
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u" / "_s).toStdString();
}

TEST_F(ContentWindowsTest, EditorButtonsOpenTheProductsWindowsAndCountWhatTheyLeave)
{
    GuiSession session(*ctx);
    ASSERT_TRUE(GetFieldLists(*ctx, session.valueLists()));
    Query query(*ctx->connection());
    Record record;
    // Loads product 4 into the record that the editor then edits.
    ASSERT_TRUE(EditRecord(query, prompter, u"4"_s, record));
    RecordEditor editor(*ctx, session, RecordEditor::Mode::Edit, record);

    struct Case {
        QString button;
        QString caption;
        QString added; // what the window's work leaves for the product
        QString after;
    };
    // Each case: the button's text without its count, the caption of the window it opens, SQL that
    // runs while that window is open, and the button text expected afterwards.
    const std::vector<Case> cases = {
        {u"Blogs"_s, u"Assigned Blogs|4"_s,
         u"INSERT INTO product_blogs VALUES ('', '1', '0', '4', 'Tips');"_s, u"Blogs (1)"_s},
        {u"SiteSpecific Properties"_s, u"Assign Extra SiteSpecific Property"_s,
         u"INSERT INTO extra_jellemzo VALUES ('', 'hu', 'x', '0', '4'), ('', 'sk', 'y', '0', '4');"_s,
         u"SiteSpecific Properties (2)"_s},
        {u"Modules"_s, u"Modules Manager [hu]"_s,
         u"INSERT INTO modules_hu VALUES ('', 'top', 'Box', '1', 'Text', '0', '4');"_s, u"Modules (1)"_s},
        {u"Custom Fields"_s, u"Assigned Custom Fields|4"_s,
         u"INSERT INTO product_custom_fields VALUES ('', '1', '0', 'size', '4', 'hu');"_s, u"Custom Fields (1)"_s},
        {u"Extra Properties"_s, u"Jellemzők"_s,
         u"INSERT INTO jellemzok VALUES ('', '4', 'hu', '0', '0', 't', 'v'), ('', '4', 'none', '0', '0', 't', 'v');"_s,
         u"Extra Properties (1)"_s},
    };
    for (const Case& c : cases) {
        QPushButton* button = editor.button(c.button);
        ASSERT_TRUE(button) << c.button.toStdString();
        EXPECT_TRUE(button->isEnabled());
        // Before its window opens, each button shows a count of 0.
        EXPECT_EQ(button->text().toStdString(), QString(c.button + u" (0)"_s).toStdString());
        // The rows are inserted while the window is open, so the count on the button after it
        // closes reflects them.
        expectWindow(c.caption, [&] { QTest::mouseClick(button, Qt::LeftButton); }, [&] { db->exec(c.added); });
        EXPECT_EQ(button->text().toStdString(), c.after.toStdString());
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u" / "_s).toStdString();
}

TEST_F(ContentWindowsTest, EditorPictureNamesNeedARowOfTheProductList)
{
    GuiSession session(*ctx);
    ASSERT_TRUE(GetFieldLists(*ctx, session.valueLists()));
    Query query(*ctx->connection());
    Record record;
    ASSERT_TRUE(EditRecord(query, prompter, u"4"_s, record));

    // Over a product list without rows it says so, as the list's own command does.
    db->exec(u"DELETE FROM laptop_adatbazis;"_s);
    MainWindow window(*ctx);
    installCommands(window);
    window.startUp();
    prompter.messages.clear();
    RecordEditor editor(*ctx, session, RecordEditor::Mode::Edit, record, &window);
    // The editor's picture-name button delegates its check to the main window's row check.
    editor.setPictureNameCheck([&window] { return window.checkSelectedRow(MainWindow::RowCheck::PictureName); });
    EXPECT_TRUE(editor.button(u"elérhető?"_s)->isEnabled());
    QTest::mouseClick(editor.button(u"kép neve?"_s), Qt::LeftButton);
    // The only message is the one the list's own row check gives for an empty list.
    EXPECT_EQ(prompter.messages, QStringList{u"No records in DB"_s});
}
