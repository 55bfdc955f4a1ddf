// The figure of a stored item recomputed from its stored sizes (Load_Size), as the item load does last:
// each shape's figure receives its own arguments in its own order, the size block takes the stored
// sizes, and the elbow figures derive their values again. The arguments are the recalculation rows of
// the shapes' descriptors, registered as the program's start-up registers them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/s_pipe/s_pipe_figure.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {
namespace {

class ShapeRecalc : public ElbowFigureTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }
  // The entry form with its procedures, as the program's start-up makes it.
  void Build_Forms() override { Input_F_Install(); }
  void SetUp() override {
    // The shapes' rows as the program's start-up registers them.
    ElbowFigureTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    Register_Elbow_Figures();
    // The recorders stand in these figures, which name the sizes the rows hand them.
    Register_Beam_Wrap_Figures();
    Item_Records_Install();  // points the hook Shape_Recalc at the recomputation
    Silent_Check = -1;       // the item load holds it
  }
  void TearDown() override {
    Silent_Check = 0;
    ElbowFigureTest::TearDown();
    Reset_Entry_State();
  }

  // Figures that record the arguments they get and write into the first, as a figure may.
  std::map<std::string, std::vector<double>> seen;
  void Record(std::initializer_list<const char*> shapes) {
    for (const char* shape : shapes)
      Register_Figure(std::string(shape), [this, name = std::string(shape)](Figure_Args a) {
        seen[name].assign(a.begin(), a.end());
        if (!a.empty()) a[0] = -1;
      });
  }
  static void Recalc(const std::string& shape) {
    Shape_Name = shape;
    Set_SizeSlots(Input_F->Sizes());
    Shape_Recalc(Input_F->Sizes());
  }
};

TEST_F(ShapeRecalc, EachFigureGetsItsOwnArgumentsFromTheStoredSizes) {
  Record({"ｴﾙﾎﾞ", "ﾊﾘﾏｷ_分割", "ｸﾛｽ管両R", "BL6面ﾎﾞｯｸｽ分割", "消音ｴﾙﾎﾞ内R"});
  Load_Size = {};
  Load_Size.W1 = 401, Load_Size.H1 = 251, Load_Size.W2 = 300, Load_Size.H2 = 252;
  Load_Size.F1 = 151, Load_Size.F2 = 152, Load_Size.R1 = 153, Load_Size.R2 = 554, Load_Size.Up = 9;
  Load_Size.Sita1 = 30, Load_Size.Sita2 = 40, Load_Size.R2_Max = 555, Load_Size.Sin_Fure = 77;
  Load_Size.L1 = 1000, Load_Size.S1 = 200, Load_Size.L3 = 800, Load_Size.S2 = 100, Load_Size.L2 = 150;
  Load_Size.SitaR8 = 88;
  const Load_Size_Type stored = Load_Size;

  // The plain elbow's two working values are 0 whatever the division angles hold.
  Recalc("ｴﾙﾎﾞ");
  EXPECT_EQ(seen["ｴﾙﾎﾞ"], (std::vector<double>{401, 251, 300, 252, 151, 152, 153, 554, 9, 0, 0, 555}));

  // The split wrap: arguments 29 and 30 are L1 - S1 = 1000 - 200 and L3 - S2 = 800 - 100; its last of 52
  // is SitaR8.
  Recalc("ﾊﾘﾏｷ_分割");
  const std::vector<double>& wrap = seen["ﾊﾘﾏｷ_分割"];
  ASSERT_EQ(wrap.size(), 52u);
  EXPECT_EQ(wrap[28], 800);
  EXPECT_EQ(wrap[29], 700);
  EXPECT_EQ(wrap[51], 88);

  // The cross pipe's one value: W2 + L1 + L2 = 300 + 1000 + 150.
  Recalc("ｸﾛｽ管両R");
  EXPECT_EQ(seen["ｸﾛｽ管両R"], (std::vector<double>{1450}));

  // The split BL box reads the size block; its drawn division count counts as laid out.
  Bunkatu_Su[0] = 4;
  Recalc("BL6面ﾎﾞｯｸｽ分割");
  EXPECT_TRUE(seen.contains("BL6面ﾎﾞｯｸｽ分割"));
  EXPECT_TRUE(seen["BL6面ﾎﾞｯｸｽ分割"].empty());
  EXPECT_EQ(BL6Bun_LastCount, 4);

  // Half-width R is not the silencer elbow's full-width Ｒ.
  Recalc("消音ｴﾙﾎﾞ内R");
  EXPECT_FALSE(seen.contains("消音ｴﾙﾎﾞ内R"));

  // What the figures wrote stayed in their copy; a second run sees the same.
  EXPECT_EQ(Load_Size.W1, stored.W1);
  EXPECT_EQ(Load_Size.Sin_Fure, 77);
  seen.clear();
  Recalc("ｴﾙﾎﾞ");
  EXPECT_EQ(seen["ｴﾙﾎﾞ"][0], 401);
}

