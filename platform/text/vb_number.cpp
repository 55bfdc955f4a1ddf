#include "platform/text/vb_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "platform/text/utf8.h"

namespace vb {
namespace {

// A finite double as decimal digits rounded to 15 significant digits, the precision the run time
// printed: value = 0.<digits> x 10^point, i.e. `point` digits stand before the decimal point.
// `digits` has no trailing zeros; it is empty for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Most numbers the suite shows are sizes with a few decimals. When the value is the double nearest to
// m / 10^k, m a whole number of at most 15 digits, its 15 significant digits are m's own: a decimal of 15
// digits or fewer comes back unchanged from the nearest double, and dividing two exactly held numbers
// rounds to the nearest double. The digits are then those of m, without the run time's printing.
bool ShortDecimal(double a, Decimal& d) {
  static constexpr double Scale[] = {1, 10, 100, 1000, 10000};
  for (int k = 0; k < 5; ++k) {
    const double scaled = a * Scale[k];
    if (!(scaled < 1e15)) return false;
    const double m = std::nearbyint(scaled);
    if (m == 0 || m >= 1e15 || m / Scale[k] != a) continue;
    char buf[24];
    char* end = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(m)).ptr;
    d.point = static_cast<int>(end - buf) - k;
    while (end[-1] == '0') --end;
    d.digits.assign(buf, end);
    return true;
  }
  return false;
}

Decimal ToDecimal(double v) {
  if (!std::isfinite(v)) throw RuntimeError("Overflow");
  Decimal d;
  d.negative = std::signbit(v) && v != 0.0;
  if (v == 0.0) return d;
  const double a = std::fabs(v);
  if (ShortDecimal(a, d)) return d;
  // d.dddddddddddddde+XX: the same text as printf's %.14e, whatever the locale.
  char buf[40];
  char* end = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14).ptr;
  char* e = std::find(buf, end, 'e');
  int exp10 = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exp10);
  d.point = exp10 + 1;
  char* last = e;
  while (last > buf + 2 && last[-1] == '0') --last;
  d.digits.assign(1, buf[0]);
  d.digits.append(buf + 2, last);
  return d;
}

