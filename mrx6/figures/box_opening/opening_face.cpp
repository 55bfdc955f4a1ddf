/*
 * Shared steps for sketches of boxes with one round opening: a print test, a writer into the
 * shared Kaikou_List, and a margin test that depends on its arguments alone.
 */
#include "mrx6/figures/box_opening/opening_face.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

bool Opening_Sheet_Printed() { return Print_Mode == vb::Text_True; }

void Record_Opening(int16_t face, double L1, double H1, double X, double Y, double d) {
  // Entry 0 of the face is overwritten, so `face` must be a valid index of Kaikou_List. The
  // diameter goes into W, and H stays 0.
  Kaikou_Rec& r = Kaikou_List[static_cast<std::size_t>(face)][0];
  r.Men = face;
  r.Keijyou = "丸";
  r.X = X;
  r.Y = Y;
  r.X2 = L1 - X;
  r.Y2 = H1 - Y;
  r.W = d;
  r.H = 0;
}

bool Keeps_Margins(double along, double across, double d_along, double d_across, double length, double height,
                   double margin) {
  // `margin` rules the two ends alone. With length 1000, margin 50 and d_along 200 the centre may
  // lie from 150 to 850.
  return !(along - d_along / 2 < margin || along + d_along / 2 > length - margin || across + d_across / 2 > height - 10 ||
           across - d_across / 2 < 10);
}

}  // namespace mrx6