// A stored S管_R_中直 with sharp inner corners, W1 not below L2: the sketch takes its 24 arguments in its
// own order, solves R2 = R4 = L2 - JA - JB = 500 - 18 - 40 from the item's own joints (共板, FG 3*40)
// and keeps the solved radii and angles in the size block; the stored sizes themselves stay.
TEST_F(ShapeRecalc, StoredMiddleStraightSPipeIsSolvedFromItsOwnJoints) {
  Register_SPipe_Figures();
  Setu_Names = {"共板", "FG"};
  Setu_Steel_Sizes = {"", "3*40", "", ""};
  Load_Size = {};
  Load_Size.W1 = Load_Size.W2 = 500, Load_Size.H1 = Load_Size.H2 = 300;
  Load_Size.L1 = 700, Load_Size.L2 = 500, Load_Size.S1 = Load_Size.S2 = 100;
  Load_Size.F1 = Load_Size.F2 = 400, Load_Size.Up = 25;
  Recalc("S管_R_中直");
  EXPECT_EQ(Entry_Sizes()[17], 442);
  EXPECT_EQ(Entry_Sizes()[19], 442);
  EXPECT_GT(Entry_Sizes()[41], 0);
  EXPECT_EQ(Entry_Sizes()[41], Entry_Sizes()[44]);
  EXPECT_EQ(Entry_Sizes()[28], 100);
  EXPECT_EQ(Entry_Sizes()[8], 400);
  EXPECT_EQ(Entry_Sizes()[40], 25);
  EXPECT_EQ(Entry_Sizes()[22], 700);  // the radiused kinds keep L1 as the corner heights of end 2
  EXPECT_EQ(Load_Size.R2, 0);
}

// "90°S管_R" is known to the input check but has no figure here: nothing is drawn, and the size block
// takes the stored sizes in its slots (W/H pairs 0-7, F 8-11, L 12-15, R1-R9 16-24, S 28-30, C 31-37,
// slot 41 cleared) and keeps every other slot.
TEST_F(ShapeRecalc, ANameWithoutAFigureOnlyFillsTheSizeBlock) {
  Record({"90°S管_R"});
  Entry_Sizes().fill(7);
  Load_Size = {};
  Load_Size.W1 = 1, Load_Size.H1 = 2, Load_Size.W4 = 3, Load_Size.H4 = 4;
  Load_Size.F2 = 5, Load_Size.L4 = 6, Load_Size.R1 = 8, Load_Size.R9 = 9, Load_Size.R10 = 10;
  Load_Size.S3 = 11, Load_Size.C7 = 12, Load_Size.Sita1 = 13, Load_Size.Up = 14, Load_Size.R2_Max = 15;
  Recalc("90°S管_R");
  EXPECT_TRUE(seen.empty());
  const std::map<int, double> expected = {{0, 1}, {1, 2}, {2, 0}, {6, 3}, {7, 4}, {8, 0}, {9, 5}, {15, 6},
                                          {16, 8}, {24, 9}, {25, 7}, {27, 7}, {30, 11}, {37, 12}, {38, 7},
                                          {40, 7}, {41, 0}, {50, 7}, {69, 7}};
  for (const auto& [slot, value] : expected) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slot)], value) << slot;
}

