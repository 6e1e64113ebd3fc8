// Number conversions: the leading number of a text, rounding to 16 bits, the strict conversion of
// the clock boxes and two-digit seconds.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Numbers.h"

using platform::CInt;
using platform::toInt16Strict;
using platform::twoDigits;
using platform::Val;

namespace {

// The cases pin down Val's rule of reading as far as a number goes and stopping there without
// error. Blanks inside the number are skipped ("1 2 3" gives 123, "- 5" gives -5). A comma ends it
// ("1,5" gives 1). An exponent with no digits is dropped ("1e+" gives 1), and "2d2" shows D marks
// an exponent as E does.
TEST(Val, ReadsTheLeadingNumberAndNeverFails) {
    // Out-of-range texts give infinity ("1e400") or zero ("1e-400") instead of failing, and the
    // long run of zeros checks that a tiny value without an exponent also comes out as zero.
    const double inf = std::numeric_limits<double>::infinity();
    // In the hex cases, four digits or fewer read as a signed 16-bit value (&HFFFF gives -1,
    // &H8000 gives -32768), while &H10000 keeps 65536. A digit outside the base ends the number,
    // so "&o8" gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"7", 7},
        {" 7", 7},
        {"07", 7},
        {"7.0", 7},
        {"7abc", 7},
        {"4.5", 4.5},
        {"-1", -1},
        {"+3", 3},
        {"1 2 3", 123},
        {"\t5", 5},
        {"\n5", 5},
        {"- 5", -5},
        {"-.5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {"--1", 0},
        {".", 0},
        {"-", 0},
        {"1e3", 1000},
        {"1.5E1", 15},
        {"2d2", 200},
        {"1e-1", 0.1},
        {"1e", 1},
        {"1e+", 1},
        {"3e2x", 300},
        {"60", 60},
        {"&H10", 16},
        {"&hff", 255},
        {"&H FF", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&X1", 0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        // Too small for a double without an exponent: zero, not infinity.
        {"0."
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "01",
         0},
        {"-0.1e-400", 0},
        {"1000e-403", 0},
        {"0.001e312", inf},
    };
    // EXPECT_EQ compares the doubles exactly; infinity equals only the infinity of the same sign,
    // so the overflow cases also check the sign.
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << "Val(\"" << c.text << "\")";
}

// A tie goes to the even neighbour, so 2.5 gives 2 and 5.5 gives 6, while values off the tie round
// normally (4.4999 gives 4). -32768.5 rounds to the even -32768 and so stays in range.
TEST(CInt, RoundsHalfToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},       {1.5, 2},         {2.5, 2},         {-0.5, 0},          {-1.5, -2},
        {4.5, 4},       {5.5, 6},         {4.4999, 4},      {5.5001, 6},        {-2.6, -3},
        {32767, 32767}, {-32768, -32768}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << "CInt(" << c.in << ")";
}

TEST(CInt, OutsideSixteenBitsIsAnOverflow) {
    // The 16-bit limit is checked after rounding: 32767.5 rounds to the even 32768 and overflows,
    // and NaN and infinity overflow rather than yielding some integer.
    const double values[] = {32767.5,
                             32768,
                             -32768.6,
                             -32769,
                             1e10,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        // An overflow must surface as a platform::RuntimeError with the message "Overflow"; any
        // other exception escapes and fails the test, and returning normally reaches ADD_FAILURE.
        try {
            CInt(v);
            ADD_FAILURE() << "no overflow for " << v;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Overflow"));
        }
    }
}

// Only blanks around one plain decimal number are allowed, rounded as CInt rounds ("4.5" gives 4,
// "5.5" gives 6). Leading zeros and hundreds of zeros after the point still read.
TEST(ToInt16Strict, AcceptsANumberWithBlanksAround) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"5", 5},
        {" 5 ", 5},
        {"\t5", 5},
        {"05", 5},
        {"-7", -7},
        {"+7", 7},
        {"4.5", 4},
        {"5.5", 6},
        {"5.", 5},
        {".5", 0},
        {"-0", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"0000000000000000000000001", 1},
        // Hundreds of zeros after the point are still a small number.
        {"    "
         "\t0."
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "032 ",
         0},
    };
    for (const auto& c : cases) {
        const auto v = toInt16Strict(QString::fromUtf8(c.text));
        // ASSERT leaves the test at the first text without a value, so the dereference below only
        // runs on a present value.
        ASSERT_TRUE(v.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*v, c.value) << "\"" << c.text << "\"";
    }
}

TEST(ToInt16Strict, RejectsAnythingElse) {
    // These include texts Val would read in part (inner blanks, trailing letters, an exponent, &H)
    // and numbers that round outside 16 bits ("32767.5" rounds to 32768).
    const char* cases[] = {"",
                           " ",
                           "abc",
                           "5a",
                           "a5",
                           "1 2",
                           "- 5",
                           "5,5",
                           ".",
                           "-",
                           "+",
                           "--5",
                           "1.2.3",
                           "1e2",
                           "&H10",
                           "32768",
                           "-32769",
                           "32767.5",
                           "99999999999999999999"};
    for (const char* c : cases)
        EXPECT_FALSE(toInt16Strict(QString::fromUtf8(c)).has_value()) << "\"" << c << "\"";
}

// Padding only ever adds zeros up to two digits: wider numbers keep every digit (125), and a
// negative number pads after its sign, giving "-05".
TEST(TwoDigits, PadsToTwoDigits) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "00"},  {5, "05"},  {9, "09"},    {10, "10"},
                 {59, "59"}, {60, "60"}, {125, "125"}, {-5, "-05"}};
    for (const auto& c : cases) EXPECT_EQ(twoDigits(c.n), QString::fromLatin1(c.text));
}

}  // namespace
