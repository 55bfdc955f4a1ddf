// The cross pipes in plan: each variant's corners (sharp with radii of 0), arcs tangent to their
// straights, both branches exactly as wide as their ends, the text dimensions L4 and F4, the corner
// boxes at their fixed places, the printed values, the side view and the sheet area.
#include <cmath>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/figures/tee_cross/cross_figure.h"
#include "mrx6/figures/tee_cross/outline_checks.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/tee_cross/rows.h"

namespace mrx6 {
namespace cross_figure_test {
namespace {

using namespace Sym;

class CrossFigure : public testing::With_Family_Rows<testing::BranchFigureTest, tee_cross_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
  }
  // W1 = W4 = 500, W2 = W3 = 300, H 300, L1 = L2 = L3 = L4 = 400, F1 = F2 = F3 = F4 = 300: the main
  // length L = W2 + L1 + L2 = 1100, the upper branch end at T = F2 + W1 + F1 = 1100.
  void Cross(const char* shape, double R = 0, double C = 100) {
    Use_Shape(shape);
    Setu_Count = 4;
    Setu_Names = {"FG", "共板", "共板", "FG"};
    Entry_Sizes().fill(0);
    Entry_Sizes()[0] = 500, Entry_Sizes()[2] = 300, Entry_Sizes()[4] = 300, Entry_Sizes()[6] = 500;
    for (int slot : {1, 3, 5, 7}) Entry_Sizes()[static_cast<std::size_t>(slot)] = 300;
    for (int slot : {8, 9, 10, 11}) Entry_Sizes()[static_cast<std::size_t>(slot)] = 300;
    for (int slot : {12, 13, 14, 15}) Entry_Sizes()[static_cast<std::size_t>(slot)] = 400;
    for (int slot : {16, 17, 18, 19}) Entry_Sizes()[static_cast<std::size_t>(slot)] = R;
    Entry_Sizes()[31] = C, Entry_Sizes()[33] = C;
  }
  void Draw(double L = 1100) {
    Byouga_Cross(Figure_Item(Entry_Sizes()), L);
    side_x = Figure_Origin_X;
    Figure_Origin(0);
  }
  static bool Has(Figure_Point p, Figure_Point q) { return Line_Pen(p, q).has_value(); }
  static bool Arcs_Absent() {
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::CircleOp>(op.op)) return false;
    return true;
  }
};

TEST_F(CrossFigure, EachVariantWithRadiiOfZero) {
  struct Case {
    const char* shape;
    bool upper_taper, lower_taper;
    const char* area;
  } cases[] = {
      // 2·800·700 + 2·800·400 + 2·(600 + 600)·300 = 1.12 + 0.64 + 0.72; a taper of 100 adds 100·300.
      {"ｸﾛｽ管両R", false, false, "2.48"},
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", false, true, "2.51"},
      {"ｸﾛｽ管ﾃｰﾊﾟｰR", true, false, "2.51"},
      {"ｸﾛｽ管両ﾃｰﾊﾟｰ", true, true, "2.54"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Cross(c.shape);
    Draw();
    EXPECT_TRUE(Arcs_Absent());
    // Upper branch between x = 400 and 700 up to T = 1100; end 1's upper edge at 800, lower at 300.
    if (c.upper_taper) {
      EXPECT_TRUE(Has({0, 800}, {300, 800}));
      EXPECT_TRUE(Has({400, 1100}, {300, 800}));
    } else {
      EXPECT_TRUE(Has({0, 800}, {400, 800}));
      EXPECT_TRUE(Has({400, 1100}, {400, 800}));
    }
    if (c.lower_taper) {
      EXPECT_TRUE(Has({0, 300}, {300, 300}));
      EXPECT_TRUE(Has({400, 0}, {300, 300}));
    } else {
      EXPECT_TRUE(Has({0, 300}, {400, 300}));
      EXPECT_TRUE(Has({400, 0}, {400, 300}));
    }
    // The end-4 side is square with radii of 0.
    EXPECT_TRUE(Has({1100, 800}, {700, 800}));
    EXPECT_TRUE(Has({700, 1100}, {700, 800}));
    EXPECT_TRUE(Has({1100, 300}, {700, 300}));
    EXPECT_TRUE(Has({700, 0}, {700, 300}));
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.area);
    Write(Input_F->Pic1, std::string("cross_entry_") + c.shape);
  }
}

