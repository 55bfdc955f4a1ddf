// The paddle's opening faces on the printed opening sheets (the descriptor's sheet_rule).
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// The marks and the opening origin stand above the seam, by L1 - S2.
void Paddle_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2);

}  // namespace mrx6
