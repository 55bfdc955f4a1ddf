// For tests of the sheet windows: whether a figure drawn in XOR (a dragged part's outline, a selection,
// a rubber band) still shows on a picture.
#pragma once
#include <cstddef>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/picture/picture.h"

namespace nest::testing {

// Follows each line (and box outline) of a picture since it was last cleared (a filled box drawn over
// it in copy mode) as a pixel would: drawn in copy mode it takes the pen's colour, in XOR mode its colour
// is XORed with the pen's. An XOR figure shows where a line ends up neither black nor the colour it was
// last drawn with in copy mode: an outline drawn once, or drawn over a part, and not drawn again. A
// selection drawn in copy mode and taken away in XOR ends black, so it does not count.
inline bool XorFigureShowing(const vb::Picture& picture) {
  const std::vector<vb::DrawOp>& ops = picture.DisplayList();
  std::size_t start = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const auto* box = std::get_if<vb::BoxOp>(&ops[i].op);
    if (box != nullptr && box->filled && ops[i].state.DrawMode != vb::vbXorPen) start = i + 1;
  }
  struct Pixel {
    vb::Color now = 0, copied = 0;
  };
  std::map<std::tuple<double, double, double, double>, Pixel> lines;
  for (std::size_t i = start; i < ops.size(); ++i) {
    std::tuple<double, double, double, double> at;
    vb::Color colour = 0;
    if (const auto* line = std::get_if<vb::LineOp>(&ops[i].op)) {
      at = {line->x1, line->y1, line->x2, line->y2};
      colour = line->color;
    } else if (const auto* box = std::get_if<vb::BoxOp>(&ops[i].op); box != nullptr && !box->filled) {
      at = {box->x1, box->y1, box->x2, box->y2};
      colour = box->color;
    } else {
      continue;
    }
    Pixel& p = lines[at];
    if (ops[i].state.DrawMode == vb::vbXorPen) {
      p.now ^= colour;
    } else {
      p.now = p.copied = colour;
    }
  }
  for (const auto& [at, p] : lines) {
    if (p.now != 0 && p.now != p.copied) return true;
  }
  return false;
}

}  // namespace nest::testing
