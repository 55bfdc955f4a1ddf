#include "platform/text/vb_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The general number text as the run time's printing gives it: 15 significant digits from printf's
// %.14e in the C locale, trailing zeros dropped, fixed notation from 1E-04 up to below 1E+15. The
// conversions take the digits another way for speed; this is what they must agree with, digit for digit.
std::string Printed_General_Text(double v, bool leadingZero) {
  if (v == 0.0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  const std::string s(buf);
  const std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  const int exp10 = std::atoi(s.c_str() + e + 1);
  while (digits.back() == '0') digits.pop_back();
  std::string out = v < 0 ? "-" : "";
  if (exp10 >= -4 && exp10 <= 14) {
    const int point = exp10 + 1;
    std::string whole, frac;
    if (point <= 0) {
      frac = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
      whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
      whole = digits.substr(0, static_cast<std::size_t>(point));
      frac = digits.substr(static_cast<std::size_t>(point));
    }
    out += whole.empty() && leadingZero ? "0" : whole;
    if (!frac.empty()) out += "." + frac;
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char x[16];
    std::snprintf(x, sizeof x, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    out += x;
  }
  return out;
}

// True when CStr and Str give the printed text; a failure names the value exactly.
bool Same_As_Printed(double v) {
  const std::string printed = Printed_General_Text(v, true);
  const std::string str = Printed_General_Text(v, false);
  const bool same = CStr(v) == printed && Str(v) == (str[0] == '-' ? str : " " + str);
  EXPECT_TRUE(same) << std::hexfloat << v << " prints as " << printed << ", CStr gives " << CStr(v);
  return same;
}

// CStr's text shows every digit and the point's place that Format rounds from, so agreeing here is
// agreeing on the digits for Format too.
TEST(VbNumber, GeneralTextAsPrinted) {
  std::vector<double> values = {
      0.0, -0.0, 1, -1, 0.5, -0.5, 1.5, 2.5, 0.25, 0.125, 0.1, 0.2, 0.3, 0.1 + 0.2, 0.7, 1.1, 2.675, 1.005,
      0.0001, 0.00011, 0.00015, 0.000099999999999999991, 0.00009, 1e-5, 1.5e-7, 5e-324, 2.2250738585072014e-308,
      1e15, 1e15 - 1, 1e15 - 0.5, 1e15 + 2, 999999999999999.9, 999999999999999.4, 99999999999999.99,
      99999999999999.95, 9999999999999.999, 123456789012345, 12345678901.2345, 1234567890.12345,
      1234567890123456, 12345678901234567.0, 9007199254740991, 9007199254740993.0, 1e16, 1e22, 1e23, 1e100,
      1e308, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 1.0 / 3, 2.0 / 3,
      0.1 * 3, 4.35, 4.345, 1234.5, 1234.55, 1234.555, 1234.5555, 1234.55555, 0.30000000000000004,
      0.9999999999999999, 0.99999999999999994, 9.999999999999999, 9.9999999999999995, 0.0009999999999999998,
      3.0000000000000004, 100.00000000000001, 0.1 + 0.7, 1.0000000000000002, 1e-4 * 3, 33.333333333333336,
      450.00000000000006, 1999.9999999999998, 0.049999999999999996, 1e14 + 0.5, 1e14 + 0.25, 1e13 + 0.01,
      1e11 + 0.0001, 1e10 + 0.00005, 4503599627370495.5, 4503599627370496.5, 2147483647.5, 65535.9999,
  };
  for (double step = 0; step < 100; step += 0.1) values.push_back(step);       // 0.1 steps, with their drift
  for (int k = 0; k <= 20000; ++k) values.push_back(k / 10.0);                   // 0.1 steps as typed
  for (int k = 0; k <= 20000; ++k) values.push_back(k / 1000.0);
  for (int k = -50; k <= 50; ++k) values.push_back(k + 0.5);                     // halves
  for (int e = -320; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, std::numeric_limits<double>::infinity()), 5 * p, 9.5 * p});
  }
  std::mt19937_64 random(20261231);
  for (int k = 0; k < 40000; ++k) {
    const uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);                                        // any double at all
    values.push_back(static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 6));  // sizes
    values.push_back(static_cast<double>(random() % 1000000000000000ull) / std::pow(10.0, random() % 5));
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60)));
  }
  for (double v : values) {
    if (!std::isfinite(v)) continue;  // 9.5E+308 and the like: no number, an Overflow
    if (!Same_As_Printed(v) || !Same_As_Printed(-v)) break;  // one value's report is enough
  }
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

// Val and CDbl take short plain numbers another way than from_chars; the double must be the one
// from_chars reads, to the last bit and the sign of a zero.
TEST(VbNumber, NumberTextsReadAsFromChars) {
  std::vector<std::string> texts = {
      "0", "-0", "0.0", "-0.000", "5.", ".5", "-.5", "00012.50", "0.1", "0.2", "0.3", "2.675", "1.005",
      "123456789012345", "999999999999999", "9999999999999999", "1234567890123456", "0.000000000000000000001",
      "0.0000000000000000000001", "0.00000000000000000000001", "1.0000000000000000000000", "4503599627370497",
      "9007199254740993", "12345678.1234567", "12345678.12345678", "-99999.99999", "0.30000000000000004",
      "1" + std::string(22, '0'), "1" + std::string(23, '0'), "." + std::string(21, '0') + "7"};
  std::mt19937_64 random(1231);
  for (int k = 0; k < 100000; ++k) {
    std::string t = random() % 4 == 0 ? "-" : "";
    const int whole = static_cast<int>(random() % 12), fraction = static_cast<int>(random() % 12);
    for (int d = 0; d < whole; ++d) t += static_cast<char>('0' + random() % 10);
    if (fraction > 0 || whole == 0) t += '.';
    for (int d = 0; d < fraction || (whole == 0 && d == 0); ++d) t += static_cast<char>('0' + random() % 10);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    double wanted = 0;
    std::from_chars(t.data(), t.data() + t.size(), wanted);
    const double val = Val(t), cdbl = CDbl(t);
    const bool same = std::memcmp(&val, &wanted, sizeof val) == 0 && std::memcmp(&cdbl, &wanted, sizeof cdbl) == 0;
    EXPECT_TRUE(same) << t << ": Val " << std::hexfloat << val << ", CDbl " << cdbl << ", from_chars " << wanted;
    if (!same) break;
  }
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
