// Mirroring at the close of a part. A shop cuts a sheet either with the duct's outer face up or with its
// inner face up; the pieces of a part that must be cut as mirror images are mirrored in place in the
// working lists before the part is stored, so the view and the hand-over files already carry them.
//
// Mirror_Set decides which pieces of the current part are mirrored, from Tenkai_Shape, its direction and
// the cut face; Part_Mirror mirrors them: every x given within a piece (contour start, opening starts,
// hole markers) becomes Width - x, every relative move and arc is mirrored in x, and each contour and
// opening contour is walked the other way round, so clockwise stays clockwise; in a reversed run the
// edge marks 1024/2048 and the curve marks 256/512 change places. Fold and rib lines are mirrored but not
// reversed. A mirrored zero keeps its sign bit (-0.0), which compares equal to 0.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

// Pieces 1-20 of the current part (0 unused): whether each is mirrored (-1) or left (0), and the width
// Part_Mirror found for each mirrored piece. Kept from one close to the next.
struct Mirror_Rec {
  int16_t Mirrored = 0;
  double Width = 0;
};
inline constexpr int Mirror_Pieces = 20;
extern std::array<Mirror_Rec, Mirror_Pieces + 1> Mirror_List;

// Re-places marking entry n of Marking_Now for a piece mirrored across width w (the third value is not
// used); the part marking points it at its own. Default: nothing.
extern std::function<void(int16_t n, double w, double unused)> Marking_Rotate;

// What the families' mirror rules (the descriptors' mirror rule, <stem>/mirror.cpp) share: the left
// hand's pair or the right hand's by the direction Muki_LR (neither: none); the left hand's pair, turned
// the other way round in the right hand; whether joint 2 is the wrap-around ｸﾞﾙ巻き.
Mirror_Face_Pieces Mirror_By_Side(Mirror_Face_Pieces left, Mirror_Face_Pieces right);
Mirror_Face_Pieces Mirror_Turned(Mirror_Face_Pieces left);
bool Mirror_End2_Wrapped();

// Mirror_Set_Ura for the cut face Hanten_Sentaku (settings/other_settings.h) -1, Mirror_Set_Omote for 0;
// any other value leaves Mirror_List. The part's sizes are those its rule reads.
void Mirror_Set(const Size_View& s);
// Erase Mirror_List and flag the pieces that the cut face asks mirrored for Tenkai_Shape.
void Mirror_Set_Ura(const Size_View& s);
void Mirror_Set_Omote(const Size_View& s);
// Mirrors the flagged pieces in the outline, inner-shape, fold and rib lists, records their widths and
// re-places their markings; the inner-shape, fold and rib counts become 0.
void Part_Mirror();
// Reverses in place the entries of `list` that begin at index start or later and before index end:
// lines come back negated, arcs mirrored in x and walked from their old end, circles 0.0000001 larger.
void Run_Reverse(double start, double end, Tenkai_List& list);

void Reset_Tenkai_Mirror_State();

}  // namespace mrx6
