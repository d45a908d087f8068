/*
 * Tests CleanImport, which reads a master workbook and writes products and their companion rows:
 * fixed prices, currency, stock, translations and categories. The fixture builds workbooks in the
 * fixed column layout from Product rows with WorkbookWriter. Each run gets a new recording
 * progress window, and the results are read back through one(), column(), log() and a checksum of
 * every import table. The tests cover the statement log, when the catalogue is emptied, rows that
 * are refused because a value does not fit, connections killed mid-run, and files that are refused
 * before any question is asked.
 */
#include "core/intake/spreadsheetimport.h"

#include "core/db/connection.h"
#include "core/intake/importrow.h"
#include "core/intake/workbook.h"
#include "core/intake/workbookwriter.h"
#include "core/intake/ziparchive.h"
#include "support/qtprinters.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using vornelda::test::DbTest;

namespace {

// Rows of the master layout for the tests.
struct Product {
    // Column 1. It is written as a number when it parses to a positive integer, as text otherwise,
    // and left empty when empty.
    QString sorszam;
    // Column 4. It is matched against the warehouse keywords inserted in SetUp, for example "ATC
    // Slovakia" becomes "ATC|3".
    QString warehouse;
    QString name;
    // Column 10, written only when it is not empty. A value starting with "r" or "R" gives a stock
    // row.
    QString stock;
    // Column 118. Levels are separated by "/" and several paths by "|".
    QString categories;
    QString special;    // column 59, Hungarian; 60, 61 its translations
    QString specialSk, specialCz;
    // Column 156. In the tests "Y" and "yes" give published 1, and "n" gives 0.
    QString published;
    // Column 85, written as a number.
    double net = 0;
    QString maker;   // column 7
    QString fixedHu; // column 142 as a text; empty: a formula giving 123
};

class ImportTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The warehouse keywords the import looks up: an "ATC ..." warehouse is stored as "ATC|3".
        db->exec(u"INSERT INTO nagyraktar_kulcsszavak VALUES ('', 'atc', 'ATC', '3'), ('', 'expert', 'Expert', '8');"_s);
    }

    // Writes one title cell in row 1, then one row per product from row 2. The inline flag picks
    // both the writer's mode and a separate file name. Column 16 is a formula whose stored text is
    // imported, while column 142 is a formula whose cached result (123) is imported.
    QString writeWorkbook(const QList<Product>& products, bool inlineStrings = false)
    {
        const QString path = dir.filePath(inlineStrings ? u"inline.xlsm"_s : u"master.xlsm"_s);
        WorkbookWriter w(path, inlineStrings);
        w.text(1, 1, u"Sorszám"_s);
        int r = 2;
        for (const Product& p : products) {
            if (p.sorszam.toInt() > 0)
                w.number(r, 1, p.sorszam.toDouble());
            else if (!p.sorszam.isEmpty())
                w.text(r, 1, p.sorszam);
            w.text(r, 4, p.warehouse);
            w.text(r, 7, p.maker);
            if (!p.stock.isEmpty())
                w.text(r, 10, p.stock);
            w.text(r, 15, u"PN-"_s + p.sorszam);
            w.formula(r, 16, u"=CONCATENATE(\"X\",\"550\")"_s, 0);
            w.text(r, 19, p.name);
            w.text(r, 21, u"Ajándék"_s);
            w.text(r, 22, u"Darček"_s);
            w.text(r, 23, u"Dárek"_s);
            w.text(r, 36, u"Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"_s);
            w.text(r, 41, u"4GB DDR3 1333MHz"_s);
            w.text(r, 46, u"WiFi 802.11 b/g/n"_s);
            w.text(r, 47, u"2 x USB 2.0 + USB 3.0"_s);
            w.text(r, 54, u"Bluetooth 4.0"_s);
            if (!p.special.isEmpty()) {
                w.text(r, 59, p.special);
                w.text(r, 60, p.specialSk);
                w.text(r, 61, p.specialCz);
            }
            w.text(r, 72, u"6 cellás"_s);
            w.text(r, 74, u"4 óra"_s);
            w.text(r, 79, u"2 év"_s);
            w.text(r, 80, u"2 roky"_s);
            w.number(r, 85, p.net);
            // A text with a space as thousands separator and a decimal comma, which is imported as
            // 1234.50.
            w.text(r, 86, u"1 234,50"_s);
            w.number(r, 87, 1000);
            // Another decimal comma, which is imported as 5.5.
            w.text(r, 88, u"5,5"_s);
            w.text(r, 118, p.categories);
            if (p.fixedHu.isEmpty())
                w.formula(r, 142, u"=100+23"_s, 123);
            else
                w.text(r, 142, p.fixedHu);
            w.number(r, 143, 0);
            w.text(r, 156, p.published);
            w.number(r, 182, 500);
            r++;
        }
        EXPECT_TRUE(w.save());
        return path;
    }

    // The first value of a one-row query.
    QString one(const QString& sql) { return db->scalar(sql); }
    // The first column of every row the query returns, in order.
    QStringList column(const QString& sql)
    {
        Query q(db->connection());
        q.exec(sql);
        QStringList values;
        for (q.first(); !q.eof(); q.next())
            values.append(q.value(0));
        return values;
    }
    // Opens a fresh window for each run, so log() only sees the lines of the latest run.
    ImportOutcome runImport(const QString& path)
    {
        auto window = progress.open(u"import"_s, u"ImportForm"_s);
        return CleanImport(*ctx, path, *window);
    }
    // Reads the window opened last, that is the latest runImport.
    QStringList log() const { return progress.windows.back()->logs; }
    // A checksum of every table the import writes.
    QString checksum()
    {
        QStringList tables;
        for (const char* table : kImportTables)
            tables.append(QString::fromLatin1(table));
        Query q(db->connection());
        q.exec(u"CHECKSUM TABLE "_s + tables.join(u", "_s) + u";"_s);
        QStringList sums;
        for (q.first(); !q.eof(); q.next())
            sums.append(q.value(0) + u"="_s + q.value(1));
        return sums.join(u", "_s);
    }
    // Rows of the layout, each with a category path.
    static QList<Product> numbered(int count)
    {
        QList<Product> rows;
        for (int i = 1; i <= count; ++i)
            rows.append({QString::number(i), u"atc"_s, u"P"_s + QString::number(i), i % 2 ? u"R"_s : QString(),
                         u"Laptop/L"_s + QString::number(i % 3), u"Extra "_s + QString::number(i % 7), u"sk"_s, u"cz"_s,
                         u"Y"_s, double(i), u"Asus"_s, QString()});
        return rows;
    }

    // Holds every workbook a test writes and is removed with the fixture.
    QTemporaryDir dir;
    // Row 101 has quotes and padding to trim, plus translations. Row 102 has no stock or special
    // text and is not published. Row 103 has an unknown warehouse and a Tablet path whose second
    // level shares its name with one under Laptop.
    const QList<Product> three = {
        {u"101"_s, u"ATC Slovakia"_s, u"Asus X'550 "_s, u"Raktáron"_s, u"Laptop/Asus Laptop/Asus X550|Akció"_s,
         u" Ujj'lenyomat olvasó "_s, u"Čítačka"_s, u"Čtečka"_s, u"Y"_s, 400.5, u"  Asus "_s, QString()},
        {u"102"_s, u"Expert HU"_s, u"Lenovo G50"_s, QString(), u"Laptop/Asus Laptop/Asus X550"_s, QString(), QString(),
         QString(), u"n"_s, 300, u"  Asus "_s, QString()},
        {u"103"_s, u"unknown"_s, u"Asus T100"_s, u"rendelésre"_s, u"Tablet/Asus Laptop/T100"_s, u"Ujj'lenyomat olvasó"_s,
         u"Čítačka"_s, u"Čtečka"_s, u"yes"_s, 250, u"  Asus "_s, QString()},
    };
};

