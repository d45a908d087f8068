/*
 * Builds the SQL text of each price lookup and runs it through SqlPriceData, which answers every
 * lookup from the first row of its statement on the caller's query. The pricesql functions only
 * assemble text, quoting values with sqlQuote. The SqlPriceData methods pair each statement with
 * the column to read and return nullopt when no row comes back. The retailer domain list is read
 * once per object on a separate query and kept for later calls.
 */
#include "core/pricing/pricedata.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace pricesql {

// Only hu, sk and cz, in any letter case, give a column: "SK" becomes "fix_ar_sk". Every other
// site gives an empty string, which SqlPriceData::fixedPrice checks before running anything,
// because the column name is spliced into the statement unquoted.
QString fixedPriceColumn(const QString& site)
{
    const QString s = lowerAscii(site);
    if (s == QLatin1String("hu") || s == QLatin1String("sk") || s == QLatin1String("cz"))
        return u"fix_ar_"_s + s;
    return QString();
}

QString fixedPrice(const QString& id, const QString& site)
{
    // ORDER BY fix_id DESC LIMIT 1 keeps only the matching row with the highest key; the other
    // lookups here use the same pattern on their own key column.
    return u"SELECT "_s + fixedPriceColumn(site) + u" "_s + u"FROM fix_arak "_s
        + u"WHERE fix_product_id="_s + sqlQuote(id) + u" "_s
        + u"AND fix_product_type_id='0' "_s + u"ORDER BY fix_id DESC LIMIT 1;"_s;
}

QString tax(const QString& site)
{
    return u"SELECT tax_value FROM taxes WHERE tax_country="_s + sqlQuote(site) + u" "_s
        + u"ORDER BY tax_id DESC LIMIT 1;"_s;
}

QString productCurrency(const QString& id)
{
    return u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_type_id='0' "
                          "AND prod_val_product_id="_s
        + sqlQuote(id) + u" "_s + u"ORDER BY prod_val_id DESC LIMIT 1;"_s;
}

QString exchangeRate(const QString& from, const QString& to)
{
    return u"SELECT er_value FROM exchange_rates WHERE er_from="_s + sqlQuote(from)
        + u" "_s + u"AND er_to="_s + sqlQuote(to) + u" "_s
        + u"ORDER BY er_id DESC LIMIT 1;"_s;
}

QString profitMargin(const QString& from, const QString& to)
{
    return u"SELECT profit_value FROM profit_margins WHERE profit_from="_s + sqlQuote(from)
        + u" "_s + u"AND profit_to="_s + sqlQuote(to) + u" "_s
        + u"ORDER BY profit_id DESC LIMIT 1;"_s;
}

QString supplier(const QString& id)
{
    // No ORDER BY or LIMIT here, so single() reads the first row the database returns for the id.
    return u"SELECT nagyraktar FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + u";"_s;
}

QString productPrices(const QString& id)
{
    return u"SELECT netto_darabar, uj_netto_darabar, kedvezmenyek, tobbletnyeresegek "
                          "FROM laptop_adatbazis WHERE id="_s
        + sqlQuote(id) + u" "_s + u"ORDER BY id DESC LIMIT 1;"_s;
}

QString germanRetailers()
{
    return u"SELECT gr_domain FROM german_retailers ORDER BY gr_id;"_s;
}

} // namespace pricesql

QStringList readGermanRetailers(Query& query)
{
    query.exec(pricesql::germanRetailers());
    QStringList names;
    // Walks the rows from first() until eof(); each name is trimmed before the emptiness check
    // below.
    for (query.first(); !query.eof(); query.next()) {
        // A blank entry would match every supplier; it is not a name.
        const QString name = trimBlanks(query.value(u"gr_domain"_s));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

SqlPriceData::SqlPriceData(Query& query, Prompter& prompter) : m_query(query), m_prompter(prompter) {}

// Shared by the one-column lookups: it runs `sql` on the caller's query, replacing its text and
// rows, and reads `column` of the first row; no row gives nullopt. Nothing is caught here, so a
// failure of exec reaches the caller.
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
    return single(pricesql::tax(site), u"tax_value"_s);
}

std::optional<QString> SqlPriceData::productCurrency(const QString& id)
{
    return single(pricesql::productCurrency(id), u"prod_val_valuta"_s);
}

std::optional<QString> SqlPriceData::exchangeRate(const QString& from, const QString& to)
{
    return single(pricesql::exchangeRate(from, to), u"er_value"_s);
}

std::optional<QString> SqlPriceData::profitMargin(const QString& from, const QString& to)
{
    return single(pricesql::profitMargin(from, to), u"profit_value"_s);
}

std::optional<QString> SqlPriceData::supplier(const QString& id)
{
    return single(pricesql::supplier(id), u"nagyraktar"_s);
}

std::optional<ProductPriceRow> SqlPriceData::productPrices(const QString& id)
{
    m_query.exec(pricesql::productPrices(id));
    if (m_query.isEmpty())
        return std::nullopt;
    m_query.first();
    return ProductPriceRow{m_query.value(u"netto_darabar"_s),
                           m_query.value(u"uj_netto_darabar"_s),
                           m_query.value(u"kedvezmenyek"_s),
                           m_query.value(u"tobbletnyeresegek"_s)};
}

const QStringList& SqlPriceData::germanRetailers()
{
    // The optional is empty only until the first call; afterwards the stored list, possibly empty,
    // is returned without another read.
    if (!m_germanRetailers) {
        // A query of its own, so the caller's statement text and rows stay as they were.
        Query own(m_query.connection());
        try {
            m_germanRetailers = readGermanRetailers(own);
        } catch (const SqlError& e) {
            // The report names the statement carried by the error. The empty list stored next
            // keeps later calls from running and reporting the failing read again.
            Exception_Found_Short(m_prompter, e.sql());
            m_germanRetailers = QStringList();
        }
    }
    // The reference points into this object and stays valid only as long as it does.
    return *m_germanRetailers;
}

QString SqlPriceData::currentStatement() const
{
    // The retailer read uses its own query, so this is the statement of the last price lookup, not
    // of that read.
    return m_query.sql();
}

} // namespace vornelda