// Rounds to `decimals` places after the point, halves away from zero (on the decimal digits, so
// 2.675 -> 2.68 although its double lies just below).
void RoundDecimal(Decimal& d, int decimals) {
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int k = keep - 1;
    for (; k >= 0 && d.digits[static_cast<std::size_t>(k)] == '9'; --k) d.digits[static_cast<std::size_t>(k)] = '0';
    if (k >= 0) {
      ++d.digits[static_cast<std::size_t>(k)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digits standing before the decimal point ("" when the value is below 1).
std::string IntegerDigits(const Decimal& d) {
  if (d.point <= 0) return "";
  std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
  s.append(static_cast<std::size_t>(d.point) - s.size(), '0');
  return s;
}

std::string FractionDigits(const Decimal& d) {
  if (d.point >= static_cast<int>(d.digits.size())) return "";
  if (d.point >= 0) return d.digits.substr(static_cast<std::size_t>(d.point));
  return std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
}

// The run time's general number text: fixed notation from 1E-04 up to below 1E+15, else the exponent
// form with at least two exponent digits ("1E+15", "1.5E-07"). `leadingZero` gives "0.5" (CStr)
// rather than ".5" (Str).
std::string GeneralText(double v, bool leadingZero) {
  const Decimal d = ToDecimal(v);
  if (d.digits.empty()) return "0";
  // At most a sign, "0.000" and 15 digits, or a sign, 15 digits, a point and "E-324": written in place.
  char out[32];
  char* p = out;
  if (d.negative) *p++ = '-';
  const int n = static_cast<int>(d.digits.size());
  const int exp10 = d.point - 1;
  if (exp10 >= -4 && exp10 <= 14) {
    if (d.point <= 0) {
      if (leadingZero) *p++ = '0';
      *p++ = '.';
      p = std::fill_n(p, -d.point, '0');
      p = std::copy_n(d.digits.data(), n, p);
    } else if (d.point >= n) {
      p = std::copy_n(d.digits.data(), n, p);
      p = std::fill_n(p, d.point - n, '0');
    } else {
      p = std::copy_n(d.digits.data(), d.point, p);
      *p++ = '.';
      p = std::copy_n(d.digits.data() + d.point, n - d.point, p);
    }
  } else {
    *p++ = d.digits[0];
    if (n > 1) {
      *p++ = '.';
      p = std::copy_n(d.digits.data() + 1, n - 1, p);
    }
    *p++ = 'E';
    *p++ = exp10 < 0 ? '-' : '+';
    const int e = std::abs(exp10);
    if (e < 10) *p++ = '0';
    p = std::to_chars(p, out + sizeof out, e).ptr;
  }
  return std::string(out, p);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Full-width digits, signs, point and blank as typed through the Japanese input method count as their
// ASCII forms when a text is converted to a number.
std::string NarrowNumberText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = utf8::Next(s, i);
    if (c >= 0xFF01 && c <= 0xFF5E) {
      out += static_cast<char>(c - (0xFF01 - 0x21));
    } else if (c == U'　') {
      out += ' ';
    } else {
      utf8::Append(out, c);
    }
  }
  return out;
}

// Sizes as typed or stored ("500", "12.5", "-0.25") have few digits and no exponent. Then the number is
// a whole number of at most 15 digits over a power of ten, both held exactly by a double, and their
// quotient is rounded to the nearest double: the value from_chars reads, without its general reading.
bool ShortDecimalText(std::string_view text, double& out) {
  static constexpr double Scale[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  uint64_t m = 0;
  int digits = 0, decimals = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    if (m != 0 || c != '0') {
      if (++digits > 15) return false;
      m = m * 10 + static_cast<uint64_t>(c - '0');
    }
    if (point && ++decimals >= static_cast<int>(std::size(Scale))) return false;
  }
  if (!any) return false;
  const double v = static_cast<double>(m) / Scale[decimals];
  out = negative ? -v : v;
  return true;
}

double ParseDecimal(const std::string& text) {
  double v = 0;
  if (ShortDecimalText(text, v)) return v;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as 0 in the run time; overflow is an error.
    bool big = false;
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || text[e + 1] != '-') big = true;
    if (big) throw RuntimeError("Overflow");
    return 0.0;
  }
  return v;
}

// "&H" / "&O" literals: a value that fits in 16 bits is read as an Integer (so "&HFFFF" is -1), else
// as a Long, as the run time's hexadecimal and octal literals were.
double RadixValue(std::string_view digits, int radix) {
  uint64_t v = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0 || d >= radix) break;
    v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFull) throw RuntimeError("Overflow");
  }
  if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// Parses a whole numeric text as CDbl did: blanks around it, an optional sign, digits with optional
// thousands commas, one point, an exponent E or D. Returns false when the text is not a number.
bool ParseNumeric(std::string_view raw, double& out) {
  const std::string s = NarrowNumberText(raw);
  std::size_t i = 0, n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  while (n > i && IsBlank(s[n - 1])) --n;
  if (i == n) return false;
  if (n - i > 2 && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o')) {
    const int radix = (s[i + 1] == 'H' || s[i + 1] == 'h') ? 16 : 8;
    for (std::size_t k = i + 2; k < n; ++k) {
      const char c = s[k];
      const bool ok = radix == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
      if (!ok) return false;
    }
    out = RadixValue(std::string_view(s).substr(i + 2, n - i - 2), radix);
    return true;
  }
  std::string text;
  if (s[i] == '+' || s[i] == '-') text += s[i++];
  bool digits = false, point = false;
  for (; i < n; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      text += c;
      digits = true;
    } else if (c == ',' && !point && digits) {
      // thousands separator: dropped
    } else if (c == '.' && !point) {
      text += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exp = "e";
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) exp += s[i++];
    const std::size_t start = i;
    while (i < n && s[i] >= '0' && s[i] <= '9') exp += s[i++];
    if (i == start) return false;
    text += exp;
  }
  if (i != n) return false;
  if (text[0] == '+') text.erase(0, 1);
  out = ParseDecimal(text);
  return true;
}

template <typename T>
T RoundToInteger(double v) {
  if (std::isnan(v)) throw RuntimeError("Overflow");
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max())) {
    throw RuntimeError("Overflow");
  }
  return static_cast<T>(r);
}

}  // namespace

