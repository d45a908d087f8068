#pragma once

#include "core/db/batchreader.h"
#include "core/pricing/pricedata.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace vornelda {

// Price tables held in memory for a run (an export, a feed, the category assignment), so
// pricing many products costs a few statements instead of several per product and price.
//
// On construction it reads exchange_rates, taxes, profit_margins and the German retailer
// names (four statements); loadProducts() reads the fixed prices, currencies and price
// columns of products (three statements per 1000 products). followRun() reads them instead
// batch by batch along a run's id list, keeping only the current batch. Lookups it cannot
// answer from memory (a product not loaded, an unusual key, a table whose load failed) run
// the direct statement on the caller's query, so the answers, and the failures reported,
// are the same as with SqlPriceData. The reference tables are read once, so changes made
// during the run are not seen; product rows are as they were when their batch was read.
//
// Keys are matched the way the schema's collation compares them: letters a-z without regard
// to case and trailing blanks ignored. A key with other than printable ASCII characters is
// always looked up by statement.
class CachedPriceData : public PriceData {
public:
    CachedPriceData(Query& query, Prompter& prompter);

    // Loads the rows of these products (ids as in laptop_adatbazis.id). Ids that are not
    // plain integers are left to the direct statements.
    void loadProducts(const QStringList& ids);
    // Forgets the loaded rows and from now on loads them in batches along the run's ids,
    // each batch when one of its products is first asked for.
    void followRun(std::shared_ptr<const RunOrder> order, int batchSize = kBatchSize);
    // The same through the run's kernel (nothing is loaded when it does not batch).
    void followRun(std::shared_ptr<BatchReader> reader, int batchSize = kBatchSize);

    std::optional<QString> fixedPrice(const QString& id, const QString& site) override;
    std::optional<QString> tax(const QString& site) override;
    std::optional<QString> productCurrency(const QString& id) override;
    std::optional<QString> exchangeRate(const QString& from, const QString& to) override;
    std::optional<QString> profitMargin(const QString& from, const QString& to) override;
    std::optional<QString> supplier(const QString& id) override;
    std::optional<ProductPriceRow> productPrices(const QString& id) override;
    const QStringList& germanRetailers() override;
    QString currentStatement() const override;
    PriceMemo* memo() override { return &m_memo; }

    // How many lookups were answered from memory and how many ran a statement.
    qint64 cachedLookups() const { return m_cachedLookups; }
    qint64 directLookups() const { return m_directLookups; }

    static const int kBatchSize = 1000;

private:
    struct FixedRow {
        QString hu, sk, cz;
    };
    struct ProductRow {
        QString nagyraktar;
        ProductPriceRow prices;
    };
    // A table loaded whole: key -> value of the newest row; nullopt when the load failed.
    using KeyTable = std::optional<QHash<QString, QString>>;

    void loadReferenceTables();
    // Reads the rows of these distinct canonical ids into the tables (three statements).
    void loadRows(const QStringList& ids);
    // With a run to follow: loads the batch starting at the id when it is the run's and
    // not loaded, dropping the previous batch.
    void loadBatchOf(const QString& id);
    void clearRows();
    static KeyTable loadKeyTable(Query& query, const QString& sql, const QStringList& keyColumns,
                                 const QString& valueColumn);
    static std::optional<QString> tableKey(const QStringList& parts);
    // A value from a loaded row (`loaded` the ids whose rows were read, `rows` those found),
    // or the direct statement for a product not loaded.
    template <typename T, typename Row, typename Pick, typename Direct>
    std::optional<T> fromRows(const QString& id, const QString& sql, const QSet<QString>& loaded,
                              const QHash<QString, Row>& rows, Pick pick, Direct direct)
    {
        noteStatement(sql);
        loadBatchOf(id);
        if (!loaded.contains(id)) {
            ++m_directLookups;
            return direct();
        }
        ++m_cachedLookups;
        const auto it = rows.constFind(id);
        if (it == rows.constEnd())
            return std::nullopt;
        return pick(*it);
    }
    std::optional<QString> fromTable(const KeyTable& table, const QStringList& keyParts, const QString& sql,
                                     const std::function<std::optional<QString>()>& direct);
    void noteStatement(const QString& sql) { m_currentStatement = sql; }

    SqlPriceData m_direct;
    Query& m_query;
    std::optional<QStringList> m_germanRetailers;
    QString m_currentStatement;

    KeyTable m_rates;
    KeyTable m_taxes;
    KeyTable m_margins;

    // Products whose rows were loaded (canonical id texts), per table; a product in the set
    // without an entry in the hash has no row.
    QSet<QString> m_fixedLoaded, m_currencyLoaded, m_productLoaded;
    std::shared_ptr<BatchReader> m_run;
    int m_runBatchSize = kBatchSize;
    QSet<QString> m_batchIds; // the run's batch now loaded
    QHash<QString, FixedRow> m_fixed;
    QHash<QString, QString> m_currency;
    QHash<QString, ProductRow> m_products;
    PriceMemo m_memo; // prices of the rows now loaded

    qint64 m_cachedLookups = 0;
    qint64 m_directLookups = 0;
};

} // namespace vornelda
