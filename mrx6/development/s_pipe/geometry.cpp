#include "mrx6/development/s_pipe/geometry.h"

#include <cmath>
#include <string>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace skan_geometry_detail {

// The S curve has no solution for these sizes, for the reason given.
[[noreturn]] void Fail(Tenkai_Msg why = Tenkai_Msg::SKan_Curve) { throw Tenkai_Error(why, Tenkai_Shape); }

// An arc that starts along the run and turns towards its centre at (R, 0) from its start.
void Forward_Arc(SKan_Arc& a) {
  a.CX = a.R;
  a.CY = 0;
  a.DX = a.R - Mul_Cos(a.R, a.Ang);
  a.DY = Mul_Sin(a.R, a.Ang);
  a.Len = Arc_Len(a.R, a.Ang);
}
// An arc that turns back into the run: its centre lies at (R cos a, R sin a) from its start.
void Return_Arc(SKan_Arc& a) {
  a.CX = Mul_Cos(a.R, a.Ang);
  a.CY = Mul_Sin(a.R, a.Ang);
  a.DX = a.R - Mul_Cos(a.R, a.Ang);
  a.DY = Mul_Sin(a.R, a.Ang);
  a.Len = Arc_Len(a.R, a.Ang);
}

// The first bend angle of a reverse curve of radius r over the width w, the run l and the offset f. The
// side's two arcs together have the radius w + 2r = (l² + f²) / 2f and turn by 2·atan(f / l): past a
// quarter where the offset is longer than the run, where the arcsine alone would give the angle short
// of it and the side would miss end 2.
double Reverse_Angle(double w, double r, double l, double f, const char* side) {
  const double span = w + 2 * r;
  if (!(span > 0) || std::fabs(l) > span) {
    throw Tenkai_Error(Tenkai_Msg::SKan_Run_Too_Long, Tenkai_Shape, l, side, span);
  }
  const double angle = Asin_DegR(w, r, l);
  return f > span ? 180 - angle : angle;
}

void Solve_R(const Size_View& s, SKan_Module& m) {
  const double W1 = s.W1, W2 = s.W2, F1 = s.F1, F2 = s.F2, L = m.SKan_L;
  if (F1 == 0 || F2 == 0) Fail(Tenkai_Msg::SKan_No_Offset);
  const double RB1 = (L * L + F1 * F1 - 2 * W1 * F1) / (4 * F1);
  const double RA2 = (L * L + F2 * F2 - 2 * W2 * F2) / (4 * F2);
  m.SKan_ArcB1.R = RB1;
  m.SKan_ArcA2.R = RA2;
  m.SKan_ArcB1.Ang = Reverse_Angle(W1, RB1, L, F1, "B");
  m.SKan_ArcA2.Ang = Reverse_Angle(W2, RA2, L, F2, "A");
  m.SKan_ArcB2.R = Div_Tan(L, m.SKan_ArcB1.Ang) + F1 - RB1;
  m.SKan_ArcA1.R = Div_Tan(L, m.SKan_ArcA2.Ang) + F2 - RA2;
  m.SKan_ArcB2.Ang = m.SKan_ArcB1.Ang;
  m.SKan_ArcA1.Ang = m.SKan_ArcA2.Ang;
  Forward_Arc(m.SKan_ArcA1);
  Forward_Arc(m.SKan_ArcB2);
  Return_Arc(m.SKan_ArcA2);
  Return_Arc(m.SKan_ArcB1);
}