TEST_F(ImportTest, ImportsRowsWithTheirCompanionRows)
{
    // Both runs use the same database. Answering Yes empties it first, so the second run's counts
    // match the first.
    for (bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings ? "inline strings" : "shared strings");
        prompter.answerYes(); // "Truncate table?"
        const ImportOutcome outcome = runImport(writeWorkbook(three, inlineStrings));
        ASSERT_EQ(outcome.status, ImportOutcome::Status::Finished);
        EXPECT_EQ(outcome.rows, 3);
        EXPECT_EQ(outcome.imported, 3);
        EXPECT_EQ(outcome.failedStatements, 0) << log().filter(u"ERROR"_s).join(u"\n"_s).toStdString();
        EXPECT_EQ(prompter.questions.last(), u"Truncate table?"_s);
        EXPECT_EQ(prompter.messages.last(), u"Importer finished!"_s);

        ASSERT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"3"_s);
        Query q(db->connection());
        q.exec(u"SELECT * FROM laptop_adatbazis WHERE sorszam='101';"_s);
        const QString id = q.value(u"id"_s);
        EXPECT_EQ(q.value(u"nagyraktar"_s), u"ATC|3"_s);
        EXPECT_EQ(q.value(u"gyarto"_s), u"Asus"_s);
        EXPECT_EQ(q.value(u"tipusmegnevezes"_s), u"=CONCATENATE(\"X\",\"550\")"_s);
        // Surrounding spaces are trimmed and the apostrophe is kept.
        EXPECT_EQ(q.value(u"nev"_s), u"Asus X'550"_s);
        EXPECT_EQ(q.value(u"processzor"_s), u"Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB"_s);
        EXPECT_EQ(q.value(u"memoria"_s), u"4GB|DDR3|1333MHz"_s);
        EXPECT_EQ(q.value(u"usb"_s), u"1|1|USB 2.0|2^2|1|USB 3.0|1"_s);
        EXPECT_EQ(q.value(u"bluetooth"_s), u"1|Bluetooth 4.0|1"_s);
        EXPECT_EQ(q.value(u"ujjlenyomat_olvaso"_s), u"0||0"_s);
        // Here the apostrophe is stored as a double quote, while the translation table keeps the
        // apostrophe.
        EXPECT_EQ(q.value(u"kulonlegessegek"_s), u"Ujj\"lenyomat olvasó"_s);
        EXPECT_EQ(q.value(u"akkumulator"_s), u"6 cellás|4 óra"_s);
        EXPECT_EQ(q.value(u"garancia"_s), u"2 év"_s);
        EXPECT_EQ(q.value(u"netto_darabar"_s), u"400.5"_s);
        EXPECT_EQ(q.value(u"uj_netto_darabar"_s), u"1234.50"_s);
        EXPECT_EQ(q.value(u"tobbletnyeresegek"_s), u"1000|5.5|0"_s);
        EXPECT_EQ(q.value(u"kedvezmenyek"_s), u"500|0|0"_s);
        EXPECT_EQ(q.value(u"published"_s), u"1"_s);
        EXPECT_EQ(q.value(u"extra_mezo"_s), u"Ajándék"_s);
        EXPECT_EQ(one(u"SELECT published FROM laptop_adatbazis WHERE sorszam='102';"_s), u"0"_s);

        // Fixed prices read as shown: the formula's result.
        EXPECT_EQ(column(u"SELECT CONCAT(fix_ar_hu, '|', fix_ar_sk, '|', fix_ar_cz) FROM fix_arak WHERE fix_product_id='"_s
                         + id + u"';"_s),
                  QStringList{u"123|0|0"_s});
        // Currency from the warehouse's country: ATC is Slovak, Expert Hungarian, unknown ones Slovak.
        EXPECT_EQ(column(u"SELECT v.prod_val_valuta FROM product_valuta v JOIN laptop_adatbazis p "
                         "ON v.prod_val_product_id = p.id ORDER BY p.sorszam;"_s),
                  (QStringList{u"EUR"_s, u"HUF"_s, u"EUR"_s}));
        // Stock: "r" in any case.
        EXPECT_EQ(column(u"SELECT p.sorszam FROM product_raktaron r JOIN laptop_adatbazis p ON r.prod_rak_product_id = p.id "
                         "ORDER BY p.sorszam;"_s),
                  (QStringList{u"101"_s, u"103"_s}));
        // Translations: each triple once, the Hungarian text mapped to itself.
        EXPECT_EQ(column(u"SELECT CONCAT(language, ':', forditas) FROM laptop_adatbazis_forditasok "
                         "WHERE szocikk='Ujj''lenyomat olvasó' ORDER BY id;"_s),
                  (QStringList{u"HU:Ujj'lenyomat olvasó"_s, u"SK:Čítačka"_s, u"CZ:Čtečka"_s}));
        // The Czech warranty is empty because column 81 is never written.
        EXPECT_EQ(column(u"SELECT CONCAT(szocikk, '>', language, ':', forditas) FROM laptop_adatbazis_forditasok "
                         "WHERE szocikk IN ('2 év', 'Ajándék') ORDER BY id;"_s),
                  (QStringList{u"2 év>HU:2 év"_s, u"2 év>SK:2 roky"_s, u"2 év>CZ:"_s, u"Ajándék>HU:Ajándék"_s,
                               u"Ajándék>SK:Darček"_s, u"Ajándék>CZ:Dárek"_s}));
        // Nine rows: three texts (rows 101 and 103 share the special text once it is trimmed),
        // each in HU, SK and CZ.
        EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok;"_s), u"9"_s);

        // Categories: the tree of the paths; a level under the level before it in the same path.
        EXPECT_EQ(column(u"SELECT CONCAT(c.cat_category_level, ':', c.cat_category_name, '<', COALESCE(p.cat_category_name, '-')) "
                         "FROM categories c LEFT JOIN categories p ON p.cat_id = c.cat_category_parent_id ORDER BY c.cat_id;"_s),
                  (QStringList{u"0:Laptop<-"_s, u"1:Asus Laptop<Laptop"_s, u"2:Asus X550<Asus Laptop"_s, u"0:Akció<-"_s,
                               u"0:Tablet<-"_s, u"1:Asus Laptop<Tablet"_s, u"2:T100<Asus Laptop"_s}));
        // Ten links: four for 101 (two paths), three for 102 and three for 103.
        EXPECT_EQ(column(u"SELECT CONCAT(p.sorszam, ':', c.cat_category_name) FROM product_categories pc "
                         "JOIN laptop_adatbazis p ON p.id = pc.prod_cat_product_id "
                         "JOIN categories c ON c.cat_id = pc.prod_cat_category_id ORDER BY p.sorszam, c.cat_id;"_s),
                  (QStringList{u"101:Laptop"_s, u"101:Asus Laptop"_s, u"101:Asus X550"_s, u"101:Akció"_s,
                               u"102:Laptop"_s, u"102:Asus Laptop"_s, u"102:Asus X550"_s, u"103:Tablet"_s,
                               u"103:Asus Laptop"_s, u"103:T100"_s}));
        // Every queued answer was consumed, so no question went unasked.
        EXPECT_TRUE(prompter.allAnswersUsed());
    }
}

