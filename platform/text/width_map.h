// Character-level full-width / half-width mapping used by ToWide, ToNarrow and FoldForCompare.
#pragma once
#include <string>
#include <string_view>

namespace vb::width {

// The full-width form of a half-width katakana or katakana sign (U+FF61..U+FF9F); other characters
// are returned unchanged.
char32_t KanaToWide(char32_t c);
// The full-width katakana that `wide` becomes with a following half-width voiced (ﾞ) or semi-voiced (ﾟ)
// mark, or 0 when the pair does not combine (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ).
char32_t Combine(char32_t wide, char32_t mark);
// Appends the half-width form of `c` to `out` (one or two characters: ガ -> ｶﾞ); returns false when
// `c` has no half-width katakana form.
bool AppendNarrowKana(std::string& out, char32_t c);

}  // namespace vb::width
