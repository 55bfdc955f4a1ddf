// VB-style number conversions. Decimal point is always '.', whatever the locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/error.h"

namespace vb {

// Str: leading blank for zero and positive values, up to 15 significant digits, no exponent for
// ordinary magnitudes ("Str(500)" = " 500", "Str(-12.5)" = "-12.5", "Str(0.5)" = " .5").
std::string Str(double v);
// CStr: as Str without the leading blank, and with the leading zero Str drops ("0.5", "-0.5").
// Magnitudes from 1E+15 up and below 1E-04 take the exponent form ("1E+15", "1E-05") in both.
std::string CStr(double v);
// Format(value, pattern) for the patterns the suite uses: "0", "0.0", "0.00", "0.000", "#,##0",
// "##,##0", "#0.0", "0.#", "00", "000" and the like; halves round away from zero as Format did.
std::string Format(double v, std::string_view pattern);
// Val: the number at the start of the text, blanks skipped, 0 when there is none ("  12.5mm" = 12.5).
double Val(std::string_view s);
// CInt / CLng: round half to even; out of range is a RuntimeError ("Overflow"), never a wrap.
int16_t CInt(double v);
int32_t CLng(double v);
// CInt of text: as the run time converted a numeric text ("12.5" -> 12); non-numeric text is an error.
int16_t CInt(std::string_view s);
int32_t CLng(std::string_view s);
double CDbl(std::string_view s);
bool IsNumeric(std::string_view s);
double Int(double v);  // floor
double Fix(double v);  // toward zero

}  // namespace vb
