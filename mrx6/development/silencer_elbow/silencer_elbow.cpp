#include "mrx6/development/silencer_elbow/silencer_elbow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/silencer_elbow/marking_texts.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes_guard.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"
#include "mrx6/development/core/shared_procedures.h"

namespace mrx6 {

namespace sirent {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// The area polygon of a plate: its corners without seam allowances, as edge increments from the start.
struct Polygon {
  std::vector<double> dx{0}, dy{0};
  void Add(double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  }
  double Area() const { return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000; }
};

// A contour that does not come back to its start cannot be cut: the development stops naming the item.
void Closes_Or_Fail(double start, const std::string& plate) { Tuma_Contour_Check(start, plate + " of " + Tenkai_Shape); }

using Table_Segs = std::vector<std::pair<double, std::pair<std::string, std::string>>>;

void Table_Fill(Sirent_Piece_Table& t, const Table_Segs& segs) {
  Erubo_Edge_Clear(t);
  std::size_t k = 1;
  for (const auto& [len, cuts] : segs) {
    t[k][1] = {0, len, len, cuts.first, cuts.second, 180, 180};
    t[k][2] = {0, len, len, cuts.second, cuts.first, 180, 180};
    ++k;
  }
}

// The angle between two edges that follow each other, by their directions (180 = straight on).
double Corner_Angle(double ax, double ay, double bx, double by) {
  const double turn = std::fabs(Vec_Deg(bx, by) - Vec_Deg(ax, ay));
  return 180 - std::min(turn, 360 - turn);
}

// The inner cut words: slot 0 ends the leg-1 inner edge, slot 1 starts the leg-2 inner edge.
void Inner_Slots(const Sirent_Sizes& s) {
  Cut_Slots_Clear();
  switch (s.corner) {
    case Sirent_Corner::Round:
      Cut_Slots[0] = s.g1 > 0 ? Tuma_Cut_None : Tuma_Cut_Square;
      Cut_Slots[1] = s.g2 > 0 ? Tuma_Cut_None : Tuma_Cut_Square;
      break;
    case Sirent_Corner::Square:
      Cut_Slots[0] = Cut_Slots[1] = Tuma_Cut_Slope;
      break;
    case Sirent_Corner::Taper:
      if (s.C1 > 0) Cut_Slots[0] = Tuma_Cut_Slope;
      if (s.C1 == 0) Cut_Slots[0] = Tuma_Cut_Square;
      if (s.C2 > 0) Cut_Slots[1] = Tuma_Cut_Slope;
      if (s.C2 == 0) Cut_Slots[1] = Tuma_Cut_Square;
      break;
  }
}

// ---- The elbow in one piece: end 2 on the left, end 1 at the bottom, the outer corner top right.

void Plate(const Sirent_Sizes& s, int16_t p) {
  const double T = s.T, W1 = s.W1, W2 = s.W2, e1 = s.e1, e2 = s.e2, j1 = s.j1, j2 = s.j2;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, s.y0});
  Outline_Add(e2, 0, 0);
  Outline_Add(T, T, 0);
  Haze_Edge(s.o2, 0, Tuma_Cut_Square, Tuma_Cut_Corner, Seam_Single, s.o2);
  Haze_Edge(0, -s.o1, Tuma_Cut_Corner, Tuma_Cut_Square, Seam_Single, s.o1);
  Outline_Add(-T, -T, 0);
  Outline_Add(0, -e1, 0);
  Outline_Add(0, -j1, 0);
  Outline_Add(-W1, 0, 3072);
  Outline_Add(0, j1, 0);
  Outline_Add(0, e1, 0);
  if (s.corner == Sirent_Corner::Taper) {
    const double φa = Vec_Deg(s.dy, s.dx), φb = Vec_Deg(s.dx, s.dy);
    Outline_Add(-s.q1, T, 0);
    Edge_Angle1 = 180;
    Edge_Angle2 = 180 - φa;
    if (s.C1 > 0) Haze_Edge(0, s.C1, Tuma_Cut_Square, Cut_Slots[0], Seam_Inner, s.C1);
    Edge_Angle1 = s.C1 > 0 ? 180 - φa : 180;
    Edge_Angle2 = s.C2 > 0 ? 180 - φb : 180;
    Haze_Edge(-s.dx, s.dy, Cut_Slots[0], Cut_Slots[1], Seam_Inner, s.d);
    Edge_Angle1 = 180 - φb;
    Edge_Angle2 = 180;
    if (s.C2 > 0) Haze_Edge(-s.C2, 0, Cut_Slots[1], Tuma_Cut_Square, Seam_Inner, s.C2);
    Outline_Add(-T, s.q2, 0);
  } else {
    Outline_Add(-T, T, 0);
    if (s.R1 == 0) {
      Edge_Angle1 = 180;
      Edge_Angle2 = 90;
    }
    if (s.g1 > 0) Haze_Edge(0, s.g1, Tuma_Cut_Square, Cut_Slots[0], Seam_Inner, s.g1);
    if (s.R1 > 0) {
      ArcHaze_Uchi = -1;
      Haze_Arc(-s.R1, 0, -s.R1, s.R1, Cut_Slots[0], Cut_Slots[1], "2", 0, 90);
      ArcHaze_Uchi = 0;
    }
    if (s.R1 == 0) {
      Edge_Angle1 = 90;
      Edge_Angle2 = 180;
    }
    if (s.g2 > 0) Haze_Edge(-s.g2, 0, Cut_Slots[1], Tuma_Cut_Square, Seam_Inner, s.g2);
    Outline_Add(-T, T, 0);
  }
  Outline_Add(-e2, 0, 0);
  Outline_Add(-j2, 0, 0);
  Outline_Add(0, W2, 3072);
  Outline_Add(j2, 0, 0);
  Closes_Or_Fail(start, "top plate");
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The neck and joint lines and the finished edges without seam.
  const bool taper = s.corner == Sirent_Corner::Taper;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, s.y0});
  Kei_Move(0, -W2);
  Kei_Line(0, W2);
  Kei_Line(e2, 0);
  Kei_Move(0, -W2);
  Kei_Line(0, W2);
  Kei_Line(T, T);
  const double across2 = taper ? T + W2 + s.q2 : 2 * T + W2;
  const double across1 = taper ? T + W1 + s.q1 : 2 * T + W1;
  Kei_Move(0, -across2);
  Kei_Line(0, across2);
  Kei_Move(s.o2, 0);
  Kei_Move(0, -s.o1);
  Kei_Move(-across1, 0);
  Kei_Line(across1, 0);
  Kei_Line(-T, -T);
  Kei_Move(-W1, 0);
  Kei_Line(W1, 0);
  Kei_Move(0, -e1);
  Kei_End_Straight(-W1, -s.A1);
  Kei_Line(0, e1);
  if (taper) {
    Kei_Line(-s.q1, T);
    if (s.C1 > 0) Kei_Move(0, s.C1);
    Kei_Move(-s.dx, s.dy);
    if (s.C2 > 0) Kei_Move(-s.C2, 0);
    Kei_Line(-T, s.q2);
  } else {
    Kei_Line(-T, T);
    if (s.g1 > 0) Kei_Move(0, s.g1);
    if (s.corner == Sirent_Corner::Round && s.R1 > 0) Arc_Edge(-s.R1, 0, -s.R1, s.R1, "2");
    if (s.g2 > 0) Kei_Move(-s.g2, 0);
    Kei_Line(-T, T);
  }
  Kei_Line(-e2, 0);
  Kei_Move(0, W2);
  Kei_Line(0, -W2);
  Kei_Line(-s.A2, 0);
  Kei_Move(0, W2);
  Kei_Line(s.A2, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  // The area counts the joint allowance B only where connection strips count as plate (接続口㎡).
  const double a1 = 接続口M2 == -1 ? s.A1 + s.B1 : s.A1;
  const double a2 = 接続口M2 == -1 ? s.A2 + s.B2 : s.A2;
  Polygon poly;
  for (auto [x, y] : {std::pair{e2, 0.0}, {T, T}, {s.o2, 0.0}, {0.0, -s.o1}, {-T, -T}, {0.0, -e1}, {0.0, -a1},
                      {-W1, 0.0}, {0.0, a1}, {0.0, e1}}) {
    poly.Add(x, y);
  }
  if (taper) {
    poly.Add(-s.q1, T);
    if (s.C1 > 0) poly.Add(0, s.C1);
    poly.Add(-s.dx, s.dy);
    if (s.C2 > 0) poly.Add(-s.C2, 0);
    poly.Add(-T, s.q2);
  } else {
    poly.Add(-T, T);
    if (s.g1 > 0) poly.Add(0, s.g1);
    if (s.R1 > 0) poly.Add(-s.R1, s.R1);
    if (s.g2 > 0) poly.Add(-s.g2, 0);
    poly.Add(-T, T);
  }
  for (auto [x, y] : {std::pair{-e2, 0.0}, {-a2, 0.0}, {0.0, W2}, {a2, 0.0}}) poly.Add(x, y);
  // The quarter arc lies inside its chord: the segment between them is no plate.
  const double segment = s.R1 > 0 ? Round_Off(Segment_Area(s.R1, 90, s.R1, s.R1) / 1000000, -5) : 0;
  Plate_Area(p) = poly.Area() - segment;
}

