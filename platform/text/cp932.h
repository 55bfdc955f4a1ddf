// CP932 (the Japanese ANSI code page, Microsoft's table) for file formats and byte widths.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// UTF-8 to CP932 bytes; a character CP932 cannot hold is an error (vb::RuntimeError naming it).
std::string ToCP932(std::string_view utf8);
// CP932 bytes to UTF-8; invalid bytes are an error.
std::string FromCP932(std::string_view bytes);
// Length of the text in CP932 bytes (LenB of the ANSI form): 1 for ASCII and half-width katakana, 2 else.
int32_t ByteLen(std::string_view utf8);
// The longest head of `utf8` that fits in `width` CP932 bytes without splitting a double-byte character.
std::string CutToBytes(std::string_view utf8, int32_t width);
// CutToBytes, then blank-padded on the right to exactly `width` bytes (fixed-width list cells and records).
std::string PadToBytes(std::string_view utf8, int32_t width, char pad = ' ');

}  // namespace vb

namespace vb {

// The KeyAscii of a typed character as the Japanese run time passed it to KeyPress: its CP932 code, a
// double-byte character as lead x 256 + trail in a signed 16-bit number (so negative), half-width
// katakana as their single byte. 0 (no key) for a character CP932 cannot hold.
int16_t KeyAsciiOf(char32_t code_point);
// The character a KeyAscii stands for, as UTF-8; "" for a code that is no CP932 character.
std::string CharOfKeyAscii(int16_t key_ascii);

}  // namespace vb
