/*
 * Folds a text in one pass, character by character: width first, then case, so ａ becomes a and
 * then A.
 */
#include "platform/text/text_fold.h"

#include "platform/text/utf8.h"
#include "platform/text/width_map.h"

namespace vb {

std::string FoldForCompare(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = utf8::Next(s, i);
    if (c >= 0xFF01 && c <= 0xFF5E) {
      c -= 0xFF01 - 0x21;
    } else if (c == U'　') {
      c = U' ';
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      c = width::KanaToWide(c);
      if (i < s.size()) {
        // Peeks through a copy of the index, so a character that does not combine is still read
        // next round.
        std::size_t j = i;
        if (const char32_t joined = width::Combine(c, utf8::Next(s, j))) {
          c = joined;
          i = j;
        }
      }
    }
    if (c >= U'a' && c <= U'z') c -= 0x20;
    utf8::Append(out, c);
  }
  return out;
}

}  // namespace vb