TEST_F(ImportTest, LogsEveryStatementAndShowsTheRun)
{
    // With No nothing is deleted, so the product insert comes right after START TRANSACTION.
    prompter.answerNo();
    runImport(writeWorkbook(three.mid(0, 1)));
    const QStringList lines = log();
    ASSERT_GT(lines.size(), 4);
    // One transaction around the whole run.
    EXPECT_EQ(lines.first(), u"START TRANSACTION;"_s);
    EXPECT_EQ(lines.last(), u"COMMIT;"_s);
    EXPECT_TRUE(lines[1].startsWith(u"INSERT INTO laptop_adatbazis VALUES ('', '101', 'ATC|3', "_s)) << lines[1].toStdString();
    EXPECT_EQ(lines[2], u"Getting product unique id: SELECT LAST_INSERT_ID();"_s);
    EXPECT_TRUE(lines[3].startsWith(u"Adding FixAr: INSERT INTO fix_arak VALUES ('', '"_s));
    EXPECT_TRUE(lines.contains(
        u"Check if entry exists: SELECT * FROM laptop_adatbazis_forditasok WHERE szocikk='2 év' AND language='SK' AND forditas='2 roky';"_s));
    EXPECT_TRUE(lines.contains(
        u"Adding Translation ('SK'): INSERT INTO laptop_adatbazis_forditasok VALUES ('', '2 év', 'SK', '2 roky');"_s));
    EXPECT_TRUE(lines.contains(u"Getting product id for raktaron: SELECT LAST_INSERT_ID();"_s));
    // With one row, the top-level Laptop lookup runs exactly once.
    EXPECT_EQ(lines.filter(u"Check for existing entry: SELECT cat_id FROM categories WHERE cat_category_name='Laptop' "
                           "AND cat_category_level='0' AND cat_category_parent_id='-1' ORDER BY cat_id DESC LIMIT 1;"_s)
                  .size(),
              1);
    // Four assignments: Laptop, Asus Laptop, Asus X550 and Akció.
    EXPECT_TRUE(lines.filter(u"Checking if category allready assigned to product: "_s).size() == 4);
    const auto& captions = progress.windows.back()->captions;
    EXPECT_TRUE(captions.contains(u"status=Counting items in file: 1"_s));
    EXPECT_TRUE(captions.contains(u"status=Currently importing product: 1 of 1"_s));
    EXPECT_TRUE(captions.contains(u"status=Creating Categories And Applying to Product (1) Of (1)"_s));
    EXPECT_TRUE(captions.filter(u"statement=Query: INSERT INTO laptop_adatbazis VALUES ('', '101'"_s).size() == 1);
    EXPECT_EQ(progress.windows.back()->percents.last(), 100);
    EXPECT_TRUE(lines.filter(u"ERROR - "_s).isEmpty());
}

