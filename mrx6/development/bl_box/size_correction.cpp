/*
 * Writes two corrected copies of W, H and L beside the entered sizes, which stay unchanged.
 */
#include "mrx6/development/bl_box/size_correction.h"

#include "mrx6/development/core/size_view.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

// With W1 500, v.a 3 and v.b -2, W_C1 becomes 503 and W_C2 498.
void Beside(const Size_View& s, Hosei_Rows v) {
  s[BL_Slot::W_C1] = s.W1 + v.a;
  s[BL_Slot::H_C1] = s.H1 + v.a;
  s[BL_Slot::L_C1] = s.L1 + v.a;
  s[BL_Slot::W_C2] = s.W1 + v.b;
  s[BL_Slot::H_C2] = s.H1 + v.b;
  s[BL_Slot::L_C2] = s.L1 + v.b;
}

}  // namespace

void BL5_Correct(const Size_Correction_Context& c) {
  // Pattern 1 passes an empty correction instead of skipping the call, so the corrected slots are
  // still filled.
  Size_View s{c.sizes};
  Beside(s, BLBox_Itadori == 1 ? Hosei_Rows{} : c.Rows(Hosei_Section::Box, 3));
}

void BL6_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  Beside(s, c.Rows(Hosei_Section::Box, 3));
}

void BL_Box_Corrections_Handed(const Handed_Corrections& c) { c.Pair(Hosei_Section::Box, 3); }

}  // namespace mrx6
