// The T pipes in plan: the outline a shop would cut along (arcs tangent to their straights, the branch
// exactly W3 wide), the dimension lines and boxes, the reinforcements, the seam-check length and the
// sheet area, on the entry form and on a printed sheet; and the side view.
#include <cmath>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/figures/tee_cross/outline_checks.h"
#include "mrx6/figures/tee_cross/tee_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/tee_cross/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/accessory_list.h"

namespace mrx6 {
namespace tee_figure_test {
namespace {

using namespace Sym;

bool Has_Point(const Branch_Outline& out, Figure_Point p) {
  for (const Branch_Piece& piece : out)
    if (!piece.arc)
      for (const Figure_Point& q : {piece.a, piece.b})
        if (std::hypot(q.x - p.x, q.y - p.y) < 1e-9) return true;
  return false;
}

class TeeFigure : public testing::With_Family_Rows<testing::BranchFigureTest, tee_cross_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Input_Mode = "True";
    Size_Entered = -1;
  }
  // The shop's T pipe: W1 = W2 = 500, W3 300, H 300, F1 = F2 = 300, L1 = L2 = 400, R 100; the check
  // puts the branch end's offsets y1, y2 in slots 10 and 11 and L = 1100 in slot 14.
  void Tee(const char* shape, double F2 = 300, double S1 = 0, double S2 = 0) {
    Use_Shape(shape);
    Entry_Sizes().fill(0);
    Entry_Sizes()[0] = 500, Entry_Sizes()[1] = 300, Entry_Sizes()[2] = 500, Entry_Sizes()[3] = 300;
    Entry_Sizes()[4] = 300, Entry_Sizes()[5] = 300, Entry_Sizes()[8] = 300, Entry_Sizes()[9] = F2;
    const double d = (300 + 500) - (F2 + 500);
    Entry_Sizes()[10] = d >= 0 ? 0 : -d, Entry_Sizes()[11] = d >= 0 ? d : 0;
    Entry_Sizes()[12] = 400, Entry_Sizes()[13] = 400, Entry_Sizes()[14] = 1100;
    Entry_Sizes()[16] = 100, Entry_Sizes()[17] = 100, Entry_Sizes()[31] = 100, Entry_Sizes()[32] = 100;
    Entry_Sizes()[28] = S1, Entry_Sizes()[29] = S2;
  }
  // Draws, then puts the plan's origin back (the side view moved it).
  void Draw() {
    Byouga_TKan(Figure_Item(Entry_Sizes()));
    side_x = Figure_Origin_X;
    Figure_Origin(0);
  }
  static bool Has(Figure_Point p, Figure_Point q) { return Line_Pen(p, q).has_value(); }
};

TEST_F(TeeFigure, BothRadiiOnTheEntryForm) {
  Tee("T管両R");
  Type({W3, L1, L2});
  Draw();
  // T = W1 + F1 = 800; the arcs about (L1 - R1, W1 + R1) and (L - (L2 - R2), W2 + R2).
  EXPECT_NE(Arc(300, 600, 100), nullptr);
  EXPECT_NE(Arc(800, 600, 100), nullptr);
  EXPECT_TRUE(Has({0, 500}, {300, 500}));
  EXPECT_TRUE(Has({400, 800}, {400, 600}));
  EXPECT_TRUE(Has({700, 800}, {700, 600}));
  EXPECT_TRUE(Has({1100, 500}, {800, 500}));
  EXPECT_TRUE(Has({0, 0}, {1100, 0}));
  // The dimension lines as long as their sizes: W3 220 above the branch end from L1 to L1 + W3, W1
  // 100 left of end 1, W2 150 right of end 2.
  EXPECT_TRUE(Has({400, 1020}, {700, 1020}));
  EXPECT_TRUE(Has({-100, 0}, {-100, 500}));
  EXPECT_TRUE(Has({1250, 0}, {1250, 500}));
  EXPECT_TRUE(Printed("1100 L"));
  for (int symbol : {W1, H1, W2, W3, L1, L2, F1, F2, R1, R2}) EXPECT_TRUE(Box_Shown(symbol)) << symbol;
  // Both ends' lower edges lie on y = 0: no straight end lengths.
  EXPECT_FALSE(Box_Shown(S1));
  EXPECT_FALSE(Box_Shown(S2));
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1100);
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[2], 300);
  // A1 = (300 + 500 + 500 + 300)·1100 = 1.76 m², A2 = (100 + 100 + 600 + 600)·300 = 0.42 m².
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.18");
  // Each seam: 300 along, 200 up and the quarter arc π·100/2 = 157.08: 657.08.
  EXPECT_EQ(Haze_CheckLen, 657);
  EXPECT_EQ(Haze_CheckLenKind, 3);
  EXPECT_TRUE(Input_F->L_SetuNum[2].Visible.get());
  // 接合 1 stands clear below the H1 label of the W1 × H1 pair.
  const vb::Label& h1 = Input_F->LabelN[Slot(H1)];
  EXPECT_GE(Input_F->L_SetuNum[0].Top - h1.Top, h1.Height + 15);
  Write(Input_F->Pic1, "tee_both_r_entry");
}

