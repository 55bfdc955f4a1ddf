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
