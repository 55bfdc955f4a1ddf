// The round TY pipe (丸TY管), RTY pipe (丸RTY管), take-off collar (丸ﾋﾟﾝｷｰ) and H pipe (丸H管) in joint
// pattern A: what they keep while they lay out their pieces.
//
// The TY branch leaves the main pipe at θ and turns upright through a bend of three pieces (foot, gore,
// outlet) of centre-line radius Rb, each mitre plane tilted by β = (90 − θ) / 4 against the pieces it
// joins: a generator at φ round the branch is a half gore (Rb + r·cos φ)·tan β long on either side of a
// mitre, a_out on the outer side of the bend (φ = 0) and a_in on the inner side (φ = 180).
#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace mrx6 {

// The bend and branch values of a TY branch of radius r on a main pipe of radius R (TY_Shift0, a_in,
// sits with the intersection tables, which read it).
struct Maru_TY_Values {
  double Maru_Size11 = 0;  // outlet leg from the bend vertex to the outlet end
  double Maru_Size16 = 0;  // centre-line radius of the bend
  double Maru_Size31 = 0;  // start end of the main pipe to the hole's leading edge
  double TY_RIn = 0, TY_ROut = 0;
  double TY_HalfBend = 0, TY_Beta = 0;
  double TY_Shift0x2 = 0, TY_ShiftMax = 0, TY_ShiftMax2 = 0;
  double TY_Tangent = 0, TY_OutletLen = 0, TY_OutletOut = 0;
  double TY_F2Cos = 0, TY_RSin = 0, TY_Leg = 0, TY_LegRise = 0, TY_RiseLo = 0;
  double TY_BranchH = 0;
  double Maru_Y_KaikouHosei = 0;  // hole enlargement
  double Maru_SetuHazeA = 0, Maru_SetuHazeB = 0;  // joint allowances beyond the lower and the upper mitre
};

// One row of an H-pipe hole: along the pipe from the hole's start (a), the branch generator's offset
// (b), its angle round the pipe and its arc from the hole's middle line, and the steps from the row before.
struct HKan_Ana_Row {
  double a = 0, b = 0, beta = 0, s = 0, dA = 0, dS = 0;
};
// One row of an H-pipe cut end: the generator's offset from the plane of the axes (b), how much longer
// it is than the generators in that plane (d), d with the joint allowance, and the step from the row before.
struct HKan_Eda_Row {
  double c = 0, b = 0, d = 0, dS = 0, dD = 0, dDS = 0;
};

// The H pipe's sizes and tables, rows 0..NH (the half girth of W3's division).
struct Maru_HKan_Values {
  double Maru_D1 = 0, Maru_D2 = 0, Maru_D3 = 0, Maru_D4 = 0;
  double Maru_L1 = 0, Maru_L2 = 0, Maru_L = 0, Maru_Size15 = 0;
  double Maru_Size28 = 0, Maru_Size29 = 0, Maru_Size30 = 0;
  double Maru_Size31 = 0, Maru_Size32 = 0, Maru_Size33 = 0, Maru_Size34 = 0, Maru_Size35 = 0, Maru_Size36 = 0;
  double Maru_BunkatuHalf = 0;
  std::size_t M = 0;  // the row at 90°
  std::array<double, 5> Maru_Girth{}, Maru_R{}, Maru_Pitch{};
  double Maru_AngStep = 0;
  std::array<std::vector<HKan_Ana_Row>, 4> HKan_Ana_Tbl;  // 1 W3 in W1, 2 W3 in W2, 3 W4 in W3
  std::array<std::vector<HKan_Eda_Row>, 4> HKan_Eda_Tbl;  // 1 W3 on W1, 2 W3 on W2, 3 W4 on W3
};

}  // namespace mrx6
