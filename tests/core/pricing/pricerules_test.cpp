// The pure rules of the price calculation: roundings, the ninety ending, number texts,
// currencies of countries and countries of suppliers.
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/seams/prompter.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;

// Each case checks one input: values of two or more digits get their last two digits replaced by
// 90, so 12345, 12300 and 12399 all give 12390 and 1000 gives 1090. One-digit values such as 5 and
// 0 stay as they are, and -50 keeps its sign to give -90.
TEST(PriceRules, NinetyEnding)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"12345", "12390"}, {"12300", "12390"}, {"12399", "12390"}, {"12390", "12390"}, {"12391", "12390"},
        {"140", "190"},     {"10", "90"},       {"99", "90"},       {"90", "90"},       {"5", "5"},
        {"0", "0"},         {"1000", "1090"},   {"-50", "-90"},     {"-5", "-5"},
    };
    // Streaming c.in puts the failing input into the message, since one test covers every case.
    for (const auto& c : cases)
        EXPECT_EQ(NinetyEnding(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// Ties go to the even neighbour for both signs (0.5 to 0, 2.5 to 2, -3.5 to -4). The tie is judged
// on the decimal value, not the stored binary one: 312.5 * 1.2 * 1.1 is stored as
// 412.50000000000006 yet counts as the half 412.5 and goes to 412, while a written 412.50001 still
// goes up to 413.
TEST(PriceRules, RoundHalfEvenDecidesOnTheDecimalValue)
{
    const struct { double in; double out; } cases[] = {
        {139.7, 140},   {0.5, 0},       {1.5, 2},         {2.5, 2},          {499.6, 500},
        {499.3, 499},   {499.5, 500},   {498.5, 498},     {-2.5, -2},        {-3.5, -4},
        {-0.4, 0},      {412.49999, 412}, {412.50001, 413},
        // products whose binary result lies just beside an exact decimal half
        {312.5 * 1.2 * 1.1, 412},       // 412.50000000000006
        {175.0 * 1.2 * 1.15, 242},      // 241.49999999999997
        {1250.0 * 1.21 * 1.1 * 1.2, 1996}, // 1996.5000000000002
        {2800.0 * 1.21 * 25.7 * 1.25, 108840}, // 108839.49999999999
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// The text has no trailing zeros, so 500.0 + 0.90 prints as 500.9. Whole values carry no fraction,
// the given separator replaces the point, and -0.0 prints without a sign.
TEST(PriceRules, PriceTextIsTheShortestDecimal)
{
    EXPECT_EQ(PriceToText(500.0 + 0.90, QLatin1Char('.')), u"500.9"_s);
    EXPECT_EQ(PriceToText(500.0 + 0.90, QLatin1Char(',')), u"500,9"_s);
    EXPECT_EQ(PriceToText(0.0 + 0.90, QLatin1Char('.')), u"0.9"_s);
    EXPECT_EQ(PriceToText(123456.0, QLatin1Char('.')), u"123456"_s);
    EXPECT_EQ(PriceToText(-0.0, QLatin1Char('.')), u"0"_s);
    EXPECT_EQ(PriceToText(139.7, QLatin1Char('.')), u"139.7"_s);
}

// Surrounding blanks are trimmed and a leading separator as in .5 is taken, but only the given
// separator counts: 1,5 fails with '.', and 1.5 fails with ','. Empty text, letters, trailing
// characters, a second separator, inf, nan and a value beyond the double range all throw
// NumberConversionError.
TEST(PriceRules, NumberConversion)
{
    EXPECT_EQ(ConvertNumber(u"1234.5"_s, QLatin1Char('.')), 1234.5);
    EXPECT_EQ(ConvertNumber(u"1234,5"_s, QLatin1Char(',')), 1234.5);
    EXPECT_EQ(ConvertNumber(u" -7 "_s, QLatin1Char('.')), -7.0);
    EXPECT_EQ(ConvertNumber(u".5"_s, QLatin1Char('.')), 0.5);
    for (const char* bad : {"", "abc", "12abc", "1.2.3", "1,5", "inf", "nan", "1e999"})
        EXPECT_THROW(ConvertNumber(QString::fromLatin1(bad), QLatin1Char('.')), NumberConversionError) << bad;
    EXPECT_THROW(ConvertNumber(u"1.5"_s, QLatin1Char(',')), NumberConversionError);

    // Whole numbers reject both separators and a value too large for the result, again by
    // throwing.
    EXPECT_EQ(ConvertWholeNumber(u"27"_s), 27);
    EXPECT_EQ(ConvertWholeNumber(u"-3"_s), -3);
    for (const char* bad : {"", "27.5", "27,0", "x", "99999999999"})
        EXPECT_THROW(ConvertWholeNumber(QString::fromLatin1(bad)), NumberConversionError) << bad;
}

// Codes match only in capitals: hu, an unlisted code and empty text all give an empty currency.
TEST(PriceRules, CurrencyOfCountry)
{
    const struct { const char* country; const char* currency; } cases[] = {
        {"HU", "HUF"}, {"SK", "EUR"}, {"CZ", "CZK"}, {"DE", "EUR"}, {"AT", ""}, {"hu", ""}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetValutaFromCountry(QString::fromLatin1(c.country)), QString::fromLatin1(c.currency)) << c.country;
}

// Supplier names match regardless of ASCII case (Rechnerhaus.DE, ATC ipon), and the given list
// names the German retailers. The third argument is the answer when nothing matches, so an
// unmatched case gives SK with SK passed and empty text with an empty string.
TEST(PriceRules, CountryOfSupplierLastMatchWins)
{
    // A German retailer in the name decides even when another known name is present, as atc via
    // mobilwerk.de shows.
    const QStringList german{u"rechnerhaus.de"_s, u"mobilwerk.de"_s};
    const struct { const char* supplier; const char* country; const char* country2; } cases[] = {
        {"AGEM", "SK", "SK"},
        {"eD System s.r.o.", "SK", "SK"},
        {"iPon Kft", "HU", "HU"},
        {"ATC ipon", "HU", "HU"},           // Slovak and Hungarian names: the later test wins
        {"a&t investments", "HU", "HU"},
        {"chs", "HU", "HU"},
        {"Rechnerhaus.DE", "DE", "DE"},
        {"atc via mobilwerk.de", "DE", "DE"},
        {"Unknown Trading", "SK", ""},      // nothing matches
        {"", "SK", ""},
        {"Ásbis", "SK", ""},                // accented letters are compared exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WarehouseCountry(QString::fromUtf8(c.supplier), german, u"SK"_s),
                  QString::fromLatin1(c.country))
            << c.supplier;
        EXPECT_EQ(WarehouseCountry(QString::fromUtf8(c.supplier), german, QString()), QString::fromLatin1(c.country2))
            << c.supplier;
    }
}

namespace {
// Price tables held in the test: any PriceData serves the calculator.
class TablePriceData : public PriceData {
public:
    // Only site hu gets a fixed price, so the hu call returns that text while the sk call computes
    // from productPrices.
    std::optional<QString> fixedPrice(const QString&, const QString& site) override
    {
        return site == "hu" ? std::optional<QString>("1 234,50") : std::nullopt;
    }
    // A tax of 20 is the factor 1.2 in the worked sum below.
    std::optional<QString> tax(const QString&) override { return u"20"_s; }
    std::optional<QString> productCurrency(const QString&) override { return std::nullopt; }
    // The rate is written with a comma to match the separator the calculator is built with.
    std::optional<QString> exchangeRate(const QString&, const QString&) override { return u"1,5"_s; }
    std::optional<QString> profitMargin(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> supplier(const QString&) override { return QString(); }
    std::optional<ProductPriceRow> productPrices(const QString&) override
    {
        // The second field, 277,5, is the price the sk example multiplies.
        return ProductPriceRow{"0", "277,5", "0|0|0", "0|0|0"};
    }
    // Returning a member keeps the reference valid after the call returns.
    const QStringList& germanRetailers() override { return m_none; }
    QString currentStatement() const override { return {}; }

private:
    QStringList m_none;
};

class SilentPrompter : public Prompter {
public:
    // Messages are kept so the test can assert that none were shown, and every question gets no or
    // no answer.
    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString&) override { return false; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFile(const QString&, const QString&, bool) override { return std::nullopt; }
    QStringList messages;
};
} // namespace

TEST(PriceRules, CalculatorUsesTheDecimalSeparatorAndKeepsTheWindowAlive)
{
    TablePriceData data;
    SilentPrompter prompter;
    PriceCalculator calculator(data, prompter, QLatin1Char(','));
    int kept = 0;
    calculator.setKeepAlive([&] { ++kept; });
    // The hu fixed price 1 234,50 comes back with its blank removed, and each result uses the
    // comma given to the constructor.
    EXPECT_EQ(calculator.Generate_price_with_tax("1", "hu", false, true), "1234,50");
    // 277.5 * 1.2 * 1.5 = 499.5 -> 500 (even) + 0.90
    EXPECT_EQ(calculator.Generate_price_with_tax("1", "sk", false, true), "500,9");
    EXPECT_EQ(calculator.CalculatePrice("EUR", "100", "", "0", "0"), "190"); // 100 * 1.27 * 1.5 = 190.5 -> 190
    // The keep-alive callback ran three times in total across the three calculations.
    EXPECT_EQ(kept, 3);
    EXPECT_TRUE(prompter.messages.isEmpty());
}
