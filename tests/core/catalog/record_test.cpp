/*
 * Exercises the product record layer against a test database. It covers new-record defaults,
 * loading a stored product with its fixed price, currency and stock rows, and cloning under the
 * temporary key in ctx->unique_id with copies of the companion rows. It also covers Add and Edit
 * saves with their per-column conversions and quoting, refused or failed saves that leave the
 * tables unchanged, deletes that roll back as a whole, and category levels. Each test starts from
 * the fixture's SetUp. Many tests seed rows with storeProduct and then read results back through
 * raw SQL via scalar or s.
 */
#include "core/base/conventions.h"
#include "core/catalog/record.h"
#include "core/catalog/recorddelete.h"
#include "core/catalog/recordsave.h"
#include "core/db/connection.h"
#include "core/specs/renderings.h"
#include "core/specs/templates.h"
#include "support/testdb.h"

#include <functional>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Texts that would end or change a statement if they were pasted into it.
const QStringList kHostile{
    u"O'Brien \\' ; DROP TABLE laptop_adatbazis; --"_s,
    u"back\\slash \\\\ \"quoted\" `tick` %_ \r\n tab\t"_s,
    u"ünnepi árvíztűrő ő ű € 😀"_s,
};

} // namespace

// The fixture sets the temporary key used by clone, companion-row and close helpers, and gives
// each test a Query over the shared connection.
class RecordTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // underKey and form() both use the literal -4242, so they must change together with this
        // value.
        ctx->unique_id = -4242;
        query = std::make_unique<Query>(*ctx->connection());
    }
    QString scalar(const QString& sql) { return db->scalar(sql); }
    // Returns std::string so that gtest failure output shows the text readably.
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    // A stored product with side rows of every kind.
    void storeProduct()
    {
        // Stores product 7 with sorszam 0100, one row each in fix_arak, product_valuta and
        // product_raktaron, two categories, one extra text, one module, one custom field and two
        // blogs, all with type id 0. Inside the SQL, '' stores an apostrophe and the doubled
        // backslash stores one backslash, which is the text the clone test expects back.
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, nagyraktar, gyarto, nev, processzor, status, published, special, "
                 "tobbletnyeresegek, kedvezmenyek) VALUES ('7', '0100', 'ipon', 'Norvik', 'Arvel', "
                 "'Talvia|Core i5|2.5GHz|3.1GHz|2|3MB', 'elérhetõ', '1', '0', '1|2|3', '0|0|0');"
                 "INSERT INTO fix_arak VALUES ('', '7', '0', '100', '200', '300');"
                 "INSERT INTO product_valuta VALUES ('', '0', '7', 'HUF');"
                 "INSERT INTO product_raktaron VALUES ('', '0', '7');"
                 "INSERT INTO product_categories VALUES ('', '0', '7', '11'), ('', '0', '7', '12');"
                 "INSERT INTO extra_jellemzo VALUES ('', 'HU', 'it''s \\\\ special', '0', '7');"
                 "INSERT INTO modules VALUES ('', 'top', 'Box ''1''', '1', 'text; DROP \\\\', '0', '7');"
                 "INSERT INTO product_custom_fields VALUES ('', '5', '0', 'szín', '7', 'hu');"
                 "INSERT INTO product_blogs VALUES ('', '3', '0', '7', 'Blog one'), ('', '4', '0', '7', 'Blog ''two''');"_s);
    }
    QString underKey(const QString& table, const QString& column)
    {
        // Table and column are placed into the statement text as they are, so only the fixed names
        // used by the tests belong here.
        return scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + column + u"='-4242';"_s);
    }
    // Builds a minimal record that the save accepts. It has a status, zeroed pipe-separated
    // triples, no publish, special or stock flags, currency EUR, and the temporary key as its id.
    Record form()
    {
        Record r;
        r.id = u"-4242"_s;
        r.sorszam = u"0815"_s;
        r.status = u"elérhetõ"_s;
        r.tobbletnyeresegek = u"0|0|0"_s;
        r.kedvezmenyek = u"0|0|0"_s;
        r.fix_ar = u"0|0|0"_s;
        r.publish = u"0"_s;
        r.onspecial = u"0"_s;
        r.raktaron = u"0"_s;
        r.valuta = u"EUR"_s;
        return r;
    }
    std::unique_ptr<Query> query;
};

