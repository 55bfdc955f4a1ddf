// The beam-wrap module: what the beam-wrap driver (Develop_Hari) and the U-pipe driver (Develop_UjiKan)
// work out for one development and hand, by reference, to their plate, cut-kind, edge-table and rib
// routines.
//
// A beam wrap (ﾊﾘﾏｷ) leaves connection end 1, steps sideways round a beam by a bend pair on side 1, runs
// along the beam and steps back by a bend pair on side 2 to end 2. Bend 1 (R1) and bend 2 (R2) are the
// two bends of side 1, bend 3 (R3) and bend 4 (R4) those of side 2; one wrap plate carries bends 2 and 3
// along the offsets F3 and F4, the other bends 1 and 4 along F1 and F2.
//
// Each driver makes a module of its own per development, every field empty, and returns it: nothing is
// carried from one development to the next. Within a development the cut kinds are emptied per side, all
// but the base cut.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/detour_sides.h"

namespace mrx6 {

// One edge of a long side of a plate: the side-plate edge table's record (core/detour_sides.h).
using Hari_EdgeRec = Hari_Edge_Rec;
// Element (side 1-2, line 1-2, edge 1-5).
using Hari_EdgeTable = std::array<std::array<std::array<Hari_EdgeRec, Hari_EdgeMax + 1>, 3>, 3>;
// The single edge work record of the edge-table routines: every edge is computed into it and copied into
// its table, so a field an edge does not set keeps the value of the edge before.
struct Hari_EdgeWorkRec {
  double DX = 0, DY = 0, Length = 0, Sum = 0;
  std::string CutStart, CutEnd;
  double AngleStart = 0, AngleEnd = 0;
};

// One rib on one long edge of a wrap plate: the point, the move from the previous rib's point (rib 1: the
// point), its distance into its segment, the segment's direction or arc angle there, the step from the
// previous rib's position, the position along the edge and the segment's rest ahead.
struct Hari_RibRec {
  double X = 0, Y = 0, DX = 0, DY = 0, Off = 0, Ang = 0, Step = 0, Pos = 0, Rest = 0;
};

struct Hari_Module {
  // ---- Connection ends: the straight lengths of ends 1 and 2, their numbers, the
  // straight less the end's flange margin, the joint texts; the corner values of the connection edges.
  double Hari_SetuAllow1 = 0, Hari_SetuAllow2 = 0;
  int16_t Hari_SetuNo1 = 0, Hari_SetuNo2 = 0;
  double Hari_SetuDiff1 = 0, Hari_SetuDiff2 = 0;
  std::string Hari_SetuName1, Hari_SetuName2;
  double Hari_SetuHaze1 = 0, Hari_SetuHaze2 = 0;

  // ---- The driver's copies of the item's sizes, by the names the entry form gives them for these shapes:
  // the widths and heights of the ends and of the beam, the offsets F1-F4, the lengths L1-L4, the radii
  // R1-R8, the end straights S1 and S2, the side straights C1-C7 (C7 the U pipe's) and the side angles.
  double Hari_W1 = 0, Hari_H1 = 0, Hari_W2 = 0, Hari_H2 = 0, Hari_W3 = 0, Hari_H3 = 0;
  double Hari_F1 = 0, Hari_F2 = 0, Hari_F3 = 0, Hari_F4 = 0, Hari_L1 = 0, Hari_L2 = 0, Hari_L3 = 0, Hari_L4 = 0;
  double Hari_R1 = 0, Hari_R2 = 0, Hari_R3 = 0, Hari_R4 = 0, Hari_R5 = 0, Hari_R6 = 0, Hari_R7 = 0, Hari_R8 = 0;
  double Hari_Straight_S1 = 0, Hari_Straight_S2 = 0;
  double Hari_C1 = 0, Hari_C2 = 0, Hari_C3 = 0, Hari_C4 = 0, Hari_C5 = 0, Hari_C6 = 0, Hari_C7 = 0;
  double Hari_Sita1 = 0, Hari_Sita2 = 0;
  // The square-cornered wrap's other-side lengths, and the two sizes of the side being processed.
  double Hari_RyoA1 = 0, Hari_RyoA2 = 0, Hari_RyoB1 = 0, Hari_RyoB2 = 0;
  double Hari_SideA = 0, Hari_SideB = 0;