TEST_F(TeeFigure, OffsetEndShowsItsStraightLengths) {
  // F2 200: d = 800 - 700 = 100, so end 2's lower edge stands 100 up and T stays 800.
  Tee("T管両R", 200, 150, 100);
  Draw();
  EXPECT_TRUE(Has({0, 0}, {150, 0}));
  EXPECT_TRUE(Has({150, 0}, {1000, 100}));
  EXPECT_TRUE(Has({1000, 100}, {1100, 100}));
  EXPECT_NE(Arc(800, 700, 100), nullptr);  // about (L - (L2 - R2), y2 + W2 + R2)
  EXPECT_TRUE(Box_Shown(S1));
  EXPECT_TRUE(Box_Shown(S2));
  // The S1 line from -20 to S1 + 20, 75 below y = 0.
  EXPECT_TRUE(Has({-20, -75}, {170, -75}));
  Write(Input_F->Pic1, "tee_offset_entry");
  // Straight lengths of 0 keep their boxes on show, on lines of no length beyond each end.
  Tee("T管両R", 200);
  Draw();
  EXPECT_TRUE(Box_Shown(S1));
  EXPECT_TRUE(Box_Shown(S2));
  EXPECT_TRUE(Has({-20, -75}, {-20, -75}));
  EXPECT_TRUE(Has({1120, -75}, {1120, -75}));
}

TEST_F(TeeFigure, OutlineArcsAreTangentAndTheBranchIsW3Wide) {
  struct Case {
    const char* shape;
    double F2, S1, S2;
  } cases[] = {{"T管両R", 300, 0, 0}, {"T管両R", 200, 150, 100}, {"T管Rﾃｰﾊﾟｰ", 450, 0, 0},
               {"T管ﾃｰﾊﾟｰR", 200, 100, 0}, {"T管両ﾃｰﾊﾟｰ", 300, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " F2 " + std::to_string(c.F2));
    Tee(c.shape, c.F2, c.S1, c.S2);
    const Tee_Sizes s = Tee_Sizes_Of(Figure_Item(Entry_Sizes()));
    const Branch_Outline out = Tee_Outline(s, Tee_Corners_Of(c.shape));
    testing::Expect_Tangent_Arcs(out);
    const std::vector<double> sides = testing::Outline_Points_At(out, s.T());
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_NEAR(std::fabs(sides[1] - sides[0]), s.W3, 1e-9);
    // The lower edge runs from end 1's lower corner to end 2's.
    EXPECT_TRUE(Has_Point(out, {0, s.y1}) && Has_Point(out, {s.L, s.y2}));
  }
}

