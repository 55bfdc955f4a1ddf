// Whole numbers as the suite's text files write them (settings files, the viewer's item files).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

// A whole number as the suite's text files write one: an optional sign, then decimal digits, or
// hexadecimal ones after "$" or "0x"; nothing before or after. Empty for any other text and for a
// number beyond 64 bits. `hex` tells a reader that takes hexadecimal digits as the bits of a Long.
struct Integer_Text {
  int64_t value = 0;  // the sign applied
  bool hex = false;
};
std::optional<Integer_Text> Read_Integer_Text(std::string_view t);

}  // namespace vb