// One side of an S curve with a radius at each bend: `own` the side's arc of radius r, `far` the arc at
// the other bend, of radius r_far + w_far (the other bend's radius beyond the width there). With r above
// 0 both arcs are solved with their common tangent, or, where they overlap, as two arcs meeting without a
// straight; with r 0 the side is a sharp corner, the far arc and its tangent straight. `kaku` takes the
// corner step of the own arc.
struct R_Side_Sizes {
  double w, w_far, F, r, r_far, diag;
  const char* name;   // "side A" or "side B"
  const char* point;  // the end of the side the tangent straight runs to
};
void R_Side(SKan_Module& m, const R_Side_Sizes& z, SKan_Arc& own, SKan_Arc& far, SKan_Diag& D, double& kaku) {
  const double L = m.SKan_L;
  if (z.r > 0) {
    SBend_Calc2R(z.w, z.F, L, z.r, z.r_far + z.w_far, z.diag, own.Ang, own.DX, own.DY, D.Len, D.DX, D.DY, far.DX, far.DY,
                 m.SKan_Err);
    if (m.SKan_Err != -1) {
      far.Ang = own.Ang;
      far.Len = Arc_Len(z.r_far + z.w_far, far.Ang);
      far.CX = z.r_far + z.w_far;
    } else {
      // The arcs overlap: two arcs meeting without a straight, the far radius solved.
      double err = 0;
      SBend_Calc(z.F, L, z.r, own.Ang, far.R, far.DX, far.DY, own.DX, own.DY, err);
      m.SKan_Err = err;
      if (err == -1) Fail();
      far.Ang = std::fabs(own.Ang);
      far.Len = Arc_Len(far.R, far.Ang);
      far.CX = far.R;
      D = {};
    }
    far.CY = 0;
    own.Len = Arc_Len(z.r, own.Ang);
    own.CX = z.r - own.DX;
    own.CY = own.DY;
    kaku = Mul_Sin(z.r, own.Ang / 2);
  } else if (z.r == 0) {
    SBend_CalcTangent(z.w_far, z.F, L, far.R, far.Ang, D.Len, far.DX, far.DY, m.SKan_Err);
    if (m.SKan_Err == -1) Fail(Tenkai_Msg::SKan_No_Tangent);
    far.Len = Arc_Len(far.R, far.Ang);
    far.CX = far.R;
    far.CY = 0;
    D.DX = z.F - far.DX;
    D.DY = L - far.DY;
  }
}

void Solve_R_Straight(const Size_View& s, SKan_Module& m) {
  const double W1 = s.W1, W2 = s.W2, F1 = s.F1, F2 = s.F2, L = m.SKan_L;
  const double R1 = s.R1, R3 = s.R3;
  SKan_Arc &A1 = m.SKan_ArcA1, &A2 = m.SKan_ArcA2, &B1 = m.SKan_ArcB1, &B2 = m.SKan_ArcB2;
  SKan_Diag &DA = m.SKan_DiagA, &DB = m.SKan_DiagB;
  A1.R = R1 + W1;
  B1.R = R1;
  A2.R = R3;
  B2.R = R3 + W2;
  if (R3 == 0 && W1 >= L) A1.R = L;
  if (R1 == 0 && W2 >= L) B2.R = L;
  m.SKan_Diag1 = (R1 + W1) - (F2 - R3);
  m.SKan_Diag2 = (R3 + W2) - (F1 - R1);

  // Side A: its arc at end 2 and the arc of R1 beyond W1 at end 1.
  m.SKan_Err = 0;
  R_Side(m, {W2, W1, F2, R3, R1, m.SKan_Diag1, "side A", "end point"}, A2, A1, DA, m.SKan_KakuA2);
  // Side B: its arc at end 1 and the arc of R3 beyond W2 at end 2.
  m.SKan_Err = 0;
  R_Side(m, {W1, W2, F1, R1, R3, m.SKan_Diag2, "side B", "start point"}, B1, B2, DB, m.SKan_KakuB1);
}

void Solve_Inner(const Size_View& s, SKan_Module& m) {
  const double W1 = s.W1, W2 = s.W2, F1 = s.F1, F2 = s.F2;
  const double R2 = s.R2, R4 = s.R4, C1 = s.C1, C2 = s.C2, T42 = s.SitaR2, T44 = s.SitaR4;
  const double T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  m.SKan_L = s.L1 - T1 - T2;
  const double L = m.SKan_L;
  m.SKan_KakuB1 = C1 - T1;
  m.SKan_KakuA1 = C2 - T2;
  m.SKan_TanA = Mul_Tan(R2, T42 / 2);
  m.SKan_TanB = Mul_Tan(R4, T44 / 2);
  // The cut behind the tangent point, also where the corner straight is shorter than the tangent (then
  // negative): never an earlier item's value.
  m.SKan_InCutA = C1 - m.SKan_TanA;
  m.SKan_InCutB = C2 - m.SKan_TanB;
  SKan_Arc &A1 = m.SKan_ArcA1, &B2 = m.SKan_ArcB2;
  if (m.SKan_KakuB1 >= m.SKan_TanA) {
    A1.R = R2;
    m.SKan_InA1 = m.SKan_KakuB1 - m.SKan_TanA;
  } else {
    m.SKan_InA1 = 0;
    A1.R = Arc_R(R2 - Mul_Cos(R2, T42), Mul_Sin(R2, T42) + m.SKan_InCutA - T1);
  }
  if (m.SKan_KakuA1 >= m.SKan_TanB) {
    B2.R = R4;
    m.SKan_InB2 = m.SKan_KakuA1 - m.SKan_TanB;
  } else {
    m.SKan_InB2 = 0;
    B2.R = Arc_R(R4 - Mul_Cos(R4, T44), Mul_Sin(R4, T44) + m.SKan_InCutB - T2);
  }
  double tan = 0, half = 0;
  if (!Bend_Tangent(W1, F2, L - m.SKan_S2 - m.SKan_InA1, A1.R, A1.Ang, tan, half)) {
    Fail(Tenkai_Msg::SKan_No_Tangent);
  }
  if (!Bend_Tangent(W2, F1, L - m.SKan_S1 - m.SKan_InB2, B2.R, B2.Ang, tan, half)) {
    Fail(Tenkai_Msg::SKan_No_Tangent);
  }
  for (SKan_Arc* a : {&A1, &B2}) {
    a->DX = a->R - Mul_Cos(a->R, a->Ang);
    a->DY = Mul_Sin(a->R, a->Ang);
    a->Len = Arc_Len(a->R, a->Ang);
  }
  SKan_Diag &DA = m.SKan_DiagA, &DB = m.SKan_DiagB;
  DA.DX = F2 - A1.DX;
  DA.DY = L - m.SKan_InA1 - m.SKan_S2 - A1.DY;
  DA.Len = std::sqrt(DA.DX * DA.DX + DA.DY * DA.DY);
  DB.DX = F1 - B2.DX;
  DB.DY = L - m.SKan_InB2 - m.SKan_S1 - B2.DY;
  DB.Len = std::sqrt(DB.DX * DB.DX + DB.DY * DB.DY);
}