TEST_F(RecordTest, NewRecordDefaults)
{
    // A new record starts with sorszam "0000", "0|0|0" triples, nagyraktar "0", EUR and an empty
    // id. The id stays empty until a save assigns one.
    const Record r = NewRecord(*ctx);
    EXPECT_EQ(r.sorszam.toStdString(), "0000");
    EXPECT_EQ(r.status.toStdString(), "elérhetõ");
    EXPECT_EQ(r.billentyuzet.toStdString(), "magyar");
    EXPECT_EQ(r.valuta.toStdString(), "EUR");
    EXPECT_EQ(r.fix_ar.toStdString(), "0|0|0");
    EXPECT_EQ(r.kedvezmenyek.toStdString(), "0|0|0");
    EXPECT_EQ(r.nagyraktar.toStdString(), "0");
    EXPECT_TRUE(r.id.isEmpty());
    EXPECT_TRUE(r.gyarto.isEmpty());
}

TEST_F(RecordTest, EditRecordReadsRowAndSideValues)
{
    storeProduct();
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam) VALUES ('8', '0101');"_s);
    Record r;
    // Loading product 7 fills fix_ar as the hu|sk|cz prices joined with pipes, valuta from
    // product_valuta, and raktaron "1" because a product_raktaron row exists.
    ASSERT_TRUE(EditRecord(*query, prompter, u"7"_s, r));
    EXPECT_EQ(r.id.toStdString(), "7");
    EXPECT_EQ(r.nagyraktar.toStdString(), "ipon");
    EXPECT_EQ(r.publish.toStdString(), "1");
    EXPECT_EQ(r.onspecial.toStdString(), "0");
    EXPECT_EQ(r.fix_ar.toStdString(), "100|200|300");
    EXPECT_EQ(r.valuta.toStdString(), "HUF");
    EXPECT_EQ(r.raktaron.toStdString(), "1");

    // Without side rows: the defaults.
    Record bare;
    // Product 8 has no side rows, so the loaded record keeps the defaults "0|0|0", EUR and "0".
    ASSERT_TRUE(EditRecord(*query, prompter, u"8"_s, bare));
    EXPECT_EQ(bare.fix_ar.toStdString(), "0|0|0");
    EXPECT_EQ(bare.valuta.toStdString(), "EUR");
    EXPECT_EQ(bare.raktaron.toStdString(), "0");
    // A missing id returns false without prompting any message, as the next check confirms.
    EXPECT_FALSE(EditRecord(*query, prompter, u"99"_s, bare));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();

    // The field names of the columns reach the same members.
    EXPECT_EQ(r.field(u"3G"_s), &r.haromg);
    EXPECT_EQ(r.field(u"express_card"_s), &r.expresscard);
    EXPECT_EQ(r.field(u"published"_s), &r.publish);
    EXPECT_EQ(r.field(u"nonsense"_s), nullptr);
    // 42 columns, the same width as the rows the product source returns.
    EXPECT_EQ(recordColumns().size(), 42);
}

