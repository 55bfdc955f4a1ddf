// The BL boxes' opening faces on the printed opening sheets (the descriptor's sheet_rule).
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// Face 1's marks stand H2 up.
void BL_Box_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2);
// The six-face BL box's: its opening origin too.
void BL6_Box_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2);

}  // namespace mrx6
