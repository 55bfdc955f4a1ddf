#include "mrx6/development/tee_cross/tee_cross.h"

#include <cmath>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/tee_cross/marking_texts.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/tee_cross/sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace tkan {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// The larger of two collars, the first when they are equal.
double Larger(double a, double b) { return a >= b ? a : b; }

// The radius that fits the corner between a run-side length L and a branch-side length F (each less its
// collar: dL, dF); a radius as long as the shorter length loses that length's collar, or the larger of
// both collars when the lengths are equal; a radius longer than the shorter length gives none. The arc
// stands on both straights, so it is never longer than either of them: the longer length less a longer
// collar can leave less than the shorter one does, and an arc past it would leave that straight below 0
// and the plate open by the difference.
double Effective_Radius(double R, double L, double F, double dL, double dF, double tsL, double tsF, double tsBoth) {
  const auto within = [&](double r) {
    const double room = dL < dF ? dL : dF;
    if (!(room > 0)) return 0.0;
    return r > room ? room : r;
  };
  if (!(R > 0)) return 0;
  if (L > F || L == F) {
    if (R < F) return within(R > dF ? dF : R);
    if (R == F) return within(R - (L == F ? tsBoth : tsF));
    return 0;
  }
  if (R < L) return within(R > dL ? dL : R);
  if (R == L) return within(R - tsL);
  return 0;
}

// A taper along the run: at most the run-side length less its collar.
double Effective_Taper(double C, double L, double dL, double ts) {
  if (L > C) return C >= dL ? dL : C;
  if (L == C) return C - ts;
  return 0;
}

// An edge of the given kind with its move, its cut slots, its two angles and its length.
// One inner corner where a branch meets the run: the effective radius when it is rounded (else 0), the
// effective taper, the run-side straight beside the arc or taper, the branch-side straight beside an arc
// (0 beside a taper), the taper edge, the arc length and the taper angle. R and C the entered radius and
// taper, L and F the run-side and branch-side lengths, dL and dF less their collars tsL and tsF, tsBoth
// the larger collar.
struct Corner {
  double Re = 0, Ce = 0, U = 0, B = 0, TL = 0, AL = 0, θ = 0;
};
Corner Corner_Of(bool rounded, double R, double C, double L, double F, double dL, double dF, double tsL, double tsF,
                 double tsBoth) {
  Corner c;
  if (rounded) c.Re = Effective_Radius(R, L, F, dL, dF, tsL, tsF, tsBoth);
  c.Ce = Effective_Taper(C, L, dL, tsL);
  c.U = dL - (rounded ? c.Re : c.Ce);
  c.B = rounded ? dF - c.Re : 0;
  c.TL = std::sqrt(std::pow(c.Ce, 2) + std::pow(dF, 2));
  c.AL = Arc_Len(c.Re, 90);
  c.θ = Vec_Deg(c.Ce, dF);
  return c;
}

TKan_Edge Edge_Of(TKan_Edge::Kind kind, double dx, double dy, int s1, int s2, double a1, double a2, double length) {
  return TKan_Edge{kind, dx, dy, s1, s2, a1, a2, length};
}
TKan_Edge Seam(double dx, double dy, int s1, int s2, double a1, double a2, double length) {
  return Edge_Of(TKan_Edge::Kind::Seam, dx, dy, s1, s2, a1, a2, length);
}
// An arc from its start to the centre (cx, cy) with its chord; its length field holds the radius.
TKan_Edge Arc(double cx, double cy, double dx, double dy, int s1, int s2, double a1, double a2, double radius) {
  TKan_Edge e = Edge_Of(TKan_Edge::Kind::Arc, dx, dy, s1, s2, a1, a2, radius);
  e.cx = cx;
  e.cy = cy;
  return e;
}
// A connection end of width w with its outward normal; it runs along normal - 90.
TKan_Edge End(double normal, int16_t end, double w, double collar, int cut1, int cut2, int16_t in1, int16_t in2) {
  const double run = normal - 90;
  TKan_Edge e = Edge_Of(TKan_Edge::Kind::End, run == 0 ? w : run == 180 ? -w : 0, run == 90 ? w : run == -90 ? -w : 0,
                        cut1, cut2, 180, 180, w);
  e.normal = normal;
  e.end = end;
  e.collar = collar;
  e.inner1 = in1;
  e.inner2 = in2;
  return e;
}

