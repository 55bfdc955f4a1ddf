// The louvre chamber from the front, with its end view: the outline, the dimension lines left off on
// the opening form, end 1's top/bottom frame with its 上下芯 default and the offsets it gives, the hidden
// edges of the end view, the printed texts and the sheet area.
#include <string>
#include <utility>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/louvre_chamber/garari_figure.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/hopper/rows.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace garari_figure_test {
namespace {

using namespace Sym;

// The chamber's ends start at 上下芯 by its shape's row.
class GarariFigure : public testing::With_Family_Rows<testing::BranchFigureTest, hopper_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Use_Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
    Setu_Count = 2;
    Setu_Names = {"FG", "共板"};
    Input_Mode = "True";
    Size_Entered = -1;
    for (const char* word : {"なし", "上下芯", "地平", "天平", "地上り", "地下り", "天上り", "天下り"})
      Input_F->CBox_Tenchi[0].AddItem(word);
    Input_F->CBox_Tenchi[0].ListIndex = 0;
  }
  // 600 × 400 to 400 × 300 over L 1000, the straight part S1 200, end 2's lower edge S2 above end 1's.
  void Draw(double S2 = 100, double W2 = 400, double S1 = 200) {
    double W1 = 600, H1 = 400, H2 = 300, L = 1000, C1 = 0;
    // Through the dispatcher, as the check calls it: the item keeps the sizes it hands the figure.
    Register_Garari_Figure();
    Call_Figure(Shape_Name, {W1, H1, W2, H2, L, S1, S2, C1});
    side_x = Figure_Origin_X;
    Figure_Origin(0);
  }
  static bool Has(Figure_Point p, Figure_Point q) { return Line_Pen(p, q).has_value(); }
};

TEST_F(GarariFigure, FrontViewEndViewAndArea) {
  // The entry form keeps the setting chosen in end 1's frame as end 2's (its combo handler).
  Tenchi_Names[1] = "上下芯";
  Draw();
  for (int slot : {0, 1, 2, 3, 12, 28, 29}) EXPECT_NE(Entry_Sizes()[static_cast<std::size_t>(slot)], 0) << slot;
  EXPECT_EQ(Entry_Sizes()[12], 1000);
  EXPECT_TRUE(Has({0, 600}, {200, 600}));
  EXPECT_TRUE(Has({200, 600}, {1000, 500}));
  EXPECT_TRUE(Has({0, 0}, {200, 0}));
  EXPECT_TRUE(Has({200, 0}, {1000, 100}));
  // W2 × H2 on end 2, 100 to the right; L 250 below, from 20 before end 1 to 20 beyond end 2.
  EXPECT_TRUE(Has({1100, 100}, {1100, 500}));
  EXPECT_TRUE(Has({-20, -250}, {1020, -250}));
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1000);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_EQ(Leg_MaxSize[0], 600);
  // H1 differs from H2: end 1's frame shows 上下芯; half the difference each way.
  EXPECT_TRUE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_EQ(Input_F->CBox_Tenchi[0].ListIndex, 1);
  EXPECT_EQ(Tenchi_Top[0], -50);
  EXPECT_EQ(Tenchi_Bottom[0], 50);
  // Sloped part (400 + 600 + 400 + 300)·800 = 1.36, end 2's face 0.12, straight part 2·1000·200 = 0.4.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.88");
  // The end view at two thirds of the picture: end 2's box moved across to x0 = -T = 50.
  Figure_Origin_X = side_x;
  EXPECT_EQ(side_x, Input_F->Pic1.Width * 2.0 / 3.0);
  // Its corners joined to end 1's: (0, 0) to (50, 100), (400, 0) to (350, 100), (0, 600) to (50, 500).
  EXPECT_TRUE(Has({0, 0}, {50, 100}));
  EXPECT_TRUE(Has({400, 0}, {350, 100}));
  EXPECT_TRUE(Has({0, 600}, {50, 500}));
  EXPECT_TRUE(Has({50, 100}, {350, 500}));  // a diagonal of end 2
  EXPECT_TRUE(Printed("W2"));
  Write(Input_F->Pic1, "garari_entry");
}

