/*
 * Turns a product's prices into the text of the product list's price label and decides, for each
 * window event, whether that text should be computed. priceLabelStep maps an event and the LAN
 * state to a step. RowClicked asks a PriceCalculator for two gross prices, the regular one and the
 * one that may use a fixed price. It formats both through labelFormat, groupedNumber and
 * labelAmount, and adds the reasons when either price cannot be computed. The overloads taking a
 * server or a query only prepare their inputs and call the other overload.
 */
#include "core/pricing/pricelabel.h"

#include "core/db/connectionsettings.h"
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/seams/context.h"
#include "core/base/textcase.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

QString priceLabelClickHereText()
{
    return u"Click here to get price"_s;
}

QString priceLabelHint()
{
    return u"Regular Price / Fix Price"_s;
}

PriceLabelStep priceLabelStep(PriceLabelEvent event, bool officeLan, bool listHasRows, bool rowSelected)
{
    // Key release and site change compute in every case; start-up and cell click compute only on
    // the office LAN; a label click computes only off the LAN, with rows present and one selected.
    switch (event) {
    case PriceLabelEvent::StartUp:
    case PriceLabelEvent::CellClicked:
        return officeLan ? PriceLabelStep::Compute : PriceLabelStep::ShowClickHere;
    case PriceLabelEvent::KeyReleased:
    case PriceLabelEvent::SiteChanged:
        return PriceLabelStep::Compute;
    case PriceLabelEvent::LabelClicked:
        if (officeLan)
            return PriceLabelStep::Nothing;
        return listHasRows && rowSelected ? PriceLabelStep::Compute : PriceLabelStep::Nothing;
    }
    // Reached only for a value outside the listed events.
    return PriceLabelStep::Nothing;
}

PriceLabelStep priceLabelStep(PriceLabelEvent event, const QString& server, bool listHasRows, bool rowSelected)
{
    return priceLabelStep(event, isOfficeLan(server), listHasRows, rowSelected);
}

namespace {

struct LabelFormat {
    int decimals;
    QString currency;
};

// Site codes are compared lower-cased, so "SK" and "sk" both give two decimals in euro; an unknown
// site falls back to the forint format.
LabelFormat labelFormat(const QString& site)
{
    const QString s = lowerAscii(site);
    if (s == QLatin1String("sk"))
        return {2, QString(QChar(0x20AC))}; // €
    if (s == QLatin1String("cz"))
        return {0, u"K"_s + QChar(0x00E8)}; // Kè
    return {0, u"Ft"_s};
}

// A number with a blank between thousands and `decimals` decimals (halves away from zero,
// decided on the decimal value).
QString groupedNumber(double value, int decimals, QChar separator)
{
    // With decimals 2 and value 1234.5, units is 123450 and digits "123450", split into whole
    // "1234" and fraction "50", giving "1 234", the separator and "50".
    const double scale = std::pow(10.0, decimals);
    const double units = std::round(snapToDecimal(snapToDecimal(value) * scale));
    const bool negative = units < 0;
    QString digits = QString::number(std::fabs(units), 'f', 0);
    // The left zeros keep at least one whole digit: 0.05 with two decimals gives units 5, padded
    // to "005", so whole "0" and fraction "05".
    while (digits.size() <= decimals)
        digits.prepend(QLatin1Char('0'));
    const QString whole = digits.left(digits.size() - decimals);
    const QString fraction = digits.right(decimals);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A blank goes before each digit that starts a group of three counted from the right:
        // "123457" becomes "123 457".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(' ');
        grouped += whole[i];
    }
    // The sign is added after grouping, so the minus never counts as a digit of a group.
    if (negative)
        grouped.prepend(QLatin1Char('-'));
    if (decimals > 0)
        grouped += separator + fraction;
    return grouped;
}

QString labelAmount(const QString& price, const LabelFormat& format, QChar separator)
{
    double value = 0;
    try {
        value = ConvertNumber(price, separator);
    } catch (const NumberConversionError&) {
        return price + QLatin1Char(' ') + format.currency;
    }
    return groupedNumber(value, format.decimals, separator) + QLatin1Char(' ') + format.currency;
}

bool isProductId(const QString& id)
{
    // Only digits count, so an empty id, a negative one such as "-3" or one with blanks gives "NA"
    // without any lookup.
    static const QRegularExpression form(u"^[0-9]+$"_s);
    return form.match(id).hasMatch();
}

} // namespace

QString formatPriceLabel(const QString& site, const QString& regularPrice, const QString& fixedPrice,
                         QChar separator)
{
    const LabelFormat format = labelFormat(site);
    return labelAmount(regularPrice, format, separator) + u" / "_s
        + labelAmount(fixedPrice, format, separator);
}

QString RowClicked(PriceCalculator& calculator, const QString& id, const QString& site)
{
    if (!isProductId(id))
        return u"NA"_s;
    const QString s = lowerAscii(site);
    // The last argument chooses the price: false for the regular price, true for the effective one
    // that may use a fixed price.
    const GrossPrice regular = calculator.grossPrice(id, s, false, false);
    const GrossPrice effective = calculator.grossPrice(id, s, false, true);
    if (regular.computed() && effective.computed())
        return formatPriceLabel(s, regular.price, effective.price, calculator.separator());
    // A price the stored values do not give is "NA", followed by why.
    const LabelFormat format = labelFormat(s);
    const auto shown = [&](const GrossPrice& price) {
        return price.computed() ? labelAmount(price.price, format, calculator.separator()) : u"NA"_s;
    };
    QStringList reasons;
    // Each failed price adds its problem once, so two failures with the same reason show it a
    // single time in the brackets.
    for (const GrossPrice* price : {&regular, &effective})
        if (!price->computed() && !reasons.contains(price->problem))
            reasons.append(price->problem);
    return shown(regular) + u" / "_s + shown(effective) + u" ("_s + reasons.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString RowClicked(Query& query, const AppContext& ctx, const QString& id, const QString& site)
{
    // Builds a data source and a calculator for this one call on the caller's query, so the
    // lookups replace that query's statement text and rows.
    SqlPriceData data(query, ctx.prompter());
    PriceCalculator calculator(data, ctx.prompter(), ctx.separator);
    return RowClicked(calculator, id, site);
}

} // namespace vornelda
