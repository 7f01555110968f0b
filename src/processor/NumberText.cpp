#include "NumberText.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>

#if JUCE_MAC || JUCE_IOS
 #include <xlocale.h>
#endif

namespace
{
    bool isBlank (char c) noexcept { return c == ' ' || (c >= 9 && c <= 13); }
    bool isDigit (char c) noexcept { return c >= '0' && c <= '9'; }
    bool isLetter (char c, char lower) noexcept { return c == lower || c == lower - 'a' + 'A'; }

    // Converts the plain decimal text built below with the "C" locale's
    // decimal point, whatever locale the host runs in.
    double convertPlainDecimal (const char* plain) noexcept
    {
       #if JUCE_WINDOWS
        static const _locale_t cLocale = _create_locale (LC_ALL, "C");
        return _strtod_l (plain, nullptr, cLocale);
       #else
        static const locale_t cLocale = newlocale (LC_ALL_MASK, "C", (locale_t) 0);
        if (cLocale == (locale_t) 0)
            return 0.0;
        return strtod_l (plain, nullptr, cLocale);
       #endif
    }
}

namespace NumberText
{
double readLeading (const juce::String& text) noexcept
{
    return readLeading (text.toRawUTF8());
}

double readLeading (const char* text) noexcept
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    constexpr int maximumSignificantDigits = 18;   // one more than a double holds, for the rounding
    constexpr int lowestExponent = std::numeric_limits<double>::min_exponent10 - 1;   // -308
    constexpr int highestExponent = std::numeric_limits<double>::max_exponent10 + 1;  // 309

    if (text == nullptr)
        return 0.0;

    const char* p = text;
    while (isBlank (*p))
        ++p;

    // The number is copied into a short plain form, "-ddd.ddde-ddd", that the
    // conversion then reads: sign, at most 18 digits, point, exponent.
    char plain[32] = {};
    int length = 0;
    bool negative = false;

    if (*p == '-')
    {
        negative = true;
        plain[length++] = '-';
        ++p;
    }
    else if (*p == '+')
    {
        ++p;
    }

    if (isLetter (*p, 'n'))
        return isLetter (p[1], 'a') && isLetter (p[2], 'n') ? std::numeric_limits<double>::quiet_NaN() : 0.0;

    if (isLetter (*p, 'i'))
        return isLetter (p[1], 'n') && isLetter (p[2], 'f') ? (negative ? -infinity : infinity) : 0.0;

    // Digits beyond the eighteenth are dropped; those before the point raise
    // the exponent instead. Zeros before the first other digit of the whole
    // part are skipped.
    int significantDigits = 0;
    int64_t exponent = 0;
    bool pointFound = false, leadingZeros = false;

    for (;; ++p)
    {
        if (isDigit (*p))
        {
            if (significantDigits >= maximumSignificantDigits)
            {
                if (! pointFound)
                    ++exponent;
                continue;
            }

            if (! pointFound && significantDigits == 0 && *p == '0')
            {
                leadingZeros = true;
                continue;
            }

            plain[length++] = *p;
            ++significantDigits;
        }
        else if (! pointFound && *p == '.')
        {
            pointFound = true;
            plain[length++] = '.';
        }
        else
        {
            break;
        }
    }

    if (! leadingZeros && significantDigits == 0)
        return 0.0;

    const bool exponentWritten = isLetter (*p, 'e');

    if (exponentWritten)
    {
        ++p;
        bool exponentNegative = false;

        if (*p == '-')
        {
            exponentNegative = true;
            ++p;
        }
        else if (*p == '+')
        {
            ++p;
        }

        // However many digits follow, the value stays far beyond the range
        // checked below without overflowing.
        int64_t written = 0;
        for (; isDigit (*p); ++p)
            if (written < 1'000'000'000'000'000)
                written = written * 10 + (*p - '0');

        exponent += exponentNegative ? -written : written;
    }

    if (exponentWritten || exponent > 0)
    {
        if (exponent < lowestExponent)
            return negative ? -0.0 : 0.0;

        if (exponent > highestExponent)
            return negative ? -infinity : infinity;

        plain[length++] = 'e';

        if (exponent < 0)
        {
            plain[length++] = '-';
            exponent = -exponent;
        }

        plain[length++] = (char) ('0' + exponent / 100);
        plain[length++] = (char) ('0' + exponent / 10 % 10);
        plain[length++] = (char) ('0' + exponent % 10);
    }

    plain[length] = 0;
    return convertPlainDecimal (plain);
}
}
