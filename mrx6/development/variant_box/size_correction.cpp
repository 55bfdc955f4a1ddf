/*
 * Applies the shop's correction rows to the sizes through a Size_View, the first value on the plan
 * sizes and the second on the heights.
 */
#include "mrx6/development/variant_box/size_correction.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void HBox_U_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  const double h = a / 2;
  // The band's Box_Correction in hbox_u takes these same changes back off, so both lists must
  // agree.
  s.W1 += a;
  s.C1 += a;
  s.C3 += a;
  s.F3 += a;
  s.F4 += a;
  // The valley narrows as the columns widen: a = 4 turns 300, 400, 300 into 304, 396, 304,
  // matching L1's growth of 4.
  s.C2 -= a;
  Add_If_Positive(s.R1, h);
  Add_If_Positive(s.R2, h);
  s.L1 += a;
  s.H1 += b;
}

void HBox_L_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  const double h = a / 2;
  s.W1 += a;
  s.C1 += a;
  s.F2 += a;
  s.L1 += a;
  s.H1 += b;
  // R1 is the inner corner, centred outside the body, so it shrinks as the body grows.
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R2, h);
}

void BL6_Split_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 3);
  s.W1 += a;
  s.L1 += a;
  s.H1 += b;
}

void Inner_Face_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Straight, 1);
  s.W1 += a;
  s.W2 += a;
  s.H1 += b;
  s.H2 += b;
}

}  // namespace mrx6
