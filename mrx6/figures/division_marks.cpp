#include "mrx6/figures/division_marks.h"

#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/figure_primitives.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t Joint_Pen = 2;
constexpr int16_t Guide_Pen = 6;
constexpr int16_t Reinforcement_Pen = 12;
constexpr double Offset = 20;
constexpr double Guide_Inset = 50;

using vb::Point2;

// The unit vector at `angle`, exact along the axes.
Point2 Dir(double angle) { return {Cos_Deg(angle), Sin_Deg(angle)}; }

void Line(Point2 p, Point2 q, int16_t pen) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

// A division line with its direction u (from P1 towards P2) and its normal n.
struct Frame {
  Point2 P1, P2, u, n;
};
// The frame of a line whose direction is `angle`.
Frame Along(Point2 p1, Point2 p2, double angle) { return {p1, p2, Dir(angle), Dir(angle + 90)}; }

void Bracket(const Frame& f) {
  const Point2 P3 = f.P1 + Offset * f.n, P4 = f.P2 + Offset * f.n;
  const Point2 P5 = P3 - Offset * f.u, P6 = P4 + Offset * f.u;
  Line(f.P1, f.P2, Reinforcement_Pen);
  Line(f.P1, P3, Reinforcement_Pen);
  Line(f.P2, P4, Reinforcement_Pen);
  Line(P5, P6, Reinforcement_Pen);
}

// The FG band: a rectangle 40 wide centred on the line and the line carried 20 past both ends.
void Band(const Frame& f) {
  const Point2 B1 = f.P1 + Offset * f.n, B2 = f.P2 + Offset * f.n;
  const Point2 B3 = f.P1 - Offset * f.n, B4 = f.P2 - Offset * f.n;
  Line(B1, B2, Joint_Pen);
  Line(B3, B4, Joint_Pen);
  Line(B1, B3, Joint_Pen);
  Line(B2, B4, Joint_Pen);
  Line(f.P1 - Offset * f.u, f.P2 + Offset * f.u, Joint_Pen);
}

// The 共板 bar: the line carried 20 past both ends, with a cross bar 40 long at each end.
void Bar(const Frame& f) {
  const Point2 E1 = f.P1 - Offset * f.u, E2 = f.P2 + Offset * f.u;
  Line(E1, E2, Joint_Pen);
  Line(E1 + Offset * f.n, E1 - Offset * f.n, Joint_Pen);
  Line(E2 + Offset * f.n, E2 - Offset * f.n, Joint_Pen);
}

// The angle a straight division mark is built for: a split S-pipe drawn to the right is mirrored, and
// one drawn with no direction has none (no mark); `mirror_wrap` mirrors the 共板 bar of a split wrap.
bool LR_Angle(double a, bool mirror_wrap, double& built) {
  built = a;
  const Family_Shape& rows = Family_Rows_Of(Shape_Name);
  if (rows.marks_by_s_direction) {
    if (Muki_LR3 == "右") {
      built = -a;
    } else if (Muki_LR3 != "左") {
      return false;
    }
  }
  if (mirror_wrap && rows.mirrored_division_bar) built = -a;
  return true;
}

// The wrap's mark is built on the normal: n = dir(θ), u = dir(θ - 90), θ = a for side 2 and -a for
// side 1. No frame for a side other than 1 or 2 or a normal beyond 90.
bool Hari_Frame(double x1, double y1, double x2, double y2, double a, int16_t side, Frame& f) {
  if (a > 90 || (side != 1 && side != 2)) return false;
  const double t = side == 2 ? a : -a;
  f = {{x1, y1}, {x2, y2}, Dir(t - 90), Dir(t)};
  return true;
}

Frame Radial(double cx, double cy, double r, double a, double len) {
  const Point2 c{cx, cy}, u = Dir(a);
  const Point2 p1 = c + r * u;
  return Along(p1, p1 + len * u, a);
}

// How far the width label of an elbow's division stands off the outer end of the mark, by the side the
// elbow turns to and, for a right-hand elbow, by the size of the drawing.
struct Label_Band {
  double up_to;  // Scale_BaseSize at most this
  double dx;
};
constexpr Label_Band Right_Label_Bands[] = {{500, -50}, {750, -100}, {1100, -200}, {1500, -250}};
constexpr double Right_Label_Beyond = -400;