void Solve_Square(const Size_View& s, SKan_Module& m) {
  const double F1 = s.F1, F2 = s.F2, L = m.SKan_L;
  const double T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const auto net = [](double c, double t) { return c > t ? c - t : 0; };
  m.SKan_KakuB1 = net(s.C1, T1);
  m.SKan_KakuA2 = net(s.C3, T2);
  m.SKan_KakuA1 = net(s.C2, T1);
  m.SKan_KakuB2 = net(s.C4, T2);
  SKan_Diag &DA = m.SKan_DiagA, &DB = m.SKan_DiagB;
  DA.DX = F2;
  DA.DY = L - m.SKan_KakuA1 - m.SKan_KakuA2;
  DA.Len = std::sqrt(DA.DX * DA.DX + DA.DY * DA.DY);
  DB.DX = F1;
  DB.DY = L - m.SKan_KakuB2 - m.SKan_KakuB1;
  DB.Len = std::sqrt(DB.DX * DB.DX + DB.DY * DB.DY);
}

// One drum side: the arc that leaves end 1 along the run and reaches the offset F at the run's end. A run
// shorter than the offset turns it past a quarter (its radius below F): still the one arc about (R, 0)
// through (F, L), as long as the side plate that wraps it.
void Drum_Side(double L, double F, double& radius, SKan_Arc& a) {
  Arc_FromWH(L, F, radius, a.Ang, a.Len);
  a.R = a.CX = radius;
  a.CY = 0;
  a.DX = F;
  a.DY = L;
}

void Solve_Drum(const Size_View& s, SKan_Module& m) {
  Drum_Side(m.SKan_L, s.F2, m.SKan_TaikoRA, m.SKan_ArcA1);
  Drum_Side(m.SKan_L, s.F1, m.SKan_TaikoRB, m.SKan_ArcB2);
}

bool Finite(const SKan_Arc& a) {
  return std::isfinite(a.CX) && std::isfinite(a.CY) && std::isfinite(a.DX) && std::isfinite(a.DY) &&
         std::isfinite(a.R) && std::isfinite(a.Len) && std::isfinite(a.Ang);
}
bool Finite(const SKan_Diag& d) { return std::isfinite(d.Len) && std::isfinite(d.DX) && std::isfinite(d.DY); }

}  // namespace skan_geometry_detail

void SKan_Curve_Solve(const Size_View& s) {
  using namespace skan_geometry_detail;
  SKan_Module& m = SKan_M;
  try {
    if (Tenkai_Shape == "S管_R") {
      Solve_R(s, m);
    } else if (Tenkai_Shape == "S管_R_中直") {
      Solve_R_Straight(s, m);
    } else if (Tenkai_Shape == "S管_内角") {
      Solve_Inner(s, m);
    } else if (Tenkai_Shape == "S管_両角") {
      Solve_Square(s, m);
    } else if (Tenkai_Shape == "S管_ﾀｲｺ") {
      Solve_Drum(s, m);
    }
  } catch (const MathError&) {
    Fail();
  }
  const bool finite = Finite(m.SKan_ArcA1) && Finite(m.SKan_ArcA2) && Finite(m.SKan_ArcB1) &&
                      Finite(m.SKan_ArcB2) && Finite(m.SKan_DiagA) && Finite(m.SKan_DiagB) &&
                      std::isfinite(m.SKan_KakuA1 + m.SKan_KakuA2 + m.SKan_KakuB1 + m.SKan_KakuB2 + m.SKan_InA1 +
                                    m.SKan_InB2 + m.SKan_L);
  if (!finite) Fail();
}

