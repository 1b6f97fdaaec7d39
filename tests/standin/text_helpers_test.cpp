// The host's text and number helpers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"

namespace {

// Checks the free functions that turn numbers into text and back, and those that cut, split,
// search, change and checksum strings. Most tests run a table of inputs and expected results
// through one call, with the input repeated in the failure message. The number and text pairs
// serve both directions: as value to format with its expected text, and as text to parse with its
// expected value. Parsing never fails on bad input but gives zero, and cutting a string gives the
// caller's default when nothing is left.
struct DoubleText {
    double value;
    const char* text;
};

TEST(Qv2String, WholeNumbersHaveNoDecimalsOthersUpToSixWithoutTrailingZeros) {
    // Rounding to six places comes first, then trailing zeros go: 123.4567895 becomes 123.456790
    // and prints as 123.45679. A carry may run into the whole part, as from 0.9999995 to 1. A
    // value that rounds to zero loses its minus sign, so -1e-9 prints as 0.
    const DoubleText cases[] = {{210.0, "210"},
                                {35.0, "35"},
                                {35.9, "35.9"},
                                {-0.0, "0"},
                                {0.1234567, "0.123457"},
                                {-2.5, "-2.5"},
                                {1e-9, "0"},
                                {-1e-9, "0"},
                                {1234567.125, "1234567.125"},
                                {0.0000005, "0.000001"},
                                {0.123456, "0.123456"},
                                {-0.123456, "-0.123456"},
                                {0.9999995, "1"},
                                {-0.9999995, "-1"},
                                {-9.9999996, "-10"},
                                {123.4567895, "123.45679"},
                                {0.1 + 0.2, "0.3"},
                                {1e20, "100000000000000000000"},
                                {4503599627370495.5, "4503599627370495.5"}};
    for (const auto& c : cases) EXPECT_EQ(Qv2String(c.value), c.text) << c.value;
    EXPECT_EQ(Qv2String(static_cast<QvLong>(504)), "504");
    EXPECT_EQ(Qv2String(static_cast<QvLong>(-3)), "-3");
}

TEST(Qv2String, FixedDecimalsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        QvLong decimals;
        const char* text;
    };
    // With a given number of decimals trailing zeros stay, as in 35.90. The double nearest to
    // 1.005 lies slightly below it, yet 1.01 is expected, so the rounding has to follow the
    // decimal value and not the exact binary one. Here too a result of zero has no sign: -0.004
    // gives 0.00.
    const Case cases[] = {{35.9, 2, "35.90"},  {210.0, 0, "210"},  {2.5, 0, "3"},
                          {-2.5, 0, "-3"},     {1.005, 2, "1.01"}, {9.995, 2, "10.00"},
                          {-0.004, 2, "0.00"}, {0.5, 0, "1"},      {12.345, 1, "12.3"}};
    for (const auto& c : cases) EXPECT_EQ(Qv2String(c.value, c.decimals), c.text) << c.value << " @" << c.decimals;
}

TEST(Qv2StringFormat, FormatsLikePrintf) {
    EXPECT_EQ(Qv2StringFormat("%s-%03d", "BE", 3), "BE-003");
    EXPECT_EQ(Qv2StringFormat("%s", ""), "");
    // Texts longer than the formatting buffer on the stack come out whole.
    for (const std::size_t size : {511u, 512u, 513u, 2000u}) {
        const std::string longText(size, 'x');
        // The arguments pass through printf-style formatting, which takes a char pointer for %s,
        // hence c_str().
        EXPECT_EQ(Qv2StringFormat("<%s>", longText.c_str()), "<" + longText + ">") << size;
    }
}

TEST(NumberParsing, LongestNumericPrefixElseZero) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that cannot
    // continue the number. The comma is no decimal point, so 3,7 gives 3. An exponent counts only
    // with digits, so 1.5e3mm gives 1500 but 2e gives 2.
    const DoubleText doubles[] = {{12.5, "12.5x"}, {12.5, "  12.5"},    {3.0, "3,7"}, {0.0, "R4"}, {0.0, ""},
                                  {-0.5, "-.5"},   {1500.0, "1.5e3mm"}, {2.0, "2e"},  {7.0, "+7"}, {0.0, "."}};
    for (const auto& c : doubles) EXPECT_DOUBLE_EQ(atof_QV(c.text), c.value) << '"' << c.text << '"';
    // The additional text and number may come in either order and do not affect the value.
    EXPECT_DOUBLE_EQ(atof_QV("4.25", 12, "Caller::Fn"), 4.25);
    EXPECT_DOUBLE_EQ(atof_QV("4.25", "Caller::Fn", 12), 4.25);

    struct LongCase {
        const char* text;
        QvLong value;
    };
    // A leading zero does not mean octal, so 090 is 90, and decimals are cut off, not rounded.
    // Values out of range stop at the 32-bit limits instead of wrapping. The lowest one is written
    // as a subtraction because 2147483648 itself does not fit a 32-bit int.
    const LongCase longs[] = {{"090", 90},
                              {"3.7", 3},
                              {"R4", 0},
                              {"", 0},
                              {" -12", -12},
                              {"94", 94},
                              {"99999999999", 2147483647},
                              {"-99999999999", -2147483647 - 1}};
    for (const auto& c : longs) EXPECT_EQ(atol_QV(c.text), c.value) << '"' << c.text << '"';
}

