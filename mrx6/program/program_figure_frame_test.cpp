// The steps every figure run shares, over the three situations a figure is drawn in: the entry form
// (picture cleared, boxes moved onto their lines), the opening form (drawn over what stands there) and
// the printed sheet (values printed on the print form, empty values left out), and the area label.
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_dimlines.h"

namespace mrx6 {
namespace {

class FigureFrame : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Program_Shape_Rows();
    Shape_Name = "短管";
    Set_SizeSlots(Entry_Sizes());
    Scale_BaseSize = 1000;
    Figure_Origin(0);
  }
  // Something already on the picture of the target form, and the W1 box standing somewhere.
  void Picture_Holds_A_Drawing() {
    Pic_Line(0, 0, 100, 0, 1);
    Input_F->Size[Slot(Sym::W1)].Visible = true;
    Input_F->Size[Slot(Sym::W1)].Left = 4321;
  }
  static int Texts_Equal(const std::string& text) {
    int n = 0;
    for (const vb::TextOp& t : Texts()) n += t.text == text;
    return n;
  }
};

TEST_F(FigureFrame, TheThreeSituationsOfARun) {
  struct Case {
    const char* situation;
    const char* print, *opening;
    bool cleared;
  } cases[] = {
      {"entry form", "False", "False", true},
      {"opening form", "False", "True", false},
      {"printed sheet", "True", "False", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Input_F->Pic1.Cls();
    Print_F->Pic1.Cls();
    Print_Mode = c.print;
    Kaikou_Mode = c.opening;
    Target_Form = Print_Mode == "True" ? &Print_F.Instance() : &Input_F.Instance();
    Picture_Holds_A_Drawing();
    Figure_Start(1234);
    EXPECT_FLOAT_EQ(Scale_BaseSize, 1234);
    EXPECT_EQ(Lines().empty(), c.cleared);  // the drawing that stood there
    // The entry form's boxes are parked by the clear and only then.
    EXPECT_EQ(Input_F->Size[Slot(Sym::W1)].Visible.get(), !c.cleared);
  }
}

TEST_F(FigureFrame, BoxesMoveOnScreenAndValuesPrintOnTheSheet) {
  Figure_Start(1000);
  Pic_DimLine(Slot(Sym::L1), 0, 0, 0, 1000, 0, 0, 270, 100);
  vb::TextBox& box = Input_F->Size[Slot(Sym::L1)];
  EXPECT_TRUE(box.Visible.get());
  EXPECT_TRUE(Texts().empty());  // on screen the box stands for the value

  Use_Print_Form();
  Size_Value[static_cast<std::size_t>(Slot(Sym::L1))] = 1500;
  Size_Value[static_cast<std::size_t>(Slot(Sym::W1))] = 0;
  Figure_Start(1000);
  Pic_DimLine(Slot(Sym::L1), 0, 0, 0, 1000, 0, 0, 270, 100);
  const std::size_t after_l1 = Ops().size();
  Pic_DimLine(Slot(Sym::W1), 0, 0, 0, 0, 500, 0, 180, 100);
  EXPECT_EQ(Texts_Equal(" 1500"), 1);  // the value on the print form's picture
  EXPECT_EQ(Ops().size(), after_l1);   // W1 without a value: neither line nor text
  for (const vb::DrawOp& op : Input_F->Pic1.DisplayList()) EXPECT_FALSE(std::holds_alternative<vb::TextOp>(op.op));
}

TEST_F(FigureFrame, AreaLabelOnlyOnACompletingRunOrAnOptionChange) {
  struct Case {
    int16_t option_changed, size_entered;
    bool shown;
  } cases[] = {{-1, 0, true}, {0, -1, true}, {-1, -1, true}, {0, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Option_Changed " << c.option_changed << " Size_Entered " << c.size_entered);
    Input_F->LB_Heibei.Caption = "9.99";
    Item_Area = 9.99f;
    Option_Changed = c.option_changed;
    Size_Entered = c.size_entered;
    EXPECT_EQ(Show_Figure_Area(1.234), c.shown);
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.shown ? "1.23" : "9.99");
    EXPECT_FLOAT_EQ(Item_Area, c.shown ? 1.234f : 9.99f);
  }
}

TEST_F(FigureFrame, EndFacesAreAddedAfterTheCoefficient) {
  Size_Entered = -1;
  Heibei_Keisu = {1.1f, 1.2f, 1.3f};
  // Body 4 m², ends 700 x 300 = 0.21 m² each.
  const Area_End_Faces ends{700, 300, 700, 300};
  struct Case {
    const char* name;
    bool closed1, closed2, visible;
    int16_t guru;
    std::vector<std::string> joints;
    int16_t coefficient;
    const char* caption;
  } cases[] = {
      {"no end faces", false, false, true, 0, {"FG", "FG"}, 0, "4.40"},
      {"end 1 closed", true, false, true, 0, {"FG", "FG"}, 0, "4.61"},  // 4.4 + 0.21, not 4.21 x 1.1
      {"both closed", true, true, true, 0, {"FG", "FG"}, 0, "4.82"},
      {"closed box hidden", true, true, false, 0, {"FG", "FG"}, 0, "4.40"},
      {"end 2 ｸﾞﾙ巻き", false, false, true, -1, {"FG", "ｸﾞﾙ巻き"}, 0, "4.61"},
      {"ｸﾞﾙ巻き flag off", false, false, true, 0, {"FG", "ｸﾞﾙ巻き"}, 0, "4.40"},
      {"second coefficient", false, false, true, 0, {"FG", "FG"}, 1, "4.80"},
      {"no coefficient", true, false, true, 0, {"FG", "FG"}, No_Area_Coefficient, "4.21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input_F->CK_Mekura[0].Value = c.closed1 ? vb::vbChecked : vb::vbUnchecked;
    Input_F->CK_Mekura[1].Value = c.closed2 ? vb::vbChecked : vb::vbUnchecked;
    Input_F->CK_Mekura[0].Visible = Input_F->CK_Mekura[1].Visible = c.visible;
    Guru_Flag = c.guru;
    Setu_Names = c.joints;
    Show_Figure_Area(4.0, ends, c.coefficient);
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
}

}  // namespace
}  // namespace mrx6
