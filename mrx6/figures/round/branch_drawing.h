// The small drawing steps of the round branch sketches, on model points: lines, points along a branch and
// square to it, dimension lines with one box (in picture units, or in model units along a leaning branch) and
// text dimensions. Header only, for the sketches' own files.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/branch_views.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "platform/text/vb_number.h"

namespace mrx6::branch_drawing {

using Pt = Round_Pt;

inline void Line(Pt a, Pt b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }
// p moved `length` along the direction `angle`, and square to it (towards (−sin, cos)).
inline Pt Along(Pt p, double length, double angle) {
  return {p.x + Mul_Cos(length, angle), p.y + Mul_Sin(length, angle)};
}
inline Pt Across(Pt p, double length, double angle) {
  return {p.x - Mul_Sin(length, angle), p.y + Mul_Cos(length, angle)};
}
// The box of a size on its dimension line, offset and distance in picture units; printed, its value.
inline void Dim(int sym, Pt a, Pt b, double angle, double offset, double distance, int16_t sign = 0) {
  Pic_DimPairFix(Size_Box(sym), 0, a.x, a.y, b.x, b.y, sign, angle, offset, distance);
}
// The same with offset and distance in model units.
inline void Scaled_Dim(int sym, Pt a, Pt b, double angle, double offset, double distance) {
  Pic_DimPair(Size_Box(sym), 0, a.x, a.y, b.x, b.y, 0, angle, offset, distance);
}
inline void Text_Dim(Pt a, Pt b, double angle, double offset, double distance, const std::string& text) {
  Pic_DimTextFix(a.x, a.y, b.x, b.y, angle, offset, distance, text);
}
// A length written as its whole part.
inline std::string Whole(double v) { return vb::CStr(vb::Int(v)); }

}  // namespace mrx6::branch_drawing
