#include "core/pricing/pricedata.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/text/textcase.h"

namespace vornelda {

namespace pricesql {

QString fixedPriceColumn(const QString& site)
{
    const QString s = lowerAscii(site);
    if (s == QLatin1String("hu") || s == QLatin1String("sk") || s == QLatin1String("cz"))
        return QStringLiteral("fix_ar_") + s;
    return QString();
}

QString fixedPrice(const QString& id, const QString& site)
{
    return QStringLiteral("SELECT ") + fixedPriceColumn(site) + QStringLiteral(" ") + QStringLiteral("FROM fix_arak ")
        + QStringLiteral("WHERE fix_product_id=") + sqlQuote(id) + QStringLiteral(" ")
        + QStringLiteral("AND fix_product_type_id='0' ") + QStringLiteral("ORDER BY fix_id DESC LIMIT 1;");
}

QString tax(const QString& site)
{
    return QStringLiteral("SELECT tax_value FROM taxes WHERE tax_country=") + sqlQuote(site) + QStringLiteral(" ")
        + QStringLiteral("ORDER BY tax_id DESC LIMIT 1;");
}

QString productCurrency(const QString& id)
{
    return QStringLiteral("SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_type_id='0' "
                          "AND prod_val_product_id=")
        + sqlQuote(id) + QStringLiteral(" ") + QStringLiteral("ORDER BY prod_val_id DESC LIMIT 1;");
}

QString exchangeRate(const QString& from, const QString& to)
{
    return QStringLiteral("SELECT er_value FROM exchange_rates WHERE er_from=") + sqlQuote(from)
        + QStringLiteral(" ") + QStringLiteral("AND er_to=") + sqlQuote(to) + QStringLiteral(" ")
        + QStringLiteral("ORDER BY er_id DESC LIMIT 1;");
}

QString profitMargin(const QString& from, const QString& to)
{
    return QStringLiteral("SELECT profit_value FROM profit_margins WHERE profit_from=") + sqlQuote(from)
        + QStringLiteral(" ") + QStringLiteral("AND profit_to=") + sqlQuote(to) + QStringLiteral(" ")
        + QStringLiteral("ORDER BY profit_id DESC LIMIT 1;");
}

QString supplier(const QString& id)
{
    return QStringLiteral("SELECT nagyraktar FROM laptop_adatbazis WHERE id=") + sqlQuote(id) + QStringLiteral(";");
}

QString productPrices(const QString& id)
{
    return QStringLiteral("SELECT netto_darabar, uj_netto_darabar, kedvezmenyek, tobbletnyeresegek "
                          "FROM laptop_adatbazis WHERE id=")
        + sqlQuote(id) + QStringLiteral(" ") + QStringLiteral("ORDER BY id DESC LIMIT 1;");
}

QString germanRetailers()
{
    return QStringLiteral("SELECT gr_domain FROM german_retailers ORDER BY gr_id;");
}

} // namespace pricesql

QStringList readGermanRetailers(Query& query)
{
    query.exec(pricesql::germanRetailers());
    QStringList names;
    for (query.first(); !query.eof(); query.next()) {
        // A blank entry would match every supplier; it is not a name.
        const QString name = trimBlanks(query.value(QStringLiteral("gr_domain")));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

SqlPriceData::SqlPriceData(Query& query, Prompter& prompter) : m_query(query), m_prompter(prompter) {}

std::optional<QString> SqlPriceData::single(const QString& sql, const QString& column)
{
    m_query.exec(sql);
    if (m_query.isEmpty())
        return std::nullopt;
    m_query.first();
    return m_query.value(column);
}

std::optional<QString> SqlPriceData::fixedPrice(const QString& id, const QString& site)
{
    const QString column = pricesql::fixedPriceColumn(site);
    if (column.isEmpty())
        return std::nullopt; // no such column: a site name never becomes part of a statement
    return single(pricesql::fixedPrice(id, site), column);
}

std::optional<QString> SqlPriceData::tax(const QString& site)
{
    return single(pricesql::tax(site), QStringLiteral("tax_value"));
}

std::optional<QString> SqlPriceData::productCurrency(const QString& id)
{
    return single(pricesql::productCurrency(id), QStringLiteral("prod_val_valuta"));
}

std::optional<QString> SqlPriceData::exchangeRate(const QString& from, const QString& to)
{
    return single(pricesql::exchangeRate(from, to), QStringLiteral("er_value"));
}

std::optional<QString> SqlPriceData::profitMargin(const QString& from, const QString& to)
{
    return single(pricesql::profitMargin(from, to), QStringLiteral("profit_value"));
}

std::optional<QString> SqlPriceData::supplier(const QString& id)
{
    return single(pricesql::supplier(id), QStringLiteral("nagyraktar"));
}

std::optional<ProductPriceRow> SqlPriceData::productPrices(const QString& id)
{
    m_query.exec(pricesql::productPrices(id));
    if (m_query.isEmpty())
        return std::nullopt;
    m_query.first();
    return ProductPriceRow{m_query.value(QStringLiteral("netto_darabar")),
                           m_query.value(QStringLiteral("uj_netto_darabar")),
                           m_query.value(QStringLiteral("kedvezmenyek")),
                           m_query.value(QStringLiteral("tobbletnyeresegek"))};
}

const QStringList& SqlPriceData::germanRetailers()
{
    if (!m_germanRetailers) {
        // A query of its own, so the caller's statement text and rows stay as they were.
        Query own(m_query.connection());
        try {
            m_germanRetailers = readGermanRetailers(own);
        } catch (const SqlError& e) {
            Exception_Found_Short(m_prompter, e.sql());
            m_germanRetailers = QStringList();
        }
    }
    return *m_germanRetailers;
}

QString SqlPriceData::currentStatement() const
{
    return m_query.sql();
}

} // namespace vornelda
