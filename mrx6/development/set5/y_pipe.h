// The rectangular Y pipe Y管: end 1 runs straight for C1, widens by a square step on both sides (F1 towards
// leg 2, F2 towards leg 3, the outer corners rounded with R2 and R4), runs on for C2 as one body and splits
// at the crotch (its corners rounded with R1 and R3) into leg 2 (C3, to end 2) and leg 3 (C4, to end 3).
// One part of five plates: the top and bottom plates with single seams, then the three side walls with
// the matching double seams, each a strip bent at the plate's sharp corners and rolled through its arcs.
#pragma once

#include <array>
#include <vector>

namespace mrx6 {

struct Size_View;

// The developed pieces of the top plate's outline, worked out from the item's sizes at the start of the
// entry: the straight remainders beside the three joints, the effective radii, the seven straight pieces.
struct YKan_Pieces {
  double e1 = 0, e2 = 0, e3 = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  double stepL = 0, out2 = 0, in2 = 0, crotch = 0, in3 = 0, out3 = 0, stepR = 0;
  // The arc lengths of r1-r4 (elements 1-4) and the segments of the three walls (plates 3-5) from their
  // lower ends, one per run between two bends.
  std::array<double, 5> arc{};
  std::array<std::vector<double>, 3> walls;
};

// The pieces of the item in Dev5 (its sizes and straight lengths copied); also stores the remainders,
// lengths and radii into Dev5. Sizes that leave a radius or a piece below 0 end the development with an
// error naming the value.
YKan_Pieces YKan_Prepare();

void Tenkai_YKan(const Size_View& sizes);

}  // namespace mrx6
