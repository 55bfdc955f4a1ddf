// What the developments of the drains, the sloped elbows, the sloped hopper, the sloped S pipe and the
// angle hopper share: one block of working state with one reset, the start every entry makes, the ear-off
// rule of the short straights beside a joint and the sheet area of a profile plate; their wrap strips are
// the shared seamed strip (core/strips.h).
//
// Each item is one part: the entry writes all its plates into the part the run has opened, each framed by
// its own 99 and 253, ends the outline with 254 after its last plate and calls its marking builder. The
// entry's start clears the whole block, so a development never sees what the item before it left.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/strips.h"

namespace mrx6 {

struct Size_View;

struct Dev4_State {
  // Cut kinds at the start (even index) and the end (odd index) of the seam edges of the plate being
  // built, a pair per seam edge or arc; 12-17 serve only the drain side plates.
  std::array<std::string, 18> Edge_Cut4{};
  // The end cut of single seams ("ハゼ勾配カット" with ears, else "ハゼ直角カット"), of double seams, and of
  // the drains' double seams, where a half ear (ミミ半分) counts as an ear.
  std::string HazeCut_S, HazeCut_W, HazeCut_W23;
  // Straight (直寸法) and number of the piece's first and second connection end.
  double Tyoku_A = 0, Tyoku_B = 0;
  int16_t SetuNo_A = 0, SetuNo_B = 0;
  // The straights of ends 1 and 2 beyond their flange margins, and their joint methods.
  double Tyoku_Net1 = 0, Tyoku_Net2 = 0;
  std::string Setu_Kind1, Setu_Kind2;
  int16_t Piece_Loop = 0;
  // Corner angles and corner cuts handed to the next connection edge.
  double SetuAng_1 = 0, SetuAng_2 = 0;
  std::string SetuCut_1, SetuCut_2;
  // Working copies of the development sizes.
  double Wk_W1 = 0, Wk_H1 = 0, Wk_W2 = 0, Wk_H2 = 0, Wk_F1 = 0, Wk_F2 = 0, Wk_F3 = 0;
  double Wk_L1 = 0, Wk_L2 = 0, Wk_L3 = 0, Wk_L4 = 0;
  double Wk_R1 = 0, Wk_R2 = 0, Wk_R3 = 0, Wk_R4 = 0, Wk_R5 = 0;
  double Wk_C1 = 0, Wk_C2 = 0, Wk_C3 = 0, Wk_C4 = 0, Wk_S1 = 0, Wk_S2 = 0;
  // By connection end 1 and 2 (element 0 unused): -1 where the ear of the single (S) or double (W)
  // seams is dropped at that end, because the straight beside the joint is too short to carry it.
  std::array<int16_t, 3> Mimi_Off_S{}, Mimi_Off_W{};
};
extern Dev4_State Dev4;

// All 18 cut kinds empty: a seam edge the plate does not set has no cut.
void Edge_CutKind_Clear4();

// The start of an entry: the part set-up, the block cleared, the working copies of the sizes, the
// straights and numbers of the ends (ends_swapped: the piece's first end is connection end 2), their net
// straights and joint methods.
void Dev4_Start(const Size_View& s, bool ends_swapped = false);

// The ear-off rule for a connection end (1 or 2) that keeps a straight E beyond its joint straight: only
// for 0 < E < 10, the ears of a seam without ears in the settings are dropped, and those of a seam with ears
// only at a 共板 end whose straight beyond its flange margin is under 10.
void Dev4_Mimi_Off(int end, double E);

// The sheet area of a profile plate, m²: the polygon of its edge increments (arcs as chords, at most 20),
// and a circular segment of the outline (radius, centre angle, chord), rounded to five decimals.
double Dev4_Polygon_Area(std::span<const std::pair<double, double>> increments);
double Dev4_Segment_Area(double radius, double angle, double chord_dx, double chord_dy);

void Reset_Dev4_State();

}  // namespace mrx6
