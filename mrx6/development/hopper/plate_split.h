// The halves of a top or bottom plate split along the duct axis (ﾎｯﾊﾟｰ天地分割, ﾎｯﾊﾟｰ縦分割): a plate too
// wide for one sheet is cut from two, seamed together along a line parallel to the axis. The side-1 half
// carries side 1 of the plate as its outer edge and the split line on its right; the side-2 half the split
// line on its left and side 2 as its outer edge. The split line is straight in the flat pattern: a single
// seam on the side-1 half ("ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ") against a double seam on the side-2 half ("ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ"), and
// the connection edges end at it in a joining seam ("繋ぎﾊｾﾞｼﾝｸﾞﾙ"). The outer edges, the inner shape, the
// ribs and the area follow the whole plate (hopper/plate.h).
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// A: the half's width at end 1, B: at end 2 (net); n: its index in Plate_Area (1, 2 the top plate's
// halves, 3, 4 the bottom plate's). The piece data and the plate's values are those of the whole plate
// (Hop_M, hopper/piece.h).
void TenchiIta_Hopper_Bun1(const Size_View& s, double& A, double& B, int16_t& n);
void TenchiIta_Hopper_Bun2(const Size_View& s, double& A, double& B, int16_t& n);

}  // namespace mrx6