// ---- The divided elbow: the piece's leg upright, its end at the bottom, the outer side on the left,
// the division at the top right.

// The piece's inner straight (g or C) comes with its share of the corner (Sirent_Half).
struct Piece_Values {
  double W, e, oc, q, A, B;
  std::size_t slot;
};
Piece_Values Piece_Of(const Sirent_Sizes& s, int16_t piece) {
  if (piece == 1) return {s.W2, s.e2, s.oc2, s.q2, s.A2, s.B2, 1};
  return {s.W1, s.e1, s.oc1, s.q1, s.A1, s.B1, 0};
}

void Plate_Bun(const Sirent_Sizes& s, const Piece_Values& v, const Sirent_Half& h, int16_t piece, int16_t p) {
  const double c = Mul_Cos(1, 45), sn = Mul_Sin(1, 45);
  const double T = s.T, A3 = s.A3, B3 = s.B3, S = HazeSiro_S, Ui = UchiHazeSiro_S;
  const bool tfd = Development_Joint(3) == Stored_TFD;
  const bool taper = s.corner == Sirent_Corner::Taper;
  const std::string& inner_cut = Cut_Slots[v.slot];
  // The inner edge's start cut: the half arc always starts sloped; the half diagonal of piece 1 sloped at
  // a 共板 joint and uncut at a stepped one, that of piece 2 square.
  const std::string& first = !taper ? Tuma_Cut_Slope
                             : piece == 1 ? (tfd ? Tuma_Cut_Slope : Tuma_Cut_None)
                                          : Tuma_Cut_Square;
  // The half chord ends on its seam line (no cut there), and the flange steps down from it onto the
  // division line. A stepped flange steps back out onto the inner seam line only for an inner edge without
  // a start cut; an edge with a cut rises onto its seam line itself, and a second step would leave the
  // plate open by the inner allowance.
  const bool inner_step = first == Tuma_Cut_None;
  const double port = h.vd;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Outline_Add(0, v.e, 0);
  Outline_Add(-T, T, 0);
  Edge_Angle1 = Edge_Angle2 = 180;
  Haze_Edge(0, v.oc, Tuma_Cut_Square, Tuma_Cut_Slope, Seam_Single, v.oc);
  Haze_Edge(h.hx, h.hy, Tuma_Cut_Slope, Tuma_Cut_None, Seam_Single, s.hh);
  if (tfd) {
    Outline_Add(S * h.nx, S * h.ny, 0);
    Outline_Add((A3 + B3) * c, (A3 + B3) * sn, 0);
    Outline_Add(port * c, -port * sn, 3072);
    Outline_Add(-(A3 + B3) * c, -(A3 + B3) * sn, 0);
  } else {
    Outline_Add(A3 * c, A3 * sn, 0);
    Outline_Add(S * h.nx, S * h.ny, 0);
    Outline_Add(B3 * c, B3 * sn, 0);
    Outline_Add(port * c, -port * sn, 3072);
    Outline_Add(-B3 * c, -B3 * sn, 0);
    // Onto the seam line of the inner edge: square off that edge, which is square to the division only
    // when the legs are equal.
    if (inner_step) {
      // The inner edge's first run: along the other leg's straight, down the diagonal, or down the
      // piece's own straight; the seam line lies to its left.
      double ex = 0, ey = -1;
      if (h.lead > 0) {
        ex = -1, ey = 0;
      } else if (h.middle && h.hd > 0) {
        ex = -h.hdx / h.hd, ey = -h.hdy / h.hd;
      } else if (h.middle) {
        ex = -c, ey = -sn;
      }
      Outline_Add(-Ui * ey, Ui * ex, 0);
    }
    Outline_Add(-A3 * c, -A3 * sn, 0);
  }
  // Where the fold line meets the other leg's inner straight, the piece takes the rest of that straight
  // first; where it meets its own, the piece has only that straight.
  if (taper) {
    const double φh = Vec_Deg(h.hdx, h.hdy);
    if (h.lead > 0) {
      Edge_Angle1 = 180;
      Edge_Angle2 = h.middle ? Corner_Angle(-1, 0, -h.hdx, -h.hdy) : 180;
      Haze_Edge(-h.lead, 0, first, Tuma_Cut_Slope, Seam_Inner, h.lead);
    }
    if (h.middle) {
      if (h.lead > 0) {
        Edge_Angle1 = Edge_Angle2;
      } else if (h.tail > 0) {
        Edge_Angle1 = 180;
      }
      Edge_Angle2 = h.tail > 0 ? 180 - φh : 180;
      Haze_Edge(-h.hdx, -h.hdy, h.lead > 0 ? Tuma_Cut_Slope : first, inner_cut, Seam_Inner, h.hd);
      Edge_Angle1 = 180 - φh;
    }
    Edge_Angle2 = 180;
    if (h.tail > 0) Haze_Edge(0, -h.tail, h.middle ? inner_cut : first, Tuma_Cut_Square, Seam_Inner, h.tail);
    Outline_Add(-v.q, -T, 0);
  } else {
    // The half arc runs from the end of the division joint down to the inner straight, about a centre
    // level with its lower end; a straight before it runs into it without a cut.
    if (h.lead > 0) Haze_Edge(-h.lead, 0, first, Tuma_Cut_None, Seam_Inner, h.lead);
    if (h.middle) {
      ArcHaze_Uchi = -1;
      Haze_Arc(h.adx + h.ar, -h.ady, h.adx, -h.ady, h.lead > 0 ? Tuma_Cut_None : first, inner_cut, "2", 135, 180);
      ArcHaze_Uchi = 0;
    }
    if (h.tail > 0) Haze_Edge(0, -h.tail, h.middle ? inner_cut : first, Tuma_Cut_Square, Seam_Inner, h.tail);
    Outline_Add(-T, -T, 0);
  }
  Outline_Add(0, -v.e, 0);
  Outline_Add(0, -(v.A + v.B), 0);
  Outline_Add(-v.W, 0, 3072);
  Outline_Add(0, v.A + v.B, 0);
  Closes_Or_Fail(start, "top plate of piece " + std::to_string(piece));
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Across(v.W);
  Kei_Line(0, v.e);
  Kei_Across(v.W);
  Kei_Line(-T, T);
  Kei_Move(0, v.oc);
  Kei_Move(h.hx, h.hy);
  Kei_Move(h.vd * c, -h.vd * sn);
  Kei_Line(-h.vd * c, h.vd * sn);
  Kei_Move(A3 * c, A3 * sn);
  Kei_Move(h.vd * c, -h.vd * sn);
  Kei_Move(-A3 * c, -A3 * sn);
  if (h.lead > 0) Kei_Move(-h.lead, 0);
  if (taper) {
    if (h.middle) Kei_Move(-h.hdx, -h.hdy);
    if (h.tail > 0) Kei_Move(0, -h.tail);
    Kei_Move(-(v.q + v.W + T), 0);
    Kei_Line(v.q + v.W + T, 0);
    Kei_Line(-v.q, -T);
  } else {
    if (h.middle) Arc_Edge(h.adx + h.ar, -h.ady, h.adx, -h.ady, "2");
    if (h.tail > 0) Kei_Move(0, -h.tail);
    Kei_Move(-(2 * T + v.W), 0);
    Kei_Line(2 * T + v.W, 0);
    Kei_Line(-T, -T);
  }
  Kei_Line(0, -v.e);
  Kei_Line(0, -v.A);
  Kei_Move(-v.W, 0);
  Kei_Line(0, v.A);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  // A 共板 division joint counts as plate across the division line by A3, and by B3 too with 接続口㎡; a
  // stepped joint counts its whole flange either way. The steps over the seam allowances lie off the plate
  // and are left out, so the polygon runs along the plate's corners.
  const bool strips = 接続口M2 == -1;
  const double a = strips ? v.A + v.B : v.A;
  const double a3 = !tfd || strips ? A3 + B3 : A3;
  Polygon poly;
  for (auto [x, y] : {std::pair{0.0, v.e}, {-T, T}, {0.0, v.oc}, {h.hx, h.hy}, {a3 * c, a3 * sn},
                      {h.vd * c, -h.vd * sn}, {-a3 * c, -a3 * sn}}) {
    poly.Add(x, y);
  }
  if (h.lead > 0) poly.Add(-h.lead, 0);
  if (h.middle) poly.Add(taper ? -h.hdx : h.adx, taper ? -h.hdy : -h.ady);
  if (h.tail > 0) poly.Add(0, -h.tail);
  poly.Add(taper ? -v.q : -T, -T);
  for (auto [x, y] : {std::pair{0.0, -v.e}, {0.0, -a}, {-v.W, 0.0}, {0.0, a}}) poly.Add(x, y);
  const double segment =
      !taper && h.middle ? Round_Off(Segment_Area(h.ar, h.aa, h.adx, h.ady) / 1000000, -5) : 0;
  Plate_Area(p) = poly.Area() - segment;
}

}  // namespace sirent

