/*
 * Checks conversion of text to a real number: textToReal returns the value of decimal text with a
 * point, an optional sign and exponent and surrounding blanks, and throws ConversionError for
 * anything else, while tryTextToReal reports the same refusals by returning false. removeBlanks
 * strips every blank, inner ones included, so text can be cleaned before it is converted.
 */
#include "common/TextToReal.h"

#include <gtest/gtest.h>

namespace {

// Outer blanks are accepted, and either side of the point may be empty as long as a digit remains,
// so "5." gives 5 and ".5" gives 0.5.
TEST(TextToReal, ConvertsNumbersWithAPoint) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"500.0", 500.0}, {" 250 ", 250.0}, {"-5", -5.0},    {"+3.5", 3.5},
        {"5.", 5.0},      {".5", 0.5},      {"1.5E3", 1500}, {"2e-1", 0.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(common::textToReal(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextToReal, RejectsWhatDoesNotConvertAndNamesTheText) {
    // Each text lacks a digit, has a comma, an inner blank, a stray letter or second point, a bare
    // or unfinished exponent, a doubled sign, a hex prefix or a named special value.
    for (const char* bad : {"", " ", ".", "-", "1,5", "1 2.5", "12a", "1.2.3", "e5", "1e", "--1",
                            "0x10", "inf", "nan"}) {
        // Starting at 7.0 shows that a refused text leaves the output as it was.
        double untouched = 7.0;
        EXPECT_FALSE(common::tryTextToReal(QString::fromLatin1(bad), untouched)) << bad;
        EXPECT_EQ(untouched, 7.0) << bad;
        try {
            common::textToReal(QString::fromLatin1(bad));
            ADD_FAILURE() << "no error for '" << bad << "'";
        } catch (const common::ConversionError& e) {
            // The exception keeps the refused text both on its own and inside its message.
            EXPECT_EQ(e.text(), QString::fromLatin1(bad));
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(bad)));
        }
    }
}

TEST(TextToReal, BlankRemovalThenConversion) {
    EXPECT_EQ(common::removeBlanks(QStringLiteral("  500.0 ")), QStringLiteral("500.0"));
    // Blank removal joins "1 2.5" into "12.5", which converts, though the same text with its blank
    // is refused above.
    EXPECT_DOUBLE_EQ(common::textToReal(common::removeBlanks(QStringLiteral("1 2.5"))), 12.5);
    // Removing the blanks of " . " leaves ".", which still has no digit.
    EXPECT_THROW(common::textToReal(common::removeBlanks(QStringLiteral(" . "))),
                 common::ConversionError);
}

} // namespace
