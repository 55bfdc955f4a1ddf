// The dropping top or bottom plates of the S pipes: a plate whose two ends lie at different heights is
// warped, and a shop lays it out by triangles whose sides are true (three-dimensional) lengths, so that
// the developed edges are as long as the edges of the side plates they meet at the seams.
//
// Each routine appends, like the flat plate (s_pipe/plate.h), one closed outline, the plate's lines
// without allowances with a box beyond each end, its rib and fold groups and its area; the cut kinds of
// the plate are those the cut-kind step left (s_pipe/cuts.h). Sizes for which a triangle cannot be
// laid (two circles that do not meet, three drum points on a line, a length without value) end the run
// with a development error, so nothing of the item is stored.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// "落ちS菅両R": the radiused S pipes and S管_内角. The side paths get their rises (slopeA, slopeB: the drop
// angles of side A and side B, atan of the side's length over the drop), the strip between the sides is
// laid out as triangles alternating between them (A first), each arc is laid through its developed ends as
// long as the side plate's edge it is seamed to (its plan arc climbing by its share of the drop). nA, nB: the last vertices of the side paths; ribCount: the layout's rib count.
void SKan_Plate_OchiR(const Size_View& s, double drop, double slopeA, double slopeB, int16_t nA, int16_t nB,
                      int16_t ribCount, int16_t plateNo);

// The rib end points on the developed sides of the dropping plate last laid out by SKan_Plate_OchiR: each
// rib's sloped distance from end 1 along the matching side-plate edge (rounded half up to 0.001) is found
// on the developed straight or arc that holds it; a distance beyond the last piece keeps the previous
// rib's point. iA1, iA2, iB1, iB2: the developed vertices that close the four arcs (0: no such arc).
void SKan_DevRibPoints(const Size_View& s, double drop, int16_t count, int16_t iA1, int16_t iA2, int16_t iB1,
                       int16_t iB2, int16_t plateNo);

// "落ちS菅両角": the flat straights at each end and a twisted middle part between the corner lines, laid
// out as two triangles split by the diagonal from side B's first corner to side A's second; the end-2
// part is turned by what the triangles leave.
void SKan_Plate_OchiKaku(const Size_View& s, double drop, int16_t plateNo);

// "落ちS菅ﾀｲｺ": each side one arc; the start, middle and end of both arcs are laid out by triangles and
// each developed side is the arc through its three developed points. angA, angB: the slope angles of
// side A and side B of this plate.
void SKan_Plate_OchiTaiko(const Size_View& s, double drop, double angA, double angB, int16_t plateNo);

}  // namespace mrx6
