/*
 * Runs the tool's clone, add, edit, delete and delete-all commands and checks the stored rows
 * afterwards. SetUp gives product 4 a fixed price row, a currency row, a module and a blog row.
 * run() puts the application directory's arguments in front of each command and can feed text to
 * stdin; s() returns a query's single value as a std::string for comparison. Values typed with
 * --set are checked before anything is written: a refused value exits 1 and leaves the rows as
 * they were, while an unknown or forbidden field exits 2. A confirmation exits 3 unless --yes
 * comes before the command.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class RecordCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // processzor holds six pipe-separated parts, so clone and edit can be shown to keep it
        // unchanged.
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, processzor, status) VALUES "
                 "('4', '0004', 'Norvik', 'Arvel 15', 'Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB', 'elérhetõ');"
                 "INSERT INTO fix_arak VALUES ('', '4', '0', '1', '2', '3');"
                 "INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"
                 "INSERT INTO modules VALUES ('', 'top', 'Box', '1', 'Module text', '0', '4');"
                 "INSERT INTO product_blogs VALUES ('', '3', '0', '4', 'Blog');"_s);
        dir = std::make_unique<AppDir>(db->settings());
    }
    // input is empty by default, and no test here passes any.
    CliResult run(const QStringList& args, const QByteArray& input = {}) { return runCli(dir->args() + args, input); }
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    std::unique_ptr<AppDir> dir;
};

TEST_F(RecordCliTest, CloneCarriesCompanionRowsAndLeavesNothingUnderTheKey)
{
    // The copy gets the next id, 5, printed alone on stdout, along with the same fields and copies
    // of product 4's modules, product_blogs and fix_arak rows.
    CliResult r = run({u"clone"_s, u"4"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "5\n");
    EXPECT_EQ(s(u"SELECT CONCAT(gyarto, '/', nev, '/', processzor) FROM laptop_adatbazis WHERE id=5;"_s),
              "Norvik/Arvel 15/Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB");
    EXPECT_EQ(s(u"SELECT mod_text FROM modules WHERE mod_product_id='5';"_s), "Module text");
    EXPECT_EQ(s(u"SELECT prod_blog_title FROM product_blogs WHERE prod_blog_product_id='5';"_s), "Blog");
    EXPECT_EQ(s(u"SELECT CONCAT(fix_ar_hu, fix_ar_sk, fix_ar_cz) FROM fix_arak WHERE fix_product_id='5';"_s), "123");
    // After the clone, no modules or product_blogs row may remain with a negative product id.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM modules WHERE mod_product_id < 0;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_blogs WHERE prod_blog_product_id < 0;"_s), "0");
    // Cloning an id with no product exits 1.
    EXPECT_EQ(run({u"clone"_s, u"77"_s}).status, 1);
}

TEST_F(RecordCliTest, AddAndEditTakeTypedTexts)
{
    // The values exercise quoting and parsing: the quote and backslash in gyarto are stored as
    // typed, 1 234,5 becomes 1234.5, the apostrophe in kulonlegessegek is stored as a double
    // quote, and valuta is trimmed and upper-cased to HUF.
    CliResult r = run({u"add"_s, u"--set"_s, u"gyarto=O'Neil \\ Co"_s, u"--set"_s, u"netto_darabar=1 234,5"_s,
                       u"--set"_s, u"memoria=4GB DDR3 1333MHz"_s, u"--set"_s, u"valuta= huf "_s, u"--set"_s,
                       u"kulonlegessegek=it's"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "5\n");
    // Fields that were not set still get values: status becomes elérhetõ and billentyuzet is not
    // empty, and the new product gets one a_betu row.
    EXPECT_EQ(s(u"SELECT CONCAT_WS('/', gyarto, netto_darabar, kulonlegessegek, status, billentyuzet <> '') "
                "FROM laptop_adatbazis WHERE id=5;"_s),
              "O'Neil \\ Co/1234.5/it\"s/elérhetõ/1");
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id='5';"_s), "HUF");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id='5';"_s), "1");

    // fix_ar takes hu|sk|cz and updates the three fix_arak columns, while fields that were not
    // set, such as processzor, keep their values.
    r = run({u"edit"_s, u"4"_s, u"--set"_s, u"nev=Arvel 17"_s, u"--set"_s, u"fix_ar=9|8|7"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "4\n");
    EXPECT_EQ(s(u"SELECT CONCAT(nev, '/', processzor) FROM laptop_adatbazis WHERE id=4;"_s),
              "Arvel 17/Intel|Core i5-2410M|2.30GHz|2.90GHz|2|3MB");
    EXPECT_EQ(s(u"SELECT CONCAT(fix_ar_hu, fix_ar_sk, fix_ar_cz) FROM fix_arak WHERE fix_product_id='4';"_s), "987");

    // A text too long for its column is refused with its message; nothing changes.
    r = run({u"edit"_s, u"4"_s, u"--set"_s, u"gyarto="_s + QString(300, QLatin1Char('x'))});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"legfeljebb 255"_s)) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT gyarto FROM laptop_adatbazis WHERE id=4;"_s), "Norvik");

    // Setting an unknown field or id is a usage error; a product id that is not a number exits 1.
    EXPECT_EQ(run({u"edit"_s, u"4"_s, u"--set"_s, u"bogus=1"_s}).status, 2);
    EXPECT_EQ(run({u"edit"_s, u"4"_s, u"--set"_s, u"id=1"_s}).status, 2);
    EXPECT_EQ(run({u"edit"_s, u"4x"_s, u"--set"_s, u"nev=x"_s}).status, 1);
}

TEST_F(RecordCliTest, DeleteAsksAndCleansUp)
{
    // Without a terminal the question needs --yes.
    EXPECT_EQ(run({u"delete"_s, u"4"_s}).status, 3);
    // The exit 3 removed nothing.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "1");
    // --yes is a global option and goes before the command name.
    CliResult r = run({u"--yes"_s, u"delete"_s, u"4"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");
    // The product's fix_arak and modules rows are removed with it, while the blog row count is
    // expected to stay 1.
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM fix_arak;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM modules;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_blogs;"_s), "1");
    // The product is already gone, so a second delete exits 1.
    EXPECT_EQ(run({u"--yes"_s, u"delete"_s, u"4"_s}).status, 1);
}

TEST_F(RecordCliTest, DeleteAllEmptiesTheTable)
{
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam) VALUES ('6', '0006');"_s);
    // Without --yes the confirmation cannot be given, so the command exits 3.
    EXPECT_EQ(run({u"delete-all"_s, u"4,6"_s}).status, 3);
    // A list with an id that is not one (a missing product, an empty piece) is refused whole.
    for (const char* ids : {"4,99", "4,,6", "4,6,", ",4", "4, ,6"}) {
        // Each bad list is refused before the truncation step, as the absent Truncate DB message
        // shows; for 4,,6 the empty piece is named as "".
        const CliResult refused = run({u"--yes"_s, u"delete-all"_s, QLatin1String(ids)});
        EXPECT_EQ(refused.status, 1) << ids;
        EXPECT_FALSE(refused.err.contains(u"Truncate DB"_s)) << ids;
    }
    EXPECT_TRUE(run({u"--yes"_s, u"delete-all"_s, u"4,,6"_s}).err.contains(u"\"\" is not a product id"_s));
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "2");
    // With both ids valid, the product table and the modules table are both emptied.
    CliResult r = run({u"--yes"_s, u"delete-all"_s, u"4,6"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM modules;"_s), "0");
}

// A number its field cannot hold, or a currency no price is computed in, is refused before
// anything is written: exit status 1, and the message names the field and the value.
TEST_F(RecordCliTest, NumbersAndTheCurrencyAreCheckedBeforeAnythingIsWritten)
{
    // product and sides cover every field the cases could touch and are compared before and after
    // each refused edit.
    const QString product = u"SELECT CONCAT_WS('/', nev, netto_darabar, uj_netto_darabar, tobbletnyeresegek, "
                            "kedvezmenyek) FROM laptop_adatbazis WHERE id=4;"_s;
    const QString sides = u"SELECT CONCAT_WS('/', fix_ar_hu, fix_ar_sk, fix_ar_cz, prod_val_valuta) FROM fix_arak, "
                          "product_valuta WHERE fix_product_id='4' AND prod_val_product_id='4';"_s;
    const std::string productBefore = s(product);
    const std::string sidesBefore = s(sides);
    const struct {
        QString set;
        QString message;
    } cases[] = {
        {u"uj_netto_darabar=abc"_s, u"Az új nettó darabár csak szám lehet (most „abc”)."_s},
        {u"uj_netto_darabar=-5000"_s, u"Az új nettó darabár nem lehet negatív (most „-5000”)."_s},
        {u"netto_darabar=inf"_s, u"A nettó darabár csak szám lehet (most „inf”)."_s},
        {u"tobbletnyeresegek=12abc|0|0"_s, u"A többletnyereség (HU) csak szám lehet (most „12abc”)."_s},
        {u"kedvezmenyek=1|2"_s, u"A kedvezmény 3 értékből áll, „|” jellel elválasztva (HU|SK|CZ), nem 2 értékből"_s},
        {u"fix_ar=1|2|3|4"_s, u"A fix ár 3 értékből áll, „|” jellel elválasztva (HU|SK|CZ), nem 4 értékből"_s},
        {u"valuta=ZZZ"_s, u"A valuta csak olyan pénznem lehet, amelyben a rendszer árat számol"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.toStdString());
        // nev=Changed is valid and comes first, so an unchanged nev proves the whole edit was
        // refused, not only the bad field.
        const CliResult r = run({u"edit"_s, u"4"_s, u"--set"_s, u"nev=Changed"_s, u"--set"_s, c.set});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u"Error in Query"_s)) << r.err.toStdString();
        EXPECT_EQ(s(product), productBefore);
        EXPECT_EQ(s(sides), sidesBefore);
    }
    // add is checked the same way: neither a product row nor a product_valuta row is created.
    const CliResult added = run({u"add"_s, u"--set"_s, u"netto_darabar=abc"_s});
    EXPECT_EQ(added.status, 1);
    EXPECT_TRUE(added.err.contains(u"A nettó darabár csak szám lehet (most „abc”)."_s)) << added.err.toStdString();
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "1");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_valuta;"_s), "1");

    // A currency the exchange-rate table has a rate from is one the prices are computed in.
    db->exec(u"INSERT INTO exchange_rates VALUES ('', 'USD', 'HUF', '350');"_s);
    // USD now has a rate to HUF, so it is accepted; usd is upper-cased and 1 000,5 is stored as
    // 1000.5.
    const CliResult usd = run({u"edit"_s, u"4"_s, u"--set"_s, u"valuta=usd"_s, u"--set"_s, u"uj_netto_darabar=1 000,5"_s});
    ASSERT_EQ(usd.status, 0) << usd.err.toStdString();
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id='4';"_s), "USD");
    EXPECT_EQ(s(u"SELECT uj_netto_darabar FROM laptop_adatbazis WHERE id=4;"_s), "1000.5");
}

// The fixed prices typed on Edit are stored also for a product that had no fix_arak row.
TEST_F(RecordCliTest, EditStoresFixedPricesOfAProductWithoutAFixedPriceRow)
{
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status) VALUES "
             "('6', '0006', 'Norvik', 'Dorsa', 'elérhetõ');"_s);
    // Product 6 has no fix_arak row, so the edit creates one with type 0. The numbers are parsed
    // as elsewhere: 129 990 becomes 129990 and 499,90 keeps its two decimals as 499.90.
    const CliResult r = run({u"edit"_s, u"6"_s, u"--set"_s, u"fix_ar=129 990|499,90|0"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(CONCAT_WS('/', fix_product_type_id, fix_ar_hu, fix_ar_sk, fix_ar_cz)) "
                "FROM fix_arak WHERE fix_product_id='6';"_s),
              "0/129990/499.90/0");
    // A second edit updates that row; no second one appears.
    ASSERT_EQ(run({u"edit"_s, u"6"_s, u"--set"_s, u"fix_ar=1|2|3"_s}).status, 0);
    // A single concatenated value, 123, shows there is still one row and that it was updated.
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(CONCAT(fix_ar_hu, fix_ar_sk, fix_ar_cz)) FROM fix_arak WHERE fix_product_id='6';"_s),
              "123");
}
