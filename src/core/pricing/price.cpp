/*
 * Computes shop gross prices of stored products from the price tables read through a PriceData,
 * and supplies the pure helpers for rounding, number parsing and the supplier-country table.
 * PriceCalculator::grossPrice looks the price up in the data's memo, and computeGrossPrice builds
 * it: fixed price, then tax, currency, exchange rate, profit margin and the product's price row,
 * combined and rounded the shop's way. A failing statement is shown by reportFailure and counted
 * in m_failures. A price or factor whose computation raised that count is never remembered. A
 * stored text that breaks its number rule becomes a NumberConversionError, turned into an "NA"
 * price with its reason, or thrown on by CalculatePrice.
 */
#include "core/pricing/price.h"

#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/db/columnlimits.h"
#include "core/db/numberrule.h"
#include "core/seams/errorreport.h"
#include "core/pricing/pricedata.h"
#include "core/seams/context.h"
#include "core/base/textcase.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Suppliers whose names contain these texts are bought in Slovakia and Hungary.
const char* const kSlovakSuppliers[] = {"agem", "ed system", "atc", "datacomp",
                                        "asbis", "alza", "semleges", "asus-shop"};
// WarehouseCountry tests these after the Slovak names, so a supplier matching both lists ends as
// HU.
const char* const kHungarianSuppliers[] = {"ipon",          "pc-planet",       "united trading", "mofo hungary",
                                           "extreme digital", "aviatronic",    "A&T Investments", "hrp",
                                           "ramiris",       "expert",          "CHS",            "pcland",
                                           "ingram micro",  "laptopszaki",     "maktorex"};

// Used only by CalculatePrice; computeGrossPrice takes the tax from the taxes table instead.
const double kHungarianVat = 1.27;

