// A GoogleTest fixture for the two-way branch sketches: the elbow fixture's forms and readers, with
// three connection ends, the shape's box map and a writer of the sketch for a person to look at.
// Header only, for the test executable.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow_test_fixture.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_point.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"

namespace mrx6::testing {

class BranchFigureTest : public ElbowFigureTest {
 protected:
  void Use_Shape(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots();
    Setu_Count = 3;
    Setu_Names = {"FG", "共板", "共板"};
    Heibei_Keisu = {1, 1, 1};
  }
  // Draw on the printed sheet of an item whose ends are all joined "FG" (the codes beside them are the
  // report run's short texts).
  void Print_Sheet() {
    Use_Print_Form();
    Print_F->Pic1.Cls();
    for (int e = 0; e < 3; ++e) {
      Print_Setu_Texts[static_cast<std::size_t>(e)][0] = "FG";
      Print_Setu_Texts[static_cast<std::size_t>(e)][1] = "端" + std::to_string(e + 1);
    }
  }
  // Fills the entry form's boxes of the given symbols, as a user who has typed them.
  static void Type(std::initializer_list<int> symbols) {
    for (int k : symbols) Input_F->Size[Slot(k)].Text = "1";
  }
  static bool Box_Shown(int symbol) { return Input_F->Size[Slot(symbol)].Visible; }
  static bool Has_Text(const std::string& text) { return Printed(text); }
  // The two ends of the arc drawn about a model centre, in model mm.
  static std::optional<std::pair<Figure_Point, Figure_Point>> Arc_Ends(Figure_Point c, double r) {
    const vb::CircleOp* op = Arc(c.x, c.y, r);
    if (!op || !op->start || !op->end) return std::nullopt;
    return std::pair{Figure_Point{c.x + r * std::cos(*op->start), c.y + r * std::sin(*op->start)},
                     Figure_Point{c.x + r * std::cos(*op->end), c.y + r * std::sin(*op->end)}};
  }
  static bool Near(Figure_Point p, Figure_Point q, double tol) {
    return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol;
  }
  // One S bend: the first arc leaves the straight at p, the second reaches the next straight at q, and
  // the two arcs join. An arc that stops a tenth of a degree short of 180 or 360 ends within
  // r·sin 0.1° (under 0.002·r) of its straight.
  static void Expect_S_Bend(Figure_Point c1, double r1, Figure_Point p, Figure_Point c2, double r2, Figure_Point q) {
    const auto e1 = Arc_Ends(c1, r1), e2 = Arc_Ends(c2, r2);
    ASSERT_TRUE(e1 && e2);
    const double tol = 0.002 * std::max(r1, r2);
    const bool p_first = Near(e1->first, p, tol);
    EXPECT_TRUE(p_first || Near(e1->second, p, tol));
    const bool q_first = Near(e2->first, q, tol);
    EXPECT_TRUE(q_first || Near(e2->second, q, tol));
    EXPECT_TRUE(Near(p_first ? e1->second : e1->first, q_first ? e2->second : e2->first, tol));
  }
  // The box of a symbol where the service puts it for a picture X and a height from the bottom.
  static void Expect_Box_At(int symbol, double X, double Y) {
    vb::TextBox& box = Input_F->Size[Slot(symbol)];
    const double left = box.Left, top = box.Top;
    EXPECT_TRUE(box.Visible);
    Pic_SizeBoxAbs(Slot(symbol), X, Y);
    EXPECT_EQ(box.Left, left);
    EXPECT_EQ(box.Top, top);
  }
  static bool Has_Dim_Line(double x1, double y1, double x2, double y2, double a_deg, double o) {
    // A picture-unit dimension line: the scaled points moved o picture units along the angle.
    const double dx = Mul_Cos(o, a_deg), dy = Mul_Sin(o, a_deg);
    for (const vb::LineOp& l : Lines())
      if (std::fabs(l.x1 - (PX(x1) + dx)) < 1e-6 && std::fabs(l.y1 - (PY(y1) - dy)) < 1e-6 &&
          std::fabs(l.x2 - (PX(x2) + dx)) < 1e-6 && std::fabs(l.y2 - (PY(y2) - dy)) < 1e-6)
        return true;
    return false;
  }
  // The sketch as SVG and PNG under the test output folder.
  static void Keep(const std::string& name) { Write(Target_Picture(), name); }
};

}  // namespace mrx6::testing
