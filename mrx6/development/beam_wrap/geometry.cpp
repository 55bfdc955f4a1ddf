#include "mrx6/development/beam_wrap/geometry.h"

#include <array>
#include <string>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_state.h"

namespace mrx6 {
namespace hari_geometry_detail {

[[noreturn]] void Fail(int side, [[maybe_unused]] const std::string& why) {
  throw Tenkai_Error(Tenkai_Msg::Beam_Bends, Development_Item().shape, side);
}

// One side's bends, with an arithmetic fault or a failed solve turned into an error naming the side.
template <class F>
void Side(Hari_Module& m, int side, F&& solve) {
  m.Hari_CalcErr = 0;
  try {
    solve();
  } catch (const MathError& e) {
    Fail(side, e.what());
  }
  if (m.Hari_CalcErr == -1) Fail(side, "the bend solver finds no bend for these sizes");
}

// The S bend of an offset over a run: angle into both angle values, the first radius into `straight`,
// its travel and the travel of the arc of radius R.
void S_Bend(Hari_Module& m, double W, double H, double R, int k, double& straight, double& sx, double& sy, double& rx,
            double& ry) {
  SBend_Calc(W, H, R, m.Hari_Ang2[k], straight, sx, sy, rx, ry, m.Hari_CalcErr);
  m.Hari_Ang[k] = m.Hari_Ang2[k];
}

// A tangent bend at a sharp corner: the solver's angle cut down to 3 decimals.
void Tangent_Bend(Hari_Module& m, double spare, double across, double along, double R, int k, double& ox,
                  double& oy) {
  double ang = 0;
  SBend_CalcTangent(spare, across, along, R, ang, m.Hari_Tan[k], ox, oy, m.Hari_CalcErr);
  m.Hari_Ang2[k] = Round_Down(ang, -3);
}

// Projections of a radius along an angle, exact at 90.
double PCos(double r, double a) { return a == 90 ? 0 : Mul_Cos(r, a); }
double PSin(double r, double a) { return a == 90 ? r : Mul_Sin(r, a); }

double Pos(double x) { return x > 0 ? x : 0; }

// A side of the wrap whose angle is 90: the bend at its end cut (`end`) and the bend towards the middle
// run (`mid`), numbered as the radii, and its gaps in the order side 1 numbers its own (1 to 8). Side 2
// mirrors side 1: its end bend is 4 and its middle bend 3.
struct Square_Side {
  int end, mid;
  std::array<int, 8> gap;
  double run, flange, end_cut, allow;  // the side's run, flange width, end cut and end allowance
  double str_end, str_mid;             // the straight lengths asked for at the end and at the middle
  double r_end, r_mid;                 // the radii of the two bends
  double rad2_end_most, rad2_mid_most;  // the largest second radii at the end and at the middle
  double across;                       // the side's size across at its middle bend
};

// The straights, radii and gaps of a square side; `rest` takes the run the two straights leave and `half`
// the half width the flange leaves beside the wrap's middle.
void Square_Side_Bends(Hari_Module& m, const Square_Side& k, double& rest, double& half) {
  auto& Rad = m.Hari_Rad;
  auto& Rad2 = m.Hari_Rad2;
  auto& Str = m.Hari_Str;
  auto G = [&m, &k](int n) -> double& { return m.Hari_Gap[static_cast<std::size_t>(k.gap[static_cast<std::size_t>(n - 1)])]; };
  const auto e = static_cast<std::size_t>(k.end), c = static_cast<std::size_t>(k.mid);
  m.Hari_Ang[e] = m.Hari_Ang[c] = m.Hari_Ang2[e] = m.Hari_Ang2[c] = 90;
  Str[e] = k.end_cut > 0 ? k.str_end : (k.str_end > k.allow ? k.str_end - k.allow : 0);
  Str[c] = k.str_mid;
  Rad2[e] = k.r_mid > 0 ? k.rad2_end_most : Min_Of(k.rad2_end_most, k.run - Str[e] - k.str_mid);
  rest = k.run - Str[e] - Str[c];
  half = (k.flange - m.Hari_H3) / 2;
  if (k.r_end > 0 && k.end_cut == 0) {
    Rad[e] = Min_Of(Str[e], half);
    if (Rad[e] >= k.r_end) Rad[e] = k.r_end;
    Rad2[c] = Min_Of(k.across, rest) + Rad[e];
    if (Rad2[c] > k.rad2_mid_most) Rad2[c] = k.rad2_mid_most;
  } else if (k.r_end > 0) {
    Rad[e] = k.r_end;
    Rad2[c] = k.rad2_mid_most;
  } else {
    Rad[e] = 0;
    Rad2[c] = Min_Of(k.rad2_mid_most, rest);
  }
  const double H = half;
  G(5) = Pos(Str[e] - Rad[e]);
  G(6) = Pos(H - Rad[e]);
  G(1) = Pos(k.run - Str[c] - Rad2[c]);
  G(2) = Pos(H + k.across - Rad2[c]);
  G(3) = Pos(H - Rad[c]);
  G(4) = Pos(k.str_mid - Rad[c]);
  G(7) = Pos(H + m.Hari_H3 - Rad2[e]);
  G(8) = Pos(k.run - Str[e] - Rad2[e]);
}

// A ﾊﾘﾏｷ_内角 tangent bend; a tangent of exactly 0 means the arc swallows the run: once more with the radius
// 15 smaller.
void Uchi_Bend(Hari_Module& m, double spare, double across, double along, double& R, double& ang, double& tan,
               double& ox, double& oy) {
  SBend_CalcTangent(spare, across, along, R, ang, tan, ox, oy, m.Hari_CalcErr);
  if (tan == 0) {
    R -= 15;
    m.Hari_CalcErr = 0;
    SBend_CalcTangent(spare, across, along, R, ang, tan, ox, oy, m.Hari_CalcErr);
  }
}

// What an entered straight x leaves beyond a bend that takes a of it: 0 when unset or shorter than a.
double Beyond(double x, double a) { return x > 0 && x >= a ? x - a : 0; }

// The runs beside and between the bends once the straights s1, s2 that the end bends leave are known, and
// the bend radii.
void Runs_And_Radii(Hari_Module& m, const Hari_Bend_Sizes& z, double s1, double s2) {
  m.Hari_Run1 = m.Hari_L1 - s1 - z.A1;
  m.Hari_RunM = m.Hari_L2;
  m.Hari_Run2 = m.Hari_L3 - s2 - z.A2;
  m.Hari_Rad = {0, z.R1, z.R2, z.R3, z.R4};
}

}  // namespace hari_geometry_detail

void Hari_Geometry_R(Hari_Module& m) {
  using namespace hari_geometry_detail;
  // Named locals, not a structured binding: the bends' lambdas capture them, which clang 14 cannot.
  const Hari_Bend_Sizes sizes = Hari_Bend_Sizes_Of(m);
  const double A1 = sizes.A1, A2 = sizes.A2, R1 = sizes.R1, R2 = sizes.R2, R3 = sizes.R3, R4 = sizes.R4;
  const double F1 = m.Hari_F1, F2 = m.Hari_F2;
  auto& Ang = m.Hari_Ang;
  auto& Ang2 = m.Hari_Ang2;
  auto& Rad2 = m.Hari_Rad2;
  auto& O = m.Hari_Ofs;
  auto& P = m.Hari_Proj;

  m.Hari_EndCut1 = Beyond(m.Hari_Straight_S1, A1);
  m.Hari_EndCut2 = Beyond(m.Hari_Straight_S2, A2);
  Runs_And_Radii(m, sizes, m.Hari_EndCut1, m.Hari_EndCut2);
  m.Hari_RunTotal = m.Hari_Run1 + m.Hari_RunM + m.Hari_Run2;
  const double Run1 = m.Hari_Run1, Run2 = m.Hari_Run2;

  Side(m, 1, [&] {
    if (m.Hari_Sita1 != 90) {
      if (R2 > 0) {
        S_Bend(m, m.Hari_F3, Run1, R2, 2, Rad2[2], O[9], O[10], O[3], O[4]);
        P[9] = Rad2[2], P[10] = 0, P[3] = PCos(R2, Ang[2]), P[4] = PSin(R2, Ang[2]);
      } else if (R2 == 0) {
        Rad2[2] = m.Hari_R5 >= m.Hari_L1 ? Run1 : m.Hari_R5;
        Tangent_Bend(m, m.Hari_W3, m.Hari_F3, Run1, Rad2[2], 2, O[9], O[10]);
        P[9] = Rad2[2], P[10] = 0;
      }
      if (F1 > 0 && R1 > 0) {
        S_Bend(m, F1, Run1, R1, 1, Rad2[1], O[11], O[12], O[1], O[2]);
        P[11] = Rad2[1], P[12] = 0, P[1] = PCos(R1, Ang[1]), P[2] = PSin(R1, Ang[1]);
      } else if (F1 > 0 && R1 == 0) {
        Rad2[1] = m.Hari_R6 >= Run1 ? Run1 : m.Hari_R6;
        Tangent_Bend(m, m.Hari_W1, F1, Run1, Rad2[1], 1, O[11], O[12]);
        P[11] = Rad2[1], P[12] = 0;
      }
      return;
    }
    Square_Side_Bends(m, {1, 2, {1, 2, 3, 4, 5, 6, 7, 8}, Run1, F1, m.Hari_EndCut1, A1, m.Hari_C1, m.Hari_C2, R1, R2,
                          m.Hari_R6, m.Hari_R5, m.Hari_H1},
                      m.Hari_Run1Rest, m.Hari_Half1);
  });

  Side(m, 2, [&] {
    if (m.Hari_Sita2 != 90) {
      if (R3 > 0) {
        S_Bend(m, m.Hari_F4, Run2, R3, 3, Rad2[3], O[15], O[16], O[5], O[6]);
        P[5] = R3, P[6] = 0, P[15] = PCos(Rad2[3], Ang2[3]), P[16] = PSin(Rad2[3], Ang2[3]);
      } else if (R3 == 0) {
        Rad2[3] = m.Hari_R8 >= Run2 ? Run2 : m.Hari_R8;
        Tangent_Bend(m, m.Hari_W3, m.Hari_F4, Run2, Rad2[3], 3, O[15], O[16]);
        P[15] = PCos(Rad2[3], Ang2[3]), P[16] = PSin(Rad2[3], Ang2[3]);
      }
      if (F2 > 0 && R4 > 0) {
        S_Bend(m, F2, Run2, R4, 4, Rad2[4], O[13], O[14], O[7], O[8]);
        P[7] = R4, P[8] = 0, P[13] = PCos(Rad2[4], Ang2[4]), P[14] = PSin(Rad2[4], Ang2[4]);
      } else if (F2 > 0 && R4 == 0) {
        Rad2[4] = m.Hari_R7 >= Run2 ? Run2 : m.Hari_R7;
        Tangent_Bend(m, m.Hari_W2, F2, Run2, Rad2[4], 4, O[13], O[14]);
        P[13] = PCos(Rad2[4], Ang2[4]), P[14] = PSin(Rad2[4], Ang2[4]);
      }
      return;
    }
    Square_Side_Bends(m, {4, 3, {11, 12, 9, 10, 13, 14, 15, 16}, Run2, F2, m.Hari_EndCut2, A2, m.Hari_C4, m.Hari_C3, R4,
                          R3, m.Hari_R7, m.Hari_R8, m.Hari_H2},
                      m.Hari_Run2Rest, m.Hari_Half2);
  });
}

void Hari_Lengths_R(Hari_Module& m) {
  auto& A = m.Hari_ArcLen;
  const auto& G = m.Hari_Gap;
  const auto& T = m.Hari_Tan;
  for (int k = 1; k <= 4; ++k) A[k] = Arc_Len(m.Hari_Rad[k], m.Hari_Ang[k]);
  A[5] = Arc_Len(m.Hari_Rad2[2], m.Hari_Ang2[2]);
  A[6] = Arc_Len(m.Hari_Rad2[1], m.Hari_Ang2[1]);
  A[7] = Arc_Len(m.Hari_Rad2[4], m.Hari_Ang2[4]);
  A[8] = Arc_Len(m.Hari_Rad2[3], m.Hari_Ang2[3]);
  const bool sq1 = m.Hari_Sita1 == 90, sq2 = m.Hari_Sita2 == 90;
  m.Hari_DevLen1a = !sq1 ? A[5] + A[2] + T[2] : G[1] + A[5] + G[2] + A[2] + G[3] + G[4];
  m.Hari_DevLen1b = !sq2 ? A[3] + A[8] + T[3] : G[9] + A[3] + G[10] + A[8] + G[11] + G[12];
  m.Hari_DevLen1 = m.Hari_DevLen1a + m.Hari_RunM + m.Hari_DevLen1b + m.Hari_EndCut1 + m.Hari_EndCut2;
  if (m.Hari_F1 == 0) {
    m.Hari_Extra1 = m.Hari_Run1;
  } else {
    m.Hari_Extra1 = !sq1 ? A[1] + A[6] + T[1] : G[5] + A[1] + G[6] + A[6] + G[7] + G[8];
  }
  if (m.Hari_F2 == 0) {
    m.Hari_Extra2 = m.Hari_Run2;
  } else {
    m.Hari_Extra2 = !sq2 ? A[4] + A[7] + T[4] : G[13] + A[4] + G[14] + A[7] + G[15] + G[16];
  }
  m.Hari_DevLen2 = m.Hari_Extra1 + m.Hari_RunM + m.Hari_Extra2 + m.Hari_EndCut1 + m.Hari_EndCut2;
}

void Hari_Geometry_Uchi(Hari_Module& m) {
  using namespace hari_geometry_detail;
  // Named locals, not a structured binding: the bends' lambdas capture them, which clang 14 cannot.
  const Hari_Bend_Sizes sizes = Hari_Bend_Sizes_Of(m);
  const double A1 = sizes.A1, A2 = sizes.A2, R1 = sizes.R1, R2 = sizes.R2, R3 = sizes.R3, R4 = sizes.R4;
  const double F1 = m.Hari_F1, F2 = m.Hari_F2;
  auto& Ang = m.Hari_Ang;
  auto& Rad = m.Hari_Rad;
  auto& O = m.Hari_Ofs;
  auto& P = m.Hari_Proj;
  auto& T = m.Hari_Tan;
  auto& Str = m.Hari_Str;
  auto& X = m.Hari_RExtra;

  Str[1] = Beyond(m.Hari_C1, A1);
  Str[2] = Beyond(m.Hari_C2, A2);
  Runs_And_Radii(m, sizes, Str[1], Str[2]);
  const double Run1 = m.Hari_Run1, Run2 = m.Hari_Run2;
  const bool sq1 = m.Hari_Sita1 == 90, sq2 = m.Hari_Sita2 == 90;
  X[1] = sq1 ? Run1 - R1 : 0;
  X[2] = sq1 ? Run1 - R2 : 0;
  X[3] = sq2 ? Run2 - R3 : 0;
  X[4] = sq2 ? Run2 - R4 : 0;

  Side(m, 1, [&] {
    if (!sq1) {
      Uchi_Bend(m, m.Hari_H1, m.Hari_F3, Run1, Rad[1], Ang[1], T[1], O[1], O[2]);
      P[1] = Rad[1], P[2] = 0;
      if (F1 > 0) {
        Uchi_Bend(m, m.Hari_H1, F1, Run1, Rad[2], Ang[2], T[2], O[3], O[4]);
        P[3] = Rad[2], P[4] = 0;
      }
      return;
    }
    Ang[1] = 90;
    O[1] = O[2] = R1;
    P[1] = R1, P[2] = 0;
    T[1] = m.Hari_F3 - R1;
    if (F1 > 0) {
      Ang[2] = 90;
      O[3] = O[4] = R2;
      T[2] = F1 - R2;
      P[3] = R2, P[4] = 0;
    }
  });

  Side(m, 2, [&] {
    if (!sq2) {
      Uchi_Bend(m, m.Hari_H3, m.Hari_F4, Run2, Rad[4], Ang[4], T[4], O[7], O[8]);
      P[7] = PCos(Rad[4], Ang[4]), P[8] = PSin(Rad[4], Ang[4]);
      if (F2 > 0) {
        Uchi_Bend(m, m.Hari_H2, F2, Run2, Rad[3], Ang[3], T[3], O[5], O[6]);
        P[5] = PCos(Rad[3], Ang[3]), P[6] = PSin(Rad[3], Ang[3]);
      }
      return;
    }
    Ang[4] = 90;
    O[7] = O[8] = R4;
    P[7] = 0, P[8] = R4;
    T[4] = m.Hari_F4 - R4;
    if (F2 > 0) {
      Ang[3] = 90;
      O[5] = O[6] = R3;
      T[3] = F2 - R3;
      P[5] = 0, P[6] = R3;
    }
  });
}

void Hari_Lengths_Uchi(Hari_Module& m) {
  auto& A = m.Hari_ArcLen;
  const auto& T = m.Hari_Tan;
  const auto& X = m.Hari_RExtra;
  const auto& Str = m.Hari_Str;
  for (int k = 1; k <= 4; ++k) A[k] = Arc_Len(m.Hari_Rad[k], m.Hari_Ang[k]);
  m.Hari_DevLen1a = X[1] + Str[1] + A[1] + T[1];
  m.Hari_DevLen1b = X[4] + Str[2] + A[4] + T[4];
  m.Hari_DevLen1 = m.Hari_DevLen1a + m.Hari_RunM + m.Hari_DevLen1b;
  m.Hari_Extra1 = m.Hari_F1 > 0 ? Str[1] + T[2] + A[2] + X[2] : m.Hari_Run1;
  m.Hari_Extra2 = m.Hari_F2 > 0 ? T[3] + A[3] + Str[2] + X[3] : m.Hari_Run2;
  m.Hari_DevLen2 = m.Hari_Extra1 + m.Hari_RunM + m.Hari_Extra2;
}

}  // namespace mrx6