TEST_F(ImportTest, TruncatesOnlyAfterAGoodReadAndKeepsOldIdsUnused)
{
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam) VALUES (40, 'old');"
             "INSERT INTO a_betu VALUES ('', '40');"
             "INSERT INTO categories VALUES ('', 'Old', '0', '-1');"_s);
    // A damaged file: nothing is asked and nothing changes.
    const QString good = writeWorkbook(three);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const QString damaged = dir.filePath(u"damaged.xlsm"_s);
    QFile d(damaged);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // Keeping two thirds of the bytes loses the zip's central directory at the end, so the
    // workbook cannot be opened.
    d.write(bytes.left(bytes.size() * 2 / 3));
    d.close();
    const ImportOutcome failed = runImport(damaged);
    EXPECT_EQ(failed.status, ImportOutcome::Status::Unreadable);
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_TRUE(prompter.messages.last().startsWith(u"The file can't be imported, nothing was changed:"_s));
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(sorszam) FROM laptop_adatbazis;"_s), u"old"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM categories;"_s), u"1"_s);

    // A good file with Yes: the old catalogue goes, new ids start after the old ones.
    prompter.answerYes();
    runImport(good);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"3"_s);
    // New ids are all above the old id 40, so the old a_betu row cannot point at a new product.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis WHERE id <= 40;"_s), u"0"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM categories WHERE cat_category_name='Old';"_s), u"0"_s);
    // The A marker of the old product names no new product.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM a_betu a JOIN laptop_adatbazis p ON p.id = a.a_product_id;"_s), u"0"_s);
    EXPECT_TRUE(log().contains(u"DELETE FROM laptop_adatbazis;"_s));

    // No: the rows are appended.
    prompter.answerNo();
    runImport(good);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"6"_s);
    // The categories are found by their lookup and each translation triple is checked first, so a
    // second run adds only products.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM categories;"_s), u"7"_s); // nothing new
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok;"_s), u"9"_s);
}

