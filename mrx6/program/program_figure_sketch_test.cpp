// Two complete sketches laid out by hand from the primitives, as a figure procedure draws them: a
// straight duct and a 90-degree elbow, each on the entry form (boxes on the dimension lines) and on a
// printed sheet (values printed). Written as SVG and PNG for a person to look at.
#include <cstdlib>
#include <string>

#include "mrx6/common/job_header_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_test_fixture.h"

namespace mrx6 {
namespace {

using testing::FigureTest;

std::string Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

class Sketch : public testing::With_Shape_Rows<testing::FigureTest> {
 protected:
  void SetUp() override {
    With_Shape_Rows::SetUp();
    Lang_Words_Set("日本語");
    Input_F->Pic1.Move(0, 0, 9000, 6500);
    Print_F->Pic1.Move(0, 0, 6000, 4500);
    // The entry form's boxes as the main menu measures them: box 615 x 300, label 400 x 300, "×" 200 x 250.
    for (vb::TextBox& box : Input_F->Size) box.Height = 300;
    for (vb::Label& label : Input_F->LabelN) label.Width = 400, label.Height = 300;
    for (vb::Label& sign : Input_F->Fugou) sign.Width = 200, sign.Height = 250;
    SizeBox_Dims = {Input_F->Size[0].Width, Input_F->Size[0].Height, Input_F->LabelN[0].Width,
                    Input_F->LabelN[0].Height, Input_F->Fugou[0].Width, Input_F->Fugou[0].Height};
    for (vb::TextBox& box : Input_F->Size) box.Visible = false;
    for (vb::Label& label : Input_F->LabelN) label.Visible = false;
    for (vb::Label& sign : Input_F->Fugou) sign.Visible = false;
    Figure_Base_X = 2000;
    Figure_Base_Y = Input_F->Pic1.ScaleHeight() - 2000;
    Print_Base_X = 1250;
    Print_Base_Y = Print_F->Pic1.Height - 1000;
    Input_Form_Name = "Input_F";
  }
  void TearDown() override {
    Reset_Tested_State();
    FigureTest::TearDown();
  }