Sirent_Sizes Sirent_Sizes_Of(const Size_View& sizes, const std::string& shape) {
  using namespace sirent;
  Sirent_Sizes s;
  s.corner = shape == "消音ｴﾙﾎﾞ内Ｒ"    ? Sirent_Corner::Round
             : shape == "消音ｴﾙﾎﾞ内角" ? Sirent_Corner::Square
                                         : Sirent_Corner::Taper;
  // The ends come exchanged: end 2 in the end-1 slots; the chamfer's straights too.
  s.W2 = sizes.W1, s.W1 = sizes.W2, s.F2 = sizes.F1, s.F1 = sizes.F2, s.L2 = sizes.L1, s.L1 = sizes.L2;
  s.R1 = s.corner == Sirent_Corner::Round ? sizes.R1 : 0;
  s.T = sizes.S1;
  if (s.corner == Sirent_Corner::Taper) {
    s.C2 = sizes.C1, s.C1 = sizes.C2;
  } else {
    s.C1 = sizes.C1, s.C2 = sizes.C2;
  }
  s.C3 = sizes.C3, s.C4 = sizes.C4;
  s.A1 = FG_Siro[1].FG_W, s.B1 = FG_Siro[1].FG_Kaesi;
  s.A2 = FG_Siro[2].FG_W, s.B2 = FG_Siro[2].FG_Kaesi;
  s.A3 = FG_Siro[3].FG_W, s.B3 = FG_Siro[3].FG_Kaesi;
  const double T = s.T;
  s.e2 = s.L2 > s.A2 ? s.L2 - s.A2 : 0;
  s.e1 = s.L1 > s.A1 ? s.L1 - s.A1 : 0;
  s.j1 = s.A1 + s.B1;
  s.j2 = s.A2 + s.B2;
  s.o2 = s.F1 + s.W1 + T - s.L2;
  s.o1 = s.F2 + s.W2 + T - s.L1;
  s.y0 = s.W2 + s.F2 + s.e2 + 2 * T;
  switch (s.corner) {
    case Sirent_Corner::Round:
      if (s.R1 > 0) {
        s.g2 = s.F1 - s.L2 - T > s.R1 ? s.F1 - s.L2 - T - s.R1 : 0;
        s.g1 = s.F2 - s.L1 - T > s.R1 ? s.F2 - s.L1 - T - s.R1 : 0;
      }
      break;
    case Sirent_Corner::Square:
      s.g2 = s.F1 - s.L2 - T;
      s.g1 = s.F2 - s.L1 - T;
      break;
    case Sirent_Corner::Taper:
      s.u2 = s.F1 - s.C2 - s.L2;
      s.u1 = s.F2 - s.C1 - s.L1;
      s.θ = Atn_Deg(s.u1, s.u2);
      if (s.C2 > 0) s.q2 = T;
      if (s.C2 == 0) s.q2 = Div_Sin(T, 90 - s.θ);
      if (s.C1 > 0) s.q1 = T;
      if (s.C1 == 0) s.q1 = Div_Sin(T, s.θ);
      s.dx = s.u2 - s.q1;
      s.dy = s.u1 - s.q2;
      s.d = std::sqrt(s.dx * s.dx + s.dy * s.dy);
      break;
  }
  const double arc = Arc_Len(s.R1, 90);
  s.li = s.corner == Sirent_Corner::Round    ? s.g1 + arc + s.g2
         : s.corner == Sirent_Corner::Square ? s.g1 + s.g2
                                             : s.C2 + s.d + s.C1;

  // The divided form.
  const double c = Mul_Cos(1, 45), sn = Mul_Sin(1, 45);
  s.oc2 = s.F1 + s.W1 + T - s.L2 - s.C3;
  s.oc1 = s.F2 + s.W2 + T - s.L1 - s.C4;
  s.cc = std::sqrt(s.C3 * s.C3 + s.C4 * s.C4);
  // The fold line lies A3 off the division, square to it. A chord with equal legs stands square on the
  // division and stops A3 short of it; one with unequal legs crosses it aslant and stops A3 / cos of its
  // lean short, the same on both pieces, since the division halves the chord.
  const double lean = s.C3 == s.C4 || s.cc == 0 ? 1 : (s.C4 * c + s.C3 * sn) / s.cc;
  s.hh = s.cc / 2 - s.A3 / lean;
  return s;
}

