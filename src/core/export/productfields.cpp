/*
 * Shared helpers for the shop-file field routines. They build a product's one-row select
 * statement, read the product row through the run's product source, report a failed read through
 * the prompter, and compose the product code from sorszam and gyarto.
 */
#include "core/export/productfields.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/export/exportrun.h"
#include "core/categories/categories.h"
#include "core/categories/categorycache.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

ExportWriteError::ExportWriteError(QString path, QString message)
    : std::runtime_error(QString(u"Cannot write "_s + path + u": "_s + message).toStdString()),
      m_path(std::move(path)), m_message(std::move(message))
{
}

bool isShopSite(const QString& site)
{
    return site == QLatin1String("hu") || site == QLatin1String("sk") || site == QLatin1String("cz");
}

QString exportFolderPath(const QString& applicationpath, const QString& site)
{
    return QDir(applicationpath).filePath(u"export/"_s + site.toLower()) + QLatin1Char('/');
}

QString productFieldSql(const QString& columns, const QString& id)
{
    // Only the id is passed through sqlQuote. The column list goes in verbatim, so callers pass
    // fixed column names.
    return u"SELECT "_s + columns + u" FROM laptop_adatbazis WHERE id="_s + sqlQuote(id)
        + QLatin1Char(';');
}

void reportFieldError(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql) + u"\r\r"_s);
}

std::optional<ProductRecord> readProductFields(ExportRun& run, const QString& id, const QString& sql)
{
    try {
        // `sql` is never run here. It serves only as the text of the error report; the row itself
        // comes from run.products().
        if (auto row = run.products().product(id))
            return row;
        // A missing product gives a row of empty strings, one per ProductRecord column, so value()
        // lookups on it give "".
        return ProductRecord(QVector<QString>(ProductRecord::columns().size()));
    } catch (const SqlError&) {
        reportFieldError(run.prompter(), sql);
        return std::nullopt;
    }
}

QString Generate_product_sku(ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(site);
    const auto row = readProductFields(run, id, productFieldSql(u"sorszam, gyarto"_s, id));
    if (!row)
        return QString();
    // For example, sorszam "123" and gyarto "Dell" give "123/Dell".
    return row->value(u"sorszam"_s) + QLatin1Char('/') + row->value(u"gyarto"_s);
}

QString GetMainCategory(ExportRun& run, const QString& id)
{
    return run.categories().mainCategory(id);
}

} // namespace vornelda
