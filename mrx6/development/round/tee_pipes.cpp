// The round T pipe (丸T管), Y pipe (丸Y管) and cross pipe (丸ｸﾛｽ管) in joint pattern A: a main pipe rolled
// from one sheet with its longitudinal seam away from the branches, each branch hole cut inside the sheet,
// and each branch a strip of its girth whose one long edge is the cut curve, raised by the take-off seam
// allowance. The hole and the cut come from the same intersection tables, so the branch sits in its
// hole without a gap at the saddle.
//
// Figure 1 lays the main axis along x (0 to L) and the girth along y, the single-side seam strip below
// the body and the double-side strip above it; a branch figure lays its girth along x from the outer edge
// of its single-side strip and its axis along y from the free end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_parts.h"
#include "mrx6/development/round/branch_tables.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_tee {

Maru_Branch_Values& V() { return Maru_M.BR; }
Maru_Kousa_Tables& Tables() { return Maru_M.Kousa; }

// Every branch development starts the same way: the part's kind record (ribbed), a frame of its own with
// empty tables, the seam strips' settings, the take-off allowance and the marking-line setting.
void Start(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  Maru_M = Maru_Module{};
  Maru_Strip_Settings_Copy();
  V().Maru_SetuSiro = Maru_Haze_TY;
  V().Maru_MarkingSet = Maru_Marking_Mode;
}

bool Marking_Lines() { return V().Maru_MarkingSet == 2 || V().Maru_MarkingSet == 3; }

std::size_t Rows(double n) { return static_cast<std::size_t>(vb::CInt(n)); }

// The hole enlargement k of a branch of radius r at P across the main pipe of radius R: only a hole that
// stays within the main pipe's sides is enlarged.
double Enlargement(double k, double r, double R, double P) {
  const double re = r + k;
  if (re > R) return 0;
  return P - re >= 0 && P + re <= 2 * R ? k : 0;
}

// The curve flags of a quarter walked forward (rows 1..n): three curve runs over the four quarters,
// 0-90°, 90-270° and 270-360°. A quarter of one row takes its first-row flag where it has one.
double Forward_Flag(std::size_t q, std::size_t i, std::size_t n) {
  static constexpr double first[] = {0, Curve_First, Curve_First, 0, Curve_First};
  static constexpr double last[] = {0, Curve_Last, 0, Curve_Last, Curve_Last};
  if (i == 1 && first[q] != 0) return first[q];
  return i == n ? last[q] : 0;
}

// The flags of the k-th quarter of a hole walked backward (rows n..1).
double Backward_Flag(std::size_t k, std::size_t i, std::size_t n) {
  static constexpr double first[] = {0, Curve_First, Curve_First, 0, Curve_First};
  static constexpr double last[] = {0, Curve_Last, 0, Curve_Last, Curve_Last};
  static constexpr double single[] = {0, Curve_First, Curve_First, Curve_Last, Curve_Last};
  if (n == 1) return single[k];
  if (i == n) return first[k];
  return i == 1 ? last[k] : 0;
}

void Hole_Forward(const Maru_Quarters<Ana_Row>& a, std::size_t n) {
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) Outline_Add(a[q][i].DH, a[q][i].DS, Forward_Flag(q, i, n));
}

// The hole of a branch on the far side: the quarters in reverse order, each from its last row back,
// mirrored along the main axis.
void Hole_Mirrored(const Maru_Quarters<Ana_Row>& a, std::size_t n) {
  for (std::size_t k = 1; k <= 4; ++k) {
    const std::vector<Ana_Row>& t = a[5 - k];
    for (std::size_t i = n; i >= 1; --i) Outline_Add(-t[i].DH, t[i].DS, Backward_Flag(k, i, n));
  }
}

