// The BL five-face box "BL5面ﾎﾞｯｸｽ": an open box whose seams are all box body seams (the single form on one
// plate, the double on the plate it meets) and whose open edge carries a fold allowance left unseamed at
// the ends of the side seams. Face 3 is the closed face W × L, faces 4 and 5 the sides W × H, faces 1
// and 2 the sides L × H, which also take an extension strip below the open edge. The development pattern
// (BLBox_Itadori) chooses the plates: a folded plate of three faces with two flat sides (1 to 3), or five
// loose plates (4, 5); pattern 6 belongs to the variant boxes.
#pragma once
#include <functional>
#include <string>

namespace mrx6 {

struct Size_View;

// The entry: the whole box into the open part, with its plate areas.
void Tenkai_BL5Box(const Size_View& sizes);

// Patterns 1 and 2: the plate of faces 4, 3, 5 folded across the width, then faces 1 and 2.
void Tenkai_BL5Box_U1(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e);
// Pattern 3: the plate of faces 1, 3, 2 folded across the length, then faces 4 and 5.
void Tenkai_BL5Box_U2(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e);
// Patterns 4 and 5: the closed face, then faces 4, 5, 1, 2 each on its own plate.
void Tenkai_BL5Box_Bara(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e);

// Registers the BL five-face box with the development run (core/run.h).
void Register_Tenkai_BL5Box();


}  // namespace mrx6