  // ---- Geometry work. Arrays are numbered from 1; element 0 stays 0.
  double Hari_EndCut1 = 0, Hari_EndCut2 = 0;
  std::array<double, 5> Hari_Rad{}, Hari_Rad2{}, Hari_Ang{}, Hari_Ang2{};
  std::array<double, 17> Hari_Ofs{}, Hari_Proj{};
  double Hari_Run1 = 0, Hari_RunM = 0, Hari_Run2 = 0, Hari_RunTotal = 0, Hari_Run1Rest = 0, Hari_Run2Rest = 0;
  std::array<double, 9> Hari_Str{};  // 1-6 the wraps', 1-8 the U pipe's
  std::array<double, 5> Hari_Tan{};
  double Hari_Half1 = 0, Hari_Half2 = 0;
  std::array<double, 17> Hari_Gap{};
  std::array<double, 9> Hari_ArcLen{};
  std::array<double, 5> Hari_RExtra{};
  double Hari_DevLen1 = 0, Hari_DevLen1a = 0, Hari_DevLen1b = 0, Hari_DevLen2 = 0;
  double Hari_Extra1 = 0, Hari_Extra2 = 0;
  std::array<double, 65> Hari_Pt{};
  // The U pipe's clearances projected onto the plate (1-8) and the corner diagonals of a turn without arc
  // (9-11 turn 2, 12-14 turn 1).
  std::array<double, 15> UKan_Work{};

  // ---- Cut kinds of the plate edges, 1-13; element 5 is the base cut.
  std::array<std::string, 14> Hari_EdgeCut{};
  std::string& Hari_CutBase() { return Hari_EdgeCut[5]; }

  // ---- Ribs of ﾊﾘﾏｷ_R: the count, the points on edge A and edge B of the wrap plate, and the points on the
  // two long edges of the side plate of edge A (C, D) and of edge B (E, F). Rib i is element i; the tables
  // grow with the count and hold at least 16 elements.
  int16_t Hari_RibCount = 0;
  std::vector<Hari_RibRec> Hari_RibA = std::vector<Hari_RibRec>(16);
  std::vector<Hari_RibRec> Hari_RibB = std::vector<Hari_RibRec>(16);
  std::vector<SKan_RibSideRec> Hari_RibC = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> Hari_RibD = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> Hari_RibE = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> Hari_RibF = std::vector<SKan_RibSideRec>(16);

  // ---- The square-cornered wrap's plate edges (side, line, edge), the edge work record, the edge numbers
  // handed between routines (1-15), the side of the loop pass and the bend solvers' error flag.
  Hari_EdgeTable Hari_WrapEdgeTbl{};
  Hari_EdgeWorkRec Hari_EdgeWork;
  std::array<int16_t, 16> Hari_PlateOut{};
  int16_t Hari_Side = 0;
  double Hari_CalcErr = 0;

  // Empties the cut kinds 1-4 and 6-13; the base cut keeps its value.
  void Edge_CutKind_Clear2();
};

// The entered sizes every bend set-up of the wraps and of the U pipe starts from: the straight allowances
// of connection ends 1 and 2 and the radii of bends 1 to 4 (R1-R4).
struct Hari_Bend_Sizes {
  double A1, A2, R1, R2, R3, R4;
};
inline Hari_Bend_Sizes Hari_Bend_Sizes_Of(const Hari_Module& m) {
  return {m.Hari_SetuAllow1, m.Hari_SetuAllow2, m.Hari_R1, m.Hari_R2, m.Hari_R3, m.Hari_R4};
}

}  // namespace mrx6
