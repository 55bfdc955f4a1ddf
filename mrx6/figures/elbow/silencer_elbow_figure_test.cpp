// The silencer elbows' sketch: the lined body worked out from the sizes, and what it draws and stores.
#include <cmath>

#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/silencer_elbow_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/elbow/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace silencer_elbow_figure_test {
namespace {

// The check's defaults for 消音ｴﾙﾎﾞ内Ｒ with a 25 lining: X = 400 + 400 + 25 = 825, Y = 400 + 300 + 25 = 725.
SirentE_Sizes Defaults() {
  SirentE_Sizes s;
  s.W1 = s.W2 = 400;
  s.H1 = s.H2 = 200;
  s.F1 = 400;
  s.F2 = 300;
  s.R = 225;
  s.L1 = s.L2 = 50;
  s.T = 25;
  return s;
}

class SilencerElbow : public testing::With_Family_Rows<testing::ElbowFigureTest, elbow_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
  }
  void Use(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
  }
  void Run(SirentE_Sizes s) {
    Store_Figure_Worked(Byouga_SirentE(s), Entry_Sizes());
    Plan_Origin(0);
    Figure_Origin(0);
  }
};

TEST_F(SilencerElbow, BodyOfTheRadiusVariant) {
  SirentE_Geometry g = SirentE_Compute("消音ｴﾙﾎﾞ内Ｒ", Defaults());
  EXPECT_EQ(g.X, 825);
  EXPECT_EQ(g.Y, 725);
  EXPECT_EQ(g.a, 100);  // 400 − 50 − 25 − 225
  EXPECT_EQ(g.b, 0);    // 300 − 50 − 25 = 225 is not above R
  EXPECT_EQ(g.Yoko_Length, 675);  // along leg 1: Y − L1
  EXPECT_EQ(g.Guide_Q.x, 795);    // 30 in from the outer corner with a 25 lining
  EXPECT_EQ(g.Guide_Q.y, 695);
  SirentE_Sizes s = Defaults();
  s.T = 50;
  EXPECT_EQ(SirentE_Compute("消音ｴﾙﾎﾞ内Ｒ", s).Guide_Q.x, 850 - 55);
  // A wider leg 2 takes the reinforcement: X − L2 = 825 − 50.
  s = Defaults();
  s.W2 = 500;
  EXPECT_EQ(SirentE_Compute("消音ｴﾙﾎﾞ内Ｒ", s).Yoko_Length, 775);
  // Divided with the corner cut 100 x 100: from the casing arc's 45° point (50 + 100 + 225·cos 45,
  // 50 + 0 + 225·sin 45) to (825 − 50, 725 − 50).
  s = Defaults();
  s.C3 = s.C4 = 100;
  g = SirentE_Compute("消音ｴﾙﾎﾞ内Ｒ", s);
  const double r = std::sqrt(0.5);
  EXPECT_NEAR(g.Div_P.x, 150 + 225 * r, 1e-9);
  EXPECT_EQ(g.Div_Q.y, 675);
  EXPECT_NEAR(g.Div_Length, (675 - (50 + 225 * r)) / r, 1e-9);
}

TEST_F(SilencerElbow, TaperMitres) {
  // C1 = C2 = 50: the taper spans tF = 400 − 50 − 50 − 25 = 275 across and tE = 300 − 50 − 50 − 25 = 175.
  SirentE_Sizes s = Defaults();
  s.R = 0, s.C1 = s.C2 = 50;
  SirentE_Geometry g = SirentE_Compute("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", s);
  const double theta = std::atan(275.0 / 175) * 180 / PI;
  EXPECT_NEAR(g.theta, theta, 1e-9);
  EXPECT_EQ(g.at, 25);
  EXPECT_NEAR(g.aq, 25 * std::tan((90 - theta) / 2 * PI / 180), 1e-9);
  EXPECT_EQ(g.as, 25);
  EXPECT_NEAR(g.ar, 25 * std::tan(theta / 2 * PI / 180), 1e-9);
  EXPECT_EQ(g.Guide_P.x, 400 - 25 - 137.5);  // the middle of the casing taper
  // No straight before the taper: the mitres grow to T / sin θ and T / tan θ.
  s.C2 = 0;
  g = SirentE_Compute("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", s);
  const double theta0 = std::atan(325.0 / 175) * 180 / PI;
  EXPECT_NEAR(g.at, 25 / std::sin(theta0 * PI / 180), 1e-9);
  EXPECT_NEAR(g.aq, 25 / std::tan(theta0 * PI / 180), 1e-9);
}

