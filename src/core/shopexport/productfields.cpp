/*
 * Helpers for the shop export of products: a test for the three shop sites, the per-site export
 * folder path, the text of a product row query and the read of one product's fields.
 * readProductFields takes the row from the run's product source. When the database fails, it
 * reports the failure through the run's prompter, using the statement built by productFieldSql.
 * That statement text is used only for this message. Generate_product_sku and GetMainCategory
 * build on that run, and the latter prefers the run's category cache to a query.
 */
#include "core/shopexport/productfields.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/prompter.h"
#include "core/shopexport/exportrun.h"
#include "core/categories/categories.h"
#include "core/categories/categorycache.h"

#include <QDir>

namespace vornelda {

// The what() text joins both parts, e.g. path "a.csv" and message "denied" give "Cannot write
// a.csv: denied"; path and message are also kept separately.
ExportWriteError::ExportWriteError(QString path, QString message)
    : std::runtime_error(QString(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + message).toStdString()),
      m_path(std::move(path)), m_message(std::move(message))
{
}

bool isShopSite(const QString& site)
{
    // The comparison is exact, so "HU" is not a shop site even though exportFolderPath lower-cases
    // the site.
    return site == QLatin1String("hu") || site == QLatin1String("sk") || site == QLatin1String("cz");
}

QString exportFolderPath(const QString& applicationpath, const QString& site)
{
    // e.g. "/app" and "HU" give "/app/export/hu/"; the trailing slash lets callers append a file
    // name directly.
    return QDir(applicationpath).filePath(QStringLiteral("export/") + site.toLower()) + QLatin1Char('/');
}

QString productFieldSql(const QString& columns, const QString& id)
{
    // The id goes through sqlQuote instead of being inserted as it is.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM laptop_adatbazis WHERE id=") + sqlQuote(id)
        + QLatin1Char(';');
}

void reportFieldError(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql) + QStringLiteral("\r\r"));
}

std::optional<ProductRecord> readProductFields(ExportRun& run, const QString& id, const QString& sql)
{
    try {
        // A product that is not found is not an error: the code builds a record with one empty
        // value per column, so callers can still ask for values by column name.
        if (auto row = run.products().product(id))
            return row;
        return ProductRecord(QVector<QString>(ProductRecord::columns().size()));
    } catch (const SqlError&) {
        reportFieldError(run.prompter(), sql);
        return std::nullopt;
    }
}

QString Generate_product_sku(ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(site);
    const auto row = readProductFields(run, id, productFieldSql(QStringLiteral("sorszam, gyarto"), id));
    if (!row)
        return QString();
    // e.g. sorszam "123" and gyarto "X" give "123/X"; a failed read gives an empty SKU.
    return row->value(QStringLiteral("sorszam")) + QLatin1Char('/') + row->value(QStringLiteral("gyarto"));
}

QString GetMainCategory(ExportRun& run, const QString& id)
{
    // The cache is used when the run has one; otherwise the query-based overload is called with
    // the run's query and prompter.
    if (CategoryCache* cache = run.categories())
        return cache->mainCategory(id);
    return GetMainCategory(run.query(), run.prompter(), id);
}

} // namespace vornelda
