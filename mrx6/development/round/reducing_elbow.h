// The reducing round elbow (丸異径ｴﾙﾎﾞ): a gored elbow whose diameter falls from D1 at the inlet to D2
// at the outlet. Its two end pieces are cylinders developed by parallel lines; every piece between them
// is a piece of a cone cut obliquely at both ends, laid flat by triangulation between the 3-D section
// curves of its two joints. The tables below are the reducing elbow's share of the round frame `Maru_M`;
// the entry overwrites them before it lays anything out.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "mrx6/figures/round/elbow_geometry.h"

namespace mrx6 {

struct Size_View;

// One point of a joint's section curve: its side-view place, its distance from the side-view plane,
// the developed length from the point before (the joint's arc step for the first point) and its offset
// along the piece from the section square to the piece through the throat vertex.
struct MaruIkei_JointPt {
  double X = 0, Y = 0, Z = 0, SegLen = 0, AxialOfs = 0;
};

// One generator of a middle piece: its length in the side view and the diagonal to the lower end of
// the generator before, both true lengths, and the developed lengths of the upper and lower joint curve
// from the generator before.
struct MaruIkei_TriRow {
  double SideLen = 0, SideDiag = 0, TrueLen = 0, TrueDiag = 0, UpperSeg = 0, LowerSeg = 0;
};

// A developed point: the move to it from the neighbour on the centre side, and its place.
struct MaruIkei_DevPt {
  double DX = 0, DY = 0, X = 0, Y = 0;
};
// The two allowance-edge points of one generator (upper, lower): move and place of each.
struct MaruIkei_DevEdge {
  double DX1 = 0, DY1 = 0, X1 = 0, Y1 = 0, DX2 = 0, DY2 = 0, X2 = 0, Y2 = 0;
};

// The R-pipe strip corners of a triangulated round piece, as the entry copies them: the treatment of
// each corner (S側上, S側下, W側上, W側下: 1 V cut, 2 corner cut, other none), the size row of the
// corner-cut lengths (2 when the inlet diameter is above the row-1 limit of S側上, else 1) and the
// lengths of that row.
struct Maru_RCorners {
  int16_t PSU = 0, PSD = 0, PWU = 0, PWD = 0;
  int16_t Maru_CornerCutClass = 1;
  double CSU = 0, CSD = 0, CWU = 0, CWD = 0;
};
Maru_RCorners Maru_RCorners_Copy(double D1);

inline constexpr int MaruIkei_Max_Joints = 7;  // joints 1 to 6 of a seven-piece elbow; index 0 unused
using MaruIkei_JointTable = std::array<double, MaruIkei_Max_Joints>;

struct Maru_IkeiErubo_Tables {
  double D1 = 0, D2 = 0;  // inlet and outlet diameter
  double r1 = 0, r2 = 0;  // their radii
  double G1 = 0, G2 = 0;  // half girths π·D1/2 and π·D2/2
  double s1 = 0, s2 = 0;  // arc steps G1/n and G2/n
  // The side view: throat (with the angle of each vertex round the bend) and heel, rows 0 to P + 2.
  Maru_Pts IkeiErubo_InnerPts{}, IkeiErubo_OuterPts{};
  // Per joint j = 1..P − 1 (joint j between piece j and piece j + 1).
  MaruIkei_JointTable MaruIkei_JointDX{}, MaruIkei_JointDY{}, MaruIkei_JointDir{}, MaruIkei_JointLen{},
      MaruIkei_JointTilt{}, MaruIkei_JointDia{}, MaruIkei_JointHalfGirth{}, MaruIkei_JointStep{};
  // Generator k (0 at the throat to n at the heel) of joint j: MaruIkei_JointPts[k][j]; rows 0..n.
  std::vector<std::array<MaruIkei_JointPt, MaruIkei_Max_Joints>> MaruIkei_JointPts;
  // The end pieces: throat and heel length of piece 1 and of piece P, and their cut angles.
  double MaruIkei_Lt1 = 0, MaruIkei_Lh1 = 0, MaruIkei_LtP = 0, MaruIkei_LhP = 0;
  double MaruIkei_Tau1 = 0, MaruIkei_TauP = 0;
  Maru_RCorners RC;  // the strip corners of the middle pieces
  // The middle piece being developed: its generators and its developed edges, rows 0..n.
  std::vector<MaruIkei_TriRow> MaruIkei_TriLen;
  std::vector<MaruIkei_DevPt> MaruIkei_OddUpper, MaruIkei_OddLower, MaruIkei_EvenUpper, MaruIkei_EvenLower;
  std::vector<MaruIkei_DevEdge> MaruIkei_OddEdge, MaruIkei_EvenEdge;
};

// The development of 丸異径ｴﾙﾎﾞ: the side view, the joint tables and point rows, the settings, then
// piece by piece its layout and its marking. A piece count outside 3-7, or one other than 3 below a
// right angle, leaves joints without points: a development error naming both. Circles of the
// triangulation that do not meet are a MathError; the run stores nothing of the item then.
void Tenkai_MaruIkeiErubo(const Size_View& sizes);
// Piece 1 (D1) and an odd last piece (D2): cylinders cut obliquely at one end.
void MaruIkeiErubo_Layout1(double D, double Lt, double Lh, int16_t i);
void MaruIkeiErubo_Layout2(double D, double Lt, double Lh, int16_t i);
// An even last piece: its seam on the heel, the oblique end at the bottom.
void MaruIkeiErubo_Layout3(double D, double Lt, double Lh, int16_t i);
// A middle piece, odd (seam on the throat) or even (seam on the heel).
void MaruIkeiErubo_Layout4(int16_t i);
void MaruIkeiErubo_Layout5(int16_t i);
void Register_Tenkai_MaruIkeiErubo();

}  // namespace mrx6
