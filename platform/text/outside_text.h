// Text files made by other programs (CAD exports, CSV lists, DXF drawings) come in Shift_JIS (CP932), the
// encoding of the Japanese Windows they were written on, or in UTF-8 from newer ones, with or without a
// byte-order mark; a few programs save UTF-16 or UTF-32. What the bytes tell of their encoding, so that
// every reader of such files takes UTF-8 as UTF-8 and CP932 as CP932, and refuses the others as a whole.
#pragma once
#include <string>
#include <string_view>

namespace vb {

enum class OutsideEncoding { CP932, UTF8, UTF16, UTF32 };

struct OutsideText {
  OutsideEncoding Encoding = OutsideEncoding::CP932;
  std::string_view Body;  // the bytes after a byte-order mark
};

// UTF-16 and UTF-32 by their byte-order mark or by the NULs of their ASCII letters; UTF-8 where the bytes
// (after a mark) are valid UTF-8 and hold more than ASCII; CP932 otherwise (also a file of ASCII only,
// which reads the same either way, and a marked file whose bytes are no valid UTF-8).
OutsideText SniffOutsideText(std::string_view bytes);
// Whether a reader of these texts can take the file at all (CP932 or UTF-8).
inline bool ReadableOutsideText(const OutsideText& t) {
  return t.Encoding == OutsideEncoding::CP932 || t.Encoding == OutsideEncoding::UTF8;
}
// "Shift_JIS (CP932)", "UTF-8", "UTF-16", "UTF-32".
const char* OutsideEncodingName(OutsideEncoding e);
// A piece of the body (a line, a field) as UTF-8: as it stands in a UTF-8 file, decoded from CP932 in a
// CP932 one (a vb::RuntimeError for bytes that are no CP932).
std::string OutsideToUtf8(std::string_view piece, OutsideEncoding e);

}  // namespace vb