TEST_F(ImportTest, EmptyFirstRowImportsNothingAndTruncatesNothing)
{
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ('kept');"_s);
    Product empty = three[0];
    empty.sorszam.clear();
    prompter.answerYes();
    // The empty serial number in the first data row gives a row count of 0, even though the next
    // row has one. The question is still asked, but Yes empties nothing.
    const ImportOutcome outcome = runImport(writeWorkbook({empty, three[1]}));
    EXPECT_EQ(outcome.rows, 0);
    EXPECT_EQ(prompter.questions, QStringList{u"Truncate table?"_s});
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(sorszam) FROM laptop_adatbazis;"_s), u"kept"_s);
}

TEST_F(ImportTest, NoFileAndFailedStatements)
{
    // The dialog's placeholder text counts as no file, just like an empty path.
    for (const QString& nothing : {QString(), u"Double Click to select file..."_s}) {
        EXPECT_EQ(runImport(nothing).status, ImportOutcome::Status::NoFile);
        EXPECT_EQ(prompter.messages.last(), u"No file selected"_s);
    }
    // A failing statement is marked in the log and the run goes on.
    db->exec(u"DROP TABLE product_raktaron;"_s);
    prompter.answerNo();
    // Only 101 and 103 have stock, so the dropped table makes two statements fail. The currency
    // and category rows of all three products are still written.
    const ImportOutcome outcome = runImport(writeWorkbook(three));
    EXPECT_EQ(outcome.imported, 3);
    EXPECT_EQ(outcome.failedStatements, 2);
    const QStringList errors = log().filter(u"ERROR - "_s);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(u"ERROR - Adding Raktaron: INSERT INTO product_raktaron VALUES ('', '0', '"_s));
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM product_valuta;"_s), u"3"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM product_categories;"_s), u"10"_s);
}

TEST_F(ImportTest, ManyRowsGoInBatches)
{
    // One full batch plus seven rows, so a partial last batch is also written.
    const QList<Product> many = numbered(kImportBatchRows + 7);
    prompter.answerNo();
    ctx->counter()->reset();
    const ImportOutcome outcome = runImport(writeWorkbook(many));
    EXPECT_EQ(outcome.imported, int(many.size()));
    EXPECT_EQ(one(u"SELECT COUNT(DISTINCT p.id) FROM laptop_adatbazis p JOIN fix_arak f ON f.fix_product_id = p.id "
                  "JOIN product_valuta v ON v.prod_val_product_id = p.id WHERE p.netto_darabar = p.sorszam;"_s),
              QString::number(many.size()));
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM product_raktaron;"_s), QString::number((many.size() + 1) / 2));
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM product_categories;"_s), QString::number(many.size() * 2));
    // The context's counter, reset before the run, must stay below 100 for the whole import.
    EXPECT_LT(ctx->counter()->count(), 100);
}

} // namespace

