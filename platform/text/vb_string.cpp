/*
 * Character positions are turned into byte offsets by utf8::OffsetOf, the cutting and searching
 * then run on bytes, and Len turns a byte offset back into a character count. Matching bytes is
 * enough because in well-formed UTF-8 one character's encoding never starts inside another's.
 * Functions that rewrite characters decode with utf8::Next and encode again with utf8::Append.
 * Arguments out of range throw RuntimeError, and nothing is kept between calls.
 */
#include "platform/text/vb_string.h"

#include "platform/text/utf8.h"
#include "platform/text/vb_number.h"
#include "platform/text/width_map.h"

namespace vb {
namespace {

// Must run before a count is cast to std::size_t, where a negative value would wrap to a huge one.
void RequireNonNegative(int32_t n, const char* what) {
  if (n < 0) throw RuntimeError(std::string("Invalid procedure call or argument: ") + what + " < 0");
}

// 1-based character position of `find` in `s`, searching from character `start` (1-based).
int32_t FindFrom(std::string_view s, std::string_view find, int32_t start) {
  const std::size_t from = utf8::OffsetOf(s, static_cast<std::size_t>(start - 1));
  const std::size_t at = s.find(find, from);
  if (at == std::string_view::npos) return 0;
  // With 角 in "ﾀﾞｸﾄ角500", at is byte 12 (four characters of three bytes), Len of that prefix is 4,
  // and the result is 5.
  return Len(s.substr(0, at)) + 1;
}

}  // namespace

int32_t Len(std::string_view s) {
  int32_t n = 0;
  // utf8::Next moves i past one character, so the loop header advances only the count.
  for (std::size_t i = 0; i < s.size(); ++n) utf8::Next(s, i);
  return n;
}

std::string Left(std::string_view s, int32_t n) {
  RequireNonNegative(n, "Left length");
  return std::string(s.substr(0, utf8::OffsetOf(s, static_cast<std::size_t>(n))));
}

std::string Right(std::string_view s, int32_t n) {
  RequireNonNegative(n, "Right length");
  const int32_t len = Len(s);
  // Keeps len - n from going negative in the cast below.
  if (n >= len) return std::string(s);
  return std::string(s.substr(utf8::OffsetOf(s, static_cast<std::size_t>(len - n))));
}

std::string Mid(std::string_view s, int32_t start) {
  if (start < 1) throw RuntimeError("Invalid procedure call or argument: Mid start < 1");
  // substr gives "" at an offset equal to the size but throws std::out_of_range beyond it, so a
  // start past the end relies on OffsetOf stopping at the size.
  return std::string(s.substr(utf8::OffsetOf(s, static_cast<std::size_t>(start - 1))));
}

std::string Mid(std::string_view s, int32_t start, int32_t length) {
  RequireNonNegative(length, "Mid length");
  return Left(Mid(s, start), length);
}

int32_t InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

// An empty `find` is found at `start` as long as `start` does not lie beyond the text's end + 1.
int32_t InStr(int32_t start, std::string_view s, std::string_view find) {
  if (start < 1) throw RuntimeError("Invalid procedure call or argument: InStr start < 1");
  const int32_t len = Len(s);
  // Tested before the range check below, since len + 1 is still a hit here: in "abc" a start of 4
  // gives 4, and 5 gives 0.
  if (find.empty()) return start <= len + 1 ? start : 0;
  if (start > len) return 0;
  return FindFrom(s, find, start);
}

int32_t InStrRev(std::string_view s, std::string_view find) {
  // The search below would give Len(s) + 1, as rfind finds an empty text at the very end.
  if (find.empty()) return Len(s);
  const std::size_t at = s.rfind(find);
  if (at == std::string_view::npos) return 0;
  return Len(s.substr(0, at)) + 1;
}

std::string LTrim(std::string_view s) {
  // A byte search suffices: bytes of multi-byte characters are 0x80 or above, so none equals the
  // blank.
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

namespace {
template <bool kUpper>
std::string MapCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = utf8::Next(s, i);
    if (kUpper) {
      // Both alphabets keep their cases 0x20 apart: ａ (U+FF41) becomes Ａ (U+FF21).
      if ((c >= U'a' && c <= U'z') || (c >= U'ａ' && c <= U'ｚ')) c -= 0x20;
    } else {
      if ((c >= U'A' && c <= U'Z') || (c >= U'Ａ' && c <= U'Ｚ')) c += 0x20;
    }
    utf8::Append(out, c);
  }
  return out;
}
}  // namespace