// The main pipe's outer contour of length L and girth G1 with its seam strips and their corners.
void Main_Contour(double L, double G1) {
  const Maru_Module& m = Maru_M;
  const double S1 = m.US, S2 = m.UW, VW = m.VW, VH = m.VH, CS = m.CSW, CW = m.CWW;
  const int16_t CP = m.KP;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, CP == 2 && S1 > 0 ? S1 : 0});
  if (CP == 1) {
    if (S1 > 0) Outline_Add(0, S1 - VW, 0), Outline_Add(VH, VW, 0), Outline_Add(-VH, 0, 0);
    Outline_Add(0, G1, 0);
    if (S2 > 0) Outline_Add(VH, 0, 0), Outline_Add(-VH, VW, 0), Outline_Add(0, S2 - VW, 0);
    Outline_Add(L, 0, Long_Edge);
    if (S2 > 0) Outline_Add(0, -(S2 - VW), 0), Outline_Add(-VH, -VW, 0), Outline_Add(VH, 0, 0);
    Outline_Add(0, -G1, 0);
    if (S1 > 0) Outline_Add(-VH, 0, 0), Outline_Add(VH, -VW, 0), Outline_Add(0, -(S1 - VW), 0);
    Outline_Add(-L, 0, Long_Edge);
  } else if (CP == 2) {
    Outline_Add(0, G1, 0);
    if (S2 > 0) {
      Outline_Add(CW, S2, 0), Outline_Add(L - 2 * CW, 0, Long_Edge), Outline_Add(CW, -S2, 0);
    } else {
      Outline_Add(L, 0, Long_Edge);
    }
    Outline_Add(0, -G1, 0);
    if (S1 > 0) {
      Outline_Add(-CS, -S1, 0), Outline_Add(-(L - 2 * CS), 0, Long_Edge), Outline_Add(-CS, S1, 0);
    } else {
      Outline_Add(-L, 0, Long_Edge);
    }
  } else {
    Outline_Add(0, S1 + G1 + S2, 0);
    Outline_Add(L, 0, Long_Edge);
    Outline_Add(0, -(S1 + G1 + S2), 0);
    Outline_Add(-L, 0, Long_Edge);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

void Main_Ribs(double Lb, double G1) {
  const double S1 = Maru_M.US, S2 = Maru_M.UW;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S1});
  if (Marking_Lines()) {
    if (S1 > 0 && S2 > 0) {
      Rib_Line(Lb, 0);
      Rib_Move(0, G1);
      Rib_Line(-Lb, 0);
    } else if (S1 > 0 && S2 == 0) {
      Rib_Line(Lb, 0);
    } else if (S1 == 0 && S2 > 0) {
      Rib_Move(0, G1);
      Rib_Line(Lb, 0);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// The main pipe after its holes: the outer contour, the body rectangle (Lb long: the sheet without a
// joint allowance at its end), the seam fold lines, and the sheet area.
double Main_Pipe(double L, double Lb, double G1) {
  const double S1 = Maru_M.US, S2 = Maru_M.UW;
  Main_Contour(L, G1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S1});
  Kei_Move(0, G1);
  Kei_Move(Lb, 0);
  Kei_Move(0, -G1);
  Kei_Move(-Lb, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Main_Ribs(Lb, G1);
  // The sheet the main pipe is cut from: holes and corner cuts are not taken off.
  return (S1 + G1 + S2) * L / 1000000;
}

// A branch of girth G in 4n steps of s, its cut end from the branch cut tables e: the outline with the
// seam strips and their corners, the cut curve itself as inner shape, the seam fold lines, and the area.
double Branch_Piece(const Maru_Quarters<Eda_Row>& e, std::size_t n, double G, double s) {
  const Maru_Module& m = Maru_M;
  const double S1 = m.US, S2 = m.UW, VW = m.VW, VH = m.VH, CS = m.CSW, CW = m.CWW;
  const int16_t CP = m.KP;
  const double SS = V().Maru_SetuSiro;
  // The strip's height at its two seam edges: the generator at φ = 0 and at φ = 360 with the take-off
  // allowance.
  const double Hs = SS + e[1][0].Len, He = SS + e[4][n].Len;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, CP == 2 && S1 > 0 ? CS : 0});
  if (S1 > 0) {
    if (CP == 1) {
      Outline_Add(0, Hs, Long_Edge), Outline_Add(S1 - VW, 0, 0), Outline_Add(VW, -VH, 0), Outline_Add(0, VH, 0);
    } else if (CP == 2) {
      Outline_Add(0, Hs - 2 * CS, Long_Edge), Outline_Add(S1, CS, 0);
    } else {
      Outline_Add(0, Hs, Long_Edge), Outline_Add(S1, 0, 0);
    }
  } else {
    Outline_Add(0, Hs, Long_Edge);
  }
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) Outline_Add(s, e[q][i].DLen, Forward_Flag(q, i, n));
  if (S2 > 0) {
    if (CP == 1) {
      Outline_Add(0, -VH, 0), Outline_Add(VW, VH, 0), Outline_Add(S2 - VW, 0, 0), Outline_Add(0, -Hs, Long_Edge);
      Outline_Add(-(S2 - VW), 0, 0), Outline_Add(-VW, VH, 0), Outline_Add(0, -VH, 0);
    } else if (CP == 2) {
      Outline_Add(S2, -CW, 0), Outline_Add(0, -(Hs - 2 * CW), Long_Edge), Outline_Add(-S2, -CW, 0);
    } else {
      Outline_Add(S2, 0, 0), Outline_Add(0, -Hs, Long_Edge), Outline_Add(-S2, 0, 0);
    }
  } else {
    Outline_Add(0, -Hs, Long_Edge);
  }
  if (S1 > 0) {
    if (CP == 1) {
      Outline_Add(-G, 0, 0), Outline_Add(0, VH, 0), Outline_Add(-VW, -VH, 0), Outline_Add(-(S1 - VW), 0, 0);
    } else if (CP == 2) {
      Outline_Add(-G, 0, 0), Outline_Add(-S1, CS, 0);
    } else {
      Outline_Add(-(S1 + G), 0, 0);
    }
  } else {
    Outline_Add(-G, 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The inner shape is the intersection curve itself, without the take-off allowance.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S1, 0});
  Kei_Move(0, e[1][0].Len);
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) Kei_Move(s, e[q][i].DLen);
  Kei_Move(0, -e[4][n].Len);
  Kei_Line(-(S1 + G + S2), 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, S1, 0});
  if (Marking_Lines()) {
    if (S1 > 0) Rib_Line(0, Hs);
    if (S2 > 0) {
      Rib_Move(G, S1 > 0 ? He - Hs : He);
      Rib_Line(0, -He);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The strip's polygon without the notches and corner cuts, as many edges as the division gives.
  std::vector<double> dx{0}, dy{0};
  auto edge = [&](double x, double y) { dx.push_back(x), dy.push_back(y); };
  edge(0, Hs);
  if (S1 > 0) edge(S1, 0);
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) edge(s, e[q][i].DLen);
  if (S2 > 0) edge(S2, 0);
  edge(0, -He);
  edge(-(S1 + G + S2), 0);
  return Polygon_Area(dy, dx, vb::CInt(static_cast<double>(dx.size() - 1))) / 1000000;
}

