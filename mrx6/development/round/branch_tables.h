// The branch intersection tables of the round branch fittings: where each generator of a round branch
// (radius r, at the angle α to the main axis, its axis P from the main pipe's side) meets the round main
// pipe (radius R), seen in the main pipe's cross-section (Kousa_Tbl), the hole that curve cuts into the
// flat main pipe (Ana_Tbl), and the length of every branch generator from its free end down to the main
// pipe (Eda_Tbl, TY_Eda_Tbl with the end angle of the TY fittings).
//
// A branch's girth is walked in four quarters of n steps of s degrees; each table has rows 0..n, sized
// from n when the routine fills it, so a fine division needs no fixed limit. The hole in the main pipe and
// the cut end of the branch are the same curve seen from the two pipes: a hole cut a few millimetres off
// leaves a gap at the saddle that no sealant closes.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace mrx6 {

// One intersection row: the generator's offset X from the main axis in the main's cross-section, the
// height Z = √(R² − X²) of its meeting point, the steps from the previous row, Drop (Z less Z of
// Kousa_Tbl1 row 0; tables 1, 2) or Gap (R − Z; tables 3, 4), and the main circle's arc from the previous
// row's point (tables 1, 2).
struct Kousa_Row {
  double X = 0, Z = 0, DX = 0, DZ = 0, Drop = 0, Arc = 0;
};
// One hole point: H along the main axis from the leading generator, S round the main girth, the steps
// from the previous point of the curve, the step's length and the running sum of the steps in the table.
struct Ana_Row {
  double H = 0, S = 0, DH = 0, DS = 0, Seg = 0, SegSum = 0;
};
// One branch generator: Base (branch height and inclination term), Drop (Gap / sin α), Len = Base + Drop
// and DLen, the change from the previous row (row 0: Len itself). Joint pattern B also keeps the girth
// position X, the girth step DX and the step's direction Alpha from the generator (atan DX / DLen).
struct Eda_Row {
  double Base = 0, Drop = 0, Len = 0, DLen = 0;
  double X = 0, DX = 0, Alpha = 0;
};
// A TY branch generator: as Eda_Row, and the end shift TY_Shift0 + w·tan β with its change and the
// total Len + Shift.
struct TY_Eda_Row {
  double Base = 0, Drop = 0, Len = 0, DLen = 0, Shift = 0, DShift = 0, Total = 0;
};

template <class Row>
using Maru_Quarters = std::array<std::vector<Row>, 5>;  // elements 1-4, the quarters of the girth

// The shared tables of the round branch developments. Each development erases them before it calls the
// routines; the cross pipe keeps the hole and branch tables of its upper (U) and lower (L) branch.
struct Maru_Kousa_Tables {
  Maru_Quarters<Kousa_Row> Kousa_Tbl;
  Maru_Quarters<Ana_Row> Ana_Tbl;
  Maru_Quarters<Eda_Row> Eda_Tbl;
  Maru_Quarters<TY_Eda_Row> TY_Eda_Tbl;
  double TY_Shift0 = 0;  // set by the TY developments before Maru_KousaTableTY
  Maru_Quarters<Ana_Row> Cross_AnaU, Cross_AnaL;
  Maru_Quarters<Eda_Row> Cross_EdaU, Cross_EdaL;
};

// The sizes, girths, divisions and allowances of a round branch development, set at its start. The T
// and Y pipes use the first branch only; the cross pipe's upper branch is the first, its lower the second.
struct Maru_Branch_Values {
  double Maru_D1 = 0, Maru_D2 = 0, Maru_D3 = 0;
  double Maru_R1 = 0, Maru_R2 = 0, Maru_R3 = 0;
  double Maru_H = 0, Maru_H2 = 0;      // branch heights
  double Maru_Pos = 0, Maru_Pos2 = 0;  // branch axes across the main pipe, from its side
  double Maru_L = 0, Maru_L1 = 0, Maru_L2 = 0;  // main length; lengths before and after the branch
  double Maru_P1 = 0, Maru_P2 = 0;     // the cross pipe's hole starts along the main pipe
  double Maru_EdaKakudo = 90, Maru_EdaKakudo2 = 90;  // branch angles
  double Maru_Girth1 = 0, Maru_Girth2 = 0, Maru_Girth3 = 0;
  double Maru_Bunkatu2 = 0, Maru_Bunkatu3 = 0;  // girth divisions of the branches
  double Maru_Quarter2 = 0, Maru_Quarter3 = 0;  // their quarter counts
  double Maru_Pitch2 = 0, Maru_Pitch3 = 0;      // girth steps
  double Maru_AngStep2 = 0, Maru_AngStep3 = 0;  // angle steps
  double Maru_SetuSiro = 0;                     // take-off seam allowance on every branch generator
  int16_t Maru_MarkingSet = 0;                  // seam fold lines drawn at 2 and 3
  double Maru_KaikouHosei1 = 0, Maru_KaikouHosei2 = 0;  // hole enlargements
};

// Intersection tables 1, 2 and hole tables for the hole radius r′ (the branch radius plus the hole
// enlargement). H_b is accepted and not read; n is rounded to a whole count.
void Maru_KousaTable(double R, double r_hole, double H_b, double P, double alpha, double n, double s);
// Erases intersection tables 3, 4 and the branch cut tables, then fills them for the nominal radius r.
void Maru_KousaTable2(double R, double r, double H_b, double P, double alpha, double n, double s);
// Intersection tables 3, 4 (not erased first) and the TY branch cut tables with the end angle beta.
void Maru_KousaTableTY(double R, double r, double H_b, double P, double alpha, double n, double s, double beta);
// Empties every shared table (the kept cross tables too).
void Maru_Kousa_Erase();

}  // namespace mrx6