TEST_F(TeeFigure, SeamCheckLength) {
  struct Case {
    const char* shape;
    double R1, R2, C1, C2;
    int32_t length;
  } cases[] = {
      {"T管両R", 100, 100, 0, 0, 657},      // 300 along + 200 up + π·100/2 = 657.08
      {"T管両R", 100, 150, 0, 0, 636},      // end 2 shorter: 250 + 150 + π·150/2 = 635.62
      {"T管両R", 0, 100, 0, 0, 0},          // a radius box holding 0
      {"T管両ﾃｰﾊﾟｰ", 0, 0, 100, 100, 616},  // 300 + √(300² + 100²) = 616.23
      {"T管ﾃｰﾊﾟｰR", 0, 100, 200, 0, 561},   // end 1: 200 + √(300² + 200²) = 560.56; end 2 657.08
      {"T管Rﾃｰﾊﾟｰ", 50, 0, 0, 50, 654},     // end 1: 350 + 250 + 78.54; end 2: 350 + √(300² + 50²) = 654.14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " R1 " + std::to_string(c.R1) + " R2 " + std::to_string(c.R2));
    Tee(c.shape);
    Tee_Sizes s = Tee_Sizes_Of(Figure_Item(Entry_Sizes()));
    s.R1 = c.R1, s.R2 = c.R2, s.C1 = c.C1, s.C2 = c.C2;
    EXPECT_EQ(Tee_Seam_Length(s, Tee_Corners_Of(c.shape)), c.length);
  }
}

TEST_F(TeeFigure, VerticalBarsFollowEachEndsLowerEdge) {
  Job_Hokyo_Tate[0] = -1;
  Tate_Hokyo = -1;
  struct Case {
    double F2;
    int16_t c0, c1;
    double length;
  } cases[] = {
      {300, 1, 0, 1100},               // ends level: along the duct
      {200, 1, 1, 1104 + 550},         // y2 = 100: Int(√(100² + 1100²)) = 1104, and L/2
      {200, 2, 2, 1104 + 1104 + 1100}, // both thirds rise 100 too
      {300, 0, 2, 1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "F2 " << c.F2 << " counts " << c.c0 << " " << c.c1);
    Tee("T管両R", c.F2);
    TateHo_Num = {c.c0, c.c1};
    Draw();
    EXPECT_EQ(Tate_Hokyo_Len[0], c.length);
    EXPECT_EQ(Tate_Hokyo_Su, c.c0 + c.c1);
    const double y2 = Entry_Sizes()[11];
    for (int16_t k = 1; k <= c.c0; ++k)
      EXPECT_EQ(Line_Pen({0, k * 500.0 / (c.c0 + 1)}, {1100, y2 + k * 500.0 / (c.c0 + 1)}), 6) << k;  // red dashed
  }
  EXPECT_EQ(TateHo_Count, 3.0);
  EXPECT_EQ(TateHo_Len[0], 500);
  EXPECT_EQ(TateHo_Len[1], 300);
}

TEST_F(TeeFigure, HorizontalReinforcementAndTheAccessoryList) {
  Job_Hokyo_Yoko = -1;
  Yoko_Hokyo = {-1, 1000};
  Yoko_Hokyo_Need = -1;
  Yoko_Hokyo_Kind = "三方H抜き補強";
  Tee("T管両R");
  Setu_Names = {"FG", "KDFG", "FG"};
  Draw();
  EXPECT_EQ(YokoHo_Span, 1100);
  EXPECT_EQ(Input_F->CB_Yoko_Ho.ListIndex, 4);
  ASSERT_EQ(Yoko_Hokyo_Su, 1);
  EXPECT_EQ(Yoko_Hokyo_List[0].W, 800);  // round the branch end's height T
  EXPECT_EQ(Yoko_Hokyo_List[0].H, 300);
  // L 1100 beyond the pitch of 1000: the division mark on the branch centre line x = 550.
  EXPECT_TRUE(Has({550, 0}, {550, 800}));
  // The three FG-type ends in end order, each with its own W and H, then the reinforcement.
  ASSERT_EQ(Accessory_Last, 3);
  const double W[] = {500, 500, 300};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Accessory_List[static_cast<std::size_t>(k)].Name, Setu_Names[static_cast<std::size_t>(k)]);
    EXPECT_EQ(Accessory_List[static_cast<std::size_t>(k)].W, W[k]);
    EXPECT_EQ(Accessory_List[static_cast<std::size_t>(k)].H, 300);
  }
  EXPECT_EQ(Accessory_List[3].W, 800);
  // At or below the pitch no mark.
  Yoko_Hokyo[1] = 1100;
  Draw();
  EXPECT_FALSE(Has({550, 0}, {550, 800}));
}