// The division of a branch of diameter D: its count, quarter count, girth step and angle step.
struct Division {
  double N = 0, Q = 0, pitch = 0, step = 0;
};
Division Divide(double D) {
  Division d;
  d.N = Maru_BunkatuSu(D);
  const double half = d.N / 2;
  d.Q = vb::CInt(half / 2);
  d.pitch = PI * D / 2 / half;
  d.step = 180 / half;
  return d;
}

// The T and the Y pipe: one branch at the angle alpha, its near side L1 from the start end of a main pipe
// L long; the hole enlarged by half the opening setting k where it fits.
void Tee_Or_Wye(double L, double L1, double alpha, double k, bool wye) {
  Maru_Branch_Values& v = V();
  const double R = v.Maru_R1, r = v.Maru_R2, P = v.Maru_Pos, H = v.Maru_H;
  const Division d = Divide(v.Maru_D2);
  v.Maru_Bunkatu2 = d.N, v.Maru_Quarter2 = d.Q, v.Maru_Pitch2 = d.pitch, v.Maru_AngStep2 = d.step;
  v.Maru_Girth1 = PI * v.Maru_D1, v.Maru_Girth2 = PI * v.Maru_D2;
  const double e = Enlargement(k / 2, r, R, P);
  v.Maru_KaikouHosei1 = e;
  Maru_KousaTable(R, r + e, H, P, alpha, d.Q, 360 / d.N);
  Maru_KousaTable2(R, r, H, P, alpha, d.Q, 360 / d.N);

  // A centred branch sits at the middle of the girth, opposite the seam: A = 180 − asin(c / R).
  const double c = P - R;
  double A = 180;
  if (c > 0) A = 90 + Acos_Deg(c, R);
  if (c < 0) A = 270 - Acos_Deg(std::fabs(c), R);
  // The leading generator of an off-centre inclined branch of the Y meets the main pipe lower: the hole starts
  // earlier by (R − √(R² − c²)) / tan α.
  double x0 = L1 - e;
  if (wye && c != 0) x0 -= Div_Tan(R - Sqrt_Checked(R * R - c * c), alpha);
  const double y0 = Maru_M.US + Arc_Len(R, A);

  const std::size_t n = Rows(d.Q);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, x0, y0});
  Hole_Forward(Tables().Ana_Tbl, n);
  Kind_Now[9] = Main_Pipe(L, L, v.Maru_Girth1);
  Kind_Now[10] = Branch_Piece(Tables().Eda_Tbl, n, v.Maru_Girth2, d.pitch);
}