// A value longer than its column refuses its row with an "ERROR - " line; the other rows import.
TEST_F(ImportTest, ARowWithAValueTooLongForItsColumnIsRefused)
{
    QList<Product> rows = three;
    // 65 characters, one over the column's 64. This is the file's row 3 (row 1 holds the title).
    rows[1].sorszam = QString(65, QLatin1Char('S')); // sorszam holds 64 characters
    prompter.answerNo();
    const ImportOutcome outcome = runImport(writeWorkbook(rows));
    EXPECT_EQ(outcome.imported, 2);
    EXPECT_EQ(outcome.refused, 1);
    EXPECT_EQ(outcome.failedStatements, 0);
    // The row's line starts with its number and the reason; the final message counts and names it.
    const QString reason = u"Row 3, column 1: A sorszam legfeljebb 64 karakter lehet (most 65)."_s;
    const QStringList errors = log().filter(u"ERROR - "_s);
    ASSERT_EQ(errors.size(), 1) << log().join(u"\n"_s).toStdString();
    EXPECT_TRUE(errors[0].startsWith(u"ERROR - "_s + reason + u" INSERT INTO laptop_adatbazis VALUES ("_s))
        << errors[0].toStdString();
    // Lines in the final message are separated by carriage returns.
    EXPECT_EQ(prompter.messages.last(), u"Importer finished!\r\r1 of 3 rows were not imported:\r"_s + reason);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"2"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis WHERE sorszam LIKE 'SSSS%';"_s), u"0"_s);
    // The refused row writes no companion rows either: only two currencies.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM product_valuta;"_s), u"2"_s);
}

namespace {

// A progress window that kills the import's connection from another connection once the run
// shows `trigger` (a caption as "label=text", or a log line).
class KillingProgress : public Progress {
public:
    // `kill` runs on another connection, so the import sees its own session die.
    KillingProgress(QString trigger, std::function<void()> kill) : m_trigger(std::move(trigger)), m_kill(std::move(kill)) {}
    void setTitle(const QString&) override {}
    void setCaption(const QString& label, const QString& text) override { see(label + u"="_s + text); }
    void setPercent(int) override {}
    void addLog(const QString& line) override { see(line); }
    // Public, so the test can check that the trigger was actually reached.
    bool fired = false;

private:
    // Fires once, on the first caption or log line that is exactly the trigger.
    void see(const QString& shown)
    {
        if (!fired && shown == m_trigger) {
            fired = true;
            m_kill();
        }
    }
    QString m_trigger;
    std::function<void()> m_kill;
};

} // namespace

// The whole import is one transaction: a connection killed at any point leaves the old
// catalogue exactly as it was, and nothing is repeated on a new session.
TEST_F(ImportTest, AKilledConnectionLeavesTheOldCatalogue)
{
    db->loadDemo();
    const QString before = checksum();
    ASSERT_NE(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"0"_s);
    const QString path = writeWorkbook(numbered(2000));
    // Both this connection and the context's are excluded, so the single session left in the
    // database must be the import's own. The ASSERT inside the lambda checks this.
    const qint64 mine = db->connection().sessionId();
    const qint64 main = ctx->connection()->sessionId();
    auto killImport = [&] {
        Query q(db->connection());
        q.exec(u"SELECT ID FROM information_schema.PROCESSLIST WHERE DB=DATABASE() AND ID NOT IN ("_s
               + QString::number(mine) + u", "_s + QString::number(main) + u");"_s);
        const QStringList ids = q.columnValues(u"ID"_s);
        ASSERT_EQ(ids.size(), 1);
        db->exec(u"KILL "_s + ids[0] + u";"_s);
    };
    const QString points[] = {
        u"DELETE FROM product_raktaron;"_s,                                       // the tables are emptied
        u"status=Currently importing product: 1100 of 2000"_s,                   // 1,000 products written
        u"status=Creating Categories And Applying to Product (700) Of (2000)"_s, // halfway through the categories
        u"statement=Query: COMMIT;"_s,                                           // everything but the COMMIT
    };
    for (const QString& point : points) {
        SCOPED_TRACE(point.toStdString());
        prompter.answerYes();
        KillingProgress killing(point, killImport);
        // Each point kills one run, which must report Undone with nothing imported.
        const ImportOutcome outcome = CleanImport(*ctx, path, killing, ImportLog::FailuresOnly);
        EXPECT_TRUE(killing.fired);
        EXPECT_EQ(outcome.status, ImportOutcome::Status::Undone);
        EXPECT_EQ(outcome.imported, 0);
        EXPECT_TRUE(prompter.messages.last().startsWith(
            u"The import stopped and was undone, nothing was changed:\r\rThe connection to the server was lost ("_s))
            << prompter.messages.last().toStdString();
        // The tables are identical after every kill, including one just before COMMIT.
        EXPECT_EQ(checksum(), before);
    }
    // Left alone, the same file replaces the catalogue.
    prompter.answerYes();
    NullProgress quiet;
    // The same 2000-row file, left alone, replaces the catalogue.
    EXPECT_EQ(CleanImport(*ctx, path, quiet, ImportLog::FailuresOnly).imported, 2000);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"2000"_s);
    EXPECT_NE(checksum(), before);
}

