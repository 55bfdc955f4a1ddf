#include "mrx6/sketch/figure_primitives.h"

#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_test_fixture.h"

namespace mrx6 {
namespace {

using testing::Expect_Line;
using FigureTest = testing::With_Shape_Rows<testing::FigureTest>;
using Primitives = FigureTest;

constexpr vb::Color Black = vb::RGB(0, 0, 0);
constexpr vb::Color Red = vb::RGB(255, 0, 0);
constexpr vb::Color Grey = vb::RGB(150, 150, 150);
constexpr vb::Color Blue = vb::RGB(0, 0, 255);

// The fixture draws at 5.5 per mm around (2000, 5000): model (x, y) is (2000 + 5.5x, 5000 - 5.5y).
TEST_F(Primitives, ModelPointsBecomePicturePointsUnrounded) {
  Pic_Line(0, 0, 100, 200, 1);
  Pic_Line(0.1, -0.3, 33.3, 1, 1);
  Pic_LineAbs(100, 50, 300, -50, 1);  // picture units from the origin, Y up
  Pic_Box(-10, 10, 10, -10, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  Expect_Line(lines[0], 2000, 5000, 2550, 3900);
  Expect_Line(lines[1], 2000 + 5.5 * 0.1, 5000 - 5.5 * -0.3, 2000 + 5.5 * 33.3, 5000 - 5.5);
  Expect_Line(lines[2], 2100, 4950, 2300, 5050);
  const auto boxes = All<vb::BoxOp>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, 1945);
  EXPECT_EQ(boxes[0].y1, 4945);
  EXPECT_EQ(boxes[0].x2, 2055);
  EXPECT_EQ(boxes[0].y2, 5055);
  EXPECT_FALSE(boxes[0].filled);
}

TEST_F(Primitives, PenCodesGiveColourWidthAndStyle) {
  const struct {
    const char* what;
    int16_t code;
    bool print_form;
    vb::Color colour;
    double width;
    int16_t style;  // 0 solid, 2 dot, 3 dash-dot
  } cases[] = {
      {"grey dash-dot on the entry form", 25, false, Grey, 1, 3},
      {"grey dash-dot on the print form", 25, true, Grey, 1, 3},
      {"red width 2 on the entry form", 12, false, Red, 2, 0},
      {"red width 1 on the print form", 12, true, Red, 1, 0},
      {"black width 4", 4, false, Black, 4, 0},
      {"width 4 is 1 on the print form", 4, true, Black, 1, 0},
      {"dot", 16, false, Red, 1, 2},
      {"digits 0 and 7-9 are solid width 1", 28, false, Grey, 1, 0},
      {"a negative code is black and goes by its last digit", -5, false, Black, 1, 3},
      {"dimension pen", Dim_Pen, false, Grey, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Target_Form = c.print_form ? &Print_F.Instance() : &Input_F.Instance();
    Pic_Line(0, 0, 1, 1, c.code);
    const vb::DrawOp& op = Last();
    EXPECT_EQ(std::get<vb::LineOp>(op.op).color, c.colour);
    EXPECT_EQ(op.state.DrawWidth, c.width);
    EXPECT_EQ(op.state.DrawStyle, c.style);
    EXPECT_EQ(Pen_Code, c.code);
  }
}

TEST_F(Primitives, CodesWithoutAColourKeepThePreviousOne) {
  Pic_Line(0, 0, 1, 1, 11);  // red
  Pic_Line(0, 0, 1, 1, 35);  // a line has no blue: keeps red, dash-dot
  EXPECT_EQ(std::get<vb::LineOp>(Last().op).color, Red);
  EXPECT_EQ(Last().state.DrawStyle, 3);
  Pic_Line(0, 0, 1, 1, 44);  // no colour above 39; width 4
  EXPECT_EQ(std::get<vb::LineOp>(Last().op).color, Red);
  EXPECT_EQ(Last().state.DrawWidth, 4);
  Pic_Circle(0, 0, 10, 0, 90, 1, 21);  // an arc has no grey
  EXPECT_EQ(std::get<vb::CircleOp>(Last().op).color, Red);

  Pic_FullCircle(0, 0, 10, 35);  // a whole circle has blue
  const vb::DrawOp& circle = Last();
  EXPECT_EQ(std::get<vb::CircleOp>(circle.op).color, Blue);
  EXPECT_EQ(Pen_Color, Blue);
  EXPECT_EQ(Target_Picture().state.FillColor, Blue);
  EXPECT_EQ(Target_Picture().state.FillStyle, 1);
  Pic_FullCircle(0, 0, 10, 25);
  EXPECT_EQ(std::get<vb::CircleOp>(Last().op).color, Grey);
}

TEST_F(Primitives, CirclesAndArcs) {
  Pic_Circle(10, 20, 100, 0, 90, 0.5, 1);
  const auto arc = std::get<vb::CircleOp>(Last().op);
  EXPECT_EQ(arc.x, 2055);
  EXPECT_EQ(arc.y, 4890);
  EXPECT_EQ(arc.radius, 550);
  EXPECT_EQ(arc.start, 0.0);
  EXPECT_EQ(arc.end, PI / 2);  // through Deg_Rad: exact at the axis angles
  EXPECT_EQ(arc.aspect, 0.5);

  // A radius not above 0 draws nothing and leaves the pen alone; the whole circle still sets it.
  const size_t before = Ops().size();
  Pic_Circle(0, 0, 0, 0, 90, 1, 12);
  Pic_Circle(0, 0, -5, 0, 90, 1, 12);
  EXPECT_EQ(Ops().size(), before);
  EXPECT_EQ(Pen_Code, 1);
  Pic_FullCircle(0, 0, 0, 12);
  EXPECT_EQ(Pen_Code, 12);
  const auto whole = std::get<vb::CircleOp>(Last().op);
  EXPECT_EQ(whole.radius, 0);
  EXPECT_FALSE(whole.start.has_value());
}

TEST_F(Primitives, EndMarksAreFixedPictureStrokes) {
  // Length 15 reaches 60 picture units to each side whatever the scale; the angle is taken in picture
  // orientation, so 45 runs from lower right to upper left on screen.
  Pic_DimMark(0, 0, 90, 15, Dim_Pen);
  Expect_Line(Lines().back(), 2000, 5060, 2000, 4940);
  Pic_DimMark(10, 0, 0, 15, Dim_Pen);
  Expect_Line(Lines().back(), 2115, 5000, 1995, 5000);
  Pic_DimMark(0, 0, 45, 15, Dim_Pen);
  const vb::LineOp diagonal = Lines().back();
  EXPECT_EQ(diagonal.x1, 2000 + 4 * Mul_Cos(15, 45));
  EXPECT_EQ(diagonal.y1, 5000 + 4 * Mul_Sin(15, 45));
  EXPECT_GT(diagonal.x1, diagonal.x2);
  EXPECT_GT(diagonal.y1, diagonal.y2);
  Pic_DimMarkAbs(100, 100, 180, 15, Dim_Pen);
  Expect_Line(Lines().back(), 2040, 4900, 2160, 4900);
}

TEST_F(Primitives, Texts) {
  Pic_Text(10, 20, "W1");
  EXPECT_EQ(Texts().back().x, 2055);
  EXPECT_EQ(Texts().back().y, 4890);

  Form_Picture("Input_F").Height = 6000;
  Pic_TextAbs(300, 1000, "abs");  // from the bottom of the drawing area, over the frame strip of 450
  EXPECT_EQ(Texts().back().x, 300);
  EXPECT_EQ(Texts().back().y, 6000 - 450 - 1000);

  Form_Picture("Input_F").FontSize = 10;
  Pic_TextCenter(0, 0, "ABC");  // 10·3·5 left, 10/2 up
  EXPECT_EQ(Texts().back().x, 1850);
  EXPECT_EQ(Texts().back().y, 4995);

  // Moved 100 mm along the angle (550 units), then shifted by the angle's band.
  Print_Text("t", 0, 0, 270, 100);
  EXPECT_EQ(Texts().back().x, 1900);  // 100 left, no vertical shift
  EXPECT_EQ(Texts().back().y, 5550);
  Print_Text("t", 0, 0, 180, 100);
  EXPECT_EQ(Texts().back().x, 1150);  // 2000 - 550 - 300
  EXPECT_EQ(Texts().back().y, 4900);  // 100 up
  Print_Text("t", 0, 0, 0, 0);
  EXPECT_EQ(Texts().back().x, 2250);
  EXPECT_EQ(Texts().back().y, 4900);
  Print_Text("t", 0, 0, 90, 0);
  EXPECT_EQ(Texts().back().x, 1900);
  EXPECT_EQ(Texts().back().y, 4700);
}

TEST_F(Primitives, DimensionTextsPrintNumbersWithoutSign) {
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {" 500", " 500"},
      {" 0", " 0"},
      {"-12.5", " 12.5"},
      {"×", "×"},
      {"x 300", "x 300"},
      {"x-40", "x-40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Print_DimText(c.text, 1000, 1000, 0);
    EXPECT_EQ(Texts().back().text, c.printed);
  }

  const struct {
    double angle;
    double dx, dy;
  } offsets[] = {
      {0, -100, -25}, {45, -100, 65}, {90, 185, 65}, {135, 400, 65}, {180, 400, -25},
      {225, 400, -35}, {270, 200, -35}, {359, 200, -35},
      {360, 200, -35},  // no band: the previous horizontal offset stays
      {-10, 200, -35},
  };
  for (const auto& c : offsets) {
    SCOPED_TRACE(c.angle);
    Print_DimText("1", 1000, 1000, c.angle);
    EXPECT_EQ(Texts().back().x, 1000 + c.dx);
    EXPECT_EQ(Texts().back().y, 1000 + c.dy);
  }
  Print_DimText("1", 1000, 1000, 90);
  Print_DimText("1", 1000, 1000, 360);
  EXPECT_EQ(DimText_OffsetX, 185);
}

}  // namespace
}  // namespace mrx6
