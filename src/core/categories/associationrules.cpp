/*
 * Holds the fixed table of automatic category-assignment rules, indexed by rule number, giving
 * each rule's category name, the product columns its condition reads and the text shown when the
 * product row is missing. Alongside it are the predicates that decide from those column texts
 * whether a product fits a rule. Spec texts are split into items by the shared entry and item
 * delimiters, and most comparisons fold only ASCII letters. The statement built for a rule reads
 * its columns for one product id, and rules 4, 8, 10, 11 and 12 are marked as having
 * sub-categories.
 */
#include "core/categories/associationrules.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/categories/categories.h"
#include "core/pricing/price.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

struct Rule {
    const char16_t* name;
    const char16_t* columns;        // what the condition reads of laptop_adatbazis
    const char16_t* missingMessage; // shown when that row is missing
};

// Entries must stay in rule-number order, because names, columns and messages are all looked up by
// direct index.
const Rule rules[AssociationRuleCount] = {
    {u"Laptop olcsón", u"", u""},
    {u"Laptop windows 7 rendszerrel", u"operacios_rendszer", u"Cant find product with ID: "},
    {u"Laptop windows 8 rendszerrel", u"operacios_rendszer", u"Cant find product with ID: "},
    {u"Gamer laptop", u"processzor, grafikus_kartya, kijelzo, tipusmegnevezes", u"Cant find product with ID: "},
    {u"Női laptopok", u"tipus", u"Cant find product with ID: "},
    {u"Laptop i3 processzorral", u"processzor", u"Cant find product with ID: "},
    {u"Laptop i5 processzorral", u"processzor", u"Cant find product with ID: "},
    {u"Laptop i7 processzorral", u"processzor", u"Cant find product with ID: "},
    {u"Ultrabook", u"", u""},
    {u"Üzleti laptop", u"", u""},
    {u"Laptop kijelző méret szerint", u"kijelzo", u"Cant find product with ID: "},
    {u"Érintőképernyős laptop", u"kijelzo", u"Can't find product with ID: "},
    {u"Érintőképernyős ultrabook", u"kijelzo", u"Can't find product width ID: "},
    {u"Érintőképernyős pc", u"kijelzo", u"Can't find product with ID: "},
    {u"Tablet billentyűzettel", u"billentyuzet", u"Can't find product with ID: "},
};

// A number text as the predicates read it; std::nullopt when it is not one.
std::optional<double> readNumber(const QString& text)
{
    try {
        // Uses '.' as the decimal separator; any text ConvertNumber rejects gives nullopt instead
        // of an exception.
        return ConvertNumber(text, QLatin1Char('.'));
    } catch (const NumberConversionError&) {
        return std::nullopt;
    }
}

} // namespace

bool isAssociationRule(int rule)
{
    return rule >= 0 && rule < AssociationRuleCount;
}

QString AssociationRuleName(int rule)
{
    // A number outside 0 to AssociationRuleCount-1 gets "ismeretlen" instead of a category name.
    return isAssociationRule(rule) ? QString::fromUtf16(rules[rule].name) : u"ismeretlen"_s;
}

bool ruleHasSubCategory(int rule)
{
    return rule == 4 || rule == 8 || rule == 10 || rule == 11 || rule == 12;
}

QString AssociationSubCategoryName(int rule, const QString& manufacturer)
{
    switch (rule) {
    case 4:
    case 8:
        // For manufacturer "X", rule 8 gives "X Ultrabook" and rule 4 gives "X Női laptopok".
        return manufacturer + QLatin1Char(' ') + AssociationRuleName(rule);
    case 11:
    case 12:
        // Only the letters A to Z are lowered, so the accented capital stays.
        return manufacturer + QLatin1Char(' ') + lowerAscii(AssociationRuleName(rule));
    default:
        return QString();
    }
}

QString ruleProductColumns(int rule)
{
    return isAssociationRule(rule) ? QString::fromUtf16(rules[rule].columns) : QString();
}

QString ruleProductStatement(int rule, const QString& id)
{
    return u"SELECT "_s + ruleProductColumns(rule) + u" FROM laptop_adatbazis WHERE id="_s + sqlQuote(id)
        + QLatin1Char(';');
}

QString missingProductMessage(int rule)
{
    return isAssociationRule(rule) ? QString::fromUtf16(rules[rule].missingMessage) : QString();
}

bool Check_CPU_i(const QString& sub, const QString& processorSpec)
{
    const QStringList items = StringExtract(processorSpec, GetItemDelimiter());
    // True only for an Intel maker, in any case, whose type item contains `sub` ignoring ASCII
    // case, e.g. sub "i5" with type "Core i5-8250U".
    return equalsIgnoreCaseAscii(items.first(), u"intel"_s)
        && upperAscii(specItem(items, 1)).contains(upperAscii(sub));
}

bool Check_CPU(const QString& processorSpec)
{
    const QStringList items = StringExtract(processorSpec, GetItemDelimiter());
    const QString maker = items.first();
    // Intel types pass with i3, i5 or i7, AMD types with a6, a8 or a10; any other maker fails.
    if (equalsIgnoreCaseAscii(maker, u"intel"_s)) {
        const QString type = specItem(items, 1);
        return containsIgnoreCaseAscii(type, u"i3"_s) || containsIgnoreCaseAscii(type, u"i5"_s)
            || containsIgnoreCaseAscii(type, u"i7"_s);
    }
    if (equalsIgnoreCaseAscii(maker, u"amd"_s)) {
        const QString type = specItem(items, 1);
        return containsIgnoreCaseAscii(type, u"a6"_s) || containsIgnoreCaseAscii(type, u"a8"_s)
            || containsIgnoreCaseAscii(type, u"a10"_s);
    }
    return false;
}

