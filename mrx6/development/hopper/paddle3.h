// The ﾊｺﾞｲﾀ end-plate strip (paddle/paddle.h) taken in three pieces, cut at the two bends where the
// crossing part meets the sides: piece 1 is side 1, drawn up from connection end 1 to its cut; piece 2
// the crossing part, a rectangle slot 3 wide and slot 2 + MageHosei long between two cuts; piece 3 side 2,
// drawn up from its cut to connection end 1. The side pieces carry the double joining seam
// "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ" on their cut edge, the crossing piece the single end-plate seam "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ" on both of
// its cuts; the long edges keep the double seam towards the top and bottom plates. By the seam-free
// pattern of the end-plate settings the seams stop short of the cuts: the cut edges themselves
// (pattern 1) and also the long edges where they meet a cut (pattern 2).
//
// The three contours go into the part the hopper development has open, each with its fold, joint and rib
// lines, its openings (face 3 on piece 1, face 5 or the louvre face on piece 2, face 4 on piece 3) and its
// area (plates 3, 4, 5); the routine ends each contour itself. A strip whose straights overrun the item,
// whose rib points overrun their tables, or a piece whose contour does not come back to its start is a
// development error.
#pragma once
#include <cstdint>

#include "mrx6/development/hopper/paddle.h"

namespace mrx6 {

struct Size_View;

void TumaIta_Hagoita_3Mai(const Size_View& s, const Hagoita_Args& args);

}  // namespace mrx6
