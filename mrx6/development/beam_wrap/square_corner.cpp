#include "mrx6/development/beam_wrap/square_corner.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {
namespace hari_ryo_detail {


// Sizes the wrap plate has no layout for: the reason, naming the item and the end where it lies.
[[noreturn]] void No_Case(Tenkai_Msg why, int end = 0) {
  if (end == 0) throw Tenkai_Error(why, Development_Item().shape);
  throw Tenkai_Error(why, Development_Item().shape, end);
}

double Hyp(double u, double v) { return std::sqrt(u * u + v * v); }
double Root(double x) { return Sqrt_Checked(x); }
double Pos(double x) { return x > 0 ? x : 0; }

// A skewed end 2 whose collars the joint's straight takes (S6 0, and so S5 0) beside a bottom that runs
// level past the middle (S4): its panel is not flat and is laid as two triangles (Side). Without S4 the
// panel is flat and laid square to the middle as it stands, unless a skewed end 1 turned the middle: the
// triangles then follow that turn.
bool Skew2_Folded(const Hari_Module& m, double a, double b) {
  const auto& S = m.Hari_Str;
  const bool turned = std::fabs(a) > 0 && m.Hari_F1 > 0;
  return std::fabs(b) > 0 && m.Hari_F2 > 0 && S[6] == 0 && S[5] == 0 && S[4] <= m.Hari_Run2 && (S[4] > 0 || turned);
}

// The same at end 1 (S1 and S2 0, S3 beside the middle): its panel is triangulated as a collared one is,
// the collars of no length, and the middle turns with it. Without S3 it is flat and laid square as it
// stands, unless a skewed end 2 with a rise is to be laid from the middle's turn.
bool Skew1_Folded(const Hari_Module& m, double a, double b) {
  const auto& S = m.Hari_Str;
  return std::fabs(a) > 0 && m.Hari_F1 > 0 && S[1] == 0 && S[2] == 0 && S[3] <= m.Hari_Run1 &&
         (S[3] > 0 || (std::fabs(b) > 0 && m.Hari_F2 > 0));
}

// The triangulation of one side: the corners of the end-1 panels, the middle panel, and the panels of
// side 2 with the end-2 edge, each triangle closed by the law of cosines.
void Side(Hari_Module& m) {
  auto& P = m.Hari_Pt;
  const auto& S = m.Hari_Str;
  const double s1 = m.Hari_H1, s3 = m.Hari_H2, s5 = m.Hari_H3, F1 = m.Hari_F1, F2 = m.Hari_F2;
  const double a = m.Hari_SideA, b = m.Hari_SideB, Ra = m.Hari_Run1, Rm = m.Hari_RunM, Rb = m.Hari_Run2;
  const double A1 = m.Hari_RyoA1, A2 = m.Hari_RyoA2;
  const double O = S[3] + Rm + S[4];
  // A square end-1 panel's corners are the plain sizes whether or not line 1 has its collar there; the
  // slope of line 2 and the middle read them either way.
  const bool skew1 = (std::fabs(a) > 0 && S[1] > 0 && F1 > 0) || Skew1_Folded(m, a, b), square1 = a == 0 && F1 > 0;

  // ---- The end-1 panels.
  if (skew1) {
    P[1] = Root(s1 * s1 + (S[1] - S[2]) * (S[1] - S[2]));
    P[2] = Root(a * a + A1 * A1 + (Ra - S[1]) * (Ra - S[1]));
    P[3] = Root(a * a + (s1 - A1) * (s1 - A1) + (Ra - S[2]) * (Ra - S[2]));
    P[4] = Root(a * a + F1 * F1 + (Ra - S[2] - S[3]) * (Ra - S[2] - S[3]));
    P[5] = Root(s5 * s5 + S[3] * S[3]);
    P[15] = Atn_Deg(S[1] - S[2], s1);
    P[16] = Cos_Law_Deg(P[1], P[3], P[2]);
    P[17] = Cos_Law_Deg(P[3], P[4], P[5]);
    P[18] = 180 - P[15] - P[16] - P[17];
    P[46] = s1 - Mul_Cos(P[3], P[15] + P[16]);
    P[47] = Mul_Sin(P[3], P[15] + P[16]) - (S[1] - S[2]);
    P[48] = Mul_Cos(P[4], P[18]);
    P[49] = Mul_Sin(P[4], P[18]);
  } else if (square1) {
    P[46] = A1;
    P[47] = Ra - S[1];
    // The square panel's slope of line 2 runs across the drop; the slot is read with its run.
    P[48] = F1;
    P[49] = Ra - S[2] - S[3];
  }

  // ---- The middle panel.
  if (skew1) {
    P[6] = Root(s5 * s5 + (S[3] + Rm) * (S[3] + Rm));
    P[19] = 90 - (P[16] + P[15]);
    P[20] = Cos_Law_Deg(P[3], P[5], P[4]);
    P[21] = Cos_Law_Deg(P[5], Rm, P[6]);
    P[22] = P[20] + P[19] + P[21] - 180;
    P[54] = Mul_Sin(Rm, P[22]);
    P[55] = Mul_Cos(Rm, P[22]);
    P[7] = Root(s5 * s5 + S[4] * S[4]);
    P[23] = 90 - P[18];
    P[24] = Cos_Law_Deg(P[4], P[5], P[3]);
    P[25] = Cos_Law_Deg(P[5], P[6], Rm);
    P[26] = Cos_Law_Deg(P[6], O, P[7]);
    P[27] = 180 - (P[24] + P[23] + P[25] + P[26]);
    P[56] = Mul_Sin(O, P[27]);
    P[57] = Mul_Cos(O, P[27]);
  } else if (square1) {
    P[54] = 0, P[55] = Rm, P[56] = 0, P[57] = O;
    // The middle panel square to the end-1 edge; a skewed end 2 lays its panels from these diagonals.
    P[5] = Root(s5 * s5 + S[3] * S[3]);
    P[6] = Root(s5 * s5 + (S[3] + Rm) * (S[3] + Rm));
    P[7] = Root(s5 * s5 + S[4] * S[4]);
    P[22] = 0;
  }

  // The middle's turn at end 2 (P[30]), which a skewed end 2, collared or folded, is laid from.
  const auto middle_end2_turn = [&] {
    if (F1 > 0) {
      P[28] = Cos_Law_Deg(Rm, P[6], P[5]);
      P[29] = Cos_Law_Deg(P[6], P[7], O);
      P[30] = P[29] + P[28] + P[22] - 90;
    } else {
      P[7] = Root(s5 * s5 + m.Hari_C4 * m.Hari_C4);
      P[30] = Atn_Deg(m.Hari_C4, s5);
    }
  };
  // ---- The side-2 panels and the end-2 edge.
  const bool skew2 = std::fabs(b) > 0 && S[6] > 0 && F2 > 0, square2 = b == 0 && S[6] > 0 && F2 > 0;
  if (skew2) {
    middle_end2_turn();
    P[8] = Root(b * b + F2 * F2 + (Rb - S[4] - S[5]) * (Rb - S[4] - S[5]));
    P[9] = Root(b * b + (s3 - A2) * (s3 - A2) + (Rb - S[5]) * (Rb - S[5]));
    P[10] = Root(b * b + A2 * A2 + (Rb - S[6]) * (Rb - S[6]));
    P[11] = Root(s3 * s3 + (S[6] - S[5]) * (S[6] - S[5]));
    P[12] = Root(s3 * s3 + S[5] * S[5]);
    P[31] = Cos_Law_Deg(P[7], P[9], P[8]);
    P[32] = Cos_Law_Deg(P[9], P[10], P[11]);
    P[33] = 180 - P[30] - P[31] - P[32];
    P[50] = Mul_Cos(P[10], P[33]);
    P[51] = Mul_Sin(P[10], P[33]);
    P[34] = 90 - P[33];
    P[35] = Cos_Law_Deg(P[10], P[11], P[9]);
    P[36] = Cos_Law_Deg(S[6], P[11], P[12]);
    P[37] = P[35] + P[34] + P[36] - 180;
    P[58] = Mul_Sin(S[6], P[37]);
    P[59] = Mul_Cos(S[6], P[37]);
    P[38] = Cos_Law_Deg(S[6], P[12], P[11]);
    if (S[5] > 0) {
      P[39] = Cos_Law_Deg(s3, P[12], S[5]);
      P[40] = P[38] + P[37] + P[39] - 90;
      P[62] = Mul_Cos(s3, P[40]);
      P[63] = Mul_Sin(s3, P[40]);
      P[41] = Cos_Law_Deg(s3, S[5], P[12]);
      P[42] = P[41] + P[40] - 90;
      P[60] = Mul_Sin(S[5], P[42]);
      P[61] = Mul_Cos(S[5], P[42]);
    } else {
      P[39] = P[38] + P[37] - 90;
      P[62] = Mul_Cos(s3, P[39]);
      P[63] = Mul_Sin(s3, P[39]);
    }
    P[43] = Cos_Law_Deg(P[8], P[9], P[7]);
    P[44] = P[43] - (90 - P[30] - P[31]);
    P[52] = Mul_Sin(P[8], P[44]);
    P[53] = Mul_Cos(P[8], P[44]);
  } else if (square2) {
    P[50] = A2, P[51] = Rb - S[6], P[52] = F2, P[53] = Rb - S[5] - S[4];
    P[58] = 0, P[59] = S[6], P[60] = 0, P[61] = S[5];
  }
  double end2_turn = 0;
  if (Skew2_Folded(m, a, b)) {
    // Skewed at end 2 without collars there (the joint's straight takes them) while the bottom runs
    // level S4 past the middle: the panel from the middle's end to the end-2 edge is not flat. It folds
    // along its diagonal from the middle's top corner M to the end's bottom corner, and each triangle is
    // laid from M as the collared end's are: the bottom slope P[8], the diagonal P[9], the top slope
    // P[10] and the end-2 edge, which turns with them (P[64]).
    middle_end2_turn();
    P[8] = Root(b * b + F2 * F2 + (Rb - S[4]) * (Rb - S[4]));
    P[9] = Root(b * b + (s3 - A2) * (s3 - A2) + Rb * Rb);
    P[10] = Root(b * b + A2 * A2 + Rb * Rb);
    P[31] = Cos_Law_Deg(P[7], P[9], P[8]);
    P[32] = Cos_Law_Deg(P[9], P[10], s3);
    P[33] = 180 - P[30] - P[31] - P[32];
    P[50] = Mul_Cos(P[10], P[33]);
    P[51] = Mul_Sin(P[10], P[33]);
    // From M: the bottom corner beside the middle (along P[30]), the end's bottom corner (the diagonal)
    // and its top corner (the top slope).
    const double bx = Mul_Cos(P[7], P[30]), by = Mul_Sin(P[7], P[30]);
    const double ex = Mul_Cos(P[9], 180 - P[33] - P[32]), ey = Mul_Sin(P[9], 180 - P[33] - P[32]);
    P[52] = bx - ex;
    P[53] = ey - by;
    end2_turn = Vec_Deg(ex + P[50], ey - P[51]);
  }
  if (Skew2_Folded(m, a, b)) {
    P[64] = end2_turn;
  } else if (skew2 && S[5] == 0) {
    P[64] = P[39];
  } else if (skew2 && S[5] > 0) {
    P[64] = P[40];
  } else if (skew1 && !skew2 && (std::fabs(b) == 0 || F2 == 0) && S[1] < m.Hari_Run1) {
    P[64] = P[22];  // the flat end-2 part turns with the middle panel (Hari_Ryo_Edges)
  } else {
    P[64] = 0;
  }
}

// The work record set in one go: vector, length, cuts and end angles.
void Set(Hari_EdgeWorkRec& w, double dx, double dy, double len, const std::string& cs, const std::string& ce,
         double as, double ae) {
  w.DX = dx, w.DY = dy, w.Length = len, w.CutStart = cs, w.CutEnd = ce, w.AngleStart = as, w.AngleEnd = ae;
}

void Store(Hari_Module& m, int16_t side, int16_t line, int16_t k) {
  const Hari_EdgeWorkRec& w = m.Hari_EdgeWork;
  Hari_EdgeRec& r = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
  r.dx = w.DX, r.dy = w.DY, r.length = w.Length;
  r.Cut_S = w.CutStart, r.Cut_E = w.CutEnd, r.Ang_S = w.AngleStart, r.Ang_E = w.AngleEnd;
}

}  // namespace hari_ryo_detail