TEST_F(SilencerElbow, AreaWithTheLining) {
  // (2·400 + 400 + 400/2 + 25) · (400 + 400 + 200 + 200 + 4·25) / 10⁶ = 1425 · 1300 / 10⁶ = 1.8525
  EXPECT_NEAR(SirentE_Base_Area(Defaults(), 25), 1.8525, 1e-12);
  Use("消音ｴﾙﾎﾞ内Ｒ");
  Size_Entered = -1;
  Run(Defaults());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.85");
  // A visible, checked closing plate on end 1 adds 400 · 200 / 10⁶.
  Input_F->CK_Mekura[0].Visible = true;
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Run(Defaults());
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.93");
}

TEST_F(SilencerElbow, DividedRadiusVariantOnTheEntryForm) {
  Use("消音ｴﾙﾎﾞ内Ｒ");
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  Job_Hokyo_Yoko = -1;
  Yoko_Hokyo[0] = -1;
  Yoko_Hokyo_Need = -1;
  SirentE_Sizes s = Defaults();
  s.C3 = s.C4 = 100;
  Run(s);
  EXPECT_EQ(Entry_Sizes()[28], 25);   // T in the S1 slot
  EXPECT_EQ(Entry_Sizes()[34], 100);  // C4
  EXPECT_EQ(Bunkatu_Enable, -1);
  EXPECT_TRUE(Has_Line(725, 725, 825, 625));  // the cut outer corner (X − C4, Y) → (X, Y − C3)
  EXPECT_TRUE(Has_Line(50, 275, 150, 275));   // the straight inner wall a = 100 at F2 − T
  EXPECT_NE(Arc(150, 50, 225), nullptr);      // the casing arc about (L2 + a, F2 − T − R)
  EXPECT_NE(Arc(175, 75, 225), nullptr);      // the lining arc about (L2 + T + a, F2 − R)
  for (int symbol : {Sym::C3, Sym::C4, Sym::L1, Sym::L2}) EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get());
  const double r = std::sqrt(0.5);
  EXPECT_EQ(Div_Joint_Count, 1);
  EXPECT_EQ(Div_Joint_Sizes[0].W, std::floor((675 - (50 + 225 * r)) / r));
  // The reinforcement along leg 1, 675 long, at the end-2 height.
  EXPECT_EQ(Yoko_Hokyo_Su, 1);
  EXPECT_EQ(Yoko_Hokyo_List[0].W, 675);
  EXPECT_EQ(Input_F->CB_Yoko_Ho.ListIndex.get(), 4);
  EXPECT_TRUE(Has_Line(600, 50, 600, 725));  // from (F1 + W1/2, L1) up 675
  Write(Input_F->Pic1, "silencer_r_entry");
}

TEST_F(SilencerElbow, RightHandTaperIsMirroredAboutTheCasing) {
  Use("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ");
  Muki_LR = "右";
  SirentE_Sizes s = Defaults();
  s.R = 0, s.C1 = s.C2 = 50;
  Run(s);
  // Leg 2's straight: (0, F2 + W2) → (L2, F2 + W2) drawn at (825, 700) → (775, 700).
  EXPECT_TRUE(Has_Line(825, 700, 775, 700));
  // The casing taper (L2 + C2, F2 − T) → (F1 − T, L1 + C1) mirrored.
  EXPECT_TRUE(Has_Line(825 - 100, 275, 825 - 375, 100));
  Write(Input_F->Pic1, "silencer_taper_right_entry");
}

TEST_F(SilencerElbow, UnknownSideStoresButDrawsNoPlan) {
  Use("消音ｴﾙﾎﾞ内角");
  Muki_LR = "";
  Setu_Names = {"FG", "FG"};
  Run(Defaults());
  EXPECT_EQ(Entry_Sizes()[12], 50);
  EXPECT_EQ(MaxSize_List[0], 400);
  EXPECT_EQ(Accessory_Last, 1);  // both FG ends
  EXPECT_FALSE(Input_F->Size[Slot(Sym::W1)].Visible.get());
  EXPECT_FALSE(Has_Line(0, 500, 50, 500));
}

TEST_F(SilencerElbow, PrintedSheet) {
  Use("消音ｴﾙﾎﾞ内角");
  Use_Print_Form();
  Set_SizeSlots(Entry_Sizes());
  const std::pair<int, double> values[] = {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::W2, 400}, {Sym::F1, 400},
                                           {Sym::F2, 300}, {Sym::L1, 50},  {Sym::L2, 60}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  Run(Defaults());
  EXPECT_TRUE(Printed(" 60"));
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  Write(Print_F->Pic1, "silencer_kaku_print");
}

}  // namespace
}  // namespace silencer_elbow_figure_test
}  // namespace mrx6
