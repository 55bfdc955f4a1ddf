#include "mrx6/development/s_pipe/drop.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/s_pipe/drop_detail.h"
#include "mrx6/development/s_pipe/plate.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace skan_drop_detail {

void Seam(double dx, double dy, const std::string& s, const std::string& e, double len) {
  Haze_Edge(dx, dy, s, e, Drop_Seam, len);
}

void Angles(double a, double b) {
  Edge_Angle1 = a;
  Edge_Angle2 = b;
}

double Area_Of(const std::vector<double>& xs, const std::vector<double>& ys) {
  return Polygon_Area(ys, xs, static_cast<int16_t>(xs.size() - 1));
}

void Store_Area(int16_t plateNo, double area, [[maybe_unused]] const char* what) {
  if (!std::isfinite(area)) {
    throw Tenkai_Error(Tenkai_Msg::Area_No_Value, Tenkai_Shape);
  }
  Plate_Area(plateNo) = area;
}

}  // namespace skan_drop_detail

// ---- The square-cornered plate: straights flat at each end, the middle part twisted between the corner
// lines and laid out as two triangles over the diagonal B1-A2.

void SKan_Plate_OchiKaku(const Size_View& s, double drop, int16_t plateNo) {
  using namespace skan_drop_detail;
  SKan_Module& m = SKan_M;
  const double D = drop, W1 = s.W1, W2 = s.W2, F2 = s.F2, L = m.SKan_L;
  const double KA1 = m.SKan_KakuA1, KA2 = m.SKan_KakuA2, KB1 = m.SKan_KakuB1, KB2 = m.SKan_KakuB2;
  const double DA = m.SKan_DiagA.Len, DB = m.SKan_DiagB.Len, T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const auto& E = m.Edge_CutKind;
  const double HS = HazeSiro_S;

  double L1 = 0, L2 = 0, dA = 0, dB = 0, c1 = 0, c2 = 0, c3 = 0, psi = 0;
  double P1x = 0, P1y = 0, P2x = 0, P2y = 0;
  Guarded("plate " + std::to_string(plateNo) + " of the square-cornered S pipe", [&] {
    // Corner lines (flat, at the level of their end) and the true lengths of the middle part.
    dA = KA1 - KB1;
    L1 = std::sqrt(W1 * W1 + dA * dA);
    const double th1 = Atn_Deg(dA, W1);
    dB = KB2 - KA2;
    L2 = std::sqrt(W2 * W2 + dB * dB);
    const double th2 = Atn_Deg(dB, W2);
    c1 = std::sqrt(D * D + DA * DA);
    c3 = std::sqrt(D * D + DB * DB);
    c2 = std::sqrt((W1 - F2) * (W1 - F2) + (L - KB1 - KA2) * (L - KB1 - KA2) + D * D);
    // The triangles' angles: at B1 either side of the diagonal, at A1, and at A2 either side of it.
    const double a1 = Cos_Law_Deg(L1, c2, c1), a2 = Cos_Law_Deg(c2, c3, L2), a3 = Cos_Law_Deg(c1, L1, c2);
    const double a4 = Cos_Law_Deg(c2, L2, c3), a5 = Cos_Law_Deg(c1, c2, L1);
    const double beta = a3 - th1;
    P1x = Mul_Cos(c1, beta), P1y = Mul_Sin(c1, beta);
    const double gamma = 180 - (a1 + th1 + a2);
    P2x = Mul_Cos(c3, gamma), P2y = Mul_Sin(c3, gamma);
    // What the triangles leave of the turn at A2 turns the whole end-2 part.
    const double S = a4 + th2 + a5 + beta;
    psi = S == 180 ? 0 : 180 - S;
    Finite_Or_Throw({L1, L2, c1, c2, c3, P1x, P1y, P2x, P2y, psi});
  });
  const double sp = Sin_Deg(psi), cp = Cos_Deg(psi);
  const double Q2x = KA2 * sp, Q2y = KA2 * cp, R2x = KB2 * sp, R2y = KB2 * cp;
  const double VP1 = Vec_Deg(P1y, P1x), VP2 = Vec_Deg(P2y, P2x);

  // ---- Outline.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  if (KA1 > 0) {
    Angles(180, 180);
    Seam(0, KA1, E[1], E[2], KA1);
  }
  Angles(180, 180 - VP1);
  Seam(P1x, P1y, E[3], E[4], c1);
  if (KA2 > 0) {
    Angles(180 - VP1, 180);
    Seam(Q2x, Q2y, E[5], E[6], KA2);
  }
  Setu_Edge(90 - psi, m.Piece_EndNo[2], Drop_Seam, 0, Erubo_ExtB, m.Setu_CutKind_2S, m.Setu_CutKind_2E, W2);
  if (KB2 > 0) {
    Angles(180, 180);
    Seam(-R2x, -R2y, E[7], E[8], KB2);
  }
  Angles(180, 180 - VP2);
  Seam(-P2x, -P2y, E[9], E[10], c3);
  if (KB1 > 0) {
    Angles(180 - VP2, 180);
    Seam(0, -KB1, E[11], E[12], KB1);
  }
  Setu_Edge(270, m.Piece_EndNo[1], Drop_Seam, 0, Erubo_ExtA, m.Setu_CutKind_1S, m.Setu_CutKind_1E, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Lines without allowances; the box beyond end 2 turns with the end-2 part.
  const double ex = W2 * cp, ey = -W2 * sp;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HS, 0});
  if (KA1 > 0) Kei_Move(0, KA1);
  Kei_Move(P1x, P1y);
  if (KA2 > 0) Kei_Move(Q2x, Q2y);
  Kei_Move(ex, ey);
  Kei_Line(-ex, -ey);
  Kei_Move(T2 * sp, T2 * cp);
  Kei_Move(ex, ey);
  Kei_Move(-T2 * sp, -T2 * cp);
  if (KB2 > 0) Kei_Move(-R2x, -R2y);
  Kei_Move(-P2x, -P2y);
  if (KB1 > 0) Kei_Move(0, -KB1);
  Kei_End_Box(W1, -1, 0, T1, 0, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- No ribs; the folds of the two corner lines (30000) and of the diagonal (20000).
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, HS, 0});
  Ori_Move(0, KA1);
  Ori_Line(W1, -dA, 30000);
  Ori_Line(P1x - W1, P1y + dA, 20000);
  Ori_Line(W1 + P2x - P1x, P2y - dA - P1y, 30000);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the chords as drawn, the end-2 edge tilted with its part, and the end boxes.
  std::vector<double> xs{0}, ys{0};
  const auto edge = [&](double dx, double dy) { xs.push_back(dx), ys.push_back(dy); };
  if (KA1 > 0) edge(0, KA1);
  edge(P1x, P1y);
  if (KA2 > 0) edge(Q2x, Q2y);
  edge(ex, ey);
  if (KB2 > 0) edge(-R2x, -R2y);
  edge(-P2x, -P2y);
  if (KB1 > 0) edge(0, -KB1);
  edge(-W1, 0);
  Store_Area(plateNo, Area_Of(xs, ys) / 1e6 + (T2 * W2 + W1 * T1) / 1e6, "square-cornered S-pipe plate");
}

