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
  // The part's development sizes, slot by slot: the block the part's set-up is filling.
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

// The correction values a shape hands on for the openings and the developments to read: W and H
// (Hosei_W, Hosei_H), the length's (Hosei_L), a flat plate's (Hosei_PlateW, Hosei_PlateH) and a straight
// duct's four faces (Hosei_Face 1-4). The development's size correction clears W, H and the length, makes
// the handing for the item's seam and calls the shape's function, which writes what the shape hands on.
struct Handed_Corrections {
  // The correction of section `sec`, group g, row r for the item's seam, as Size_Correction_Context.
  double (*value)(Hosei_Section sec, int g, int r);
  double &w, &h, &l;
  double &plate_w, &plate_h;
  std::array<double, 5>& face;

  // W and H from rows 1 and 2 of one group.
  void Pair(Hosei_Section sec, int g) const {
    w = value(sec, g, 1);
    h = value(sec, g, 2);
  }
  // A flat plate's W and H from rows 1 and 2 of its section.
  void Plate(Hosei_Section sec) const {
    plate_w = value(sec, 0, 1);
    plate_h = value(sec, 0, 2);
  }
};

// What a shape hands on of the correction (a function of the family's folder, or a shared one).
using Handed_Corrections_Fn = void (*)(const Handed_Corrections&);

}  // namespace mrx6
