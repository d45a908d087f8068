#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

class Prompter;
class Query;

// The price columns of a product row.
struct ProductPriceRow {
    QString netto_darabar;
    QString uj_netto_darabar;
    QString kedvezmenyek;
    QString tobbletnyeresegek;
};

// The statements of the price lookups, exactly as they are run. Values are quoted.
namespace pricesql {
QString fixedPrice(const QString& id, const QString& site);
QString tax(const QString& site);
QString productCurrency(const QString& id);
QString exchangeRate(const QString& from, const QString& to);
QString profitMargin(const QString& from, const QString& to);
QString supplier(const QString& id);
QString productPrices(const QString& id);
QString germanRetailers();
// The column of fix_arak that holds the fixed price of a site ("fix_ar_hu"); empty for a
// site that has no such column.
QString fixedPriceColumn(const QString& site);
} // namespace pricesql

// Prices already computed from the rows a data source holds now: an output asks for the
// price of a product several times (its check, its columns), and it is computed once.
// The keys name the product, site and way of pricing; the entries go with the rows.
class PriceMemo {
public:
    struct Entry {
        QString price;
        QString problem;
    };
    const Entry* find(const QString& key) const
    {
        const auto found = m_entries.constFind(key);
        return found == m_entries.constEnd() ? nullptr : &*found;
    }
    void remember(const QString& key, Entry entry) { m_entries.insert(key, std::move(entry)); }

    // The factors of the prices (an exchange rate, a margin) read from their stored texts.
    struct Factor {
        double value = 1.0;
        QString problem;
    };
    const Factor* findFactor(const QString& key) const
    {
        const auto found = m_factors.constFind(key);
        return found == m_factors.constEnd() ? nullptr : &*found;
    }
    void rememberFactor(const QString& key, Factor factor) { m_factors.insert(key, std::move(factor)); }

    void clear()
    {
        m_entries.clear();
        m_factors.clear();
    }

private:
    QHash<QString, Entry> m_entries;
    QHash<QString, Factor> m_factors;
};

// Where the price routines read their tables. Every lookup gives the newest matching row
// (highest key) or std::nullopt when there is none, and throws SqlError when its statement
// fails. SqlPriceData runs one statement per lookup; CachedPriceData answers from tables
// loaded for a run and gives the same answers.
class PriceData {
public:
    virtual ~PriceData() = default;

    // fix_ar_<site> of the product's newest fix_arak row.
    virtual std::optional<QString> fixedPrice(const QString& id, const QString& site) = 0;
    // tax_value of the site's newest taxes row.
    virtual std::optional<QString> tax(const QString& site) = 0;
    // prod_val_valuta of the product's newest product_valuta row.
    virtual std::optional<QString> productCurrency(const QString& id) = 0;
    // er_value of the newest exchange_rates row of the pair.
    virtual std::optional<QString> exchangeRate(const QString& from, const QString& to) = 0;
    // profit_value of the newest profit_margins row of the pair.
    virtual std::optional<QString> profitMargin(const QString& from, const QString& to) = 0;
    // nagyraktar of the product.
    virtual std::optional<QString> supplier(const QString& id) = 0;
    // The price columns of the product.
    virtual std::optional<ProductPriceRow> productPrices(const QString& id) = 0;
    // The web domains of the German online retailers (configuration table german_retailers).
    // Never throws: a failed read is reported once and gives an empty list.
    virtual const QStringList& germanRetailers() = 0;

    // The text of the statement the last lookup ran (or, for a cached answer, would have
    // run): failures of a price calculation report it.
    virtual QString currentStatement() const = 0;

    // Where prices computed from this data are kept while its rows stay (nullptr: nowhere,
    // every price is computed afresh).
    virtual PriceMemo* memo() { return nullptr; }
};

// Runs each lookup as its own statement on the caller's query, replacing its statement text
// and rows. The retailer names are read once per object on a query of their own.
class SqlPriceData : public PriceData {
public:
    SqlPriceData(Query& query, Prompter& prompter);

    std::optional<QString> fixedPrice(const QString& id, const QString& site) override;
    std::optional<QString> tax(const QString& site) override;
    std::optional<QString> productCurrency(const QString& id) override;
    std::optional<QString> exchangeRate(const QString& from, const QString& to) override;
    std::optional<QString> profitMargin(const QString& from, const QString& to) override;
    std::optional<QString> supplier(const QString& id) override;
    std::optional<ProductPriceRow> productPrices(const QString& id) override;
    const QStringList& germanRetailers() override;
    QString currentStatement() const override;

    Query& query() { return m_query; }

private:
    std::optional<QString> single(const QString& sql, const QString& column);

    Query& m_query;
    Prompter& m_prompter;
    std::optional<QStringList> m_germanRetailers;
};

// Reads the retailer names; throws SqlError when the statement fails.
QStringList readGermanRetailers(Query& query);

} // namespace vornelda
