#include "mrx6/sketch/figure_dimlines.h"

#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_test_fixture.h"

namespace mrx6 {
namespace {

using testing::Expect_Line;
using FigureTest = testing::With_Shape_Rows<testing::FigureTest>;

// The fixture draws at 5.5 per mm around (2000, 5000); BW 800, BH 300, LW 400 (a group 1200 wide),
// the "×" label 250 high.
class DimLines : public FigureTest {
 protected:
  void SetUp() override {
    With_Shape_Rows::SetUp();
    // Parked and hidden, as the entry-form reset leaves them.
    for (vb::TextBox& box : Input_F->Size) box.Visible = false;
    for (vb::Label& label : Input_F->LabelN) label.Visible = false;
    for (vb::Label& sign : Input_F->Fugou) sign.Visible = false;
    Print_F->Pic1.FontSize = 10;  // printed rows 160 apart
  }

  static void Expect_Pair_At(int16_t i, double left, double top) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const vb::Label& label = Input_F->LabelN[i];
    const vb::TextBox& box = Input_F->Size[i];
    EXPECT_TRUE(label.Visible.get());
    EXPECT_TRUE(box.Visible.get());
    EXPECT_EQ(label.Left.get(), left);
    EXPECT_EQ(label.Top.get(), top);
    EXPECT_EQ(box.Left.get(), left + 400);  // the box stands directly right of its label
    EXPECT_EQ(box.Top.get(), top);
  }
  static void Expect_Text(const vb::TextOp& t, const char* text, double x, double y) {
    EXPECT_EQ(t.text, text);
    EXPECT_EQ(t.x, x);
    EXPECT_EQ(t.y, y);
  }
  static bool Any_Box_Shown() {
    for (const vb::TextBox& box : Input_F->Size)
      if (box.Visible) return true;
    for (const vb::Label& sign : Input_F->Fugou)
      if (sign.Visible) return true;
    return false;
  }
  // Print on Print_F at scale 1 (a shape without a printed row) around (2000, 5000).
  void Print_At_Scale_1(const char* shape = "ZZZ") {
    Use_Print_Form();
    Shape_Name = shape;
  }
};

TEST_F(DimLines, DimLinePlacesTheBoxOnTheLine) {
  // W measured from (0, 0) to (200, 0), the line 100 above: (0, 100)-(200, 100).
  Pic_DimLine(3, 0, 0, 0, 200, 0, 0, 90, 100);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 2000, 4450, 3100, 4450);
  Expect_Line(lines[1], 2000, 4510, 2000, 4390);  // 60 to each side of the end point
  Expect_Line(lines[2], 3100, 4510, 3100, 4390);
  EXPECT_EQ(Last().state.DrawWidth, 1);
  EXPECT_EQ(std::get<vb::LineOp>(Last().op).color, vb::RGB(150, 150, 150));
  // Anchor 50 mm above the middle: (100, 150) is (2550, 4175); at 90 the group is centred on it
  // (-600) and stands on it (-300).
  Expect_Pair_At(3, 1950, 3875);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DimLines, GroupShiftByAngle) {
  // With both points at the origin and no offset the anchor is 50 mm along the angle.
  const struct {
    double a;
    double dx, dy;
  } cases[] = {
      {0, 0, -150},      {45, 0, -300},       {90, -600, -300}, {135, -1200, -300},
      {180, -1200, -150}, {225, -600, 0},     {270, -600, 0},   {359, -600, 0},
      {359.5, 0, 0},      {360, 0, 0},         {-90, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    Pic_DimLine(0, 0, 0, 0, 0, 0, 0, c.a, 0);
    Expect_Pair_At(0, 2000 + 5.5 * Mul_Cos(50, c.a) + c.dx, 5000 - 5.5 * Mul_Sin(50, c.a) + c.dy);
  }
}

TEST_F(DimLines, DimLineTwoBoxesOnTheEntryForm) {
  // At 0: anchor (2275, 5000), group right of it, rows one box height apart around it.
  Pic_DimLine(4, 1, 0, 0, 0, 0, 2, 0, 0);
  Expect_Pair_At(4, 2275, 4550);
  EXPECT_TRUE(Input_F->Fugou[2].Visible.get());
  EXPECT_EQ(Input_F->Fugou[2].Left.get(), 2875);
  EXPECT_EQ(Input_F->Fugou[2].Top.get(), 4850);
  Expect_Pair_At(5, 2275, 5150);
}

TEST_F(DimLines, PrintedSheetPrintsValuesInsteadOfBoxes) {
  Print_At_Scale_1();
  // An empty or negative slot leaves no line at all.
  Size_Value[0] = 0;
  Pic_DimLine(0, 0, 0, 0, 100, 0, 0, 90, 50);
  Size_Value[0] = -50;
  Pic_DimLine(0, 0, 0, 0, 100, 0, 0, 90, 50);
  EXPECT_TRUE(Ops().empty());

  // Mode 0 prints the whole-number part; at 90 the anchor (2000, 4950) becomes (1400, 4650) and the
  // text stands 185 right and 65 down of that.
  Size_Value[0] = 1234.7;
  Pic_DimLine(0, 0, 0, 0, 0, 0, 0, 90, 0);
  EXPECT_EQ(Lines().size(), 3u);
  ASSERT_EQ(Texts().size(), 1u);
  Expect_Text(Texts()[0], " 1234", 1585, 4715);
  EXPECT_FALSE(Any_Box_Shown());

  // Mode 1 prints the values as they are, in three rows 160 apart ending at the anchor.
  Size_Value[0] = 1234.7;
  Size_Value[1] = 300;
  Pic_DimLine(0, 1, 0, 0, 0, 0, 0, 90, 0);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  Expect_Text(texts[1], " 1234.7", 1585, 4395);
  Expect_Text(texts[2], "×", 1760, 4555);
  Expect_Text(texts[3], " 300", 1585, 4715);
  EXPECT_FALSE(Any_Box_Shown());
}

TEST_F(DimLines, PrintedSPipeJoinsTheSecondValue) {
  // "S管_R" at 1900 prints at q(1.9) = 1.9 / 1.9 = 1.
  Print_At_Scale_1("S管_R");
  Scale_BaseSize = 1900;
  Size_Value[6] = 500;
  Size_Value[7] = 300;
  Pic_DimLine(6, 1, 0, 0, 0, 0, 0, 90, 0);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  Expect_Text(texts[0], " 500", 1585, 4395);
  Expect_Text(texts[1], "x 300", 1585, 4555);
  Size_Value[7] = -40;
  Pic_DimLine(6, 1, 0, 0, 0, 0, 0, 90, 0);
  EXPECT_EQ(Texts().back().text, "x-40");
}

TEST_F(DimLines, SizeBoxByPositionCode) {
  Pic_SizeBox(0, -300, 0, "右");  // x not above 0: 300 picture units left of the origin, any scale
  Expect_Pair_At(0, 1700, 5000);
  Pic_SizeBox(1, 100, 0, "左");
  Expect_Pair_At(1, 2550 - 1200 + 150, 4850);
  Pic_SizeBox(2, 100, 0, "下");
  Expect_Pair_At(2, 2550 - 600, 5450);
  Pic_SizeBox(3, 100, 0, "上左");
  Expect_Pair_At(3, 1350, 4700);
  Pic_SizeBox(4, 100, 0, "??");
  Expect_Pair_At(4, 2550, 5000);

  Print_At_Scale_1();
  Size_Value[0] = 0;
  Pic_SizeBox(0, -300, 0, "右");  // printed whatever the value, at angle 0
  Expect_Text(Texts().back(), " 0", 1600, 4975);
  Size_Value[1] = 75;
  Pic_SizeBox(1, 100, 0, "上");  // at angle 90: (2100 - 600 + 185, 5000 - 450 + 65)
  Expect_Text(Texts().back(), " 75", 1685, 4615);
}

TEST_F(DimLines, PrintedRadiiOnlyWhereTheSketchShowsThem) {
  Print_At_Scale_1("短管");
  Size_Map[Sym::R2] = 5;
  Size_Value[5] = 80;
  Pic_SizeBox(5, 100, 0, "中");
  EXPECT_TRUE(Texts().empty());
  Shape_Name = "角丸";
  Scale_BaseSize = 300;  // printed q(1) = 1 / 0.3
  Pic_SizeBox(5, 100, 0, "中");
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, " 80");
}

