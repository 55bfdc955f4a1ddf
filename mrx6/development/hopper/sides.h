// The side plates (ツマ板) of a hopper: trapezoids that run from connection end 1 at the bottom to
// connection end 2 at the top, with a straight run-out at either end and long edges that may lean
// outwards or inwards (flare). x runs across the plate, y along it; the contour starts at the bottom-left
// corner: the left long edge upward (straight part at end 1, slanted part, straight part at end 2), end 2
// across the top, the right long edge downward, end 1 back across the bottom. Every long edge carries a
// double seam.
//
// TumaHaze_Hopper chooses the cut kind at both ends of each of the six long-edge pieces:
//   piece 1 left straight at end 1 (up)      piece 4 right straight at end 2 (down)
//   piece 2 left slanted part (up)           piece 5 right slanted part (down)
//   piece 3 left straight at end 2 (up)      piece 6 right straight at end 1 (down)
// A slanted piece meeting a straight piece at an outward-turning corner is cut on the slope
// ("ハゼ勾配カット"), at an inward-turning corner on the slanted slope ("ハゼ勾配斜めカット"); where it meets a
// connection end directly the cut depends on the ears; the upright pieces of an offset plate are cut on the
// slope at their junctions.
//
// A piece is a taper when slot 28 + slot 29 < slot 12 and straight (with a sideways step of the offset)
// when the sum equals slot 12. Straight parts longer than the piece leave no long edges: such a plate
// cannot close and is a development error. The plates close their own contours (253).
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/hopper/work_state.h"

namespace mrx6 {

struct Size_View;

// The taper length along the duct axis: slot 12 less the two straight run-outs and the two joint
// allowances.
extern double Hop_TaperLen;

// Offset: the plate's offset across the duct (only zero or not matters). Variant: "S1直_S2直",
// "S1直_S2無", "S1無_S2直" or "S1無_S2無" by the straight run-outs. LeftKind: "左辺_左ﾌﾚ", "左辺_直" or
// "左辺_右ﾌﾚ"; RightKind: "右辺_左ﾌﾚ", "右辺_直" or "右辺_右ﾌﾚ". Tyoku1, Tyoku2: the straight run-outs.
// The cut kinds of pieces 1-6 (start, end) are chosen into `cuts`; a pair no rule covers keeps its value.
void TumaHaze_Hopper(const Size_View& s, double Offset, const std::string& Variant, const std::string& LeftKind,
                     const std::string& RightKind, double Tyoku1, double Tyoku2, Tuma_Cuts& cuts);

// The arguments of a side plate. Tyoku1, Tyoku2: straight run-outs at ends 1 and 2 beyond their
// joint allowances; PlateLen: the tapered part's length in the plate's plane; Offset: the plate offset
// (slot 8 or 9); SlantLen1, SlantLen2: true lengths of the left and right slanted edges; PlateNo 1 or 2;
// Allow1, Allow2: joint allowances (straight lengths of the ends); EndNo1, EndNo2: connection ends of the
// bottom and top edges.
struct Hopper_Plate_Args {
  double Tyoku1 = 0, PlateLen = 0, Tyoku2 = 0, Offset = 0, SlantLen1 = 0, SlantLen2 = 0;
  int16_t PlateNo = 1;
  double Allow1 = 0, Allow2 = 0;
  int16_t EndNo1 = 1, EndNo2 = 2;
};
// One side plate into the open part.
void TumaIta_Hopper(const Size_View& s, const Hopper_Plate_Args& a);

// ---- The steps the split side plates share with the whole plate.

// The hopper's module values and the cut kinds of the six pieces from the arguments and the sizes.
void Hop_Prepare(const Size_View& s, double Tyoku1, double PlateLen, double Tyoku2, double Offset);
// The corner cuts of the bottom edge (pair B) and the top edge (pair A); an end drawn without seam
// allowance gets square cuts at both corners.
void Hop_SetuCut_B();
void Hop_SetuCut_A();
// Whether the piece tapers (slot 28 + slot 29 < slot 12); a piece whose straight parts are longer than
// itself is a development error naming `plate`.
bool Hop_Taper(const Size_View& s, const std::string& plate);
// The left long edge upward and the right long edge downward, piece by piece, with their corner angles.
void Hop_Left_Edge(const Size_View& s, double Offset, double SlantLen1);
void Hop_Right_Edge(const Size_View& s, double Offset, double SlantLen2);
// The start abscissa of the shape points and ribs: the left flare when positive, plus the allowance when
// the bottom-left corner is uncut.
double Hop_StartX(const Size_View& s);
// The shape points of a plate w1 wide at end 1 and w3 at end 2 whose slanted parts run up by up_dx and
// down by down_dx: the fold lines at the straight run-outs (or at the step of a straight piece) and the
// joint-allowance lines of both ends; 99 ... 254.
void Hop_Kei_Lines(double w1, double w3, double Allow1, double Allow2, double Offset, double up_dx,
                   double down_dx, double start_x, bool taper);
// The rib lines of the plate from its rib end points (records 3 × rib + PlateNo), alternately from side 1
// and side 2; then the rib, fold and outline groups are ended.
void Hop_Ribs_Close(const HopRib_Table& pt1, const HopRib_Table& pt2, int16_t PlateNo, double start_x);
// The net plate's area in m²: the polygon of its edges without seams and joint allowances.
double Hop_Net_Area(double w1, double w3, double Offset, double up_dx, double down_dx, bool taper);

void Reset_Tenkai_Tuma_Hopper_State();

}  // namespace mrx6
