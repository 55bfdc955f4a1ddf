#include "platform/text/outside_text.h"

#include <algorithm>
#include <cstddef>

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The NULs of the first bytes, where Shift_JIS and UTF-8 text has none: every character of the basic plane
// in UTF-32 has its two high bytes NUL; ASCII letters and digits in UTF-16 have one NUL in two bytes, so
// the NULs of a mostly ASCII text stand on one side of each pair.
OutsideEncoding ByNuls(std::string_view bytes) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), 256) & ~std::size_t{3};
  if (n < 4) return OutsideEncoding::CP932;
  std::size_t at[4] = {};
  for (std::size_t i = 0; i < n; ++i) at[i % 4] += bytes[i] == '\0';
  const std::size_t quarter = n / 4;
  if ((at[2] == quarter && at[3] == quarter) || (at[0] == quarter && at[1] == quarter)) return OutsideEncoding::UTF32;
  const std::size_t even = at[0] + at[2], odd = at[1] + at[3];
  const std::size_t more = std::max(even, odd), fewer = std::min(even, odd);
  if (more * 4 >= n && fewer * 8 < more) return OutsideEncoding::UTF16;
  return OutsideEncoding::CP932;
}

}  // namespace

OutsideText SniffOutsideText(std::string_view bytes) {
  if (StartsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) || StartsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)))
    return {OutsideEncoding::UTF32, bytes.substr(4)};
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) return {OutsideEncoding::UTF16, bytes.substr(2)};
  std::string_view body = bytes;
  if (StartsWith(body, "\xEF\xBB\xBF")) body.remove_prefix(3);
  const OutsideEncoding by_nuls = ByNuls(body);
  if (by_nuls != OutsideEncoding::CP932) return {by_nuls, body};
  const bool beyond_ascii = std::any_of(body.begin(), body.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (beyond_ascii && utf8::IsValid(body)) return {OutsideEncoding::UTF8, body};
  return {OutsideEncoding::CP932, body};
}

const char* OutsideEncodingName(OutsideEncoding e) {
  switch (e) {
    case OutsideEncoding::UTF8: return "UTF-8";
    case OutsideEncoding::UTF16: return "UTF-16";
    case OutsideEncoding::UTF32: return "UTF-32";
    case OutsideEncoding::CP932: break;
  }
  return "Shift_JIS (CP932)";
}

std::string OutsideToUtf8(std::string_view piece, OutsideEncoding e) {
  if (e == OutsideEncoding::UTF8) return std::string(piece);
  return FromCP932(piece);
}

}  // namespace vb