// A label-and-box group the sketch puts past the picture's left or right edge stands whole inside it,
// label and box moved together by what stood past; one inside stays where the sketch put it.
TEST_F(DimLines, AGroupPastThePictureEdgeIsMovedInWhole) {
  const double width = Form_Picture("Input_F").ScaleWidth();
  const double box = Input_F->Size[7].Width;
  struct Case {
    double x, left;
  } cases[] = {
      {-90, 0},                                // 90 past the left edge
      {0, 0},                                  // on the edge
      {width - 400 - box, width - 400 - box},  // ends on the right edge
      {width - 400 - box + 65, width - 400 - box},  // 65 past the right edge
      {3000, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Pic_SizeBoxAbs(7, c.x, 1000);
    EXPECT_EQ(Input_F->LabelN[7].Left.get(), c.left);
    EXPECT_EQ(Input_F->Size[7].Left.get(), c.left + 400);
  }
}

TEST_F(DimLines, SizeBoxesAtPicturePoints) {
  Form_Picture("Input_F").Height = 6000;
  Pic_SizeBoxAbs(7, 300, 1000);  // 1000 up from the bottom of the drawing area, over the frame strip
  Expect_Pair_At(7, 300, 6000 - 450 - 1000);
  Pic_SizeBoxAbsX(8, 300, 100);
  Expect_Pair_At(8, 300, 4450);

  Print_At_Scale_1();
  Size_Value[7] = 10;
  Size_Value[8] = 20;
  Pic_SizeBoxAbs(7, 300, 1000);
  EXPECT_TRUE(Texts().empty());
  Pic_SizeBoxAbsX(8, 300, 100);
  Expect_Text(Texts().back(), " 20", 200, 4875);
}

TEST_F(DimLines, ConnectionLabelsFramesAndArrows) {
  SetuLabel_Dims = {500, 200};
  TenchiF_Dims = {1000, 500};
  Input_F->L_Tenchi[0].Width = 300;
  Input_F->L_Num[2].Width = 200;
  Input_F->L_Num[2].Height = 100;

  // 100 mm left of the origin: (1450, 5000); at 180 the label ends there, vertically centred.
  Pic_SetuNum(2, 0, 0, 180, 100);
  EXPECT_EQ(Input_F->L_SetuNum[1].Left.get(), 950);
  EXPECT_EQ(Input_F->L_SetuNum[1].Top.get(), 4900);

  // Anchor (100, 150) is (2550, 4175); at 90 lifted by 150 + 500, then "下" moves it down by
  // 500 + 600 + 50, and not sideways.
  Pic_TenchiFrame(1, 0, 0, 200, 0, 90, 100, "下");
  EXPECT_EQ(Input_F->F_Tenchi[0].Left.get(), 2550);
  EXPECT_EQ(Input_F->F_Tenchi[0].Top.get(), 4675);
  // At 45 the frame ends at the anchor (-1000); "右" then moves it 600 + 50 right.
  Pic_TenchiFrame(2, 0, 0, 0, 0, 45, 0, "右");
  EXPECT_DOUBLE_EQ(Input_F->F_Tenchi[1].Left.get(), 2000 + 5.5 * Mul_Cos(50, 45) - 1000 + 650);

  // The middle of (0, 0) and (200, 100) is (2550, 4725).
  Pic_TenchiLabel(0, 0, 0, 200, 100);
  Pic_TenchiLabel(1, 0, 0, 200, 100);
  Pic_TenchiLabel(2, 0, 0, 200, 100);
  EXPECT_EQ(Input_F->L_Tenchi[0].Left.get(), 2600);
  EXPECT_EQ(Input_F->L_Tenchi[1].Left.get(), 2200);  // ends 50 left of the middle, 300 wide
  EXPECT_EQ(Input_F->L_Tenchi[2].Left.get(), 2550);
  EXPECT_EQ(Input_F->L_Tenchi[1].Top.get(), 4725);

  Pic_NumLabel(100, 0, 2);
  EXPECT_EQ(Input_F->L_Num[2].Left.get(), 2450);
  EXPECT_EQ(Input_F->L_Num[2].Top.get(), 4950);
  EXPECT_TRUE(Input_F->L_Num[2].Visible.get());
}

TEST_F(DimLines, FixedTextLines) {
  Pic_DimText(0, 0, 200, 0, 90, 100, "ABC");
  EXPECT_EQ(Lines().size(), 3u);
  Expect_Text(Texts().back(), "ABC", 2550 - 150, 4175 - 300);
  Pic_DimTextOfs(0, 0, 200, 0, 90, 100, "AB", 0);
  Expect_Text(Texts().back(), "AB", 2550 - 100, 4450 - 300);

  // Offset and text distance in picture units: the line 200 above the points on screen, the text
  // distance taken downwards.
  Pic_DimTextFix(0, 0, 200, 0, 90, 200, 100, "ABC");
  const auto lines = Lines();
  Expect_Line(lines[lines.size() - 3], 2000, 4800, 3100, 4800);
  Expect_Text(Texts().back(), "ABC", 2400, 4600);

  // The same on a printed sheet.
  Print_At_Scale_1();
  Pic_DimText(0, 0, 200, 0, 270, 100, "L");
  Expect_Text(Texts().back(), "L", 2100 - 50, 5150);
}

TEST_F(DimLines, DimPairTicksScaleAndKrsLift) {
  Pic_DimPair(0, 0, 0, 0, 0, 0, 0, 90, 0, 50);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[1], 2000, 5000 - 82.5, 2000, 5000 + 82.5);  // 15 mm each side at 5.5
  Expect_Pair_At(0, 1400, 4725 - 300);

  Shape_Name = "２又_KR-S";
  Scale_BaseSize = 300;  // 7.5
  Pic_DimPair(0, 1, 0, 0, 0, 0, 1, 90, 0, 50);
  // Anchor (2000, 5000 - 375); lifted by half a box only, rows 300 apart.
  Expect_Pair_At(0, 1400, 4625 - 150 - 600);
  Expect_Pair_At(1, 1400, 4625 - 150);
  Pic_DimPair(2, 0, 0, 0, 0, 0, 1, 90, 0, 50);
  Expect_Pair_At(2, 1400, 4625 - 300);

  // Layout 2: the line and its ticks, nothing else.
  for (vb::TextBox& box : Input_F->Size) box.Visible = false;
  for (vb::Label& sign : Input_F->Fugou) sign.Visible = false;
  const size_t before = Lines().size();
  Pic_DimPair(0, 2, 0, 0, 100, 0, 0, 90, 0, 50);
  EXPECT_EQ(Lines().size(), before + 3);
  EXPECT_FALSE(Any_Box_Shown());
}