// Files that are not the import layout, or that a spreadsheet program would not write: each is
// refused before anything is asked, with a message that says why, and nothing changes.
TEST_F(ImportTest, AFileThatIsNotAGoodWorkbookInTheLayoutIsRefusedWhole)
{
    db->loadDemo();
    const QString before = checksum();
    auto file = [this](const QString& name) { return dir.filePath(name); };

    // A price list: Product / Price / Qty.
    {
        WorkbookWriter w(file(u"prices.xlsx"_s));
        // The comma operator puts three cells in one statement.
        w.text(1, 1, u"Product"_s), w.text(1, 2, u"Price"_s), w.text(1, 3, u"Qty"_s);
        for (int r = 2; r <= 6; ++r)
            w.text(r, 1, u"Item %1"_s.arg(r)), w.number(r, 2, 100 * r), w.number(r, 3, r);
        ASSERT_TRUE(w.save());
    }
    // As wide as the layout, but no row names a product.
    {
        WorkbookWriter w(file(u"wide.xlsx"_s));
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 100; c += 3)
                w.number(r, c, r * c);
        ASSERT_TRUE(w.save());
    }
    // Damaged parts: bytes flipped inside the compressed sheet and shared strings.
    auto damaged = [&](const QString& part, const QString& name) {
        // 300 rows make each damaged part's compressed data exceed 400 bytes, so the flipped bytes
        // fall inside it.
        const QString good = writeWorkbook(numbered(300));
        ZipArchive zip(good);
        QList<std::pair<QString, QByteArray>> parts;
        for (const QString& entry : zip.entryNames())
            parts.append({entry, zip.readEntry(entry)});
        const QString path = file(name);
        EXPECT_TRUE(writeZipFile(path, parts));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // The entry's local header, then its compressed bytes.
        const QByteArray signature("PK\x03\x04", 4);
        qsizetype at = -1;
        // Walks the zip's local file headers. Name length is at offset 26, extra length at 28,
        // compressed size at 18, little-endian, and the name starts at 30.
        for (qsizetype h = bytes.indexOf(signature); h >= 0; h = bytes.indexOf(signature, h + 4)) {
            const auto u16 = [&](qsizetype o) { return int(quint8(bytes[o])) | int(quint8(bytes[o + 1])) << 8; };
            const int nameLength = u16(h + 26);
            if (bytes.mid(h + 30, nameLength) == part.toUtf8()) {
                const qint64 compressed = u16(h + 18) | qint64(u16(h + 20)) << 16;
                EXPECT_GT(compressed, 400);
                // The middle of the entry's compressed data.
                at = h + 30 + nameLength + u16(h + 28) + compressed / 2;
                break;
            }
        }
        EXPECT_GE(at, 0);
        // Flips bits in 60 bytes, so the part no longer inflates to valid XML.
        for (int k = 0; k < 60; ++k)
            bytes[at + k] = char(bytes[at + k] ^ 0x5a);
        f.seek(0);
        f.write(bytes);
        return path;
    };
    // Texts longer than a cell may be: a shared string, an inline cell, a shared string of 40 MB.
    const QByteArray row1 = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Sorszám</t></is></c>"
                            "<c r=\"CG1\" t=\"inlineStr\"><is><t>Nettó</t></is></c></row>";
    auto longText = [&](const QString& name, qsizetype length, bool shared) {
        const QByteArray text(length, 'x');
        const QByteArray row2 = shared ? QByteArray("<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>")
                                       : "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
        EXPECT_TRUE(writeRawWorkbook(file(name), row1 + row2, shared ? QByteArray("<si><t>" + text + "</t></si>") : QByteArray()));
        return file(name);
    };

    // 32768 is one past the cell limit given in the reasons. The 40 MB shared string is refused
    // with the same message.
    const struct {
        QString path, reason;
    } cases[] = {
        {file(u"prices.xlsx"_s),
         u"The sheet \"Sheet1\" is not in the import layout: its rows end at column 3, before the net price column (85)."_s},
        {file(u"wide.xlsx"_s),
         u"The sheet \"Sheet1\" is not in the import layout: no row has a manufacturer (column 7), a product number "
         "(column 15) and a name (column 19)."_s},
        {damaged(u"xl/worksheets/sheet1.xml"_s, u"sheet.xlsm"_s), u"xl/worksheets/sheet1.xml"_s},
        {damaged(u"xl/sharedStrings.xml"_s, u"strings.xlsm"_s), u"xl/sharedStrings.xml"_s},
        {longText(u"shared.xlsx"_s, 32768, true),
         u"The workbook part xl/sharedStrings.xml holds a text longer than a cell may be (32767 characters)"_s},
        {longText(u"cell.xlsx"_s, 32768, false),
         u"The workbook part xl/worksheets/sheet1.xml holds a text longer than a cell may be (32767 characters)"_s},
        {longText(u"huge.xlsx"_s, 40 * 1024 * 1024, true),
         u"The workbook part xl/sharedStrings.xml holds a text longer than a cell may be (32767 characters)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ImportOutcome outcome = runImport(c.path);
        EXPECT_EQ(outcome.status, ImportOutcome::Status::Unreadable);
        EXPECT_TRUE(outcome.error.contains(c.reason)) << outcome.error.toStdString();
        // The message names the file first, then the reason.
        EXPECT_TRUE(prompter.messages.last().startsWith(u"The file can't be imported, nothing was changed:\r\r"_s + c.path));
        EXPECT_TRUE(prompter.questions.isEmpty());
        EXPECT_EQ(checksum(), before);
    }
}

