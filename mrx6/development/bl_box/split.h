// The split BL six-face box "BL6面ﾎﾞｯｸｽ分割": a BL six-face box too long for one piece, developed in pieces
// along its length: a first piece C1 long with the start wall and the start shoulder F2, middle pieces C3
// long each (uniform sleeves round the cross-section), and a last piece C2 long with the end wall and the
// end shoulder E = L1 - L2 - F2. Pieces meet at joints made as connection edges of end 1.
//
// Round the cross-section from the collar's open end a sleeve passes the fold margin, one collar wall
// (H2), the shoulder t = |W1 - W2 - F1|, a box wall (H1, face 1's openings), the W1 plate (face 2's
// openings), the other box wall, the shoulder w = |F1|, the other collar wall and its fold margin. The
// development pattern (BLBox_Itadori) takes that girth as one wrap-round plate (1) or as three plates cut
// at the W1 plate's long corners (2: the single body seam on the W1 plate, 3: the double). The collar-
// separated kinds 4 to 6 make the collar apart (bl_box/bl_box6.h): each piece is one sleeve round the box's
// cross-section with its stretch of the collar's hole, the first and last piece have a plain end wall, and
// the collar itself comes with the first piece.
//
// The entry opens (after the first), fills and closes every piece itself and sets the view scale. A piece
// count below 2 leaves no far end wall, and an opening that straddles a piece boundary would be cut on no
// piece: both are development errors.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

void Tenkai_BL6Box_Bunkatu(const Size_View& sizes);

// The end wall plate of the first piece (end 1) or of the last piece (end 2); seam is the top-plate seam.
void BL6Bun_EndWall(const Size_View& sizes, const std::string& seam, double fold, int16_t end);

// The body plates of a middle piece starting b along the box: a = 1 the wrap-round plate, 3 the three
// plates, any other count nothing; s the top-plate seam, r the seam of the side plates' long edges.
void BL6Bun_MiddlePlates(const Size_View& sizes, double b, int16_t a, const std::string& s, const std::string& r, double fold);
// The same for the first piece (side "左", box end at its left) or the last piece ("右", box end at its
// right); any other side draws nothing.
void BL6Bun_EndPlates(const Size_View& sizes, double b, int16_t a, const std::string& s, const std::string& r, double fold,
                      const std::string& side);

// The sleeve of a collar-separated piece starting b along the box, C long, from the hole's edge on the t
// side round the shoulder t, face 1, face 2, the other wall and the shoulder w to the band the hole lies
// in, whose whole stretches close the girth with a seam; an end at the box's start or end (boxStart,
// boxEnd) is seamed to the end wall, any other end is a joint to the next piece. Its area goes to the kind
// record's slot `slot`.
void BL6Bun_BunriSleeve(const Size_View& sizes, double b, double C, bool boxStart, bool boxEnd, int slot);

// The openings of a face whose whole width lies within range_start to range_end along the box (both ends
// inclusive), placed at (x0 + X - range_start, y0 + Y) by the reference pair of xSource / ySource (1: X or
// Y, 2: X2 or Y2); orientation -1 lays the face turned (no shift by the range). Rectangles and circles
// only.
void Kaikou_Outline_Range(int16_t face, double x0, double y0, int16_t xSource, int16_t ySource, int16_t orientation,
                          double rangeStart, double rangeEnd);

// Registers the split BL six-face box with the development run (core/run.h).
void Register_Tenkai_BL6Box_Split();

}  // namespace mrx6
