/*
 * Peels off a sign, then a hexadecimal prefix, and has std::from_chars read the rest, which must
 * be digits to the very end.
 */
#include "platform/text/integer_text.h"

#include <charconv>

namespace vb {

std::optional<Integer_Text> Read_Integer_Text(std::string_view t) {
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  Integer_Text r;
  if (t.starts_with('$')) {
    r.hex = true;
    t.remove_prefix(1);
  } else if (t.starts_with("0x") || t.starts_with("0X")) {
    r.hex = true;
    t.remove_prefix(2);
  }
  // std::from_chars accepts a minus itself, so without this "--5" would read as 5.
  if (t.empty() || t[0] == '+' || t[0] == '-') return std::nullopt;
  const auto parsed = std::from_chars(t.data(), t.data() + t.size(), r.value, r.hex ? 16 : 10);
  if (parsed.ec != std::errc() || parsed.ptr != t.data() + t.size()) return std::nullopt;
  if (negative) r.value = -r.value;
  return r;
}

}  // namespace vb
