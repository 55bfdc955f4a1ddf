// The round branch, collar and multi-port checks draw their sketches: each shape chosen on the entry form runs its check's first
// pass and the installed sketch draws the side view and the end view beside it, with the sheet area of the
// defaults.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/round/round_check_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {
namespace {

class RoundBranchSketch : public RoundCheckTest {};

TEST_F(RoundBranchSketch, EachBranchShapeDrawsItsSketchWithTheCheckDefaults) {
  struct Case {
    const char* shape;
    double end_dx, end_dy;
    const char* area;  // "" where the defaults are not worked here
  } cases[] = {
      {"丸R管", 4700, -600, ""},
      // π (200 (125 + 110) + 250 · 420)
      {"丸T管", 5700, 0, "0.48"},
      // W2 200 by the main diameter, span 283, L1 583: π 250 · 583 + π 200 (125 / sin 45° + 100 + 110)
      {"丸Y管", 5700, 0, "0.70"},
      {"丸ｸﾛｽ管", 5700, -900, ""},
      {"丸RT管", 5700, -500, "0.57"},
      // π 350 · 760 + (408 / cos 45° + 164) π 250
      {"丸TY管", 5700, -200, "1.42"},
      {"丸RTY管", 5700, -200, ""},
      {"丸ﾋﾟﾝｷｰ", 5700, 0, ""},
      {"丸Oﾋﾟﾝｷｰ", 5700, 0, ""},
      {"丸WOT", 5700, -900, ""},
      {"丸WRE管", 5700, 300, ""},
      {"丸WRTYB管", 5700, -1200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Input_F->Pic1.Cls();
    Input_F->LB_Heibei.Caption = "";
    Size_Entered = -1;
    Choose(c.shape);
    int lines = 0;
    for (const vb::DrawOp& op : Input_F->Pic1.DisplayList()) lines += std::holds_alternative<vb::LineOp>(op.op);
    EXPECT_GE(lines, 30);
    EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X + c.end_dx);
    EXPECT_DOUBLE_EQ(Figure_Origin_Y, Figure_Base_Y + c.end_dy);
    if (*c.area != '\0') {
      EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.area);
    }
    EXPECT_EQ(MaxSize_List[0], Input_F->Sizes()[0]);
  }
}

}  // namespace
}  // namespace mrx6::testing