TEST_F(GarariFigure, EndViewHiddenEdges) {
  struct Case {
    const char* setting;
    double value, S2;
    // pens (2 solid, 6 dashed) of end 1's upper, left and right sides and the upper-left connecting line
    int upper, left, right, upper_left;
  } cases[] = {
      {"上下芯", 0, 100, 2, 2, 2, 2},  // T -50, B 50, end 2 below end 1's top
      {"天上り", 80, 300, 6, 6, 2, 6},  // T 80 (left side behind), end 2's top 700 above 600
      {"地下り", 30, 100, 2, 2, 6, 2},  // T = 300 - 30 - 400 = -130, B = -30: the right side behind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Tenchi_Names[1] = c.setting;
    Tenchi_Values[1] = c.value;
    Draw(c.S2);
    Figure_Origin_X = side_x;
    const double x0 = -Tenchi_Top[0], top2 = 400 + c.S2;
    EXPECT_EQ(Line_Pen({0, 600}, {400, 600}), c.upper);
    EXPECT_EQ(Line_Pen({0, 0}, {0, 600}), c.left);
    EXPECT_EQ(Line_Pen({400, 0}, {400, 600}), c.right);
    EXPECT_EQ(Line_Pen({0, 600}, {x0, top2}), c.upper_left);
  }
}

TEST_F(GarariFigure, PlainChamberAndTheOpeningForm) {
  // S1 = S2 = 0 and W2 = W1: a rectangle with one straight upper line; H1 = H2 keeps the frame's setting.
  double W1 = 600, H1 = 400, W2 = 600, H2 = 400, L = 1000, S1 = 0, S2 = 0, C1 = 0;
  Byouga_Garari(W1, H1, W2, H2, L, S1, S2, C1, Figure_Item(Entry_Sizes()));
  Figure_Origin(0);
  EXPECT_TRUE(Has({0, 600}, {1000, 600}));
  EXPECT_TRUE(Has({0, 0}, {1000, 0}));
  EXPECT_EQ(Input_F->CBox_Tenchi[0].ListIndex, 0);
  EXPECT_TRUE(Box_Shown(S1));  // its line has no length at x = -20

  // The opening form draws over what stands there: outline and ends, no dimensions, labels or end view.
  Kaikou_Mode = "True";
  Input_Mode = "False";
  Input_F->L_SetuNum[0].Visible = false;
  Input_F->Pic1.Cls();
  Pic_Line(0, 0, 10, 10, 1);
  const std::size_t before = Ops().size();
  Draw();
  EXPECT_GT(Ops().size(), before);
  EXPECT_TRUE(Has({0, 600}, {200, 600}));
  EXPECT_FALSE(Has({-20, -250}, {1020, -250}));
  EXPECT_FALSE(Input_F->L_SetuNum[0].Visible.get());
  EXPECT_FALSE(Printed("W2"));
}

TEST_F(GarariFigure, PrintedSheetTexts) {
  Print_Sheet();
  Print_Tenchi_Texts[1] = "上下芯";
  Size_Value.fill(0);
  for (int symbol : {W1, H1, W2, H2, L1, S1, S2}) Size_Value[static_cast<std::size_t>(Slot(symbol))] = 300;
  Tenchi_Top[0] = 25;  // the report's stored offset stays
  Draw();
  EXPECT_TRUE(Printed("端1"));
  EXPECT_TRUE(Printed("端2"));
  EXPECT_TRUE(Printed("上下芯"));
  EXPECT_EQ(Tenchi_Top[0], 25);
  EXPECT_FALSE(Printed("W2"));  // no end view
  EXPECT_TRUE(Input_F->Pic1.DisplayList().empty());
}

}  // namespace
}  // namespace garari_figure_test
}  // namespace mrx6
