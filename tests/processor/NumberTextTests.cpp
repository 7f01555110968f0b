// The reader of numbers in text: the framework's results for every ordinary
// number, bit for bit, and defined results where the framework's own reader
// overflows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "processor/NumberText.h"

namespace
{
    // Compares doubles bit for bit, so 0.0 and -0.0 differ and a result must carry the same sign
    // of zero; two NaNs match whatever their sign or payload.
    bool sameBits (double a, double b)
    {
        if (std::isnan (a) || std::isnan (b))
            return std::isnan (a) && std::isnan (b);
        return std::memcmp (&a, &b, sizeof (double)) == 0;
    }

    // Ordinary numbers as people and writers produce them: signs, blanks,
    // leading zeros, long fractions, exponents of up to four digits, trailing
    // text, and the forms the framework writes doubles in.
    juce::String randomNumberText (juce::Random& random)
    {
        // Empty strings are repeated to weight the draws: half the texts have no leading blank,
        // half no sign and a third no tail.
        static const char* const leads[] = { "", "", "", " ", "\t", "  \n" };
        static const char* const signs[] = { "", "", "-", "+" };
        static const char* const tails[] = { "", "", "", " Hz", "abc", "e", "e+", ".5", "%" };

        juce::String text (leads[random.nextInt (6)]);
        text << signs[random.nextInt (4)];

        // Cases 0 and 1 use the framework's own formatting: a double in [0, 1) scaled by 10^-20 to
        // 10^19, or a float with 0 to 11 decimals. The other half builds digits by hand.
        switch (random.nextInt (4))
        {
            case 0: text << juce::String (random.nextDouble() * std::pow (10.0, random.nextInt (40) - 20)); break;
            case 1: text << juce::String (random.nextFloat(), random.nextInt (12)); break;
            default:
            {
                // The count is drawn once and the loop runs exactly that many times: up to three
                // leading zeros, then up to 24 digits.
                for (int i = random.nextInt (4); --i >= 0;)
                    text << "0";
                for (int i = random.nextInt (25); --i >= 0;)
                    text << juce::String::charToString ((juce::juce_wchar) ('0' + random.nextInt (10)));
                if (random.nextBool())
                {
                    text << ".";
                    for (int i = random.nextInt (25); --i >= 0;)
                        text << juce::String::charToString ((juce::juce_wchar) ('0' + random.nextInt (10)));
                }
                // Exponents run from -350 to 349 and may follow an explicit sign, giving forms
                // such as e+-12 or e--5 that the reader must treat as the framework does.
                if (random.nextBool())
                    text << (random.nextBool() ? "e" : "E") << signs[random.nextInt (4)] << juce::String (random.nextInt (700) - 350);
                break;
            }
        }

        return text << tails[random.nextInt (9)];
    }
}

// Every fixed text must match, then 20000 texts from a fixed seed; ASSERT inside the loop stops at
// the first mismatch instead of reporting thousands.
TEST (NumberText, GivesTheFrameworksResultForOrdinaryNumbers)
{
    const char* const fixed[] = {
        "0", "0.0", "-0", "-0.0", "1.0", "619.0", "0.5", "0.35", "0.39999998", "1e-05", "20000", "-100",
        "  12.5 Hz", "+7", "12abc", "abc", "", ".", "-", "+", ".5", "-.5", "5.", "0x1A", "1e", "1e+", "1e-",
        "1.5e3", "1.5E-3", "00012", "0.000123", "123456789012345678901234567890", "0.1234567890123456789012",
        "1234567890123456789.987654321", "1e308", "1e309", "1e310", "-1e310", "1e-307", "1e-308", "1e-309",
        "0.0001e-305", "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308", "0e400", "0e-400",
        "inf", "-inf", "+INF", "Infinity", "nan", "-NaN", "NAN%", "in", "na", "-x",
        "0.100000001490116119384765625", "3.4028234663852886e38",
    };

    for (const auto* text : fixed)
        EXPECT_TRUE (sameBits (NumberText::readLeading (text), juce::String (text).getDoubleValue())) << '"' << text << '"';

    juce::Random random (20240611);
    for (int i = 0; i < 20000; ++i)
    {
        const auto text = randomNumberText (random);
        ASSERT_TRUE (sameBits (NumberText::readLeading (text), text.getDoubleValue())) << '"' << text << '"';
    }
}

// Huge positive exponents give a signed infinity and huge negative ones a zero that keeps its
// sign; 1e2147483648 is one past the largest 32-bit int and 1e-2147483649 one below the smallest.
TEST (NumberText, ReadsExponentsOfAnyLengthWithoutOverflow)
{
    constexpr auto inf = std::numeric_limits<double>::infinity();
    // 2000 sevens make about 7.78e1999, so appending e-1990 gives about 7.78e9, the value in the
    // table.
    const auto longDigits = juce::String::repeatedString ("7", 2000);

    struct Row { juce::String text; double value; };
    const Row rows[] = {
        { "1e9999999999", inf }, { "-1e9999999999", -inf }, { "1e-9999999999", 0.0 }, { "-1e-9999999999", -0.0 },
        { "1e+99999999999999999999999999", inf }, { "0.5e-99999999999999999999999999", 0.0 },
        { "1e2147483648", inf }, { "1e-2147483649", 0.0 },
        // More whole digits than any exponent that a double reaches.
        { longDigits, inf }, { longDigits + ".5", inf }, { longDigits + "e-1990", 7.77777777777777777e9 },
        { "0." + longDigits, 0.777777777777777777 },
    };

    // Only the first 40 characters are printed, since some texts are 2000 long.
    for (const auto& row : rows)
        EXPECT_TRUE (sameBits (NumberText::readLeading (row.text), row.value)) << row.text.substring (0, 40);
}