TEST_F(RecordTest, CloneCopiesCompanionRowsAndSaveMovesThemAll)
{
    storeProduct();
    Record r;
    // The clone takes product 7's values but uses the temporary key as its id and draws a new
    // sorszam different from 0100.
    ASSERT_TRUE(CloneRecord(*ctx, *query, u"7"_s, r));
    EXPECT_EQ(r.id.toStdString(), "-4242");
    EXPECT_FALSE(r.sorszam.isEmpty());
    EXPECT_NE(r.sorszam.toStdString(), "0100");
    // Copies product 7's companion rows under the temporary key. The counts match what
    // storeProduct stored: 2 categories, 1 extra text, 1 module, 1 custom field and 2 blogs.
    CreateDummyCompanionRows(*query, prompter, u"7"_s, ctx->unique_id);
    EXPECT_EQ(underKey(u"product_categories"_s, u"prod_cat_product_id"_s).toStdString(), "2");
    EXPECT_EQ(underKey(u"extra_jellemzo"_s, u"ex_product_id"_s).toStdString(), "1");
    EXPECT_EQ(underKey(u"modules"_s, u"mod_product_id"_s).toStdString(), "1");
    EXPECT_EQ(underKey(u"product_custom_fields"_s, u"pcf_product_id"_s).toStdString(), "1");
    EXPECT_EQ(underKey(u"product_blogs"_s, u"prod_blog_product_id"_s).toStdString(), "2");
    // Texts with apostrophes and backslashes are copied as they were.
    EXPECT_EQ(s(u"SELECT ex_text FROM extra_jellemzo WHERE ex_product_id='-4242';"_s), "it's \\ special");
    EXPECT_EQ(s(u"SELECT CONCAT(mod_box_caption, '/', mod_text) FROM modules WHERE mod_product_id='-4242';"_s),
              "Box '1'/text; DROP \\");
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(prod_blog_title ORDER BY prod_blog_id) FROM product_blogs WHERE prod_blog_product_id='-4242';"_s),
              "Blog one,Blog 'two'");

    // readableRecord turns the stored spec texts into editor form before saving. The Add gets id
    // 8, the next id after the explicitly inserted 7.
    const SaveOutcome out = SaveRecord(*ctx, *query, readableRecord(r), CategoryChoice{}, SaveMode::Add);
    ASSERT_TRUE(out.saved()) << prompter.messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(out.id.toStdString(), "8");
    // The editor shows the stored spec texts readable and the save turns them back.
    EXPECT_EQ(s(u"SELECT processzor FROM laptop_adatbazis WHERE id='8';"_s),
              Template_Processzor(Build_Processzor(scalar(u"SELECT processzor FROM laptop_adatbazis WHERE id='7';"_s))).toStdString());
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id='8';"_s), "Arvel");
    // After the Add, nothing is left under the temporary key, and each table has as many rows
    // under 8 as under 7, so the rows were moved rather than copied a second time.
    for (const auto& [table, column] : std::initializer_list<std::pair<QString, QString>>{
             {u"product_categories"_s, u"prod_cat_product_id"_s}, {u"extra_jellemzo"_s, u"ex_product_id"_s},
             {u"modules"_s, u"mod_product_id"_s}, {u"product_custom_fields"_s, u"pcf_product_id"_s},
             {u"product_blogs"_s, u"prod_blog_product_id"_s}}) {
        EXPECT_EQ(underKey(table, column).toStdString(), "0") << table.toStdString();
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + column + u"='8';"_s),
                  scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + column + u"='7';"_s))
            << table.toStdString();
    }
    // Fixed prices, currency and stock reach the new product through the record's fields, and the
    // Add writes one a_betu row for it.
    EXPECT_EQ(s(u"SELECT CONCAT(fix_ar_hu, '|', fix_ar_sk, '|', fix_ar_cz) FROM fix_arak WHERE fix_product_id='8';"_s),
              "100|200|300");
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id='8';"_s), "HUF");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='8';"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id='8';"_s), "1");
}

TEST_F(RecordTest, CloseWithoutSavingLeavesNothingUnderTheKey)
{
    storeProduct();
    CreateDummyCompanionRows(*query, prompter, u"7"_s, ctx->unique_id);
    // These rows are added straight under the temporary key to show that the close also reaches
    // tables the clone does not fill.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'x', '0', 'y', '0', '-4242');"
             "INSERT INTO jellemzok (jell_gep_id, jell_title) VALUES ('-4242', 'x');"_s);
    // Closing without saving deletes every row keyed by the temporary key across the companion
    // tables.
    DeleteWithId(*query, prompter, ctx->unique_id);
    EXPECT_TRUE(prompter.messages.isEmpty());
    for (const auto& [table, column] : std::initializer_list<std::pair<QString, QString>>{
             {u"product_categories"_s, u"prod_cat_product_id"_s}, {u"extra_jellemzo"_s, u"ex_product_id"_s},
             {u"modules"_s, u"mod_product_id"_s}, {u"modules_hu"_s, u"mod_product_id"_s},
             {u"product_custom_fields"_s, u"pcf_product_id"_s}, {u"product_blogs"_s, u"prod_blog_product_id"_s},
             {u"jellemzok"_s, u"jell_gep_id"_s}})
        EXPECT_EQ(underKey(table, column).toStdString(), "0") << table.toStdString();
    // The source keeps its own rows.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_blogs WHERE prod_blog_product_id='7';"_s), "2");
}

