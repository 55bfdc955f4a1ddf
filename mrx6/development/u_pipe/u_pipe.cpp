#include "mrx6/development/u_pipe/u_pipe.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/u_pipe/marking_texts.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/core/shared_procedures.h"

namespace mrx6 {
namespace ukan_detail {

const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";

// A straight at a connection end: the slot less the end's straight length, or that length itself when the
// slot does not reach beyond it (the straight is never shorter than the joint).
double Straight(double x, double allow) { return x > allow ? x - allow : allow; }
// What a straight leaves beside the set-back of its arc.
double Clear(double x, double setBack) { return x >= setBack ? x - setBack : 0; }

// The angle of a diagonal against its run, both taken as lengths.
double Atn(double a, double b) { return Atn_Deg(std::fabs(a), std::fabs(b)); }
double RD(double x) { return Round_Down(x, -3); }

void Seam(double dx, double dy, const std::string& cs, const std::string& ce, double len) {
  Haze_Edge(dx, dy, cs, ce, Seam_S, len);
}
void Arc(double cx, double cy, double dx, double dy, const char* turn, double p, double q) {
  Haze_Arc(cx, cy, dx, dy, Tuma_Cut_None, Tuma_Cut_None, turn, p, q);
}
void Angles(double a, double b) {
  Edge_Angle1 = a;
  Edge_Angle2 = b;
}

// The sizes the U pipe reads.
void Copy_Sizes(Hari_Module& m, const Size_View& s) {
  m.Hari_W1 = s.W1, m.Hari_H1 = s.H1, m.Hari_H2 = s.H2, m.Hari_H3 = s.H3, m.Hari_L1 = s.L1;
  m.Hari_R1 = s.R1, m.Hari_R2 = s.R2, m.Hari_R3 = s.R3, m.Hari_R4 = s.R4;
  m.Hari_C1 = s.C1, m.Hari_C2 = s.C2, m.Hari_C3 = s.C3, m.Hari_C4 = s.C4, m.Hari_C5 = s.C5;
  m.Hari_C6 = s.C6, m.Hari_Sita1 = s.Sita1, m.Hari_Sita2 = s.Sita2;
  m.Hari_C7 = s.C7;
  m.Hari_R8 = s.R8;
}

void Develop(Hari_Module& m, const Size_View& s) {
  Tenkai_ItemSetup(s);
  Copy_Sizes(m, s);
  if (Development_Item().shape == "U字管") {
    m.Hari_SetuAllow1 = TyokuSun_W1, m.Hari_SetuAllow2 = TyokuSun_W2;
    m.Hari_SetuNo1 = 1, m.Hari_SetuNo2 = 2;
  } else if (Development_Item().shape == "ﾊﾘﾏｷ_分割") {
    m.Hari_SetuAllow1 = TyokuSun_W3, m.Hari_SetuAllow2 = TyokuSun_W4;
    m.Hari_SetuNo1 = 3, m.Hari_SetuNo2 = 4;
  }
  const auto [A1, A2, R1, R2, R3, R4] = Hari_Bend_Sizes_Of(m);
  const double a1 = m.Hari_Sita1, a2 = m.Hari_Sita2;
  auto& S = m.Hari_Str;
  auto& Rad = m.Hari_Rad;
  auto& G = m.Hari_Gap;
  auto& O = m.Hari_Ofs;
  auto& P = m.Hari_Proj;
  auto& U = m.UKan_Work;

  // ---- Straights, the radii the straights allow and the set-backs of the arcs.
  S[1] = Straight(m.Hari_C1, A1), S[5] = Straight(m.Hari_C5, A1);
  S[4] = Straight(m.Hari_C4, A2), S[8] = Straight(m.Hari_R8, A2);
  S[2] = m.Hari_C2, S[6] = m.Hari_C6, S[3] = m.Hari_C3, S[7] = m.Hari_C7;
  const double L1 = Round_Off(Div_Tan(Min_Of(S[1], S[2]), a1 / 2), -3);
  const double L2 = Round_Off(Div_Tan(Min_Of(S[5], S[6]), a1 / 2), -3);
  const double L3 = Round_Off(Div_Tan(Min_Of(S[4], S[3]), a2 / 2), -3);
  const double L4 = Round_Off(Div_Tan(Min_Of(S[8], S[7]), a2 / 2), -3);
  // An inner radius of 1 is the turn without arc, whatever its straights allow: held to a largest radius
  // below 1 (a straight of a fraction of a millimetre beyond the joint's), it was neither an arc nor the
  // corner diagonal, and the plate was laid without the corner.
  const auto inner = [](double R, double largest) { return R == 1 ? 1 : Min_Of(R, largest); };
  Rad[1] = inner(R1, L1), Rad[2] = Min_Of(R2, L2), Rad[3] = inner(R3, L3), Rad[4] = Min_Of(R4, L4);
  const double T1 = R1 > 1 ? Round_Off(Mul_Tan(Rad[1], a1 / 2), -3) : 0;
  const double T2 = R2 > 0 ? Round_Off(Mul_Tan(Rad[2], a1 / 2), -3) : 0;
  const double T3 = R3 > 1 ? Round_Off(Mul_Tan(Rad[3], a2 / 2), -3) : 0;
  const double T4 = R4 > 0 ? Round_Off(Mul_Tan(Rad[4], a2 / 2), -3) : 0;

  // ---- Clearances: the straights beside each arc; a turn without arc (1) has none, a sharp turn keeps
  // the whole straights. A negative radius sets none.
  if (R1 > 1) {
    G[5] = Clear(S[1], T1), G[6] = Clear(S[2], T1);
  } else if (R1 == 0) {
    G[5] = S[1], G[6] = S[2];
  } else if (R1 == 1) {
    G[5] = G[6] = 0;
  }
  if (R2 > 0) {
    G[3] = Clear(S[6], T2), G[4] = Clear(S[5], T2);
  } else if (R2 == 0) {
    G[3] = S[6], G[4] = S[5];
  }
  if (R3 > 1) {
    G[9] = Clear(S[3], T3), G[10] = Clear(S[4], T3);
  } else if (R3 == 0) {
    G[9] = S[3], G[10] = S[4];
  } else if (R3 == 1) {
    G[9] = G[10] = 0;
  }
  if (R4 > 0) {
    G[13] = Clear(S[8], T4), G[14] = Clear(S[7], T4);
  } else if (R4 == 0) {
    G[13] = S[8], G[14] = S[7];
  }

  // ---- The arcs' travels (Ofs) and their centres seen from their starts (Proj).
  O[1] = Rad[1] - Mul_Cos(Rad[1], a1), O[2] = Mul_Sin(Rad[1], a1);
  P[1] = -Mul_Cos(Rad[1], a1), P[2] = Mul_Sin(Rad[1], a1);
  O[3] = -(Rad[2] - Mul_Cos(Rad[2], a1)), O[4] = -Mul_Sin(Rad[2], a1);
  P[3] = -Rad[2], P[4] = 0;
  O[5] = -(Rad[3] - Mul_Cos(Rad[3], a2)), O[6] = Mul_Sin(Rad[3], a2);
  P[5] = -Rad[3], P[6] = 0;
  O[7] = Rad[4] - Mul_Cos(Rad[4], a2), O[8] = -Mul_Sin(Rad[4], a2);
  P[7] = -Mul_Cos(Rad[4], a2), P[8] = -Mul_Sin(Rad[4], a2);

  // ---- The clearances along the legs, and the corner diagonals of a turn without arc.
  const double b1 = 90 - a1, b2 = 90 - a2;
  U[1] = -Mul_Cos(G[10], b2), U[2] = Mul_Sin(G[10], b2);
  U[3] = Mul_Cos(G[13], b2), U[4] = -Mul_Sin(G[13], b2);
  U[5] = -Mul_Cos(G[4], b1), U[6] = -Mul_Sin(G[4], b1);
  U[7] = Mul_Cos(G[5], b1), U[8] = Mul_Sin(G[5], b1);
  if (Rad[3] == 1) {
    U[9] = -Mul_Cos(S[4], b2), U[10] = Mul_Sin(S[4], b2) + S[3], U[11] = std::hypot(U[9], U[10]);
  } else {
    U[9] = U[10] = U[11] = 0;
  }
  if (Rad[1] == 1) {
    U[12] = Mul_Cos(S[1], b1), U[13] = Mul_Sin(S[1], b1) + S[2], U[14] = std::hypot(U[12], U[13]);
  } else {
    U[12] = U[13] = U[14] = 0;
  }

  // ---- The U plate twice from its origin.
  const double X0 = Min_Of(-(U[7] + O[1]), U[1] + O[5]);
  const double Y0 = -G[3] + O[4] + U[6];
  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) UKan_Plate(m, X0, Y0, m.Hari_Side);

