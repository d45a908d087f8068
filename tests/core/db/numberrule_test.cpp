#include "core/db/columnlimits.h"
#include "core/db/numberrule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

struct Case {
    NumberKind kind;
    int parts;
    QString typed;
    QString stored;  // the stored form of an accepted value
    QString refusal; // "" when accepted
};

ColumnLimit varchar(int characters)
{
    ColumnLimit c;
    c.table = u"laptop_adatbazis"_s;
    c.column = u"uj_netto_darabar"_s;
    c.dataType = u"varchar"_s;
    c.kind = ColumnLimit::Kind::Text;
    c.maxCharacters = characters;
    return c;
}

// Accepted and refused inputs of every kind of number field, with what is stored.
TEST(NumberRule, AcceptsWhatTheFieldCanHoldAndNamesWhatItRefuses)
{
    using K = NumberKind;
    const QString eighty(80, QLatin1Char('9'));
    const std::vector<Case> cases = {
        // the system's normalisation: blanks between thousands, a decimal comma, several separators
        {K::NetPrice, 1, u"1 234,56"_s, u"1234.56"_s, {}},
        {K::NetPrice, 1, u"1.234,56"_s, u"1234.56"_s, {}},
        {K::NetPrice, 1, u"1,234.5"_s, u"1234.5"_s, {}},
        {K::NetPrice, 1, u" 2 000,50 "_s, u"2000.50"_s, {}},
        {K::NetPrice, 1, u"2\u00a0000"_s, u"2000"_s, {}}, // a no-break blank between thousands
        {K::NetPrice, 1, u""_s, u"0"_s, {}},
        {K::NetPrice, 1, u"Kalkulált ár"_s, u"0"_s, {}},
        {K::NetPrice, 1, u"-0"_s, u"0"_s, {}},
        {K::NetPrice, 1, u"+5"_s, u"5"_s, {}},
        // not numbers, not finite, too long, negative
        {K::NetPrice, 1, u"12abc"_s, {}, u"Az új nettó darabár csak szám lehet (most „12abc”)."_s},
        {K::NetPrice, 1, u"abc"_s, {}, u"Az új nettó darabár csak szám lehet (most „abc”)."_s},
        {K::NetPrice, 1, u"inf"_s, {}, u"Az új nettó darabár csak szám lehet (most „inf”)."_s},
        {K::NetPrice, 1, u"nan"_s, {}, u"Az új nettó darabár csak szám lehet (most „nan”)."_s},
        {K::NetPrice, 1, u"1e5"_s, {}, u"Az új nettó darabár csak szám lehet (most „1e5”)."_s},
        {K::NetPrice, 1, u"."_s, {}, u"Az új nettó darabár csak szám lehet (most „.”)."_s},
        {K::NetPrice, 1, u"--5"_s, {}, u"Az új nettó darabár csak szám lehet (most „--5”)."_s},
        {K::NetPrice, 1, eighty, {},
         u"Az új nettó darabár egész része legfeljebb 15 jegyű lehet (most „"_s + eighty.left(40) + u"…”)."_s},
        {K::NetPrice, 1, u"-5000"_s, {}, u"Az új nettó darabár nem lehet negatív (most „-5000”)."_s},
        {K::NetPrice, 1, u"999999999999999.99"_s, u"999999999999999.99"_s, {}},
        // one number per shop: exactly three parts, each checked and named by its shop
        {K::Amount, 3, u"12|0,5| 3 000 "_s, u"12|0.5|3000"_s, {}},
        {K::Amount, 3, u"||"_s, u"0|0|0"_s, {}},
        {K::Amount, 3, u""_s, u"0|0|0"_s, {}}, // an empty text: every part empty
        {K::Amount, 3, u"12abc|0|0"_s, {}, u"Az új nettó darabár (HU) csak szám lehet (most „12abc”)."_s},
        {K::Amount, 3, u"0|-1,5|-0"_s, u"0|-1.5|0"_s, {}}, // an extra profit or discount may lower the price
        {K::FixedPrice, 3, u"0|-1|0"_s, {}, u"Az új nettó darabár (SK) nem lehet negatív (most „-1”)."_s},
        {K::FixedPrice, 3, u"1|2|3|4"_s, {},
         u"Az új nettó darabár 3 értékből áll, „|” jellel elválasztva (HU|SK|CZ), nem 4 értékből (most „1|2|3|4”)."_s},
        {K::FixedPrice, 3, u"5"_s, {},
         u"Az új nettó darabár 3 értékből áll, „|” jellel elválasztva (HU|SK|CZ), nem 1 értékből (most „5”)."_s},
        // any number of parts (a custom field's values), each named by its place
        {K::CustomFieldValue, 0, u"0|2 000,50|1.5"_s, u"0|2000.50|1.5"_s, {}},
        {K::CustomFieldValue, 0, u"0|abc"_s, {}, u"Az új nettó darabár (2.) csak szám lehet (most „abc”)."_s},
        // rates: an exchange rate above 0; a tax a whole percent up to 100; a margin not negative
        {K::ExchangeRate, 1, u"0,0031"_s, u"0.0031"_s, {}},
        {K::ExchangeRate, 1, u"0"_s, {}, u"Az új nettó darabár nagyobb kell legyen 0-nál (most „0”)."_s},
        {K::ExchangeRate, 1, u"0.000"_s, {}, u"Az új nettó darabár nagyobb kell legyen 0-nál (most „0.000”)."_s},
        {K::Tax, 1, u"27"_s, u"27"_s, {}},
        {K::Tax, 1, u"27,0"_s, u"27"_s, {}},
        {K::Tax, 1, u"0"_s, u"0"_s, {}},
        {K::Tax, 1, u"100"_s, u"100"_s, {}},
        {K::Tax, 1, u"2x"_s, {}, u"Az új nettó darabár csak szám lehet (most „2x”)."_s},
        {K::Tax, 1, u"27.5"_s, {}, u"Az új nettó darabár csak egész szám lehet (most „27.5”)."_s},
        {K::Tax, 1, u"101"_s, {}, u"Az új nettó darabár legalább 0 és legfeljebb 100 lehet (most „101”)."_s},
        {K::Tax, 1, u"-5"_s, {}, u"Az új nettó darabár nem lehet negatív (most „-5”)."_s},
        {K::Margin, 1, u"12,5"_s, u"12.5"_s, {}},
        {K::Margin, 1, u" "_s, {}, u"Az új nettó darabár nem lehet üres."_s}, // a rate is never empty
        {K::Tax, 1, u""_s, {}, u"Az új nettó darabár nem lehet üres."_s},
        {K::Margin, 1, u"-3"_s, {}, u"Az új nettó darabár nem lehet negatív (most „-3”)."_s},
        {K::Stock, 1, u"12"_s, u"12"_s, {}},
        {K::Stock, 1, u"1,5"_s, {}, u"Az új nettó darabár csak egész szám lehet (most „1,5”)."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const NumberCheck check = checkNumber({c.kind, u"új nettó darabár"_s, c.parts, nullptr}, c.typed);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(check.value, c.refusal.isEmpty() ? c.stored : QString());
    }
}

TEST(NumberRule, TheStoredTextMustFitItsColumn)
{
    const ColumnLimit column = varchar(5);
    const NumberField field{NumberKind::NetPrice, u"új nettó darabár"_s, 1, &column};
    EXPECT_EQ(checkNumber(field, u"12 345"_s).value, u"12345"_s); // fits once the blank is gone
    EXPECT_EQ(checkNumber(field, u"123456"_s).refusal, u"Az új nettó darabár legfeljebb 5 karakter lehet (most 6)."_s);
}

// The product's number fields by column, for every place that writes a product row.
TEST(NumberRule, ProductColumnsKnowTheirFields)
{
    EXPECT_EQ(checkProductNumber(u"uj_netto_darabar"_s, u"abc"_s).refusal,
              u"Az új nettó darabár csak szám lehet (most „abc”)."_s);
    EXPECT_EQ(checkProductNumber(u"NETTO_DARABAR"_s, u"1 000"_s).value, u"1000"_s);
    EXPECT_EQ(checkProductNumber(u"tobbletnyeresegek"_s, u"12abc|0|0"_s).refusal,
              u"A többletnyereség (HU) csak szám lehet (most „12abc”)."_s);
    EXPECT_EQ(checkProductNumber(u"kedvezmenyek"_s, u"0|0|5x"_s).refusal,
              u"A kedvezmény (CZ) csak szám lehet (most „5x”)."_s);
    EXPECT_FALSE(checkProductNumber(u"fix_ar"_s, u"1|2|3|4"_s).accepted());
    EXPECT_EQ(checkProductNumber(u"fix_ar_sk"_s, u"9,90"_s).value, u"9.90"_s);
    EXPECT_EQ(checkProductNumber(u"fix_ar_cz"_s, u"x"_s).refusal, u"A fix ár (CZ) csak szám lehet (most „x”)."_s);
    // Other columns are not number fields: accepted as they are.
    EXPECT_EQ(checkProductNumber(u"nev"_s, u"12abc"_s).value, u"12abc"_s);

    ColumnLimit fixHu = varchar(3);
    fixHu.table = u"fix_arak"_s;
    fixHu.column = u"fix_ar_hu"_s;
    const ColumnLimits limits({fixHu});
    EXPECT_EQ(checkProductNumber(limits, u"fix_ar"_s, u"1234|0|0"_s).refusal,
              u"A fix ár (HU) legfeljebb 3 karakter lehet (most 4)."_s);
    EXPECT_EQ(checkProductNumber(limits, u"fix_ar"_s, u"123|0|0"_s).value, u"123|0|0"_s);
}

} // namespace