void Branch_Sizes(const Size_View& sizes) {
  Maru_Branch_Values& v = V();
  const auto& t = sizes.slot;
  v.Maru_D1 = t[Sym::W1], v.Maru_D2 = t[Sym::W2];
  v.Maru_R1 = v.Maru_D1 / 2, v.Maru_R2 = v.Maru_D2 / 2;
  v.Maru_H = t[Sym::F1], v.Maru_Pos = t[Sym::F2];
}

// The shared tables the next branch's routines refill; the kept cross tables stay.
void Shared_Tables_Empty() {
  Maru_Kousa_Tables& t = Tables();
  t.Kousa_Tbl = {};
  t.Ana_Tbl = {};
  t.Eda_Tbl = {};
}

// The girth angle of a cross branch's hole from the main pipe's seam, by its axis offset o: the upper
// branch on the first half of the girth, the lower on the second.
double Upper_Angle(double o, double R) {
  if (o > 0) return Acos_Deg(o, R);
  if (o < 0) return 180 - Acos_Deg(std::fabs(o), R);
  return 90;
}
double Lower_Angle(double o, double R) {
  if (o > 0) return 360 - Acos_Deg(o, R);
  if (o < 0) return 180 + Acos_Deg(std::fabs(o), R);
  return 270;
}

// The hole start of a cross branch along the main axis: moved back off the axis by (R − h) / tan α.
double Hole_Start_X(double P, double e, double o, double R, double alpha) {
  if (o == 0) return P - e;
  return (P - e) - Div_Tan(R - Sqrt_Checked(R * R - o * o), alpha);
}

}  // namespace maru_tee

void Tenkai_MaruTKan(const Size_View& sizes) {
  using namespace maru_tee;
  Start(sizes);
  Branch_Sizes(sizes);
  Maru_Branch_Values& v = V();
  const auto& t = sizes.slot;
  v.Maru_L1 = t[Sym::L1], v.Maru_L2 = t[Sym::L2], v.Maru_L = t[Sym::L3];
  v.Maru_EdaKakudo = 90;
  Tee_Or_Wye(v.Maru_L, v.Maru_L1, 90, Maru_Duct.T管開口補正ｻｲｽﾞ, false);
  Making_MaruTKan(sizes, v.Maru_Girth1, v.Maru_Girth2);
}

void Tenkai_MaruYKan(const Size_View& sizes) {
  using namespace maru_tee;
  Start(sizes);
  Branch_Sizes(sizes);
  Maru_Branch_Values& v = V();
  const auto& t = sizes.slot;
  v.Maru_L = t[Sym::L1], v.Maru_L1 = t[Sym::L2];
  v.Maru_EdaKakudo = t[Sym::Sita1];
  Tee_Or_Wye(v.Maru_L, v.Maru_L1, v.Maru_EdaKakudo, Maru_Duct.Y管開口補正ｻｲｽﾞ, true);
  Making_MaruYKan(sizes, v.Maru_Girth1, v.Maru_Girth2);
}

