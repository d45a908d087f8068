/*
 * Decides whether typed text is a valid number for a field and gives either its stored form or a
 * Hungarian refusal. checkNumber splits a several-part value at "|" and passes each part to
 * checkPart. checkPart normalises the part, parses it with decimalText and applies the rules of
 * the field's kind. When the field carries a column limit, the joined result must also fit that
 * column. productNumberField maps a product column name to its field, and checkProductNumber ties
 * the two together, checking "fix_ar" a second time against each shop's own column.
 */
#include "core/db/numberrule.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"
#include "core/db/columnlimits.h"


using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// More whole digits than a double holds exactly: no price or rate of this system has them.
const int kMostWholeDigits = 15;

// The index is the part's place in "HU|SK|CZ". shopPartLabel and the fix_ar lookups use it
// directly, so a part index must be 0, 1 or 2.
const char* const kShops[] = {"HU", "SK", "CZ"};

// Whole kinds refuse any fraction and store only the digits of the whole part.
bool isWhole(NumberKind kind)
{
    return kind == NumberKind::Tax || kind == NumberKind::Stock;
}

// One part, normalised; the refusal names `label`.
NumberCheck checkPart(NumberKind kind, const QString& label, const QString& typed)
{
    // Turns no-break spaces, narrow no-break spaces and tabs into plain blanks before trimming, so
    // a pasted value is normalised like a typed one.
    QString text = typed;
    text.replace(QChar(0x00A0), QLatin1Char(' ')); // no-break blanks between thousands
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text = trimBlanks(text);
    // A rate or tax left empty is not a deliberate 0: the price would silently lose it.
    if (text.isEmpty() && (kind == NumberKind::Tax || kind == NumberKind::Margin || kind == NumberKind::ExchangeRate))
        return {QString(), withArticle(label) + u" nem lehet üres."_s};
    // The refusals below quote the text as typed, not this normalised value, so the user sees what
    // they entered.
    const QString value = MakeValidNumericValue_save(text).trimmed();
    const QString most = u" (most "_s + shownValue(typed) + u")."_s;

    const std::optional<DecimalText> number = decimalText(value);
    if (!number)
        return {QString(), withArticle(label) + u" csak szám lehet"_s + most};
    const QString& whole = number->whole;
    // A 16-digit whole part such as "1234567890123456" is refused. Up to 15 digits pass.
    if (whole.size() > kMostWholeDigits)
        return {QString(), withArticle(label) + u" egész része legfeljebb "_s + QString::number(kMostWholeDigits)
                               + u" jegyű lehet"_s + most};
    // Only Amount may be below zero. A "-3" tax, price or rate is refused here.
    if (number->negative && kind != NumberKind::Amount)
        return {QString(), withArticle(label) + u" nem lehet negatív"_s + most};
    if (isWhole(kind) && !number->fraction.isEmpty())
        return {QString(), withArticle(label) + u" csak egész szám lehet"_s + most};
    // A whole part of at most two digits, or exactly "100", passes. "7" and "100" are accepted,
    // "150" is refused.
    if (kind == NumberKind::Tax && whole.size() > 2 && whole != QLatin1String("100"))
        return {QString(), withArticle(label) + u" legalább 0 és legfeljebb 100 lehet"_s + most};
    // "0" and "0.00" are both refused as exchange rates.
    if (kind == NumberKind::ExchangeRate && number->isZero())
        return {QString(), withArticle(label) + u" nagyobb kell legyen 0-nál"_s + most};
    // A whole kind whose parsed whole part is empty is stored as "0".
    if (isWhole(kind))
        return {whole.isEmpty() ? u"0"_s : whole, QString()};
    // "-0" is 0, "+5" is 5.
    const bool signless = value.startsWith(QLatin1Char('+')) || (value.startsWith(QLatin1Char('-')) && !number->negative);
    return {signless ? value.mid(1) : value, QString()};
}

} // namespace

QString shopPartLabel(const QString& label, int part)
{
    return label + u" ("_s + QString::fromLatin1(kShops[part]) + QLatin1Char(')');
}

