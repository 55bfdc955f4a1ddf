// The straight plates: one plate of up to four faces side by side, drawn the same way for the straight ducts
// and the sloped short pipe, and the rib group across a plate that the straight ducts, the boxes and the
// plates share.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

struct Size_View;

struct Straight_Face {
  int16_t face = 0;  // the face whose openings the plate carries (1 W1, 2 W2, 3 H1, 4 H2)
  int16_t slot = 0;  // the size slot of its width
  const char* seam = "";  // seam kind of its connection edges
};
struct Straight_Plate {
  int16_t count = 0;  // faces on the plate
  std::array<Straight_Face, 4> faces{};
  const char* left_seam = "";
  const char* right_seam = "";
  bool left_double = false;  // the plate's first face stands the double (true) or single seam allowance in
};

// Outline (openings, start at the end-1 joint line, left seam up, end-2 connection edges, right seam down,
// end-1 connection edges), inner shape and rib group of the plate, `length` long between its joint lines;
// its ribs are spaced over ribLength; the openings of its faces when asked. Its faces are as wide as the
// part's sizes of their slots.
void Straight_Plate_Draw(const Size_View& sizes, const Straight_Plate& plate, double length, double ribLength, bool openings);

// The rib group of one plate of the given width, ribs across a plate length (none when the item has no
// ribs or the length gives no station), the plate's first face at x0.
void Rib_Line_Tyokkan(double width, double length, double x0);

}  // namespace mrx6
