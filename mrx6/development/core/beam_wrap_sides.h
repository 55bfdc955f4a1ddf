// The side plates (ツマ板) of beam wraps ("ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角") and U-pipes ("U字管" and the
// U piece of "ﾊﾘﾏｷ_分割"): flat plates whose long sides follow the detour of the duct's axis. The wrap
// development works out the edges of both long sides of both plates into the wrap edge table and calls
// the plate routine for plate 1 and then plate 2; the plate lies with its long sides along y: long side 1
// from connection end 1 up to end 2, the end-2 connection edge across to the right, long side 2 back
// down, the end-1 connection edge across to the left. The caller closes each contour with 253.
//
// An edge count or plate number the tables cannot hold, too many ribs, a shape outside the family and a
// contour that does not come back to its start are development errors: a shop cannot cut an open contour.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

// One edge of a long side of a wrap plate: its vector in contour order, its end point as the edge
// builders place it (the plates do not read it), the length of its seam, the cut kinds and corner angles
// (degrees, 180 a straight continuation) at its start and end, and the running sum of the lengths along
// its line.
struct Hari_Edge_Rec {
  double dx = 0, dy = 0;
  double EndX = 0, EndY = 0;
  double length = 0;
  std::string Cut_S, Cut_E;
  double Ang_S = 0, Ang_E = 0;
  double LengthSum = 0;
};
inline constexpr int16_t Hari_EdgeMax = 5;
inline constexpr int16_t Hari_RibMax = 15;
// Element (plate 1-2, long side 1-2, edge 1-5), filled per plate by the edge builders of the wraps and
// the U-pipe.
extern std::array<std::array<std::array<Hari_Edge_Rec, Hari_EdgeMax + 1>, 3>, 3> Hari_Edge;
// Every record back to zeros and empty cut kinds, except the end points, which the edge builders carry
// from one item to the next.
void Hari_EdgeTable_Clear();

// The rib end points of the ﾊﾘﾏｷ_R plates (plate 1 or 2; Pt1 on long side 1, Pt2 on long side 2), by rib
// number from 1: the point and the step from the previous rib's point on the same side. They hold 15
// ribs and grow with the wrap's rib count.
extern std::vector<TumaRib_Rec> HariRib1_Pt1, HariRib1_Pt2, HariRib2_Pt1, HariRib2_Pt2;

// One side plate of a beam wrap: EdgeCnt1 and EdgeCnt2 edges on its long sides, Width2 and Width1 the
// plate's widths at connection ends 2 and 1, Plate 1 or 2; SegA and SegB (ﾊﾘﾏｷ_両角 only) the edge counts
// that choose the lines across the plate on long side 1 (SegC is handed over but not read); Tyoku1 and
// Tyoku2 the straight lengths of ends 1 and 2; RibCnt the ribs of a ﾊﾘﾏｷ_R plate. The area goes to
// Plate_Area(Plate + 2).
struct Harimaki_Plate_Args {
  int16_t EdgeCnt1 = 0, EdgeCnt2 = 0;
  double Width2 = 0, Width1 = 0;
  int16_t Plate = 1, SegA = 0, SegB = 0, SegC = 0;
  double Tyoku1 = 0, Tyoku2 = 0;
  int16_t RibCnt = 0;
};
void TumaIta_Harimaki(const Harimaki_Plate_Args& a);
// The cut kinds at the four connection corners of beam-wrap plate Plate by its shape and sizes, before a
// short straight part of plate 2 squares an end: CutA1, CutA2 where the end-1 edge starts (long side 2)
// and ends (long side 1), CutB1, CutB2 where the end-2 edge starts (long side 1) and ends (long side 2).
// Sets Tuma_HazeCut, the seam cut of the plates by the ear setting.
void Hari_Corner_Cuts(int16_t Plate, double Tyoku1, double Tyoku2, std::string& CutA1, std::string& CutA2,
                      std::string& CutB1, std::string& CutB2);

// One side plate of a U-pipe: WidthB the width where long side 1 ends and WidthA where it starts, TyokuA
// and TyokuB their straight lengths, EndA and EndB their connection-end numbers.
void TumaIta_UKan(int16_t EdgeCnt1, int16_t EdgeCnt2, double WidthB, double WidthA, int16_t Plate, double TyokuA,
                  double TyokuB, int16_t EndA, int16_t EndB);

void Reset_Tenkai_Tuma_Hari_State();

}  // namespace mrx6
