#pragma once

// The one rule that decides whether a value typed, edited, imported or refreshed into a number
// field is a number that field can hold. The value is first normalised as the system always
// does (MakeValidNumericValue_save: blanks between thousands dropped, a decimal comma read as a
// point, an empty text or "kalkul..." giving "0"); the result must then be a plain decimal
// number, finite, with a sign that means something for the field, fitting its column, and for
// the three-shop fields exactly three parts "HU|SK|CZ". Anything else is refused with a message
// that names the field and the value, and the caller writes nothing.

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda {

struct ColumnLimit;
class ColumnLimits;

// What a number field holds; the kind decides the sign and whether decimals are allowed.
enum class NumberKind {
    NetPrice,         // netto_darabar, uj_netto_darabar: not below 0
    Amount,           // a shop's extra profit or discount (tobbletnyeresegek, kedvezmenyek): either sign
    FixedPrice,       // fix_ar_hu, fix_ar_sk, fix_ar_cz: not below 0 ("0": none)
    ExchangeRate,     // er_value: above 0
    Tax,              // tax_value: a whole percent from 0 to 100
    Margin,           // profit_value: a percent, not below 0
    CustomFieldValue, // each value of a custom field's cf_values: not below 0
    Stock,            // a quantity in stock: a whole number, not below 0
};

// A number field: its kind, how the windows call it (a Hungarian noun, "új nettó darabár";
// used in the messages), how many "|"-separated parts it has and, when known, its column.
struct NumberField {
    NumberKind kind = NumberKind::NetPrice;
    QString label;
    // 1: one number; 3: one per shop, "HU|SK|CZ"; 0: one or more (a custom field's values).
    int parts = 1;
    // The column the stored text goes into; nullptr: the column is not checked.
    const ColumnLimit* column = nullptr;
};

// The rule's answer: the stored form of an accepted value, or why it is refused.
struct NumberCheck {
    // The normalised text with "." as decimal point (whole kinds without decimals); the parts
    // of a several-part field each normalised and trimmed, joined by "|".
    QString value;
    // For example "Az új nettó darabár csak szám lehet (most „12abc”)."; empty when accepted.
    QString refusal;
    bool accepted() const { return refusal.isEmpty(); }
};

// Checks one typed value against its field.
NumberCheck checkNumber(const NumberField& field, const QString& typed);

// The number fields of a product, by column name (letter case ignored): "netto_darabar",
// "uj_netto_darabar", "tobbletnyeresegek", "kedvezmenyek" (three parts), "fix_ar" (the record's
// three fixed prices, three parts) and "fix_ar_hu", "fix_ar_sk", "fix_ar_cz" (one each);
// nullopt for a column that is not a number field. The field carries no column limit.
std::optional<NumberField> productNumberField(const QString& column);

// The same with the column's limit from `limits` (table laptop_adatbazis, or fix_arak for the
// fixed prices; the three-part "fix_ar" is checked part by part against fix_ar_hu).
std::optional<NumberField> productNumberField(const ColumnLimits& limits, const QString& column);

// checkNumber of a product column's value; a column that is not a number field is accepted
// unchanged.
NumberCheck checkProductNumber(const QString& column, const QString& typed);
NumberCheck checkProductNumber(const ColumnLimits& limits, const QString& column, const QString& typed);

// The label of a shop's part of a three-part field: "többletnyereség (SK)".
QString shopPartLabel(const QString& label, int part);

} // namespace vornelda