// ---- The drum plate: start, middle and end of each side's arc laid out by triangles, each developed
// side the arc through its three points.

void SKan_Plate_OchiTaiko(const Size_View& s, double drop, double angA, double angB, int16_t plateNo) {
  using namespace skan_drop_detail;
  SKan_Module& m = SKan_M;
  const double D = std::fabs(drop), W1 = s.W1, W2 = s.W2;
  const double F1 = s.F1, F2 = s.F2, L = m.SKan_L;
  const SKan_Arc &A = m.SKan_ArcA1, &B = m.SKan_ArcB2;
  const double T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const auto& E = m.Edge_CutKind;

  SKan_DrumDevRec d;
  Guarded("plate " + std::to_string(plateNo) + " of the drum S pipe", [&] {
    // Plan points and their heights: the ends at 0 and at the drop, the arcs' middles where the slope
    // of each side has brought them.
    const double hA = Div_Tan(A.Len / 2, angA), hB = Div_Tan(B.Len / 2, angB);
    const double Amx = A.R - Mul_Cos(A.R, A.Ang / 2), Amy = Mul_Sin(A.R, A.Ang / 2);
    const double Aex = F2, Aey = L;
    const double Bmx = F1 + W1 - B.R + Mul_Cos(B.R, B.Ang / 2), Bmy = L - Mul_Sin(B.R, B.Ang / 2);
    const double Bex = F1 + W1, Bey = L;
    const auto plan = [](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); };
    const auto rise = [](double p, double h) { return std::sqrt(p * p + h * h); };
    d.a1 = rise(plan(0, 0, Amx, Amy), hA);
    d.b1 = rise(plan(W1, 0, Amx, Amy), hA);
    d.a2 = rise(plan(Amx, Amy, Aex, Aey), D - hA);
    d.b2 = rise(plan(W1, 0, Aex, Aey), D);
    d.a3 = rise(plan(Aex, Aey, Bmx, Bmy), D - hB);
    d.b3 = rise(plan(W1, 0, Bmx, Bmy), hB);
    d.a4 = plan(Aex, Aey, Bex, Bey);
    d.b4 = rise(plan(Bmx, Bmy, Bex, Bey), D - hB);
    double x2 = 0, y2 = 0;
    Circle_Cross(d.a1, 0, 0, d.b1, W1, 0, d.Am.x, d.Am.y, x2, y2);
    Circle_Cross(d.a2, d.Am.x, d.Am.y, d.b2, W1, 0, d.Ae.x, d.Ae.y, x2, y2);
    Circle_Cross(d.a3, d.Ae.x, d.Ae.y, d.b3, W1, 0, d.Bm.x, d.Bm.y, x2, y2);
    Circle_Cross(d.a4, d.Ae.x, d.Ae.y, d.b4, d.Bm.x, d.Bm.y, d.Be.x, d.Be.y, x2, y2);
    double dx = 0, dy = 0;
    Circle_3Points(0, 0, d.Am.x, d.Am.y, d.Ae.x, d.Ae.y, d.CXa, d.CYa, d.Ra, dx, dy, d.Anga, d.Sa, d.LenA);
    Circle_3Points(d.Be.x, d.Be.y, d.Bm.x, d.Bm.y, W1, 0, d.CXb, d.CYb, d.Rb, dx, dy, d.Angb, d.Sb, d.LenB);
    Finite_Or_Throw({d.Am.x, d.Am.y, d.Ae.x, d.Ae.y, d.Bm.x, d.Bm.y, d.Be.x, d.Be.y, d.CXa, d.CYa, d.Ra, d.Anga,
                     d.Sa, d.CXb, d.CYb, d.Rb, d.Angb, d.Sb});
  });
  m.SKan_DrumDev = d;
  const double E2x = d.Be.x - d.Ae.x, E2y = d.Be.y - d.Ae.y;
  const double phi2 = Atn_Deg(E2y, E2x);
  const double N2x = -T2 * Sin_Deg(phi2), N2y = T2 * Cos_Deg(phi2);

  const Arcs_Through through;
  // ---- Outline.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Angles(180, 180);
  Haze_Arc(d.CXa, -d.CYa, d.Ae.x, d.Ae.y, E[3], E[4], "3", d.Sa, d.Anga);
  Setu_Edge(phi2 + 90, m.Piece_EndNo[2], Drop_Seam, 0, Erubo_ExtB, m.Setu_CutKind_2S, m.Setu_CutKind_2E, W2);
  Haze_Arc(d.CXb, -d.CYb, W1 - d.Be.x, -d.Be.y, E[9], E[10], "3", d.Sb, d.Angb);
  Setu_Edge(270, m.Piece_EndNo[1], Drop_Seam, 0, Erubo_ExtA, m.Setu_CutKind_1S, m.Setu_CutKind_1E, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Lines without allowances, the box beyond end 2 square to the developed end edge.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Arc_Edge(d.CXa, -d.CYa, d.Ae.x, d.Ae.y, "3");
  Kei_Move(E2x, E2y);
  Kei_Line(-E2x, -E2y);
  Kei_Move(N2x, N2y);
  Kei_Move(E2x, E2y);
  Kei_Move(-N2x, -N2y);
  Arc_Edge(d.CXb, -d.CYb, W1 - d.Be.x, -d.Be.y, "3");
  Kei_End_Box(W1, -1, 0, T1, 0, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- No ribs and no folds on the drum plate.
  Rib_Fold_Groups_Empty();

  // ---- Area: the quadrilateral of the four corners, both arcs' segments bulging out, the end boxes.
  const std::vector<double> xs{0, d.Ae.x, E2x, W1 - d.Be.x, -W1}, ys{0, d.Ae.y, E2y, -d.Be.y, 0};
  double area = 0;
  Guarded("the area of drum plate " + std::to_string(plateNo), [&] {
    area = Area_Of(xs, ys) / 1e6 + Segment_Area(d.Ra, d.Anga, std::fabs(d.Ae.x), std::fabs(d.Ae.y)) / 1e6 +
           Segment_Area(d.Rb, d.Angb, std::fabs(d.Be.x - W1), std::fabs(d.Be.y)) / 1e6 + (W1 * T1 + W2 * T2) / 1e6;
  });
  Store_Area(plateNo, area, "drum S-pipe plate");
}

}  // namespace mrx6