TEST_F(TeeFigure, TaperCornersAndTheBareName) {
  Tee("T管両ﾃｰﾊﾟｰ");
  Draw();
  EXPECT_TRUE(Has({400, 800}, {300, 500}));  // (L1, T) to (L1 - C1, W1)
  EXPECT_TRUE(Has({700, 800}, {800, 500}));
  EXPECT_EQ(Arc(300, 600, 100), nullptr);
  EXPECT_TRUE(Printed("C1"));
  EXPECT_TRUE(Printed("C2"));
  EXPECT_TRUE(Box_Shown(C1));
  // The bare T管 has no corners: only the lower edge is outline.
  Tee("T管");
  Draw();
  EXPECT_TRUE(Has({0, 0}, {1100, 0}));
  EXPECT_FALSE(Has({0, 500}, {300, 500}));
  EXPECT_FALSE(Line_Pen({400, 800}, {300, 500}).has_value());
  EXPECT_TRUE(Input_F->L_SetuNum[2].Visible.get());
}

TEST_F(TeeFigure, PrintedSheetShowsCornerValues) {
  Tee("T管ﾃｰﾊﾟｰR");
  Print_Sheet();
  Size_Value.fill(0);
  for (int symbol : {W1, H1, W2, W3, L1, L2, F1, F2}) Size_Value[static_cast<std::size_t>(Slot(symbol))] = 700 + symbol;
  Size_Value[static_cast<std::size_t>(Slot(R2))] = 100;
  Size_Value[static_cast<std::size_t>(Slot(C1))] = 120;
  Byouga_TKan(Figure_Item(Entry_Sizes()));
  EXPECT_TRUE(Printed("100"));  // R2
  EXPECT_TRUE(Printed("120"));  // C1
  EXPECT_FALSE(Printed("R2"));
  EXPECT_FALSE(Printed("C1"));
  for (int symbol : {W1, R2, C1}) EXPECT_FALSE(Box_Shown(symbol)) << symbol;
  // No side view on the sheet: its origin stays the print origin.
  const double x = Figure_Origin_X;
  Figure_Origin(0);
  EXPECT_EQ(Figure_Origin_X, x);
  EXPECT_TRUE(Input_F->Pic1.DisplayList().empty());
}

TEST_F(TeeFigure, SideViewShiftsByEndOnesSetting) {
  Input_F->CBox_Tenchi[0].AddItem("天下り");
  Input_F->CBox_Tenchi[0].Text = "天下り";
  Input_F->TB_Tenchi[0].Text = "50";
  Tee("T管両R");
  Draw();
  Figure_Origin_X = side_x;
  EXPECT_EQ(side_x, Input_F->Pic1.Width * 2.0 / 3.0 + 1000);
  // The main duct shifted right by 50, 300 wide (H1 below 400); the branch from x = 0.
  EXPECT_TRUE(Has({50, 0}, {50, 500}));
  EXPECT_TRUE(Has({350, 0}, {350, 500}));
  EXPECT_TRUE(Has({0, 800}, {50, 500}));
  EXPECT_TRUE(Has({300, 800}, {350, 500}));
}

}  // namespace
}  // namespace tee_figure_test
}  // namespace mrx6
