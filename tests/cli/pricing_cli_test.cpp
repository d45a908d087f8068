// vornelda-cli price and calc-price.
#include "support/clirunner.h"
#include "support/testdb.h"

#include <gtest/gtest.h>
#include <memory>

using namespace vornelda;

namespace {

using Result = test::CliResult;

class PricingCli : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        appDir = std::make_unique<test::AppDir>(db->settings());
        // Taxes are 27, 20 and 21 for hu, sk and cz, and the margin is 10 for HU/HU and 20 for
        // SK/HU. Product 1 has netto_darabar 200, uj_netto_darabar 100, currency HUF and fixed
        // prices 9900 for hu and 0 for sk and cz.
        db->exec("INSERT INTO taxes VALUES ('', 'hu', '27'); INSERT INTO taxes VALUES ('', 'sk', '20');"
                 "INSERT INTO taxes VALUES ('', 'cz', '21');"
                 "INSERT INTO exchange_rates VALUES ('', 'HUF', 'HUF', '1');"
                 "INSERT INTO exchange_rates VALUES ('', 'HUF', 'EUR', '0.0033');"
                 "INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '400');"
                 "INSERT INTO profit_margins VALUES ('', 'HU', 'HU', '10');"
                 "INSERT INTO profit_margins VALUES ('', 'SK', 'HU', '20');"
                 "INSERT INTO laptop_adatbazis (nagyraktar, netto_darabar, uj_netto_darabar, kedvezmenyek, "
                 "tobbletnyeresegek) VALUES ('iPon', '200', '100', '0|0|0', '0|0|0');"
                 "INSERT INTO product_valuta VALUES ('', '0', '1', 'HUF');"
                 "INSERT INTO fix_arak VALUES ('', '1', '0', '9900', '0', '0');");
    }

    Result run(const QStringList& args) { return test::runCli(appDir->args() + args); }

    std::unique_ptr<test::AppDir> appDir;
};

} // namespace

TEST_F(PricingCli, Price)
{
    // The hu results are raised to a figure ending in 90: 139.7 becomes 190, and with
    // --previous-net the net 200 gives 200 * 1.27 * 1.1 = 279.4, which becomes 290. The site code
    // is accepted in either letter case.
    const struct { QStringList args; const char* out; } cases[] = {
        {{"price", "1", "hu"}, "9900\n"},                               // the fixed price
        {{"price", "1", "hu", "--no-fixed"}, "190\n"},                  // 100 * 1.27 * 1.1 = 139.7
        {{"price", "1", "HU", "--no-fixed", "--previous-net"}, "290\n"}, // 279.4
        {{"price", "1", "sk"}, "0.9\n"},
    };
    for (const auto& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    }

    // A product that does not exist is refused.
    const Result missing = run({"price", "2", "cz"});
    // An id with no product exits 1 and prints nothing on stdout.
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains("No product with id 2")) << missing.err.toStdString();

    // A stored value the price cannot be made of gives "NA" with the reason, never a wrong
    // price, and no "Error in Query" (no statement failed); the exit status tells (4).
    db->exec("UPDATE taxes SET tax_value='2x' WHERE tax_country='hu';");
    // --no-fixed forces the computation, which reads the tax 2x and stops with exit 4 and NA
    // instead of a number.
    const Result unusable = run({"price", "1", "hu", "--no-fixed"});
    EXPECT_EQ(unusable.status, 4);
    EXPECT_EQ(unusable.out, "NA\n");
    EXPECT_TRUE(unusable.err.contains("The price cannot be computed: Az adó (HU) csak szám lehet (most „2x”)."))
        << unusable.err.toStdString();
    EXPECT_FALSE(unusable.err.contains("Error in Query")) << unusable.err.toStdString();
    EXPECT_EQ(run({"price", "1", "hu"}).out, "9900\n"); // the fixed price needs no tax
    // With no cz tax row at all the result is also NA with exit 4, and the message names the
    // missing country.
    db->exec("DELETE FROM taxes WHERE tax_country='cz';");
    const Result noTax = run({"price", "1", "cz"});
    EXPECT_EQ(noTax.status, 4);
    EXPECT_EQ(noTax.out, "NA\n");
    EXPECT_TRUE(noTax.err.contains("Nincs CZ adó az adók között.")) << noTax.err.toStdString();

    // A statement that fails is reported and the result stays "0"; the exit status tells of it.
    db->exec("DROP TABLE taxes;");
    // Without the taxes table the sk price query fails, giving exit 4, 0 on stdout, and the failed
    // statement quoted on stderr.
    const Result failed = run({"price", "1", "sk"});
    EXPECT_EQ(failed.status, 4);
    EXPECT_TRUE(failed.err.contains("1 statement failed")) << failed.err.toStdString();
    EXPECT_EQ(failed.out, "0\n");
    EXPECT_TRUE(failed.err.contains("Error in Query: \n\nSELECT tax_value FROM taxes WHERE tax_country='sk'"))
        << failed.err.toStdString();
    // ... while a fixed price that was found stays the result.
    EXPECT_EQ(run({"price", "1", "hu", "--no-fixed"}).out, "9900\n");

    // A missing site, a site with no tax, and an unknown option are usage errors.
    for (const QStringList& bad : {QStringList{"price", "1"}, QStringList{"price", "1", "de"},
                                   QStringList{"price", "1", "hu", "--fixed"}})
        EXPECT_EQ(run(bad).status, 2) << bad.join(' ').toStdString();
}