void SKan_Side_Lengths() {
  SKan_Module& m = SKan_M;
  const double S12 = m.SKan_S1 + m.SKan_S2;
  const std::string& t = Tenkai_Shape;
  if (t == "S管_R") {
    m.SKan_SotoLen = m.SKan_ArcA2.Len + m.SKan_ArcA1.Len + S12;
    m.SKan_UchiLen = m.SKan_ArcB1.Len + m.SKan_ArcB2.Len + S12;
  } else if (t == "S管_R_中直") {
    m.SKan_SotoLen = m.SKan_ArcA2.Len + m.SKan_ArcA1.Len + S12 + m.SKan_DiagA.Len;
    m.SKan_UchiLen = m.SKan_ArcB1.Len + m.SKan_ArcB2.Len + S12 + m.SKan_DiagB.Len;
  } else if (t == "S管_内角") {
    m.SKan_SotoLen = m.SKan_InA1 + m.SKan_ArcA1.Len + m.SKan_DiagA.Len + m.SKan_S2;
    m.SKan_UchiLen = m.SKan_InB2 + m.SKan_ArcB2.Len + m.SKan_DiagB.Len + m.SKan_S1;
  } else if (t == "S管_両角") {
    m.SKan_SotoLen = m.SKan_KakuA1 + m.SKan_DiagA.Len + m.SKan_KakuA2;
    m.SKan_UchiLen = m.SKan_KakuB2 + m.SKan_DiagB.Len + m.SKan_KakuB1;
    m.SKan_SotoRun = m.SKan_DiagA.Len;
    m.SKan_UchiRun = m.SKan_DiagB.Len;
  } else if (t == "S管_ﾀｲｺ") {
    m.SKan_SotoLen = m.SKan_ArcA1.Len + S12;
    m.SKan_UchiLen = m.SKan_ArcB2.Len + S12;
    m.SKan_SotoRun = m.SKan_ArcA1.Len;
    m.SKan_UchiRun = m.SKan_ArcB2.Len;
  }
  TumaLong_SotoR = m.SKan_SotoLen + m.Piece_TyokuSun1 + m.Piece_TyokuSun2;
  TumaLong_UchiR = m.SKan_UchiLen + m.Piece_TyokuSun1 + m.Piece_TyokuSun2;
}

void SKan_Drop_Angles(const Size_View& s) {
  SKan_Module& m = SKan_M;
  const std::string& t = Tenkai_Shape;
  const bool square = t == "S管_両角" || t == "S管_ﾀｲｺ";
  const bool radiused = t == "S管_R" || t == "S管_R_中直" || t == "S管_内角";
  const auto deg = [](double a, double b) { return std::atan(a / b) * 180 / PI; };
  struct Plate {
    double D;
    double &dropA, &dropB, &slopeA, &slopeB;
  };
  for (Plate p :
       {Plate{std::fabs(s.Tenchi_Top), m.SKan_DropAngA1, m.SKan_DropAngB1, m.SKan_SlopeAngA1, m.SKan_SlopeAngB1},
        Plate{std::fabs(s.Tenchi_Bottom), m.SKan_DropAngA2, m.SKan_DropAngB2, m.SKan_SlopeAngA2, m.SKan_SlopeAngB2}}) {
    if (square) {
      p.dropA = p.D > 0 ? deg(m.SKan_SotoRun, p.D) : 0;
      p.dropB = p.D > 0 ? deg(m.SKan_UchiRun, p.D) : 0;
    } else if (radiused) {
      p.dropA = p.D > 0 ? deg(m.SKan_SotoLen, p.D) : 0;
      p.dropB = p.D > 0 ? deg(m.SKan_UchiLen, p.D) : 0;
      p.slopeA = p.D > 0 ? Atn_Deg(p.D, m.SKan_SotoLen) : 0;
      p.slopeB = p.D > 0 ? Atn_Deg(p.D, m.SKan_UchiLen) : 0;
    }
  }
}