void Tenkai_MaruCross(const Size_View& sizes) {
  using namespace maru_tee;
  Start(sizes);
  Maru_Branch_Values& v = V();
  Maru_Kousa_Tables& tb = Tables();
  const auto& t = sizes.slot;
  v.Maru_D1 = t[Sym::W1], v.Maru_D2 = t[Sym::W2], v.Maru_D3 = t[Sym::W3];
  v.Maru_L = t[Sym::L1];
  v.Maru_P1 = t[Sym::C1], v.Maru_P2 = t[Sym::C2];
  v.Maru_H = t[Sym::F1], v.Maru_H2 = t[Sym::F2];
  v.Maru_Pos = t[Sym::F3], v.Maru_Pos2 = t[Sym::F4];
  v.Maru_EdaKakudo = t[Sym::Sita1], v.Maru_EdaKakudo2 = t[Sym::Sita2];
  const double R = v.Maru_R1 = v.Maru_D1 / 2;
  const double r2 = v.Maru_R2 = v.Maru_D2 / 2, r3 = v.Maru_R3 = v.Maru_D3 / 2;
  v.Maru_Girth1 = PI * v.Maru_D1, v.Maru_Girth2 = PI * v.Maru_D2, v.Maru_Girth3 = PI * v.Maru_D3;
  const Division d2 = Divide(v.Maru_D2), d3 = Divide(v.Maru_D3);
  v.Maru_Bunkatu2 = d2.N, v.Maru_Quarter2 = d2.Q, v.Maru_AngStep2 = 360 / d2.N;
  v.Maru_Bunkatu3 = d3.N, v.Maru_Quarter3 = d3.Q, v.Maru_AngStep3 = 360 / d3.N;
  v.Maru_Pitch2 = v.Maru_Girth2 / d2.N, v.Maru_Pitch3 = v.Maru_Girth3 / d3.N;
  // Each branch takes the T pipe's opening setting when it stands at exactly 90°, the Y pipe's else.
  auto k_of = [](double angle) { return (angle == 90.0 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2; };
  const double e1 = v.Maru_KaikouHosei1 = Enlargement(k_of(v.Maru_EdaKakudo), r2, R, v.Maru_Pos);
  const double e2 = v.Maru_KaikouHosei2 = Enlargement(k_of(v.Maru_EdaKakudo2), r3, R, v.Maru_Pos2);

  // The routines fill one set of tables per call: each branch's are kept before the next call.
  Maru_KousaTable(R, r2 + e1, v.Maru_H, v.Maru_Pos, v.Maru_EdaKakudo, v.Maru_Quarter2, v.Maru_AngStep2);
  tb.Cross_AnaU = tb.Ana_Tbl;
  Shared_Tables_Empty();
  Maru_KousaTable(R, r3 + e2, v.Maru_H2, v.Maru_Pos2, v.Maru_EdaKakudo2, v.Maru_Quarter3, v.Maru_AngStep3);
  tb.Cross_AnaL = tb.Ana_Tbl;
  Shared_Tables_Empty();
  Maru_KousaTable2(R, r2, v.Maru_H, v.Maru_Pos, v.Maru_EdaKakudo, v.Maru_Quarter2, v.Maru_AngStep2);
  tb.Cross_EdaU = tb.Eda_Tbl;
  Shared_Tables_Empty();
  Maru_KousaTable2(R, r3, v.Maru_H2, v.Maru_Pos2, v.Maru_EdaKakudo2, v.Maru_Quarter3, v.Maru_AngStep3);
  tb.Cross_EdaL = tb.Eda_Tbl;

  const double o1 = v.Maru_Pos - R, o2 = v.Maru_Pos2 - R;
  const double X1 = Hole_Start_X(v.Maru_P1, e1, o1, R, v.Maru_EdaKakudo);
  const double X2 = Hole_Start_X(v.Maru_P2, e2, o2, R, v.Maru_EdaKakudo2);
  const double Y1 = Maru_M.US + Arc_Len(R, Upper_Angle(o1, R));
  const double Y2 = Maru_M.US + Arc_Len(R, Lower_Angle(o2, R));
  const std::size_t Q2 = Rows(v.Maru_Quarter2), Q3 = Rows(v.Maru_Quarter3);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, X1, Y1});
  Hole_Forward(tb.Cross_AnaU, Q2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, X2, Y2});
  Hole_Mirrored(tb.Cross_AnaL, Q3);
  Kind_Now[9] = Main_Pipe(v.Maru_L, v.Maru_L, v.Maru_Girth1);
  Kind_Now[10] = Branch_Piece(tb.Cross_EdaU, Q2, v.Maru_Girth2, v.Maru_Pitch2);
  Kind_Now[11] = Branch_Piece(tb.Cross_EdaL, Q3, v.Maru_Girth3, v.Maru_Pitch3);
  Making_MaruCross(sizes, v.Maru_Girth1, v.Maru_Girth2, v.Maru_Girth3);
}

