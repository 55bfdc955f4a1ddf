// The round (spiral-duct) developments (展開形状_Maru_M): the arc-division rule every round development
// divides its circumference by, the frame the round entries share (the sizes of the item, the division,
// the two halves of the end-cut curve and the shop's round-duct cut settings), and the segmented round
// elbow (丸ｴﾙﾎﾞ) in its seam arrangements.
//
// A round duct is developed by parallel lines: the circumference is divided into N equal arcs and the
// cut curve of a gore end is walked from division to division. Table A is the rising half of that curve
// (throat to heel), table B the falling half (heel to throat); their rows are the relative moves the
// layouts write. Every entry overwrites the whole frame before it lays anything out, so nothing of an
// earlier item reaches the next one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/round/branch_b_state.h"
#include "mrx6/development/round/branch_tables.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/reducing_elbow.h"
#include "mrx6/development/round/reducing_s_pipe.h"
#include "mrx6/development/round/wot.h"
#include "mrx6/development/round/wre.h"
#include "mrx6/development/round/wrtyb.h"
#include "mrx6/development/round/ty_pipes.h"

namespace mrx6 {

struct Size_View;

// One row of a cut table: the angle round the duct from the throat, the developed distance from the
// throat line and the rise of the cut curve there, and the move from the previous row.
struct Maru_CutRow {
  double Angle = 0;
  double Girth = 0;
  double Height = 0;
  double GirthStep = 0;
  double HeightStep = 0;
};

// The flange ring's sizes: inner, outer and bolt-circle diameter, divisions, bolt holes and their
// diameter, the radii, and the allowance c the outer cut edge lies outside Do (a sector's inner edge
// inside D).
struct Maru_Flange {
  double D = 0, Do = 0, Dp = 0, Nd = 0, Nh = 0, dh = 0;
  double r = 0, R = 0, rp = 0;
  double c = 0.5;
};

// The round S pipe's sizes as entered and the side lengths of its pieces (finished lengths, without seam
// allowances): the end pieces at the throat (t) and heel (h) side of their own bend, the middle piece M.
struct Maru_SKan_Sizes {
  double H = 0;             // offset between the axes of the two straight ends
  double L = 0;             // overall length along the end axes
  double L1 = 0, L2 = 0;    // pipe end to the axes' intersection at the first and at the second bend
  double L3 = 0;            // axial distance between the two intersections
  double X1 = 0, X2 = 0;    // the parts of L1 and L2 that the bends do not use
  double E1t = 0, E1h = 0, E2t = 0, E2h = 0, M = 0;
};

// The module data of the round developments, in one place with one reset.
struct Maru_Module {
  // The item's sizes as the round figure stores them.
  double D = 0;       // diameter
  double R1 = 0;      // throat bend radius; the heel lies at R1 + D
  double S1 = 0, S2 = 0;  // straight lengths at the first and the last end
  double P = 0;       // piece count (ﾋﾟｰｽ)
  double Theta = 0;   // bend angle
  double Alpha = 0;   // gore cut angle θ / (2·(P − 1))
  double Lt = 0, Lt2 = 0;  // half and whole throat length of a middle piece
  double Lh = 0, Lh2 = 0;  // half and whole heel length of a middle piece
  // The division and what follows from it.
  double N = 0;     // arcs of the circumference, a multiple of 4
  double n = 0;     // arcs of the half circumference: rows 1..n of the cut tables
  double N4 = 0;    // quarter count: the table row at 90°
  double G = 0;     // half girth π·D / 2
  double s = 0;     // girth of one arc
  double dPhi = 0;  // angle of one arc
  double Lc = 0, Lc2 = 0;  // half and whole centre-line length of a middle piece (the elbow only)
  // Rows 0..n, sized from the division of the item.
  std::vector<Maru_CutRow> Maru_CutTable_A, Maru_CutTable_B;
  // The settings as the entry copies them.
  double HS = 0, HW = 0;  // seam allowance on the lower and on the upper cut edge of a piece
  double US = 0, UW = 0;  // width of the seam strip on the left and on the right long edge
  double KW = 0;          // cut width of the item's plate thickness
  double Fixed8 = 0;      // the fixed length of the one-stroke layouts
  int16_t KP = 0;         // corner treatment of the seam strips: 1 V cut, 2 corner cut, other none
  double VW = 0, VH = 0;  // the strip V cut
  double CSW = 0, CWW = 0;  // corner-cut size of the left and of the right strip
  double CP = 0;            // 1.0: a V notch at the centre of every cut curve
  double CVW = 0, CVH = 0;  // that notch
  double RVW = 0, RVH = 0;  // the V cut of the R-pipe seam strips
  // The centre notch as the layout forms it at its start: the slope of the cut next to the middle of
  // the girth, the notch's half width and the rise of the slope over it.
  double Beta = 0, cw = 0, ch = 0;
  Maru_Flange FG;
  Maru_SKan_Sizes SK;
  Maru_IkeiErubo_Tables IE;
  Maru_IkeiSKan_Tables IS;
  // The branch fittings' values and intersection tables.
  Maru_Branch_Values BR;
  Maru_Kousa_Tables Kousa;
  // The branch fittings of joint pattern B.
  Maru2_State Maru2;
  // The reducer's inputs and tables.
  Maru_Rejyu RJ;
  // The breeches piece's tables.
  Maru_Wre WRE;
  // The two-branch reducer's state and cone tables.
  Maru_Wrtyb WRTYB;
  // The TY branch's bend and the H pipe's tables.
  Maru_TY_Values TY;
  Maru_HKan_Values HK;
  // The oval fittings' working values and tables.
  Maru_Oval OV;
};
extern Maru_Module Maru_M;

// The division count of the circumference of a round duct of diameter D: the 丸ダクト分割数 of the
// arc-division row of D's band, raised to a multiple of 4. A row with 0 or less cannot divide a circle:
// Tenkai_Error naming the row.
double Maru_BunkatuSu(const double& D);

// The round elbow's sizes, division, cut tables (cut angle α) and settings, as the entry forms them.
// A piece count outside 1-8 (rounded, halves to even) has no place in the part's areas or piece list:
// Tenkai_Error.
void Maru_Erubo_Frame(const Size_View& sizes);
// The division of the frame's D: N, n, the quarter count, G, the arc's girth and angle.
void Maru_Division();
// The seam allowances, cut width, the one-stroke run-out, the strips' and the centre notch's settings.
void Maru_Cut_Settings_Copy();
// Both cut tables for the cut angle gamma from the frame's D, n and dPhi.
void Maru_CutTables_Build(double gamma);
// The seam-strip settings of the round developments into the frame: the strips' widths, their corner
// treatment with its V-cut and corner-cut sizes, and the R-pipe strips' V cut.
void Maru_Strip_Settings_Copy();

// The development of the five 丸ｴﾙﾎﾞ shapes: the frame, the layout of the shape and its settings, the
// marking of its pieces. A shape and setting without a layout is a development error naming the setting.
void Tenkai_MaruErubo(const Size_View& sizes);

// The layouts; each reads the frame and writes every piece of the elbow into the current part.
void MaruErubo_UchiTunagi();
void MaruErubo_SotoTunagi();
void MaruErubo_YokoTunagi();
void MaruErubo_UchiSoto_A();
void MaruErubo_UchiSoto_B();

void Register_Tenkai_MaruErubo();

// The straight round pieces: 丸短管 (one end angled, the other optionally notched), 丸両角度短管 (both ends
// angled, the seam on the short or the long side) and the flange ring 丸FG (whole with its bolt holes, or
// in two or four sectors). A joint position or a division the layouts do not know is a development error
// naming it.
void Tenkai_MaruTankan(const Size_View& sizes);
void Tenkai_MaruRyoKakudoTankan(const Size_View& sizes);
void Tenkai_MaruFG(const Size_View& sizes);
void MaruFG_Ring();
void MaruFG_Bunkatu();
void Register_Tenkai_Maru_Straight();

// The round S pipe 丸S管 (each piece its own outline, the seam alternating between the two sides) and
// 丸S管_一筆書き (all pieces on one strip parted by shared cut strokes). A piece count other than 3, 5
// or 7 has no piece kinds: a development error naming it.
void Tenkai_MaruSKan(const Size_View& sizes);
void MaruSKan_UchiSoto();
void MaruSKan_Hitofude();
void Register_Tenkai_MaruSKan();

// The one-stroke layouts of the round elbow: one strip throat first (1A) or heel first (1B), or the same
// split at 180° into two half-girth plates (2A, 2B).
void MaruErubo_Hitofude_1A();
void MaruErubo_Hitofude_1B();
void MaruErubo_Hitofude_2A();
void MaruErubo_Hitofude_2B();

void Reset_Tenkai_Maru_State();

// The round T, Y and cross pipes of joint pattern A: the main pipe with its branch holes and each branch
// with its cut end, written into the one part the run opened.
void Tenkai_MaruTKan(const Size_View& sizes);
void Tenkai_MaruYKan(const Size_View& sizes);
void Tenkai_MaruCross(const Size_View& sizes);
void Register_Tenkai_Maru_Branches();

// The RT pipe of joint pattern A (main pipe with its hole, reducer, branch, outlet) and the round reducer
// 丸R管 (body in one or two sheets, and its end collars).
void Tenkai_MaruRTKan(const Size_View& sizes);
void Tenkai_MaruRKan(const Size_View& sizes);
void Register_Tenkai_MaruRKan();

// The TY pipe (main pipe, outlet, gore and foot of the upright bend), the RTY pipe (the RT pipe's main
// pipe, the TY branch, the reducer and its outlet) and the take-off collar with its hole plate, in joint
// pattern A; the H pipe (two parallel pipes, the pipe joining them and its branch). A seam strip below
// zero is a development error naming it; so are H-pipe pipes that do not meet (a pipe wider than the
// one it joins).
void Tenkai_MaruTYKan(const Size_View& sizes);
void Tenkai_MaruRTYKan(const Size_View& sizes);
void Tenkai_MaruPinky(const Size_View& sizes);
void Tenkai_MaruHKan(const Size_View& sizes);
void Register_Tenkai_Maru_TY();
void Register_Tenkai_MaruHKan();

}  // namespace mrx6
