// The beam wraps' own side-plate rules ("ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角"): which of the three wraps an item
// is, the cut kinds of its wrap plates' seam edges, the edge tables of the radiused and inner-corner wraps'
// side plates, the corner cuts of the side plates and the side plate itself with its ribs. The edge table,
// its record and what the side plates share with the U pipe's stand in core (core/detour_sides.h,
// core/detour_edges.h).
//
// A shape outside the three and too many ribs are development errors, as are the edge counts and open
// contours the shared plate checks refuse.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

struct Size_View;

struct Hari_Module;

// The three wraps, whose side plates take different cuts, edges and lines; None for another shape.
enum class Wrap_Kind : uint8_t { None, R, UchiKaku, RyoKaku };
Wrap_Kind Wrap_Kind_Of(const std::string& shape);

inline constexpr int16_t Hari_RibMax = 15;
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
void TumaIta_Harimaki(const Size_View& s, const Harimaki_Plate_Args& a);
// The cut kinds at the four connection corners of beam-wrap plate Plate by its shape and sizes, before a
// short straight part of plate 2 squares an end: CutA1, CutA2 where the end-1 edge starts (long side 2)
// and ends (long side 1), CutB1, CutB2 where the end-2 edge starts (long side 1) and ends (long side 2).
// Sets Tuma_HazeCut, the seam cut of the plates by the ear setting.
void Hari_Corner_Cuts(const Size_View& s, int16_t Plate, double Tyoku1, double Tyoku2, std::string& CutA1, std::string& CutA2,
                      std::string& CutB1, std::string& CutB2);


// The cut kinds of the wrap plate's seam edges (Hari_EdgeCut 1-13, the base cut 5 by the W ear setting)
// by the item's shape, before each side's plate. A negative size at a tested value leaves the kinds not yet set
// empty.
void Hari_CutKinds(Hari_Module& m);

// The side-plate edges of one side of a ﾊﾘﾏｷ_R (or ﾊﾘﾏｷ_内角) wrap into Hari_Edge; side 1 writes its
// edge count to count1, side 2 to count2. Sizes that match no case of the table are a development error
// naming the case.
void Hari_EdgeTbl_R(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2);
void Hari_EdgeTbl_Uchi(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2);

void Reset_Beam_Wrap_Sides_State();

}  // namespace mrx6