// Each value that recordValues produces for an Add is compared with the conversion its column is
// expected to use.
TEST_F(RecordTest, EveryColumnGoesThroughItsConversion)
{
    Record f = form();
    f.processzor = u"Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"_s;
    f.kijelzo = u"15.6 HD (1366x768) LED"_s;
    f.memoria = u"4GB DDR3 1333MHz"_s;
    f.merevlemez = u"500 GB SATA 5400rpm"_s;
    f.grafikus_kartya = u"nVidia Geforce GT 540M 1GB GDDR3"_s;
    f.akkumulator = u"6 cellás+4 óra"_s;
    f.usb = u"2 x USB 2.0 + USB 3.0"_s;
    f.webkamera = u"1.3 MP"_s;
    // The apostrophes here reach Template_Numbered as double quotes, as the expected case shows.
    f.operacios_rendszer = u"Windows 7 Home Premium 'x64'"_s;
    f.billentyuzet = u"magyar"_s;
    f.wifi = u"802.11 b/g/n"_s;
    f.bluetooth = u"Bluetooth 4.0"_s;
    f.hdmi = u"Van"_s;
    // The expected result is trimmed and has its apostrophe turned into a double quote.
    f.kulonlegessegek = u"  it's ok  "_s;
    f.garancia = u"2 'év'"_s;
    f.extra_mezo = u"'extra'"_s;
    // The expected "1234.50" shows the dot thousands separator dropped and the decimal comma
    // turned into a dot.
    f.netto_darabar = u"1.234,50"_s;
    // Non-numeric text is expected to become "0".
    f.uj_netto_darabar = u"kalkulált"_s;
    // The expected "1.5|0|2000" shows the comma read as a decimal point, the empty middle part
    // becoming 0, and the space inside "2 000" removed.
    f.tobbletnyeresegek = u"1,5|| 2 000"_s;
    f.kedvezmenyek = u"3|4|5"_s;
    f.publish = u"1"_s;
    // A serial number like AKC12 is kept on Add, unlike the all-digit one tried at the end of this
    // test.
    f.sorszam = u"AKC12"_s;

    const QStringList values = recordValues(*ctx, f, SaveMode::Add);
    ASSERT_EQ(values.size(), 42);
    const QStringList& cols = recordColumns();
    // indexOf returns -1 for a name not in recordColumns, so each name used here must be a real
    // column.
    auto at = [&](const char* column) { return values[cols.indexOf(QString::fromLatin1(column))].toStdString(); };
    struct Case {
        const char* column;
        QString expected;
    };
    const std::vector<Case> cases{
        {"processzor", Template_Processzor(f.processzor)},
        {"kijelzo", Template_Kijelzo(f.kijelzo)},
        {"memoria", Template_Memory(f.memoria)},
        {"merevlemez", Template_Merevlemez(f.merevlemez)},
        {"grafikus_kartya", Template_GCard(f.grafikus_kartya)},
        {"akkumulator", Template_Akkumulator(f.akkumulator)},
        {"usb", Template_Numbered(f.usb, 0)},
        {"webkamera", Template_Numbered(f.webkamera, 1)},
        {"operacios_rendszer", Template_Numbered(u"Windows 7 Home Premium \"x64\""_s, 2)},
        {"billentyuzet", Template(f.billentyuzet, 12)},
        {"wifi", Template(f.wifi, 10)},
        {"bluetooth", Template(f.bluetooth, 4)},
        {"hdmi", Template(f.hdmi, 8)},
        {"optikai_meghajto", Template(QString(), 11)},
        {"kulonlegessegek", u"it\"s ok"_s},
        {"garancia", u"2 \"év\""_s},
        {"extra_mezo", u"\"extra\""_s},
        {"netto_darabar", u"1234.50"_s},
        {"uj_netto_darabar", u"0"_s},
        {"tobbletnyeresegek", u"1.5|0|2000"_s},
        {"kedvezmenyek", u"3|4|5"_s},
        {"published", u"1"_s},
        {"special", u"0"_s},
        {"sorszam", u"AKC12"_s},
        {"id", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(c.column), c.expected.toStdString()) << c.column;
    // Guards against the processor case passing only because both sides are empty.
    EXPECT_FALSE(values[cols.indexOf(u"processzor"_s)].isEmpty());

    // An Add with an ordinary serial number draws a new one.
    f.sorszam = u"0815"_s;
    // Index 1 is taken to be sorszam. On Add 0815 is replaced by "0000", while on Edit it is kept.
    EXPECT_EQ(recordValues(*ctx, f, SaveMode::Add)[1].toStdString(), "0000");
    EXPECT_EQ(recordValues(*ctx, f, SaveMode::Edit)[1].toStdString(), "0815");
}

// Each hostile text is saved into twelve free-text fields, read back, then saved again through an
// Edit. The loop adds exactly one product per text.
TEST_F(RecordTest, HostileTextRoundTripsInEveryFreeTextField)
{
    for (const QString& text : kHostile) {
        Record f = form();
        for (const char* column : {"nagyraktar", "beszerzesi_link", "gyarto", "product_number", "tipusmegnevezes", "nev", "tipus",
                                   "kulonlegessegek", "kiegeszitok", "garancia", "extra_mezo", "status"})
            setRecordField(f, QString::fromLatin1(column), text);
        const SaveOutcome out = SaveRecord(*ctx, *query, f, CategoryChoice{}, SaveMode::Add);
        ASSERT_TRUE(out.saved()) << prompter.messages.join(u"\n"_s).toStdString();
        Record back;
        ASSERT_TRUE(EditRecord(*query, prompter, out.id, back));
        // These seven fields come back exactly as typed.
        for (const char* column : {"nagyraktar", "beszerzesi_link", "gyarto", "product_number", "tipusmegnevezes", "nev", "tipus"})
            EXPECT_EQ(back.field(QString::fromLatin1(column))->toStdString(), text.toStdString()) << column;
        // The fields the save passes through MagicQuotes keep everything but the apostrophes.
        for (const char* column : {"kulonlegessegek", "kiegeszitok", "garancia", "extra_mezo", "status"})
            EXPECT_EQ(back.field(QString::fromLatin1(column))->toStdString(), MagicQuotes(text).toStdString()) << column;

        // The same through an Edit.
        Record edit = readableRecord(back);
        // The Edit must also store the text exactly, with "!" appended so that the changed value
        // is visible.
        edit.nev = text + u"!"_s;
        ASSERT_TRUE(SaveRecord(*ctx, *query, edit, CategoryChoice{}, SaveMode::Edit).saved());
        // The id is placed unquoted into the statement, which works because out.id is numeric.
        EXPECT_EQ(scalar(u"SELECT nev FROM laptop_adatbazis WHERE id="_s + out.id).toStdString(), QString(text + u"!"_s).toStdString());
    }
    // Three texts give three products and three a_betu rows, so the Edits added none.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "3");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu;"_s), "3");
}

// Product 3 has no side rows, so the loaded record carries the defaults before the typed values
// are applied.
TEST_F(RecordTest, EditStoresTypedFixedPricesKeepsAMissingCurrencyMissingAndSetsStock)
{
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, status) VALUES ('3', '0003', 'elérhetõ');"_s);
    Record f;
    ASSERT_TRUE(EditRecord(*query, prompter, u"3"_s, f));
    f = readableRecord(f);
    f.fix_ar = u"10|20|30"_s;
    f.raktaron = u"1"_s; // the window ticks "Published" with it, but the save sets it on its own too
    ASSERT_TRUE(SaveRecord(*ctx, *query, f, CategoryChoice{}, SaveMode::Edit).saved());
    // The typed fixed prices are never lost: the product gets its fix_arak row.
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(CONCAT_WS('/', fix_product_type_id, fix_ar_hu, fix_ar_sk, fix_ar_cz)) "
                "FROM fix_arak WHERE fix_product_id='3';"_s),
              "0/10/20/30");
    // The loaded record carries the default EUR, yet the Edit writes no product_valuta row.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_valuta;"_s), "0");
    // Ticking raktaron alone is enough for the save to set published to 1 and to add a stock row
    // with type id 0.
    EXPECT_EQ(s(u"SELECT published FROM laptop_adatbazis WHERE id=3;"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='3' AND prod_rak_product_type_id='0';"_s), "1");
    // Saving the same record again must not duplicate the stock row, and the a_betu count stays at
    // one.
    ASSERT_TRUE(SaveRecord(*ctx, *query, f, CategoryChoice{}, SaveMode::Edit).saved());
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron;"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu;"_s), "1");
    // Unticking "Raktáron" leaves "Published" ticked in the window.
    f.raktaron = u"0"_s;
    f.publish = u"1"_s;
    // With raktaron unticked, the save removes the stock row, and published stays 1 because the
    // record still has it ticked.
    ASSERT_TRUE(SaveRecord(*ctx, *query, f, CategoryChoice{}, SaveMode::Edit).saved());
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron;"_s), "0");
    EXPECT_EQ(s(u"SELECT published FROM laptop_adatbazis WHERE id=3;"_s), "1");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