Sirent_Half Sirent_Half_Of(const Sirent_Sizes& s, int16_t piece) {
  // Both pieces are worked in one frame of their own: u across the piece's leg from its outer edge, v
  // along the leg towards the outer corner, which is the origin. The division leaves the middle of the
  // outer chord at -45 degrees and the piece lies on its side towards the piece's end. For the elbow with
  // equal legs and an equal chord this is the bisector, and the values below are those of half the elbow;
  // otherwise the same line meets the inner corner off its middle. The fold line, A3 off the division, runs
  // from the half chord's end (fu, fv) towards the inner corner.
  const bool first = piece == 1;
  const double c = Mul_Cos(1, 45), sn = Mul_Sin(1, 45);
  const double T = s.T;
  const double W = first ? s.W2 : s.W1, Wo = first ? s.W1 : s.W2;
  const auto fail = [&](Tenkai_Msg why) { return Tenkai_Error(why, Tenkai_Shape, piece); };
  // A division that misses the inner corner and its straights leaves the piece without an inner edge.
  const Tenkai_Error missed(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);
  Sirent_Half h;
  // The chord runs from (0, -kw) on the piece's outer edge to (ko, 0) on the other leg's: kw is C3 for
  // leg 2, C4 for leg 1. The division through its middle (ko / 2, -kw / 2) is the line u + v = (ko - kw) / 2.
  const double kw = first ? s.C3 : s.C4, ko = first ? s.C4 : s.C3;
  const bool square = kw == ko || s.cc == 0;
  const double du = square ? c : ko / s.cc, dv = square ? sn : kw / s.cc;
  h.hx = s.hh * du;
  h.hy = s.hh * dv;
  // Back from the outer edge of the half chord's seam strip onto the chord: square to the chord, which is
  // along the division only when the chord's legs are equal.
  h.nx = dv;
  h.ny = -du;
  const double fu = h.hx, fv = -kw + h.hy;
  if (s.corner == Sirent_Corner::Round) {
    // The piece's arc is its part of the quarter arc about (b + R1, -bo - R1): it ends where the fold line,
    // A3 off the division, meets it, so the two pieces' arcs and the joint between them make the whole
    // quarter of radius R1.
    const double R = s.R1, b = W + 2 * T, bo = Wo + 2 * T;
    const double cu = b + R, cv = -bo - R;
    const double wu = fu - cu, wv = fv - cv, wd = wu * c - wv * sn;
    const double disc = wd * wd - (wu * wu + wv * wv - R * R);
    // A line that misses the circle, or meets it off the quarter, crosses one of the inner straights.
    const double t = disc >= 0 ? -wd - std::sqrt(disc) : -1;
    double xu = fu + t * c, xv = fv - t * sn;
    h.tail = first ? s.g2 : s.g1;
    if (t >= 0 && xu <= cu && xv >= cv) {
      h.vd = t;
    } else {
      // The fold line passes the quarter and meets one of the inner straights, the other leg's (v = -bo,
      // the piece then takes the whole quarter and the rest of that straight) or its own (u = b).
      const double o = first ? s.o2 : s.o1, oo = first ? s.o1 : s.o2;
      const double to = (fv + bo) / sn, tw = (b - fu) / c;
      const double uo = fu + to * c, vw = fv - tw * sn;
      const bool on_other = to >= 0 && uo >= cu && uo <= oo, on_own = tw >= 0 && vw <= cv && vw >= -o;
      if (on_other && (!on_own || to <= tw)) {
        h.vd = to;
        h.lead = uo - cu;
        xu = cu;
        xv = -bo;
      } else if (on_own) {
        h.vd = tw;
        h.tail = vw + o;
        h.middle = false;
      } else {
        throw missed;
      }
    }
    if (h.middle) {
      h.ar = R;
      h.adx = b - xu;
      h.ady = xv - cv;
      h.aa = std::atan2(xv - cv, cu - xu) * 180 / PI;
      h.al = Arc_Len(R, h.aa);
    }
  } else if (s.corner == Sirent_Corner::Taper) {
    // The diagonal runs from the end of the piece's inner straight Q to that of the other leg Q'; the
    // fold line, A3 off the division, meets it where the piece's part ends.
    const double q = first ? s.q2 : s.q1, qo = first ? s.q1 : s.q2;
    const double Cp = first ? s.C2 : s.C1, Co = first ? s.C1 : s.C2;
    const double o = first ? s.o2 : s.o1, oo = first ? s.o1 : s.o2;
    const double Qu = T + W + q, Qv = -o + Cp;
    const double eu = (oo - Co) - Qu, ev = -(T + Wo + qo) - Qv;
    const double ru = Qu - fu, rv = Qv - fv;
    const double det = -c * ev - sn * eu;  // | d  -e | with d = (c, -sn)
    if (det == 0) throw fail(Tenkai_Msg::Sirent_Div_Along_Diagonal);
    double t = (ru * -ev + eu * rv) / det;
    const double σ = (c * rv + sn * ru) / det;
    h.tail = Cp;
    if (σ > 1) {
      // Past the diagonal's far end: the fold line meets the other leg's straight, and the piece takes
      // the whole diagonal and the rest of that straight.
      const double Vo = -(T + Wo + qo);
      t = (fv - Vo) / sn;
      h.lead = fu + t * c - (Qu + eu);
      if (!(Co > 0) || t < 0 || h.lead < 0 || h.lead > Co) throw missed;
    } else if (σ < 0) {
      // Short of the diagonal: the fold line meets the piece's own straight, and that is all it has.
      t = (Qu - fu) / c;
      h.tail = fv - t * sn + o;
      h.middle = false;
      if (!(Cp > 0) || t < 0 || h.tail < 0 || h.tail > Cp) throw missed;
    } else if (t < 0) {
      throw missed;
    }
    h.vd = t;
    if (h.middle) {
      h.hdx = h.lead > 0 ? eu : fu + t * c - Qu;
      h.hdy = h.lead > 0 ? ev : fv - t * sn - Qv;
      h.hd = std::hypot(h.hdx, h.hdy);
    }
  }
  return h;
}

