#include "platform/text/vb_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vb {
namespace {

struct TextCase {
  double value;
  const char* text;
};

TEST(VbNumber, StrAndCStr) {
  const TextCase str[] = {
      {500, " 500"},
      {-12.5, "-12.5"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},  // Str drops the leading zero
      {-0.5, "-.5"},
      {1.0 / 3, " .333333333333333"},  // 15 significant digits
      {2.0 / 3, " .666666666666667"},
      {0.1 + 0.2, " .3"},  // 0.30000000000000004 at 15 digits
      {123456789012345, " 123456789012345"},
      {99999999999999.99, " 100000000000000"},  // 16 nines round up into one more digit
      {999999999999999.9, " 1E+15"},            // ... and out of fixed notation
      {1e15, " 1E+15"},
      {1e16, " 1E+16"},
      {1234567890123456, " 1.23456789012346E+15"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, " 1E+100"},
  };
  for (const TextCase& c : str) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Str(c.value), c.text);
  }
  const TextCase cstr[] = {{0.5, "0.5"}, {-0.5, "-0.5"}, {500, "500"}, {-12.5, "-12.5"}, {0, "0"}, {1e-5, "1E-05"}};
  for (const TextCase& c : cstr) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CStr(c.value), c.text);
  }
  EXPECT_THROW(Str(1.0 / 0.0), RuntimeError);
}

TEST(VbNumber, Format) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {1234.5, "0", "1235"},  // halves away from zero
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {2.675, "0.00", "2.68"},  // the decimal value 2.675 is a half, though its double lies below
      {1.005, "0.00", "1.01"},
      {0.05, "0.0", "0.1"},
      {0.5, "0.0", "0.5"},
      {3.14159, "0.000", "3.142"},
      {1234567.891, "#,##0", "1,234,568"},
      {999.5, "##,##0", "1,000"},
      {0, "#,##0", "0"},
      {-1234.5, "#,##0.0", "-1,234.5"},
      {1234.56, "#,###.0", "1,234.6"},
      {0.5, "#,###.0", ".5"},  // no '0' before the point: no leading zero
      {3.1, "###0.00", "3.10"},
      {12, "00", "12"},
      {5, "000", "005"},
      {1234, "00", "1234"},
      {5, "0.#", "5."},  // the point stays even with no decimals, as Format printed
      {5.25, "0.#", "5.3"},
      {0, "#", ""},
      {-0.001, "0.00", "-0.00"},  // the sign of the value is kept, as Format printed
      {1234.5, "0 \"個\"", "1235 個"},
      {7, "\\#0", "#7"},
      {0.5, "", "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
    EXPECT_EQ(Format(c.value, c.pattern), c.text);
  }
}

TEST(VbNumber, Val) {
  const TextCase cases[] = {
      {12.5, "  12.5mm"},
      {12, "1 2"},  // blanks inside the number are skipped too
      {-350, "\t-3.5e2x"},
      {-5, "- 5"},
      {0.5, ".5"},
      {12.5, "12.5.3"},
      {1, "1,000"},
      {1, "1e"},
      {0, "abc"},
      {0, ""},
      {0, "-"},
      {255, "&HFF"},
      {-1, "&HFFFF"},  // a 16-bit value reads as an Integer
      {65536, "&H10000"},
      {8, "&O10"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Val(c.text), c.value);
  }
  EXPECT_THROW(Val("1e400"), RuntimeError);
  EXPECT_EQ(Val("1e-400"), 0.0);
}

TEST(VbNumber, CIntAndCLngRoundHalfToEven) {
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(3.5), 4);
  EXPECT_EQ(CInt(-2.5), -2);
  EXPECT_EQ(CInt(2.51), 3);
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_EQ(CInt(-32768.5), -32768);        // even neighbour is -32768
  EXPECT_THROW(CInt(32767.5), RuntimeError);  // rounds to 32768
  EXPECT_THROW(CInt(40000.0), RuntimeError);
  EXPECT_THROW(CInt(std::nan("")), RuntimeError);
  EXPECT_EQ(CLng(-2.5), -2);
  EXPECT_EQ(CLng(70000.5), 70000);
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  EXPECT_THROW(CLng(2147483647.5), RuntimeError);
  try {
    CInt(1e6);
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Overflow");
  }
}

TEST(VbNumber, TextConversions) {
  EXPECT_EQ(CInt("12.5"), 12);
  EXPECT_EQ(CInt(" 13.5 "), 14);
  EXPECT_EQ(CLng("1,234"), 1234);
  EXPECT_EQ(CDbl("１２．５"), 12.5);  // typed in full-width
  EXPECT_EQ(CDbl("-1.5E3"), -1500);
  EXPECT_EQ(CDbl("&H10"), 16);
  EXPECT_THROW(CDbl("12.5mm"), RuntimeError);
  EXPECT_THROW(CInt(""), RuntimeError);
  EXPECT_THROW(CInt("99999"), RuntimeError);
  struct Case {
    const char* text;
    bool numeric;
  };
  const Case cases[] = {{"12.5", true}, {" 1 ", true}, {"-.5", true}, {"1e3", true},  {"12.5mm", false},
                        {"", false},    {"-", false},  {"1 2", false}, {"1e", false}, {"1e999", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsNumeric(c.text), c.numeric);
  }
}

TEST(VbNumber, IntAndFix) {
  EXPECT_EQ(Int(2.5), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Fix(2.9), 2);
}

}  // namespace
}  // namespace vb