TEST_F(PricingCli, CalcPrice)
{
    // The arguments are currency, net price, supplier and two amounts. The last case shows the
    // fourth amount added and the fifth subtracted, 139.7 - 1000 + 10 = -850.3, and the result
    // taken to -890. The net price may use a space or a dot as thousands separator with a decimal
    // comma, or a plain decimal dot. For kalkulált, which is not a number, the output is just the
    // fourth argument, -5.
    const struct { QStringList args; const char* out; } cases[] = {
        {{"calc-price", "HUF", "100", "iPon", "0", "0"}, "190\n"},           // 139.7
        {{"calc-price", "EUR", "1 234,50", "", "0", "0"}, "752590\n"},       // 1234.5 * 1.27 * 400 * 1.2
        {{"calc-price", "EUR", "1.234,50", "", "0", "0"}, "752590\n"},
        {{"calc-price", "EUR", "1234.5", "", "0", "0"}, "752590\n"},
        {{"calc-price", "EUR", "kalkulált", "", "-5", "0"}, "-5\n"},
        {{"calc-price", "HUF", "100", "iPon", "10", "1000"}, "-890\n"},      // 139.7 - 1000 + 10 = -850.3
    };
    for (const auto& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    }
    // A net price that is not a number exits 1, and the message quotes the text; two arguments
    // fewer than needed exit 2.
    const Result bad = run({"calc-price", "EUR", "ten", "", "0", "0"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains("ten")) << bad.err.toStdString();
    EXPECT_EQ(run({"calc-price", "EUR", "10"}).status, 2);
}

TEST_F(PricingCli, BenchPricesEveryProductBothWays)
{
    // These two extra products bring the count to three; one has its price in the 1.234,5 form and
    // a 5 in kedvezmenyek. The output must report all three for hu and say that the two ways of
    // pricing agree.
    db->exec("INSERT INTO laptop_adatbazis (nagyraktar, uj_netto_darabar, kedvezmenyek, tobbletnyeresegek) "
             "VALUES ('AGEM', '500', '0|0|0', '0|0|0'), ('expert', '1.234,5', '5|0|0', '0|0|0');");
    const Result r = run({"price-bench", "hu"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("products: 3, site hu")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("prices agree: yes")) << r.out.toStdString();
}
