#pragma once

#include "core/pricing/pricedata.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vornelda {

class AppContext;
class PriceData;
class Prompter;
class Query;

// A number text that does not convert. CalculatePrice lets it reach its caller.
class NumberConversionError : public std::runtime_error {
public:
    explicit NumberConversionError(const QString& text);
    // With the reason as the number rule gives it ("A kedvezmény (HU) csak szám lehet ...").
    NumberConversionError(const QString& text, const QString& reason);
    const QString& text() const { return m_text; }
    // Why the text is no number its field can hold.
    QString reason() const { return QString::fromStdString(what()); }

private:
    QString m_text;
};

// A gross price, or why it cannot be computed: a stored value the price is made of is no
// number its field can hold (a tax of "2x", a net price of "inf", a discount without its
// shop's part), the shop has no tax, or the price would be negative. The price is then "NA"
// and `problem` names the value; a statement that fails is not a problem of the
// values: it is reported and its lookup keeps its default, as before.
struct GrossPrice {
    QString price;
    QString problem;
    bool computed() const { return problem.isEmpty(); }
};

// The gross price routines over the price tables. One calculator serves any number of
// calls; what it reads comes from the PriceData given (SqlPriceData for single prices,
// CachedPriceData for a run over many products), failures are shown through the prompter,
// and number texts are read and written with the program's decimal separator.
class SqlError;
enum class NumberKind;

class PriceCalculator {
public:
    PriceCalculator(PriceData& data, Prompter& prompter, QChar separator = QLatin1Char('.'));

    // Called before every routine, to let pending window messages be processed.
    void setKeepAlive(std::function<void()> hook) { m_keepAlive = std::move(hook); }

    // The gross price of a stored product in a shop ("hu", "sk" or "cz"), as text: the fixed
    // price when there is one and it is allowed, otherwise the price calculated from the
    // product's net price (the previous one, `netto_darabar`, when asked; else
    // `uj_netto_darabar`), tax, exchange rate, profit margin, discount and extra profit with
    // the shop's rounding. A lookup that fails is reported and keeps its default; any other
    // failure is reported and leaves the result "0" (or the fixed price).
    QString Generate_price_with_tax(const QString& id, const QString& site, bool usePreviousNetPrice,
                                    bool fixedPriceAllowed);
    // The same with the reason when the stored values give no price (the text is then "NA").
    GrossPrice grossPrice(const QString& id, const QString& site, bool usePreviousNetPrice, bool fixedPriceAllowed);

    // tax_value of the site's newest taxes row; "" when there is none (or the statement
    // failed, which is reported).
    QString Generate_product_tax(const QString& id, const QString& site);

    // The Hungarian gross price of values typed in (27 % VAT), as a whole number text.
    // Throws NumberConversionError, with the reason, when the net price, extra profit or
    // discount is no number its field can hold, or the stored rate or margin is unusable.
    QString CalculatePrice(const QString& currency, const QString& netPrice, const QString& supplier,
                           const QString& extraProfit, const QString& discount);

    // Country of a supplier for the profit margins: "SK" unless the name matches. An empty
    // name is read from the product (laptop_adatbazis.nagyraktar).
    QString GetCountryFromWarehouse(const QString& id, const QString& supplier);
    // The same table, but "" when the name matches nothing.
    QString GetCountryFromWarehouse2(const QString& supplier);

    PriceData& data() { return m_data; }
    QChar separator() const { return m_separator; }

private:
    QString countryFromWarehouse(const QString& id, const QString& supplier); // throws SqlError
    QString productTax(const QString& site, bool& failed);
    // A factor of the price (1 + margin / 100, an exchange rate), or why the stored value is
    // unusable. A failing statement is reported and leaves the factor 1.
    using Factor = PriceMemo::Factor;
    // A factor of the price from its stored text (`fromNumber` makes the factor of the number),
    // read once per memo; a failing statement is reported and leaves the factor 1.
    Factor storedFactor(NumberKind kind, const QString& label, const std::function<std::optional<QString>()>& stored,
                        double (*fromNumber)(double));
    Factor lookupRate(const QString& currency, const QString& siteCurrency);
    Factor lookupMargin(const QString& country, const QString& siteUpper);
    GrossPrice computeGrossPrice(const QString& id, const QString& site, bool usePreviousNetPrice,
                                 bool fixedPriceAllowed);
    // Shows a failed lookup's statement and counts it (a price that met one is not remembered).
    void reportFailure(const SqlError& e);
    void keepAlive();

    PriceData& m_data;
    Prompter& m_prompter;
    QChar m_separator;
    std::function<void()> m_keepAlive;
    qint64 m_failures = 0;
};

// Currency of a country code in capitals: HU HUF, SK EUR, CZ CZK, DE EUR; "" for others.
QString GetValutaFromCountry(const QString& country);

// The supplier-name table: each matching test sets the country, the last one wins
// (Slovak names, then Hungarian ones, then the German retailers). `start` when nothing matches.
QString WarehouseCountry(const QString& supplier, const QStringList& germanRetailers, const QString& start);

// The amount as the decimal number of 15 significant digits nearest to it: what remains of
// the representation error of binary multiplications is dropped.
double snapToDecimal(double value);

// Rounds to the nearest whole number, halves to the even neighbour. The decision is taken on
// the amount as a decimal number (15 significant digits), so that 412.5 reached through
// binary multiplications as 412.50000000000006 still goes to 412.
double roundHalfEven(double value);

// The last two digits of a whole number of two or more digits become 90.
QString NinetyEnding(const QString& wholeNumber);

// The shortest decimal text of an amount with the given decimal separator; whole numbers
// without decimals.
QString PriceToText(double value, QChar separator);

// A number text (normalised, with `separator` as decimal point) to a number; throws
// NumberConversionError when it is not one.
double ConvertNumber(const QString& text, QChar separator);
// A whole-number text to a number; throws NumberConversionError.
int ConvertWholeNumber(const QString& text);

// The routines for a single call: they run their statements on `query` (replacing its
// statement text and rows), show failures with the context's prompter and use its decimal
// separator. For many products build a PriceCalculator over a CachedPriceData instead.
QString Generate_price_with_tax(Query& query, const AppContext& ctx, const QString& id, const QString& site,
                                bool usePreviousNetPrice, bool fixedPriceAllowed);
QString Generate_product_tax(Query& query, const AppContext& ctx, const QString& id, const QString& site);
QString CalculatePrice(Query& query, const AppContext& ctx, const QString& currency, const QString& netPrice,
                       const QString& supplier, const QString& extraProfit, const QString& discount);
QString GetCountryFromWarehouse(Query& query, const AppContext& ctx, const QString& id, const QString& supplier);
QString GetCountryFromWarehouse2(Query& query, const AppContext& ctx, const QString& supplier);

} // namespace vornelda