// Every value a row writes is checked against its column, not only the product row: a row
// with a value that does not fit is refused whole. With "Truncate table?" answered Yes and not
// one row to import, nothing is emptied.
TEST_F(ImportTest, ARowWithAValueThatDoesNotFitAnywhereIsRefusedWhole)
{
    db->loadDemo();
    const QString before = checksum();
    const QString longLevel(300, QLatin1Char('k'));
    const QString eighty(80, QLatin1Char('9'));
    const struct {
        QString reason;
        std::function<void(Product&)> change;
    } cases[] = {
        {u"column 7: A gyarto legfeljebb 255 karakter lehet (most 300)."_s,
         [](Product& p) { p.maker = QString(300, QLatin1Char('m')); }},
        {u"column 118, level 2: A cat_category_name legfeljebb 255 karakter lehet (most 300)."_s,
         [&](Product& p) { p.categories = u"Laptop/"_s + longLevel; }},
        {u"column 142: A fix ár (HU) egész része legfeljebb 15 jegyű lehet (most „"_s + eighty.left(40) + u"…”)."_s, [&](Product& p) { p.fixedHu = eighty; }},
        {u"column 142: A fix ár (HU) csak szám lehet (most „inf”)."_s, [](Product& p) { p.fixedHu = u"inf"_s; }},
        {u"column 85: A nettó darabár nem lehet negatív (most „-5000”)."_s, [](Product& p) { p.net = -5000; }},
        {u"column 60: A forditas legfeljebb 65535 bájt lehet (most 90000 bájt)."_s,
         [](Product& p) { p.specialSk = QString(30000, QChar(0x20AC)); }}, // three bytes each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        // Each case changes only row 101 and imports it alone.
        Product row = three[0];
        c.change(row);
        prompter.answerYes();
        const ImportOutcome outcome = runImport(writeWorkbook({row}));
        EXPECT_EQ(outcome.status, ImportOutcome::Status::Finished);
        EXPECT_EQ(outcome.imported, 0);
        // Yes was answered, but with no row to import nothing is emptied.
        EXPECT_FALSE(outcome.truncated);
        EXPECT_EQ(outcome.refusals, QStringList{u"Row 2, "_s + c.reason});
        EXPECT_TRUE(log().filter(u"ERROR - "_s).value(0).startsWith(u"ERROR - Row 2, "_s + c.reason));
        EXPECT_EQ(prompter.messages.last(), u"Importer finished!\r\r1 of 1 rows were not imported:\rRow 2, "_s + c.reason
                                                + u"\r\rNo row could be imported, so the tables were not emptied."_s);
        EXPECT_EQ(checksum(), before);
    }
}