void Tenkai_MaruRTKan(const Size_View& sizes) {
  using namespace maru_tee;
  Start(sizes);
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  Maru_Branch_Values& v = V();
  const auto& t = sizes.slot;
  v.Maru_D1 = t[Sym::W1], v.Maru_D2 = t[Sym::W2], v.Maru_D3 = t[Sym::W3];
  v.Maru_H = t[Sym::F1], v.Maru_Pos = t[Sym::F2];
  const double E10 = t[Sym::F3], E11 = t[Sym::F4];
  const double L1 = v.Maru_L1 = t[Sym::L1], L2 = v.Maru_L2 = t[Sym::L2], L3 = v.Maru_L = t[Sym::L3];
  const double S = v.Maru_P1 = t[Sym::C1];
  const double theta = v.Maru_EdaKakudo = t[Sym::Sita1];
  const double R1 = v.Maru_R1 = v.Maru_D1 / 2, R3 = v.Maru_R3 = v.Maru_D3 / 2;
  v.Maru_R2 = v.Maru_D2 / 2;
  const double G1 = v.Maru_Girth1 = PI * v.Maru_D1, G2 = v.Maru_Girth2 = PI * v.Maru_D2;
  const double G3 = v.Maru_Girth3 = PI * v.Maru_D3;
  v.Maru_Bunkatu3 = Maru_BunkatuSu(v.Maru_D3);
  v.Maru_Quarter3 = vb::CInt(v.Maru_Bunkatu3 / 4);
  v.Maru_Pitch3 = G3 / v.Maru_Bunkatu3;
  v.Maru_AngStep3 = 360 / v.Maru_Bunkatu3;
  // The joint allowances A and B: R・RTﾊｾﾞ形式 1 exchanges those of the main pipe and of the reducer's
  // large end; any other value keeps the rule of 0, never the last development's.
  const double A = HazeSiro_S_Org, B = HazeSiro_W_Org;
  const bool exchanged = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  const double Jm = exchanged ? B : A, Jr = exchanged ? A : B, Js = A, Jd = B;
  const double k = (theta == 90 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2;
  const double e = v.Maru_KaikouHosei1 = Enlargement(k, R3, R1, v.Maru_Pos);
  Maru_KousaTable(R1, R3 + e, v.Maru_H, v.Maru_Pos, theta, v.Maru_Quarter3, v.Maru_AngStep3);
  Maru_KousaTable2(R1, R3, v.Maru_H, v.Maru_Pos, theta, v.Maru_Quarter3, v.Maru_AngStep3);

  const double off = v.Maru_Pos - R1;
  double phi = 180;
  if (off > 0) phi = 90 + Acos_Deg(off, R1);
  if (off < 0) phi = 270 - Acos_Deg(std::fabs(off), R1);
  double x0 = S - e;
  if (off != 0) x0 -= Div_Tan(R1 - Sqrt_Checked(R1 * R1 - off * off), theta);
  const std::size_t M = Rows(v.Maru_Quarter3);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, x0, Maru_M.US + Arc_Len(R1, phi)});
  Hole_Forward(Tables().Ana_Tbl, M);
  Kind_Now[9] = Main_Pipe(Jm + L1, L1, G1);
  Maru_Rejyu& rj = Maru_M.RJ;
  Rejyu_Settings(rj, v.Maru_D1, v.Maru_D2, L2, R1 - E10, R1 - E11);
  rj.Jr = Jr, rj.Js = Js;
  Rejyu_Build(rj);
  Kind_Now[10] = Rejyu_Piece(rj);
  Kind_Now[11] = Branch_Piece(Tables().Eda_Tbl, M, G3, v.Maru_Pitch3);
  if (L3 > 0) Kind_Now[12] = Outlet_Piece(G2, L3, Jd, Maru_M.US, Maru_M.UW, false);
  Making_MaruRTKan(sizes, 0, G1, G2, G3, Rejyu_Mark_X(rj));
}

void Register_Tenkai_Maru_Branches() {
  Register_Tenkai("Tenkai_MaruTKan", [](Tenkai_Args& a) { Tenkai_MaruTKan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruYKan", [](Tenkai_Args& a) { Tenkai_MaruYKan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruCross", [](Tenkai_Args& a) { Tenkai_MaruCross(a.Sizes); });
  Register_Tenkai("Tenkai_MaruRTKan", [](Tenkai_Args& a) { Tenkai_MaruRTKan(a.Sizes); });
}

}  // namespace mrx6
