/*
 * Pins down how a Value converts, prints, compares and copies. Two tables feed strings and extreme
 * numbers through the as… getters and compare the results with exact expectations. The later tests
 * fix the printed form of numbers and bools, and then show that a nested container can be changed
 * in a copy without touching the source. A getter that does not fit the held type answers with a
 * neutral result such as 0 or an empty container.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

TEST(Value, StringConversions) {
    struct Case { const char* text; int asInt; bool asBool; double asDouble; };
    // The number and the bool follow separate rules: "abc" reads as 0 yet is true, since here only
    // "0" and the lower-case "false" are false. "-3.5" loses its fraction towards zero and gives
    // -3.
    const Case cases[] = {
        {"12", 12, true, 12.0}, {"0", 0, false, 0.0},  {"false", 0, false, 0.0},
        {"true", 0, true, 0.0}, {"", 0, true, 0.0},    {"-3.5", -3, true, -3.5},
        {"abc", 0, true, 0.0},  {"FALSE", 0, true, 0.0},
    };
    for (const Case& c : cases) {
        Value v(c.text);
        EXPECT_EQ(v.asInt(), c.asInt) << c.text;
        EXPECT_EQ(v.asBool(), c.asBool) << c.text;
        EXPECT_DOUBLE_EQ(v.asDouble(), c.asDouble) << c.text;
        EXPECT_EQ(v.getType(), Value::Type::STRING) << "conversion must not change the value";
    }
}

// An out-of-range <real> or <integer> in a user file reached int conversions that
// are undefined: every number converts to the nearest int or float, NaN to 0.
TEST(Value, NumbersBeyondTheRangeSaturateAndNaNGivesZero) {
    const double inf = std::numeric_limits<double>::infinity();
    // "1e999" shows that text is read differently for each target: the int stops at the "e" and
    // gives 1, while the float takes the exponent and saturates at FLT_MAX.
    const struct {
        Value value;
        int asInt;
        float asFloat;
    } kCases[] = {
        {Value(1e300), INT_MAX, FLT_MAX},          {Value(-1e300), INT_MIN, -FLT_MAX},
        {Value(inf), INT_MAX, FLT_MAX},            {Value(-inf), INT_MIN, -FLT_MAX},
        {Value(std::nan("")), 0, 0},               {Value(std::nanf("")), 0, 0},
        {Value(3e9), INT_MAX, 3e9f},               {Value(-2.5), -2, -2.5f},
        {Value(std::numeric_limits<float>::infinity()), INT_MAX, FLT_MAX},
        {Value("99999999999999999999"), INT_MAX, 1e20f}, {Value("-3000000000"), INT_MIN, -3e9f},
        {Value("1e999"), 1, FLT_MAX},              {Value("nan"), 0, 0},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.value.getDescription();
        EXPECT_EQ(c.value.asFloat(), c.asFloat) << c.value.getDescription();
    }
}

TEST(Value, NumbersPrintShortestAndBoolsAsWords) {
    // The digits must be chosen at float precision: 0.1f widened to double would print as
    // 0.10000000149….
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(2.5).asString(), "2.5");
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(3.9).asInt(), 3);
    EXPECT_TRUE(Value(1).asBool());
    EXPECT_FALSE(Value().asBool());
}

TEST(Value, ContainersOfOtherTypesAreEmptyAndCopiesAreDeep) {
    const Value s("x");
    EXPECT_TRUE(s.asValueMap().empty());
    EXPECT_TRUE(s.asValueVector().empty());

    Value m(ValueMap{{"a", Value(ValueVector{Value(1), Value("two")})}});
    Value copy = m;
    copy.asValueMap()["a"].asValueVector().push_back(Value(3));
    EXPECT_EQ(m.asValueMap().at("a").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("a").asValueVector().size(), 3u);
    EXPECT_NE(m, copy);
    // Equality compares the type too, so an int 1 and a double 1.0 differ.
    EXPECT_NE(Value(1), Value(1.0));

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());  // NOLINT: moved-from state is defined as null
    EXPECT_EQ(moved.asValueMap().at("a").asValueVector().size(), 3u);
}
