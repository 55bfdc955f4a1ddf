// The hoods' plan and front view with their area without coefficient, and the sleeves' plan with the
// collar, the joint ends and the area with closed ends.
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/hood_sleeve_figures.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

class HoodSleeveFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Program_Shape_Rows();
    Size_Entered = -1;
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
    Input_F->Pic1.Cls();
    // The figures run through the dispatcher, as the checks call them: the item keeps the sizes handed.
    Register_Hood_Figures();
    Register_Sleeve_Figures();
  }
};

TEST_F(HoodSleeveFigure, BoxHoodViewsAndArea) {
  Shape("ﾌｰﾄﾞ箱形");
  for (float coefficient : {1.0f, 1.3f}) {
    SCOPED_TRACE(coefficient);
    Heibei_Keisu = {coefficient, coefficient, coefficient};
    double W = 600, H = 400, L = 1000;
    Call_Figure(Shape_Name, {W, H, L});
    // (2 x 1600 x 500 + 600,000) / 1e6, whatever the coefficient.
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.20");
  }
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1500);  // W + H + 500 above L
  EXPECT_EQ(MaxSize_List[0], 1000);
  EXPECT_EQ(Entry_Sizes()[12], 1000);
  // The front view stands on y = W + 500 = 1100, with its lips and upstands.
  EXPECT_TRUE(Has_Line(0, 1100, 0, 1500));
  EXPECT_TRUE(Has_Line(0, 1500, 1000, 1500));
  EXPECT_TRUE(Has_Line(0, 1100, 50, 1100));
  EXPECT_TRUE(Has_Line(950, 1100, 950, 1150));
  for (int symbol : {Sym::W1, Sym::H1, Sym::L1}) EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  Write(Input_F->Pic1, "hood_box");
}

TEST_F(HoodSleeveFigure, GableHoodWithAFlatTopOverTheWholeLength) {
  Shape("ﾌｰﾄﾞ山形");
  double W = 600, H = 500, L = 2000, C1 = 0, C2 = 2000, C3 = 0, C4 = 200, C5 = 200, C6 = 200, S1 = 300, S2 = 200;
  Call_Figure(Shape_Name, {W, H, L, C1, C2, C3, C4, C5, C6, S1, S2});
  EXPECT_FLOAT_EQ(Scale_BaseSize, 2000);
  EXPECT_EQ(Entry_Sizes()[29], 200);
  // The hips run from the outer corners to the flat top's corners at x = 0 and x = L.
  EXPECT_TRUE(Has_Line(0, 0, 0, 200));
  EXPECT_TRUE(Has_Line(0, 600, 0, 400));
  EXPECT_TRUE(Has_Line(2000, 0, 2000, 200));
  EXPECT_TRUE(Has_Line(2000, 600, 2000, 400));
  // Front view at F = 1100: skirts 200 high, slopes up to the top at 1600.
  EXPECT_TRUE(Has_Line(0, 1100, 0, 1300));
  EXPECT_TRUE(Has_Line(0, 1300, 0, 1600));
  EXPECT_TRUE(Has_Line(0, 1600, 2000, 1600));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "4.32");  // (2 x 2600 x 600 + 1,200,000) / 1e6
  Write(Input_F->Pic1, "hood_gable");
}

TEST_F(HoodSleeveFigure, SleeveAreaCountsClosedEndsOneAndTwoOnly) {
  Shape("ｽﾘｰﾌﾞ_ﾂﾊﾞ無");
  Heibei_Keisu = {1, 1, 1};
  struct Case {
    int16_t ends;
    int closed;  // the CK_Mekura element ticked, -1 none
    const char* caption;
  } cases[] = {
      {2, -1, "0.28"},  // 700 x 2 x 200
      {2, 1, "0.40"},   // end 2 closed: + 400 x 300
      {2, 0, "0.40"},
      {3, 2, "0.28"},   // a further end adds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ends << " ends, closed " << c.closed);
    Setu_Count = c.ends;
    Setu_Names.assign(static_cast<std::size_t>(c.ends), "FG");
    for (int16_t i = 0; i < 3; ++i) {
      Input_F->CK_Mekura[i].Visible = true;
      Input_F->CK_Mekura[i].Value = i == c.closed ? vb::vbChecked : vb::vbUnchecked;
    }
    double W = 400, H = 300, L = 200;
    Call_Figure(Shape_Name, {W, H, L});
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
}

TEST_F(HoodSleeveFigure, CollarOnEndTwo) {
  Shape("ｽﾘｰﾌﾞ_ﾂﾊﾞ付");
  double W = 400, H = 300, L = 600, C1 = 150;
  Call_Figure(Shape_Name, {W, H, L, C1});
  EXPECT_EQ(Entry_Sizes()[31], 150);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 600);
  EXPECT_TRUE(Has_Line(450, 0, 450, 400));  // the collar band across the width at L − C1
  EXPECT_TRUE(Has_Line(0, 0, 600, 0));
  EXPECT_TRUE(Has_Line(0, 400, 600, 400));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::C1)].Visible.get());
  EXPECT_TRUE(Input_F->L_SetuNum[0].Visible.get());
  EXPECT_TRUE(Input_F->L_SetuNum[1].Visible.get());
  Write(Input_F->Pic1, "sleeve_collar");
  // C1 of 0: the band stands on end 2.
  Input_F->Pic1.Cls();
  C1 = 0;
  Call_Figure(Shape_Name, {W, H, L, C1});
  EXPECT_TRUE(Has_Line(600, 0, 600, 400));
}

TEST_F(HoodSleeveFigure, PrintedSleeveMovesItsLabelsAndPrintsItsCodes) {
  Use_Print_Form();
  Shape_Name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ無";
  Set_SizeSlots(Entry_Sizes());
  Register_Sleeve_Figures();
  Size_Value[static_cast<std::size_t>(Slot(Sym::W1))] = 400;
  Size_Value[static_cast<std::size_t>(Slot(Sym::H1))] = 300;
  Size_Value[static_cast<std::size_t>(Slot(Sym::L1))] = 200;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  double W = 400, H = 300, L = 200;
  Call_Figure(Shape_Name, {W, H, L});
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  EXPECT_TRUE(Printed(" 200"));
  EXPECT_TRUE(Input_F->L_SetuNum[0].Visible.get());
  Write(Print_F->Pic1, "sleeve_print");
}

}  // namespace
}  // namespace mrx6
