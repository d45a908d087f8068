// The cached price tables of a run give the same prices and messages as the statements.
#include "core/pricing/cachedpricedata.h"
#include "core/pricing/pricedata.h"
#include "pricefixture.h"

#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::PriceTest;
using vornelda::test::ScriptedPrompter;

namespace {

class CachedPriceTest : public PriceTest {
protected:
    // A catalogue that touches every rule: several rows per key, keys in other letter cases
    // and with trailing blanks, fixed prices, currencies, suppliers of each country, typed
    // numbers and texts that fail.
    QStringList buildCatalogue()
    {
        tax("hu", "25");
        tax("HU", "27");
        tax("sk", "20");
        tax("cz", "x"); // cz prices fail on the tax
        tax("cz ", "21");
        rate("EUR", "HUF", "380");
        rate("eur", "huf", "390,5");
        rate("EUR", "CZK", " 25.3 ");
        rate("USD", "HUF", "350");
        rate("USD", "EUR", "0.92");
        rate("GBP", "HUF", "bad");
        rate("HUF", "EUR", "0.0026");
        margin("SK", "HU", "12");
        margin("SK", "SK", "10");
        margin("SK", "CZ", "11");
        margin("HU", "HU", "1 0");
        margin("hu", "SK", "13");
        margin("DE", "HU", "15");
        margin("DE", "SK", "12,5");
        germanRetailer("mobilwerk.de");
        germanRetailer("  ");

        QStringList ids;
        ids << addProduct("AGEM", "312.5", "0|5|10", "0|0|0", "300");
        ids << addProduct("iPon", "175", "1000|0|0", "0|2|0", "170");
        ids << addProduct("Mobilwerk.de", "1 234,56", "0|0|0", "5000|0|0");
        ids << addProduct("atc ipon", "99.99");
        ids << addProduct("", "Kalkulált");
        ids << addProduct("nobody", "abc");
        ids << addProduct("CHS", "500", "5");
        ids << addProduct("Alza", "4990", "0|0|0", "0|a|0");
        ids << addProduct("expert", "1.234,5");
        fixed(ids[0], "99900", "0", "0");
        fixed(ids[0], "0", "450", "");
        fixed(ids[1], "", "0", "12 345");
        fixed(ids[3], "1.234,50", "0", "0");
        currency(ids[1], "USD");
        currency(ids[2], "EUR");
        currency(ids[3], "GBP");
        currency(ids[3], "usd ");
        currency(ids[8], "HUF");
        db->exec("INSERT INTO fix_arak VALUES ('', " + sqlQuote(ids[4]) + ", '1', '777', '777', '777');");
        db->exec("INSERT INTO product_valuta VALUES ('', '1', " + sqlQuote(ids[4]) + ", 'USD');");
        return ids;
    }

    struct Run {
        QStringList prices;
        QStringList messages;
    };

    template <typename PriceFor>
    Run priceAll(const QStringList& ids, ScriptedPrompter& prompter, PriceFor priceFor)
    {
        Run run;
        for (const QString& id : ids)
            for (const char* site : {"hu", "sk", "cz"})
                for (const bool previous : {false, true})
                    for (const bool fixedAllowed : {true, false})
                        run.prices << id + "/" + site + "/" + QString::number(previous) + QString::number(fixedAllowed)
                                + " = " + priceFor(id, QString::fromLatin1(site), previous, fixedAllowed);
        run.messages = prompter.messages;
        return run;
    }
};

} // namespace

