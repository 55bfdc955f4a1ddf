// A GoogleTest fixture for the beam wrap sketches: the elbow fixture's entry form and printed sheet, the
// elevation's origin, and the shop's check that every arc of an outline runs on from the straight (or
// arc) beside it. Header only, for the test executable.
#pragma once
#include <cmath>
#include <vector>

#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6::testing {

inline double Dist(Figure_Point p, Figure_Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

class BeamWrapFigureTest : public ElbowFigureTest {
 protected:
  // The elevation's origin of the wraps: (1000, 600) from the entry form's base, or the printed sheet's.
  void Main_Origin() {
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 1000;
      Figure_Origin_Y = Figure_Base_Y + 600;
    }
  }
  static Figure_Point Model(double X, double Y) {
    return {(X - Figure_Origin_X) / Pic_Scale(1), (Figure_Origin_Y - Y) / Pic_Scale(1)};
  }
  // Every arc of the elevation: each end away from the end faces (and from the `loose` points the shape
  // leaves open) lies on the end of a straight or of the next arc, within `at`, and runs on along it: the
  // straight square to the radius, the next arc's radius in line with its own (within `square`).
  struct Arc_End {
    Figure_Point centre, e;
    double r;
  };
  void Expect_Arcs_Meet_Their_Straights(double L, double at, double square,
                                        const std::vector<Figure_Point>& loose = {}) {
    Main_Origin();
    const std::vector<vb::LineOp> lines = Lines();
    std::vector<Arc_End> ends;
    for (const vb::DrawOp& op : Ops()) {
      const auto* c = std::get_if<vb::CircleOp>(&op.op);
      if (c == nullptr || !c->start || !c->end) continue;
      const Figure_Point centre = Model(c->x, c->y);
      const double r = c->radius / Pic_Scale(1);
      for (double a : {*c->start, *c->end})
        ends.push_back({centre, {centre.x + r * std::cos(a), centre.y + r * std::sin(a)}, r});
    }
    for (const Arc_End& end : ends) {
      const Figure_Point centre = end.centre, e = end.e;
      const double r = end.r;
      {
        if (std::fabs(e.x) < 1e-6 || std::fabs(e.x - L) < 1e-6) continue;  // on an end face
        bool is_loose = false;
        for (const Figure_Point& p : loose) is_loose = is_loose || Dist(p, e) < 1e-6;
        if (is_loose) continue;
        SCOPED_TRACE(::testing::Message() << "arc about (" << centre.x << ", " << centre.y << ") r " << r
                                          << " end (" << e.x << ", " << e.y << ")");
        int met = 0;
        for (const vb::LineOp& l : lines) {
          const Figure_Point p = Model(l.x1, l.y1), q = Model(l.x2, l.y2);
          const double len = Dist(p, q);
          if (len < 1e-3) continue;
          for (const Figure_Point& tip : {p, q}) {
            if (Dist(tip, e) > at) continue;
            ++met;
            EXPECT_NEAR(((q.x - p.x) * (e.x - centre.x) + (q.y - p.y) * (e.y - centre.y)) / (len * r), 0, square);
          }
        }
        for (const Arc_End& other : ends) {
          if (&other == &end || Dist(other.e, e) > at || Dist(other.centre, centre) < 1e-9) continue;
          ++met;
          const double cross = (e.x - centre.x) * (e.y - other.centre.y) - (e.y - centre.y) * (e.x - other.centre.x);
          EXPECT_NEAR(cross / (r * other.r), 0, square);
        }
        EXPECT_GT(met, 0);
      }
    }
  }
};

}  // namespace mrx6::testing
