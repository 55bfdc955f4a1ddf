// Text put in the order a Japanese reader expects, the order shops know from their lists on a Japanese
// Windows desktop, which sorted names with the system's string comparison: kana by their sounds (hiragana,
// katakana and half-width katakana together), kanji in their dictionary order after the kana, full-width and
// half-width letters and digits side by side. Byte order (UTF-8 code points) gets most of this wrong. The
// collation comes from ICU, so no locale needs to be generated on the machine.
#pragma once
#include <string_view>

namespace vb {

// < 0, 0 or > 0 as `a` comes before, with or after `b` in Japanese order.
int CompareJapaneseText(std::string_view a, std::string_view b);

}  // namespace vb