// A rounded corner: the straight before it (a), the arc, the straight after it (b); a sharp corner when the
// radius is 0 or too long for the corner to keep any (its effective radius is 0), the two straights
// meeting at a right angle. Laid as a straight run, such a corner's seam allowances do not meet and the
// plate misses its start by the allowance both ways.
void Round_Corner(std::vector<TKan_Edge>& v, double Re, double ax, double ay, double a, int sa,
                  double cx, double cy, double chx, double chy, int sarc, double arc1, double arc2, double bx,
                  double by, double b, int sb) {
  if (Re > 0) {
    if (a > 0) v.push_back(Seam(ax * a, ay * a, sa, sa + 1, 180, 180, a));
    if (Re > 0) v.push_back(Arc(cx, cy, chx, chy, sarc, sarc + 1, arc1, arc2, Re));
    if (b > 0) v.push_back(Seam(bx * b, by * b, sb, sb + 1, 180, 180, b));
  } else {
    if (a > 0) v.push_back(Seam(ax * a, ay * a, sa, sa + 1, 180, 90, a));
    if (b > 0) v.push_back(Seam(bx * b, by * b, sb, sb + 1, 90, 180, b));
  }
}

void Slot(int i, const std::string& word) { Cut_Slots[static_cast<std::size_t>(i)] = word; }

// The seam table of a side plate from its segments in order; side 2 takes the same lengths with its own
// cut words.
struct Seg_Def {
  double length;
  std::string_view s1_start, s1_end, s2_start, s2_end;
};
int16_t Table_Fill(Tuma_Seg_Table& t, std::initializer_list<Seg_Def> segs) {
  t = {};
  std::size_t k = 1;
  for (const Seg_Def& d : segs) {
    t[k][1] = {0, d.length, d.length, std::string(d.s1_start), std::string(d.s1_end), 180, 180};
    t[k][2] = {0, d.length, d.length, std::string(d.s2_start), std::string(d.s2_end), 180, 180};
    ++k;
  }
  return static_cast<int16_t>(segs.size());
}

