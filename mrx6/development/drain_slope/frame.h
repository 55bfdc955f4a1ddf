// What the developments of the drains, the sloped elbows, the sloped hopper, the sloped S pipe and the
// angle hopper share: one block of working state with one reset, the start every entry makes, the ear-off
// rule of the short straights beside a joint, the sheet area of a profile plate and the seamed strip that
// wraps a plate's wall.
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

namespace mrx6 {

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
void Dev4_Start(bool ends_swapped = false);

// The ear-off rule for a connection end (1 or 2) that keeps a straight E beyond its joint straight: only
// for 0 < E < 10, the ears of a seam without ears in the settings are dropped, and those of a seam with ears
// only at a 共板 end whose straight beyond its flange margin is under 10.
void Dev4_Mimi_Off(int end, double E);

// The sheet area of a profile plate, m²: the polygon of its edge increments (arcs as chords, at most 20),
// and a circular segment of the outline (radius, centre angle, chord), rounded to five decimals.
double Dev4_Polygon_Area(std::span<const std::pair<double, double>> increments);
double Dev4_Segment_Area(double radius, double angle, double chord_dx, double chord_dy);

// ---- The seamed strip: a wrap plate whose long sides follow a developed wall from connection end 1 to
// end 2 as straight segments, both sides seamed, a connection edge across each end.

struct Strip_Segment {
  double Length = 0;
  std::string Cut_A;  // at its end-1 side
  std::string Cut_B;  // at its end-2 side
};

struct Strip_End {
  int16_t End = 0;     // connection-end number
  double Width = 0;    // the edge's length across the strip
  double Tyoku = 0;    // the joint straight beyond the edge (its box of inner-shape lines and its area)
  std::string Cut1, Cut2;  // corner cuts at the edge's start and end
  bool Inner = false;  // the corners may be inner seams: Setu_Edge_Uchi with the two flags
  int16_t Inner1 = 0, Inner2 = 0;
  std::string Corner_Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ";  // the seam kind of its corners
};

// Where the fold lines across the strip go: after the first segment when there are more, or after
// every segment but the last.
enum class Strip_Folds : uint8_t { After_First, After_Each };

struct Strip_Plate {
  int16_t Plate = 0;  // its number: the sheet area goes to Kind_Now[8 + Plate]
  std::vector<Strip_Segment> Segments;  // from end 1
  std::string Seam;  // the seam kind of the long sides
  Strip_End End1, End2;
  bool Plain_First = false;  // the first segment's sides without seam (its ear dropped)
  Strip_Folds Folds = Strip_Folds::After_First;
  std::vector<Kaikou_Rec> Openings;  // cut before the start entry, X and Y from the strip's net corner
  double Offset_X = 0;  // the x of the net corner, where the inner-shape lines start
};

// Writes the strip into the open part: 99, its openings, (4, 0, 0), the left side up, end 2, the right
// side down, end 1, 253; the inner-shape lines of the net strip with the fold lines and the joint boxes,
// 254; empty rib and fold groups; and its area, the developed length times the width of end 1 plus the
// joint strips. Returns the developed length.
double Strip_Write(const Strip_Plate& strip);

void Reset_Dev4_State();

}  // namespace mrx6
