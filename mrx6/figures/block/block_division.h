// The division of a block (ブロック) into the pieces the shop makes: each straight run into standard
// pieces (定尺) of the standard length, each taking its length plus the duct extension out of the run,
// and a rest; the piece list of the block (Blk_Piece_List) built from the runs' divisions, in run order,
// with the shape and sizes of the square item each piece becomes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// The sizes of the current block the sketches read and the division uses (mm; θ in degrees).
extern double Blk_W1, Blk_H1, Blk_R1, Blk_Theta;

// Run k of length L divided by the standard length Blk_ChokuSize and the extension Blk_Nobi: its count
// of standard pieces into Blk_Seg_Count(k), its rest into Blk_Short_L(k). Single precision, as the
// division has always been cut. A run shorter than one standard piece is all rest.
void Blk_Divide_Run(int16_t k, float L);
// The straight block: when its rest is below the short-pipe minimum the last standard piece and the rest
// become two short pieces (Blk_Short_L 0 and 1, the first taking the odd millimetre). A block that has no
// standard piece to share stays one short piece of its own length.
void Blk_Straight_Split();

// Whether a rest is a short piece of its own (at least the short-pipe minimum, and at least 1 mm), and
// whether it goes into the neighbouring elbow instead (1 mm or more, below the minimum).
bool Blk_Is_Short(float rest);
bool Blk_Is_Absorbed(float rest);

// The kinds of the pieces of the current block in run order, from its runs' divisions.
std::vector<std::string> Blk_Piece_Skeleton();

// Rebuilds Blk_Piece_List / Blk_Piece_Count from the current division (nothing while Print_Mode is
// "True"). The numbers the sketch placed must match the skeleton: a sketch that numbered otherwise is a
// RuntimeError, since its numbers would not name the pieces.
void Blk_Piece_Make();

void Reset_Block_Division_State();

}  // namespace mrx6