// N comes from the array type, so the reserve is exact.
template <std::size_t N>
QStringList latin1Names(const char* const (&names)[N])
{
    QStringList list;
    list.reserve(qsizetype(N));
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

// Position of the shop's part in a "hu|sk|cz" text: sk 1, cz 2, and 0 (the Hungarian part) for
// "hu" and for any other or empty site.
int siteItemIndex(const QString& site)
{
    const QString s = lowerAscii(site);
    if (s == QLatin1String("sk"))
        return 1;
    if (s == QLatin1String("cz"))
        return 2;
    return 0;
}

// A stored number of the price, as a number; throws NumberConversionError with the rule's
// reason when it is no number its field can hold.
double storedNumber(NumberKind kind, const QString& label, const QString& text)
{
    // The accepted value is read with '.' as decimal point, whatever the program's separator is.
    const NumberCheck check = checkNumber({kind, label, 1, nullptr}, text);
    if (!check.accepted())
        throw NumberConversionError(text, check.refusal);
    return ConvertNumber(check.value, QLatin1Char('.'));
}

// The site's item of a discount or extra-profit text ("hu|sk|cz") as a number.
double siteItem(NumberKind kind, const QString& label, const QString& text, int index)
{
    if (trimBlanks(text).isEmpty())
        return 0; // every part empty, as the number rule reads an empty text
    const QStringList items = StringExtract(text, QLatin1Char('|'));
    const QString itemLabel = shopPartLabel(label, index);
    // A text with fewer parts than the shop needs, e.g. "500" asked for sk (index 1), is refused
    // with the label of the missing part.
    if (index >= items.size())
        throw NumberConversionError(text, withArticle(itemLabel) + u" hiányzik (most "_s + shownValue(text) + u")."_s);
    return storedNumber(kind, itemLabel, items[index]);
}

// A whole number as decimal text.
QString wholeNumberText(double value)
{
    // Below 9e15 the cast to qint64 cannot overflow and prints every digit; larger magnitudes go
    // through fixed notation without decimals.
    if (std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', 0);
}

// The message quotes `what` as the text that is no valid number.
void requireFinite(double value, const QString& what)
{
    if (!std::isfinite(value))
        throw NumberConversionError(what);
}

} // namespace

// reason() returns this English message for errors built without a reason.
NumberConversionError::NumberConversionError(const QString& text)
    : std::runtime_error(u"'%1' is not a valid number"_s.arg(text).toStdString()), m_text(text)
{
}

// The reason becomes the message unchanged, so reason() gives back exactly this text.
NumberConversionError::NumberConversionError(const QString& text, const QString& reason)
    : std::runtime_error(reason.toStdString()), m_text(text)
{
}

// ---- pure helpers ---------------------------------------------------------------------------

QString GetValutaFromCountry(const QString& country)
{
    // Exact, case-sensitive comparison: "hu" gives "". computeGrossPrice passes the site in
    // capitals.
    if (country == QLatin1String("HU"))
        return u"HUF"_s;
    if (country == QLatin1String("SK"))
        return u"EUR"_s;
    if (country == QLatin1String("CZ"))
        return u"CZK"_s;
    if (country == QLatin1String("DE"))
        return u"EUR"_s;
    return QString();
}

QString WarehouseCountry(const QString& supplier, const QStringList& germanRetailers, const QString& start)
{
    // Built once, on the first call.
    static const QStringList slovak = latin1Names(kSlovakSuppliers);
    static const QStringList hungarian = latin1Names(kHungarianSuppliers);
    // Each later loop overwrites earlier matches: a supplier containing both "alza" and "ipon"
    // becomes SK, then HU, and DE if a retailer name also matches.
    QString country = start;
    for (const QString& name : slovak)
        if (containsIgnoreCaseAscii(supplier, name))
            country = u"SK"_s;
    for (const QString& name : hungarian)
        if (containsIgnoreCaseAscii(supplier, name))
            country = u"HU"_s;
    // Empty retailer names are skipped so an empty entry cannot set DE.
    for (const QString& name : germanRetailers)
        if (!name.isEmpty() && containsIgnoreCaseAscii(supplier, name))
            country = u"DE"_s;
    return country;
}

// Prints with 15 significant digits and parses the text back: 412.50000000000006 becomes "412.5"
// and then 412.5. Infinities and NaN are returned as they are.
double snapToDecimal(double value)
{
    if (!std::isfinite(value))
        return value;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double decimal = value;
    std::from_chars(buffer, written.ptr, decimal);
    return decimal;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // An exact decimal half stays a half, whatever the multiplications left in the last bit.
    const double decimal = snapToDecimal(value);
    const double below = std::floor(decimal);
    const double fraction = decimal - below;
    // Only an exact half reaches the even test below.
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    // 412.5 gives 412 and 413.5 gives 414; for -2.5 floor is -3, fmod gives -1, so the result is
    // -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Only the last two characters are looked at: "1234" becomes "1290", "1295" becomes "1290", "1290"
// stays. Texts shorter than two characters, and those whose tens place is no digit (e.g. "-5"),
// are returned unchanged.
QString NinetyEnding(const QString& wholeNumber)
{
    QString r = wholeNumber;
    const qsizetype n = r.size();
    if (n < 2)
        return r;
    const QChar tens = r[n - 2];
    if (tens >= QLatin1Char('0') && tens <= QLatin1Char('8')) {
        r[n - 2] = QLatin1Char('9');
        r[n - 1] = QLatin1Char('0');
    } else if (tens == QLatin1Char('9') && r[n - 1] != QLatin1Char('0')) {
        r[n - 1] = QLatin1Char('0');
    }
    return r;
}

// Fifteen significant digits in 'g' form: 1299.9 with ',' gives "1299,9". Magnitudes of 1e15 and
// above come out in exponent form.
QString PriceToText(double value, QChar separator)
{
    if (value == 0.0)
        return u"0"_s; // also for -0
    QString r = QString::number(value, 'g', 15);
    r.replace(QLatin1Char('.'), separator);
    return r;
}

namespace {
// Whether `t` is [+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)? and nothing else.
bool isDecimalNumberForm(QStringView t)
{
    const qsizetype size = t.size();
    qsizetype i = 0;
    // Advances the shared index `i` over a run of digits and returns how many it passed.
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < size && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    if (i < size && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < size && t[i] == QLatin1Char('.')) {
        ++i;
        fraction = digits();
    }
    // Rejects texts with no digit in the mantissa, such as "", "+" or ".".
    if (whole == 0 && fraction == 0)
        return false;
    if (i < size && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < size && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        // An exponent marker needs digits after it: "1e" and "1e+" are refused.
        if (digits() == 0)
            return false;
    }
    return i == size;
}
} // namespace

double ConvertNumber(const QString& text, QChar separator)
{
    // The original `text`, not the trimmed copy, is quoted in every error.
    QString t = trimBlanks(text);
    if (separator != QLatin1Char('.')) {
        // With ',' as separator a point is refused, so "1.5" fails while "1,5" is read as 1.5.
        if (t.contains(QLatin1Char('.')))
            throw NumberConversionError(text);
        t.replace(separator, QLatin1Char('.'));
    }
    if (!isDecimalNumberForm(t))
        throw NumberConversionError(text);
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A text of valid form but out of range, e.g. "1e400", is refused by one of these two tests.
    if (!ok || !std::isfinite(v))
        throw NumberConversionError(text);
    return v;
}

int ConvertWholeNumber(const QString& text)
{
    static const QRegularExpression form(u"^[+-]?[0-9]+$"_s);
    const QString t = trimBlanks(text);
    if (!form.match(t).hasMatch())
        throw NumberConversionError(text);
    bool ok = false;
    // A text of valid form outside int range, e.g. "99999999999", fails here.
    const int v = t.toInt(&ok);
    if (!ok)
        throw NumberConversionError(text);
    return v;
}

// ---- the calculator -------------------------------------------------------------------------

PriceCalculator::PriceCalculator(PriceData& data, Prompter& prompter, QChar separator)
    : m_data(data), m_prompter(prompter), m_separator(separator)
{
}

// grossPrice and storedFactor compare this count before and after their work to decide whether to
// remember the result.
void PriceCalculator::reportFailure(const SqlError& e)
{
    ++m_failures;
    Exception_Found_Short(m_prompter, e.sql());
}

void PriceCalculator::keepAlive()
{
    if (m_keepAlive)
        m_keepAlive();
}

// `failed` is set true only when the tax statement threw; a missing row also gives "" but leaves
// it false.
QString PriceCalculator::productTax(const QString& site, bool& failed)
{
    failed = false;
    try {
        const auto tax = m_data.tax(site);
        return tax ? *tax : QString();
    } catch (const SqlError& e) {
        reportFailure(e);
        failed = true;
        return QString();
    }
}

QString PriceCalculator::Generate_product_tax(const QString& id, const QString& site)
{
    (void)id; // the tax depends on the site only
    keepAlive();
    bool failed = false;
    return productTax(site, failed);
}

// A supplier name passed in is used as it is; only an empty one is read from the product. A name
// still empty gives "SK" without reading the German retailers. SqlError from either read reaches
// the caller.
QString PriceCalculator::countryFromWarehouse(const QString& id, const QString& supplier)
{
    QString name = supplier;
    if (name.isEmpty()) {
        if (const auto stored = m_data.supplier(id))
            name = *stored;
    }
    if (name.isEmpty())
        return u"SK"_s;
    return WarehouseCountry(name, m_data.germanRetailers(), u"SK"_s);
}

QString PriceCalculator::GetCountryFromWarehouse(const QString& id, const QString& supplier)
{
    keepAlive();
    try {
        return countryFromWarehouse(id, supplier);
    } catch (const SqlError& e) {
        reportFailure(e);
        return u"SK"_s; // the name stays empty
    }
}

QString PriceCalculator::GetCountryFromWarehouse2(const QString& supplier)
{
    keepAlive();
    // An empty name gives "" without reading the German retailers.
    if (supplier.isEmpty())
        return QString();
    // The start value "" makes a name that matches nothing give "".
    return WarehouseCountry(supplier, m_data.germanRetailers(), QString());
}

PriceCalculator::Factor PriceCalculator::storedFactor(NumberKind kind, const QString& label,
                                                      const std::function<std::optional<QString>()>& stored,
                                                      double (*fromNumber)(double))
{
    // The label names the factor and its pair, so it keys the memo too.
    PriceMemo* memo = m_data.memo();
    if (memo)
        if (const Factor* known = memo->findFactor(label))
            return *known;
    // A factor whose statement failed is not remembered, so it is read again next time; a missing
    // row or a refused number is remembered.
    const qint64 failuresBefore = m_failures;
    Factor factor;
    try {
        // A missing stored value leaves the factor as constructed.
        if (const auto value = stored())
            factor.value = fromNumber(storedNumber(kind, label, *value));
    } catch (const SqlError& e) {
        reportFailure(e);
    } catch (const NumberConversionError& e) {
        factor.problem = e.reason();
    }
    if (memo && m_failures == failuresBefore)
        memo->rememberFactor(label, factor);
    return factor;
}

PriceCalculator::Factor PriceCalculator::lookupRate(const QString& currency, const QString& siteCurrency)
{
    // The label, e.g. "árfolyam (EUR → HUF)", keys the memo and names the value in a refusal; for
    // a site without a currency the pair ends in an empty code.
    return storedFactor(
        NumberKind::ExchangeRate, u"árfolyam ("_s + currency + u" → "_s + siteCurrency + QLatin1Char(')'),
        [&] { return m_data.exchangeRate(currency, siteCurrency); }, [](double rate) { return rate; });
}

PriceCalculator::Factor PriceCalculator::lookupMargin(const QString& country, const QString& siteUpper)
{
    return storedFactor(
        NumberKind::Margin, u"árrés ("_s + country + u" → "_s + siteUpper + QLatin1Char(')'),
        [&] { return m_data.profitMargin(country, siteUpper); }, [](double margin) { return 1.0 + margin / 100.0; });
}

QString PriceCalculator::Generate_price_with_tax(const QString& id, const QString& site, bool usePreviousNetPrice,
                                                 bool fixedPriceAllowed)
{
    return grossPrice(id, site, usePreviousNetPrice, fixedPriceAllowed).price;
}

GrossPrice PriceCalculator::grossPrice(const QString& id, const QString& site, bool usePreviousNetPrice,
                                       bool fixedPriceAllowed)
{
    keepAlive();
    PriceMemo* memo = m_data.memo();
    if (!memo)
        return computeGrossPrice(id, site, usePreviousNetPrice, fixedPriceAllowed);
    // Key such as "123|sk|10," for separator ','; the separator is included because it changes the
    // result text.
    QString key;
    key.reserve(id.size() + site.size() + 4);
    key.append(id).append(QLatin1Char('|')).append(site).append(QLatin1Char('|'));
    key.append(QLatin1Char(usePreviousNetPrice ? '1' : '0')).append(QLatin1Char(fixedPriceAllowed ? '1' : '0'));
    key.append(m_separator);
    // A remembered problem comes back too, so an "NA" price is not recomputed.
    if (const PriceMemo::Entry* known = memo->find(key))
        return {known->price, known->problem};
    const qint64 failuresBefore = m_failures;
    GrossPrice price = computeGrossPrice(id, site, usePreviousNetPrice, fixedPriceAllowed);
    // A price that met a failing statement is computed again when asked again, so the
    // failure is shown each time, as it is without the memo.
    if (m_failures == failuresBefore)
        memo->remember(key, {price.price, price.problem});
    return price;
}

GrossPrice PriceCalculator::computeGrossPrice(const QString& id, const QString& site, bool usePreviousNetPrice,
                                              bool fixedPriceAllowed)
{
    // Returned as it is when the tax statement fails; a usable fixed price replaces it.
    QString result = u"0"_s;
    const auto unusable = [](const QString& problem) { return GrossPrice{u"NA"_s, problem}; };
    const QString siteUpper = upperAscii(site);
    const int item = siteItemIndex(site);

    bool hasFixedPrice = false;
    try {
        const auto fixed = m_data.fixedPrice(id, site);
        // A fixed price of "0" counts as none.
        if (fixed && *fixed != QLatin1String("0")) {
            hasFixedPrice = true;
            const NumberCheck check = checkNumber({NumberKind::FixedPrice, shopPartLabel(u"fix ár"_s, item), 1, nullptr},
                                                  *fixed);
            // A refused fixed price stops the calculation only when fixed prices are allowed;
            // otherwise its raw text is kept in `result`.
            if (!check.accepted() && fixedPriceAllowed)
                return unusable(check.refusal);
            result = MakeValidNumericValue(check.accepted() ? check.value : *fixed, m_separator);
        }
    } catch (const SqlError& e) {
        reportFailure(e);
    }
    // When fixed prices are not allowed, `result` still holds the fixed text, so a failing tax
    // statement below returns it.
    if (hasFixedPrice && fixedPriceAllowed)
        return {result, QString()};

    try {
        std::optional<QString> taxText;
        try {
            taxText = m_data.tax(site);
        } catch (const SqlError& e) {
            reportFailure(e);
            return {result, QString()};
        }
        // A shop without a taxes row gets "NA", not "0".
        if (!taxText)
            return unusable(u"Nincs "_s + siteUpper + u" adó az adók között."_s);
        // A stored tax of 27 gives the multiplier 1.27.
        const double taxMultiplier = 1.0 + storedNumber(NumberKind::Tax, u"adó ("_s + siteUpper + QLatin1Char(')'), *taxText) / 100.0;

        // Stays EUR when the product has no currency or its statement failed.
        QString currency = u"EUR"_s;
        try {
            if (const auto c = m_data.productCurrency(id))
                currency = *c;
        } catch (const SqlError& e) {
            reportFailure(e);
        }

        // The site's currency comes from its capitalised code; an unknown site gives "", so the
        // pair ends in an empty code.
        const Factor rate = lookupRate(currency, GetValutaFromCountry(siteUpper));
        if (!rate.problem.isEmpty())
            return unusable(rate.problem);

        Factor margin;
        try {
            // Reads the product's stored supplier, since the name passed is empty; a failure
            // leaves the margin as constructed.
            const QString country = countryFromWarehouse(id, QString());
            margin = lookupMargin(country, siteUpper);
        } catch (const SqlError& e) {
            reportFailure(e);
        }
        if (!margin.problem.isEmpty())
            return unusable(margin.problem);

        std::optional<ProductPriceRow> row;
        try {
            row = m_data.productPrices(id);
        } catch (const SqlError& e) {
            reportFailure(e);
        }
        double net = 0;
        double discount = 0;
        double extra = 0;
        // Without a price row net, discount and extra stay 0, so the price is 0: "0" for hu, "0.9"
        // for sk.
        if (row) {
            net = usePreviousNetPrice
                ? storedNumber(NumberKind::NetPrice, u"nettó darabár"_s, row->netto_darabar)
                : storedNumber(NumberKind::NetPrice, u"új nettó darabár"_s, row->uj_netto_darabar);
            discount = siteItem(NumberKind::Amount, u"kedvezmény"_s, row->kedvezmenyek, item);
            extra = siteItem(NumberKind::Amount, u"többletnyereség"_s, row->tobbletnyeresegek, item);
        }

        // Net 100, tax 1.27, rate 400, margin 1.1 and no discount or extra give 55880; hu turns it
        // into "55890", sk into "55880.9", cz into "55880".
        const double price = net * taxMultiplier * rate.value * margin.value - discount + extra;
        requireFinite(price, QString::number(net));

        // Only hu, sk and cz are rounded; any other site gets the unrounded amount.
        const QString s = lowerAscii(site);
        if (s == QLatin1String("hu"))
            result = NinetyEnding(wholeNumberText(roundHalfEven(price)));
        else if (s == QLatin1String("sk"))
            result = PriceToText(roundHalfEven(price) + 0.90, m_separator);
        else if (s == QLatin1String("cz"))
            result = PriceToText(roundHalfEven(price), m_separator);
        else
            result = PriceToText(price, m_separator);
        // Checked after formatting so the message can quote the rounded text.
        if (price < 0)
            return unusable(u"Az ár negatív lenne ("_s + result + u"): a kedvezmény nagyobb, mint az ár."_s);
    } catch (const NumberConversionError& e) {
        // Any refused stored number turns the whole price into "NA" with the rule's reason.
        return unusable(e.reason());
    }
    return {result, QString()};
}

QString PriceCalculator::CalculatePrice(const QString& currency, const QString& netPrice, const QString& supplier,
                                        const QString& extraProfit, const QString& discount)
{
    keepAlive();
    // The rate is always to HUF, whatever shop the caller has in mind.
    const Factor rate = lookupRate(currency, GetValutaFromCountry(u"HU"_s));
    if (!rate.problem.isEmpty())
        throw NumberConversionError(currency, rate.problem);

    Factor margin;
    try {
        // With an empty supplier the name is read for the product id "-1".
        const QString country = countryFromWarehouse(u"-1"_s, supplier);
        margin = lookupMargin(country, u"HU"_s);
    } catch (const SqlError& e) {
        reportFailure(e);
    }
    if (!margin.problem.isEmpty())
        throw NumberConversionError(supplier, margin.problem);

    // Each typed text must meet its field's number rule; a refusal throws with the rule's reason.
    const double net = storedNumber(NumberKind::NetPrice, u"új nettó darabár"_s, netPrice);
    const double extra = storedNumber(NumberKind::Amount, shopPartLabel(u"többletnyereség"_s, 0), extraProfit);
    const double less = storedNumber(NumberKind::Amount, shopPartLabel(u"kedvezmény"_s, 0), discount);

    // Same formula as computeGrossPrice, with the fixed 27 % VAT instead of the taxes table.
    const double price = net * kHungarianVat * rate.value * margin.value - less + extra;
    requireFinite(price, netPrice);
    // Always Hungarian rounding: half to even, then the 90 ending.
    return NinetyEnding(wholeNumberText(roundHalfEven(price)));
}

// ---- single calls ---------------------------------------------------------------------------

QString Generate_price_with_tax(Query& query, const AppContext& ctx, const QString& id, const QString& site,
                                bool usePreviousNetPrice, bool fixedPriceAllowed)
{
    // Each call builds its own data source and calculator, so anything they hold ends with the
    // call.
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return calculator.Generate_price_with_tax(id, site, usePreviousNetPrice, fixedPriceAllowed);
}

QString Generate_product_tax(Query& query, const AppContext& ctx, const QString& id, const QString& site)
{
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return calculator.Generate_product_tax(id, site);
}

QString CalculatePrice(Query& query, const AppContext& ctx, const QString& currency, const QString& netPrice,
                       const QString& supplier, const QString& extraProfit, const QString& discount)
{
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return calculator.CalculatePrice(currency, netPrice, supplier, extraProfit, discount);
}

QString GetCountryFromWarehouse(Query& query, const AppContext& ctx, const QString& id, const QString& supplier)
{
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return calculator.GetCountryFromWarehouse(id, supplier);
}

QString GetCountryFromWarehouse2(Query& query, const AppContext& ctx, const QString& supplier)
{
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return calculator.GetCountryFromWarehouse2(supplier);
}

} // namespace vornelda
