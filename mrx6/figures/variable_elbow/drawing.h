// The drawing steps of the variable elbow's sketch, shared by the two files that draw it: the
// dimensions, entry boxes and texts (variable_elbow/variable_elbow_figure.cpp) and the outline, division,
// reinforcement and elevation view (variable_elbow/outline.cpp). Only these two files include it.
#pragma once
#include <cstdint>
#include <string_view>

#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"

namespace mrx6 {

// The dimension lines, entry boxes and label texts of the shape, per side.
void KhenEru_Dimensions(std::string_view shape, const KhenEru_Sizes& s, const KhenEru_Geometry& g, bool printed);
// The undivided outline, and the lines from the end faces to the middle of the outer wall that show a
// top or bottom offset.
void KhenEru_Outline(const KhenEru_Sizes& s, const KhenEru_Geometry& g);
void KhenEru_Transition(const KhenEru_Geometry& g);
// The two-piece outline of a divided elbow with its joint mark, width text and piece numbers.
void KhenEru_Division_Outline(const KhenEru_Sizes& s, const KhenEru_Geometry& g, const KhenEru_Division& d);
// Horizontal and vertical reinforcements: marks, lists and lengths.
void KhenEru_Draw_Yoko(const KhenEru_Sizes& s, const KhenEru_Geometry& g);
void KhenEru_Draw_Tate(const KhenEru_Sizes& s, const KhenEru_Geometry& g);
// The view of the heights beside the plan (entry form only).
void KhenEru_Draw_Elevation(const KhenEru_Sizes& s, const KhenEru_Geometry& g);

}  // namespace mrx6
