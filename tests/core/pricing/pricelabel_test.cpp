// The price label of the product list.
#include "core/pricing/pricelabel.h"
#include "pricefixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::PriceTest;

// Labels group thousands with spaces, and any site but sk or cz is shown as hu. sk gets two
// decimals, and decimals are rounded for the label. Halves are taken as decimal text: 1.005 shows
// as 1.01 and 2.675 as 2.68, and 119900.5 shows as 119 901 Ft. A value that is not a number is
// shown unchanged.
TEST(PriceLabel, Formats)
{
    const QString euro(QChar(0x20AC));
    const QString kc = u"K"_s + QChar(0x00E8);
    const struct { const char* site; const char* regular; const char* fixed; QString text; } cases[] = {
        {"hu", "123456", "119900", "123 456 Ft / 119 900 Ft"},
        {"HU", "190", "190", "190 Ft / 190 Ft"},
        {"sk", "1234.9", "999", "1 234.90 " + euro + " / 999.00 " + euro},
        {"sk", "0.9", "1234567.5", "0.90 " + euro + " / 1 234 567.50 " + euro},
        {"cz", "108840", "12345", "108 840 " + kc + " / 12 345 " + kc},
        {"de", "1000", "1000", "1 000 Ft / 1 000 Ft"},            // any other site as hu
        {"hu", "119900.5", "1000000", "119 901 Ft / 1 000 000 Ft"}, // decimals rounded for the label
        {"sk", "1.005", "2.675", "1.01 " + euro + " / 2.68 " + euro},
        {"hu", "0", "-1500", "0 Ft / -1 500 Ft"},
        {"hu", "12abc", "100", "12abc Ft / 100 Ft"},              // not a number: shown as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPriceLabel(QString::fromLatin1(c.site), QString::fromLatin1(c.regular),
                                   QString::fromLatin1(c.fixed)),
                  c.text)
            << c.site << " " << c.regular;
    // The fourth argument is the decimal separator. It is used both to read the inputs and to
    // write the output, so "1234,9" becomes "1 234,90".
    EXPECT_EQ(formatPriceLabel("sk", "1234,9", "0,9", QLatin1Char(',')),
              "1 234,90 " + euro + " / 0,90 " + euro);
}

TEST(PriceLabel, WhenThePricesAreComputed)
{
    using E = PriceLabelEvent;
    using S = PriceLabelStep;
    // On the LAN, start-up and cell clicks compute, and a label click does nothing. Off the LAN
    // those two events show the click-here text, and a label click computes only when there are
    // rows and one is selected. Key releases and site changes compute in every case.
    const struct { E event; bool lan; bool rows; bool selected; S step; } cases[] = {
        {E::StartUp, true, true, true, S::Compute},          {E::StartUp, false, true, true, S::ShowClickHere},
        {E::CellClicked, true, true, true, S::Compute},      {E::CellClicked, false, true, true, S::ShowClickHere},
        {E::KeyReleased, true, true, true, S::Compute},      {E::KeyReleased, false, true, true, S::Compute},
        {E::SiteChanged, true, true, true, S::Compute},      {E::SiteChanged, false, true, true, S::Compute},
        {E::LabelClicked, true, true, true, S::Nothing},     {E::LabelClicked, false, true, true, S::Compute},
        {E::LabelClicked, false, false, false, S::Nothing},  {E::LabelClicked, false, true, false, S::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceLabelStep(c.event, c.lan, c.rows, c.selected), c.step)
            << static_cast<int>(c.event) << " lan " << c.lan;

    // The LAN is the office server's pair of addresses.
    EXPECT_EQ(priceLabelStep(E::CellClicked, u"127.0.0.1"_s, true, true), S::Compute);
    EXPECT_EQ(priceLabelStep(E::CellClicked, u"localhost"_s, true, true), S::Compute);
    // Any other host is off the LAN, so a cell click shows the click-here text.
    EXPECT_EQ(priceLabelStep(E::CellClicked, u"db.example.net"_s, true, true), S::ShowClickHere);
    EXPECT_EQ(priceLabelClickHereText(), "Click here to get price");
    EXPECT_EQ(priceLabelHint(), "Regular Price / Fix Price");
}

// No margin row means a factor of 1. For hu, 1000 EUR * 400 * 1.27 = 508000, which the ninety
// ending makes 508090. For sk, 1000 * 1.2 = 1200, which becomes 1200.90.
TEST_F(PriceTest, LabelShowsCalculatedAndEffectivePrice)
{
    tax("hu", "27");
    tax("sk", "20");
    rate("EUR", "HUF", "400");
    const QString id = addProduct("", "1000");
    fixed(id, "499900", "0", "0");
    const QString plain = addProduct("", "1000");

    // The first part is always the calculated price, even when a fixed price exists; the fixed
    // price follows the slash.
    EXPECT_EQ(RowClicked(*query, *ctx, id, "hu"), "508 090 Ft / 499 900 Ft");
    EXPECT_EQ(RowClicked(*query, *ctx, id, "HU"), "508 090 Ft / 499 900 Ft");
    EXPECT_EQ(RowClicked(*query, *ctx, plain, "sk"), QString("1 200.90 ") + QChar(0x20AC) + " / 1 200.90 " + QChar(0x20AC));
    // A negative id or an empty id gives a bare "NA" with no slash.
    EXPECT_EQ(RowClicked(*query, *ctx, "-4711", "hu"), "NA"); // a record not saved yet
    EXPECT_EQ(RowClicked(*query, *ctx, "", "hu"), "NA");      // no row
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}

// A price the stored values do not give is "NA" with the reason, never "Error in Query".
TEST_F(PriceTest, LabelSaysNAWithTheReason)
{
    tax("hu", "2x");
    rate("EUR", "HUF", "400");
    const QString id = addProduct("", "1000");
    fixed(id, "499900", "0", "0");
    const QString plain = addProduct("", "inf");
    // The calculated price is "NA", but the fixed price still shows; the reason is added in
    // parentheses.
    EXPECT_EQ(RowClicked(*query, *ctx, id, "hu"), u"NA / 499 900 Ft (Az adó (HU) csak szám lehet (most „2x”).)"_s);
    // Both the tax and the net price are unusable here, and the label names the tax.
    EXPECT_EQ(RowClicked(*query, *ctx, plain, "hu"), u"NA / NA (Az adó (HU) csak szám lehet (most „2x”).)"_s);
    // The newer tax row takes over, so the reason now names the net price.
    tax("hu", "27");
    EXPECT_EQ(RowClicked(*query, *ctx, plain, "hu"), u"NA / NA (Az új nettó darabár csak szám lehet (most „inf”).)"_s);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join("\n").toStdString();
}