TEST_F(CachedPriceTest, SamePricesAndMessagesAsTheStatements)
{
    QStringList ids = buildCatalogue();
    // Products not loaded into the cache, ids in other forms and a missing product are
    // answered by statements.
    QStringList all = ids;
    all << "999" << ("0" + ids[0]) << (ids[1] + " ");

    ScriptedPrompter direct;
    SqlPriceData sqlData(*query, direct);
    PriceCalculator sqlCalc(sqlData, direct);
    const Run expected = priceAll(all, direct, [&](const QString& id, const QString& site, bool p, bool f) {
        return sqlCalc.Generate_price_with_tax(id, site, p, f);
    });

    ScriptedPrompter cached;
    CachedPriceData cache(*query, cached);
    cache.loadProducts(ids.mid(0, ids.size() - 2));
    PriceCalculator cachedCalc(cache, cached);
    const Run actual = priceAll(all, cached, [&](const QString& id, const QString& site, bool p, bool f) {
        return cachedCalc.Generate_price_with_tax(id, site, p, f);
    });

    EXPECT_EQ(actual.prices, expected.prices);
    EXPECT_EQ(actual.messages, expected.messages);
    EXPECT_GT(cache.cachedLookups(), 0);
    EXPECT_GT(cache.directLookups(), 0);
    // The fixture shows every kind of answer: computed, fixed and unusable prices.
    EXPECT_FALSE(expected.prices.filter(" = NA").isEmpty());
    EXPECT_TRUE(expected.prices.filter(" = 99900").isEmpty());
    EXPECT_FALSE(expected.prices.filter(ids[0] + "/sk/01 = 450").isEmpty());

    // CalculatePrice (a price, or the reason it refuses to give one) and the supplier countries too.
    const auto calculated = [](PriceCalculator& calculator, const QString& currency,
                               const QString& supplier) -> QString {
        try {
            return calculator.CalculatePrice(currency, "1 000,5", supplier, "10", "2");
        } catch (const NumberConversionError& e) {
            return "refused: " + e.reason();
        }
    };
    for (const char* supplier : {"", "AGEM", "iPon", "Mobilwerk.de", "nobody"})
        for (const char* cur : {"EUR", "eur", "USD", "GBP", "HUF", "XXX"}) {
            const QString s = QString::fromLatin1(supplier), c = QString::fromLatin1(cur);
            EXPECT_EQ(calculated(cachedCalc, c, s), calculated(sqlCalc, c, s)) << supplier << " " << cur;
            EXPECT_EQ(cachedCalc.GetCountryFromWarehouse2(s), sqlCalc.GetCountryFromWarehouse2(s));
        }
    EXPECT_EQ(cached.messages, direct.messages);
}

TEST_F(CachedPriceTest, FailedLoadsFallBackToTheStatements)
{
    const QStringList ids = buildCatalogue();
    db->exec("DROP TABLE exchange_rates; DROP TABLE german_retailers; ALTER TABLE fix_arak DROP COLUMN fix_ar_sk;");

    ScriptedPrompter direct;
    SqlPriceData sqlData(*query, direct);
    PriceCalculator sqlCalc(sqlData, direct);
    const Run expected = priceAll(ids, direct, [&](const QString& id, const QString& site, bool p, bool f) {
        return sqlCalc.Generate_price_with_tax(id, site, p, f);
    });

    ScriptedPrompter cached;
    CachedPriceData cache(*query, cached);
    cache.loadProducts(ids);
    PriceCalculator cachedCalc(cache, cached);
    const Run actual = priceAll(ids, cached, [&](const QString& id, const QString& site, bool p, bool f) {
        return cachedCalc.Generate_price_with_tax(id, site, p, f);
    });
    EXPECT_EQ(actual.prices, expected.prices);
    EXPECT_EQ(actual.messages, expected.messages);
    // The unreadable retailer table is reported once per run.
    EXPECT_EQ(direct.messages.filter("german_retailers").size(), 1);
}

TEST_F(CachedPriceTest, ARunCostsAFewStatements)
{
    const QStringList ids = buildCatalogue();
    const auto counter = ctx->connection()->counter();

    counter->reset();
    {
        ScriptedPrompter p;
        SqlPriceData data(*query, p);
        PriceCalculator calc(data, p);
        for (const QString& id : ids)
            calc.Generate_price_with_tax(id, "hu", false, false);
    }
    const qint64 direct = counter->count();
    EXPECT_GE(direct, 7 * ids.size()); // fixed price, tax, currency, rate, supplier, margin, prices

    counter->reset();
    ScriptedPrompter p;
    CachedPriceData cache(*query, p);
    cache.loadProducts(ids);
    EXPECT_EQ(counter->count(), 4 + 3); // the reference tables, then one batch of products
    PriceCalculator calc(cache, p);
    for (const QString& id : ids)
        for (const char* site : {"hu", "sk", "cz"})
            calc.Generate_price_with_tax(id, QString::fromLatin1(site), false, false);
    EXPECT_EQ(counter->count(), 4 + 3);
    EXPECT_EQ(cache.directLookups(), 0);
}

