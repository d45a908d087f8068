/*
 * A test fixture that gives each price test a database connection, a Query on it, and helpers that
 * insert rows into the price tables with every value passed through sqlQuote. SetUp builds the
 * Query on the connection that DbTest::SetUp has opened, and TearDown releases it before the base
 * teardown. The helpers only add rows. Which row counts is up to the pricing code, and the tests
 * rely on it taking the newest. price forwards to Generate_price_with_tax on the same query and
 * context, so a test can read the last statement through query->sql().
 */
#pragma once

#include "core/db/connection.h"
#include "core/pricing/price.h"
#include "support/testdb.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace vornelda::test {

// A database with price tables filled by the test, and short ways to add rows.
class PriceTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The connection comes from ctx, which exists only after DbTest::SetUp, so the query is
        // made second.
        query = std::make_unique<Query>(*ctx->connection());
    }
    void TearDown() override
    {
        // Released first, the reverse of the order SetUp built things in.
        query.reset();
        DbTest::TearDown();
    }

    // A product row; returns its id.
    QString addProduct(const QString& supplier, const QString& newNet, const QString& discounts = "0|0|0",
                       const QString& extras = "0|0|0", const QString& previousNet = "0")
    {
        // previousNet goes to netto_darabar and newNet to uj_netto_darabar. Discounts and extras
        // hold one item per site, split by "|", in the order hu|sk|cz; for example "5|0|3" takes 5
        // off hu and 3 off cz.
        db->exec("INSERT INTO laptop_adatbazis (nagyraktar, netto_darabar, uj_netto_darabar, kedvezmenyek, "
                 "tobbletnyeresegek) VALUES ("
                 + sqlQuote(supplier) + ", " + sqlQuote(previousNet) + ", " + sqlQuote(newNet) + ", "
                 + sqlQuote(discounts) + ", " + sqlQuote(extras) + ");");
        // The largest id is taken, so it is the new row only while rows are added one at a time.
        return db->scalar("SELECT id FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;");
    }
    void rate(const QString& from, const QString& to, const QString& value)
    {
        db->exec("INSERT INTO exchange_rates VALUES (''," + sqlQuote(from) + "," + sqlQuote(to) + ","
                 + sqlQuote(value) + ");");
    }
    void tax(const QString& site, const QString& value)
    {
        db->exec("INSERT INTO taxes VALUES (''," + sqlQuote(site) + "," + sqlQuote(value) + ");");
    }
    void margin(const QString& from, const QString& to, const QString& value)
    {
        db->exec("INSERT INTO profit_margins VALUES (''," + sqlQuote(from) + "," + sqlQuote(to) + ","
                 + sqlQuote(value) + ");");
    }
    void fixed(const QString& id, const QString& hu, const QString& sk, const QString& cz)
    {
        // The '0' is the product kind; rows with another kind are not read for this product.
        db->exec("INSERT INTO fix_arak VALUES (''," + sqlQuote(id) + ",'0'," + sqlQuote(hu) + "," + sqlQuote(sk)
                 + "," + sqlQuote(cz) + ");");
    }
    void currency(const QString& id, const QString& code)
    {
        db->exec("INSERT INTO product_valuta VALUES ('','0'," + sqlQuote(id) + "," + sqlQuote(code) + ");");
    }
    void germanRetailer(const QString& domain)
    {
        db->exec("INSERT INTO german_retailers VALUES (''," + sqlQuote(domain) + ");");
    }

    QString price(const QString& id, const QString& site, bool previousNet = false, bool fixedAllowed = true)
    {
        return Generate_price_with_tax(*query, *ctx, id, site, previousNet, fixedAllowed);
    }

    // The text expected in prompter.messages for a failed statement: the fixed prefix, two
    // carriage returns, then the statement itself.
    static QString shortError(const QString& sql) { return u"Error in Query: \r\r"_s + sql; }

    // BrokenPriceTest calls TearDown and SetUp again to get a fresh database, which also replaces
    // this query.
    std::unique_ptr<Query> query;
};

} // namespace vornelda::test
