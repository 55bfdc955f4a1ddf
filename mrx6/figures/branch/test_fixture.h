// A GoogleTest fixture for the two-way branch sketches: the elbow fixture's forms and readers, with
// three connection ends, the shape's box map and a writer of the sketch for a person to look at.
// Header only, for the test executable.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <string>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_point.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"

namespace mrx6::testing {

class BranchFigureTest : public ElbowFigureTest {
 protected:
  void Use_Shape(const char* shape) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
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
  // The pen code of a drawn op as the primitives set it: the width of a solid line, 6 for a dotted one.
  static int Pen(const vb::DrawOp& op) { return op.state.DrawStyle != 0 ? 6 : op.state.DrawWidth; }
  // The pen of the last line between two model points, drawn either way (an outline comes after a
  // dimension line drawn over it); nothing when there is none.
  static std::optional<int> Line_Pen(Figure_Point p, Figure_Point q) {
    std::optional<int> pen;
    auto at = [](double X, double Y, Figure_Point m) {
      return std::fabs(X - PX(m.x)) < 1e-6 && std::fabs(Y - PY(m.y)) < 1e-6;
    };
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if ((at(l->x1, l->y1, p) && at(l->x2, l->y2, q)) || (at(l->x1, l->y1, q) && at(l->x2, l->y2, p)))
          pen = Pen(op);
    return pen;
  }
  static const vb::DrawOp* Arc_Op(Figure_Point c, double r) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* a = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(a->x - PX(c.x)) < 1e-6 && std::fabs(a->y - PY(c.y)) < 1e-6 &&
            std::fabs(a->radius - Pic_Scale(r)) < 1e-6)
          return &op;
    return nullptr;
  }

  // The folds a leg turned out of the plan shows, by direction, inner corner code and end width
  // against its share (-1 narrower, 0 as wide, 1 wider): the pen of each item, 0 when not drawn.
  struct Fold_Row {
    const char* tate;
    double R;
    int cmp;
    int ic, hc, a1m, mc0, mc1, a1c0, ha0;  // inner fold, heel fold, a1-m, m-c0, m-c1, a1-c0, h-a0
  };
  static constexpr Fold_Row Fold_Rows[] = {
      {"立上げ", 150, -1, 2, 2, 0, 0, 0, 0, 2}, {"立上げ", 150, 0, 0, 0, 0, 0, 0, 2, 0},
      {"立上げ", 150, 1, 2, 0, 0, 0, 0, 0, 0},  {"立上げ", 0, -1, 0, 2, 2, 2, 1, 0, 2},
      {"立上げ", 0, 0, 0, 0, 0, 0, 0, 2, 0},    {"立上げ", 0, 1, 0, 0, 2, 0, 0, 0, 0},
      {"立上げ", 1, -1, 0, 2, 0, 0, 0, 2, 2},   {"立上げ", 1, 0, 0, 0, 0, 0, 0, 2, 0},
      {"立上げ", 1, 1, 0, 0, 0, 0, 0, 2, 0},    {"立下げ", 150, -1, 6, 2, 0, 0, 0, 0, 2},
      {"立下げ", 150, 0, 0, 0, 0, 0, 0, 2, 0},  {"立下げ", 150, 1, 2, 2, 0, 0, 0, 0, 2},
      {"立下げ", 0, -1, 0, 2, 6, 6, 6, 0, 2},   {"立下げ", 0, 0, 0, 0, 0, 0, 0, 2, 0},
      {"立下げ", 0, 1, 0, 2, 2, 2, 1, 0, 2},    {"立下げ", 1, -1, 0, 2, 0, 0, 0, 6, 2},
      {"立下げ", 1, 0, 0, 0, 0, 0, 0, 2, 0},    {"立下げ", 1, 1, 0, 2, 0, 0, 0, 2, 2},
  };
  // Where the turned leg stands: a0-a1 its inner side at the main end, c0..c3 its end, ic and hc the
  // fold centres, h the foot of the heel fold, m the middle of a square corner's fold, r the fold
  // radius; `low`: the folds of a wider end sweep 0-90 (else 90-180, and the reverse for a narrower
  // end); the pen of c3-c2 when the leg goes down.
  struct Turned_Place {
    Figure_Point a0, a1, c0, c1, c2, c3, ic, hc, h, m;
    double r = 0;
    bool low = true;
    int c3c2_down = 2;
  };
  static void Expect_Line_Pen(Figure_Point p, Figure_Point q, int pen, const char* what) {
    const std::optional<int> got = Line_Pen(p, q);
    if (pen == 0)
      EXPECT_FALSE(got.has_value()) << what;
    else
      EXPECT_EQ(got.value_or(0), pen) << what;
  }
  static void Expect_Turned_Leg(const Fold_Row& r, const Turned_Place& t) {
    auto expect_arc = [&](Figure_Point c, int pen, const char* what) {
      const vb::DrawOp* op = r.cmp == 0 ? nullptr : Arc_Op(c, t.r);
      if (pen == 0) {
        EXPECT_EQ(op, nullptr) << what;
        return;
      }
      ASSERT_NE(op, nullptr) << what;
      EXPECT_EQ(Pen(*op), pen) << what;
      const auto& arc = std::get<vb::CircleOp>(op->op);
      const bool low = (r.cmp > 0) == t.low;
      EXPECT_NEAR(*arc.start, Deg_Rad(low ? 0 : 90), 1e-12) << what;
      EXPECT_NEAR(*arc.end, Deg_Rad(low ? 90 : 180), 1e-12) << what;
    };
    expect_arc(t.ic, r.ic, "inner fold");
    expect_arc(t.hc, r.hc, "heel fold");
    if (r.cmp != 0) {  // an end as wide as its share puts m on c0
      Expect_Line_Pen(t.a1, t.m, r.a1m, "a1-m");
      Expect_Line_Pen(t.m, t.c0, r.mc0, "m-c0");
      Expect_Line_Pen(t.m, t.c1, r.mc1, "m-c1");
    }
    Expect_Line_Pen(t.a1, t.c0, r.a1c0, "a1-c0");
    Expect_Line_Pen(t.h, t.a0, r.ha0, "h-a0");
    // The end rectangle: seen from above going up; going down its lower edge and diagonals are
    // hidden, and the outer edge where the end is narrower than its share.
    const bool up = r.tate == std::string("立上げ");
    Expect_Line_Pen(t.c0, t.c1, up ? 2 : r.cmp < 0 ? 6 : 2, "c0-c1");
    Expect_Line_Pen(t.c1, t.c2, 2, "c1-c2");
    Expect_Line_Pen(t.c0, t.c3, up ? 2 : 6, "c0-c3");
    Expect_Line_Pen(t.c3, t.c2, up ? 2 : t.c3c2_down, "c3-c2");
    Expect_Line_Pen(t.c0, t.c2, up ? 1 : 6, "diagonal c0-c2");
    Expect_Line_Pen(t.c1, t.c3, up ? 1 : 6, "diagonal c1-c3");
    Expect_Line_Pen(t.a0, t.a1, 2, "a0-a1");  // of no length for a square or diagonal corner
  }
  // The sketch as SVG and PNG under the test output folder.
  static void Keep(const std::string& name) { Write(Target_Picture(), name); }
};

}  // namespace mrx6::testing