// Each case changes the form or the schema, then checks the outcome status, the single prompted
// message, and that laptop_adatbazis, a_betu and fix_arak are unchanged.
TEST_F(RecordTest, RefusedAndFailedSavesWriteNothing)
{
    struct Case {
        const char* name;
        std::function<void(Record&)> change;
        std::function<void()> breakDb;
        SaveMode mode;
        SaveOutcome::Status status;
        QString messageStart;
        QString messageEnd;
    };
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, status) VALUES ('3', '0003', 'elérhetõ');"_s);
    // The schema changes made by breakDb are never undone, so the two failing cases come last. The
    // UPDATE case runs with the extra column from the INSERT case still in place.
    const std::vector<Case> cases{
        {"no status", [](Record& r) { r.status.clear(); }, [] {}, SaveMode::Add, SaveOutcome::Status::Refused,
         u"No status is chosen"_s, QString()},
        {"too long", [](Record& r) { r.gyarto = QString(300, QLatin1Char('x')); }, [] {}, SaveMode::Add,
         SaveOutcome::Status::Refused, u"A gyártó legfeljebb 255"_s, QString()},
        {"long currency", [](Record& r) { r.valuta = QString(40, QLatin1Char('E')); }, [] {}, SaveMode::Edit,
         SaveOutcome::Status::Refused, u"A valuta"_s, QString()},
        {"insert fails", [](Record&) {}, [this] { db->exec(u"ALTER TABLE laptop_adatbazis ADD COLUMN spare INT;"_s); },
         SaveMode::Add, SaveOutcome::Status::Failed, u"Error in Query: \r\rINSERT INTO laptop_adatbazis VALUES ("_s, QString()},
        {"update fails", [](Record&) {}, [this] { db->exec(u"ALTER TABLE laptop_adatbazis DROP COLUMN extra_mezo;"_s); },
         SaveMode::Edit, SaveOutcome::Status::Failed, u"Error in Query: \r\rUPDATE laptop_adatbazis SET "_s,
         u"\r\rError in updating record."_s},
    };
    for (const Case& c : cases) {
        prompter.messages.clear();
        Record f = form();
        // Edit cases target the stored row 3, while Add cases use the temporary key.
        f.id = c.mode == SaveMode::Edit ? u"3"_s : u"-4242"_s;
        f.nev = u"changed"_s;
        c.change(f);
        c.breakDb();
        const SaveOutcome out = SaveRecord(*ctx, *query, f, CategoryChoice{}, c.mode);
        EXPECT_EQ(int(out.status), int(c.status)) << c.name;
        ASSERT_EQ(prompter.messages.size(), 1) << c.name;
        EXPECT_TRUE(prompter.messages[0].startsWith(c.messageStart)) << c.name << ": " << prompter.messages[0].toStdString();
        EXPECT_TRUE(prompter.messages[0].endsWith(c.messageEnd)) << c.name;
        // Only the seeded row 3 remains in every case, so a refused or failed save adds no
        // product.
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "1") << c.name;
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu;"_s), "0") << c.name;
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM fix_arak;"_s), "0") << c.name;
    }
}