void Hari_Ryo_Edges(Hari_Module& m, int16_t side, double sideA, double sideB, int16_t& first1, int16_t& mid1, int16_t& last1,
                    int16_t& first2, int16_t& mid2, int16_t& last2) {
  using namespace hari_ryo_detail;
  Hari_EdgeWorkRec& w = m.Hari_EdgeWork;
  const auto& P = m.Hari_Pt;
  const auto& St = m.Hari_Str;
  const std::string &N = Tuma_Cut_None, &G = Tuma_Cut_Slope, &V = Tuma_Cut_V, &Q = Tuma_Cut_Square;
  const std::string &C = Tuma_Cut_Corner, &KO = Tuma_Cut_Skew;
  const std::string KB = Hari_Base_Cut();
  const double Ra = m.Hari_Run1, Rm = m.Hari_RunM, Rb = m.Hari_Run2;
  const double S1 = St[1], S2 = St[2], S3 = St[3], S4 = St[4], S5 = St[5], S6 = St[6];
  const double F1 = m.Hari_F1, F2 = m.Hari_F2, D1 = m.Hari_RyoA1, D2 = m.Hari_RyoA2;
  const auto& T = m.Hari_Tan;
  const double a = sideA, b = sideB;
  const bool A = std::fabs(a) > 0, B = std::fabs(b) > 0;
  const auto atn = [](double x, double y) { return Atn_Deg(x, y); };
  const auto aatn = [](double x, double y) { return std::fabs(Atn_Deg(std::fabs(x), std::fabs(y))); };

  // Sizes the layouts have no edge for.
  if (S1 > Ra) No_Case(Tenkai_Msg::Hari_Collar_Long, 1);
  if (S6 > Rb) No_Case(Tenkai_Msg::Hari_Collar_Long, 2);
  if (S4 + S5 > Rb) No_Case(Tenkai_Msg::Hari_Straights_Long, 2);
  if (S3 + S2 > Ra) No_Case(Tenkai_Msg::Hari_Straights_Long, 1);
  if (F2 == 0 && S5 > 0) No_Case(Tenkai_Msg::Hari_Collar_No_Drop, 2);
  if (F1 == 0 && S2 > 0) No_Case(Tenkai_Msg::Hari_Collar_No_Drop, 1);
  // A skewed end without the collar of line 1 is not triangulated, yet line 2 would lay its slope there.
  if (A && F1 > 0 && S1 == 0 && S2 > 0) No_Case(Tenkai_Msg::Hari_Skew_No_Collar, 1);
  if (B && F2 > 0 && S6 == 0 && S5 > 0) No_Case(Tenkai_Msg::Hari_Skew_No_Collar, 2);
  for (double v : {S1, S2, S3, S4, S5, S6, F1, F2}) {
    if (v < 0) No_Case(Tenkai_Msg::Negative_Straight_Or_Drop);
  }

  // ---- Edge numbers.
  first1 = S1 > 0 ? 2 : 1;
  mid1 = static_cast<int16_t>(first1 + 1);
  last1 = static_cast<int16_t>(S6 > 0 ? first1 + 3 : first1 + 2);
  if (F2 > 0) {
    first2 = S5 > 0 ? 2 : 1;
  } else {
    first2 = B && S6 > 0 ? 2 : 1;
  }
  mid2 = static_cast<int16_t>(first2 + 1);
  if (F1 > 0) {
    last2 = static_cast<int16_t>(S2 > 0 ? first2 + 3 : first2 + 2);
  } else {
    last2 = static_cast<int16_t>(A && S1 > 0 ? first2 + 3 : first2 + 2);
  }

  // ---- Line 1: the end-1 edges, the side-2 edges, then the middle between the remembered angles.
  double th1 = 0, th2 = 0;
  const bool folded1 = Skew1_Folded(m, a, b);
  if (S1 > 0) {
    Set(w, 0, S1, S1, N, S1 < Ra ? G : C, 180, 180);
  } else if (folded1) {
    Set(w, P[46], P[47], P[2], KO, G, 180, 180 - atn(P[46], P[47]));
    th1 = w.AngleEnd;
  } else {
    const double dy = Hyp(Ra, a);
    Set(w, D1, dy, Hyp(D1, dy), KO, G, 180, 180 - atn(D1, dy));
    th1 = w.AngleEnd;
  }
  Store(m, side, 1, 1);
  if (first1 == 2) {
    if (!A && S1 < Ra) {
      Set(w, D1, Ra - S1, T[1], G, G, 180, 180 - atn(D1, Ra - S1));
      th1 = w.AngleEnd;
    } else if (!A) {
      Set(w, D1, 0, D1, C, G, 180, 90);
      th1 = 90;
    } else if (F1 > 0) {
      Set(w, P[46], P[47], P[2], G, G, 180, 180 - atn(P[46], P[47]));
      th1 = w.AngleEnd;
    } else {
      const double dy = Hyp(Ra - S1, a);
      Set(w, D1, dy, Hyp(D1, dy), G, G, 180, 180 - atn(D1, dy));
      th1 = w.AngleEnd;
    }
    Store(m, side, 1, 2);
  }
  {
    double dx = 0, dy = 0;
    if (S6 == 0 && Skew2_Folded(m, a, b)) {
      dx = -P[50], dy = P[51];
      Set(w, dx, dy, P[10], G, KO, 180 - aatn(dx, dy), 180);
    } else if (S6 == 0) {
      dx = -D2, dy = Hyp(Rb, b);
      Set(w, dx, dy, Hyp(dx, dy), G, KO, 180 - aatn(dx, dy), 180);
    } else if (!B && S6 < Rb) {
      dx = -D2, dy = Rb - S6;
      Set(w, dx, dy, T[3], G, G, 180 - aatn(dx, dy), 180);
    } else if (!B) {
      Set(w, -D2, 0, -D2, G, C, 90, 180);
    } else if (F2 > 0) {
      dx = -P[50], dy = P[51];
      Set(w, dx, dy, P[10], G, G, 180 - aatn(dx, dy), 180);
    } else {
      dx = -D2, dy = Hyp(Rb - S6, b);
      Set(w, dx, dy, Hyp(dx, dy), G, G, 180 - aatn(dx, dy), 180);
    }
    th2 = w.AngleStart;
    Store(m, side, 1, static_cast<int16_t>(mid1 + 1));
  }
  if (S6 > 0) {
    const bool skewed = B && F2 > 0 && S6 < Rb;
    Set(w, skewed ? -P[58] : 0, skewed ? P[59] : S6, S6, S6 < Rb ? G : C, N, 180, 180);
    Store(m, side, 1, last1);
  }
  if (B && F1 > 0 && ((S1 > 0 && S1 < Ra) || folded1)) {
    const double t = aatn(P[54], P[55]);
    Set(w, -P[54], P[55], Rm, G, G, th1 - t, th2 + t);
  } else {
    Set(w, 0, Rm, Rm, G, G, th1, th2);
  }
  Store(m, side, 1, mid1);

  // ---- Line 2 from end 2: the end-2 edges, the side-1 edges, then the middle.
  double th3 = 0;
  const double th4 = 180;
  if (F2 > 0 && S5 > 0 && S4 + S5 == Rb && !B) {
    Set(w, 0, -S5, S5, N, G, 180, 90);
  } else if (F2 > 0 && S5 > 0 && !B) {
    Set(w, 0, -S5, S5, N, G, 180, 180 - std::fabs(atn(F2, Rb - S5 - S4)));
  } else if (F2 > 0 && S5 > 0) {
    Set(w, P[60], -P[61], S5, N, G, 180, 180 - std::fabs(atn(P[52], P[53])));
  } else if (F2 > 0 && S6 == 0 && Skew2_Folded(m, a, b)) {
    Set(w, P[52], -P[53], P[8], KB, KO, 180 - std::fabs(atn(P[52], -P[53])), 180);
    th3 = 180;
  } else if (F2 > 0 && S6 == 0) {
    const double dy = -Hyp(Rb - S4, b);
    Set(w, F2, dy, Hyp(F2, dy), KB, KO, 180 - std::fabs(atn(F2, dy)), 180);
    th3 = 180;
  } else if (F2 > 0) {
    Set(w, P[52], -P[53], Hyp(P[52], P[53]), KB, G, 180 - std::fabs(atn(P[52], -P[53])), 180);
    th3 = 180;
  } else if (B && S6 > 0) {
    Set(w, 0, -S6, -S6, N, V, 180, 180);
  } else if (B) {
    const double dy = -Hyp(b, Rb);
    Set(w, 0, dy, dy, Q, V, 180, 180);
  } else {
    Set(w, 0, -Rb, -Rb, N, N, 180, 180);
    th3 = 180;
  }
  Store(m, side, 2, 1);
  if (first2 == 2) {
    if (F2 > 0 && B) {
      Set(w, P[52], -P[53], P[8], G, G, 180 - std::fabs(atn(P[52], -P[53])), 180);
    } else if (F2 > 0 && S4 + S5 < Rb) {
      const double dy = -(Rb - S5 - S4);
      Set(w, F2, dy, T[4], G, G, 180 - std::fabs(atn(F2, dy)), 180);
    } else if (F2 > 0) {
      Set(w, F2, 0, F2, G, C, 90, 180);
    } else {
      const double dy = -Hyp(Rb - S6, b);
      Set(w, 0, dy, dy, V, V, 180, 180);
    }
    th3 = 180;
    Store(m, side, 2, 2);
  }
  {
    const double ang = 180 - std::fabs(atn(-P[48], -P[49]));
    if (F1 > 0 && S2 > 0 && A) {
      Set(w, -P[48], -P[49], P[4], G, G, 180, ang);
    } else if (F1 > 0 && S2 > 0 && S3 + S2 < Ra) {
      Set(w, -P[48], -P[49], T[2], G, G, 180, ang);
    } else if (F1 > 0 && S2 > 0) {
      Set(w, -F1, 0, -F1, C, G, 180, 90);
    } else if (F1 > 0 && S1 > 0) {
      Set(w, -P[48], -P[49], Hyp(P[48], P[49]), G, KB, 180, ang);
    } else if (folded1) {
      Set(w, -P[48], -P[49], P[4], KO, KB, 180, ang);
    } else if (F1 > 0) {
      const double dy = -Hyp(Ra - S3, a);
      Set(w, -F1, dy, Hyp(F1, dy), KO, KB, 180, 180 - std::fabs(atn(-F1, dy)));
    } else if (A && S1 > 0) {
      const double dy = -Hyp(a, Ra - S1);
      Set(w, 0, dy, dy, V, V, 180, 180);
    } else if (A) {
      const double dy = -Hyp(a, Ra);
      Set(w, 0, dy, dy, V, Q, 180, 180);
    } else {
      Set(w, 0, -Ra, -Ra, N, N, 180, 180);
    }
    Store(m, side, 2, static_cast<int16_t>(mid2 + 1));
  }
  if (last2 == mid2 + 2) {
    if (F1 > 0 && S3 + S2 == Ra) {
      Set(w, 0, -S2, -S2, G, N, 90, 180);
    } else if (F1 > 0) {
      Set(w, 0, -S2, -S2, G, N, 180 - std::fabs(atn(P[48], P[49])), 180);
    } else {
      Set(w, 0, -S1, -S1, V, N, 180, 180);
    }
    Store(m, side, 2, last2);
  }
  {
    const double L = S3 + Rm + S4;
    // Between two rises the middle panel stands as the end-1 panels left it (P[56], P[57]: square to the
    // end-1 edge unless that end is skewed), the whole of its level bottom S3 + Rm + S4 long.
    if (F1 > 0 && F2 > 0 && B) {
      w.DX = P[56], w.DY = -P[57], w.Length = L;
    } else {
      w.DX = 0, w.DY = -L, w.Length = -L;
    }
    // A skewed end whose straights beside the middle fill its run is a combination the cut rules do not
    // list: the middle takes the cut of the slope it meets there, so that the seam leaves that corner as
    // it comes into it (with the cut of whatever edge was laid last, it rose there and never fell back,
    // and the plate missed its start by the seam's allowance).
    const auto& line2 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][2];
    if (F2 > 0 && S4 + S5 < Rb) {
      w.CutStart = G;
    } else if (F2 > 0 && !B) {
      w.CutStart = C;
    } else if (F2 == 0) {
      w.CutStart = B ? V : N;
    } else {
      w.CutStart = line2[static_cast<std::size_t>(first2)].Cut_E;
    }
    if (F1 > 0 && S3 + S2 < Ra) {
      w.CutEnd = G;
    } else if (F1 > 0 && !A) {
      w.CutEnd = C;
    } else if (F1 == 0) {
      w.CutEnd = A ? V : N;
    } else {
      w.CutEnd = line2[static_cast<std::size_t>(mid2 + 1)].Cut_S;
    }
    w.AngleStart = th3, w.AngleEnd = th4;
    Store(m, side, 2, mid2);
  }

  // ---- Skewed at end 1 alone: laid out from the end-1 edge, the end-1 panels leave the middle panel
  // turned by P[22], and the unskewed part beyond it (the middle and the end-2 panels, square to each other
  // as on the folded wrap) turns with it as one; the end-2 edge is drawn along that turn (P[64]). Laid
  // straight instead, the end-2 part would miss the end-1 panels and leave the plate open.
  //   A skewed end 2 without a rise (F2 0) is flat too, its bottom running level and its top falling over
  // the skew as one plane square to the middle's end: it turns with the middle as well, whose line 1 edge
  // the skewed end 2 has laid turned already.
  if (A && (!B || F2 == 0) && F1 > 0 && ((S1 > 0 && S1 < Ra) || folded1)) {
    const double t = P[22];
    const auto turn = [&](int16_t line, int16_t k) {
      Hari_EdgeRec& r = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
      const double x = r.dx, y = r.dy;
      r.dx = Mul_Cos(x, t) - Mul_Sin(y, t);
      r.dy = Mul_Sin(x, t) + Mul_Cos(y, t);
    };
    for (int16_t k = B ? static_cast<int16_t>(mid1 + 1) : mid1; k <= last1; ++k) turn(1, k);
    for (int16_t k = 1; k <= mid2; ++k) turn(2, k);
    // The middle meets the end-1 slope of line 1 at the angle the turn takes from it, as with both ends
    // skewed; the end-2 corners turn with their edges and keep their angles.
    m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][1][static_cast<std::size_t>(mid1)].Ang_S = th1 - std::fabs(t);
  }

  // ---- End points and running lengths; line 2 starts beyond the end-2 edge as it is drawn, along the
  // skew of end 2.
  auto& L1 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][1];
  auto& L2 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][2];
  for (int16_t k = 1; k <= last1; ++k) {
    Hari_EdgeRec& r = L1[static_cast<std::size_t>(k)];
    const Hari_EdgeRec* p = k > 1 ? &L1[static_cast<std::size_t>(k - 1)] : nullptr;
    r.EndX = (p ? p->EndX : 0) + r.dx;
    r.EndY = (p ? p->EndY : 0) + r.dy;
    r.LengthSum = (p ? p->LengthSum : 0) + r.length;
  }
  const Hari_EdgeRec& e1 = L1[static_cast<std::size_t>(last1)];
  const double ex = Mul_Cos(m.Hari_H2, P[64]), ey = Mul_Sin(m.Hari_H2, P[64]);
  for (int16_t k = 1; k <= last2; ++k) {
    Hari_EdgeRec& r = L2[static_cast<std::size_t>(k)];
    const Hari_EdgeRec* p = k > 1 ? &L2[static_cast<std::size_t>(k - 1)] : nullptr;
    r.EndX = (p ? p->EndX : e1.EndX + ex) + r.dx;
    r.EndY = (p ? p->EndY : e1.EndY + ey) + r.dy;
    r.LengthSum = (p ? p->LengthSum : 0) + r.length;
  }
}