// The top plate's contour, inner-shape lines, empty rib and fold groups and its area as plate p.
void Plate(const TKan_Sizes& s, const std::vector<TKan_Edge>& body, int16_t p) {
  const std::string& corner_seam = s.Cross ? Seam_Single : Seam_Inner;
  // The seam of the two inner corners of a T pipe is an inner seam; the cross pipe's, and the back side's,
  // the ordinary one. Body edges before end 3 of a T and between end 2 and end 1 (the back side) differ.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, s.F1, 0});
  bool back = false;  // past a T pipe's end 2
  for (const TKan_Edge& e : body) {
    const std::string& seam = back ? Seam_Single : corner_seam;
    switch (e.kind) {
      case TKan_Edge::Kind::Seam:
        Edge_Angle1 = e.angle1;
        Edge_Angle2 = e.angle2;
        Haze_Edge(e.dx, e.dy, Cut_Slots[static_cast<std::size_t>(e.start_slot)],
                  Cut_Slots[static_cast<std::size_t>(e.end_slot)], seam, e.length);
        break;
      case TKan_Edge::Kind::Arc:
        Edge_Angle1 = Edge_Angle2 = 180;
        if (!s.Cross) ArcHaze_Uchi = -1;
        Haze_Arc(e.cx, e.cy, e.dx, e.dy, Cut_Slots[static_cast<std::size_t>(e.start_slot)],
                 Cut_Slots[static_cast<std::size_t>(e.end_slot)], "2", e.angle1, e.angle2);
        ArcHaze_Uchi = 0;
        break;
      case TKan_Edge::Kind::End:
        Setu_Cut1 = Cut_Slots[static_cast<std::size_t>(e.start_slot)];
        Setu_Cut2 = Cut_Slots[static_cast<std::size_t>(e.end_slot)];
        Setu_Angle1 = Setu_Angle2 = 0;
        if (s.Cross) {
          Setu_Edge(e.normal, e.end, Seam_Single, Setu_Angle1, Setu_Angle2, Setu_Cut1, Setu_Cut2, e.length);
        } else {
          Setu_Edge_Uchi(e.normal, e.end, Seam_Single, Setu_Angle1, Setu_Angle2, Setu_Cut1, Setu_Cut2, e.length,
                         e.inner1, e.inner2);
          if (e.end == 2) back = true;
        }
        break;
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner-shape lines: the body path without allowances, each end's joint line and its collar.
  const bool taper_flush = !s.R_At[1] && s.U1 == 0;
  const double x0 = s.F1 + (taper_flush ? 0 : (s.Cross ? HazeSiro_S : UchiHazeSiro_S));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  for (const TKan_Edge& e : body) {
    if (e.kind == TKan_Edge::Kind::Seam) {
      Kei_Move(e.dx, e.dy);
    } else if (e.kind == TKan_Edge::Kind::Arc) {
      Arc_Edge(e.cx, e.cy, e.dx, e.dy, "2");
    } else {
      // The collar lies outside the end, along its outward normal.
      const double nx = e.normal == 0 ? 1 : e.normal == 180 ? -1 : 0;
      const double ny = e.normal == 90 ? 1 : e.normal == 270 ? -1 : 0;
      Kei_Move(e.dx, e.dy);
      Kei_Line(-e.dx, -e.dy);
      Kei_Move(e.collar * nx, e.collar * ny);
      Kei_Move(e.dx, e.dy);
      Kei_Move(-e.collar * nx, -e.collar * ny);
    }
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  // Area: the body polygon over the arcs' chords, less the circular segments beyond the chords, plus the
  // collars.
  std::vector<double> dx(1, 0), dy(1, 0);
  double collars = 0, segments = 0;
  for (const TKan_Edge& e : body) {
    dx.push_back(e.dx);
    dy.push_back(e.dy);
    if (e.kind == TKan_Edge::Kind::End) collars += e.collar * e.length;
  }
  for (double Re : {s.R1e, s.R2e, s.R3e, s.R4e}) {
    if (Re > 0) segments += Round_Off(Segment_Area(Re, 90, Re, Re) / 1000000, -5);
  }
  Plate_Area(p) = collars / 1000000 + Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000 - segments;
}

// A plate whose widths and offsets disagree does not come back to its start. It is held to the tolerance
// every part is held to at its close: a body within it is closed there with the rest of the part.
void Body_Closes_Or_Fail(const std::vector<TKan_Edge>& body, const std::string& shape) {
  double x = 0, y = 0;
  for (const TKan_Edge& e : body) {
    x += e.dx;
    y += e.dy;
  }
  if (std::hypot(x, y) > Outline_Close_Tolerance) {
    throw Tenkai_Error(Tenkai_Msg::TKan_Top_Open, shape, x, y);
  }
}

void TKan_Slots(const TKan_Sizes& s) {
  const std::string ES = Ear_Word(1);
  const std::string &N = Tuma_Cut_None, &G = Tuma_Cut_Slope;
  Slot(0, N);
  Slot(11, N);
  // The arc's own slots only where an arc is laid: at a sharp corner whose straight the collar takes up
  // whole, the end meets the other straight in their place.
  if (s.R_At[1]) {
    Slot(1, s.R1e > 0 ? N : G);
    if (s.R1e > 0) Slot(2, N), Slot(3, N);
    Slot(4, s.R1e > 0 ? N : G);
    Slot(5, N);
  } else {
    Slot(1, G);
    Slot(2, s.U1 > 0 ? G : ES);
    Slot(3, ES);
  }
  if (s.R_At[2]) {
    Slot(6, N);
    Slot(7, s.R2e > 0 ? N : G);
    if (s.R2e > 0) Slot(8, N), Slot(9, N);
    Slot(10, s.R2e > 0 ? N : G);
  } else {
    Slot(8, ES);
    Slot(9, s.U2 > 0 ? G : ES);
    Slot(10, G);
  }
  const bool offset = s.F3 > 0 || s.F4 > 0;
  if (s.Sb2 > 0) {
    Slot(12, N);
    Slot(13, G);
    Slot(14, G);
  } else {
    Slot(12, "");
    Slot(13, "");
    Slot(14, offset ? ES : N);
  }
  if (s.Sb1 > 0) {
    Slot(15, G);
    Slot(16, G);
    Slot(17, N);
  } else {
    Slot(15, offset ? ES : N);
    Slot(16, "");
    Slot(17, "");
  }
}

void Cross_Slots(const TKan_Sizes& s) {
  const std::string ES = Ear_Word(1);
  const std::string &N = Tuma_Cut_None, &G = Tuma_Cut_Slope;
  for (int i : {0, 11, 18, 29, 6, 23}) Slot(i, N);
  Slot(7, s.R2e > 0 ? N : G);
  Slot(10, s.R2e > 0 ? N : G);
  if (s.R2e > 0) Slot(8, N), Slot(9, N);
  Slot(19, s.R4e > 0 ? N : G);
  Slot(22, s.R4e > 0 ? N : G);
  if (s.R4e > 0) Slot(20, N), Slot(21, N);
  if (s.R_At[1]) {
    Slot(1, s.R1e > 0 ? N : G);
    if (s.R1e > 0) Slot(2, N), Slot(3, N);
    Slot(4, s.R1e > 0 ? N : G);
    Slot(5, N);
  } else {
    if (s.U1 > 0) Slot(1, G);
    Slot(2, s.U1 > 0 ? G : ES);
    Slot(3, ES);
  }
  if (s.R_At[3]) {
    Slot(24, N);
    Slot(25, s.R3e > 0 ? N : G);
    if (s.R3e > 0) Slot(26, N), Slot(27, N);
    Slot(28, s.R3e > 0 ? N : G);
  } else {
    Slot(26, ES);
    Slot(27, s.U3 > 0 ? G : ES);
    if (s.U3 > 0) Slot(28, G);
  }
}

// The side plate of a rounded corner: one seam over both straights and the arc, or, at a sharp corner (R
// the effective radius, 0 where none fits), the two straights with a V notch where they meet. `first`,
// `second` in the plate's own order. A straight that an end's collar takes up whole leaves the corner
// no bend on the plate: the plate folds at the end itself, and a notch there would cut the seam
// allowance back with no straight after it to stand it out again, leaving the plate open by both
// allowances.
int16_t Round_Table(Tuma_Seg_Table& t, double R, double first, double second, double arc) {
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V;
  if (R > 0 || !(first > 0) || !(second > 0)) return Table_Fill(t, {{first + second + arc, N, N, N, N}});
  return Table_Fill(t, {{first, N, V, V, N}, {second, V, N, N, V}});
}

// What the T and the cross pipe begin with: the item set up, the sizes and the body of the current shape
// (the error of a body that does not close names the shape, in the words of either language), the
// straight lengths of ends 1 and 2, the cut slots by `slots`, and the top and bottom plates 1 and 2.
TKan_Sizes Top_Bottom_Plates(const Size_View& sizes, void (*slots)(const TKan_Sizes&)) {
  Tenkai_ItemSetup(sizes);
  const TKan_Sizes s = TKan_Sizes_Of(sizes, Tenkai_Shape);
  const std::vector<TKan_Edge> body = TKan_Body(s);
  Body_Closes_Or_Fail(body, Tenkai_Shape);
  Tyoku_Len1 = s.TS1;
  Tyoku_Len2 = s.TS2;
  Cut_Slots_Clear();
  slots(s);
  Plate(s, body, 1);
  Plate(s, body, 2);
  return s;
}

}  // namespace tkan

TKan_Sizes TKan_Sizes_Of(const Size_View& sizes, const std::string& shape) {
  using namespace tkan;
  TKan_Sizes s;
  s.Cross = shape.rfind("ｸﾛｽ管", 0) == 0;
  const std::string kinds = shape.substr(s.Cross ? std::string("ｸﾛｽ管").size() : std::string("T管").size());
  // "両R", "Rﾃｰﾊﾟｰ", "ﾃｰﾊﾟｰR", "両ﾃｰﾊﾟｰ": the first word names the corner on end 1's side.
  const bool first_R = kinds == "両R" || kinds == "Rﾃｰﾊﾟｰ";
  const bool second_R = kinds == "両R" || kinds == "ﾃｰﾊﾟｰR";
  s.TS1 = TyokuSun_W1;
  s.TS2 = TyokuSun_W2;
  s.TS3 = TyokuSun_W3;
  s.TS4 = TyokuSun_W4;
  s.W1 = sizes.W1;
  s.W2 = sizes.W2;
  s.W3 = sizes.W3;
  s.W4 = sizes.W4;
  s.F1 = sizes.F1;
  s.F2 = sizes.F2;
  s.F3 = sizes.F3;
  s.F4 = sizes.F4;
  s.L1 = sizes.L1;
  s.L2 = sizes.L2;
  s.L3 = sizes.L3;
  s.R1 = sizes.R1;
  s.R2 = sizes.R2;
  s.R3 = sizes.R3;
  s.R4 = sizes.R4;
  s.S1 = sizes.S1;
  s.S2 = sizes.S2;
  s.C1 = sizes.C1;
  s.C2 = sizes.C2;
  s.C3 = sizes.C3;
  if (!s.Cross) {
    s.R_At[1] = first_R;
    s.R_At[2] = second_R;
    s.dF1 = s.F1 - s.TS3;
    s.dF2 = s.F2 - s.TS3;
    s.dL1 = s.L1 - s.TS1;
    s.dL2 = s.L2 - s.TS2;
    s.Span = s.dL1 + s.dL2 + s.W3;
    s.T13 = Larger(s.TS1, s.TS3);
    s.T23 = Larger(s.TS2, s.TS3);
    // A tapered corner has no arc: a radius left in its sizes takes no segment off the area.
    const Corner c1 = Corner_Of(s.R_At[1], s.R1, s.C1, s.L1, s.F1, s.dL1, s.dF1, s.TS1, s.TS3, s.T13);
    const Corner c2 = Corner_Of(s.R_At[2], s.R2, s.C2, s.L2, s.F2, s.dL2, s.dF2, s.TS2, s.TS3, s.T23);
    s.R1e = c1.Re, s.C1e = c1.Ce, s.U1 = c1.U, s.B1 = c1.B, s.TL1 = c1.TL, s.AL1 = c1.AL, s.θ1 = c1.θ;
    s.R2e = c2.Re, s.C2e = c2.Ce, s.U2 = c2.U, s.B2 = c2.B, s.TL2 = c2.TL, s.AL2 = c2.AL, s.θ2 = c2.θ;
    // A straight part no longer than its end's collar is taken up by the collar: no straight of its own.
    s.S1e = s.S1 > s.TS1 ? s.S1 - s.TS1 : 0;
    s.S2e = s.S2 > s.TS2 ? s.S2 - s.TS2 : 0;
    // A back side without offset is one straight edge, whatever straight parts were entered.
    const bool offset = s.F3 > 0 || s.F4 > 0;
    s.Sb1 = offset ? s.S1e : 0;
    s.Sb2 = offset ? s.S2e : 0;
    s.o = s.Span - s.Sb1 - s.Sb2;
    if (s.F4 > 0 && s.F3 == 0) {
      s.O = std::sqrt(s.o * s.o + s.F4 * s.F4);
    } else if (s.F4 == 0 && s.F3 > 0) {
      s.O = std::sqrt(s.o * s.o + s.F3 * s.F3);
    } else if (s.F4 == 0 && s.F3 == 0) {
      s.O = s.Span;
    }
    s.Len4 = s.O + s.Sb1 + s.Sb2;
    return s;
  }
  // Cross pipe: corners 2 and 4 are always rounded; the name's words name corners 1 and 3.
  s.R_At[1] = first_R;
  s.R_At[2] = true;
  s.R_At[3] = second_R;
  s.R_At[4] = true;
  s.Run = s.W2 + s.L1 + s.L2;
  s.L4 = s.Run - (s.W3 + s.L3);
  s.dF1 = s.F1 - s.TS2;
  s.dF3 = s.F3 - s.TS2;
  s.dF2 = s.F2 - s.TS3;
  s.dF4 = s.F4 - s.TS3;
  s.dL1 = s.L1 - s.TS1;
  s.dL3 = s.L3 - s.TS1;
  s.dL2 = s.L2 - s.TS4;
  s.dL4 = s.L4 - s.TS4;
  s.T12 = Larger(s.TS1, s.TS2);
  s.T24 = Larger(s.TS2, s.TS4);
  s.T13 = Larger(s.TS1, s.TS3);
  s.T34 = Larger(s.TS3, s.TS4);
  const Corner c1 = Corner_Of(s.R_At[1], s.R1, s.C1, s.L1, s.F1, s.dL1, s.dF1, s.TS1, s.TS2, s.T12);
  const Corner c3 = Corner_Of(s.R_At[3], s.R3, s.C3, s.L3, s.F2, s.dL3, s.dF2, s.TS1, s.TS3, s.T13);
  // Corners 2 and 4 have no taper: of their corner only the arc and the straights beside it count.
  const Corner c2 = Corner_Of(true, s.R2, 0, s.L2, s.F3, s.dL2, s.dF3, s.TS4, s.TS2, s.T24);
  const Corner c4 = Corner_Of(true, s.R4, 0, s.L4, s.F4, s.dL4, s.dF4, s.TS4, s.TS3, s.T34);
  s.R1e = c1.Re, s.C1e = c1.Ce, s.U1 = c1.U, s.B1 = c1.B, s.TL1 = c1.TL, s.AL1 = c1.AL, s.θ1 = c1.θ;
  s.R3e = c3.Re, s.C3e = c3.Ce, s.U3 = c3.U, s.B3 = c3.B, s.TL3 = c3.TL, s.AL3 = c3.AL, s.θ3 = c3.θ;
  s.R2e = c2.Re, s.U2 = c2.U, s.B2 = c2.B, s.AL2 = c2.AL;
  s.R4e = c4.Re, s.U4 = c4.U, s.B4 = c4.B, s.AL4 = c4.AL;
  return s;
}

std::vector<TKan_Edge> TKan_Body(const TKan_Sizes& s) {
  using namespace tkan;
  std::vector<TKan_Edge> v;
  // Corner 1 (end 1's side of the branch on the left): up the run, round or across to the branch.
  if (s.R_At[1]) {
    Round_Corner(v, s.R1e, 0, 1, s.U1, 0, -s.R1e, 0, -s.R1e, s.R1e, 2, 0, 90, -1, 0, s.B1, 4);
  } else {
    const double a = 180 - s.θ1;
    if (s.U1 > 0) v.push_back(Seam(0, s.U1, 0, 1, 180, a, s.U1));
    v.push_back(Seam(-s.dF1, s.C1e, 2, 3, a, a, s.TL1));
  }
  if (!s.Cross) {
    v.push_back(End(180, 3, s.W3, s.TS3, s.B1 > 0 ? 5 : 3, s.B2 > 0 ? 6 : 8, -1, -1));
    // Corner 2 (end 2's side of the branch).
    if (s.R_At[2]) {
      Round_Corner(v, s.R2e, 1, 0, s.B2, 6, 0, s.R2e, s.R2e, s.R2e, 8, 0, 90, 0, 1, s.U2, 10);
    } else {
      const double a = 180 - s.θ2;
      v.push_back(Seam(s.dF2, s.C2e, 8, 9, a, a, s.TL2));
      if (s.U2 > 0) v.push_back(Seam(0, s.U2, 10, 11, a, 180, s.U2));
    }
    v.push_back(End(90, 2, s.W2, s.TS2, s.U2 > 0 ? 11 : 9, s.Sb2 > 0 ? 12 : 14, -1, 0));
    // The back side: one edge, or its straights beside the sloped middle.
    if (s.Sb1 == 0 && s.Sb2 == 0) {
      if (s.F4 > 0) {
        v.push_back(Seam(s.F4, -s.Span, 14, 15, 180 - Vec_Deg(s.o, s.F4), 180, s.O));
      } else if (s.F3 > 0) {
        v.push_back(Seam(-s.F3, -s.Span, 14, 15, 180, 180 - Vec_Deg(s.o, s.F3), s.O));
      } else {
        v.push_back(Seam(0, -s.Span, 14, 15, 180, 180, s.Len4));
      }
    } else {
      if (s.Sb2 > 0) {
        v.push_back(Seam(0, -s.Sb2, 12, 13, 180, s.F4 > 0 ? 180 - Vec_Deg(s.o, s.F4) : 180, s.Sb2));
      }
      if (s.F4 > 0) v.push_back(Seam(s.F4, -s.o, 14, 15, 180 - Vec_Deg(s.o, s.F4), 180, s.O));
      if (s.F3 > 0) v.push_back(Seam(-s.F3, -s.o, 14, 15, 180, 180 - Vec_Deg(s.o, s.F3), s.O));
      if (s.Sb1 > 0) {
        v.push_back(Seam(0, -s.Sb1, 16, 17, s.F3 > 0 && !(s.F4 > 0) ? 180 - Vec_Deg(s.o, s.F3) : 180, 180, s.Sb1));
      }
    }
    v.push_back(End(270, 1, s.W1, s.TS1, s.Sb1 > 0 ? 17 : 15, s.U1 > 0 ? 0 : 2, 0, -1));
    return v;
  }
  v.push_back(End(180, 2, s.W2, s.TS2, s.B1 > 0 ? 5 : 3, s.B2 > 0 ? 6 : 8, 0, 0));
  // Corner 2 (end 4's side of branch 2), always rounded.
  Round_Corner(v, s.R2e, 1, 0, s.B2, 6, 0, s.R2e, s.R2e, s.R2e, 8, 0, 90, 0, 1, s.U2, 10);
  v.push_back(End(90, 4, s.W4, s.TS4, s.U2 > 0 ? 11 : 9, s.U4 > 0 ? 18 : 20, 0, 0));
  // Corner 4 (end 4's side of branch 3), always rounded.
  Round_Corner(v, s.R4e, 0, -1, s.U4, 18, s.R4e, 0, s.R4e, -s.R4e, 20, 180, 270, 1, 0, s.B4, 22);
  v.push_back(End(0, 3, s.W3, s.TS3, s.B4 > 0 ? 23 : 21, s.B3 > 0 ? 24 : 26, 0, 0));
  // Corner 3 (end 1's side of branch 3).
  if (s.R_At[3]) {
    Round_Corner(v, s.R3e, -1, 0, s.B3, 24, 0, -s.R3e, -s.R3e, -s.R3e, 26, 180, 90, 0, -1, s.U3, 28);
  } else {
    const double a = 180 - s.θ3;
    v.push_back(Seam(-s.dF2, -s.C3e, 26, 27, a, a, s.TL3));
    if (s.U3 > 0) v.push_back(Seam(0, -s.U3, 28, 29, a, 180, s.U3));
  }
  v.push_back(End(270, 1, s.W1, s.TS1, s.U3 > 0 ? 29 : 27, s.U1 > 0 ? 0 : 2, 0, 0));
  return v;
}

void Tenkai_TKan(const Size_View& sizes) {
  using namespace tkan;
  const TKan_Sizes s = Top_Bottom_Plates(sizes, TKan_Slots);

  const std::string ES = Ear_Word(1), EW = Ear_Word(2);
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V;
  int16_t ld = 0, lu = 0, rz = 0;
  if (s.R_At[1]) {
    ld = Round_Table(Tuma_Seg_LD, s.R1e, s.U1, s.B1, s.AL1);
  } else if (s.U1 > 0) {
    ld = Table_Fill(Tuma_Seg_LD, {{s.U1, N, V, V, N}, {s.TL1, V, ES, ES, V}});
  } else {
    ld = Table_Fill(Tuma_Seg_LD, {{s.TL1, EW, EW, EW, EW}});
  }
  if (s.R_At[2]) {
    lu = Round_Table(Tuma_Seg_LU, s.R2e, s.B2, s.U2, s.AL2);
  } else if (s.U2 > 0) {
    lu = Table_Fill(Tuma_Seg_LU, {{s.TL2, ES, V, V, ES}, {s.U2, V, N, N, V}});
  } else {
    lu = Table_Fill(Tuma_Seg_LU, {{s.TL2, EW, EW, EW, EW}});
  }
  const bool offset = s.F3 > 0 || s.F4 > 0;
  if (s.Sb1 == 0 && s.Sb2 == 0) {
    rz = offset ? Table_Fill(Tuma_Seg_RZ, {{s.O, EW, EW, EW, EW}}) : Table_Fill(Tuma_Seg_RZ, {{s.Span, N, N, N, N}});
  } else if (s.Sb2 == 0) {
    rz = Table_Fill(Tuma_Seg_RZ, {{s.Sb1, N, V, V, N}, {s.O, V, EW, EW, V}});
  } else if (s.Sb1 == 0) {
    rz = Table_Fill(Tuma_Seg_RZ, {{s.O, EW, V, V, EW}, {s.Sb2, V, N, N, V}});
  } else {
    rz = Table_Fill(Tuma_Seg_RZ, {{s.Sb1, N, V, V, N}, {s.O, V, V, V, V}, {s.Sb2, V, N, N, V}});
  }
  std::string c1, c2, c3, c4;
  TumaIta_TKan(sizes, ld, "LD", c1, c2, c3, c4, 3);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  TumaIta_TKan(sizes, lu, "LU", c1, c2, c3, c4, 4);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  TumaIta_TKan(sizes, rz, "RZ", c1, c2, c3, c4, 5);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Making_TKan(sizes, c1);
}

void Tenkai_Cross(const Size_View& sizes) {
  using namespace tkan;
  const TKan_Sizes s = Top_Bottom_Plates(sizes, Cross_Slots);

  const std::string ES = Ear_Word(1);
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V;
  // The tapered corners of a cross pipe: the straight then the taper, or the taper alone.
  auto taper = [&](Tuma_Seg_Table& t, double U, double TL) -> int16_t {
    if (U > 0) return Table_Fill(t, {{U, N, V, V, N}, {TL, V, ES, ES, V}});
    return Table_Fill(t, {{TL, ES, ES, ES, ES}});
  };
  const int16_t ld = s.R_At[1] ? Round_Table(Tuma_Seg_LD, s.R1e, s.U1, s.B1, s.AL1) : taper(Tuma_Seg_LD, s.U1, s.TL1);
  const int16_t lu = Round_Table(Tuma_Seg_LU, s.R2e, s.B2, s.U2, s.AL2);
  const int16_t rd = s.R_At[3] ? Round_Table(Tuma_Seg_RD, s.R3e, s.U3, s.B3, s.AL3) : taper(Tuma_Seg_RD, s.U3, s.TL3);
  const int16_t ru = Round_Table(Tuma_Seg_RU, s.R4e, s.B4, s.U4, s.AL4);
  const struct {
    int16_t count;
    const char* code;
    int16_t plate;
  } corners[] = {{ld, "LD", 3}, {lu, "LU", 4}, {rd, "RD", 5}, {ru, "RU", 6}};
  for (const auto& c : corners) {
    std::string c1, c2, c3, c4;
    TumaIta_Cross(sizes, c.count, c.code, c1, c2, c3, c4, c.plate);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  Making_Cross(sizes);
}

void Register_Tenkai_TKan() {
  Register_Tenkai("Tenkai_TKan", [](Tenkai_Args& a) { Tenkai_TKan(a.Sizes); });
  Register_Tenkai("Tenkai_Cross", [](Tenkai_Args& a) { Tenkai_Cross(a.Sizes); });
}

}  // namespace mrx6
