// The joining seam of the item, and the development window's face caption. The joining seam is where the
// pieces of a plate taken in several pieces meet (end plates, box bodies): its S and W allowances come from
// ﾂﾏ板設定 (the general, box or five-face box pair, each for a centre or a corner seam), picked by the
// shape, its joints, its plate taking and its end-plate division, and serve as the end-plate seam too.
#pragma once
#include <cstdint>

#include "mrx6/common/shape_family.h"

namespace mrx6 {

// Sets TunagiHazeSiro_S/W and TumaHazeSiro_S/W (mrx6/entry/tenkai_setting_row.h) of the current item.
// target 1 also shows the pair in the window's TB_Box_TunagiHaze, 2 in TB_TunagiH_Siro; any other
// target only sets the values. The caller runs the development again.
void TunagiHaze_Set(int16_t target);

// The joining seams more than one family's descriptor names: the general centre pair; the box corner
// pair; the general centre pair when the outer radius R2 is above 0, the corner pair otherwise; the six-face
// boxes' by their plate taking (the centre pair for takings 2 and 4, the corner pair for 1, 3 and 5, none
// for another).
Seam_Allowance_Pair Centre_Joining_Seam(const Joining_Seam_Pairs& p);
Seam_Allowance_Pair Box_Corner_Joining_Seam(const Joining_Seam_Pairs& p);
Seam_Allowance_Pair Joining_Seam_By_Outer_Radius(const Joining_Seam_Pairs& p);
Seam_Allowance_Pair Six_Face_Box_Joining_Seam(const Joining_Seam_Pairs& p);

// L_Mode of the development window: "ウラ面" or "オモテ面" by the cut face (Hanten_Sentaku -1 or 0; any
// other value leaves the label), followed for the shapes of several parts by four blanks, the part shown
// and "本目".
void Face_Caption_Set();

}  // namespace mrx6
