// The sloped S pipe 勾配_S管_R: a rectangular duct through two opposite bends whose top and bottom fall
// between the ends and whose top may be raised along one wall. In plan each side wall is a chain of
// segments (the straights beside the joints, the arcs, the tangent between them): wall A, the outside of
// bend 1, becomes the outer wrap plate, wall B the inner one. The top and bottom plates are laid flat by
// triangles between the two walls with their true lengths and their arcs rebuilt through the flat points;
// a bottom that does not fall is drawn in plan. One part: top (1), bottom (2), outer (3) and inner (4)
// wrap plates, then the item's marking.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "mrx6/development/drain_slope/slope_plate.h"

namespace mrx6 {

struct Size_View;

enum class SKan_Seg { Start, E1, Arc1, Tangent, Arc2, E2 };

// One segment of a wall in plan, and where the sloped plate lays it.
struct SKan_Wall_Rec {
  SKan_Seg kind = SKan_Seg::Start;
  double dx = 0, dy = 0, chord = 0, angle = 0, arc_length = 0, radius = 0, x = 0, y = 0, length = 0, running = 0;
  double drop = 0, height = 0, diagonal = 0;
  // Developed: the end point, the chord from the point before, the true chord and diagonal, the rebuilt
  // arc (radius, centre angle, length) and its centre from where the outline enters it.
  double X = 0, Y = 0, dX = 0, dY = 0, true_chord = 0, true_diagonal = 0, r = 0, a = 0, l = 0, gx = 0, gy = 0;
};

// What the entry works out from the item (mm, degrees).
struct Koubai_SKan {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0, UP = 0, Top = 0, Bot = 0;
  double T1 = 0, T2 = 0, E1 = 0, E2 = 0, Lm = 0;
  double rA1 = 0, rA2 = 0, rB1 = 0, rB2 = 0;
  double aA1 = 0, aA2 = 0, aB1 = 0, aB2 = 0, lA1 = 0, lA2 = 0, lB1 = 0, lB2 = 0;
  double cxA1 = 0, cyA1 = 0, cxA2 = 0, cyA2 = 0, cxB1 = 0, cyB1 = 0, cxB2 = 0, cyB2 = 0;
  double tA = 0, txA = 0, tyA = 0, tB = 0, txB = 0, tyB = 0;
  double gA1 = 0, gB2 = 0;  // the radii of the plan arcs of the flat bottom plate
  double LA = 0, LB = 0;
  double A1w = 0, A2w = 0, hA1 = 0, hA2 = 0, hB1 = 0, hB2 = 0;
  int raised = 0;  // the wall UP raises: 0 none, 1 wall A, 2 wall B
  std::vector<SKan_Wall_Rec> A, B;  // element 0 unused; record 1 is the start point
  double theta = 0;                 // the developed end-2 edge of the last sloped plate
  std::array<Slope_Plate, 3> Plates{};
};

// The entry's values after its start: straights, radii, both walls solved, path lengths, wall tables, top
// widths and wrap heights. A wall that neither solver can bend is a development error naming its plate.
Koubai_SKan Koubai_SKan_Values(const Size_View& z);
// The cut kinds of a top or bottom plate into Edge_Cut4, and its four end-corner cuts (q1 … q4).
std::array<std::string, 5> KoubaiSKan_CutKind(double E1, double E2, double R1, double R3, double offset);
// The sloped plate k (1 top, 2 bottom) with its offset, laid by triangles; the flat bottom plate.
void KoubaiSKan_Ita(Koubai_SKan& s, double offset, int16_t k, const std::array<std::string, 5>& q);
void KoubaiSKan_HiraIta(Koubai_SKan& s, const std::array<std::string, 5>& q);

void Tenkai_KoubaiSKan(const Size_View& sizes, int16_t& flag);
void Register_Tenkai_KoubaiSKan();

}  // namespace mrx6