// The delete empties the product row and the side tables listed below, but leaves a_betu and
// product_blogs alone.
TEST_F(RecordTest, DeleteCleansTheSideTablesItNames)
{
    storeProduct();
    db->exec(u"INSERT INTO extra_jellemzok VALUES ('', 'HU', 'x', '0', '7');"
             "INSERT INTO a_betu VALUES ('', '7');"_s);
    ASSERT_TRUE(DeleteRecord(*query, prompter, u"7"_s));
    EXPECT_TRUE(prompter.messages.isEmpty());
    for (const char* sql : {"SELECT COUNT(*) FROM laptop_adatbazis", "SELECT COUNT(*) FROM product_categories",
                            "SELECT COUNT(*) FROM fix_arak", "SELECT COUNT(*) FROM product_valuta",
                            "SELECT COUNT(*) FROM product_raktaron", "SELECT COUNT(*) FROM extra_jellemzok",
                            "SELECT COUNT(*) FROM modules"})
        EXPECT_EQ(s(QString::fromLatin1(sql)), "0") << sql;
    // Tables the command does not touch.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu;"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_blogs;"_s), "2");
}

TEST_F(RecordTest, AFailedSideTableTakesTheWholeDeleteBack)
{
    storeProduct();
    // Renaming modules makes its delete fail partway through the sequence.
    db->exec(u"ALTER TABLE modules RENAME TO modules_away;"_s);
    EXPECT_FALSE(DeleteRecord(*query, prompter, u"7"_s));
    ASSERT_EQ(prompter.messages.size(), 1);
    // The message starts with the failed statement and ends with the table-specific text.
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rDELETE FROM modules WHERE mod_product_type_id='0' AND mod_product_id='7';"_s));
    EXPECT_TRUE(prompter.messages[0].endsWith(u"\r\rCouldn't delete modules"_s));
    // The product and the rows deleted before the failure are all back.
    for (const char* table : {"laptop_adatbazis", "fix_arak", "product_valuta", "product_raktaron"})
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM "_s + QLatin1String(table) + u";"_s), "1") << table;
    // Both category rows are back, which shows the deletes made before the failure were rolled
    // back.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_categories;"_s), "2");
    db->exec(u"ALTER TABLE modules_away RENAME TO modules;"_s);

    // The product row itself cannot be deleted.
    prompter.messages.clear();
    db->exec(u"ALTER TABLE laptop_adatbazis RENAME TO laptop_away;"_s);
    // No product 8 exists, but with the main table renamed the delete reports its own retry
    // message instead.
    EXPECT_FALSE(DeleteRecord(*query, prompter, u"8"_s));
    EXPECT_EQ(prompter.messages, QStringList{u"Couldn't delete record with id: 8\r\rTry again later..."_s});
}