void Tenkai_SirentE(const Size_View& sizes, int16_t& /*piece*/) {
  using namespace sirent;
  Tenkai_ItemSetup(sizes);
  Sizes_Guarded([&] {
    const Sirent_Sizes s = Sirent_Sizes_Of(sizes, Tenkai_Shape);
    Inner_Slots(s);
    Plate(s, 1);
    Plate(s, 2);

    const std::string &G = Tuma_Cut_Slope, &V = Tuma_Cut_V;
    const double ot = s.o1 + s.o2;
    Table_Fill(SirentE_RPiece_Soto, {{s.o1, {G, V}}, {s.o2, {V, G}}});
    int16_t n = 1;
    switch (s.corner) {
      case Sirent_Corner::Round:
        Table_Fill(SirentE_RPiece_Uchi, {{s.li, {G, G}}});
        break;
      case Sirent_Corner::Square:
        Table_Fill(SirentE_RPiece_Uchi, {{s.g1, {G, V}}, {s.g2, {V, G}}});
        n = 2;
        break;
      case Sirent_Corner::Taper:
        if (s.C1 > 0 && s.C2 > 0) {
          Table_Fill(SirentE_RPiece_Uchi, {{s.C1, {G, V}}, {s.d, {V, V}}, {s.C2, {V, G}}});
          n = 3;
        } else if (s.C1 > 0) {
          Table_Fill(SirentE_RPiece_Uchi, {{s.C1, {G, V}}, {s.d, {V, G}}});
          n = 2;
        } else if (s.C2 > 0) {
          Table_Fill(SirentE_RPiece_Uchi, {{s.d, {G, V}}, {s.C2, {V, G}}});
          n = 2;
        } else {
          Table_Fill(SirentE_RPiece_Uchi, {{s.d, {G, G}}});
        }
        break;
    }
    // An item whose side-plate split is not chosen yet takes one piece up to the one-piece length.
    if (TumaIta_Bunkatu == 0) TumaIta_Bunkatu = ot > Tuma_Set.ﾂﾏ板長さ_1枚取 ? int16_t{2} : int16_t{1};
    if (TumaIta_Bunkatu == 1) {
      TumaIta_SirentE(sizes, 2, s.e2, s.e1, 0, 0, "Soto");
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    } else if (TumaIta_Bunkatu == 2) {
      TumaIta_SirentE_SotoBun(sizes, 2, s.e2, s.e1, 0, 0, "Soto");
    }
    TumaIta_SirentE(sizes, n, s.e2, s.e1, s.q2, s.q1, "Uchi");
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  });
  Making_SirentE(sizes);
}