bool Label_Offset(double& dx, double& dy) {
  if (Family_Rows_Of(Shape_Name).tapered_division_label) {
    dy = 100;
    if (Muki_LR == "左") {
      dx = 100;
    } else if (Muki_LR == "右") {
      dx = -200;
    } else {
      return false;
    }
    return true;
  }
  dy = 50;
  dx = 0;
  if (Muki_LR == "左") {
    dx = 50;
  } else if (Muki_LR == "右") {
    dx = Right_Label_Beyond;
    for (const Label_Band& b : Right_Label_Bands) {
      if (Scale_BaseSize <= b.up_to) {
        dx = b.dx;
        break;
      }
    }
  }
  return true;
}

void Width_Label(const Frame& f, double w) {
  if (Input_Form_Name == "Input_Blk_K_F" || Print_Mode == vb::Text_True) return;
  double dx = 0, dy = 0;
  if (!Label_Offset(dx, dy)) return;
  const Point2 E2 = f.P2 + Offset * f.u;
  Pic_Text(E2.x + dx, E2.y + dy, vb::Str(vb::Int(w)));
}

}  // namespace

void Bunkatu_Mark(double x1, double y1, double x2, double y2, double a) { Bracket(Along({x1, y1}, {x2, y2}, a)); }

void Bunkatu_Mark_R(double cx, double cy, double r, double a, double len) { Bracket(Radial(cx, cy, r, a, len)); }

void Bunkatu_Mark_LR(double x1, double y1, double x2, double y2, double a, int16_t code) {
  if (code == 2) {
    Bunkatu_Mark_LR_FG(x1, y1, x2, y2, a);
  } else if (code == 1) {
    Bunkatu_Mark_LR_TFD(x1, y1, x2, y2, a);
  }
}

void Bunkatu_Mark_LR_FG(double x1, double y1, double x2, double y2, double a) {
  double built = a;
  if (LR_Angle(a, false, built)) Band(Along({x1, y1}, {x2, y2}, built));
}

void Bunkatu_Mark_LR_TFD(double x1, double y1, double x2, double y2, double a) {
  double built = a;
  if (LR_Angle(a, true, built)) Bar(Along({x1, y1}, {x2, y2}, built));
}

void Bunkatu_Mark_Erubo(double cx, double cy, double r, double a, double w, int16_t code) {
  if (code == 2) {
    Bunkatu_Mark_Erubo_FG(cx, cy, r, a, w);
  } else if (code == 1) {
    Bunkatu_Mark_Erubo_TFD(cx, cy, r, a, w);
  }
}

void Bunkatu_Mark_Erubo_FG(double cx, double cy, double r, double a, double w) {
  const Frame f = Radial(cx, cy, r, a, w);
  Band(f);
  Width_Label(f, w);
}

void Bunkatu_Mark_Erubo_TFD(double cx, double cy, double r, double a, double w) {
  const Frame f = Radial(cx, cy, r, a, w);
  Bar(f);
  Width_Label(f, w);
}

void Bunkatu_Mark_Hari(double x1, double y1, double x2, double y2, double a, int16_t code, int16_t side) {
  if (code == 2) {
    Bunkatu_Mark_Hari_FG(x1, y1, x2, y2, a, side);
  } else if (code == 1) {
    Bunkatu_Mark_Hari_TFD(x1, y1, x2, y2, a, side);
  }
}

void Bunkatu_Mark_Hari_FG(double x1, double y1, double x2, double y2, double a, int16_t side) {
  Frame f;
  if (Hari_Frame(x1, y1, x2, y2, a, side, f)) Band(f);
}

void Bunkatu_Mark_Hari_TFD(double x1, double y1, double x2, double y2, double a, int16_t side) {
  Frame f;
  if (Hari_Frame(x1, y1, x2, y2, a, side, f)) Bar(f);
}

void Bunkatu_Mark_Edge(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) {
    Guide_Len = 0;
    return;
  }
  // The length of the edge whichever way it is drawn, level and upright edges included.
  Guide_Len = vb::CLng(length);
  const Point2 u{dx / length, dy / length};  // from P1 towards P2
  // The band's sides follow the edge's slope, the same whichever way the edge is drawn: the normal of
  // the slope angle (-90° to 90°) turned a quarter to the left.
  const double sign = dx < 0 ? -1 : 1;
  const Point2 n{-sign * dy / length, sign * dx / length};
  const Point2 Q1 = Point2{x1, y1} + Guide_Inset * u, Q2 = Point2{x2, y2} - Guide_Inset * u;
  Line(Q1 + Offset * n, Q2 + Offset * n, Guide_Pen);
  Line(Q1 - Offset * n, Q2 - Offset * n, Guide_Pen);
  Line(Q1 + Offset * n, Q1 - Offset * n, Guide_Pen);
  Line(Q2 + Offset * n, Q2 - Offset * n, Guide_Pen);
}

}  // namespace mrx6
