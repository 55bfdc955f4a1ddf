// The side plates (ツマ板) of U-pipes ("U字管" and the U piece of "ﾊﾘﾏｷ_分割") and what the beam wraps' side
// plates (beam_wrap/side_plates.h) share with them: flat plates whose long sides follow the detour of the
// duct's axis. The development works out the edges of both long sides of both plates into the side-plate
// edge table and calls the plate routine for plate 1 and then plate 2; the plate lies with its long sides
// along y: long side 1 from connection end 1 up to end 2, the end-2 connection edge across to the right,
// long side 2 back down, the end-1 connection edge across to the left. The caller closes each contour
// with 253.
//
// An edge count or plate number the tables cannot hold and a contour that does not come back to its start
// are development errors: a shop cannot cut an open contour.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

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
// Element (plate 1-2, long side 1-2, edge 1-5), filled per plate by the edge builders of the wraps and
// the U-pipe.
extern std::array<std::array<std::array<Hari_Edge_Rec, Hari_EdgeMax + 1>, 3>, 3> Hari_Edge;
// Every record back to zeros and empty cut kinds, except the end points, which the edge builders carry
// from one item to the next.
void Hari_EdgeTable_Clear();

// What the side plates of the wraps and of the U pipe share: the record of edge k of long side `side`
// of plate `plate`; the check that the edge counts and the plate number fit the tables (a development
// error when not); the seam cut of the plates' corners by the W ear setting into Tuma_HazeCut; "カットなし"
// or that seam cut; the plate's net area from its edges with both ends' straight parts, in m².
const Hari_Edge_Rec& Hari_Edge_Of(int16_t plate, int16_t side, int16_t k);
void Hari_Plate_Check(int16_t n1, int16_t n2, int16_t plate);
void Hari_Seam_Cut_Set();
std::string Hari_None_Or_Cut(bool none);
double Hari_Plate_Net_Area(int16_t plate, int16_t n1, int16_t n2, double wEnd, double wStart, double tEnd,
                           double tStart);

// One side plate of a U-pipe: WidthB the width where long side 1 ends and WidthA where it starts, TyokuA
// and TyokuB their straight lengths, EndA and EndB their connection-end numbers; the part's R1 and R3
// set to 1 form the corners at ends A and B.
void TumaIta_UKan(const Size_View& s, int16_t EdgeCnt1, int16_t EdgeCnt2, double WidthB, double WidthA, int16_t Plate, double TyokuA,
                  double TyokuB, int16_t EndA, int16_t EndB);

void Reset_Tenkai_Tuma_Hari_State();

}  // namespace mrx6