// Decimal texts read to the nearest double, bit for bit (the compiler reads the expected literals): on both sides
// of the limits within which the digits divided by a power of ten are exact (2^53 as digits, 22 places after the
// point), with signs, a negative zero, leading zeros, a bare point and exponents.
TEST(NumberParsing, DecimalsReadToTheNearestDoubleBitForBit) {
    // 9007199254740993 is 2^53 + 1 and lies halfway between two doubles; the tie goes to the even
    // one, 9007199254740992. In the same way -9007199254740995 becomes -9007199254740996. The long
    // run of leading zeros before 1.5 adds length but no significant digits.
    const DoubleText cases[] = {{0.1, "0.1"},
                                {0.3, "0.3"},
                                {2.675, "2.675"},
                                {1.005, "1.005mm"},
                                {0.30000000000000004, "0.30000000000000004"},
                                {123456.7890123, "123456.7890123"},
                                {9007199254740992.0, "9007199254740992"},
                                {9007199254740993.0, "9007199254740993"},
                                {-9007199254740995.0, "-9007199254740995"},
                                {900719925474099.3, "900719925474099.3"},
                                {4503599627370496.5, "4503599627370496.5"},
                                {0.1234567890123456789012, "0.1234567890123456789012"},
                                {1e-22, "0.0000000000000000000001"},
                                {1e-23, "0.00000000000000000000001"},
                                {1.5, "000000000000000000000000000000000001.5"},
                                {-0.0, "-0"},
                                {-0.0, "-0.000"},
                                {12500.0, "+12.5e3"},
                                {5.0, "5."},
                                {-0.5, "-.5"}};
    for (const auto& c : cases) {
        // Comparing the bits tells -0.0 from 0.0, which compare equal as doubles, and allows no
        // rounding tolerance.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(atof_QV(c.text)), std::bit_cast<std::uint64_t>(c.value))
            << '"' << c.text << "\" gives " << atof_QV(c.text);
    }
}

TEST(QVSubstr, NegativeStartCountsFromTheEndAndEmptyResultsGiveTheDefault) {
    struct Case {
        const char* s;
        QvLong start;
        QvLong len;
        const char* expected;
    };
    // A length of 0 means up to the end, and a negative one leaves that many characters off the
    // end: start 1 with length -2 keeps 6 - 1 - 2 = 3 characters, BCD. Start -2 means position 4
    // of 6. The default comes back when the start lies at the end or before the beginning, or when
    // nothing remains, as with 2 and -4.
    const Case cases[] = {{"ABCDEF", 1, 2, "BC"},   {"ABCDEF", 4, 10, "EF"},  {"ABCDEF", 2, 0, "CDEF"},
                          {"ABCDEF", 1, -2, "BCD"}, {"ABCDEF", -2, 0, "EF"},  {"ABCDEF", -2, 1, "E"},
                          {"ABCDEF", 6, 1, "def"},  {"ABCDEF", -7, 1, "def"}, {"ABCDEF", 2, -4, "def"},
                          {"", 0, 0, "def"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QVSubstr(c.s, c.start, c.len, "def"), c.expected) << c.s << " " << c.start << " " << c.len;
    }
}

TEST(SplitString, KeepsMiddleEmptyPartsAndDropsOneTrailingEmptyPart) {
    struct Case {
        const char* s;
        const char* sep;
        std::vector<std::string> parts;
    };
    // Only one empty part is dropped at the end: a## splits into a and two empty parts, and the
    // first of these stays. A leading empty part is kept, an empty text gives no parts, and an
    // empty separator gives the whole text as one part.
    const Case cases[] = {{"v#v#", "#", {"v", "v"}},
                          {"a##b", "#", {"a", "", "b"}},
                          {"a##", "#", {"a", ""}},
                          {"#a", "#", {"", "a"}},
                          {"", "#", {}},
                          {"a;;b", ";;", {"a", "b"}},
                          {"abc", "", {"abc"}}};
    for (const auto& c : cases) {
        CQvVectorString out;
        // An entry left from before shows that SplitString replaces the contents of out and does
        // not append to them.
        out.Add("stale");
        SplitString(c.s, c.sep, out);
        EXPECT_EQ(out.Items(), c.parts) << '"' << c.s << '"';
    }
    EXPECT_EQ(SplitString("x|y", "|").size(), 2);
}

TEST(TextHelpers, ReplaceContainsAndStartsWith) {
    // The replacement contains the search text, so the scan has to go on after the inserted part;
    // starting over on it would never end.
    EXPECT_EQ(QXReplaceString("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(QXReplaceString("abc", "", "x"), "abc");
    EXPECT_TRUE(QVIsStrInStr("POS_CA1", "CA"));
    EXPECT_FALSE(QVIsStrInStr("POS_CA1", "ca"));
    EXPECT_TRUE(QvStringStartsWith("TARVO-raster", "TARVO", false));
    EXPECT_FALSE(QvStringStartsWith("TARVO-raster", "tarvo", false));
    EXPECT_TRUE(QvStringStartsWith("Tarvo-raster", "tARVO", true));
    // Ignoring case also covers umlauts, which take two bytes each in UTF-8.
    EXPECT_TRUE(QvStringStartsWith("Füße", "FÜ", true));
    EXPECT_FALSE(QvStringStartsWith("TA", "TARVO", true));
}

TEST(TextHelpers, UpperCaseCoversAsciiAndGermanUmlautsInUtf8) {
    std::string s = "größe äöü ß x1";
    QVStringToUpper_(s);
    // The string is changed in place. The sharp s stays as it is and is not widened to SS.
    EXPECT_EQ(s, "GRÖßE ÄÖÜ ß X1");
}

TEST(TextHelpers, Crc32IsTheIeeeChecksum) {
    // The checksum of the digits 1 to 9 is the customary check value for this CRC-32, so a wrong
    // polynomial, bit order or final inversion shows up here.
    EXPECT_EQ(QVCRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(QVCRC32(""), 0u);
    EXPECT_EQ(QVCRC32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

}  // namespace
