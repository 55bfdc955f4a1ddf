// The remap of two-way and three-way branches: each part of a branch is developed as a piece of its own
// (an elbow, a variable elbow, an S pipe or a hopper), so before each part its sizes move into the slots
// of a single piece: its ends into 0-3, radii into 16-19, offsets into 8 and 9, straight lengths into 28,
// 29 and 31-36, its angle into 38, its top and bottom offsets into 52 and 53. Every leg is shortened by
// the set-back of its connection end's plate thickness (Hikae_Leg, which the part set-up takes first) and
// reads the values that the development of an earlier part handed back (Mata_A2 ..., kept by the run).
#pragma once

namespace mrx6 {

struct Size_Remap;

// Remaps the current part of each branch: the two-way branches by their legs (R-R, R-S, S-S, S-C, C-C,
// KR-KR, KR-S, R-C) and the three-way branch.
void Tenkai_Branch_Remap_RR(Size_Remap& r);
void Tenkai_Branch_Remap_RS(Size_Remap& r);
void Tenkai_Branch_Remap_SS(Size_Remap& r);
void Tenkai_Branch_Remap_SC(Size_Remap& r);
void Tenkai_Branch_Remap_CC(Size_Remap& r);
void Tenkai_Branch_Remap_KRKR(Size_Remap& r);
void Tenkai_Branch_Remap_KRS(Size_Remap& r);
void Tenkai_Branch_Remap_RC(Size_Remap& r);
void Tenkai_Branch_Remap_3(Size_Remap& r);

}  // namespace mrx6