std::string Str(double v) {
  std::string s = GeneralText(v, false);
  return s[0] == '-' ? s : " " + s;
}

std::string CStr(double v) { return GeneralText(v, true); }

// The pattern is split into a literal prefix, the number part (from the first placeholder 0, # or '.'
// on, with the grouping ',') and literal text after it; text in double quotes and a character after
// '\' are literals too. Literal text after the first placeholder all follows the number.
std::string Format(double v, std::string_view pattern) {
  if (pattern.empty()) return CStr(v);
  std::string prefix, body, suffix;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool inNumber = !body.empty();
    if (c == '0' || c == '#' || c == '.' || (c == ',' && inNumber)) {
      body += c;
      continue;
    }
    std::string literal;
    if (c == '"') {
      const std::size_t e = pattern.find('"', i + 1);
      const std::size_t end = e == std::string_view::npos ? pattern.size() : e;
      literal = std::string(pattern.substr(i + 1, end - i - 1));
      i = end;
    } else {
      std::size_t j = (c == '\\' && i + 1 < pattern.size()) ? i + 1 : i;
      const std::size_t from = j;
      utf8::Next(pattern, j);
      literal = std::string(pattern.substr(from, j - from));
      i = j - 1;
    }
    (inNumber ? suffix : prefix) += literal;
  }
  if (body.find_first_of("0#") == std::string::npos) return prefix + CStr(v) + suffix;

  const std::size_t dot = body.find('.');
  const std::string intPat = body.substr(0, dot);
  const std::string fracPat = dot == std::string::npos ? "" : body.substr(dot + 1);
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : intPat) minInt += c == '0';
  for (char c : fracPat) {
    if (c == '0' || c == '#') ++maxFrac;
    if (c == '0') minFrac = maxFrac;  // '0' after '#' still forces the places up to it
  }
  const bool grouping = intPat.find(',') != std::string::npos;

  Decimal d = ToDecimal(v);
  RoundDecimal(d, maxFrac);
  std::string whole = IntegerDigits(d);
  std::string frac = FractionDigits(d);
  frac.resize(std::max<std::size_t>(frac.size(), static_cast<std::size_t>(minFrac)), '0');
  if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<std::size_t>(minInt) - whole.size(), '0');
  if (grouping) {
    for (int k = static_cast<int>(whole.size()) - 3; k > 0; k -= 3) whole.insert(static_cast<std::size_t>(k), ",");
  }
  std::string out = prefix + (d.negative ? "-" : "") + whole;
  if (dot != std::string::npos) out += "." + frac;
  return out + suffix;
}

double Val(std::string_view s) {
  // Blanks, tabs and line feeds are skipped everywhere, also inside the number ("1 2" is 12).
  std::string t;
  for (char c : s) {
    if (c != ' ' && c != '\t' && c != '\n') t += c;
  }
  std::size_t i = 0;
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) return RadixValue(std::string_view(t).substr(2), 16);
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'O' || t[1] == 'o')) return RadixValue(std::string_view(t).substr(2), 8);
  std::string text;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') text += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      text += t[i];
      digits = true;
    } else if (t[i] == '.' && !point) {
      text += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  if (i + 1 < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (t[j] == '+' || t[j] == '-') exp += t[j++];
    const std::size_t start = j;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') exp += t[j++];
    if (j > start) text += exp;
  }
  return ParseDecimal(text);
}

int16_t CInt(double v) { return RoundToInteger<int16_t>(v); }
int32_t CLng(double v) { return RoundToInteger<int32_t>(v); }

double CDbl(std::string_view s) {
  double v = 0;
  if (!ParseNumeric(s, v)) throw RuntimeError("Type mismatch: \"" + std::string(s) + "\" is not a number");
  return v;
}

int16_t CInt(std::string_view s) { return CInt(CDbl(s)); }
int32_t CLng(std::string_view s) { return CLng(CDbl(s)); }

bool IsNumeric(std::string_view s) {
  double v = 0;
  try {
    return ParseNumeric(s, v);
  } catch (const RuntimeError&) {
    return false;  // too large for a Double
  }
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

}  // namespace vb
