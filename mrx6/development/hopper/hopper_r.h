// The radiused hopper ("ﾎｯﾊﾟｰR") and the hopper body of the branches "２又_R-S", "２又_KR-S", "２又_S-S" and
// "３又", developed in one part: the top plate, the bottom plate, the two side plates (or one wrap-around
// strip when end 2 is joined ｸﾞﾙ巻き), then the marking.
//
// Each curved side of the body runs from end 1 to end 2 as five pieces: a zero piece, a straight run, two
// tangent arcs that swing the side sideways by its offset (a reverse curve), and a straight run. A plate
// that rises between its ends is not flat, so its pattern cannot be taken from the plan: it is laid out by
// triangulation, as a plater would with a tape: the corners of the two sides are joined by a strip of
// triangles whose edges are true lengths, each new corner the crossing of two circles about corners
// already placed. If a triangle is off the plate will not meet its side plates, so a triangle that cannot
// be formed stops the development (Tenkai_Error naming the plate); nothing of the item is stored.
//
// Plan frame: x across the width, y along the length from end 1 (the end of its collar); side 1 starts at
// (0, 0) and swings towards -x, side 2 starts at (W1, 0) and swings towards +x.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace mrx6 {

struct Size_View;

// One plan piece of a curved side, by field: 0 dx, 1 dy, 2 chord, 3 developed length, 4 angle, 5 radius,
// 6 arc length, 7 and 8 the end point cumulated from piece 1, 9 the developed length and 10 the chord
// cumulated from piece 1.
using HopR_PlanPiece = std::array<double, 11>;
// Pieces 1-5 (0 unused): 1 the zero piece, 2 the straight at end 1, 3 the first arc, 4 the second arc,
// 5 the straight at end 2.
using HopR_Plan = std::array<HopR_PlanPiece, 6>;
extern HopR_Plan HopR_Plan1, HopR_Plan2;

// One developed piece of a curved side on one plate, by field: 0 and 1 the plan point of its end corner,
// 2 the plan chord, 3 the rise of the plate over the piece, 4 the height of the corner, 5 the true length;
// 6 the true distance to the corner of the other side it was placed from, 7 and 8 the developed corner,
// 9 and 10 the developed move, 11-13 the developed radius, angle and arc length of an arc piece, 14 the
// developed length and 15 its running sum; 16 the plan chords summed (side 1); 17 and 18 the centre of an
// arc piece from the corner it starts at.
using HopR_DevPiece = std::array<double, 19>;
// By plate (1 top, 2 bottom; 0 unused) and piece 1-5. Corners A1-A5 on side 1, B1-B5 on side 2.
using HopR_DevTable = std::array<std::array<HopR_DevPiece, 6>, 3>;
extern HopR_DevTable HopR_Piece1, HopR_Piece2;

// The piece builders of a sloped plate p. Each places the corners of its strip (fields 6-8) and then
// derives every piece's developed move, radius, angle, arc and length (fields 9-15) of both sides. W2 is
// not read. Two circles that do not meet raise MathError; the development turns it into its error.
void Tenkai_HopperR_Tri_C3(int16_t p, double W1, double W2, double F1, double F2, double C1, double C2, double C3,
                           double C4);
void Tenkai_HopperR_Tri_None(int16_t p, double W1, double W2, double F1, double F2, double C1, double C2,
                             double C3, double C4);
void Tenkai_HopperR_Tri_C1(int16_t p, double W1, double W2, double F1, double F2, double C1, double C2, double C3,
                           double C4);
void Tenkai_HopperR_Tri_C1C3(int16_t p, double W1, double W2, double F1, double F2, double C1, double C2,
                             double C3, double C4);
void Tenkai_HopperR_Tri_Straight(int16_t p, double W1, double W2, double F1, double F2, double C1, double C2,
                                 double C3, double C4);

// ---- Ribs across the top and bottom plates, at a 300 pitch centred on the body.

// Rib positions along the axis from end 1 of the body, 1 to the rib count (0 unused); sized by the count.
extern std::vector<double> HopR_RibPos;
// A rib's point on a side of a flat plate, by field: 0 and 1 the point, 2 and 3 its offset from the
// previous rib's point (rib 1: the point), 4 the rest of its plan piece, 5 its angle on an arc, 6 the
// developed step from the previous rib (rib 1: from the body's start), 7 the developed length from the
// body's start.
using HopR_RibFlat_Rec = std::array<double, 8>;
extern std::vector<HopR_RibFlat_Rec> HopR_RibFlat1, HopR_RibFlat2;
// True steps along a sloped plate, by field: 6 the step from the previous rib, 7 the length from rib 1's
// start. Element (side s - 1) * 2 + (plate - 1): side 1 top, side 1 bottom, side 2 top, side 2 bottom.
using HopR_RibRise_Rec = std::array<double, 8>;
extern std::array<std::vector<HopR_RibRise_Rec>, 4> HopR_RibRise;
// A rib's point on a side of the sloped plate in hand: 0 and 1 the developed point, 2 and 3 its offset
// from the previous rib's point, 5 and 6 the true step and length from HopR_RibRise.
using HopR_RibDev_Rec = std::array<double, 7>;
extern std::vector<HopR_RibDev_Rec> HopR_RibDev1, HopR_RibDev2;

void Rib_HopperR_Flat(const Size_View& s, int16_t count);
void Rib_HopperR_Slope(int16_t side, int16_t count, double top_slope, double bottom_slope);
void Rib_HopperR_Dev(const Size_View& s, int16_t plate, int16_t count, double rise);

// The development, as the development run calls it: the first radius and the straight run at end 1 that
// the elbow piece before a branch body hands over for side 1 (Rs1Given, C1Given) and side 2 (Rs2Given,
// C3Given); all 0 for a "ﾎｯﾊﾟｰR" item.
void Tenkai_HopperR(const Size_View& s, double Rs1Given, double C1Given, const double& Rs2Given, double C3Given);
void Register_Tenkai_HopperR();

void Reset_Tenkai_HopperR_State();

}  // namespace mrx6
