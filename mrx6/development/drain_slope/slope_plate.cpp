#include "mrx6/development/drain_slope/slope_plate.h"

#include <cmath>
#include <utility>
#include <vector>

#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"

namespace mrx6 {

namespace {

void Outline_Edge(const Slope_Edge& e, const std::string& seam) {
  Edge_Angle1 = e.angle1;
  Edge_Angle2 = e.angle2;
  if (e.join_x != 0 || e.join_y != 0) Outline_Add(e.join_x, e.join_y, 0);
  if (e.arc) {
    Haze_Arc(e.cx, e.cy, e.dx, e.dy, e.cut_s, e.cut_e, e.dir, 0, e.centre_angle);
  } else if (e.plain) {
    Outline_Add(e.dx, e.dy, 0);
  } else {
    Haze_Edge(e.dx, e.dy, e.cut_s, e.cut_e, seam, e.length);
  }
}

void Kei_Edge(const Slope_Edge& e) {
  if (e.arc) {
    Arc_Edge(e.cx, e.cy, e.dx, e.dy, e.dir);
  } else {
    Kei_Move(e.dx, e.dy);
  }
  if (e.across) {
    Kei_Move(e.across_x, e.across_y);
    Kei_Line(-e.across_x, -e.across_y);
  }
}

// Three steps around a joint straight: out square to the end edge, along it, back; moves, or lines where
// the straight is 0 and the plate draws them.
void Joint_Steps(double jx, double jy, double ex, double ey, bool lines) {
  const auto step = [lines](double x, double y) { lines ? Kei_Line(x, y) : Kei_Move(x, y); };
  step(jx, jy);
  step(ex, ey);
  step(-jx, -jy);
}

}  // namespace

double Slope_Plate_Write(const Slope_Plate& p) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, p.start_x, 0});
  for (const Slope_Edge& e : p.left) Outline_Edge(e, p.seam);
  Setu_Edge(p.end2_direction, p.N2, p.seam, p.end2_angle1, p.end2_angle2, p.q3, p.q4, p.end2_length);
  for (const Slope_Edge& e : p.right) Outline_Edge(e, p.seam);
  Setu_Edge(270, p.N1, p.seam, p.end1_angle1, p.end1_angle2, p.q1, p.q2, p.w1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, p.kei_start_x, 0});
  for (const Slope_Edge& e : p.left) Kei_Edge(e);
  Kei_Move(p.end2_x, p.end2_y);
  Kei_Line(-p.end2_x, -p.end2_y);
  Joint_Steps(p.joint2_x, p.joint2_y, p.end2_x, p.end2_y, p.joint_lines_at_zero && p.T2 == 0);
  for (const Slope_Edge& e : p.right) Kei_Edge(e);
  Kei_Move(-p.w1, 0);
  Kei_Line(p.w1, 0);
  Joint_Steps(0, -p.T1, -p.w1, 0, p.joint_lines_at_zero && p.T1 == 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Blank_Add(1);
  Ori_Blank_Add(1);

  std::vector<std::pair<double, double>> inc;
  double segments = 0;
  const auto add = [&](const Slope_Edge& e) {
    inc.emplace_back(e.dx, e.dy);
    if (e.arc && e.segment != 0 && e.radius > 0)
      segments += e.segment * Dev4_Segment_Area(e.radius, e.centre_angle, std::fabs(e.dx), std::fabs(e.dy));
  };
  for (const Slope_Edge& e : p.left) add(e);
  inc.emplace_back(p.end2_x, p.end2_y);
  for (const Slope_Edge& e : p.right) add(e);
  inc.emplace_back(-p.w1, 0);
  const double area = Dev4_Polygon_Area(inc) + segments + (p.end2_length * p.T2 + p.w1 * p.T1) / 1000000;
  Plate_Area(p.area_index) = area;
  return area;
}

std::vector<std::pair<double, double>> Slope_Plate_Points(const Slope_Plate& p) {
  std::vector<std::pair<double, double>> pts{{0, 0}};
  const auto step = [&](double dx, double dy) { pts.emplace_back(pts.back().first + dx, pts.back().second + dy); };
  for (const Slope_Edge& e : p.left) step(e.dx, e.dy);
  step(p.end2_x, p.end2_y);
  for (const Slope_Edge& e : p.right) step(e.dx, e.dy);
  step(-p.w1, 0);
  return pts;
}

}  // namespace mrx6

