// Folding of names for comparison the way Jet, the engine shops' Access databases were made for, matched
// them: letter case and character width do not count (ﾃﾞｰﾀＩＤ and データid fold to the same text); hiragana and
// katakana stay distinct.
#pragma once
#include <string>
#include <string_view>

namespace vb {

// Upper-cases ASCII and full-width Latin letters, turns full-width ASCII forms (U+FF01..U+FF5E) into
// ASCII and the ideographic blank U+3000 into a blank, and half-width katakana into full-width ones
// with a following voiced or semi-voiced mark combined (ｶﾞ -> ガ). The result is for comparing and
// hashing only, never for showing.
std::string FoldForCompare(std::string_view s);

}  // namespace vb
