// Silencer elbows ("消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"): a 90-degree elbow lined inside with
// sound-absorbing material T thick, so that its body is 2·T wider than the connection ends and narrows back
// to them through a 45-degree neck T long just before each straight end part. The inner corner is a
// quarter arc, square, or a chamfer; the outer corner is always square.
//
// In one piece, one part holds the top plate and the bottom plate (the same contour), the outer side plate
// (whole or in two) and the inner side plate. Divided in two along the 45-degree line, each piece is a part
// of its own: piece 1 holds connection end 2, piece 2 end 1; the outer corner is cut off by a chord whose
// middle carries the division joint (connection end 3).
//
// The development sizes come with the two ends exchanged (the run's size set-up does that for these
// shapes), so end 2 is read from the end-1 slots. The side plates must wrap exactly the seam edges the top
// plate leaves, so their segment tables are made from the same lengths. A plate whose sizes do not close
// its contour cannot be cut: the development stops with a development error naming the item.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/silencer_elbow/sides.h"

namespace mrx6 {

struct Size_View;

enum class Sirent_Corner : uint8_t { Round, Square, Taper };

// The sizes by the symbols the user entered, and the values derived from them.
//   e1, e2   straight part of leg 1 / leg 2 between the joint and the neck (not below 0)
//   j1, j2   joint allowance drawn beyond each connection edge (A + B)
//   o1, o2   outer edge along leg 1 / leg 2; y0 the start height of the top plate
//   g1, g2   inner straight along leg 1 / leg 2 (round and square corners)
//   u1, u2, θ, q1, q2, dx, dy, d   the chamfer: its runs, slope, the necks at a chamfer without inner
//            straight, the diagonal's runs and length
//   li       the inner seam length the inner side plate wraps
// Divided: oc1, oc2 the outer edges up to the chord, cc the chord, hh the half chord from its end to the
// fold line of the division joint (A3 off the division, measured square to it).
struct Sirent_Sizes {
  Sirent_Corner corner = Sirent_Corner::Square;
  double W1 = 0, W2 = 0, F1 = 0, F2 = 0, L1 = 0, L2 = 0, R1 = 0, T = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double A1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0;
  double e1 = 0, e2 = 0, j1 = 0, j2 = 0, o1 = 0, o2 = 0, y0 = 0, g1 = 0, g2 = 0;
  double u1 = 0, u2 = 0, θ = 0, q1 = 0, q2 = 0, dx = 0, dy = 0, d = 0, li = 0;
  double oc1 = 0, oc2 = 0, cc = 0, hh = 0;
};
// The part's sizes and the current item's joint allowances (FG_Siro) for the development shape.
Sirent_Sizes Sirent_Sizes_Of(const Size_View& sizes, const std::string& shape);

// One piece's share of a divided elbow. The division runs at 45 degrees through the middle of the outer
// chord; when the legs differ in width, or the chord's legs C3 and C4 differ, it meets the inner arc or
// diagonal off its middle, so each piece has its own share, and the chord crosses it aslant.
//   hx, hy               the piece's half chord, across and along its leg
//   nx, ny               the unit step from the half chord's seam line back onto the chord, square to it
//   vd                   the fold line of the division joint, from the half chord to the inner corner
//   ar, adx, ady, aa, al the piece's arc (round corner): radius, chord runs, angle, length
//   hdx, hdy, hd         the piece's part of the diagonal (chamfer): runs and length
//   lead                 the rest of the other leg's inner straight, where the fold line meets that
//   middle, tail         whether the piece has a share of the arc or diagonal; its own inner straight
//                        (the whole of it, or up to the fold line where the fold line meets it)
struct Sirent_Half {
  double hx = 0, hy = 0, nx = 0, ny = 0;
  double lead = 0, tail = 0;
  bool middle = true;
  double vd = 0, ar = 0, adx = 0, ady = 0, aa = 0, al = 0, hdx = 0, hdy = 0, hd = 0;
};
// Piece 1 (end 2) or 2 (end 1); sizes whose division cannot be drawn are a development error.
Sirent_Half Sirent_Half_Of(const Sirent_Sizes& s, int16_t piece);

// The elbow in one piece; the piece argument is not read.
void Tenkai_SirentE(const Size_View& sizes, int16_t& piece);
// Piece 1 (end 2) or 2 (end 1) of the divided elbow.
void Tenkai_SirentE_Bun(const Size_View& sizes, int16_t& piece);
void Register_Tenkai_SirentE();

}  // namespace mrx6