// The elbow family through its real figures, silent as the load runs them: every figure writes its
// arguments back into the size block, where a slot that the stored copy does not reach (38 Sita1,
// 40 Up, 49 R1_Max, 50 R2_Max) or a swapped pair would show a wrong argument order.
TEST_F(ShapeRecalc, ElbowFiguresWorkTheirValuesOutAgain) {
  // ｴﾙﾎﾞ 400 x 300 both ends, legs 250, radii 150 and 550: the outer wall is π·550/2 = 863.938 with the
  // straights F1 + W1 - R2 = 100 at each end; the inner seam π·150/2 = 235.62 + 100 + 100 = 436.
  Load_Size = {};
  Load_Size.W1 = Load_Size.W2 = 400, Load_Size.H1 = Load_Size.H2 = 300;
  Load_Size.F1 = Load_Size.F2 = 250, Load_Size.R1 = 150, Load_Size.R2 = 550, Load_Size.R2_Max = 550;
  Recalc("ｴﾙﾎﾞ");
  EXPECT_NEAR(Item_Length[0], 863.938 + 200, 1e-3);
  EXPECT_EQ(Haze_CheckLen, 436);
  EXPECT_EQ(Leg_MaxSize[0], 400);
  EXPECT_EQ(Entry_Sizes()[50], 550);
  EXPECT_EQ(Entry_Sizes()[17], 550);
  EXPECT_FALSE(Accessory_List.empty());
  EXPECT_FALSE(Ops().empty());

  // 可変ｴﾙﾎﾞ_内 at 60°: the stored angle, radii limits and the chord L4 reach the figure.
  const double r3 = std::sqrt(3.0);
  Load_Size = {};
  Load_Size.W1 = Load_Size.W2 = 400, Load_Size.H1 = Load_Size.H2 = 300;
  Load_Size.F1 = Load_Size.F2 = 100, Load_Size.R1 = 100, Load_Size.R2 = 500, Load_Size.Sita1 = 60;
  Load_Size.C1 = Load_Size.C2 = 400, Load_Size.C3 = Load_Size.C4 = 400 + 200 / r3;
  Load_Size.C5 = Load_Size.C6 = 400 + 400 / r3, Load_Size.L1 = Load_Size.L2 = 400 * r3;
  Load_Size.R1_Max = 400 * r3, Load_Size.R2_Max = 1093;
  Load_Size.S1 = 600, Load_Size.S2 = 600 + 200 * r3, Load_Size.S3 = 200 * r3, Load_Size.L4 = 692.82;
  Entry_Sizes().fill(0);
  Recalc("可変ｴﾙﾎﾞ_内");
  EXPECT_EQ(Entry_Sizes()[38], 60);
  EXPECT_EQ(Entry_Sizes()[49], 400 * r3);
  EXPECT_EQ(Entry_Sizes()[50], 1093);
  EXPECT_EQ(Entry_Sizes()[15], 692.82);
  EXPECT_EQ(Entry_Sizes()[30], 200 * r3);

  // 外ﾃｰﾊﾟｰｴﾙﾎﾞ: the outer legs C1, C2 and the inner straights S1, S2, each pair unequal.
  Load_Size = {};
  Load_Size.W1 = Load_Size.W2 = 300, Load_Size.H1 = Load_Size.H2 = 200;
  Load_Size.F1 = Load_Size.F2 = 150, Load_Size.C1 = 100, Load_Size.C2 = 120, Load_Size.S1 = 30, Load_Size.S2 = 40;
  Recalc("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  EXPECT_EQ(Entry_Sizes()[31], 100);
  EXPECT_EQ(Entry_Sizes()[32], 120);
  EXPECT_EQ(Entry_Sizes()[28], 30);
  EXPECT_EQ(Entry_Sizes()[29], 40);

  // 消音ｴﾙﾎﾞ内Ｒ: the radius goes in as R1, the two straights as L1 and L2, the lining as S1.
  Load_Size = {};
  Load_Size.W1 = Load_Size.W2 = 400, Load_Size.H1 = Load_Size.H2 = 200;
  Load_Size.F1 = 400, Load_Size.F2 = 300, Load_Size.R1 = 225, Load_Size.L1 = 50, Load_Size.L2 = 60;
  Load_Size.S1 = 25;
  Recalc("消音ｴﾙﾎﾞ内Ｒ");
  EXPECT_EQ(Entry_Sizes()[16], 225);
  EXPECT_EQ(Entry_Sizes()[12], 50);
  EXPECT_EQ(Entry_Sizes()[13], 60);
  EXPECT_EQ(Entry_Sizes()[28], 25);
  EXPECT_FALSE(Accessory_List.empty());
}

// 内共板面指定 with only the left top face inner-jointed (R1 = 1): that button pink and 内共, the seven
// others yellow and 共板; the right end's buttons 2 and 3 read 右 and 左.
TEST_F(ShapeRecalc, InnerJointFacesShowTheStoredChoice) {
  Tomo_Men_Names = {"共板　天", "共板　地", "共板　左", "共板　右"};
  UchiTomo_Men_Names = {"内共　天", "内共　地", "内共　左", "内共　右"};
  Load_Size = {};
  Load_Size.W1 = 500, Load_Size.H1 = 300, Load_Size.L1 = 1000, Load_Size.R1 = 1;
  Recalc("内共板面指定");
  auto& f = *Input_F_E;
  EXPECT_TRUE(f.F_L_UchitomoMen.Visible);
  EXPECT_TRUE(f.F_R_UchitomoMen.Visible);
  EXPECT_EQ(f.F_L_UchitomoMen.Left.get(), 4200);
  EXPECT_EQ(f.F_R_UchitomoMen.Left.get(), 9300);
  EXPECT_EQ(f.F_R_UchitomoMen.Top.get(), 1620);
  const vb::Color yellow = vb::RGB(255, 255, 0), pink = vb::RGB(255, 128, 255);
  EXPECT_EQ(f.CB_L_SelectMen[0].BackColor.get(), pink);
  EXPECT_EQ(f.CB_L_SelectMen[0].Caption.get(), "内共　天");
  const char* left[] = {"", "共板　地", "共板　左", "共板　右"};
  const char* right[] = {"共板　天", "共板　地", "共板　右", "共板　左"};
  for (int16_t i = 0; i <= 3; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_EQ(f.CB_L_SelectMen[i].BackColor.get(), yellow);
      EXPECT_EQ(f.CB_L_SelectMen[i].Caption.get(), left[i]);
    }
    EXPECT_EQ(f.CB_R_SelectMen[i].BackColor.get(), yellow);
    EXPECT_EQ(f.CB_R_SelectMen[i].Caption.get(), right[i]);
  }
  Tomo_Men_Names = {};
  UchiTomo_Men_Names = {};
}