TEST_F(CrossFigure, ArcsAreTangentAndBranchesAsWideAsTheirEnds) {
  const std::pair<const char*, int> shapes[] = {
      {"ｸﾛｽ管両R", 4}, {"ｸﾛｽ管Rﾃｰﾊﾟｰ", 3}, {"ｸﾛｽ管ﾃｰﾊﾟｰR", 3}, {"ｸﾛｽ管両ﾃｰﾊﾟｰ", 2}};
  for (const auto& [shape, arcs_drawn] : shapes) {
    SCOPED_TRACE(shape);
    Cross(shape, 100);
    Entry_Sizes()[11] = 250, Entry_Sizes()[6] = 550;  // end 4 wider and lower than end 1
    const Cross_Sizes s = Cross_Sizes_Of(Figure_Item(Entry_Sizes()), 1100);
    const Branch_Outline out = Cross_Outline(s, Cross_Corners_Of(shape));
    EXPECT_EQ(testing::Expect_Tangent_Arcs(out), arcs_drawn);
    // The branch sides where they reach each branch's end line.
    for (const auto& [y, width] : {std::pair{s.T(), s.W2}, std::pair{0.0, s.W3}}) {
      const std::vector<double> xs = testing::Outline_Points_At(out, y);
      ASSERT_EQ(xs.size(), 2u);
      EXPECT_NEAR(std::fabs(xs[1] - xs[0]), width, 1e-9);
    }
  }
}

TEST_F(CrossFigure, ComputedLengthsAndCornerBoxes) {
  Cross("ｸﾛｽ管両R", 100);
  Draw();
  // L4 and F4 wait for the boxes they follow from.
  EXPECT_FALSE(Printed("400"));
  EXPECT_FALSE(Printed("300"));
  Type({W3, L3, F2});
  Draw();
  EXPECT_TRUE(Printed("400"));
  EXPECT_TRUE(Printed("300"));
  // The L4 line from L3 + W3 to 20 beyond end 4, 200 below y = 0.
  EXPECT_TRUE(Has({700, -200}, {1120, -200}));
  for (const auto& [symbol, y] : {std::pair{R1, 5000.0}, std::pair{R2, 4700.0}, std::pair{R3, 2600.0}, std::pair{R4, 2300.0}})
    Expect_Box_At(symbol, 100, y);
  EXPECT_TRUE(Printed("R1"));
  EXPECT_TRUE(Printed("R4"));
  EXPECT_EQ(Bunkatu_Enable, 0);
  EXPECT_EQ(YokoHo_Enable, 0);
  EXPECT_EQ(Leg_MaxSize[3], 500);
  // The end-1 and end-4 FG ends make the accessory entries, each with its end's size.
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[1].W, 500);
  // The side view right of the plan, the full branch height T.
  Figure_Origin_X = side_x;
  EXPECT_EQ(side_x, Input_F->Pic1.Width * 2.0 / 3.0 + 1400);
  EXPECT_TRUE(Has({0, 0}, {0, 1100}));
  EXPECT_TRUE(Has({300, 0}, {300, 1100}));
}

TEST_F(CrossFigure, ScaleTakesTheMainLength) {
  Cross("ｸﾛｽ管両R");
  Draw();
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1100);
  Entry_Sizes()[12] = 800;  // L1 800: L = 300 + 800 + 400 beyond F1 + W1 + F2 = 1100
  Draw(1500);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1500);
}

TEST_F(CrossFigure, PrintedSheetShowsCornerValuesAndNoSideView) {
  Cross("ｸﾛｽ管ﾃｰﾊﾟｰR", 100);
  Print_Sheet();
  Size_Value.fill(0);
  for (int symbol : {W1, H1, W2, W3, W4, L1, L2, L3, F1, F2, F3}) Size_Value[static_cast<std::size_t>(Slot(symbol))] = 500;
  Size_Value[static_cast<std::size_t>(Slot(C1))] = 110;
  Size_Value[static_cast<std::size_t>(Slot(R2))] = 120;
  Size_Value[static_cast<std::size_t>(Slot(R3))] = 130;
  Size_Value[static_cast<std::size_t>(Slot(R4))] = 140;
  Byouga_Cross(Figure_Item(Entry_Sizes()), 1100);
  for (const char* v : {"110", "120", "130", "140"}) EXPECT_TRUE(Printed(v)) << v;
  EXPECT_FALSE(Printed("R2"));
  for (int symbol : {C1, R2, R3, R4}) EXPECT_FALSE(Box_Shown(symbol)) << symbol;
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_EQ(Figure_Origin_X, x);
}

}  // namespace
}  // namespace cross_figure_test
}  // namespace mrx6