std::string UCase(std::string_view s) { return MapCase<true>(s); }
std::string LCase(std::string_view s) { return MapCase<false>(s); }

std::string Space(int32_t n) {
  RequireNonNegative(n, "Space count");
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string FixedLength(std::string_view s, int32_t n) {
  RequireNonNegative(n, "Fixed length");
  const int32_t len = Len(s);
  // The padding counts characters, not bytes: "補強" at n = 4 gets two blanks and takes 8 bytes.
  return len >= n ? Left(s, n) : std::string(s) + Space(n - len);
}

std::string String(int32_t n, std::string_view ch) {
  RequireNonNegative(n, "String count");
  if (ch.empty()) throw RuntimeError("Invalid procedure call or argument: String of an empty text");
  const std::string first = Left(ch, 1);
  std::string out;
  out.reserve(first.size() * static_cast<std::size_t>(n));
  for (int32_t k = 0; k < n; ++k) out += first;
  return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  // An empty find would match at from without moving it, and the loop would never end.
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t from = 0;
  // The search resumes after the match in s, so matches don't overlap and inserted text is not
  // searched again: "aaa" with "aa" to "b" gives "ba".
  for (std::size_t at; (at = s.find(find, from)) != std::string_view::npos; from = at + find.size()) {
    out.append(s.substr(from, at - from));
    out.append(with);
  }
  out.append(s.substr(from));
  return out;
}

// As the run time split: "" gives no element, an empty delimiter gives the whole text as one element.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  if (delimiter.empty()) {
    parts.emplace_back(s);
    return parts;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(delimiter, from)) != std::string_view::npos; from = at + delimiter.size()) {
    parts.emplace_back(s.substr(from, at - from));
  }
  // The rest is added even when empty, so "a," gives "a" and "".
  parts.emplace_back(s.substr(from));
  return parts;
}

std::string Chr(int32_t code) {
  // Surrogates are refused because UTF-8 has no valid form for them.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    throw RuntimeError("Invalid procedure call or argument: Chr(" + std::to_string(code) + ")");
  }
  std::string out;
  utf8::Append(out, static_cast<char32_t>(code));
  return out;
}

int32_t AscW(std::string_view s) {
  if (s.empty()) throw RuntimeError("Invalid procedure call or argument: AscW of an empty text");
  std::size_t i = 0;
  return static_cast<int32_t>(utf8::Next(s, i));
}

std::string ToWide(std::string_view s) {
  std::string out;
  // An upper bound for well-formed text: one ASCII byte grows to three, while a kana and its mark
  // shrink from six to three.
  out.reserve(s.size() * 3);
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = utf8::Next(s, i);
    if (c == U' ') {
      c = U'　';
    } else if (c >= 0x21 && c <= 0x7E) {
      c += 0xFF01 - 0x21;
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      c = width::KanaToWide(c);
      if (i < s.size()) {  // a following voiced mark joins the kana
        // Looks ahead with j; i moves only when the pair joins, so any other character is read
        // again by the next round.
        std::size_t j = i;
        if (const char32_t joined = width::Combine(c, utf8::Next(s, j))) {
          c = joined;
          i = j;
        }
      }
    }
    utf8::Append(out, c);
  }
  return out;
}

std::string ToNarrow(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = utf8::Next(s, i);
    if (c == U'　') {
      out += ' ';
    } else if (c >= 0xFF01 && c <= 0xFF5E) {
      // The range lands on 0x21 to 0x7E, so the value fits one char: Ａ (0xFF21) gives 0x41.
      out += static_cast<char>(c - (0xFF01 - 0x21));
    } else if (!((c >= 0x3000 && c <= 0x30FF) && width::AppendNarrowKana(out, c))) {
      // AppendNarrowKana writes nothing when it returns false, so a character without a narrow
      // form, such as ヶ, is added once, unchanged.
      utf8::Append(out, c);
    }
  }
  return out;
}

std::vector<std::string> Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t b = i;
    utf8::Next(s, i);
    out.emplace_back(s.substr(b, i - b));
  }
  return out;
}

}  // namespace vb