  // ---- Developed lengths of the inner edge (side plate 1) and the outer edge (side plate 2).
  auto& L = m.Hari_ArcLen;
  L[1] = Arc_Len(Rad[1], a1), L[2] = Arc_Len(Rad[2], a1), L[3] = Arc_Len(Rad[3], a2), L[4] = Arc_Len(Rad[4], a2);
  const double s12 = m.Hari_L1;
  m.Hari_DevLen1 = L[1] + G[5] + U[14] + G[6] + s12 + G[9] + L[3] + U[11] + G[10];
  m.Hari_DevLen2 = s12 + L[4] + G[13] + G[14] + G[3] + L[2] + G[4];

  // ---- The side plates along both edges.
  Hari_EdgeTable_Clear();
  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) UKan_EdgeTbl(m, m.Hari_Side, m.Hari_PlateOut[2], m.Hari_PlateOut[3]);
  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
    m.Hari_PlateOut[1] = m.Hari_PlateOut[m.Hari_Side == 1 ? 2 : 3];
    TumaIta_UKan(s, m.Hari_PlateOut[1], m.Hari_PlateOut[1], m.Hari_W1, m.Hari_W1, m.Hari_Side, m.Hari_SetuAllow1,
                 m.Hari_SetuAllow2, m.Hari_SetuNo1, m.Hari_SetuNo2);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  // The part's outline ends here; the count stays on the end mark.
  if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "UKan_Outline");
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
  // The marking reads the end-1 straight length only. Both U plates are the one plate above cut twice and
  // are marked at the same point of their end-1 leg, which the end-1 allowance moves along the leg; the
  // end-2 allowance shortens the end-2 leg alone and carries no mark, as the hoppers' marks, measured from
  // end 1, leave the end-2 straight length they are handed unread.
  Making_UjiKan(s, X0, Y0, A1);
}

}  // namespace ukan_detail

