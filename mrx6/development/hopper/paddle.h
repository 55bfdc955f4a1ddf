// The end-plate strip (ツマ板) of "ﾊｺﾞｲﾀ" and "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ": one long strip that wraps three walls of the
// item, bent at every junction: side 1 (straight part S1 next to connection end 1, the taper or step,
// straight part S2), the crossing part that closes the far end, and side 2 (S2, taper, S1). Both short ends
// of the strip lie at connection end 1. In the flat pattern y runs along the strip and x across it; the
// contour is drawn clockwise from the bottom-left corner: the first long edge upward over the pieces E1-E7,
// connection end 1 of side 2 across the top, the second long edge downward over E8-E14, connection end 1
// of side 1 across the bottom:
//
//   E1 / E14  side 1, S1          E5 / E10  side 2, S2
//   E2 / E13  side 1, taper/step  E6 / E9   side 2, taper/step
//   E3 / E12  side 1, S2          E7 / E8   side 2, S1
//   E4 / E11  crossing part
//
// Each piece Ek takes the cut pair TumaCutk_Sta / TumaCutk_End (core/plate_state.h) at its start and
// end in drawing order. A side tapers when slot 28 + slot 29 < slot 12 and has a sideways step of
// |slot 8| (side 1) or |slot 9| (side 2) when the sum equals slot 12. A sum above slot 12 leaves the strip
// without its slanted parts: it cannot close, and the development stops there.
//
// The hopper development calls one of the strip routines by the end-plate split type and closes nothing
// after them: each routine ends its own contours (253).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

struct Size_View;

// The fourteen arguments every strip routine takes, as the hopper development fills them: the slanted
// lengths of side 1 and side 2, the true lengths of their slanted edges on the first (A) and second (B)
// long edge, the straight parts S1 and S2, the taper length (worked out again by the routine), the
// straight lengths of connection ends 1 and 2, the end numbers, and the correction added to slot 2 for the
// length of the crossing part (negative).
struct Hagoita_Args {
  double Slope1 = 0, Slope2 = 0;
  double Edge1A = 0, Edge1B = 0, Edge2A = 0, Edge2B = 0;
  double Tyoku1 = 0, Tyoku2 = 0;
  double TaperLen = 0;
  double SetuTyoku1 = 0, SetuTyoku2 = 0;
  int16_t SetuNo1 = 1, SetuNo2 = 2;
  double MageHosei = 0;
  // The length of the crossing part along the strip.
  double L2(const Size_View& s) const;
};

// Chooses the cut kinds of E1-E14 from the straight parts, the offsets and flares (slots 8, 9, 52, 53),
// slot 29, the ear setting, the split type and the straight parts drawn without seam. A pair whose rule
// does not apply is left as it was (the callers clear them first, so it stays empty).
void TumaHaze_Hagoita(const Size_View& s, double Tyoku1, double Tyoku2, Tuma_Cuts& cuts);

// The strip in one piece: one closed contour with its fold lines, rib lines, openings and its area in
// plate 3.
void TumaIta_Hagoita_1Mai(const Size_View& s, const Hagoita_Args& args);

// ---- Steps the split strips share with the one-piece strip.

// How the sides run: a taper (slot 28 + slot 29 < slot 12) or a sideways step (the sum equals slot 12).
enum class Hagoita_Case { Taper, Step };
Hagoita_Case Hagoita_Case_Now(const Size_View& s);
// Refuses a strip whose straights overrun the item (slot 28 + slot 29 > slot 12: its sides could not be
// drawn and the strip would not close) or whose rib points overrun their tables; then clears and chooses
// the cut kinds, works out the taper length again and the slope angles Hop_Ang1 and Hop_Ang2.
void Hagoita_Prepare(const Size_View& s, Hagoita_Args& a);
// The corner angles Edge_Angle1 / Edge_Angle2 of piece k (1-14): 180 less the lean of the slanted part
// where the clockwise contour turns outward, 180 elsewhere.
void Hagoita_Angles(const Size_View& s, int k, const Hagoita_Args& a);
// Piece k (1-14) of the strip with its corner angles, as the one-piece strip draws it; cutSta / cutEnd,
// when given, take the place of the chosen pair (a split strip cuts its pieces otherwise at the cuts).
void Hagoita_Piece(const Size_View& s, int k, const Hagoita_Args& a, const std::string* cutSta = nullptr,
                   const std::string* cutEnd = nullptr);
