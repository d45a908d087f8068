// Gross prices of stored products against a real database.
#include "core/base/conventions.h"
#include "core/pricing/pricedata.h"
#include "pricefixture.h"

#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::PriceTest;

namespace {
struct SiteCase {
    const char* site;
    const char* price;
};
} // namespace

// 100 HUF with rate 1, tax 27 and margin 10 % is 139.7: 140, then 190 with the ninety ending.
// The same net price in the other shops: sk with rate 0.0033 ends in 9 tenths, cz is whole.
TEST_F(PriceTest, HundredForintsInEachShop)
{
    tax("hu", "20"); // older rows: the newest one of a site is the one in force
    tax("hu", "27");
    tax("sk", "20");
    tax("cz", "21");
    rate("HUF", "HUF", "1");
    rate("HUF", "EUR", "0.0040");
    rate("HUF", "EUR", "0.0033");
    rate("HUF", "CZK", "0.0667");
    margin("HU", "HU", "10");
    margin("HU", "SK", "10");
    margin("HU", "CZ", "10");
    const QString id = addProduct("iPon Kft", "100");
    currency(id, "HUF");

    // hu 139.7 -> 190; sk 100*1.2*0.0033*1.1 = 0.4356 -> 0 + 0.90; cz 100*1.21*0.0667*1.1 = 8.88 -> 9
    const SiteCase cases[] = {{"hu", "190"}, {"sk", "0.9"}, {"cz", "9"}};
    for (const auto& c : cases)
        EXPECT_EQ(price(id, c.site), c.price) << c.site;
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();

    ctx->separator = QLatin1Char(',');
    EXPECT_EQ(price(id, "sk"), "0,9");
}

