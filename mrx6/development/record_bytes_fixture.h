// The bytes a number is stored as in the hand-over and marking records, built by hand for the tests'
// expected images: little-endian, a double in its 8 IEEE bytes and an integer in 2, as the machines'
// programs read the files.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace mrx6 {

inline std::string Le_Double(double v) {
  const auto bits = std::bit_cast<uint64_t>(v);
  std::string out;
  for (int k = 0; k < 8; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
  return out;
}

inline std::string Le_Int16(int16_t v) {
  const auto bits = static_cast<uint16_t>(v);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

}  // namespace mrx6