// The corner cuts of connection end 1 at the bottom (side 1) and at the top (side 2) into SetuCut_B: the
// cuts of the pieces that meet the end; with straights drawn without seam square at both corners.
void Hagoita_Bottom_Cuts(const Hagoita_Args& a);
void Hagoita_Top_Cuts(const Hagoita_Args& a);
// Connection end 1 of side 2 across the top (left to right) and of side 1 across the bottom (right to
// left), with their corner angles and cuts.
void Hagoita_Top_Edge(const Size_View& s, const Hagoita_Args& a);
void Hagoita_Bottom_Edge(const Size_View& s, const Hagoita_Args& a);
// Places the openings of `face` (3 side 1, 5 the crossing part, 4 side 2) into Kaikou_PosTable: ofs is
// added along the strip, haze across it. Stops at the first empty opening.
void Hagoita_Face_Place(const Size_View& s, int16_t face, double ofs, double haze, const Hagoita_Args& a);
// The fold lines of side 1 from the pen on its first long edge: the bends at S1 and S3 on a straight side
// with an offset F8, one crossing on a straight side without, the taper's slope with its folds otherwise;
// the pen ends where it started.
void Hagoita_Side1_Folds(const Hagoita_Args& a, bool taper, double f8, double t1, double t2, double s1, double s3,
                         double s52, double s53);
// The inner-shape runs of the sides: side 1 up to its S2 end, side 2 up from its S2 end to connection end
// 1, the moves round the end-1 joint allowance at the top, side 2 and side 1 back down.
void Hagoita_Kei_Side1_Up(const Size_View& s, const Hagoita_Args& a);
void Hagoita_Kei_Side2_Up(const Size_View& s, const Hagoita_Args& a);
void Hagoita_Kei_Top_Joint(const Size_View& s, const Hagoita_Args& a);
void Hagoita_Kei_Side2_Down(const Size_View& s, const Hagoita_Args& a);
void Hagoita_Kei_Side1_Down(const Size_View& s, const Hagoita_Args& a);
// The bottom end line and the moves round the bottom joint allowance.
void Hagoita_Kei_Bottom(const Size_View& s, const Hagoita_Args& a);
// Rib lines of side 1 from the hopper development's plate-1 points; of side 2 from its plate-2 points
// turned round into HopRibRev_Pt1 / HopRibRev_Pt2 (reverse order, measured from the crossing part).
void Hagoita_Ribs_Side1();
// `count` rib lines at the 300 pitch across the crossing part, `width` wide, zigzagging from its first
// edge: the pen reaches the first line by (dx, dy) and each next one 300 along, and the lines run across
// by +width, -width, ... in turn. Nothing for a count of 0 or less.
void Hagoita_Rib_Run(int count, double dx, double dy, double width);
void Hagoita_Ribs_Side2(const Size_View& s, const Hagoita_Args& a);
// Rib lines of the whole crossing part at the 300 pitch: Int(slot 2 / 300 + 0.9) - 1 on the uncorrected
// slot 2.
int16_t Hagoita_Cross_RibCount(const Size_View& s);
// The length along the strip of the taper or step of side 1 and of side 2.
double Hagoita_D1(const Size_View& s, const Hagoita_Args& a);
double Hagoita_D2(const Size_View& s, const Hagoita_Args& a);
// Polygon_Area of the edge increments (dx, dy) in m².
double Hagoita_Area(const std::vector<std::pair<double, double>>& steps);
// The end of the side-1 piece of a strip cut into pieces: the rib and fold lists (side 1's rib lines from
// x1 across the strip when the plate carries ribs), then plate 3's area, the net side with its end-1
// joint strip and the joining seam at the cut, and the outline closed.
void Hagoita_Side1_Piece_Close(const Size_View& s, const Hagoita_Args& a, double x1, double t1, double t2, double s1, double s3,
                               double s52, double s53);

}  // namespace mrx6