// sk: rounded to a whole number (halves to the even neighbour), then 0.90 added.
TEST_F(PriceTest, SlovakRounding)
{
    tax("sk", "0"); // no currency row (EUR), no EUR->EUR rate, no margin: the price is the net price
    const struct { const char* net; const char* price; } cases[] = {
        {"499.6", "500.9"}, {"499.3", "499.9"}, {"499.5", "500.9"}, {"498.5", "498.9"}, {"0", "0.9"},
    };
    for (const auto& c : cases) {
        const QString id = addProduct("", c.net);
        EXPECT_EQ(price(id, "sk"), c.price) << c.net;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Exact decimal halves reached through the multiplications go to the even neighbour, even
// where the binary result lies a little above or below the half.
TEST_F(PriceTest, HalvesAfterTheMultiplications)
{
    tax("hu", "0");
    tax("sk", "20");
    tax("cz", "21");
    margin("SK", "SK", "10");
    margin("HU", "SK", "15");
    margin("SK", "CZ", "20");
    margin("HU", "CZ", "25");
    rate("USD", "CZK", "1.1");
    rate("EUR", "CZK", "25.7");
    const struct { const char* supplier; const char* currency; const char* net; const char* site; const char* price; }
    cases[] = {
        {"AGEM", "EUR", "312.5", "sk", "412.9"},    // 412.5 (binary 412.50000000000006) -> 412
        {"iPon", "EUR", "175", "sk", "242.9"},      // 241.5 (binary 241.49999999999997) -> 242
        {"AGEM", "USD", "1250", "cz", "1996"},      // 1996.5 (binary 1996.5000000000002)
        {"iPon", "EUR", "2800", "cz", "108840"},    // 108839.5 (binary 108839.49999999999)
        {"", "HUF", "2.5", "hu", "2"},              // one digit: no ninety ending
        {"", "HUF", "3.5", "hu", "4"},
        {"", "HUF", "12.5", "hu", "90"},
    };
    for (const auto& c : cases) {
        const QString id = addProduct(c.supplier, c.net);
        currency(id, c.currency);
        EXPECT_EQ(price(id, c.site), c.price) << c.net << " " << c.site;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}

TEST_F(PriceTest, FixedPrices)
{
    tax("hu", "27");
    tax("sk", "20");
    tax("cz", "21");
    const struct { const char* hu; const char* sk; const char* cz; const char* site; bool allowed; const char* price; }
    cases[] = {
        {"119900", "0", "0", "hu", true, "119900"},
        {"119900", "0", "0", "hu", false, "1290"},  // calculated: 1000 * 1.27 = 1270 -> 1290
        {"0", "0", "0", "hu", true, "1290"},        // "0" means no fixed price
        {"", "0", "0", "hu", true, "0"},            // an empty fixed price is taken and normalises to 0
        {"0", "1 234,50", "0", "sk", true, "1234.50"}, // normalised, not reformatted
        {"0", "0", "Kalkulált", "cz", true, "0"},
        {"0", "0", "00", "cz", true, "00"},         // only the text "0" means none
    };
    for (const auto& c : cases) {
        const QString id = addProduct("", "1000");
        fixed(id, c.hu, c.sk, c.cz);
        EXPECT_EQ(price(id, c.site, false, c.allowed), c.price) << c.hu << "|" << c.sk << "|" << c.cz;
    }

    // The newest row of a product wins, also when it holds "0".
    const QString id = addProduct("", "1000");
    fixed(id, "5000", "0", "0");
    fixed(id, "7000", "0", "0");
    EXPECT_EQ(price(id, "hu"), "7000");
    fixed(id, "0", "0", "0");
    EXPECT_EQ(price(id, "hu"), "1290");
    // Rows of other product kinds are not the product's.
    db->exec("INSERT INTO fix_arak VALUES ('', " + sqlQuote(id) + ", '1', '9000', '0', '0');");
    EXPECT_EQ(price(id, "hu"), "1290");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}

TEST_F(PriceTest, PurchaseCurrency)
{
    tax("hu", "0");
    tax("sk", "0");
    rate("EUR", "HUF", "380");
    rate("EUR", "HUF", "400"); // newest of the pair
    rate("USD", "HUF", "350");
    rate("USD", "EUR", "0.9");

    const QString noRow = addProduct("", "10");
    EXPECT_EQ(price(noRow, "hu"), "4090");   // EUR: 10 * 400
    EXPECT_EQ(price(noRow, "sk"), "10.9");   // EUR -> EUR without a row: rate 1

    const QString usd = addProduct("", "10");
    currency(usd, "EUR");
    currency(usd, "USD"); // newest of the product
    EXPECT_EQ(price(usd, "hu"), "3590");
    EXPECT_EQ(price(usd, "sk"), "9.9");

    const QString other = addProduct("", "10");
    currency(other, "GBP"); // no rate: 1
    EXPECT_EQ(price(other, "hu"), "90");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PriceTest, SupplierCountryChoosesTheMargin)
{
    tax("hu", "0");
    margin("SK", "HU", "10");
    margin("HU", "HU", "20");
    margin("HU", "HU", "30"); // newest of the pair
    margin("DE", "HU", "50");
    germanRetailer("mobilwerk.de");
    const struct { const char* supplier; const char* price; } cases[] = {
        {"AGEM", "1190"},            // SK: 1000 * 1.1
        {"ipon", "1390"},            // HU: 1000 * 1.3
        {"ATC ipon", "1390"},        // both: the later test (HU) wins
        {"Mobilwerk.de", "1590"},    // DE
        {"nobody", "1190"},          // nothing matches: SK
        {"", "1190"},                // no supplier: SK
    };
    for (const auto& c : cases) {
        const QString id = addProduct(c.supplier, "1000");
        EXPECT_EQ(price(id, "hu"), c.price) << c.supplier;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());

    // GetCountryFromWarehouse reads the supplier of the product when no name is given.
    const QString id = addProduct("pcland", "1");
    EXPECT_EQ(GetCountryFromWarehouse(*query, *ctx, id, ""), "HU");
    EXPECT_EQ(query->sql(), "SELECT nagyraktar FROM laptop_adatbazis WHERE id='" + id + "';");
    EXPECT_EQ(GetCountryFromWarehouse(*query, *ctx, id, "agem"), "SK");
    EXPECT_EQ(GetCountryFromWarehouse(*query, *ctx, "999999", ""), "SK");
    EXPECT_EQ(GetCountryFromWarehouse2(*query, *ctx, "nobody"), "");
    EXPECT_EQ(GetCountryFromWarehouse2(*query, *ctx, "MOBILWERK.DE"), "DE");
    EXPECT_EQ(GetCountryFromWarehouse2(*query, *ctx, "Alza"), "SK");
}

TEST_F(PriceTest, NetPriceDiscountAndExtraProfit)
{
    tax("hu", "0");
    tax("sk", "0");
    tax("cz", "0");
    const QString id = addProduct("", "1000", "5|0|3", "100|1|0", "2000");
    const struct { const char* site; bool previous; const char* price; } cases[] = {
        {"hu", false, "1090"},  // 1000 - 5 + 100 = 1095
        {"hu", true, "2090"},   // previous net price
        {"sk", false, "1001.9"},
        {"cz", false, "997"},
        {"cz", true, "1997"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(price(id, c.site, c.previous), c.price) << c.site << c.previous;

    const QString typed = addProduct("", "1 234,50", "0,5|0|0", "kalkul|0|0");
    EXPECT_EQ(price(typed, "cz"), "1234"); // 1234.5 -> even neighbour
    EXPECT_EQ(price(typed, "hu"), "1290"); // 1234.5 - 0.5 + 0 = 1234
    const QString calculated = addProduct("", "Kalkulált ár");
    EXPECT_EQ(price(calculated, "cz"), "0");
    EXPECT_EQ(price("999999", "cz"), "0"); // no product row: net, discount and extra profit 0
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}

TEST_F(PriceTest, RunsTheStatementsOnTheGivenQuery)
{
    const QString id = addProduct("", "1000");
    tax("hu", "27");
    Generate_product_tax(*query, *ctx, id, "hu");
    EXPECT_EQ(query->sql(), "SELECT tax_value FROM taxes WHERE tax_country='hu' ORDER BY tax_id DESC LIMIT 1;");
    EXPECT_EQ(Generate_product_tax(*query, *ctx, id, "hu"), "27");
    EXPECT_EQ(Generate_product_tax(*query, *ctx, id, "sk"), "");

    price(id, "hu");
    EXPECT_EQ(query->sql(), "SELECT netto_darabar, uj_netto_darabar, kedvezmenyek, tobbletnyeresegek FROM "
                            "laptop_adatbazis WHERE id='" + id + "' ORDER BY id DESC LIMIT 1;");
    // A value with an apostrophe stays inside its literal.
    EXPECT_EQ(price("x' OR '1'='1", "hu"), "0");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}

namespace {
// One product in a fresh database whose prices work (hu 1000 USD * 1.27 * 1000 * 1.1 =
// 1397000 -> 1397090) until `breakSql` breaks a table or a value.
class BrokenPriceTest : public PriceTest {
protected:
    QString brokenProduct(const char* breakSql)
    {
        TearDown();
        SetUp();
        prompter.messages.clear();
        tax("hu", "27");
        tax("sk", "20");
        rate("USD", "HUF", "1000");
        rate("USD", "EUR", "2");
        margin("HU", "HU", "10");
        margin("HU", "SK", "10");
        const QString id = addProduct("iPon", "1000");
        currency(id, "USD");
        db->exec(QString::fromLatin1(breakSql));
        return id;
    }
};
} // namespace

// Every failure: the short message with the statement, and the default of the failed step.
TEST_F(BrokenPriceTest, FailuresKeepTheirDefaults)
{
    const struct {
        const char* name;
        const char* breakSql;   // run after the fixture
        const char* site;
        bool fixedAllowed;
        const char* price;
        const char* failedSql;  // %1 = product id
    } cases[] = {
        // lookups: the factor stays at its default
        {"no fixed price table", "DROP TABLE fix_arak;", "hu", true, "1397090",
         "SELECT fix_ar_hu FROM fix_arak WHERE fix_product_id='%1' AND fix_product_type_id='0' ORDER BY fix_id DESC LIMIT 1;"},
        {"currency EUR", "DROP TABLE product_valuta;", "hu", true, "1390",
         "SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_type_id='0' AND prod_val_product_id='%1' ORDER BY prod_val_id DESC LIMIT 1;"},
        {"rate 1", "DROP TABLE exchange_rates;", "hu", true, "1390",
         "SELECT er_value FROM exchange_rates WHERE er_from='USD' AND er_to='HUF' ORDER BY er_id DESC LIMIT 1;"},
        {"margin 1", "DROP TABLE profit_margins;", "hu", true, "1270090",
         "SELECT profit_value FROM profit_margins WHERE profit_from='HU' AND profit_to='HU' ORDER BY profit_id DESC LIMIT 1;"},
        {"supplier unreadable: margin 1", "ALTER TABLE laptop_adatbazis CHANGE nagyraktar raktar VARCHAR(255);",
         "hu", true, "1270090", "SELECT nagyraktar FROM laptop_adatbazis WHERE id='%1';"},
        {"prices unreadable: net, discount, extra 0", "ALTER TABLE laptop_adatbazis DROP COLUMN kedvezmenyek;",
         "hu", true, "0",
         "SELECT netto_darabar, uj_netto_darabar, kedvezmenyek, tobbletnyeresegek FROM laptop_adatbazis WHERE id='%1' ORDER BY id DESC LIMIT 1;"},
        // outside the lookups: the result stays "0" (or the fixed price)
        {"tax table missing", "DROP TABLE taxes;", "hu", true, "0",
         "SELECT tax_value FROM taxes WHERE tax_country='hu' ORDER BY tax_id DESC LIMIT 1;"},
        {"fixed price kept when not allowed", "INSERT INTO fix_arak VALUES ('', '1', '0', '99000', '0', '0'); "
         "DROP TABLE taxes;", "hu", false, "99000",
         "SELECT tax_value FROM taxes WHERE tax_country='hu' ORDER BY tax_id DESC LIMIT 1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = brokenProduct(c.breakSql);
        ASSERT_EQ(id, "1");
        EXPECT_EQ(price(id, c.site, false, c.fixedAllowed), QString::fromLatin1(c.price));
        EXPECT_EQ(prompter.messages, QStringList{shortError(QString::fromLatin1(c.failedSql).arg(id))});
    }
}

// A stored value the price cannot be made of gives no price: "NA" and the reason naming the
// value, without a message (no statement failed). Such a product is never priced 0.
TEST_F(BrokenPriceTest, UnusableValuesGiveNoPriceButTheReason)
{
    const struct {
        const char* name;
        const char* breakSql; // run after the fixture
        const char* site;
        bool fixedAllowed;
        QString problem;
    } cases[] = {
        {"rate not a number", "UPDATE exchange_rates SET er_value='ten';", "hu", true,
         u"Az árfolyam (USD → HUF) csak szám lehet (most „ten”)."_s},
        {"rate 0", "UPDATE exchange_rates SET er_value='0';", "sk", true,
         u"Az árfolyam (USD → EUR) nagyobb kell legyen 0-nál (most „0”)."_s},
        {"margin not a number", "UPDATE profit_margins SET profit_value='x';", "hu", true,
         u"Az árrés (HU → HU) csak szám lehet (most „x”)."_s},
        {"no tax row", "DELETE FROM taxes;", "hu", true, u"Nincs HU adó az adók között."_s},
        {"tax with a letter", "UPDATE taxes SET tax_value='2x';", "hu", true,
         u"Az adó (HU) csak szám lehet (most „2x”)."_s},
        {"tax not whole", "UPDATE taxes SET tax_value='27.5';", "hu", true,
         u"Az adó (HU) csak egész szám lehet (most „27.5”)."_s},
        {"tax empty", "UPDATE taxes SET tax_value='';", "hu", true, u"Az adó (HU) nem lehet üres."_s},
        {"net price not a number", "UPDATE laptop_adatbazis SET uj_netto_darabar='10 EUR';", "hu", true,
         u"Az új nettó darabár csak szám lehet (most „10 EUR”)."_s},
        {"net price infinite", "UPDATE laptop_adatbazis SET uj_netto_darabar='inf';", "hu", true,
         u"Az új nettó darabár csak szám lehet (most „inf”)."_s},
        {"net price negative", "UPDATE laptop_adatbazis SET uj_netto_darabar='-5000';", "hu", true,
         u"Az új nettó darabár nem lehet negatív (most „-5000”)."_s},
        {"discount item missing", "UPDATE laptop_adatbazis SET kedvezmenyek='5';", "sk", true,
         u"A kedvezmény (SK) hiányzik (most „5”)."_s},
        {"extra profit not a number", "UPDATE laptop_adatbazis SET tobbletnyeresegek='0|a|0';", "sk", true,
         u"A többletnyereség (SK) csak szám lehet (most „a”)."_s},
        {"discount above the price", "UPDATE laptop_adatbazis SET kedvezmenyek='9999999|0|0';", "hu", true,
         u"Az ár negatív lenne (-8602990): a kedvezmény nagyobb, mint az ár."_s},
        {"fixed price not a number", "INSERT INTO fix_arak VALUES ('', '1', '0', 'abc', '0', '0');", "hu", true,
         u"A fix ár (HU) csak szám lehet (most „abc”)."_s},
        {"fixed price not allowed, calculation unusable",
         "INSERT INTO fix_arak VALUES ('', '1', '0', '99000', '0', '0'); UPDATE taxes SET tax_value='';", "hu", false,
         u"Az adó (HU) nem lehet üres."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = brokenProduct(c.breakSql);
        ASSERT_EQ(id, "1");
        SqlPriceData data(*query, prompter);
        PriceCalculator calculator(data, prompter);
        const GrossPrice result = calculator.grossPrice(id, c.site, false, c.fixedAllowed);
        EXPECT_EQ(result.price, u"NA"_s);
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(price(id, c.site, false, c.fixedAllowed), u"NA"_s);
        EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
    }
}
