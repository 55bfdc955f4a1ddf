// The straight pieces' opening faces on the printed opening sheets (the descriptor's sheet_rule).
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// The standard length's face is drawn at its length (printed value 2).
void Standard_Length_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2);
// The chamber's end faces: a 共板 end's opening is measured 40 beyond the face's drawn edge.
void Chamber_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2);

}  // namespace mrx6
