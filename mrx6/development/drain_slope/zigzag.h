// A strip between two curved edges that do not lie in one plane (the leaning side plate of a sloped
// elbow, the warped plates of the sloped hopper and S pipe) is laid flat as a zigzag of triangles: each
// rung joins a point of one edge to the point of the other edge across from it, each diagonal joins a
// point of the second edge to the next point of the first. Every triangle is laid with its true side
// lengths, so each developed edge segment, rung and diagonal is as long as in the duct.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/geometry/point2.h"
#include "platform/geometry/point3.h"

namespace mrx6 {

using Zigzag_Point = vb::Point2;

// The true lengths of a strip of m panels between the chains P (first edge) and Q (second edge), both
// of m + 1 points numbered from the start of the strip: P_Seg[k] = |P(k+1) - P(k)|, Q_Seg[k] =
// |Q(k+1) - Q(k)|, Diag[k] = |Q(k+1) - P(k)| (k < m) and Rung[k] = |Q(k) - P(k)| (k <= m).
struct Zigzag_Lengths {
  std::vector<double> P_Seg, Q_Seg, Diag, Rung;
};

// The lengths from the two chains of 3D points (chords between the points); a chain whose segments
// follow a curve may put its own path lengths into P_Seg and Q_Seg afterwards.
using Zigzag_Point3 = vb::Point3;
Zigzag_Lengths Zigzag_Lengths_Of(const std::vector<Zigzag_Point3>& P, const std::vector<Zigzag_Point3>& Q);

// The developed chains: P(0) at the origin, Q(0) at (Rung[0], 0); then for each panel Q(k+1) on the
// circle Diag[k] about P(k) and Q_Seg[k] about Q(k), and P(k+1) on the circle P_Seg[k] about P(k) and
// Rung[k+1] about Q(k+1), each time the intersection on the left of the line from the first centre to
// the second, so the strip grows along +y. Lengths that form no triangle raise MathError.
std::pair<std::vector<Zigzag_Point>, std::vector<Zigzag_Point>> Zigzag_Unfold(const Zigzag_Lengths& lengths);

}  // namespace mrx6
