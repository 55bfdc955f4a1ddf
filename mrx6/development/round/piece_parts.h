// The small parts the round layouts that develop a piece point by point share: plane points, the outline
// moves they write, the seam strips present, the rib and fold-line headers of a piece and its area from
// its increments. Inside the round unit only.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/round.h"
#include "platform/geometry/point2.h"

namespace mrx6::maru_pieces {

using Pt = vb::Point2;
// The mirror image in the left half of a band.
inline Pt Mir(Pt a) { return {-a.x, a.y}; }
// The unit vector from a to b; two equal points give no direction, which no cut can be laid along.
inline Pt Unit(Pt a, Pt b) {
  const double d = Length(b - a);
  if (!(d > 0)) throw MathError("Division by zero");
  return {(b.x - a.x) / d, (b.y - a.y) / d};
}

// The division of a piece that joins two diameters: N from the inlet diameter D1 for both ends, so that
// their generators pair up at the same angles; the half girths and arc steps of both.
inline void Two_Diameter_Division(double D1, double D2, double& G1, double& G2, double& s1, double& s2) {
  Maru_Module& m = Maru_M;
  m.N = Maru_BunkatuSu(D1);
  m.n = m.N / 2;
  G1 = m.G = PI * D1 / 2;
  G2 = PI * D2 / 2;
  s1 = m.s = G1 / m.n;
  s2 = G2 / m.n;
  m.dPhi = 180 / m.n;
}

inline void Finite(double v) {
  // A value that is not a number would reach the cut streams; the sizes make no piece then.
  if (!std::isfinite(v)) throw MathError("Overflow");
}

inline void Out(Pt d, double flags = 0) { Outline_Add(d.x, d.y, flags); }
inline void Out(double dx, double dy, double flags = 0) { Outline_Add(dx, dy, flags); }

struct Move {
  double dx = 0, dy = 0, flags = 0;
};
using Moves = std::vector<Move>;

// Which seam strips the piece has; a negative width fits none of the marking cases.
enum class Strips : uint8_t { None, Left, Right, Both, Other };
inline Strips Strips_Of() {
  const Maru_Module& m = Maru_M;
  if (m.US > 0 && m.UW > 0) return Strips::Both;
  if (m.US > 0 && m.UW == 0) return Strips::Left;
  if (m.US == 0 && m.UW > 0) return Strips::Right;
  if (m.US == 0 && m.UW == 0) return Strips::None;
  return Strips::Other;
}

// The seam lines alone (the marking setting 3), from the lower end of the left one: both edges of the
// band `width` wide where a strip hangs, each `length` long.
inline void Seam_Rib_Lines(Strips s, double width, double length) {
  if (s == Strips::Both) {
    Rib_Line(0, length), Rib_Move(width, 0), Rib_Line(0, -length);
  } else if (s == Strips::Left) {
    Rib_Line(0, length);
  } else if (s == Strips::Right) {
    Rib_Move(width, 0), Rib_Line(0, length);
  }
}

// A piece's rib and fold-line headers and its rib start; the first pieces of a part also mark that the
// part has rib lines.
inline void Rib_Start(double x, double y, bool set_rib_flag) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (set_rib_flag) Rib_Ari = -1;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x, y});
}
inline void Rib_End() {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// The sheet of a piece in m² from the increments of its plain outline.
inline double Area_Of(const Moves& increments) {
  std::vector<double> dx{0}, dy{0};
  for (const Move& mv : increments) dx.push_back(mv.dx), dy.push_back(mv.dy);
  return Polygon_Area(dy, dx, static_cast<int16_t>(increments.size())) / 1000000;
}
inline void Store_Area(int16_t i, double area) { Kind_Now[static_cast<std::size_t>(8 + i)] = area; }

}  // namespace mrx6::maru_pieces