void Tenkai_SirentE_Bun(const Size_View& sizes, int16_t& piece) {
  using namespace sirent;
  Tenkai_ItemSetup(sizes);
  Sizes_Guarded([&] {
    const Sirent_Sizes s = Sirent_Sizes_Of(sizes, Tenkai_Shape);
    if (s.corner == Sirent_Corner::Square) {
      throw Tenkai_Error(Tenkai_Msg::Sirent_Square_Inner, Tenkai_Shape, piece);
    }
    if (piece != 1 && piece != 2) {
      throw Tenkai_Error(Tenkai_Msg::Internal, "Sirent_Piece " + std::to_string(piece));
    }
    if (s.corner == Sirent_Corner::Round && !(s.R1 > 0)) {
      throw Tenkai_Error(Tenkai_Msg::Sirent_Square_Inner, Tenkai_Shape, piece);
    }
    Inner_Slots(s);
    const Piece_Values v = Piece_Of(s, piece);
    const Sirent_Half h = Sirent_Half_Of(s, piece);
    Plate_Bun(s, v, h, piece, 1);
    Plate_Bun(s, v, h, piece, 2);

    const std::string &G = Tuma_Cut_Slope, &V = Tuma_Cut_V, &N = Tuma_Cut_None;
    for (Sirent_Piece_Table* t :
         {&SirentBun_RPiece_Soto1, &SirentBun_RPiece_Soto2, &SirentBun_RPiece_Uchi1, &SirentBun_RPiece_Uchi2}) {
      Erubo_Edge_Clear(*t);
    }
    Sirent_Piece_Table& soto = piece == 1 ? SirentBun_RPiece_Soto1 : SirentBun_RPiece_Soto2;
    Sirent_Piece_Table& uchi = piece == 1 ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2;
    Table_Fill(soto, {{v.oc, {G, V}}, {s.hh, {V, N}}});
    // The inner plate wraps the piece's inner edges from its end to the division: the round corner's run
    // bends smoothly, the chamfer's bends at each end of the diagonal.
    int16_t n = 1;
    if (s.corner == Sirent_Corner::Round) {
      Table_Fill(uchi, {{h.tail + h.al + h.lead, {G, N}}});
    } else {
      Table_Segs runs;
      for (double len : {h.tail, h.middle ? h.hd : 0.0, h.lead}) {
        if (len > 0) runs.push_back({len, {runs.empty() ? G : V, V}});
      }
      if (!runs.empty()) runs.back().second.second = N;
      Table_Fill(uchi, runs);
      n = static_cast<int16_t>(runs.size());
    }
    double r = 0, r2 = 0;
    TumaIta_SirentE_Bun(sizes, 2, s.e2, s.e1, 0, 0, "Soto", piece, r);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    TumaIta_SirentE_Bun(sizes, n, s.e2, s.e1, s.q2, s.q1, "Uchi", piece, r2);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Making_SirentE_Bun(sizes, piece, s.corner == Sirent_Corner::Round && h.middle ? h.adx : 0);
  });
}

void Register_Tenkai_SirentE() {
  Register_Tenkai(shared_tenkai::Silencer_Elbow, [](Tenkai_Args& a) { Tenkai_SirentE(a.Sizes, a.Piece); });
  Register_Tenkai(shared_tenkai::Silencer_Elbow_Pieces, [](Tenkai_Args& a) { Tenkai_SirentE_Bun(a.Sizes, a.Piece); });
}

}  // namespace mrx6
