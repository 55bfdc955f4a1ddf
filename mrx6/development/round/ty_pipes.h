// The round TY pipe (丸TY管), RTY pipe (丸RTY管) and take-off collar (丸ﾋﾟﾝｷｰ) in joint pattern A: what
// they keep while they lay out their pieces.
//
// The TY branch leaves the main pipe at θ and turns upright through a bend of three pieces (foot, gore,
// outlet) of centre-line radius Rb, each mitre plane tilted by β = (90 − θ) / 4 against the pieces it
// joins: a generator at φ round the branch is a half gore (Rb + r·cos φ)·tan β long on either side of a
// mitre, a_out on the outer side of the bend (φ = 0) and a_in on the inner side (φ = 180).
#pragma once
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

}  // namespace mrx6