TEST_F(RecordTest, DeleteAllEmptiesProductsAndTheirSideRows)
{
    storeProduct();
    // This category row has type id 1, unlike storeProduct's rows with type 0.
    db->exec(u"INSERT INTO product_categories VALUES ('', '1', '7', '11');"_s);
    ASSERT_TRUE(DeleteAllRecords(*query, prompter));
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");
    // The type-1 category row survives, and product_valuta keeps its row, so DeleteAll does not
    // clear every side table.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_categories;"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM fix_arak;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM modules;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_valuta;"_s), "1");

    // A failure takes all of it back.
    storeProduct();
    // Renaming this table makes the delete-all fail after other tables may already have been
    // emptied.
    db->exec(u"ALTER TABLE extra_jellemzok RENAME TO extra_jellemzok_away;"_s);
    EXPECT_FALSE(DeleteAllRecords(*query, prompter));
    EXPECT_TRUE(prompter.messages.last().endsWith(u"\r\rCouldn't delete assigned extra jellemzok!"_s));
    // These counts of one show that the whole delete-all was rolled back.
    for (const char* table : {"laptop_adatbazis", "fix_arak", "product_raktaron"})
        EXPECT_EQ(s(u"SELECT COUNT(*) FROM "_s + QLatin1String(table) + u";"_s), "1") << table;
    db->exec(u"ALTER TABLE extra_jellemzok_away RENAME TO extra_jellemzok;"_s);
}