void UKan_Plate(Hari_Module& m, double x0, double y0, int16_t side) {
  using namespace ukan_detail;
  const std::string &N = Tuma_Cut_None, &S = Tuma_Cut_Slope;
  const double a1 = m.Hari_Sita1, a2 = m.Hari_Sita2, s1 = m.Hari_H1, s3 = m.Hari_H2, s12 = m.Hari_L1;
  const double A1 = m.Hari_SetuAllow1, A2 = m.Hari_SetuAllow2;
  const auto &O = m.Hari_Ofs, &P = m.Hari_Proj, &G = m.Hari_Gap;
  const auto& U = m.UKan_Work;
  const double R1 = m.Hari_Rad[1], R2 = m.Hari_Rad[2], R3 = m.Hari_Rad[3], R4 = m.Hari_Rad[4];

  const double E2x = Mul_Cos(s3, a2), E2y = Mul_Sin(s3, a2);
  const double E1x = -Mul_Cos(s1, a1), E1y = Mul_Sin(s1, a1);
  m.Hari_CutBase() = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const std::string B = m.Hari_CutBase();

  // The corner cuts at turn 1 (at the end-1 edge, at the contour start, between its two straights) and at
  // turn 2 (at the end-2 edge, after the first inner edge, after the middle straight of a turn without
  // arc): a sharp turn slopes its corner, a turn without arc takes the base cut at its connection edge.
  std::string T1e, T1m, T1g, T2e, T2m, T2c;
  if (R1 > 1) {
    T1e = T1m = T1g = N;
  } else if (R1 == 0) {
    T1e = T1m = N, T1g = S;
  } else if (R1 == 1) {
    T1e = B, T1m = S;
  }
  if (R3 > 1) {
    T2e = T2m = T2c = N;
  } else if (R3 == 0) {
    T2e = T2c = N, T2m = S;
  } else if (R3 == 1) {
    T2e = B, T2c = S;
  }
  const std::string K2 = R2 > 0 ? N : (R2 == 0 ? S : ""), K4 = R4 > 0 ? N : (R4 == 0 ? S : "");
  // A sharp turn 1 with no straight along the middle run (C2 0) has its corner between the leg's straight
  // and the first inner edge, which then starts with the corner's cut and angle: started square, the
  // contour missed its start by the seam's allowance.
  const bool corner_at_start = R1 == 0 && !(G[6] > 0);
  if (corner_at_start) T1m = T1g;

  // ---- Outline: the inner edge up to turn 2, end 2, the outer edge round both turns, end 1, turn 1.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, std::fabs(x0), std::fabs(y0)});
  const double sharp_start = corner_at_start ? (m.Hari_R1 != 0 ? 180 : RD(180 - a1)) : 180;
  if (R3 != 1) {
    Angles(R1 != 1 ? sharp_start : 180 - Atn(U[13], U[12]), R3 != 0 ? 180 : RD(180 - a2));
    Seam(0, G[9] + s12, T1m, T2m, G[9] + s12);
    if (R3 > 1) Arc(P[5], P[6], O[5], O[6], "2", 0, a2);
    Angles(m.Hari_R3 != 0 ? 180 : RD(180 - a2), 180);
    if (G[10] > 0) Seam(U[1], U[2], T2m, T2e, G[10]);
  } else if (s12 > 0) {
    Angles(R1 != 1 ? sharp_start : 180 - Atn(U[13], U[12]), 180 - Atn(U[10], U[9]));
    Seam(0, s12, T1m, T2c, s12);
    Angles(180 - Atn(U[10], U[9]), 180);
    Seam(U[9], U[10], T2c, T2e, U[11]);
  } else if (s12 == 0) {
    Angles(180 - Atn(U[13], U[12]) - Atn(U[10], U[9]), 180);
    Seam(U[9], U[10], T2c, T2e, U[11]);
  }
  Setu_Edge(a2 + 90, m.Hari_SetuNo2, Seam_S, 0, 0, T2e, N, s3);
  if (G[13] > 0) {
    Angles(180, 180);
    Seam(U[3], U[4], N, K4, G[13]);
  }
  if (R4 > 0) Arc(P[7], P[8], O[7], O[8], "3", a2, 0);
  const double back = G[14] + s12 + G[3];
  Angles(180, 180);
  Seam(0, -back, K4, K2, back);
  if (R2 > 0) Arc(P[3], P[4], O[3], O[4], "3", 360, 360 - a1);
  if (G[4] > 0) {
    Angles(180, 180);
    Seam(U[5], U[6], K2, N, G[4]);
  }
  Setu_Edge(270 - a1, m.Hari_SetuNo1, Seam_S, 0, 0, N, T1e, s1);
  if (R1 != 1) {
    const double sharp1 = m.Hari_R1 != 0 ? 180 : RD(180 - a1);
    if (G[5] > 0) {
      Angles(180, sharp1);
      Seam(U[7], U[8], T1e, T1g, G[5]);
    }
    if (R1 > 1) Arc(P[1], P[2], O[1], O[2], "2", 360 - a1, 360);
    if (G[6] > 0) {
      Angles(sharp1, 180);
      Seam(0, G[6], T1g, T1m, G[6]);
    }
  } else {
    if (s12 > 0) Angles(180, 180 - Atn(U[13], U[12]));
    if (s12 == 0) Angles(180, 180 - Atn(U[13], U[12]) - Atn(U[10], U[9]));
    Seam(U[12], U[13], T1e, T1m, U[14]);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the plate without its seams, with the box of the joint allowance beyond each end.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, R1 != 1 ? std::fabs(x0) + HazeSiro_S : std::fabs(x0), std::fabs(y0)});
  if (R3 != 1) {
    Kei_Move(0, G[9] + s12);
    if (R3 > 1) Arc_Edge(P[5], P[6], O[5], O[6], "2");
    if (G[10] > 0) Kei_Move(U[1], U[2]);
  } else {
    Kei_Move(0, s12);
    Kei_Move(U[9], U[10]);
  }
  Kei_Move(E2x, E2y);
  Kei_Line(-E2x, -E2y);
  Kei_Move(-Mul_Sin(A2, a2), Mul_Cos(A2, a2));
  Kei_Move(E2x, E2y);
  Kei_Move(Mul_Sin(A2, a2), -Mul_Cos(A2, a2));
  if (G[13] > 0) Kei_Move(U[3], U[4]);
  if (R4 > 0) Arc_Edge(P[7], P[8], O[7], O[8], "3");
  Kei_Move(0, -back);
  if (R2 > 0) Arc_Edge(P[3], P[4], O[3], O[4], "3");
  if (G[4] > 0) Kei_Move(U[5], U[6]);
  Kei_Move(E1x, E1y);
  Kei_Line(-E1x, -E1y);
  Kei_Move(-Mul_Sin(A1, a1), -Mul_Cos(A1, a1));
  Kei_Move(E1x, E1y);
  Kei_Move(Mul_Sin(A1, a1), Mul_Cos(A1, a1));
  if (R1 != 1) {
    if (G[5] > 0) Kei_Move(U[7], U[8]);
    if (R1 > 0) Arc_Edge(P[1], P[2], O[1], O[2], "2");
    if (G[6] > 0) Kei_Move(0, G[6]);
  } else {
    Kei_Move(U[12], U[13]);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- No ribs and no fold lines on a U plate.
  Rib_Fold_Groups_Empty();

  // ---- Area: the polygon of the chords, the segments of the outer arcs added and of the inner arcs
  // taken off, and the joint allowances of both ends as rectangles.
  std::vector<double> X{0}, Y{0};
  const auto add = [&](double x, double y) { X.push_back(x), Y.push_back(y); };
  if (R3 != 1) {
    add(0, G[9] + s12);
    if (R3 > 1) add(O[5], O[6]);
    if (G[10] > 0) add(U[1], U[2]);
  } else {
    add(0, s12);
    add(U[9], U[10]);
  }
  add(E2x, E2y);
  if (G[13] > 0) add(U[3], U[4]);
  if (R4 > 1) add(O[7], O[8]);
  add(0, -back);
  if (R2 > 1) add(O[3], O[4]);
  if (G[4] > 0) add(U[5], U[6]);
  add(E1x, E1y);
  if (R1 != 1) {
    if (G[5] > 0) add(U[7], U[8]);
    if (R1 > 1) add(O[1], O[2]);
    if (G[6] > 0) add(0, G[6]);
  } else {
    add(U[12], U[13]);
  }
  const double poly = Polygon_Area(Y, X, static_cast<int16_t>(X.size() - 1)) / 1000000;
  const auto seg = [](double r, double a, double dx, double dy) {
    return r > 1 ? Round_Off(Segment_Area(r, a, dx, dy) / 1000000, -5) : 0.0;
  };
  const double S1 = seg(R1, a1, O[1], O[2]), S2 = seg(R2, a1, O[3], O[4]);
  const double S3 = seg(R3, a2, O[5], O[6]), S4 = seg(R4, a2, O[7], O[8]);
  Plate_Area(side) = poly + S2 + S4 - S1 - S3 + (s3 * A2 + s1 * A1) / 1000000;
}

Hari_Module Develop_UjiKan(const Size_View& s) {
  // The development's own module, all of it empty. Only radii its side plates refuse (negative, or an
  // inner one between 0 and 1) leave a clearance unset, and the development then stores nothing, so no
  // item developed before can change what a U pipe comes out as.
  Hari_Module m;
  try {
    ukan_detail::Develop(m, s);
  } catch (const MathError& e) {
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Development_Item().shape);
  }
  return m;
}

void Tenkai_UjiKan(const Size_View& s) { Develop_UjiKan(s); }

void Register_Tenkai_UjiKan() {
  Register_Tenkai(shared_tenkai::U_Piece, [](Tenkai_Args& a) { Tenkai_UjiKan(a.Sizes); });
}

}  // namespace mrx6