QString displaySizeText(const QString& displaySpec)
{
    // Only the first item counts: quotes are removed and a decimal comma becomes a point, so 15,6"
    // gives "15.6".
    QString size = StringExtract(displaySpec, GetItemDelimiter()).first();
    size.remove(QLatin1Char('"'));
    size.replace(QLatin1Char(','), QLatin1Char('.'));
    return trimBlanks(size);
}

bool Check_DisplaySize(const QString& displaySpec)
{
    const std::optional<double> size = readNumber(displaySizeText(displaySpec));
    // A size that is not a number fails; 15 and above pass, so "15.6" passes and "14" fails.
    return size && *size >= 15;
}

bool Check_DisplaySize_Between(double min, double max, const QString& displaySpec)
{
    const QString text = displaySizeText(displaySpec);
    if (text.isEmpty())
        return false;
    // Unlike Check_DisplaySize, a non-empty text that is not a number lets NumberConversionError
    // from ConvertNumber reach the caller. The range is half open: with min 15 and max 16, 15
    // passes and 16 does not.
    const double size = ConvertNumber(text, QLatin1Char('.'));
    return min <= size && size < max;
}

bool Check_TipusMegnevezes(const QString& model)
{
    return containsIgnoreCaseAscii(model, u"alienware"_s);
}

bool Check_GraphicsMemory(const QString& graphicsSpec)
{
    bool answer = false;
    // The result follows the entries in order: an entry with fewer than four items resets it to
    // false, a memory of 2 or more sets it true, and a smaller or unreadable memory leaves it
    // unchanged.
    for (const QString& entry : StringExtract(graphicsSpec, GetEntryDelimiter())) {
        const QStringList items = StringExtract(entry, GetItemDelimiter());
        if (items.size() < 4) {
            answer = false;
            continue;
        }
        // The fourth item holds the memory; the "mb" and "gb" texts are removed and a decimal
        // comma becomes a point before the number is read.
        QString memory = IfExistsRemove(IfExistsRemove(items[3], u"mb"_s), u"gb"_s);
        memory.replace(QLatin1Char(','), QLatin1Char('.'));
        const std::optional<double> size = readNumber(trimBlanks(memory));
        if (size && *size >= 2)
            answer = true;
    }
    return answer;
}

bool Check_ProductPrice(const QString& price)
{
    // Passes for prices of 100000 or less.
    return ConvertWholeNumber(price) < 100001;
}

bool Check_MainCategory(const QString& kind, const QString& mainKind)
{
    // Compared after uppercasing only ASCII letters, so "laptop" matches "LAPTOP".
    return upperAscii(kind) == upperAscii(mainKind);
}

bool Check_MainCategory(Query& query, Prompter& prompter, const QString& productId, const QString& kind)
{
    return Check_MainCategory(kind, GetMainCategory(query, prompter, productId));
}

bool Check_OS(const QString& sub, const QString& text)
{
    return upperAscii(text).contains(upperAscii(sub));
}

bool Check_Billentyuzet(const QString& keyboardSpec)
{
    // True when the keyboard spec has a non-empty second item.
    return !specItem(StringExtract(keyboardSpec, GetItemDelimiter()), 1).isEmpty();
}

bool Check_Erintokepernyo(const QString& displaySpec)
{
    const QStringList items = StringExtract(displaySpec, GetItemDelimiter());
    // The sixth item is the touch flag; it must be exactly "1", and a spec with six or fewer items
    // fails.
    return items.size() > 5 && items[5] == QLatin1String("1");
}

const QStringList& szin_be()
{
    static const QStringList words = {
        u"WHITE"_s,  u"BLUE"_s,   u"BROWN"_s,      u"RED"_s,    u"ORANGE"_s,   u"GREEN"_s,   u"PINK"_s,
        u"BROWN_CLEMENTINE"_s,    u"HOT_PINK"_s,   u"PURPLE"_s, u"BRONZ"_s,    u"BRONZE"_s,  u"GOLD"_s,
        u"UMBER"_s,  u"BANANA"_s, u"PAPAYA"_s,     u"STRAWBERRY"_s,            u"GOLDROSE"_s, u"FLOWER"_s,
        u"BALLOON"_s, u"YELLOW"_s};
    return words;
}

bool Check_Color(const QString& variant)
{
    for (const QString& word : szin_be())
        if (variant.contains(word))
            return true;
    return false;
}

QString Get_CategoryNameByDisplaySize(const QString& displaySpec)
{
    const QString text = displaySizeText(displaySpec);
    if (text.isEmpty())
        return QString();
    const double size = ConvertNumber(text, QLatin1Char('.'));
    // Sizes from 11 up to just under 19 map to their whole-inch band, e.g. 15.6 gives "15 laptop
    // kijelző"; any other size gives an empty name.
    for (int n = 11; n <= 18; ++n)
        if (n <= size && size < n + 1)
            return QString::number(n) + u" laptop kijelző"_s;
    return QString();
}

} // namespace vornelda