void SKan_Side_Paths(const Size_View& s) {
  SKan_Module& m = SKan_M;
  m.SKan_PathA = {};
  m.SKan_PathB = {};
  m.SKan_DevA = {};
  m.SKan_DevB = {};
  m.SKan_PathCntA = m.SKan_PathCntB = 0;
  const bool inner = Tenkai_Shape == "S管_内角";
  if (Tenkai_Shape != "S管_R" && Tenkai_Shape != "S管_R_中直" && !inner) return;
  auto& PA = m.SKan_PathA;
  auto& PB = m.SKan_PathB;
  std::size_t nA = 2, nB = 2;
  PB[1].DX = s.W1;
  const auto straight = [](SKan_PathSeg& p, double len) {
    p = {};
    p.DY = p.Chord = p.SegLen = len;
  };
  const auto bend = [](SKan_PathSeg& p, const SKan_Arc& a) {
    p = {};
    p.Ang = a.Ang;
    p.R = a.R;
    p.DX = a.R - Mul_Cos(a.R, a.Ang);
    p.DY = Mul_Sin(a.R, a.Ang);
    p.Chord = std::sqrt(p.DX * p.DX + p.DY * p.DY);
    p.ArcLen = p.SegLen = a.Len;
  };
  // A bend taken with its own chord, as solved.
  const auto bend_as_solved = [](SKan_PathSeg& p, const SKan_Arc& a) {
    p = {};
    p.DX = a.DX;
    p.DY = a.DY;
    p.Chord = std::sqrt(a.DX * a.DX + a.DY * a.DY);
    p.ArcLen = p.SegLen = a.Len;
    p.R = a.R;
    p.Ang = a.Ang;
  };
  const auto diag = [](SKan_PathSeg& p, const SKan_Diag& d) {
    p = {};
    p.DX = d.DX;
    p.DY = d.DY;
    p.Chord = p.SegLen = d.Len;
  };
  if (inner) {
    // Side A: the straight before its arc, the arc, the straight to its square corner, the end-2 straight;
    // side B: the end-1 straight, the straight from its square corner, its arc, the straight after it.
    if (m.SKan_InA1 > 0) straight(PA[nA++], m.SKan_InA1);
    bend(PA[nA++], m.SKan_ArcA1);
    if (m.SKan_DiagA.Len > 0) diag(PA[nA++], m.SKan_DiagA);
    if (m.SKan_S2 > 0) straight(PA[nA++], m.SKan_S2);
    if (m.SKan_S1 > 0) straight(PB[nB++], m.SKan_S1);
    if (m.SKan_DiagB.Len > 0) diag(PB[nB++], m.SKan_DiagB);
    bend(PB[nB++], m.SKan_ArcB2);
    if (m.SKan_InB2 > 0) straight(PB[nB++], m.SKan_InB2);
    --nA;
    --nB;
  } else {
    if (m.SKan_S1 > 0) {
      straight(PA[2], m.SKan_S1);
      straight(PB[2], m.SKan_S1);
      nA = nB = 3;
    }
    bend(PA[nA++], m.SKan_ArcA1);
    if (s.R1 > 0) bend_as_solved(PB[nB++], m.SKan_ArcB1);
    if (m.SKan_DiagA.Len > 0) {
      diag(PA[nA], m.SKan_DiagA);
      if (s.R3 > 0) ++nA;
    }
    if (m.SKan_DiagB.Len > 0) diag(PB[nB++], m.SKan_DiagB);
    if (s.R3 > 0) bend_as_solved(PA[nA], m.SKan_ArcA2);
    bend(PB[nB], m.SKan_ArcB2);
    if (m.SKan_S2 > 0) {
      ++nA;
      ++nB;
      straight(PA[nA], m.SKan_S2);
      straight(PB[nB], m.SKan_S2);
    }
  }
  m.SKan_PathCntA = static_cast<int16_t>(nA);
  m.SKan_PathCntB = static_cast<int16_t>(nB);
  for (auto* path : {&PA, &PB}) {
    const std::size_t n = path == &PA ? nA : nB;
    auto& p = *path;
    p[1].X = p[1].DX;
    p[1].Y = p[1].DY;
    p[1].SegSum = 0;
    for (std::size_t k = 2; k <= n; ++k) {
      p[k].X = p[k - 1].X + p[k].DX;
      p[k].Y = p[k - 1].Y + p[k].DY;
      p[k].SegSum = p[k - 1].SegSum + p[k].SegLen;
    }
  }
}

}  // namespace mrx6