namespace mrx6 {

namespace {

// The cut at a junction of a straight and the slope, at the slope's end-1 corner and at its end-2 corner.
std::string J(const Slope_Side& s) { return s.u != 0 || s.v != 0 ? Tuma_Cut_Slope : Tuma_Cut_None; }
std::string U(const Slope_Side& s, const std::string& C) {
  if (s.u > 0) return Tuma_Cut_Skew;
  if (s.u < 0) return C;
  return s.v != 0 ? C : Tuma_Cut_None;
}
std::string V(const Slope_Side& s, const std::string& C) {
  if (s.u > 0) return C;
  if (s.u < 0) return Tuma_Cut_Skew;
  return s.v != 0 ? C : Tuma_Cut_None;
}

}  // namespace

Slope_Plate Slope_Scheme_Write(const Slope_Scheme& s) {
  Edge_CutKind_Clear4();
  auto& c = Dev4.Edge_Cut4;  // c[0] … c[11] are c1 … c12
  const std::string& None = Tuma_Cut_None;
  if (s.E1 > 0) {
    c[0] = None, c[1] = c[2] = J(s.L), c[11] = None, c[9] = c[10] = J(s.R);
  } else {
    c[2] = U(s.L, s.C), c[9] = U(s.R, s.C);
  }
  if (s.E2 > 0) {
    c[5] = None, c[3] = c[4] = J(s.L), c[6] = None, c[7] = c[8] = J(s.R);
  } else {
    c[3] = V(s.L, s.C), c[8] = V(s.R, s.C);
  }
  // A straight whose ear is dropped is drawn plain, on the plate's edge, as the connection edge beside it
  // ends there square. A slope joining it in line ("カットなし") would start on its flap line instead and
  // leave the outline open by the allowance: it steps out square from the straight's end.
  const auto square_beside_plain = [&](bool plain, std::size_t k) {
    if (plain && c[k] == None) c[k] = Tuma_Cut_Square;
  };
  square_beside_plain(s.E1 > 0 && s.F1 == -1, 2);
  square_beside_plain(s.E1 > 0 && s.F1 == -1, 9);
  square_beside_plain(s.E2 > 0 && s.F2 == -1, 3);
  square_beside_plain(s.E2 > 0 && s.F2 == -1, 8);

  // A slope bends by its angle at its end-2 corner when it turns out (u >= 0), at its end-1 corner when it
  // turns in; a straight takes the same bend where it meets the slope.
  const auto end2_bend = [](const Slope_Side& d) { return d.u >= 0 ? 180 - d.tau : 180; };
  const auto end1_bend = [](const Slope_Side& d) { return d.u < 0 ? 180 - d.tau : 180; };

  Slope_Plate p;
  p.area_index = s.area_index;
  p.seam = s.seam;
  p.T1 = s.T1, p.T2 = s.T2;
  p.N1 = Dev4.SetuNo_A, p.N2 = Dev4.SetuNo_B;
  const auto straight = [&](double dx, double dy, int k, double a1, double a2, int16_t flag, double len) {
    Slope_Edge e;
    e.dx = dx, e.dy = dy, e.cut_s = c[static_cast<std::size_t>(k)], e.cut_e = c[static_cast<std::size_t>(k + 1)];
    e.length = len, e.angle1 = a1, e.angle2 = a2, e.plain = flag == -1;
    return e;
  };
  if (s.E1 > 0) {
    Slope_Edge e = straight(0, s.E1, 0, 180, end1_bend(s.L), s.F1, s.E1);
    e.across = true, e.across_x = s.w1, e.across_y = 0;
    p.left.push_back(e);
  }
  {
    Slope_Edge e = straight(s.L.sx, s.L.sy, 2, end1_bend(s.L), end2_bend(s.L), 0, s.L.len);
    if (s.E2 > 0) e.across = true, e.across_x = s.ex, e.across_y = s.ey;
    p.left.push_back(e);
  }
  if (s.E2 > 0) p.left.push_back(straight(s.e2x, s.e2y, 4, end2_bend(s.L), 180, s.F2, s.E2));
  if (s.E2 > 0) p.right.push_back(straight(-s.e2x, -s.e2y, 6, 180, end2_bend(s.R), s.F2, s.E2));
  p.right.push_back(straight(s.R.sx, s.R.sy, 8, end2_bend(s.R), end1_bend(s.R), 0, s.R.len));
  if (s.E1 > 0) p.right.push_back(straight(0, -s.E1, 10, end1_bend(s.R), 180, s.F1, s.E1));

  p.q3 = s.E2 > 0 ? c[5] : c[3];
  p.q4 = s.E2 > 0 ? c[6] : c[8];
  if (s.F2 == -1) p.q3 = p.q4 = Tuma_Cut_Square;
  p.q1 = s.E1 > 0 ? c[11] : c[9];
  p.q2 = s.E1 > 0 ? c[0] : c[2];
  if (s.F1 == -1) p.q1 = p.q2 = Tuma_Cut_Square;
  p.end2_x = s.ex, p.end2_y = s.ey, p.end2_direction = s.end2_direction, p.end2_length = s.w2;
  // A connection edge meets a sloped side at the side's angle; where a straight stands between them the
  // corner is square.
  p.end2_angle1 = s.E2 == 0 && s.L.u > 0 ? s.L.tau : 0;
  p.end2_angle2 = s.E2 == 0 && s.R.u > 0 ? s.R.tau : 0;
  p.joint2_x = s.jx, p.joint2_y = s.jy;
  p.w1 = s.w1;
  p.end1_angle1 = s.E1 == 0 && s.R.u < 0 ? s.R.tau : 0;
  p.end1_angle2 = s.E1 == 0 && s.L.u < 0 ? s.L.tau : 0;
  p.start_x = s.L.u < 0 ? std::fabs(s.L.u) : 0;
  // The outline starts on the seam line where the end-1 corner is not cut, on the plate's corner where it
  // is: the shape points start that far in, past a turned-in left side.
  p.kei_start_x = (s.L.u < 0 ? std::fabs(s.L.u) : 0) + (p.q2 == None ? s.Z : 0);
  Slope_Plate_Write(p);
  return p;
}

}  // namespace mrx6