// The beam wraps through their real figures: each stores every stored size it receives back into the
// slot it was loaded from (F3/F4 the top drops, W3/W4 the divided wrap's leg widths, S3 and C1-C7 its
// straights, SitaR1-SitaR8 its outer straights or the radiused wrap's arc angles, R1_Max/R2_Max), so a
// reloaded item registers unchanged.
TEST_F(ShapeRecalc, BeamWrapFiguresKeepTheStoredSlots) {
  Register_Wrap_Figures();
  auto base = [] {
    Load_Size = {};
    Load_Size.W1 = 500, Load_Size.H1 = Load_Size.H2 = Load_Size.H3 = 200;
    Load_Size.L1 = 400, Load_Size.L2 = 300, Load_Size.L3 = 400, Load_Size.L4 = 1100;
    Load_Size.F1 = 200, Load_Size.F2 = 300, Load_Size.F3 = 200, Load_Size.F4 = 300;
  };
  base();
  Load_Size.S1 = 10, Load_Size.S2 = 20, Load_Size.S3 = 130, Load_Size.Sita1 = 38, Load_Size.Sita2 = 39;
  Load_Size.W3 = 204, Load_Size.W4 = 206, Load_Size.R1_Max = 149, Load_Size.R2_Max = 150;
  Load_Size.R1 = 116, Load_Size.R2 = 117, Load_Size.R3 = 118, Load_Size.R4 = 119;
  const std::array<double Load_Size_Type::*, 7> C = {&Load_Size_Type::C1, &Load_Size_Type::C2, &Load_Size_Type::C3,
                                                     &Load_Size_Type::C4, &Load_Size_Type::C5, &Load_Size_Type::C6,
                                                     &Load_Size_Type::C7};
  const std::array<double Load_Size_Type::*, 8> A = {&Load_Size_Type::SitaR1, &Load_Size_Type::SitaR2,
                                                     &Load_Size_Type::SitaR3, &Load_Size_Type::SitaR4,
                                                     &Load_Size_Type::SitaR5, &Load_Size_Type::SitaR6,
                                                     &Load_Size_Type::SitaR7, &Load_Size_Type::SitaR8};
  for (std::size_t k = 0; k < C.size(); ++k) Load_Size.*C[k] = 131 + static_cast<double>(k);
  for (std::size_t k = 0; k < A.size(); ++k) Load_Size.*A[k] = 101 + static_cast<double>(k);
  Recalc("ﾊﾘﾏｷ_分割");
  std::map<int, double> expected = {{0, 500}, {3, 200}, {4, 204}, {6, 206}, {10, 200}, {11, 300}, {15, 1100},
                                    {16, 116}, {19, 119}, {28, 10}, {29, 20}, {30, 130}, {38, 38}, {39, 39},
                                    {49, 149}, {50, 150}};
  for (int k = 0; k < 7; ++k) expected[31 + k] = 131 + k;
  for (int k = 0; k < 8; ++k) expected[41 + k] = 101 + k;
  for (const auto& [slot, value] : expected) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slot)], value) << slot;

  base();
  Load_Size.S1 = Load_Size.S2 = 50, Load_Size.Sita1 = Load_Size.Sita2 = 90;
  Load_Size.R1 = 40, Load_Size.R2 = 41, Load_Size.R3 = 42, Load_Size.R4 = 43;
  Load_Size.SitaR1 = 1, Load_Size.SitaR2 = 2, Load_Size.SitaR3 = 3, Load_Size.SitaR4 = 4;
  Load_Size.C1 = 61, Load_Size.C2 = 62, Load_Size.C3 = 63, Load_Size.C4 = 64;
  Recalc("ﾊﾘﾏｷ_R");
  for (const auto& [slot, value] : std::map<int, double>{{10, 200}, {11, 300}, {16, 40}, {17, 41}, {18, 42},
                                                          {19, 43}, {28, 50}, {29, 50}, {31, 61}, {34, 64},
                                                          {38, 90}, {39, 90}, {41, 1}, {44, 4}})
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slot)], value) << slot;

  base();
  Load_Size.R1 = 250, Load_Size.R2 = 150, Load_Size.R3 = 150, Load_Size.R4 = 250;
  Load_Size.C1 = 50, Load_Size.C2 = 60;
  Recalc("ﾊﾘﾏｷ_内角");
  for (const auto& [slot, value] : std::map<int, double>{{8, 200}, {9, 300}, {10, 200}, {11, 300}, {16, 250},
                                                          {19, 250}, {31, 50}, {32, 60}, {38, 0}, {39, 0}})
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slot)], value) << slot;
  EXPECT_GT(Entry_Sizes()[41], 0);  // the arc angles it works out
}

}  // namespace
}  // namespace mrx6::testing