// The half-row step of line 1's pairs is the shape's row: taken from ２又_KR-S, its pairs step aside by a
// whole row, as any other shape's do.
TEST_F(DimLines, TheHalfRowStepOfLineOneFollowsTheShapesRow) {
  testing::Catalogue_With_Row rows("２又_KR-S", [](Family_Shape& r) { r.half_row_line1_pairs = false; });
  Shape_Name = "２又_KR-S";
  Scale_BaseSize = 300;  // 7.5
  Pic_DimPair(0, 1, 0, 0, 0, 0, 1, 90, 0, 50);
  // Anchor (2000, 5000 - 375), lifted by a whole box.
  Expect_Pair_At(0, 1400, 4625 - 300 - 600);
  Expect_Pair_At(1, 1400, 4625 - 300);
}

TEST_F(DimLines, DimPairPrinted) {
  Print_At_Scale_1();
  Size_Value[0] = 0;
  Pic_DimPair(0, 0, 0, 0, 100, 0, 0, 90, 0, 50);
  EXPECT_TRUE(Ops().empty());
  Size_Value[0] = -2.5;  // drawn; the whole part -3 prints as 3
  Pic_DimPair(0, 0, 0, 0, 0, 0, 0, 90, 0, 50);
  EXPECT_EQ(Lines().size(), 3u);
  Expect_Text(Texts().back(), " 3", 1400 + 185, 4950 - 300 + 65);

  // "ﾎｯﾊﾟｰ": three texts from Pic_DimPair, the joined pair from Pic_DimPairFix.
  Shape_Name = "ﾎｯﾊﾟｰ";
  Size_Value[0] = 500;
  Size_Value[1] = 300;
  size_t before = Texts().size();
  Pic_DimPair(0, 1, 0, 0, 0, 0, 0, 90, 0, 50);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), before + 3);
  EXPECT_EQ(texts[before].text, " 500");
  EXPECT_EQ(texts[before + 1].text, "×");
  EXPECT_EQ(texts[before + 1].x, texts[before].x + 175);
  EXPECT_EQ(texts[before + 2].text, " 300");
  before = texts.size();
  Pic_DimPairFix(0, 1, 0, 0, 0, 0, 0, 90, 0, 50);
  texts = Texts();
  ASSERT_EQ(texts.size(), before + 2);
  EXPECT_EQ(texts[before].text, " 500");
  EXPECT_EQ(texts[before + 1].text, "x 300");
}

