// The square-metre coefficients of the current item: one factor per leg (左, 右, 中) by which its figure
// multiplies the sheet area, taken from the job's 仕様_㎡係数 rows by the shape's descriptor row and the
// plate thickness.
#pragma once
#include <array>
#include <string_view>

namespace mrx6 {

// Element 0 左, 1 右, 2 中.
extern std::array<float, 3> Heibei_Keisu;

// The family code (0-12) of each leg of a shape, from its descriptor row; the coefficient row is code + 1.
std::array<int, 3> Heibei_Family(std::string_view shape_name);
// The thickness column (0 = 05t ... 5 = 16t) of a combo text, and of a member thickness.
int Heibei_Column(std::string_view thickness_text);
int Heibei_Column(double thickness);

// Sets Heibei_Keisu for Shape_Name from the thickness combos CB_Tepp_Size of Input_F (or, on a
// completing pass, from Buzai_Thickness).
void Shape_KindCode();

void Reset_Heibei_State();

}  // namespace mrx6
