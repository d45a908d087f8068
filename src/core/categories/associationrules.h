#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

class Prompter;
class Query;

// The fifteen special categories whose membership follows from a product's data, and the
// predicates that decide it. Rules are numbered 0 to 14; any other number names no rule.
inline constexpr int AssociationRuleCount = 15;

bool isAssociationRule(int rule);
// The special category's name ("Laptop olcsón", ...); "ismeretlen" for any other number.
QString AssociationRuleName(int rule);
// True for the rules that keep a sub-category together with their category (4, 8, 10, 11, 12).
bool ruleHasSubCategory(int rule);
// The sub-category kept by rules 4, 8, 11 and 12: manufacturer + " " + a name derived from the
// rule's name; "" for other rules. Rule 10's sub-category comes from the display size
// (Get_CategoryNameByDisplaySize).
QString AssociationSubCategoryName(int rule, const QString& manufacturer);
// The columns of laptop_adatbazis a rule's condition reads; empty for rules that read no
// product row (0: the price, 8 and 9: the product's categories) and for unknown numbers.
QString ruleProductColumns(int rule);
// "SELECT <columns> FROM laptop_adatbazis WHERE id='<id>';" for the rule's columns.
QString ruleProductStatement(int rule, const QString& id);
// The message shown (followed by the id) when the row a rule reads is missing; "" for rules
// that read no product row.
QString missingProductMessage(int rule);

// ---- predicates ------------------------------------------------------------------------------
// Spec texts are split at "|" (items) and "^" (entries); an item a predicate needs that is
// not there raises SpecFormatError (Index), a size that is not a number NumberConversionError,
// where noted.

// Item 0 is "intel" (letter case ignored) and item 1 contains `sub` (letter case ignored).
bool Check_CPU_i(const QString& sub, const QString& processorSpec);
// An Intel i3/i5/i7 or an AMD A6/A8/A10 (letter case ignored).
bool Check_CPU(const QString& processorSpec);
// The display size (item 0 without double quotes, "," read as ".", trimmed) is at least 15;
// false when it is not a number.
bool Check_DisplaySize(const QString& displaySpec);
// The display size is given and min <= size < max. Throws NumberConversionError when it is
// not a number.
bool Check_DisplaySize_Between(double min, double max, const QString& displaySpec);
// The model designation contains "alienware" (letter case ignored).
bool Check_TipusMegnevezes(const QString& model);
// Graphics memory of at least 2 (the unit letters "mb"/"gb" dropped without converting),
// decided entry by entry: an entry of fewer than four items makes the answer false, an entry
// of at least 2 makes it true, any other entry leaves it as it was.
bool Check_GraphicsMemory(const QString& graphicsSpec);
// The price read as a whole number is below 100001. Throws NumberConversionError.
bool Check_ProductPrice(const QString& price);
// The kinds compare equal with a-z case ignored (`mainKind` is GetMainCategory's answer).
bool Check_MainCategory(const QString& kind, const QString& mainKind);
// The same on the product's stored categories (GetMainCategory).
bool Check_MainCategory(Query& query, Prompter& prompter, const QString& productId, const QString& kind);
// The operating system text contains `sub`, a-z case ignored.
bool Check_OS(const QString& sub, const QString& text);
// The keyboard feature's details (item 1) are not empty.
bool Check_Billentyuzet(const QString& keyboardSpec);
// The touch-screen flag (item 5 of the display spec) is "1"; false when it is missing.
bool Check_Erintokepernyo(const QString& displaySpec);
// The variant code contains one of the colour words (letter case counts).
bool Check_Color(const QString& variant);
// The colour words.
const QStringList& szin_be();

// n + " laptop kijelző" for a display size in [n, n + 1), n = 11 to 18; "" otherwise or for no
// size. Throws NumberConversionError when the size is not a number.
QString Get_CategoryNameByDisplaySize(const QString& displaySpec);

// The display size text of a display spec: item 0 without double quotes, "," as ".", trimmed.
QString displaySizeText(const QString& displaySpec);

} // namespace vornelda
