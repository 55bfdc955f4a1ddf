// The work values of the square-to-round (角丸) development, one module (展開形状2_M): the item's sizes
// and the derived values that the run writes, the triangulation tables that the geometry fills, and the
// seam-strip offsets and piece values that the layouts write back. The run fills the sizes, the geometry
// the tables, the layouts their strips; every run overwrites them, nothing carries over between items.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// A point row of the triangulation: 15 columns.
//   0, 1  plan offsets dx, dy from the row's apex      2  true length from the apex
//   3     direction angle A in the flat pattern          4  the angle reduced for placement
//   5, 6  flat x, y                                      7, 8  flat step from the previous point
//   9     length of that step                            10, 11  fan points: moved out by the arc allowance
//   12, 13  fan points: step from the previous moved-out point      14  running sum of column 9
using KakuMaru_Row = std::array<double, 15>;
// A corner fan: rows 1..n (n at most 45; the table holds 200).
using KakuMaru_Fan = std::array<KakuMaru_Row, 201>;
// The key points 1..13.
using KakuMaru_Keys = std::array<KakuMaru_Row, 16>;

namespace KM {
enum : int { Dx = 0, Dy, Len, Ang, Red, X, Y, Sdx, Sdy, Step, Ox, Oy, Cdx, Cdy, Sum };
}

struct Tenkai_Keijo2_Module {
  // ---- Item sizes (the part's W1, H1, L1, R1 as the diameter, C1, C2, F1, F2).
  double KakuMaru_W = 0, KakuMaru_H = 0, KakuMaru_L = 0, KakuMaru_D = 0;
  double KakuMaru_C1 = 0, KakuMaru_C2 = 0, KakuMaru_F1 = 0, KakuMaru_F2 = 0;

  // ---- Derived before the geometry runs.
  int16_t KakuMaru_Div = 0;    // divisions of each quarter of the round end
  double KakuMaru_DivAngle = 0;  // 90 / n
  double KakuMaru_DivArc = 0;    // arc length of one division of the reduced round end
  double KakuMaru_WF1 = 0, KakuMaru_HF2 = 0;
  double KakuMaru_R = 0;       // radius of the reduced round end
  double KakuMaru_Height = 0;  // L1 less the straight of end 1
  // Plan offsets of the corners from the round end's centre, positive: (x, y) of corners 1 to 4.
  std::array<double, 8> KakuMaru_Corner{};
  double KakuMaru_EnkoHaze_Now = 0;

  // ---- Triangulation (KakuMaru_Geometry).
  KakuMaru_Fan KakuMaru_Q1{}, KakuMaru_Q2{}, KakuMaru_Q3{}, KakuMaru_Q4{};
  KakuMaru_Keys KakuMaru_Pt{};
  // Element 0 belongs to corner 4, element 1 to corner 2.
  std::array<double, 2> KakuMaru_TopDx{}, KakuMaru_TopDy{}, KakuMaru_TopLen{}, KakuMaru_TopAng{};
  std::array<double, 2> KakuMaru_TopPt{};  // flat top point of the round end
  std::array<double, 2> KakuMaru_Apex3{}, KakuMaru_Apex1{};  // flat corners 3 and 1
  double KakuMaru_Apex3Ang = 0, KakuMaru_Apex1Ang = 0;
  std::array<double, 2> KakuMaru_MidAng{};  // the seam angles at key points 5 and 10
  double KakuMaru_Out1 = 0, KakuMaru_Out2 = 0;
  int16_t KakuMaru_Idx = 0;

  // ---- Written by the layouts and read by the run for the markings.
  double KakuMaru_Piece2Shift = 0;
  double KakuMaru_Start1X = 0, KakuMaru_Start1Y = 0;
  double KakuMaru_Start2X = 0, KakuMaru_Start2Y = 0, KakuMaru_Start3X = 0, KakuMaru_Start3Y = 0;
  double KakuMaru_Start4X = 0, KakuMaru_Start4Y = 0, KakuMaru_Piece4Ang = 0;
  double KakuMaru_Corner10X = 0, KakuMaru_Corner10Y = 0;
  std::array<double, 2> KakuMaru_Corner11{};  // the far end of the corner line at P10 (corner seams)

  // ---- Seam strips of the layouts: offsets (x, y) and their angles, the joint allowances copied at the
  // start, the vectors of the last small mark and the corner angles of the side in hand.
  double Sw = 0, Ss = 0;
  std::array<double, 2> o1{}, o2{}, e2{}, o3{}, o4{}, e4{}, o5{}, o6{}, e5{}, o7{}, o8{}, e7{};
  double Gamma = 0, Delta = 0, Gamma_S = 0, Delta_S = 0, Gamma5 = 0, Delta5 = 0, Gamma7 = 0, Delta7 = 0;
  std::array<double, 2> m1{}, m2{}, m3{};
  double Alpha = 0, Beta = 0;

  // ---- Marking texts: the first line of every piece, the second of the piece in hand.
  std::string KakuMaru_MarkName, KakuMaru_MarkText;
};

extern Tenkai_Keijo2_Module 展開形状2_M;

void Reset_Tenkai_Keijo2_State();

}  // namespace mrx6
