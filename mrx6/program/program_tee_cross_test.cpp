// The T pipe and the louvre chamber as a user enters them in the program: the shape chosen on the
// palette, the sizes typed with Enter, and the sketch the entry form then shows with its sheet area.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

// Types the sizes into the shape's boxes in box order, keyed by the symbols of their labels; a box not
// listed is confirmed as it stands.
void Type_Sizes(const std::map<std::string, std::string>& typed) {
  Input_F_Entry& f = *Input_F_E;
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const auto it = typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  // The quantity with "+" completes the entry: the sketch is drawn once more with its sheet area.
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
}

// A line of the entry form's sketch between two model points, either way round.
bool Drawn(double x1, double y1, double x2, double y2) {
  auto X = [](double x) { return Figure_Origin_X + Pic_Scale(x); };
  auto Y = [](double y) { return Figure_Origin_Y - Pic_Scale(y); };
  auto at = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  for (const vb::DrawOp& op : Input_F->Pic1.DisplayList())
    if (const auto* l = std::get_if<vb::LineOp>(&op.op))
      if ((at(l->x1, X(x1)) && at(l->y1, Y(y1)) && at(l->x2, X(x2)) && at(l->y2, Y(y2))) ||
          (at(l->x1, X(x2)) && at(l->y1, Y(y2)) && at(l->x2, X(x1)) && at(l->y2, Y(y1))))
        return true;
  return false;
}

bool Arc_About(double x, double y, double r) {
  for (const vb::DrawOp& op : Input_F->Pic1.DisplayList())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
      if (std::fabs(c->x - (Figure_Origin_X + Pic_Scale(x))) < 1e-6 &&
          std::fabs(c->y - (Figure_Origin_Y - Pic_Scale(y))) < 1e-6 && std::fabs(c->radius - Pic_Scale(r)) < 1e-6)
        return true;
  return false;
}

// T管両R, W1 = W2 = 500, W3 300, H1 300, F1 = F2 = 300, L1 = L2 = 400, R 100: the branch end at
// T = 800, the corner arcs about (300, 600) and (800, 600), L = 1100; the sheet area
// (300 + 500 + 500 + 300)·1100 + (100 + 100 + 600 + 600)·300 = 2.18 m² before the job's coefficient.
TEST_F(ProgramTest, ATeePipeEnteredOnTheFormShowsItsSketch) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_TKan.UserClick();
  f.OB_TKanL[0].UserClick();
  f.OB_TKanR[0].UserClick();
  ASSERT_EQ(Shape_Name, "T管両R");
  Item_Number("TK", "1");
  Type_Sizes({{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"W3", "300"}, {"L1", "400"}, {"L2", "400"},
              {"F1", "300"}, {"F2", "300"}, {"R1", "100"}, {"R2", "100"}});
  EXPECT_EQ(Entry_Sizes()[14], 1100);
  Figure_Origin(0);
  EXPECT_TRUE(Arc_About(300, 600, 100));
  EXPECT_TRUE(Arc_About(800, 600, 100));
  EXPECT_TRUE(Drawn(400, 1020, 700, 1020));  // the W3 line 220 above the branch end
  EXPECT_NEAR(Item_Area, 2.18 * Heibei_Keisu[0], 1e-5);
  EXPECT_EQ(Haze_CheckLenKind, 3);
  EXPECT_EQ(Haze_CheckLen, 657);
  // The ends' lower edges are level: the straight end lengths are not offered.
  EXPECT_FALSE(f.Size[Size_Map[Sym::S1]].Visible.get());
}

// ｶﾞﾗﾘﾁｬﾝﾊﾞｰ 600 × 400 to 400 × 300, L 1000, S1 200, S2 100: end 1's frame takes 上下芯, so end 1's top
// stands (300 - 400) / 2 = -50 against end 2's and the end view moves end 2 across by 50; the area is
// (400 + 600 + 400 + 300)·800 + 400·300 + 2·(400 + 600)·200 = 1.88 m² before the coefficient.
TEST_F(ProgramTest, ALouvreChamberTakesItsCentredSettingAndShowsItsEndView) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Garari.UserClick();
  ASSERT_EQ(Shape_Name, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Item_Number("GR", "1");
  Type_Sizes({{"W1", "600"}, {"H1", "400"}, {"W2", "400"}, {"H2", "300"}, {"S2", "100"}, {"L1", "1000"}, {"S1", "200"}});
  EXPECT_EQ(f.CBox_Tenchi[0].Text.get(), "上下芯");
  EXPECT_EQ(Tenchi_Top[0], -50);
  EXPECT_EQ(Tenchi_Bottom[0], 50);
  EXPECT_NEAR(Item_Area, 1.88 * Heibei_Keisu[0], 1e-5);
  // The end view at two thirds of the picture: end 1's lower left corner joined to end 2's at (50, 100).
  Figure_Origin(0);
  Figure_Origin_X = Input_F->Pic1.Width * 2.0 / 3.0;
  EXPECT_TRUE(Drawn(0, 0, 50, 100));
  EXPECT_TRUE(Drawn(400, 0, 350, 100));
}

}  // namespace
}  // namespace mrx6
