#pragma once

#include <QString>
#include <optional>

namespace vornelda {

// How the record save turns the text of a field into the stored value of its column of
// laptop_adatbazis.
enum class SaveConversion {
    Empty,         // id: the database assigns it
    AsTyped,       // stored as typed (sorszam of an edited product, nagyraktar, names, ...)
    Processor,     // Template_Processzor
    Display,       // Template_Kijelzo
    Memory,        // Template_Memory
    HardDisk,      // Template_Merevlemez
    Graphics,      // Template_GCard
    Battery,       // Template_Akkumulator
    Feature,       // Template with the rule's argument as kind
    Numbered,      // Template_Numbered with the rule's argument as mode
    MagicQuotes,   // MagicQuotes
    MagicQuotesThenNumbered, // MagicQuotes, then Template_Numbered (argument = mode)
    Number,        // MakeValidNumericValue_save
    NumberTriple,  // three numbers (hu, sk, cz), each MakeValidNumericValue_save and trimmed, joined with "|"
    Flag,          // "1"/"0"
};

struct SaveRule {
    SaveConversion conversion;
    int argument = 0; // template kind or mode
};

// The rule of a column of laptop_adatbazis; std::nullopt for any other name.
std::optional<SaveRule> saveRuleOfColumn(const QString& column);

// The stored value the record save makes of a field's text. For NumberTriple the text holds
// the three fields joined with "|" (missing ones are empty); for Flag "1" means yes.
// Throws std::invalid_argument for a name that is not a column of laptop_adatbazis.
QString SaveValueOfColumn(const QString& column, const QString& text);
QString ApplySaveRule(const SaveRule& rule, const QString& text);

} // namespace vornelda
