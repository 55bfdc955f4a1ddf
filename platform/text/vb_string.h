// VB-style string helpers over UTF-8 std::string. Lengths and positions count characters (code points), not
// bytes; positions are 1-based, as the program's VB-style code counts them. Half-width and full-width
// katakana are distinct characters and compare as exact text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The texts the run time gave a Boolean turned into text (CStr(True), CStr(False)). Flags that the
// program keeps as text, such as whether a sheet is being printed or a check runs its first pass, hold
// exactly these two.
inline constexpr char Text_True[] = "True";
inline constexpr char Text_False[] = "False";

int32_t Len(std::string_view s);
std::string Left(std::string_view s, int32_t n);
std::string Right(std::string_view s, int32_t n);
// Mid(s, start) takes the rest of the text; start is 1-based; a start past the end gives "".
std::string Mid(std::string_view s, int32_t start);
std::string Mid(std::string_view s, int32_t start, int32_t length);
// 1-based character position of `find` in `s`, 0 when absent; InStr(s, "") is 1 (start when given).
int32_t InStr(std::string_view s, std::string_view find);
int32_t InStr(int32_t start, std::string_view s, std::string_view find);
int32_t InStrRev(std::string_view s, std::string_view find);
std::string Trim(std::string_view s);   // ASCII blanks only: a full-width blank stays, as in VB
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII and full-width Latin letters
std::string LCase(std::string_view s);
std::string Space(int32_t n);
// What a fixed-length String of n characters holds after an assignment: the text cut to n characters, or
// padded with blanks up to n.
std::string FixedLength(std::string_view s, int32_t n);
std::string String(int32_t n, std::string_view ch);  // n copies of the first character of ch
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Chr(int32_t code);  // code point to UTF-8; 13 and 10 give CR and LF
int32_t AscW(std::string_view s);  // code point of the first character, error on ""

// Full-width / half-width conversion as the Japanese system did it (StrConv vbWide / vbNarrow):
// half-width katakana followed by a voiced or semi-voiced mark combine into one full-width character,
// and split again on the way back; ASCII letters, digits, signs and the blank convert to their
// full-width forms.
std::string ToWide(std::string_view s);
std::string ToNarrow(std::string_view s);

// Splits UTF-8 text into its characters (one string per code point).
std::vector<std::string> Chars(std::string_view s);

}  // namespace vb
