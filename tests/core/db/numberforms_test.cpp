// The number texts the value checks and the price rules accept, compared with the regular
// expressions that define their forms, over texts built from signs, digits, dots, exponents,
// blanks, line breaks and digits of other scripts.
#include "core/db/columnlimits.h"
#include "core/pricing/price.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

// Every head+body+tail combination is built: 9 heads × 38 bodies × 9 tails gives 3078 texts. Some
// texts repeat, for example "." comes both from an empty body with a "." tail and from the "."
// body with an empty tail.
QStringList numberTexts()
{
    const QStringList heads = {u""_s, u"+"_s, u"-"_s, u"--"_s, u"+-"_s, u" "_s, u"\t"_s, u"\n"_s, u"x"_s};
    const QStringList bodies = {
        u""_s,      u"0"_s,      u"00"_s,      u"7"_s,       u"12"_s,     u"007"_s,      u"1200"_s,     u"0.0"_s,
        u"."_s,     u".5"_s,     u"5."_s,      u"05.50"_s,   u"0.000"_s,  u"1.2.3"_s,    u".."_s,       u"1,5"_s,
        u"1,"_s,    u",5"_s,     u"1 000"_s,   u"e5"_s,      u"1e5"_s,    u"1E+5"_s,     u"1e-2"_s,     u"1e"_s,
        u"1e+"_s,   u".e1"_s,    u"1.e1"_s,    u".5e1"_s,    u"1e5.5"_s,  u"1e999"_s,    u"inf"_s,      u"nan"_s,
        u"0x1A"_s,  u"1_000"_s,  u"\u0661\u0662"_s /* Arabic-Indic digits */, u"\uFF11\uFF12"_s /* full width */,
        u"1\u00A0000"_s, u"12345678901234567890"_s,
    };
    const QStringList tails = {u""_s, u" "_s, u"\n"_s, u"\r\n"_s, u"\n\n"_s, u"e2"_s, u"."_s, u"x"_s, u"\u00A0"_s};
    QStringList texts;
    for (const QString& head : heads)
        for (const QString& body : bodies)
            for (const QString& tail : tails)
                texts.append(head + body + tail);
    return texts;
}

} // namespace

TEST(NumberForms, DecimalTextsAreWhatTheirPatternAccepts)
{
    // The pattern takes an optional sign, ASCII digits, and optionally a dot followed by digits.
    // Digits from other scripts never match. In QRegularExpression, $ also matches just before one
    // final "\n".
    static const QRegularExpression number(u"^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"_s);
    int accepted = 0;
    for (const QString& text : numberTexts()) {
        const QRegularExpressionMatch m = number.match(text);
        // A match still counts as refused when neither side of the dot has a digit, so "+", "."
        // and "-." are expected to fail.
        const bool expected = m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty());
        const std::optional<DecimalText> parts = decimalText(text);
        ASSERT_EQ(parts.has_value(), expected) << text.toStdString();
        if (!parts)
            continue;
        ++accepted;
        // The leading zeros of the whole part and the trailing zeros of the fraction are stripped.
        // For example "-012.50" gives whole "12" and fraction "5".
        QString whole = m.captured(2);
        while (whole.startsWith(QLatin1Char('0')))
            whole.remove(0, 1);
        QString fraction = m.captured(3);
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        EXPECT_EQ(parts->whole, whole) << text.toStdString();
        EXPECT_EQ(parts->fraction, fraction) << text.toStdString();
        // A text is negative only when it has a "-" sign and a nonzero digit remains after
        // stripping, so "-0.0" (whole "", fraction "") is not negative.
        EXPECT_EQ(parts->negative, m.captured(1) == u"-"_s && !(whole.isEmpty() && fraction.isEmpty()))
            << text.toStdString();
    }
    // This count makes sure the loop actually compared accepted texts, instead of passing because
    // nearly everything was refused.
    EXPECT_GT(accepted, 50);
    // A final line break is allowed as the pattern's end allows it.
    ASSERT_TRUE(decimalText(u"-012.50\n"_s));
    EXPECT_EQ(decimalText(u"-012.50\n"_s)->whole, u"12"_s);
    EXPECT_EQ(decimalText(u"-012.50\n"_s)->fraction, u"5"_s);
    EXPECT_TRUE(decimalText(u"-012.50\n"_s)->negative);
    EXPECT_FALSE(decimalText(u"-0.0"_s)->negative);
    // $ allows only one final "\n", so "1\r\n" is refused.
    EXPECT_FALSE(decimalText(u"1\r\n"_s));
}

TEST(NumberForms, ConvertedNumbersAreWhatTheirPatternAccepts)
{
    // The pattern takes digits with an optional fraction, or a dot followed by digits, and then an
    // optional exponent. It does not take inf, nan, hex or "_".
    static const QRegularExpression form(u"^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    // The model trims characters at or below 32 (space and ASCII controls, but not U+00A0). When
    // the separator is not ".", any "." refuses the text and the separator becomes ".". The result
    // must then match the pattern and convert to a finite double. For example "1,5" with ',' gives
    // 1.5, and "1e999" is refused because it is not finite.
    auto expected = [](QString t, QChar separator) -> std::optional<double> {
        while (!t.isEmpty() && t.front().unicode() <= 32)
            t.remove(0, 1);
        while (!t.isEmpty() && t.back().unicode() <= 32)
            t.chop(1);
        if (separator != QLatin1Char('.')) {
            if (t.contains(QLatin1Char('.')))
                return std::nullopt;
            t.replace(separator, QLatin1Char('.'));
        }
        if (!form.match(t).hasMatch())
            return std::nullopt;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return v;
    };
    int accepted = 0;
    for (const QString& text : numberTexts()) {
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            const std::optional<double> want = expected(text, separator);
            std::optional<double> got;
            // A thrown NumberConversionError counts as a refusal. got stays empty, and the error
            // must carry the text exactly as given.
            try {
                got = ConvertNumber(text, separator);
            } catch (const NumberConversionError& e) {
                EXPECT_EQ(e.text(), text);
            }
            ASSERT_EQ(got.has_value(), want.has_value()) << text.toStdString() << " " << char(separator.unicode());
            if (got) {
                ++accepted;
                EXPECT_EQ(*got, *want) << text.toStdString();
                // EXPECT_EQ treats -0.0 and 0.0 as equal, so signbit is compared separately to
                // check that "-0" keeps its minus sign.
                EXPECT_EQ(std::signbit(*got), std::signbit(*want)) << text.toStdString();
            }
        }
    }
    // Each text is tried with both separators, so up to 6156 comparisons can count here.
    EXPECT_GT(accepted, 100);
}
