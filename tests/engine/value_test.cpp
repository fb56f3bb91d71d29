#include "engine/base/value.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using engine::Value;

// Stored settings and layout files may hold numbers no int can take (a
// hand-edited file, a value written by another build): they read as the
// nearest int, never as whatever an overflowing conversion happens to give.
TEST(ValueTest, NumbersOutsideTheIntRangeReadAsTheNearestInt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value value;
        int expected;
    } cases[] = {
        {Value(2.9), 2},
        {Value(-2.9), -2},
        {Value(1e300), INT_MAX},
        {Value(-1e300), INT_MIN},
        {Value(inf), INT_MAX},
        {Value(-inf), INT_MIN},
        {Value(nan), 0},
        {Value(2147483647.5), INT_MAX},
        {Value(9999999999LL), INT_MAX},
        {Value(-9999999999LL), INT_MIN},
        {Value(LLONG_MAX), INT_MAX},
        {Value("12"), 12},
        {Value("2.9"), 2},
        {Value("1e300"), INT_MAX},
        {Value("-1e300"), INT_MIN},
        {Value("99999999999999999999"), INT_MAX},
        {Value("nan"), 0},
        {Value("garbage"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.expected) << c.value.asString();
    }
}
