/*
 * Tests the list export: a workbook written from list rows, and the command that asks for a file
 * name and reports how the export went. SetUp loads the catalogue, then gives every product a
 * warehouse and net prices, adds a Hungarian tax rate and a dictionary row, and adds one product
 * whose texts start the way spreadsheet formulas do. listed() runs an id-list query, so the rows
 * come back in the order the test gives. Each test then checks the cells it reads back, or the
 * prompter's recorded messages.
 */
#include "core/catalog/productfilter.h"
#include "core/catalog/productlist.h"
#include "core/feeds/listexport.h"
#include "core/specs/renderings.h"
#include "core/feeds/feedfixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

class ListExportTest : public FeedTest {
protected:
    void SetUp() override
    {
        FeedTest::SetUp();
        loadCatalogue();
        // The single UPDATE touches every catalogue row, so every product has the same warehouse
        // and prices and a non-empty gross price can be checked.
        db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27');"
                 "UPDATE laptop_adatbazis SET nagyraktar='ATC|3', netto_darabar='400', uj_netto_darabar='400';"
                 // The name carries the accessories through the dictionary.
                 "INSERT INTO laptop_adatbazis_forditasok VALUES ('', '+36 1 234', 'HU', '+36 1 234');"_s);
        // The product that tests escaping: its special features start with "=", its accessories
        // with "+" and its warranty with "@", and its battery "4|3 óra" must come out as two
        // columns.
        risky = addProduct({{"sorszam", "11300"}, {"gyarto", "Norvik"}, {"tipus", "X1"},
                            {"kulonlegessegek", "=HYPERLINK(\"http://x\",\"y\")"}, {"kiegeszitok", "+36 1 234"},
                            {"garancia", "@SUM(A1)"}, {"akkumulator", "4|3 óra"}});
    }
    // The ids are wrapped in an id-list statement, so the rows keep the order of `order` rather
    // than the catalogue's order. EXPECT_TRUE is used because gtest's ASSERT macros need a
    // function that returns void.
    ListRows listed(const QStringList& order)
    {
        ProductList list(*ctx);
        EXPECT_TRUE(list.RunQuery(IdListStatement(order)));
        return list.rows();
    }
    QString risky;
};

} // namespace

TEST_F(ListExportTest, WorkbookHoldsTitlesAndValuesInListOrder)
{
    // The new product (11300) comes before the older one (11200), so the sheet's order can only
    // come from the list.
    const QStringList order = {risky, ids[0]};
    const QString path = ctx->applicationpath + u"view.xlsx"_s;
    // The return value is the number of product rows written: two.
    EXPECT_EQ(WriteListWorkbook(*ctx, listed(order), path), 2);
    const QList<QStringList> rows = readSheet(path); // fails on any formula cell
    // One title row plus the two products.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], ListExportTitles());
    ASSERT_EQ(rows[0].size(), 30);
    EXPECT_EQ(rows[0][6], u"Kijelzõ"_s);
    EXPECT_EQ(rows[0][28], u"Operaciós rendszer"_s);

    // Finds a cell by its column title, so the test does not depend on column positions. A title
    // that is not found gives index -1, and QStringList::value returns an empty string for it.
    const auto col = [&](int row, const char* title) {
        return rows[row].value(int(ListExportTitles().indexOf(QString::fromUtf8(title))));
    };
    // The running number, not the serial code.
    EXPECT_EQ(col(1, "Sorszám"), u"1"_s);
    EXPECT_EQ(col(2, "Sorszám"), u"2"_s);
    EXPECT_EQ(col(1, "SKU"), u"11300/Norvik"_s);
    EXPECT_EQ(col(2, "SKU"), u"11200/Norvik"_s);
    EXPECT_EQ(col(2, "Kategória"), u"Laptop"_s);
    EXPECT_FALSE(col(2, "Bruttó ár").isEmpty());
    EXPECT_FALSE(col(2, "Termékmegnevezés").isEmpty());
    // Texts that a spreadsheet would take for formulas are stored as text.
    EXPECT_EQ(col(1, "Különlegességek"), u"=HYPERLINK(\"http://x\",\"y\")"_s);
    EXPECT_EQ(col(1, "Kiegészítõk"), u"+36 1 234"_s);
    EXPECT_EQ(col(1, "Garancia"), u"@SUM(A1)"_s);
    // The battery rendering split at "+".
    EXPECT_EQ(col(1, "Cella"), u"4"_s);
    EXPECT_EQ(col(1, "Üzemidõ"), u"3 óra"_s);
    // The catalogue product's battery value gives both the cell and the runtime column.
    EXPECT_EQ(col(2, "Cella"), u"6 cellás"_s);
    EXPECT_EQ(col(2, "Üzemidõ"), u"5-6 óra"_s);
    // The processor column holds whatever Build_Processzor renders from the stored pipe-separated
    // value.
    EXPECT_EQ(col(2, "Processzor"), Build_Processzor(u"Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB"_s));
    EXPECT_EQ(col(2, "Garancia"), u"24 hónap garancia"_s);
}

TEST_F(ListExportTest, MessagesOfTheCommand)
{
    const ListRows rows = listed({ids[0]});
    // Cancelled: nothing written.
    prompter.answerCancelFile();
    EXPECT_FALSE(XLSExport(*ctx, rows));
    EXPECT_EQ(prompter.messages.value(0), u"You have not specified a filename. Export Aborting."_s);
    // An empty list.
    prompter.answerFile(u"empty"_s);
    // An empty list is refused after the name is given, and no file is created.
    EXPECT_FALSE(XLSExport(*ctx, ListRows{}));
    EXPECT_EQ(prompter.messages.value(1), u"There are no records to export"_s);
    EXPECT_FALSE(QFile::exists(ctx->applicationpath + u"empty.xlsx"_s));
    // A name without a folder goes to the program folder and gets the extension.
    prompter.answerFile(u"view"_s);
    EXPECT_TRUE(XLSExport(*ctx, rows));
    EXPECT_EQ(prompter.messages.value(2), u"Finished"_s);
    // One title row and one product row.
    EXPECT_EQ(readSheet(ctx->applicationpath + u"view.xlsx"_s).size(), 2);
}