void Hari_Geometry_Ryo(Hari_Module& m) {
  using namespace hari_ryo_detail;
  const double A1 = m.Hari_SetuAllow1, A2 = m.Hari_SetuAllow2, F1 = m.Hari_F1, F2 = m.Hari_F2;
  auto& S = m.Hari_Str;
  try {
    m.Hari_RunM = m.Hari_L2;
    m.Hari_Run1 = m.Hari_L1 - A1;
    m.Hari_Run2 = m.Hari_L3 - A2;
    m.Hari_RunTotal = m.Hari_Run1 + m.Hari_RunM + m.Hari_Run2;
    S[1] = Pos(m.Hari_C1 - A1), S[2] = Pos(m.Hari_C2 - A1);
    S[5] = Pos(m.Hari_C5 - A2), S[6] = Pos(m.Hari_C6 - A2);
    S[3] = m.Hari_C3, S[4] = m.Hari_C4;
    m.Hari_RyoA1 = F1 + m.Hari_H1 - m.Hari_H3;
    m.Hari_RyoA2 = F2 + m.Hari_H2 - m.Hari_H3;
    m.Hari_RyoB1 = m.Hari_W3 - (m.Hari_F3 + m.Hari_W1);
    m.Hari_RyoB2 = m.Hari_W3 - (m.Hari_F4 + m.Hari_W2);
    const double Ra = m.Hari_Run1, Rb = m.Hari_Run2;
    m.Hari_Tan[1] = Hyp(m.Hari_RyoA1, Ra - S[1]);
    m.Hari_Tan[2] = Hyp(F1, Ra - S[2] - S[3]);
    m.Hari_Tan[3] = Hyp(m.Hari_RyoA2, Rb - S[6]);
    m.Hari_Tan[4] = Hyp(F2, Rb - S[4] - S[5]);
    for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
      const bool one = m.Hari_Side == 1;
      m.Hari_SideA = one ? m.Hari_F3 : m.Hari_RyoB1;
      m.Hari_SideB = one ? m.Hari_F4 : m.Hari_RyoB2;
      Side(m);
      auto& o = m.Hari_PlateOut;
      const std::size_t b = one ? 4 : 10;
      Hari_Ryo_Edges(m, m.Hari_Side, m.Hari_SideA, m.Hari_SideB, o[b], o[b + 1], o[b + 2], o[b + 3], o[b + 4], o[b + 5]);
    }
  } catch (const MathError& e) {
    throw Tenkai_Error(Tenkai_Msg::Panels_Triangulate, Development_Item().shape, m.Hari_Side);
  }
  m.Hari_DevLen1 = m.Hari_Tan[1] + S[1] + m.Hari_RunM + m.Hari_Tan[3] + S[6];
  m.Hari_DevLen2 = m.Hari_RunM + m.Hari_Tan[2] + S[2] + S[3] + S[4] + m.Hari_Tan[4] + S[5];
}