NumberCheck checkNumber(const NumberField& field, const QString& typed)
{
    NumberCheck result;
    // A one-part field is checked under its own label, without a part suffix.
    if (field.parts == 1) {
        result = checkPart(field.kind, field.label, typed);
    } else {
        // An empty text is every part empty: each "0", as an empty number is.
        const QStringList parts = typed.trimmed().isEmpty() && field.parts > 1 ? QStringList(field.parts, QString())
                                                                               : typed.split(QLatin1Char('|'));
        // The count is checked only for a fixed number of parts, so a parts==0 field takes any
        // count. For example, "1|2" given to a three-part field is refused as 2 values.
        if (field.parts > 0 && parts.size() != field.parts)
            return {QString(), withArticle(field.label) + u" "_s + QString::number(field.parts)
                                   + u" értékből áll, „|” jellel elválasztva (HU|SK|CZ), nem "_s
                                   + QString::number(parts.size()) + u" értékből (most "_s + shownValue(typed)
                                   + u")."_s};
        QStringList values;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Three-part fields name the shop, as in "kedvezmény (SK)". Other several-part fields
            // number the part, as in "(2.)".
            const QString label = field.parts == 3 ? shopPartLabel(field.label, int(i))
                                                   : field.label + u" ("_s + QString::number(i + 1) + u".)"_s;
            const NumberCheck part = checkPart(field.kind, label, parts[i]);
            // The first refused part stops the check, and its message, naming that part, is
            // returned.
            if (!part.accepted())
                return part;
            values.append(part.value);
        }
        result.value = values.join(QLatin1Char('|'));
    }
    // The column fit is checked on the final stored text, the "|"-joined form for several parts,
    // and only after every number rule has passed.
    if (result.accepted() && field.column) {
        if (std::optional<QString> unfit = checkValue(*field.column, result.value, field.label))
            return {QString(), *unfit};
    }
    return result;
}

std::optional<NumberField> productNumberField(const QString& column)
{
    const QString c = lowerAscii(column);
    // Names are compared after lowerAscii, so "NETTO_DARABAR" is matched too.
    if (c == QLatin1String("netto_darabar"))
        return NumberField{NumberKind::NetPrice, u"nettó darabár"_s, 1, nullptr};
    if (c == QLatin1String("uj_netto_darabar"))
        return NumberField{NumberKind::NetPrice, u"új nettó darabár"_s, 1, nullptr};
    if (c == QLatin1String("tobbletnyeresegek"))
        return NumberField{NumberKind::Amount, u"többletnyereség"_s, 3, nullptr};
    if (c == QLatin1String("kedvezmenyek"))
        return NumberField{NumberKind::Amount, u"kedvezmény"_s, 3, nullptr};
    if (c == QLatin1String("fix_ar"))
        return NumberField{NumberKind::FixedPrice, u"fix ár"_s, 3, nullptr};
    // "fix_ar_hu", "fix_ar_sk" and "fix_ar_cz" are one-part fields labelled with their shop, as in
    // "fix ár (CZ)".
    for (int i = 0; i < 3; ++i)
        if (c == u"fix_ar_"_s + lowerAscii(QString::fromLatin1(kShops[i])))
            return NumberField{NumberKind::FixedPrice, shopPartLabel(u"fix ár"_s, i), 1, nullptr};
    return std::nullopt;
}

std::optional<NumberField> productNumberField(const ColumnLimits& limits, const QString& column)
{
    std::optional<NumberField> field = productNumberField(column);
    if (!field)
        return field;
    const QString c = lowerAscii(column);
    // The shop columns are looked up in fix_arak and the other columns in laptop_adatbazis. Plain
    // "fix_ar" keeps no column because its three parts go to three different columns.
    if (c.startsWith(QLatin1String("fix_ar_")))
        field->column = limits.find(u"fix_arak"_s, c);
    else if (c != QLatin1String("fix_ar"))
        field->column = limits.find(u"laptop_adatbazis"_s, c);
    return field;
}

namespace {
NumberCheck checkProductField(const std::optional<NumberField>& field, const QString& typed)
{
    // A column that is not a number field passes the typed text through unchanged, with no
    // refusal.
    if (!field)
        return {typed, QString()};
    return checkNumber(*field, typed);
}
} // namespace

NumberCheck checkProductNumber(const QString& column, const QString& typed)
{
    return checkProductField(productNumberField(column), typed);
}

NumberCheck checkProductNumber(const ColumnLimits& limits, const QString& column, const QString& typed)
{
    NumberCheck check = checkProductField(productNumberField(limits, column), typed);
    // The three fixed prices go into three columns of fix_arak: each part must fit its own.
    if (check.accepted() && lowerAscii(column) == QLatin1String("fix_ar")) {
        const QStringList parts = check.value.split(QLatin1Char('|'));
        for (int i = 0; i < 3; ++i) {
            const QString shop = lowerAscii(QString::fromLatin1(kShops[i]));
            const NumberCheck part = checkProductField(productNumberField(limits, u"fix_ar_"_s + shop), parts.value(i));
            if (!part.accepted())
                return part;
        }
    }
    return check;
}

} // namespace vornelda
