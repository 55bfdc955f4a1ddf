// The plate of the sloped hopper, the angle hopper and the sloped S pipe as one contour: up the left long
// side from the end-1 corner, across the end-2 connection edge, down the right long side and back across
// the end-1 connection edge. A long side is a run of edges (straights beside the joints, the slope, the
// arcs of an S), each with its own cut kinds and corner angles; a straight whose ear is dropped is a plain
// move without seam allowance. The same contour without allowances goes into the shape-point list with
// the lines across the plate at the bends and the ends, and moves around the two joint straights; the
// plate's sheet area is its polygon with the arcs' segments and the two joint strips.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

inline const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ", Seam_Double = "ﾊｾﾞﾀﾞﾌﾞﾙ";

struct Slope_Edge {
  double dx = 0, dy = 0;  // the edge's vector (an arc's chord)
  std::string cut_s, cut_e;
  double length = 0;      // the seam length booked for the edge
  double angle1 = 180, angle2 = 180;  // the corner angles at its start and its end
  bool plain = false;     // no seam: the ear is dropped at this end
  // An arc: the centre relative to the edge's start, its turning sense ("2" counter-clockwise, "3"
  // clockwise), radius and centre angle for its segment, which the area adds (+1) or takes off (-1).
  bool arc = false;
  double cx = 0, cy = 0, radius = 0, centre_angle = 0;
  std::string dir;
  int segment = 0;
  // A move of the seam line alone before the edge, where the plate's edge turns at a corner without a cut:
  // the allowance of the edge before and of this one stand square to their own directions, and the move
  // joins the one seam line to the other. None where the edges meet tangentially.
  double join_x = 0, join_y = 0;
  // A line across the plate drawn from the edge's end (a bend line at a straight's junction), or none.
  double across_x = 0, across_y = 0;
  bool across = false;
};

struct Slope_Plate {
  int16_t area_index = 0;
  std::string seam;
  double start_x = 0, kei_start_x = 0;  // where the outline and the shape points start
  std::vector<Slope_Edge> left, right;  // the right side in outline order, from end 2 down to end 1
  // The end-2 edge: its vector, the tab's direction, the side angles and corner cuts, its length; the
  // joint straight's step square to it (drawn as lines when the straight is 0 and joint_lines_at_zero).
  double end2_x = 0, end2_y = 0, end2_direction = 90, end2_angle1 = 0, end2_angle2 = 0, end2_length = 0;
  std::string q3, q4;
  double joint2_x = 0, joint2_y = 0;
  // The end-1 edge (-w1, 0), tab towards -y.
  double end1_angle1 = 0, end1_angle2 = 0, w1 = 0;
  std::string q1, q2;
  double T1 = 0, T2 = 0;  // the joint straights of ends 1 and 2
  int16_t N1 = 1, N2 = 2;
  bool joint_lines_at_zero = false;
};

// Writes the plate into the four lists of the open part and its area into Plate_Area(area_index); returns
// the area (m²).
double Slope_Plate_Write(const Slope_Plate& p);

// The corner points of a plate's contour without allowances, from the start point: after each left edge,
// the end-2 edge, each right edge and the end-1 edge.
std::vector<std::pair<double, double>> Slope_Plate_Points(const Slope_Plate& p);

// The four-sided plate of the sloped shapes: each long side a straight E1 beside the end-1 joint, a slope
// and a straight E2 beside the end-2 joint (a straight of 0 left out). For each long side u is its offset
// across the plate along the slope (its sign decides where the slope turns in and which end takes the
// slanted cut), v a second value that only decides whether the side bends at its junctions, (sx, sy) the
// slope's vector, len its true length and tau its angle from the length direction.
struct Slope_Side {
  double u = 0, v = 0, sx = 0, sy = 0, len = 0, tau = 0;
};
struct Slope_Scheme {
  int16_t area_index = 0;
  std::string seam, C;  // the seam kind and its default end cut
  double Z = 0;         // its allowance
  int16_t F1 = 0, F2 = 0;  // -1 where the ear is dropped at end 1 or 2
  double E1 = 0, E2 = 0;
  double e2x = 0, e2y = 0;  // the left side's end-2 straight (the right one runs back along it)
  double w1 = 0, w2 = 0, ex = 0, ey = 0, end2_direction = 90;  // the end edges and the end-2 vector
  double T1 = 0, T2 = 0, jx = 0, jy = 0;  // the joint straights, end 2's step square to its edge
  Slope_Side L, R;
};
// The cut kinds into Edge_Cut4 (c1 … c12), the corner angles, the corner cuts of the end edges, the plain
// straights where an ear is dropped; then the plate written. Returns the plate as written.
Slope_Plate Slope_Scheme_Write(const Slope_Scheme& s);

}  // namespace mrx6
