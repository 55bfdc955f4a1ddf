// The cut kinds and seam kinds a plate routine hands to the seam and connection edges, as the literal
// pointers the plate tables hold; they are compared as exact text where they arrive.
#pragma once

namespace mrx6 {

// Cut kinds at the start or end of an edge: none (the seam allowance runs through to the corner), a square
// cut, a slope cut, a slanted slope cut, a V notch, a corner cut, and the cut at a connection opening.
inline constexpr const char* Edge_Cut_None = "カットなし";
inline constexpr const char* Edge_Cut_Square = "ハゼ直角カット";
inline constexpr const char* Edge_Cut_Slope = "ハゼ勾配カット";
inline constexpr const char* Edge_Cut_Skew = "ハゼ勾配斜めカット";
inline constexpr const char* Edge_Cut_V = "ハゼVノッチカット";
inline constexpr const char* Edge_Cut_Corner = "ハゼコーナーカット";
inline constexpr const char* Edge_Cut_Joint = "接続口ｶｯﾄ";

// Seam kinds along an edge: single and double seams, and their inner-seam forms.
inline constexpr const char* Edge_Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
inline constexpr const char* Edge_Seam_Double = "ﾊｾﾞﾀﾞﾌﾞﾙ";
inline constexpr const char* Edge_Seam_InnerSingle = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";
inline constexpr const char* Edge_Seam_InnerDouble = "ﾊｾﾞﾀﾞﾌﾞﾙ(内ﾊｾﾞ)";

// The seams of a box body plate, single and double, to the end walls and to the next plate, and the joins
// of the body plates at the centre and at a corner.
inline constexpr const char* Box_Body_S = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
inline constexpr const char* Box_Body_W = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
inline constexpr const char* Box_Join_S = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
inline constexpr const char* Box_Join_W = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
inline constexpr const char* Box_Centre_Join = "ｾﾝﾀｰ繋ぎ";
inline constexpr const char* Box_Corner_Join = "ｺ-ﾅｰ繋ぎ";

}  // namespace mrx6
