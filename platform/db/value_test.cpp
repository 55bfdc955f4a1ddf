/*
 * Pins down how Value converts between its kinds: rounding and range of whole numbers, the
 * treatment of Null with and without a fallback, and the reading of text as number or truth value.
 */
#include "platform/db/value.h"

#include <gtest/gtest.h>

#include "platform/db/db_error.h"

namespace db {
namespace {

TEST(Value, Int16RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
  struct Case {
    Value v;
    int16_t expected;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text follows the same rule, with
  // blanks around it ignored, so " 13.5 " gives 14. The plain integers take the path that has a
  // range check but no rounding.
  const Case cases[] = {
      {2.5, 2},       {3.5, 4},        {-2.5, -2},     {1.5, 2},      {0.5, 0},
      {2.6, 3},       {-32768, -32768}, {32767.4, 32767}, {"12.5", 12}, {" 13.5 ", 14},
      {int64_t{7}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.v));
    EXPECT_EQ(c.v.AsInt16(), c.expected);
  }
  // 40000 and 32767.5 (rounds to 32768) lie above 32767; -32768.5 rounds to -32768 (even) and fits.
  for (const Value& v : {Value(40000), Value(40000.0), Value(32767.5), Value("40000")}) {
    SCOPED_TRACE(testing::PrintToString(v));
    EXPECT_THROW(v.AsInt16(), Error);
  }
  EXPECT_EQ(Value(-32768.5).AsInt16(), -32768);
  EXPECT_EQ(Value(40000).AsInt32(), 40000);
  // 3e9 is above 2147483647, the largest 32-bit value.
  EXPECT_THROW(Value(3e9).AsInt32(), Error);
}

TEST(Value, NullIsAnErrorUnlessTheCallerSaysWhatItMeans) {
  const Value null;
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(Null.IsNull());
  EXPECT_THROW(null.AsDouble(), Error);
  EXPECT_THROW(null.AsInt16(), Error);
  EXPECT_THROW(null.AsString(), Error);
  EXPECT_THROW(null.AsBool(), Error);
  // The fallback is returned as given, without a conversion of the Null.
  EXPECT_EQ(null.AsDouble(0), 0.0);
  EXPECT_EQ(null.AsInt16(0), 0);
  EXPECT_EQ(null.AsInt32(-1), -1);
  EXPECT_EQ(null.AsString(""), "");
  EXPECT_FALSE(null.AsBool(false));
  // A fallback never hides a real value.
  EXPECT_EQ(Value(2.5).AsDouble(0), 2.5);
  EXPECT_EQ(Value("x").AsString(""), "x");
}

TEST(Value, ConvertsBetweenNumbersAndTextAsTheRunTimeDid) {
  EXPECT_EQ(Value(2.5).AsString(), "2.5");
  EXPECT_EQ(Value(0.5).AsString(), "0.5");  // CStr keeps the leading zero
  EXPECT_EQ(Value(int64_t{-12}).AsString(), "-12");
  EXPECT_EQ(Value("  12.5 ").AsDouble(), 12.5);
  EXPECT_THROW(Value("12mm").AsDouble(), Error);  // a field read is CDbl, not Val
  EXPECT_THROW(Value("abc").AsInt32(), Error);

  // Equality compares the stored kind and the value, so this holds because a bool is stored as the
  // integer -1 or 0.
  EXPECT_EQ(Value(true), Value(-1));
  EXPECT_EQ(Value(false), Value(0));
  EXPECT_TRUE(Value(1).AsBool());
  EXPECT_TRUE(Value(-1).AsBool());
  EXPECT_FALSE(Value(0.0).AsBool());
  EXPECT_TRUE(Value("True").AsBool());
  EXPECT_FALSE(Value("false").AsBool());
  // Any nonzero number counts as true, not just -1.
  EXPECT_TRUE(Value("2").AsBool());
  EXPECT_THROW(Value("yes").AsBool(), Error);
}

}  // namespace
}  // namespace db
