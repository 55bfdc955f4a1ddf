// The square-to-round transition 角丸: from the rectangular end W × H to the round end of diameter D
// whose centre stands F1 along W and F2 up H from the rectangle's lower left corner, with a round
// collar C1 long. On the entry form a plan of both ends, a side view across W and one across H; on a
// printed sheet the plan and the side view across W.
#pragma once
#include <array>
#include <span>

namespace mrx6 {

struct Kakumaru_Sizes {
  double W = 0, H = 0, L = 0, D = 0, F1 = 0, F2 = 0, C1 = 0, C2 = 0;
  static Kakumaru_Sizes From(std::span<const double> args);
  std::array<double, 8> As_Args() const;
};

// The developed surface in m² before the coefficient: the mean girth over the slant length, and the
// collar, each step kept as a Single.
double Kakumaru_Area(const Kakumaru_Sizes& s);

void Byouga_Kakumaru(const Kakumaru_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first (its item keeps the
// sizes: the dispatcher stores them, Register_Kept_Figure): the largest sizes.
void Kakumaru_Figure_Sizes(const Kakumaru_Sizes& s);

}  // namespace mrx6
