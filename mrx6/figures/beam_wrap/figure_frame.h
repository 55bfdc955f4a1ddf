// The run shared by the S-pipe, beam-wrap and U-pipe sketches: one routine takes a shape's plan (its
// slot table, extents, screen offsets, offset band, drawing, largest sizes, ends and faces) and walks the
// steps every such sketch takes in the same order, so that a shape supplies only what is its own.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The dimension-line offset U and the text offset S of a run.
struct Wrap_Offsets {
  double U = 0, S = 0;
};
// U and S by the governing size: the first band whose bound is not exceeded (550, the shape's third
// bound, 1200, above).
Wrap_Offsets Wrap_Offsets_For(float scale_base, double third_bound);

struct Wrap_Figure_Plan {
  std::span<const int16_t> slots;  // the size block's slot of each value
  std::vector<double> values;      // the values, in slot-table order
  std::vector<double> extents;     // the governing extents of the scale
  double dx = 0, dy = 0;           // the screen origin from the figure base
  double third_bound = 750;        // the third bound of the offset bands
  std::function<void(const Wrap_Offsets&)> draw;  // dimensions, outline, ends and second view
  bool seam_hint = false;          // the item is too short for the chosen seam
  std::vector<double> largest;     // the widths and heights of the largest side
  std::vector<std::pair<double, double>> legs;  // W and H per leg
  std::vector<std::pair<double, double>> ends;  // W and H per connection end
  std::function<double()> area;    // the sum of the faces, square metres
  int16_t bunkatu_enable = 0, yokoho_enable = 0, tateho_enable = 0;
};

// One run of a sketch by its plan. The area label changes only after an option change or on the entry
// form's completing rerun. Returns the plan's sizes, for the item. The sizes a check hands such a sketch
// are stored into the item before it runs (Register_Kept_Figure): the sketch's scale reads them.
Figure_Worked Wrap_Figure(const Wrap_Figure_Plan& plan);
// What a run works out from the plan's sizes alone, without drawing, and takes first: the plan's sizes
// for the item (returned), the seam-check hint, the largest sizes and the enables. A stored item's load takes it before the
// completion, and draws the item once, after its options.
Figure_Worked Wrap_Figure_Sizes(const Wrap_Figure_Plan& plan);

// The whole length beside the lengths, when the L1, L2 and L3 boxes all hold a length.
void Wrap_Whole_Length_Text(double L, double U);

}  // namespace mrx6
