/*
 * Adds the two correction rows a and b to the size block in place, choosing the sizes they go to
 * by shape and, for the five-face box, by Box_ItaTori.
 */
#include "mrx6/development/box/size_correction.h"

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/box/box_t.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {
// The five-face box wrapped round in three plates.
constexpr int Wrapped_Three_Plates = 5;
}  // namespace

void Box6_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  s.W1 += a;
  s.L1 += a;
  s.H1 += b;
}

void Box5_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 2);
  if (Box_ItaTori == Wrapped_Three_Plates) {
    s.H1 += a;
    s.L1 += a;
    s.W1 += b;
  } else {
    s.W1 += a;
    s.L1 += a;
    s.H1 += b;
  }
}

void Box5_After_Correction(const Size_Correction_Context& c) {
  // Other takings keep their second end as it was; this must follow Box5_Correct to copy corrected
  // values.
  if (Box_ItaTori != Wrapped_Three_Plates) return;
  Size_View s{c.sizes};
  s.H2 = s.H1;
  s.W2 = s.W1;
  s.L2 = s.L1;
}

void Box_T_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  // The copies must come before the additions below, or the kept slots would hold corrected sizes.
  s.W2 = s.W1;
  s.L2 = s.L1;
  s[Box_T_Slot::C1_Kept] = s.C1;
  s[Box_T_Slot::C2_Kept] = s.C2;
  s[Box_T_Slot::C3_Kept] = s.C3;
  s[Box_T_Slot::F1_Kept] = s.F1;
  s[Box_T_Slot::F2_Kept] = s.F2;
  s[Box_T_Slot::F3_Kept] = s.F3;
  s[Box_T_Slot::F4_Kept] = s.F4;
  s[Box_T_Slot::S1_Kept] = s.S1;
  s[Box_T_Slot::S2_Kept] = s.S2;
  s.W1 += a;
  // C2 alone grows with L1, so C1 + C2 + C3 still equals it: with a = 4, 300 + 404 + 300 = 1004.
  s.C2 += a;
  s.F3 += a;
  s.F4 += a;
  s.L1 += a;
  s.S1 += a;
  s.S2 += a;
  s.H1 += b;
}

void Box5_Corrections_Handed(const Handed_Corrections& c) { c.Pair(Hosei_Section::Box, 2); }

}  // namespace mrx6
