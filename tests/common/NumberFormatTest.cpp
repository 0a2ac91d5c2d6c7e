/*
 * These tests pin down the num formatters. fixed matches printf's "%w.df", and roundHalfEven
 * rounds to long long with ties to the even neighbour and clamps at the range ends. intText writes
 * the rounded whole number of any double, including values beyond long long as well as INF and
 * NAN, and general writes the shortest form cut to a character count. Ties are judged on the exact
 * binary value of the double, not on its decimal spelling.
 */
#include "common/NumberFormat.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

class FixedFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, MatchesPrintf) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(num::fixed(c.value, c.width, c.decimals), QString::fromLatin1(c.expected));
}

// 0.125 is an exact tie and goes to the even 0.12, while 0.375 goes to 0.38. 2.675 is stored just
// below the tie, so it rounds down. -0.0001 keeps its sign as " -0.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    ::testing::Values(FixedCase{5, 5, 2, " 5.00"},            // padded to the width
                      FixedCase{-5, 5, 2, "-5.00"},           //
                      FixedCase{12345.678, 5, 2, "12345.68"}, // wider: written in full
                      FixedCase{3.14159, 0, 3, "3.142"},      //
                      FixedCase{2.5, 3, 0, "  2"},            // no point at d = 0, tie to even
                      FixedCase{3.5, 0, 0, "4"},              //
                      FixedCase{0.125, 0, 2, "0.12"},         // exact binary tie → even
                      FixedCase{0.375, 0, 2, "0.38"},         //
                      FixedCase{2.675, 0, 2, "2.67"},         // 2.67499999… in binary
                      FixedCase{0.80490123, 6, 4, "0.8049"},  // "%6.4f"
                      FixedCase{-0.0001, 6, 2, " -0.00"}));

struct IntCase {
    double value;
    long long expected;
};

class RoundHalfEven : public ::testing::TestWithParam<IntCase> {};

TEST_P(RoundHalfEven, GoesToTheEvenNeighbour) {
    EXPECT_EQ(num::roundHalfEven(GetParam().value), GetParam().expected);
}

// Ties go to the even neighbour for both signs. 284.51 lies above the tie and goes up, and
// -2.5000001 lies past -2.5 and goes to -3.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(IntCase{2999.5, 3000}, IntCase{2998.5, 2998},
                                           IntCase{250.5, 250}, IntCase{251.5, 252},
                                           IntCase{285.5, 286}, IntCase{284.5, 284},
                                           IntCase{284.51, 285}, IntCase{-250.5, -250},
                                           IntCase{-2.5000001, -3}, IntCase{0.4999999, 0}));

// Beyond the range of long long the ends of the range; NaN 0 (never undefined).
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RoundHalfEven,
    ::testing::Values(IntCase{9223372036854774784.0, 9223372036854774784LL}, // 2^63 - 1024
                      IntCase{9223372036854775808.0, LLONG_MAX},             // 2^63
                      IntCase{1e20, LLONG_MAX}, IntCase{-9223372036854775808.0, LLONG_MIN},
                      IntCase{-1e20, LLONG_MIN},
                      IntCase{std::numeric_limits<double>::infinity(), LLONG_MAX},
                      IntCase{-std::numeric_limits<double>::infinity(), LLONG_MIN},
                      IntCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// -0.4 and -0.0 both come out as "0", never "-0".
TEST(IntText, WritesAnyDoubleAsItsRoundedWholeNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int width;
        const char* expected;
    } cases[] = {
        {250.5, 5, "  250"}, // padded, tie to even
        {-250.5, 0, "-250"},
        {-0.4, 0, "0"}, // never "-0"
        {-0.0, 3, "  0"},
        {2850.0, 0, "2850"},
        // Whole numbers beyond long long, written in full: 9.2E18, 2^63, 1E19,
        // 1E20 are exact doubles; 1E23 is not (the nearest double is
        // 99999999999999991611392, as printf("%.0f") writes it).
        {9.2e18, 0, "9200000000000000000"},
        {9223372036854775808.0, 0, "9223372036854775808"},
        {-9223372036854775808.0, 0, "-9223372036854775808"},
        {1e19, 0, "10000000000000000000"},
        {-1e20, 0, "-100000000000000000000"},
        {1e23, 0, "99999999999999991611392"},
        {inf, 5, "  INF"},
        {-inf, 0, "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::intText(c.value, c.width), QString::fromLatin1(c.expected)) << c.value;
    // The largest double, 309 digits: (2 - 2^-52) * 2^1023 = 1.797...E308.
    const QString largest = num::intText(std::numeric_limits<double>::max());
    // The largest double has 309 integer digits and must be written in full, not in exponent form.
    EXPECT_EQ(largest.size(), 309);
    EXPECT_TRUE(largest.startsWith(QStringLiteral("17976931348623157081")))
        << largest.toStdString();
}

// At most 15 significant digits are kept, and the text is then cut to maxChars without rounding.
// So 1/3 gives "0.333333333333333", 17 characters, which is cut to 12 as "0.3333333333". Likewise
// 123456789012.5 loses its last two characters.
TEST(GeneralFormat, ShortestFormCutToWidth) {
    const struct {
        double value;
        int maxChars;
        const char* expected;
    } cases[] = {
        {6.96, 12, "6.96"},
        {0.785, 12, "0.785"},
        {1276, 12, "1276"},
        {45, 12, "45"},
        {1.0 / 3.0, 12, "0.3333333333"},      // 15 significant digits, cut to 12
        {1.0 / 3.0, 20, "0.333333333333333"}, //
        {2.0 / 3.0, 20, "0.666666666666667"}, // rounded at the 15th digit
        {690.5, 12, "690.5"},
        {123456789012.5, 12, "123456789012"}, // cut, not rounded
        {0.00001, 12, "1E-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::general(c.value, c.maxChars), QString::fromLatin1(c.expected)) << c.value;
}

} // namespace