TEST_F(DimLines, DimPairFixKeepsPictureDistances) {
  // The line 200 picture units above the points; the anchor 100 below the line's middle on screen.
  Pic_DimPairFix(0, 0, 0, 0, 200, 0, 0, 90, 200, 100);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 2000, 4800, 3100, 4800);
  Expect_Line(lines[1], 2000, 4860, 2000, 4740);
  Expect_Pair_At(0, 2550 - 600, 4900 - 300);
}

TEST_F(DimLines, DimLineModeStacksAnySecondSlot) {
  // At 0: anchor (2275, 5000) shifted to (2275, 4850); row 1 the "×" height above, row 2 a box below.
  Pic_DimLineMode(3, 7, 0, 0, 0, 0, 2, 0, 0, 1);
  Expect_Pair_At(3, 2275, 4600);
  EXPECT_EQ(Input_F->Fugou[2].Left.get(), 2875);
  EXPECT_EQ(Input_F->Fugou[2].Top.get(), 4850);
  Expect_Pair_At(7, 2275, 5150);
  EXPECT_FALSE(Input_F->Size[4].Visible.get());

  Input_F->Size[7].Visible = false;
  Pic_DimLineMode(3, 7, 0, 0, 0, 0, 2, 90, 0, 0);
  EXPECT_FALSE(Input_F->Size[7].Visible.get());  // layout 0 ignores j
  Expect_Pair_At(3, 1400, 4725 - 300);

  // Printed: rows a box height apart, "×" 80 right of the anchor.
  Print_At_Scale_1();
  Size_Value[3] = 600;
  Size_Value[7] = 400;
  Pic_DimLineMode(3, 7, 0, 0, 0, 0, 2, 90, 0, 1);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  Expect_Text(texts[0], " 600", 1400 + 185, 4650 - 600 + 65);
  Expect_Text(texts[1], "×", 1400 + 80 + 185, 4650 - 300 + 65);
  Expect_Text(texts[2], " 400", 1400 + 185, 4650 + 65);
}

TEST_F(DimLines, BareLineAndTextAtAPoint) {
  Print_At_Scale_1();  // drawn on printed sheets as on the entry form
  Pic_DimBare(0, 0, 100, 0, 270, 50);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 2000, 5050, 2100, 5050);
  Expect_Line(lines[1], 2000, 5050 - 60, 2000, 5050 + 60);
  Pic_TextXY("note", 123.5, 456.25);
  Expect_Text(Texts().back(), "note", 123.5, 456.25);
}

}  // namespace
}  // namespace mrx6
