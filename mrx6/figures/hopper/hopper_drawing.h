// The steps the hopper family's views share, between the plan, its side views and the radiused and
// two-plate hoppers. Header of the hopper folder only.
#pragma once
#include <vector>

#include "mrx6/figures/hopper/hopper_figure.h"

namespace mrx6 {

// A single-item sheet is being printed.
bool Hopper_Printed();

// The bend lines of the plan where a straight part meets the slope of a raised or lowered side: pen 1
// for the top side, pen 6 for the bottom side.
void Hopper_Bend_Lines(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1);
// The straight parts and the two sloped sides of a hopper made in two pieces, broken at the division
// line J between x = xa and x = xb: a 共板 joint leaves 18 and turns a flange on each side, any other 20.
void Hopper_Broken_Sides(const Hopper_Plan& p, double xa, double xb, double J, bool flanged);

// The height side of every hopper shape but 勾配_ﾎｯﾊﾟｰ, and the end and side views of 勾配_ﾎｯﾊﾟｰ, on the
// entry form beside the plan.
void Byouga_Hopper_Side(const Hopper_Sizes& s, const Hopper_Plan& p, const Hopper_Division& d,
                        const std::vector<Hopper_Yoko>& yoko);
void Byouga_KoubaiHopper_Side(const Hopper_Sizes& s, const Hopper_Plan& p, double b);

void Register_Hopper_R_Figures();

}  // namespace mrx6
