// The top and bottom plates (天板, 地板) of a hopper piece, whole: the plates that run across the width.
// Seen flat a plate has end 1 (width W1) at the bottom, side 1 on the left going up (straight part at
// end 1, sloped part, straight part at end 2), end 2 (width W2) across the top, and side 2 on the right
// going down. The outline is traced in that order from the plate's lowest left body point; every side edge
// carries a single seam ("ﾊｾﾞｼﾝｸﾞﾙ"), the two ends their connection edges, except the top edge of a
// ﾊｺﾞｲﾀ, which is seamed to its end plate.
//
// A side bends twice: where the plate's inner angle exceeds 180° the seam corner takes 180 less the side's
// lean, the other bend 180. A piece whose straights take its whole length (S1 + S2 = L1) has no sloped
// part: an offset side steps sideways between its two straight parts.
//
// After the outline the plate appends its inner shape (the body without allowances, its bend lines and
// the joint strips), an empty fold-line block, its rib lines across the plate at the 300 pitch when the
// item has ribs, and stores its sheet area (net body plus the joint strips) in Plate_Area(plate).
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// Plate 1 (top) or 2 (bottom) of the piece in Hop_M (hopper/piece.h), into the open part. The caller has
// filled the plate's Edge_CutKind and its values Hop_Slant, Hop_EdgeLenL, Hop_EdgeLenR.
void Tenkai_HopperPlate(const Size_View& s, int16_t& plate);

// ---- Shared with the split plate halves.

// The seam corners of a side that leans `lean` degrees against the plate's axis, at its bend toward end 1
// (`low`) and toward end 2 (`up`): the bend whose inner angle exceeds 180° takes 180 less the lean, the
// lower one where the side opens toward end 2, the upper one where it closes in; the other takes 180.
void Hopper_Bends(double lean, bool opens, double& low, double& up);
// The three cases of a piece by its straights against its length (slots 28 + 29 against slot 12).
enum class Hopper_Case { A, B, C };
Hopper_Case Hopper_Case_Now(const Size_View& s);
// The start abscissa of a side-1 edge: the overhang of side 1 where the plate widens toward end 2.
double Hopper_StartX(const Size_View& s);
// The rib ends of the plate in hand on one side (Hop_M.Rib_PointL or Rib_PointR), as the whole plate and
// the halves measure them: `side` 1 or 2, `x_base` the abscissa of that side at end 1, `fure` its signed
// offset, `g` the direction it moves across with the slope, `alpha` its slope against the plate's axis
// and `beta` the slanted plate against the offset. `flat` puts every end at x_base (a split line).
void Hopper_Rib_Points(const Size_View& s, int side, double x_base, double fure, double g, double alpha, double beta, bool flat);
// The zig-zag rib lines of the plate in hand from Rib_PointL / Rib_PointR, starting at (x, 0).
void Hopper_Rib_Lines(double x);

}  // namespace mrx6
