/*
 * Maps each column of laptop_adatbazis to the conversion the record save applies to it, and
 * applies that conversion. saveRuleOfColumn looks the name up in a fixed table. ApplySaveRule
 * dispatches on the conversion to the spec templates and number helpers. SaveValueOfColumn chains
 * the two and throws for a name with no rule.
 */
#include "core/specs/columnconversion.h"

#include "core/base/conventions.h"
#include "core/specs/specformat.h"
#include "core/specs/templates.h"
#include "core/base/textcase.h"

#include <stdexcept>

namespace vornelda {

std::optional<SaveRule> saveRuleOfColumn(const QString& column)
{
    using C = SaveConversion;
    // The table is static, so it is built once. The argument is the template kind for Feature rows
    // and the mode for Numbered rows, and it stays 0 in the other rows.
    static const struct {
        const char* column;
        SaveRule rule;
    } table[] = {
        {"id", {C::Empty}},
        {"sorszam", {C::AsTyped}},
        {"nagyraktar", {C::AsTyped}},
        {"beszerzesi_link", {C::AsTyped}},
        {"gyarto", {C::AsTyped}},
        {"product_number", {C::AsTyped}},
        {"tipusmegnevezes", {C::AsTyped}},
        {"nev", {C::AsTyped}},
        {"tipus", {C::AsTyped}},
        {"processzor", {C::Processor}},
        {"kijelzo", {C::Display}},
        {"memoria", {C::Memory}},
        {"merevlemez", {C::HardDisk}},
        {"grafikus_kartya", {C::Graphics}},
        {"optikai_meghajto", {C::Feature, 11}},
        {"wifi", {C::Feature, 10}},
        {"usb", {C::Numbered, 0}},
        {"kartyaolvaso", {C::Feature, 9}},
        {"hdmi", {C::Feature, 8}},
        {"vga", {C::Feature, 7}},
        {"webkamera", {C::Numbered, 1}},
        {"esata", {C::Feature, 6}},
        {"express_card", {C::Feature, 5}},
        {"bluetooth", {C::Feature, 4}},
        {"lan", {C::Feature, 3}},
        {"tv", {C::Feature, 2}},
        {"3g", {C::Feature, 1}},
        {"ujjlenyomat_olvaso", {C::Feature, 0}},
        {"kulonlegessegek", {C::MagicQuotes}},
        {"kiegeszitok", {C::MagicQuotes}},
        {"akkumulator", {C::Battery}},
        {"operacios_rendszer", {C::MagicQuotesThenNumbered, 2}},
        {"garancia", {C::MagicQuotes}},
        {"status", {C::MagicQuotes}},
        {"netto_darabar", {C::Number}},
        {"uj_netto_darabar", {C::Number}},
        {"tobbletnyeresegek", {C::NumberTriple}},
        {"kedvezmenyek", {C::NumberTriple}},
        {"published", {C::Flag}},
        {"special", {C::Flag}},
        {"billentyuzet", {C::Feature, 12}},
        {"extra_mezo", {C::MagicQuotes}},
    };
    // A linear, case-sensitive search. "3g" is the column name here, not the list name "haromg",
    // and "a_betu" and "raktaron" have no entry, so they give nullopt.
    for (const auto& row : table)
        if (column == QLatin1String(row.column))
            return row.rule;
    return std::nullopt;
}

QString ApplySaveRule(const SaveRule& rule, const QString& text)
{
    using C = SaveConversion;
    switch (rule.conversion) {
    // An id is never stored from the typed text.
    case C::Empty: return QString();
    case C::AsTyped: return text;
    case C::Processor: return Template_Processzor(text);
    case C::Display: return Template_Kijelzo(text);
    case C::Memory: return Template_Memory(text);
    case C::HardDisk: return Template_Merevlemez(text);
    case C::Graphics: return Template_GCard(text);
    case C::Battery: return Template_Akkumulator(text);
    case C::Feature: return Template(text, rule.argument);
    case C::Numbered: return Template_Numbered(text, rule.argument);
    case C::MagicQuotes: return MagicQuotes(text);
    // MagicQuotes runs first, so the numbered template sees the quoted text.
    case C::MagicQuotesThenNumbered: return Template_Numbered(MagicQuotes(text), rule.argument);
    case C::Number: return MakeValidNumericValue_save(text);
    case C::NumberTriple: {
        // e.g. "10||5" splits into "10", "" and "5". A shorter text such as "10" reads the missing
        // fields as empty through value(i), so the result always has three entries.
        const QStringList fields = StringExtract(text, GetItemDelimiter());
        QStringList numbers;
        for (int i = 0; i < 3; ++i)
            numbers.append(trimBlanks(MakeValidNumericValue_save(fields.value(i))));
        return numbers.join(GetItemDelimiter());
    }
    // Blanks are trimmed before the text is read as a flag, and the stored value is BoolToStr's
    // canonical form.
    case C::Flag: return BoolToStr(StrToBool(trimBlanks(text)));
    }
    // Reached only for a conversion value outside the listed cases, and then the text is returned
    // unchanged.
    return text;
}

QString SaveValueOfColumn(const QString& column, const QString& text)
{
    const auto rule = saveRuleOfColumn(column);
    // A name with no rule is a caller error, so it throws instead of storing the raw text.
    if (!rule)
        throw std::invalid_argument("not a column of laptop_adatbazis: " + column.toStdString());
    return ApplySaveRule(*rule, text);
}

} // namespace vornelda
