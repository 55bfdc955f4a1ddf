// A fixture for the round branch sketches: the elbow fixture's entry form and printed sheet, the shape's
// size map, readers of the display list in model millimetres within a tolerance, and the fitter's check
// of a meeting curve: each station that meets the main pipe is a point of both cylinders. Header only,
// for the figures' tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {

class RoundBranchFigureTest : public ElbowFigureTest {
 protected:
  void SetUp() override {
    ElbowFigureTest::SetUp();
    Size_Entered = -1;
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
  }
  static vb::TextBox& Box(int sym) { return Input_F->Size[static_cast<std::size_t>(Slot(sym))]; }
  static double MX(double X) { return (X - Figure_Origin_X) / Pic_Scale(1); }
  static double MY(double Y) { return (Figure_Origin_Y - Y) / Pic_Scale(1); }
  // A line between two model points (either way round), within tol mm, in the current origin.
  static const vb::DrawOp* Line_Near(Round_Pt a, Round_Pt b, double tol = 1e-3) {
    const auto near = [tol](double X, double Y, Round_Pt p) {
      return std::fabs(MX(X) - p.x) < tol && std::fabs(MY(Y) - p.y) < tol;
    };
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if ((near(l->x1, l->y1, a) && near(l->x2, l->y2, b)) || (near(l->x1, l->y1, b) && near(l->x2, l->y2, a)))
          return &op;
    return nullptr;
  }
  static bool Has(Round_Pt a, Round_Pt b, double tol = 1e-3) { return Line_Near(a, b, tol) != nullptr; }
  // Whether any line ends at the model point.
  static bool Touches(Round_Pt p, double tol = 1e-3) {
    for (const vb::LineOp& l : Lines())
      for (auto [X, Y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
        if (std::fabs(MX(X) - p.x) < tol && std::fabs(MY(Y) - p.y) < tol) return true;
    return false;
  }
  // The drawn curve: its 12 segments, the last to the far foot when the axis stands nearer than the main axis.
  static void Expect_Curve_Drawn(const Round_Branch_Curve& c, double F, double r1, Round_Pt far_foot) {
    for (std::size_t k = 0; k + 1 < c.Points.size(); ++k) {
      const Round_Pt to = k + 2 == c.Points.size() && F < r1 ? far_foot : c.Points[k + 1];
      EXPECT_TRUE(Has(c.Points[k], to)) << "segment " << k + 1;
    }
  }
  // Lines drawn with the dotted pen of the extension lines.
  static int Dotted_Lines() {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::LineOp>(op.op) && op.state.DrawStyle == 2) ++n;
    return n;
  }
  static void Expect_Finite() {
    for (const vb::DrawOp& op : Ops()) {
      if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
        EXPECT_TRUE(std::isfinite(l->x1) && std::isfinite(l->y1) && std::isfinite(l->x2) && std::isfinite(l->y2));
      }
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
        EXPECT_TRUE(std::isfinite(c->x) && std::isfinite(c->y) && std::isfinite(c->radius));
      }
    }
    EXPECT_TRUE(std::isfinite(Item_Area));
  }
  static std::string Area_Shown() { return Input_F->LB_Heibei.Caption.get(); }
};

// A branch of radius r, its axis F across a main pipe of radius r1, through the side-view point `axis` at
// the angle θ (a lower branch: downwards). Each station whose generator meets the main pipe (not one
// beyond its axis, which the sketch lays on the top or bottom line) is, in three dimensions (x, across,
// height), a point of the main cylinder and of the branch cylinder.
inline int Expect_On_Both_Cylinders(const Round_Branch_Curve& c, double F, double r, double r1, Round_Pt axis,
                                    double theta, Station_Surface surface) {
  const double rad = theta * M_PI / 180;
  const double dx = std::cos(rad), dy = surface == Station_Surface::Upper ? std::sin(rad) : -std::sin(rad);
  int checked = 0;
  for (std::size_t k = 1; k < c.Points.size(); ++k) {
    const double across = Round_Station_Across(F, r, c.Stations[k]);
    if (across > r1 || across < 0) continue;
    const Round_Pt p = c.Points[k];
    SCOPED_TRACE("station " + std::to_string(k + 1));
    EXPECT_NEAR(std::hypot(across - r1, p.y - r1), r1, 1e-9);
    const double side = (p.x - axis.x) * dy - (p.y - axis.y) * dx;  // off the axis in the side view
    EXPECT_NEAR(std::hypot(side, across - F), r, 1e-9);
    ++checked;
  }
  return checked;
}

}  // namespace mrx6::testing
