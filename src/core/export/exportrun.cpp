/*
 * Builds the data sources of one export run in one of two modes and gives the outputs translation,
 * delimiter notes and hooks. In cached mode every reader shares one BatchReader, made in prepare()
 * over the run's ids, and prices come from a CachedPriceData that follows it. In direct mode each
 * source queries the connection itself and prepare() does nothing. Translation and prices use two
 * separate Query objects on the same connection. descriptionInputs packs the run's pieces with
 * closures that refer to the run, so those inputs must not outlive it.
 */
#include "core/export/exportrun.h"

#include "core/categories/categorycache.h"
#include "core/db/batchreader.h"
#include "core/db/connection.h"
#include "core/pricing/cachedpricedata.h"
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/seams/context.h"
#include "core/export/sidetables.h"
#include "core/text/dictionary.h"

namespace vornelda {

ExportRun::ExportRun(AppContext& ctx, Connection& connection, ExportOptions options, const QStringList& ids,
                     bool useCache)
    : m_ctx(ctx), m_connection(connection), m_options(options), m_useCache(useCache),
      m_query(std::make_unique<Query>(connection)), m_priceQuery(std::make_unique<Query>(connection))
{
    // The dictionary exists in both modes: cached mode translates through it, while direct mode
    // uses only its policy.
    m_dictionary = std::make_unique<Dictionary>(connection, ctx.prompter());
    if (useCache) {
        // m_cachedPrices is a raw pointer into the object m_priceData owns, kept so prepare() can
        // attach it to the run's reader.
        auto cached = std::make_unique<CachedPriceData>(*m_priceQuery, ctx.prompter());
        m_cachedPrices = cached.get();
        m_priceData = std::move(cached);
    } else {
        m_products = std::make_unique<DirectProductSource>(connection);
        m_content = std::make_unique<DirectProductContent>(connection);
        m_priceData = std::make_unique<SqlPriceData>(*m_priceQuery, ctx.prompter());
        m_customFields = std::make_unique<DirectCustomFields>(connection, ctx.prompter());
        m_reader = BatchReader::direct(connection);
        m_categories = std::make_unique<CategoryCache>(m_reader, ctx.prompter());
    }
    // Built after m_priceData in both branches because it holds a reference to it.
    m_prices = std::make_unique<PriceCalculator>(*m_priceData, ctx.prompter(), ctx.separator);
    // In cached mode the readers, products, content, categories and custom fields exist only after
    // this call.
    prepare(ids);
}

void ExportRun::prepare(const QStringList& ids)
{
    if (!m_useCache)
        return;
    // One kernel for every reader of the run; each keeps only its current batch.
    m_reader = std::make_shared<BatchReader>(m_connection, RunOrder::of(ids));
    m_products = std::make_unique<BatchedProductSource>(m_reader);
    m_content = std::make_unique<BatchedProductContent>(m_reader);
    m_cachedPrices->followRun(m_reader);
    m_categories = std::make_unique<CategoryCache>(m_reader, m_ctx.prompter());
    m_customFields = std::make_unique<BatchedCustomFields>(m_reader, m_ctx.prompter());
}

ExportRun::~ExportRun() = default;

Prompter& ExportRun::prompter() const
{
    return m_ctx.prompter();
}

QString ExportRun::translate(const QString& text, const QString& language)
{
    if (m_useCache) {
        if (!text.isEmpty())
            return m_dictionary->GetTranslation(text, language);
        // Empty values are common in the generated columns. The dictionary never asks for
        // an empty text, so its answer only changes when a question stores a row.
        if (m_dictionary->questions() != m_questionsSeen) {
            m_emptyTextTranslations.clear();
            m_questionsSeen = m_dictionary->questions();
        }
        // The cache key is the upper-cased language, so "hu" and "HU" share one entry.
        const QString key = language.toUpper();
        if (const auto it = m_emptyTextTranslations.constFind(key); it != m_emptyTextTranslations.constEnd())
            return *it;
        const QString result = m_dictionary->GetTranslation(text, language);
        m_emptyTextTranslations.insert(key, result);
        return result;
    }
    // Direct mode sends every text, empty ones included, through the free GetTranslation with the
    // run's shared query.
    return GetTranslation(*m_query, m_ctx.prompter(), text, language, m_dictionary->policy());
}

void ExportRun::noteDelimiter(const DelimiterNote& note)
{
    // A line is logged only when m_delimiters.add() returns true.
    if (m_delimiters.add(note))
        log(DelimiterReport::logLine(note));
}

void ExportRun::setKeepAlive(std::function<void()> hook)
{
    // The hook is kept by the run and also given to the price calculator, so long price work keeps
    // the window alive too; the copy is taken before the move.
    m_keepAlive = hook;
    m_prices->setKeepAlive(std::move(hook));
}

DescriptionInputs descriptionInputs(ExportRun& run)
{
    // Only these three marks reach description generation.
    DescriptionOptions options;
    options.appendToggleScript = run.options().appendToggleScript;
    options.addModules = run.options().addModules;
    options.addBlogs = run.options().addBlogs;
    return DescriptionInputs{run.products(),
                             run.content(),
                             run.prompter(),
                             [&run](const QString& text, const QString& site) { return run.translate(text, site); },
                             options,
                             [&run] { run.keepAlive(); }};
}

QString GenerateLeiras(ExportRun& run, const QString& id, const QString& site)
{
    DescriptionInputs in = descriptionInputs(run);
    return GenerateLeiras(in, id, site);
}

} // namespace vornelda