TEST_F(CachedPriceTest, FollowingARunKeepsOneBatchAndGivesTheSamePrices)
{
    const QStringList ids = buildCatalogue(); // nine products
    const QStringList others = {"999", "0" + ids[0]};

    ScriptedPrompter direct;
    SqlPriceData sqlData(*query, direct);
    PriceCalculator sqlCalc(sqlData, direct);
    const auto sqlPrice = [&](const QString& id, const QString& site, bool p, bool f) {
        return sqlCalc.Generate_price_with_tax(id, site, p, f);
    };
    const Run expected = priceAll(ids + others, direct, sqlPrice);

    const auto counter = ctx->connection()->counter();
    counter->reset();
    ScriptedPrompter cached;
    CachedPriceData cache(*query, cached);
    cache.followRun(RunOrder::of(ids), 4);
    EXPECT_EQ(counter->count(), 4); // the reference tables; product rows wait for the first request
    PriceCalculator cachedCalc(cache, cached);
    const auto cachedPrice = [&](const QString& id, const QString& site, bool p, bool f) {
        return cachedCalc.Generate_price_with_tax(id, site, p, f);
    };
    const Run ofRun = priceAll(ids, cached, cachedPrice);
    // Three batches (4 + 4 + 1 products), three statements each.
    EXPECT_EQ(counter->count(), 4 + 9);
    EXPECT_EQ(cache.directLookups(), 0);
    // Ids the run does not have are answered by statements.
    const Run ofOthers = priceAll(others, cached, cachedPrice);
    EXPECT_GT(cache.directLookups(), 0);
    EXPECT_EQ(ofRun.prices + ofOthers.prices, expected.prices);
    EXPECT_EQ(ofOthers.messages, expected.messages);

    counter->reset();
    cachedCalc.Generate_price_with_tax(ids[8], "hu", false, true);
    EXPECT_EQ(counter->count(), 0); // the last batch is still loaded
    cachedCalc.Generate_price_with_tax(ids[1], "hu", false, true);
    EXPECT_EQ(counter->count(), 3); // an earlier product: only the current batch was kept
}

// An output asks for a product's price several times (its check, its columns): the cache
// computes it once and answers again from memory, but a price that met a failing statement is
// computed, and its failure shown, every time, as the statements do.
TEST_F(CachedPriceTest, AskedAgainTheSamePricesAndMessagesAsTheStatements)
{
    const QStringList ids = buildCatalogue();
    for (const bool failingTables : {false, true}) {
        if (failingTables)
            db->exec("DROP TABLE exchange_rates;");
        ScriptedPrompter direct;
        SqlPriceData sqlData(*query, direct);
        PriceCalculator sqlCalc(sqlData, direct);
        const auto sqlPrice = [&](const QString& id, const QString& site, bool p, bool f) {
            return sqlCalc.Generate_price_with_tax(id, site, p, f);
        };
        priceAll(ids, direct, sqlPrice);
        const Run expected = priceAll(ids, direct, sqlPrice);

        ScriptedPrompter cached;
        CachedPriceData cache(*query, cached);
        cache.loadProducts(ids);
        PriceCalculator cachedCalc(cache, cached);
        const auto cachedPrice = [&](const QString& id, const QString& site, bool p, bool f) {
            return cachedCalc.Generate_price_with_tax(id, site, p, f);
        };
        priceAll(ids, cached, cachedPrice);
        const qint64 lookupsOfTheFirstPass = cache.cachedLookups() + cache.directLookups();
        const Run actual = priceAll(ids, cached, cachedPrice);
        EXPECT_EQ(actual.prices, expected.prices) << failingTables;
        EXPECT_EQ(actual.messages, expected.messages) << failingTables;
        if (failingTables)
            EXPECT_EQ(direct.messages.filter("exchange_rates").size() % 2, 0); // shown in both passes
        else
            EXPECT_EQ(cache.cachedLookups() + cache.directLookups(), lookupsOfTheFirstPass); // from memory
    }
}
