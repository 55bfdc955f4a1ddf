// What the size correction hands a shape family's own correction: the item's development sizes and the
// readings of the shop's correction settings. A family's descriptor names its correction as a plain
// function over this context (Family_Shape::size_correction); the development's size correction makes
// the context, reads the seam and the thickness class, and calls the function, so that the family's
// folder says which of its sizes grow by which values and the shared code keeps only what every family
// shares.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

// The sections of the correction settings. Closing plates and cut plates have a section of their own
// that no setting fills: they read 0.
enum class Hosei_Section : uint8_t { Straight, Box, Other, Hopper, Closing, Cut };

// The two rows of one group of a section: row 1 (the W value), row 2 (the H value).
struct Hosei_Rows {
  double a = 0, b = 0;
};

struct Size_Correction_Context {
  // The item's development sizes, slot by slot (Tenkai_Size).
  std::array<double, 70>& sizes;
  // The correction of section `sec`, group g (straight ducts 1-7, boxes 1-3; one group elsewhere), row r
  // (1 or 2), for the item's seam and thickness class.
  double (*value)(Hosei_Section sec, int g, int r);
  // Records the row-1 correction added to the item, which the developments that take it back read.
  void (*applied)(double a);

  Hosei_Rows Rows(Hosei_Section sec, int g = 0) const { return {value(sec, g, 1), value(sec, g, 2)}; }
};

// A family's size correction of one shape: grows the shape's sizes by the values it reads.
using Size_Correction_Fn = void (*)(const Size_Correction_Context&);

}  // namespace mrx6