  // The entry form as a person sees it: the sketch with the visible boxes, labels and signs on it.
  static void Overlay_Entry_Controls() {
    vb::PictureBox& pic = Input_F->Pic1;
    auto frame = [&](const vb::Control& c, const std::string& text) {
      pic.Box(c.Left, c.Top, c.Left + c.Width, c.Top + c.Height, vb::RGB(0, 0, 160));
      pic.CurrentX = c.Left + 30;
      pic.CurrentY = c.Top + 30;
      pic.Print(text);
    };
    for (const vb::Label& label : Input_F->LabelN)
      if (label.Visible) frame(label, label.Caption);
    for (const vb::TextBox& box : Input_F->Size)
      if (box.Visible) frame(box, box.Text);
    for (const vb::Label& sign : Input_F->Fugou)
      if (sign.Visible) frame(sign, sign.Caption);
  }
  static void Write(vb::Picture& pic, const std::string& name) {
    vb::WriteSvg(pic, Output(name + ".svg"));
    vb::WritePng(pic, Output(name + ".png"));
  }
  static bool Printed(const std::string& text) {
    for (const vb::TextOp& t : Texts())
      if (t.text == text) return true;
    return false;
  }
  static int16_t Slot(int symbol) { return Size_Map[static_cast<size_t>(symbol)]; }
  // The straight duct on a printed sheet, as its stored item prints: 500 x 500, 1820 long, end 1 共板,
  // end 2 FG with a blanking plate.
  void Print_Straight();
};

// A short straight duct 1820 long and 500 high, seen from the side: end 1 (共板) left, end 2 (FG) right.
void Draw_Straight() {
  Shape_Name = "短管";
  Scale_BaseSize = 1820;
  Set_SizeSlots(Input_F->Sizes());
  Figure_Origin(0);
  const double L = 1820, H = 500;
  Pic_Line(0, 0, L, 0, 2);
  Pic_Line(L, 0, L, H, 2);
  Pic_Line(L, H, 0, H, 2);
  Pic_Line(0, H, 0, 0, 2);
  Pic_Line(0, H / 2, L, H / 2, 25);  // centre line
  Setu_Names = {"共板", "FG"};
  Setuzoku_Call(0, 0, 90, H, 1);
  Setuzoku_Call(L, H, 270, H, 2);
  Pic_DimLine(Size_Map[Sym::L1], 0, 0, H, L, H, 0, 90, 100);
  Pic_DimLine(Size_Map[Sym::W1], 1, L, 0, L, H, 0, 0, 150);
  Pic_SetuNum(1, 0, 0, 270, 80);
  Pic_SetuNum(2, L, 0, 270, 80);
}

// A 90-degree elbow: inner radius 150, width 300, legs 100; end 1 at the bottom, end 2 on the left.
void Draw_Elbow() {
  Shape_Name = "ｴﾙﾎﾞ";
  Scale_BaseSize = 550;  // R1 + W + F
  Set_SizeSlots(Input_F->Sizes());
  Figure_Origin(0);
  const double R = 150, W = 300, F = 100;
  Pic_Circle(0, 0, R, 0, 90, 1, 2);
  Pic_Circle(0, 0, R + W, 0, 90, 1, 2);
  Pic_Circle(0, 0, R + W / 2, 0, 90, 1, 25);
  Pic_Line(R, 0, R, -F, 2);
  Pic_Line(R + W, 0, R + W, -F, 2);
  Pic_Line(0, R, -F, R, 2);
  Pic_Line(0, R + W, -F, R + W, 2);
  Pic_Line(R, 0, R + W, 0, 25);
  Pic_Line(0, R, 0, R + W, 25);
  Setu_Names = {"FG", "内FG"};
  Setuzoku_Call(R + W, -F, 180, W, 1);
  Setuzoku_Call(-F, R, 90, W, 2);
  Pic_DimLine(Size_Map[Sym::W1], 1, R, -F, R + W, -F, 0, 270, 120);
  Pic_DimLine(Size_Map[Sym::W2], 1, -F, R, -F, R + W, 1, 180, 120);
  Pic_DimLine(Size_Map[Sym::F1], 0, R + W, 0, R + W, -F, 0, 0, 100);
  Pic_DimLine(Size_Map[Sym::F2], 0, 0, R + W, -F, R + W, 0, 90, 100);
  Pic_Line(0, 0, Mul_Cos(R, 45), Mul_Sin(R, 45), Dim_Pen);
  Pic_SizeBox(Size_Map[Sym::R1], 40, 40, "中");
}

void Sketch::Print_Straight() {
  Use_Print_Form();
  Set_SizeSlots(Input_F->Sizes());
  Size_Value[static_cast<size_t>(Slot(Sym::W1))] = 500;
  Size_Value[static_cast<size_t>(Slot(Sym::H1))] = 500;
  Size_Value[static_cast<size_t>(Slot(Sym::L1))] = 1820;
  Print_Setu_Texts[0] = {"共板", "", "False"};
  Print_Setu_Texts[1] = {"FG", "", "True"};
  Draw_Straight();
}

TEST_F(Sketch, StraightDuctOnTheEntryFormAndThePrintedSheet) {
  Draw_Straight();
  ASSERT_NE(Slot(Sym::L1), Spare_Box);
  ASSERT_EQ(Slot(Sym::H1), Slot(Sym::W1) + 1);
  // The L1 box is centred above the top line, its group standing on the anchor 150 mm above the duct.
  const vb::Label& l1 = Input_F->LabelN[Slot(Sym::L1)];
  const double centre = Figure_Origin_X + Pic_Scale(910);
  EXPECT_DOUBLE_EQ(l1.Left + (SizeBox_Dims[0] + SizeBox_Dims[2]) / 2, centre);
  EXPECT_DOUBLE_EQ(l1.Top + SizeBox_Dims[1], Figure_Origin_Y - Pic_Scale(650));
  EXPECT_TRUE(Input_F->Fugou[0].Visible.get());
  Input_F->Size[Slot(Sym::W1)].Text = "500";
  Input_F->Size[Slot(Sym::H1)].Text = "500";
  Input_F->Size[Slot(Sym::L1)].Text = "1820";
  Overlay_Entry_Controls();
  Write(Input_F->Pic1, "sketch_straight_entry");

  Print_Straight();
  EXPECT_EQ(Figure_Origin_X, 1150);
  EXPECT_TRUE(Printed(" 1820"));
  EXPECT_TRUE(Printed(" 500"));
  EXPECT_TRUE(Printed("×"));
  Write(Print_F->Pic1, "sketch_straight_print");
}

TEST_F(Sketch, ElbowOnTheEntryFormAndThePrintedSheet) {
  Draw_Elbow();
  ASSERT_EQ(Slot(Sym::H1), Slot(Sym::W1) + 1);
  ASSERT_EQ(Slot(Sym::H2), Slot(Sym::W2) + 1);
  // W2 stands left of end 2: the group ends at the anchor, 170 mm left of the end's face.
  const vb::Label& w2 = Input_F->LabelN[Slot(Sym::W2)];
  EXPECT_DOUBLE_EQ(w2.Left + SizeBox_Dims[0] + SizeBox_Dims[2], Figure_Origin_X + Pic_Scale(-270));
  for (int symbol : {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::R1}) {
    Input_F->Size[Slot(symbol)].Text = symbol == Sym::R1 ? "150" : symbol == Sym::F1 || symbol == Sym::F2 ? "100" : "300";
  }
  Overlay_Entry_Controls();
  Write(Input_F->Pic1, "sketch_elbow_entry");

  Use_Print_Form();
  Set_SizeSlots(Input_F->Sizes());
  for (int symbol : {Sym::W1, Sym::H1, Sym::W2, Sym::H2}) Size_Value[static_cast<size_t>(Slot(symbol))] = 300;
  Size_Value[static_cast<size_t>(Slot(Sym::F1))] = 100;
  Size_Value[static_cast<size_t>(Slot(Sym::F2))] = 100;
  Size_Value[static_cast<size_t>(Slot(Sym::R1))] = 150;
  Print_Setu_Texts[0] = {"FG", "", "False"};
  Print_Setu_Texts[1] = {"内FG", "", "False"};
  Draw_Elbow();
  EXPECT_TRUE(Printed(" 300"));
  EXPECT_TRUE(Printed(" 100"));
  EXPECT_FALSE(Printed(" 150"));  // the radius is not printed on an elbow's sheet
  Write(Print_F->Pic1, "sketch_elbow_print");
}

// The hand-over finds the target's picture once while it redraws a loaded item. A figure that turns to
// another form on the way must draw there as it does unheld, each form with its own pen widths (every
// width is 1 on a printed sheet), and its boxes must stand where they stand unheld.
TEST_F(Sketch, AHeldTargetDrawsWhatItDrawsUnheldOnEachFormMadeTheTarget) {
  struct Drawn {
    std::string entry, print;
    double l1_left, l1_top;
    int16_t pen;
    bool operator==(const Drawn&) const = default;
  };
  const auto draw_on_both = [&] {
    Input_F->Pic1.Cls();
    Print_F->Pic1.Cls();
    Print_Mode = "False";
    Target_Form = &Input_F.Instance();
    Draw_Straight();
    Drawn drawn;
    drawn.l1_left = Input_F->LabelN[Slot(Sym::L1)].Left;
    drawn.l1_top = Input_F->LabelN[Slot(Sym::L1)].Top;
    Print_Straight();
    EXPECT_TRUE(Printed(" 1820"));
    drawn.entry = vb::ToSvg(Input_F->Pic1);
    drawn.print = vb::ToSvg(Print_F->Pic1);
    drawn.pen = Pen_Code;
    return drawn;
  };
  const Drawn unheld = draw_on_both();
  // The straight duct's outline is drawn 2 wide on the entry form and 1 wide on the sheet.
  ASSERT_NE(unheld.entry.find("stroke-width=\"2\""), std::string::npos);
  ASSERT_EQ(unheld.print.find("stroke-width=\"2\""), std::string::npos);
  {
    const Target_Held held(true);
    EXPECT_TRUE(draw_on_both() == unheld);
  }
  // Held no more, it reaches the form made the target now.
  Target_Form = &Input_F.Instance();
  EXPECT_EQ(&Target_Picture(), &Input_F->Pic1);
  EXPECT_FALSE(Target_Is_Print_Form());
}

}  // namespace
}  // namespace mrx6