void Hari_Plate_Ryo(Hari_Module& m, int16_t side, double sideA, double sideB, int16_t first1, int16_t mid1, int16_t last1,
                    int16_t first2, int16_t mid2, int16_t last2) {
  // The triangulation of this side again: the geometry left the last side's in Hari_Pt, and the end-2
  // edge and the end-2 fold corner of each plate follow its own skew.
  m.Hari_SideA = sideA, m.Hari_SideB = sideB;
  hari_ryo_detail::Side(m);
  const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";
  const auto& L1 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][1];
  const auto& L2 = m.Hari_WrapEdgeTbl[static_cast<std::size_t>(side)][2];
  const auto W1 = [&](int k) -> const Hari_EdgeRec& { return L1[static_cast<std::size_t>(k)]; };
  const auto W2 = [&](int k) -> const Hari_EdgeRec& { return L2[static_cast<std::size_t>(k)]; };
  const auto& St = m.Hari_Str;
  const auto& P = m.Hari_Pt;
  auto& E = m.Hari_EdgeCut;
  const double s1 = m.Hari_H1, s3 = m.Hari_H2, F1 = m.Hari_F1, F2 = m.Hari_F2;
  const double a1 = m.Hari_SetuAllow1, a2 = m.Hari_SetuAllow2, p = P[64];
  const bool A = std::fabs(sideA) > 0, B = std::fabs(sideB) > 0;
  // The end-2 edge as it is drawn, along the skew of end 2.
  const double ex = Mul_Cos(s3, p), ey = Mul_Sin(s3, p);
  const auto seam = [&](const Hari_EdgeRec& r) {
    Edge_Angle1 = r.Ang_S, Edge_Angle2 = r.Ang_E;
    Haze_Edge(r.dx, r.dy, r.Cut_S, r.Cut_E, Seam_S, std::fabs(r.length));
  };

  // ---- Outline.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  m.Hari_SetuHaze1 = St[6] > 0 ? 0 : 180 - W1(last1).Ang_E;
  m.Hari_SetuHaze2 = St[5] == 0 && F2 > 0 ? 180 - W2(1).Ang_S : 0;
  for (int k = 1; k <= last1; ++k) seam(W1(k));
  E[3] = W1(last1).Cut_E;
  E[4] = W2(1).Cut_S;
  if (Corner_RightCut_S[2] == -1) E[4] = Tuma_Cut_Square, m.Hari_SetuHaze2 = 0;
  Setu_Edge(p + 90, 2, Seam_S, m.Hari_SetuHaze1, m.Hari_SetuHaze2, E[3], E[4], s3);
  m.Hari_SetuHaze1 = St[2] == 0 && F1 > 0 ? 180 - W2(last2).Ang_E : 0;
  m.Hari_SetuHaze2 = St[1] > 0 ? 0 : 180 - W1(1).Ang_S;
  for (int k = 1; k <= last2; ++k) {
    const Hari_EdgeRec& r = W2(k);
    // A collar too short for a seam is a plain line, or left out.
    const auto short_end = [&](int e) {
      const int16_t flag = Corner_RightCut_S[static_cast<std::size_t>(e)];
      Edge_Angle1 = r.Ang_S, Edge_Angle2 = r.Ang_E;
      if (flag == 0) {
        seam(r);
      } else if (flag == -1) {
        Outline_Add(r.dx, r.dy, 0);
      }
    };
    if (k == 1 && St[5] > 0) {
      short_end(2);
    } else if (k == last2 && St[2] > 0 && Corner_RightCut_S[1] != 0) {
      short_end(1);
    } else {
      seam(r);
    }
  }
  E[1] = W2(last2).Cut_E;
  E[2] = W1(1).Cut_S;
  if (Corner_RightCut_S[1] == -1) E[1] = Tuma_Cut_Square, m.Hari_SetuHaze1 = 0;
  Setu_Edge(270, 1, Seam_S, m.Hari_SetuHaze1, m.Hari_SetuHaze2, E[1], E[2], s1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape, with the joint allowance beyond each end. The end-2 edge is drawn along its skew in
  // every form, so the shape and the area close through it as the outline does.
  const double c = St[1] > 0 ? HazeSiro_S : 0;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, c, 0});
  for (int k = 1; k <= last1; ++k) Kei_Move(W1(k).dx, W1(k).dy);
  Kei_Move(ex, ey);
  Kei_Line(-ex, -ey);
  Kei_Move(-Mul_Sin(a2, p), Mul_Cos(a2, p));
  Kei_Move(ex, ey);
  Kei_Move(Mul_Sin(a2, p), -Mul_Cos(a2, p));
  for (int k = 1; k <= last2; ++k) Kei_Move(W2(k).dx, W2(k).dy);
  Kei_End_Straight(-s1, -a1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- No ribs; the fold lines between the corners of the two long edges, drawn from the plate origin.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, c, 0});
  struct V2 {
    double x, y;
  };
  const auto Ap = [&](int k) { return V2{W1(k).EndX, W1(k).EndY}; };
  const auto Bp = [&](int k) { return V2{W2(k).EndX, W2(k).EndY}; };
  const auto sub = [](V2 u, V2 v) { return V2{u.x - v.x, u.y - v.y}; };
  V2 cur{0, 0};
  const auto move_by = [&](V2 v) {
    Ori_Move(v.x, v.y);
    cur = {cur.x + v.x, cur.y + v.y};
  };
  const auto line_by = [&](V2 v, double kind) {
    Ori_Line(v.x, v.y, kind);
    cur = {cur.x + v.x, cur.y + v.y};
  };
  const auto move_to = [&](V2 q) { move_by(sub(q, cur)); };
  const auto line_to = [&](V2 q, double kind) { line_by(sub(q, cur), kind); };
  const double S1 = St[1], S2 = St[2], S5 = St[5], S6 = St[6];
  // Side 1.
  if (S1 > 0 && A && F1 > 0 && S2 > 0) {
    move_to(Ap(1));
    line_to(Bp(last2 - 1), 30000);
    line_to(Ap(first1), 20000);
    line_to(Bp(mid2), 30000);
  } else if (S1 > 0 && A && F1 > 0) {
    move_to(Ap(1));
    line_by({s1 - Ap(1).x, -Ap(1).y}, 30000);
    line_by(sub(Ap(first1), Bp(last2)), 20000);
    line_to(Bp(mid2), 30000);
  } else if (S1 > 0 && A) {
    move_to(Ap(1));
    line_to(Bp(last2 - 1), 30000);
    move_by({W2(last2 - 1).dx, -W2(last2 - 1).dy});
    line_by(sub(Ap(first1), Bp(mid2)), 30000);
  } else if (S1 == 0 && A) {
    // A panel laid as two triangles folds first along its diagonal from the end's bottom corner.
    if (hari_ryo_detail::Skew1_Folded(m, sideA, sideB)) {
      move_to({s1, 0});
      line_to(Ap(1), 20000);
    }
    move_to(Ap(1));
    line_to(Bp(last2 - 1), 30000);
  }
  // The middle. The cases read as the plate's shapes, one each, though two of them move alike.
  if (A && B && F1 > 0 && F2 > 0 && S1 > 0) {
    line_by(sub(Ap(mid1), Bp(mid2)), 20000);
  } else if (!A && B && F1 > 0 && F2 > 0 && S1 > 0) {  // NOLINT(bugprone-branch-clone)
    move_by(Ap(mid1));
  } else if (F1 > 0 && F2 == 0) {
    move_by(sub(Ap(first1), Bp(mid2)));
    move_by({W1(mid1).dx, W1(mid1).dy});
  } else if (F1 != 0 && S1 == 0) {
    move_by(sub(Ap(mid1), Bp(last2 - 1)));
  } else if (F1 == 0 && !A) {
    move_by(Ap(mid1));
  } else if (F1 == 0) {
    move_by({W1(mid1).dx, W1(mid1).dy});
  }
  // Side 2.
  if (S6 > 0 && B && F2 > 0 && S5 > 0) {
    line_by(sub(Bp(first2), Ap(mid1)), 30000);
    move_by(sub(Ap(mid1), Bp(first2)));
    line_by(sub(Bp(1), Ap(mid1)), 20000);
    line_by(sub(Ap(mid1 + 1), Bp(1)), 30000);
  } else if (S6 > 0 && B && F2 > 0) {
    const V2 corner{Ap(last1).x + P[62], Ap(last1).y + P[63]};
    line_by(sub(Bp(first2), Ap(mid1)), 30000);
    move_by(sub(Ap(mid1), Bp(first2)));
    line_by(sub(corner, Ap(mid1)), 20000);
    line_by(sub(Ap(mid1 + 1), corner), 30000);
  } else if (S6 > 0 && B && F1 > 0 && A &&
             ((S1 > 0 && S1 < m.Hari_Run1) || hari_ryo_detail::Skew1_Folded(m, sideA, sideB))) {
    // Turned with the middle (no rise at end 2): the folds at the middle's end and at the collars' start.
    move_to(Ap(mid1));
    line_to(Bp(first2), 30000);
    move_to(Bp(first2 - 1));
    line_to(Ap(mid1 + 1), 30000);
  } else if (S6 > 0 && B && m.Hari_F3 > 0) {
    line_by(sub(Bp(first2), Ap(mid1)), 30000);
    move_by({W2(first2).dx, -W2(first2).dy});
    line_by(sub(Ap(mid1 + 1), Bp(first2 - 1)), 30000);
  } else if (S6 > 0 && B && m.Hari_F3 == 0) {
    line_by(sub(Bp(first2), Ap(mid1)), 30000);
    move_by({W2(first2).dx, -W2(first2).dy});
    line_by({Ap(mid1 + 1).x - Bp(first2).x, Ap(mid1 + 1).y - Bp(first2 - 1).y}, 30000);
  } else if (S6 == 0 && B) {
    // The fold from the middle's top corner at end 2 down to the bottom corner beside it; on a panel laid
    // as two triangles, then the diagonal across it to the end's bottom corner.
    move_to(Ap(mid1));
    line_to(Bp(first2), 30000);
    if (hari_ryo_detail::Skew2_Folded(m, sideA, sideB)) {
      move_to(Ap(mid1));
      line_to({Ap(last1).x + ex, Ap(last1).y + ey}, 20000);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of the plate's edges and the joint allowances of both ends.
  std::vector<double> X{0}, Y{0};
  for (int k = 1; k <= last1; ++k) X.push_back(W1(k).dx), Y.push_back(W1(k).dy);
  X.push_back(ex), Y.push_back(ey);
  for (int k = 1; k <= last2; ++k) X.push_back(W2(k).dx), Y.push_back(W2(k).dy);
  X.push_back(-s1), Y.push_back(0);
  Plate_Area(side) = Polygon_Area(Y, X, static_cast<int16_t>(X.size() - 1)) / 1000000 + (a1 * s1 + a2 * s3) / 1000000;
}

namespace hari_ryo_detail {

struct Side_Edge {
  double dx, dy;
  std::string cs, ce;
  double as, ae;
};

void Put_Side_Line(Hari_Module& m, int16_t side, int16_t line, const std::vector<Side_Edge>& edges) {
  Hari_EdgeWorkRec& w = m.Hari_EdgeWork;
  double sum = 0, x = 0, y = 0;
  int16_t k = 0;
  for (const Side_Edge& e : edges) {
    ++k;
    w.DX = e.dx, w.DY = e.dy, w.Length = Hyp(e.dx, e.dy);
    w.CutStart = e.cs, w.CutEnd = e.ce, w.AngleStart = e.as, w.AngleEnd = e.ae;
    sum += w.Length, x += w.DX, y += w.DY;
    w.Sum = sum;
    Hari_EdgeRec& r =
        Hari_Edge[static_cast<std::size_t>(side)][static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
    r.dx = w.DX, r.dy = w.DY, r.length = w.Length, r.LengthSum = sum, r.EndX = x, r.EndY = y;
    r.Cut_S = w.CutStart, r.Cut_E = w.CutEnd, r.Ang_S = w.AngleStart, r.Ang_E = w.AngleEnd;
  }
}

}  // namespace hari_ryo_detail

void Hari_EdgeTbl_Ryo(Hari_Module& m, int16_t side, Hari_Ryo_Edge_Counts& n) {
  using namespace hari_ryo_detail;
  m.Hari_CutBase() = Hari_Base_Cut();
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, &G = Tuma_Cut_Slope, K = m.Hari_CutBase();
  const auto& St = m.Hari_Str;
  const auto& T = m.Hari_Tan;
  const double Ra = m.Hari_Run1, Rm = m.Hari_RunM, Rb = m.Hari_Run2;
  const double S1 = St[1], S2 = St[2], S3 = St[3], S4 = St[4], S5 = St[5], S6 = St[6];
  const double D1 = m.Hari_RyoA1, D2 = m.Hari_RyoA2, F1 = m.Hari_F1, F2 = m.Hari_F2;
  const double a = m.Hari_RyoB1, b = m.Hari_RyoB2, c = m.Hari_F4, d = m.Hari_F3;
  const auto cut = [&](double o) { return o != 0 ? G : V; };
  const auto atn = [](double x, double y) { return Atn_Deg(x, y); };
  const auto ab = [](double x) { return std::fabs(x); };
  if ((F1 == 0 && S2 > 0) || (F2 == 0 && S5 > 0)) No_Case(Tenkai_Msg::Hari_Bottom_No_Drop);

  if (side == 1) {
    const double al1 = atn(a, T[1]), al2 = atn(b, T[3]), g2 = atn(c, T[3]), g1 = atn(d, T[1]);
    std::vector<Side_Edge> l1, l2;
    if (S1 > 0) l1.push_back({0, S1, N, cut(a), 180, a > 0 ? 180 - al1 : 180});
    if (S1 > 0 && a != 0) {
      l1.push_back({-a, T[1], G, G, a > 0 ? 180 - al1 : 180, a > 0 ? 180 : 180 - ab(al1)});
    } else if (S1 > 0) {
      l1.push_back({0, S1 == Ra ? D1 : T[1], V, V, 180, 180});
    } else {
      l1.push_back({-a, T[1], K, cut(a), 180, a < 0 ? 180 - atn(ab(a), T[1]) : 180});
    }
    l1.push_back({0, Rm, cut(a), cut(b), a < 0 ? 180 - ab(al1) : 180, b < 0 ? 180 - ab(al2) : 180});
    if (S6 > 0 && b != 0) {
      l1.push_back({b, T[3], G, G, b < 0 ? 180 - ab(al2) : 180, b < 0 ? 180 : 180 - ab(al2)});
    } else if (S6 > 0) {
      l1.push_back({0, S6 == Rb ? D2 : T[3], V, V, 180, 180});
    } else {
      l1.push_back({b, T[3], cut(b), K, b < 0 ? 180 - ab(al2) : 180, 180});
    }
    if (S6 > 0) l1.push_back({0, S6, cut(b), N, b > 0 ? 180 - ab(al2) : 180, 180});

    if (S6 > 0) l2.push_back({0, -S6, N, cut(c), 180, c > 0 ? 180 - g2 : 180});
    if (S6 > 0 && c != 0) {
      l2.push_back({c, -T[3], G, G, c > 0 ? 180 - g2 : 180, c > 0 ? 180 : 180 - ab(g2)});
    } else if (S6 > 0) {
      l2.push_back({0, -(S6 == Rb ? D2 : T[3]), V, V, 180, 180});
    } else {
      const double t = atn(c, -T[3]);
      l2.push_back({c, -T[3], K, cut(c), c > 0 ? 180 - t : 180, c < 0 ? 180 - ab(t) : 180});
    }
    l2.push_back({0, -Rm, cut(c), cut(d), c < 0 ? 180 - ab(g2) : 180, d < 0 ? 180 - ab(g1) : 180});
    if (S1 > 0 && d != 0) {
      l2.push_back({-d, -T[1], G, G, d < 0 ? 180 - ab(g1) : 180, d < 0 ? 180 : 180 - ab(g1)});
    } else if (S1 > 0) {
      l2.push_back({0, -(S1 == Ra ? D1 : T[1]), V, V, 180, 180});
    } else {
      l2.push_back({-d, -T[1], cut(d), K, d < 0 ? 180 - ab(g1) : 180, d > 0 ? 180 - ab(g1) : 180});
    }
    if (S1 > 0) l2.push_back({0, -S1, cut(d), N, d > 0 ? 180 - ab(g1) : 180, 180});

    n.top1 = S1 > 0 ? 2 : 1;
    n.top2 = S6 > 0 ? 2 : 1;
    n.topMid = 1;
    n.count1 = static_cast<int16_t>(n.top1 + 1 + n.top2);
    Put_Side_Line(m, 1, 1, l1);
    Put_Side_Line(m, 1, 2, l2);
    return;
  }
  if (side != 2) return;

  const double b1 = atn(a, T[2]), b2 = atn(b, T[4]), d1 = atn(d, T[2]), d2 = atn(c, T[4]);
  std::vector<Side_Edge> l1, l2;
  // Line 1 from end 1, along line 2 of the second wrap plate.
  if (a == 0 && F1 == 0) {
    l1.push_back({0, Ra, N, N, 180, 180});
  } else if (S2 > 0) {
    l1.push_back({0, S2, N, cut(a), 180, a > 0 ? 180 - b1 : 180});
    if (a != 0) {
      l1.push_back({-a, T[2], G, G, a > 0 ? 180 - b1 : 180, a > 0 ? 180 : 180 - ab(b1)});
    } else {
      l1.push_back({0, S2 + S3 == Ra ? F1 : T[2], V, V, 180, 180});
    }
  } else if (F1 > 0) {
    const double t = atn(-a, T[2]);
    l1.push_back({-a, T[2], K, cut(a), a > 0 ? 180 - t : 180, a < 0 ? 180 - ab(t) : 180});
  } else if (S1 > 0) {
    l1.push_back({0, S1, N, G, 180, a > 0 ? 180 - atn(ab(a), Ra - S1) : 180});
    const double t = atn(ab(a), T[2] - S1);
    l1.push_back({-a, T[2] - S1, G, G, a > 0 ? 180 - t : 180, a > 0 ? 180 : 180 - t});
  } else {
    const double t = atn(-a, Ra);
    l1.push_back({-a, Ra, K, G, a > 0 ? 180 - t : 180, a > 0 ? 180 : ab(180 - t)});
  }
  n.bot1 = static_cast<int16_t>(l1.size());
  l1.push_back({0, S3 + Rm + S4, a != 0 ? G : (F1 > 0 ? V : N), b != 0 ? G : (F2 > 0 ? V : N),
                a < 0 ? 180 - ab(b1) : 180, b < 0 ? 180 - ab(b2) : 180});
  const std::size_t before2 = l1.size();
  if (b == 0 && F2 == 0) {
    l1.push_back({0, Rb, N, N, 180, 180});
  } else if (S5 > 0) {
    if (b != 0) {
      l1.push_back({b, T[4], G, G, b > 0 ? 180 : 180 - ab(b2), b > 0 ? 180 - ab(b2) : 180});
    } else {
      l1.push_back({0, S4 + S5 == Rb ? F2 : T[4], V, V, 180, 180});
    }
    l1.push_back({0, S5, cut(b), N, b > 0 ? 180 - ab(b2) : 180, 180});
  } else if (F2 > 0) {
    l1.push_back({b, T[4], cut(b), K, b < 0 ? 180 - ab(b2) : 180, b > 0 ? 180 - ab(b2) : 180});
  } else if (S6 > 0) {
    const double t = ab(atn(b, Rb - S6));
    l1.push_back({b, Rb - S6, G, G, b > 0 ? 180 : 180 - atn(ab(b), Rb - S6), b > 0 ? 180 - t : 180});
    l1.push_back({0, S6, G, N, b > 0 ? 180 - t : 180, 180});
  } else {
    const double t = atn(b, Rb);
    l1.push_back({b, Rb, G, K, b > 0 ? 180 - t : 180, b > 0 ? 180 : ab(180 - t)});
  }
  n.bot2 = static_cast<int16_t>(l1.size() - before2);
  n.botMid = 1;
  // Line 2 from end 2, along line 2 of the first wrap plate.
  if (c == 0 && F2 == 0) {
    l2.push_back({0, -Rb, N, N, 180, 180});
  } else if (S5 > 0) {
    l2.push_back({0, -S5, N, cut(c), 180, c > 0 ? 180 - d2 : 180});
    if (c != 0) {
      l2.push_back({c, -T[4], G, G, c > 0 ? 180 - d2 : 180, c > 0 ? 180 : 180 - ab(d2)});
    } else {
      l2.push_back({0, -(S4 + S5 == Rb ? F2 : T[4]), V, V, 180, 180});
    }
  } else if (F2 > 0) {
    const double t = atn(c, -T[4]);
    l2.push_back({c, -T[4], K, cut(c), c > 0 ? 180 - t : 180, c < 0 ? 180 - ab(t) : 180});
  } else if (S6 > 0) {
    const double t = ab(atn(c, Rb - S6));
    l2.push_back({0, -S6, N, G, 180, 180 - t});
    l2.push_back({c, -(Rb - S6), G, G, 180 - t, 180});
  } else {
    const double t = atn(c, -Rb);
    l2.push_back({c, -Rb, K, G, c > 0 ? 180 - t : 180, c > 0 ? 180 : ab(180 - t)});
  }
  l2.push_back({0, -(S3 + Rm + S4), c != 0 ? G : (F2 > 0 ? V : N), d != 0 ? G : (F1 > 0 ? V : N),
                c < 0 ? 180 - atn(ab(c), ab(T[4])) : 180, d < 0 ? 180 - atn(ab(d), ab(T[2])) : 180});
  if (d == 0 && F1 == 0) {
    l2.push_back({0, -Ra, N, N, 180, 180});
  } else if (F1 > 0 && S2 > 0) {
    const double t = ab(atn(-d, -T[2]));
    if (d != 0) {
      l2.push_back({-d, -T[2], G, G, d > 0 ? 180 : 180 - t, d > 0 ? 180 - t : 180});
    } else {
      l2.push_back({0, -(S2 + S3 == Ra ? F1 : T[2]), V, V, 180, 180});
    }
    l2.push_back({0, -S2, cut(d), N, d > 0 ? 180 - ab(d1) : 180, 180});
  } else if (F1 > 0) {
    const double t = ab(atn(-d, -T[2]));
    l2.push_back({-d, -T[2], cut(d), K, d < 0 ? 180 - t : 180, d > 0 ? 180 - t : 180});
  } else if (S1 > 0) {
    const double t = atn(ab(d), Ra - S1);
    l2.push_back({-d, -(Ra - S1), G, G, d > 0 ? 180 : 180 - t, d > 0 ? 180 - t : 180});
    l2.push_back({0, -S1, G, N, d > 0 ? 180 - t : 180, 180});
  } else {
    const double t = atn(ab(d), Ra);
    l2.push_back({-d, -Ra, G, K, d > 0 ? 180 : 180 - t, d > 0 ? 180 - t : 180});
  }
  n.countA = static_cast<int16_t>(l1.size());
  n.countB = static_cast<int16_t>(l2.size());
  Put_Side_Line(m, 2, 1, l1);
  Put_Side_Line(m, 2, 2, l2);
}

}  // namespace mrx6
