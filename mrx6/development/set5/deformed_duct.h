// The deformed short duct 変形短管: a short duct W1 × H1 whose one H1-wide wall steps out by F1 round an
// obstacle: from end 1 a straight C1, a transition C2 (a slant, or a square step whose inner corner may
// be rounded with R1), the offset part W2, a transition C3 (slant or step, R2) and a straight C4. One part:
// the two W1-wide plates with the stepped outline, the flat H1-wide wall, and the stepped wall as one
// strip folded at every corner of the step, in one, two or three pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// What the plates share, worked out from the item's sizes at the start of the entry (the body length,
// the developed straights and rises, the fillet radii stand in Dev5.Len[1], Seg[1-4] and Rad[1-2]).
struct HenkeiTankan_Values {
  double rest1 = 0, step1 = 0, rest2 = 0, step2 = 0;
  double slant1 = 0, ang1 = 0, slant2 = 0, ang2 = 0;
  double arc1 = 0, arc2 = 0;
  // The stepped wall's segments from end 1 (elements 1 to N), the cut at the end-1 and the end-2 side of
  // each, their total; J1 the last segment before the offset part, J2 the offset part.
  std::array<double, 6> SegLen{};
  std::array<std::string, 6> SegCutLo, SegCutHi;
  int16_t N = 0, J1 = 0, J2 = 0;
  double Total = 0;
  // The lengths left unseamed at the joints of a divided wall: along single and double joint seams, and
  // on the long edges beside them.
  double NukiS = 0, NukiW = 0, KaihiS = 0, KaihiW = 0;
};

// The values of the item in Dev5 (its sizes and straight lengths copied); also sets the cut kinds of
// the stepped outline.
HenkeiTankan_Values HenkeiTankan_Prepare();

void Tenkai_HenkeiTankan(const Size_View& sizes);

}  // namespace mrx6
