#pragma once

#include "core/db/productsource.h"
#include "core/text/productcontent.h"
#include "core/export/delimiterreport.h"
#include "core/export/exportoptions.h"
#include "core/text/description.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace vornelda {

class AppContext;
class BatchReader;
class CachedPriceData;
class CategoryCache;
class Connection;
class CustomFieldSource;
class Dictionary;
class ExportFolders;
class PriceCalculator;
class PriceData;
class Prompter;
class Query;

// What one export or feed run reads through. With the cache on (the normal case) product
// rows are read in batches along the run's id list and dictionary answers and price tables
// are remembered for the run; with it off every lookup runs its own statement. Both give
// the same files, questions and messages.
class ExportRun {
public:
    ExportRun(AppContext& ctx, Connection& connection, ExportOptions options, const QStringList& ids,
              bool useCache = true);
    ~ExportRun();
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    AppContext& context() const { return m_ctx; }
    Prompter& prompter() const;
    Connection& connection() const { return m_connection; }
    bool cached() const { return m_useCache; }

    ExportOptions& options() { return m_options; }
    const ExportOptions& options() const { return m_options; }

    // Makes the run ready for a generator that goes through `ids` in this order: product
    // rows, categories and custom field assignments are then read in batches along this
    // list, and so are its price rows.
    void prepare(const QStringList& ids);

    // Product rows of the run.
    ProductSource& products() { return *m_products; }
    // Side rows of the run's products (extra properties, modules, blogs).
    ProductContent& content() { return *m_content; }
    // GetTranslation for the run (a missing text is asked once and reused).
    QString translate(const QString& text, const QString& language);
    Dictionary& dictionary() { return *m_dictionary; }
    // The price routines of the run.
    PriceCalculator& prices() { return *m_prices; }
    // A query for the statements the caches don't answer.
    Query& query() { return *m_query; }
    // The category data of the products, read in batches along the prepared ids (statement
    // by statement with the cache off).
    CategoryCache& categories() { return *m_categories; }
    // The reading kernel of the prepared ids (a direct one with the cache off).
    BatchReader& reader() { return *m_reader; }
    // The products' custom fields (batched along the prepared ids when cached).
    CustomFieldSource& customFields() { return *m_customFields; }

    // The folders of the export command the run belongs to: files given to them replace the
    // previous ones together when the command ends. nullptr outside a command (files are
    // then replaced one by one as they are completed).
    ExportFolders* staging() const { return m_staging; }
    void setStaging(ExportFolders* folders) { m_staging = folders; }

    // Values that hold the shop files' text delimiter "~", noted as the lines are made.
    void noteDelimiter(const DelimiterNote& note);
    const DelimiterReport& delimiters() const { return m_delimiters; }

    // The log of the progress window of the output being written (nothing when none).
    void setLog(std::function<void(const QString&)> log) { m_log = std::move(log); }
    void log(const QString& line) const
    {
        if (m_log)
            m_log(line);
    }

    // An object the outputs of this run share (one per type, made on first use, gone with
    // the run): the feeds keep the descriptions they have written there for the later feeds.
    template <class T>
    T& shared()
    {
        auto& slot = m_shared[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Lets the interface breathe between products (the progress window's hook).
    void setKeepAlive(std::function<void()> hook);
    void keepAlive() const
    {
        if (m_keepAlive)
            m_keepAlive();
    }

private:
    AppContext& m_ctx;
    Connection& m_connection;
    ExportOptions m_options;
    bool m_useCache;
    std::unique_ptr<Query> m_query;
    std::unique_ptr<Query> m_priceQuery;
    std::shared_ptr<BatchReader> m_reader;
    std::unique_ptr<ProductSource> m_products;
    std::unique_ptr<ProductContent> m_content;
    std::unique_ptr<Dictionary> m_dictionary;
    std::unique_ptr<PriceData> m_priceData;
    CachedPriceData* m_cachedPrices = nullptr;
    std::unique_ptr<PriceCalculator> m_prices;
    std::unique_ptr<CategoryCache> m_categories;
    std::unique_ptr<CustomFieldSource> m_customFields;
    // The answer for an empty text per language (it is never asked, so it stays valid until
    // a question stores a row).
    QHash<QString, QString> m_emptyTextTranslations;
    qint64 m_questionsSeen = 0;
    std::function<void()> m_keepAlive;
    std::function<void(const QString&)> m_log;
    ExportFolders* m_staging = nullptr;
    DelimiterReport m_delimiters;
    std::map<std::type_index, std::shared_ptr<void>> m_shared;
};

// The description inputs of an export run: its product rows, side rows and dictionary, and
// its options as they are at the moment of the call.
DescriptionInputs descriptionInputs(ExportRun& run);
// The whole description of a product, read through the run.
QString GenerateLeiras(ExportRun& run, const QString& id, const QString& site);

} // namespace vornelda
