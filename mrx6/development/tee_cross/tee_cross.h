// T pipes ("T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ") and cross pipes ("ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ",
// "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ") developed in one part: the top and the bottom plate (the same contour
// twice), then the side plates that wrap the inner corners and the back side, then the marking.
//
// The top plate lies with end 1 on its bottom edge and the run upwards; a T pipe's branch (end 3) is on the
// left and its back side on the right, a cross pipe has branch 2 on the left and branch 3 on the right and
// end 4 at the top. Each inner corner where a branch meets the run is rounded (R) or cut straight across
// (taper), as the shape name says from end 1's side. The straight collars of the ends are taken off the
// plate body; the connection edges add them back with the joint.
//
// The corner plates must meet the top plate edge for edge, so their seam tables are made from the same
// lengths as the plate's edges. A plate whose widths and offsets do not close (the run's two sides of
// unequal length, the ends not lining up) cannot be cut: the development stops with Tenkai_Error.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

// The sizes of a T or cross pipe as the development works with them. The sizes are the part's the run hands over; TS1
// to TS4 are the straight collars of ends 1-4. For a corner i: dF, dL the branch-side and run-side lengths
// less their collars, Rie the effective radius, Ci e the effective taper, Ui the run-side straight and Bi
// the branch-side straight beside the arc or taper, TLi the taper edge, ALi the arc length, θi the taper
// angle.
struct TKan_Sizes {
  bool Cross = false;
  bool R_At[5] = {};  // corner i rounded (true) or tapered
  double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0, Run = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  double S1 = 0, S2 = 0, C1 = 0, C2 = 0, C3 = 0;
  double TS1 = 0, TS2 = 0, TS3 = 0, TS4 = 0;
  double dF1 = 0, dF2 = 0, dF3 = 0, dF4 = 0, dL1 = 0, dL2 = 0, dL3 = 0, dL4 = 0;
  double Span = 0, T13 = 0, T23 = 0, T12 = 0, T24 = 0, T34 = 0;
  double R1e = 0, R2e = 0, R3e = 0, R4e = 0, C1e = 0, C2e = 0, C3e = 0;
  // The T pipe's back side: the straights at ends 1 and 2, its sloped or straight middle o, the middle
  // edge's length O and the whole length Len4. Sb1 and Sb2 are the straights the back side is drawn with:
  // a back side without offset is one straight edge, so they are 0 there whatever S1e and S2e are.
  double S1e = 0, S2e = 0, Sb1 = 0, Sb2 = 0, o = 0, O = 0, Len4 = 0;
  double U1 = 0, B1 = 0, U2 = 0, B2 = 0, U3 = 0, B3 = 0, U4 = 0, B4 = 0;
  double TL1 = 0, TL2 = 0, TL3 = 0, AL1 = 0, AL2 = 0, AL3 = 0, AL4 = 0;
  double θ1 = 0, θ2 = 0, θ3 = 0;
};

// The part's sizes and the straight collars of the current item for the development shape.
TKan_Sizes TKan_Sizes_Of(const Size_View& sizes, const std::string& shape);

// One edge of the plate body in contour order: a straight seam edge, an arc (chord dx, dy about the
// centre cx, cy, relative to its start) or a connection end (normal, end number, width).
struct TKan_Edge {
  enum class Kind { Seam, Arc, End } kind = Kind::Seam;
  double dx = 0, dy = 0;
  int start_slot = -1, end_slot = -1;  // seam and arc: their cut slots; end: the slots of its two corners
  double angle1 = 180, angle2 = 180;   // seam: corner angles; arc: the angles passed to the primitive
  double length = 0;
  double cx = 0, cy = 0;
  double normal = 0;
  int16_t end = 0;
  double collar = 0;
  int16_t inner1 = 0, inner2 = 0;  // T pipe: the corners of the end that take the inner seam allowance
};
// The body contour of the top plate from its start (F1, 0), clockwise.
std::vector<TKan_Edge> TKan_Body(const TKan_Sizes& s);

// The developments, as the development run calls them.
void Tenkai_TKan(const Size_View& sizes);
void Tenkai_Cross(const Size_View& sizes);
void Register_Tenkai_TKan();

}  // namespace mrx6