TEST_F(RecordTest, AProductAddedAfterDeleteAllStartsWithoutRowsOfOldProducts)
{
    // Product 7 with rows in every side table, and product 9, deleted earlier, whose blogs,
    // custom fields, texts, markers and site modules the delete left behind.
    storeProduct();
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, status) VALUES ('9', '0109', 'elérhetõ');"
             "INSERT INTO modules_hu VALUES ('', 'top', 'Box', '1', 'text', '0', '7'), ('', 'top', 'Box', '1', 'x', '0', '9');"
             "INSERT INTO a_betu VALUES ('', '7'), ('', '9');"
             "INSERT INTO jellemzok VALUES ('', '7', 'all', '0', '0', 'Title', 'Value');"
             "INSERT INTO product_blogs VALUES ('', '3', '0', '9', 'Blog');"
             "INSERT INTO product_custom_fields VALUES ('', '5', '0', 'szín', '9', 'hu');"
             "INSERT INTO extra_jellemzo VALUES ('', 'hu', 'text', '0', '9');"_s);
    // Deleting product 9 and then everything leaves behind rows keyed by 7 and 9 in the tables
    // these deletes do not clear.
    ASSERT_TRUE(DeleteRecord(*query, prompter, u"9"_s));
    ASSERT_TRUE(DeleteAllRecords(*query, prompter));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");

    const SaveOutcome out = SaveRecord(*ctx, *query, form(), CategoryChoice{}, SaveMode::Add);
    ASSERT_TRUE(out.saved()) << prompter.messages.join(u"\n"_s).toStdString();
    // The new product gets id 10, so ids are not reused after the table is emptied.
    EXPECT_EQ(out.id.toStdString(), "10");
    // None of the leftover rows may sit under the new product's id.
    for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
             {"product_categories", "prod_cat_product_id"}, {"product_blogs", "prod_blog_product_id"},
             {"product_custom_fields", "pcf_product_id"}, {"extra_jellemzo", "ex_product_id"},
             {"extra_jellemzok", "ex_product_id"}, {"modules", "mod_product_id"}, {"modules_hu", "mod_product_id"},
             {"jellemzok", "jell_gep_id"}})
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM %1 WHERE %2='%3';"_s.arg(QLatin1String(table), QLatin1String(column), out.id)),
                  u"0"_s)
            << table;
    // Only the new product's own A marker.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id='%1';"_s.arg(out.id)), u"1"_s);
}

TEST_F(RecordTest, CategoryLevelsAreStoredAndReadBack)
{
    // Seeds the three category levels plus category 4, named "Laptop AKCIÓ".
    db->exec(u"INSERT INTO categories VALUES ('1', 'Laptop', '0', '-1'), ('2', 'Norvik', '1', '1'), "
             "('3', 'Norvik Arvel', '2', '2'), ('4', 'Laptop AKCIÓ', '0', '-1');"
             "INSERT INTO laptop_adatbazis (id, sorszam, status) VALUES ('5', '0005', 'elérhetõ');"_s);
    // With the fourth member true, the stored ids must include 4 as well as the three chosen
    // levels.
    CategoryChoice choice{u"Laptop"_s, u"Norvik"_s, u"Norvik Arvel"_s, true};
    // A second level left at "Select" makes the choice incomplete.
    EXPECT_FALSE((CategoryChoice{u"Laptop"_s, u"Select"_s, u"x"_s, false}).complete());
    ASSERT_TRUE(FixCategoryAssociations(*ctx, *query, u"5"_s, choice));
    EXPECT_EQ(prompter.messages.last().toStdString(), "Association FIX Completed");
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(prod_cat_category_id ORDER BY prod_cat_id) FROM product_categories "
                "WHERE prod_cat_product_id='5' AND prod_cat_category_id IN ('1','2','3','4');"_s),
              "1,2,3,4");
    // Reading the choice back returns the level names, not the ids.
    const CategoryChoice back = LoadCategoryChoice(*query, prompter, u"5"_s);
    EXPECT_EQ(back.first.toStdString(), "Laptop");
    EXPECT_EQ(back.second.toStdString(), "Norvik");
    EXPECT_EQ(back.third.toStdString(), "Norvik Arvel");

    // A level that does not exist: the message, and the product's categories are gone.
    prompter.messages.clear();
    // An unknown second level returns false with exactly one message naming that level.
    EXPECT_FALSE(FixCategoryAssociations(*ctx, *query, u"5"_s, {u"Laptop"_s, u"Nincs"_s, u"Norvik Arvel"_s, false}));
    EXPECT_EQ(prompter.messages, QStringList{u"Can't find Second LEVEL Category ID"_s});
}
