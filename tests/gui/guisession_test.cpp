// The run's session: the export marks made from the options table, the value lists and
// the field names held as data.
#include "gui/mainwindow/commands.h"
#include "gui/session/guisession.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

#include "core/catalog/productlist.h"
#include "core/export/exportoptions.h"
#include "support/testdb.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;

namespace {

// Only the direct actions of the menu are searched, and the title must match exactly, so a nested
// submenu has to be reached one level at a time, as the EXPORT checks below do; when nothing
// matches, the result is null.
QMenu* submenu(QMenu* menu, const QString& title)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

// Separators are skipped, so positions in the returned list count only entries with a caption;
// mid(7) below therefore starts at the eighth captioned entry, not at the eighth action.
QStringList captions(QMenu* menu)
{
    QStringList result;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            result << a->text();
    return result;
}

using GuiSessionTest = DbTest;

} // namespace

// Each row of the export options table must yield a checkable action under its id, with the spec's
// caption and default check, and that action's state must be the value held in the session's
// export options.
TEST_F(GuiSessionTest, ExportMarksComeFromTheOptionsTableAndWriteTheSession)
{
    MainWindow w(*ctx);
    for (const ExportOptionSpec& spec : exportOptionTable()) {
        const QString id = exportOptionId(spec);
        SCOPED_TRACE(id.toStdString());
        QAction* mark = w.action(id);
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->isCheckable());
        EXPECT_EQ(mark->text(), spec.captionText());
        EXPECT_EQ(mark->isChecked(), spec.defaultValue());
        EXPECT_EQ(spec.isSet(w.session().exportOptions()), spec.defaultValue());
        // Triggering flips the check and must flip the session's option with it. setOptionChecked
        // then puts the default back, which also shows that the programmatic path writes the
        // session, and leaves every option as the next row and the menu checks expect.
        mark->trigger();
        EXPECT_EQ(spec.isSet(w.session().exportOptions()), !spec.defaultValue());
        w.setOptionChecked(id, spec.defaultValue());
        EXPECT_EQ(spec.isSet(w.session().exportOptions()), spec.defaultValue());
    }

    // The menu layout is pinned by caption; headings such as "- HU -" sit among the site entries
    // as ordinary captioned items.
    QMenu* exportMenu = submenu(w.optionsMenu(), u"EXPORT"_s);
    ASSERT_TRUE(exportMenu);
    EXPECT_EQ(captions(submenu(exportMenu, u"Export Search Sites"_s)),
              (QStringList{u"- HU -"_s, u"Arukereső"_s, u"Árgép"_s, u"ShopMania"_s, u"Olcsóbbat"_s, u"Grando"_s,
                           u"Vatera"_s, u"- SK -"_s, u"Heureka"_s}));
    EXPECT_EQ(captions(submenu(exportMenu, u"Export To Stes"_s)),
              (QStringList{u"- HU -"_s, u"SOLVENTRA"_s, u"- SK -"_s, u"BRENOVIA"_s, u"- CZ -"_s, u"CALVETKA"_s}));
    // Only the first five entries and those from index 7 on are pinned; the entries at indices 5
    // and 6 are left unchecked here.
    EXPECT_EQ(captions(exportMenu).mid(0, 5),
              (QStringList{u"Export All Items"_s, u"Export Only Listed Items"_s,
                           u"Export only products selected With \"A\""_s, u"Copy \"A\" betu TO \"B\" Betu"_s,
                           u"Delete \"A\" Markers"_s}));
    EXPECT_EQ(captions(exportMenu).mid(7),
              (QStringList{u"Export View To Excel (SQL -> XLS)"_s, u"After Succesfully Export Delete \"A\" Marker"_s,
                           u"Export Filters"_s, u"Append Toggle Script"_s, u"Add Modules"_s, u"Add Custom Fields"_s,
                           u"Add Blogs"_s}));
}

// Seeds one product, one raktaron value row and one fieldnames row per product column. startUp
// must load these into the session, and FormClose must drop the value lists again.
TEST_F(GuiSessionTest, ValueListsAndFieldNamesLiveInTheSession)
{
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam, gyarto) VALUES ('11001', 'Lenovo');"
             "INSERT INTO product_raktaron VALUES ('', '0', '1');"_s);
    QString fieldnames = u"INSERT INTO fieldnames VALUES "_s;
    // A separator is added only from the second tuple on, so with three columns the text reads
    // VALUES ('', c0, t0, 60, 1), ('', c1, t1, 60, 1), ('', c2, t2, 60, 1).
    for (int i = 0; i < ProductColumns().size(); ++i)
        fieldnames += (i ? u", "_s : QString())
            + u"('', '%1', '%2', 60, 1)"_s.arg(ProductColumns()[i], ProductColumnTitles()[i]);
    db->exec(fieldnames + u";"_s);
    MainWindow w(*ctx);
    installCommands(w);
    w.startUp();
    const FieldList* raktaron = w.session().valueLists().list(u"raktaron"_s);
    ASSERT_TRUE(raktaron);
    EXPECT_TRUE(raktaron->contains(u"1"_s));
    // Comparing addresses shows the window hands out the session's own field names object, not a
    // separate one.
    EXPECT_EQ(&w.fieldNames(), &w.session().fieldNames());
    EXPECT_FALSE(w.fieldNames().isEmpty());
    w.FormClose();
    EXPECT_EQ(w.session().valueLists().list(u"raktaron"_s), nullptr);
}
