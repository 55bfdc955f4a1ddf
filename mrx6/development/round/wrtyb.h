// The two-branch reducer 丸WRTYB管: a concentric cone from W1 down to W2 over the axial length L, with up
// to two round branch pipes standing out of its side (W3 on generator 0, W4 on the opposite generator)
// and a straight collar at either end. The cone is developed by the round unit's cone routine; the
// branch pipes' saddles and the openings in the cone must be the same curves or nothing seats.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "mrx6/development/round/cone.h"

namespace mrx6 {

struct Size_View;

// One generator of a branch where it meets the cone, found in space: across the branch from its W1-side
// generator (u) and square to the plane of the axes (w, signed), the rest of the diameter (v), how far
// along the branch axis the cone is met from the opening's start (s), the point's axial distance from the
// start (a) and its place on the cone (plan angle phi from the branch's generator, cone radius R); the
// pipe's generator length there (g); the steps from the row before.
struct Wrtyb_Saddle_Row {
  double u = 0, w = 0, v = 0, s = 0, a = 0, phi = 0, R = 0, g = 0;
  double da = 0, dw = 0, len = 0;
};
using Wrtyb_Pipe_Row = std::array<double, 9>;
using Wrtyb_Hole_Row = std::array<double, 5>;
using Wrtyb_Place_Row = std::array<double, 7>;

// The working state of one development, rebuilt on every run; it lives in the round unit's frame
// (Maru_M.WRTYB) and is reset with it.
struct Maru_Wrtyb {
  // Inputs (the item's development sizes).
  double Maru_W1 = 0, Maru_W2 = 0, Maru_W3 = 0, Maru_W4 = 0;
  double Maru_Sita1 = 0, Maru_Sita2 = 0;  // the branches' angles to the cone axis
  double Maru_L1 = 0, Maru_L2 = 0, Maru_Taper = 0;
  double Maru_R1 = 0;  // 主管板取り: 1 one sheet, 2 two sheets
  double Maru_Collar1 = 0, Maru_Collar2 = 0;
  double Maru_Pos3 = 0, Maru_Pos4 = 0, Maru_Open3 = 0, Maru_Open4 = 0, Maru_Rest3 = 0, Maru_Rest4 = 0;
  double Maru_F1 = 0, Maru_F2 = 0, Maru_F3 = 0, Maru_F4 = 0;
  // Division.
  int Maru_DivHalf = 0, Maru_DivQuarter = 0;  // H and Q
  double Maru_HalfCirc1 = 0, Maru_HalfCirc2 = 0, Maru_HalfCirc3 = 0, Maru_HalfCirc4 = 0;
  double Maru_Pitch1 = 0, Maru_Pitch2 = 0, Maru_Pitch3 = 0, Maru_Pitch4 = 0;
  double Maru_StepAng = 0;
  double Maru_Rad1 = 0, Maru_Rad2 = 0, Maru_Rad3 = 0, Maru_Rad4 = 0;
  double Maru_OffsX = 0, Maru_OffsY = 0;
  // Allowances.
  int16_t Maru_HazeForm = 1;
  double Maru_SeamC1 = 0, Maru_SeamE1 = 0, Maru_SeamE2 = 0, Maru_SeamC2 = 0;
  double Maru_SideS = 0, Maru_SideW = 0, Maru_SeamOut = 0;
  double Maru_Clear3 = 0, Maru_Clear4 = 0;  // half the opening clearance of each branch, or 0
  // Cut settings.
  int16_t Maru_CutPattern = 0;
  double Maru_VCutW = 0, Maru_VCutH = 0, Maru_CornerCutS = 0, Maru_CornerCutW = 0;
  int16_t Maru_RCutSU = 0, Maru_RCutSL = 0, Maru_RCutWU = 0, Maru_RCutWL = 0;
  double Maru_RVCutW = 0, Maru_RVCutH = 0;
  int16_t Maru_SizeClass = 1;
  double Maru_RCornerSU = 0, Maru_RCornerSL = 0, Maru_RCornerWU = 0, Maru_RCornerWL = 0;
  int16_t Marking = 0;  // 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定
  // The cone's own tables.
  Maru_Cone_Tables Cone;
  // The branch tables, rows 0..H: the saddles with the pipe's radius and with the opening's, the pipes'
  // developments, the openings in the cone's development (local to the branch's generator: x across,
  // y up the slant from the W1 edge), and the W4 opening placed on the left and the right end line.
  std::vector<Wrtyb_Saddle_Row> Maru_Br3, Maru_Br4, Maru_Br3H, Maru_Br4H;
  std::vector<Wrtyb_Pipe_Row> Maru_Pipe3, Maru_Pipe4;
  std::vector<Wrtyb_Hole_Row> Maru_Hole3, Maru_Hole4;
  std::vector<Wrtyb_Place_Row> Maru_Hole4L, Maru_Hole4R;
  double Maru_RadAt3 = 0, Maru_RadAt4 = 0, Maru_PipeX = 0, Maru_Hole4AngR = 0;
  Cone_Pt Maru_Hole4StartL, Maru_Hole4StartR;
  std::array<Cone_Pt, 2> Maru_Cross4L{}, Maru_Cross4R{};
  // The end lines round the W4 half openings, from the W1 corner up: lower 1, lower 2, upper 1, upper 2;
  // and lower 1, upper 2 shortened by the corner cuts.
  std::array<Cone_Pt, 4> Maru_End4L{}, Maru_End4R{};
  std::array<Cone_Pt, 2> Maru_End4LCut{}, Maru_End4RCut{};
  // Areas.
  int16_t Maru_AreaCount = 0;
  double Maru_Area = 0;
};

// The sizes, settings and derived values of the item, then the cone tables. 主管板取り other than 1 and
// 2 leaves no sheet to lay the cone on: a development error; so is a negative strip or allowance, and a
// division the arc settings cannot give (Maru_BunkatuSu).
void MaruWrtyb_State(const Size_View& sizes);
// The branch tables of every branch that is there (diameter above 0), the W4 opening on both end lines
// and the end lines round it. A branch that does not meet the cone is a development error.
void MaruWrtyb_Branch_Tables();
// The cone as one sheet into the part's streams, its area into the part's first area entry.
void Tenkai_MaruWRTYB_1Mai();
// The cone as two half sheets, cut along the generators through the branch axes: the left half with the
// strips 内ﾊｾﾞｼﾛ_S on both its end lines, the right half with 内ﾊｾﾞｼﾛ_W; their areas into the part's first
// two area entries.
void Tenkai_MaruWRTYB_2Mai();
// The collars at the W2 and the W1 end and the branch pipes, each a band wrapped round its cylinder with
// the strips at its ends; each area into the part's next area entry.
void MaruWrtyb_Collar2();
void MaruWrtyb_Collar1();
void MaruWrtyb_Pipe(int branch);
// The whole fitting into the current part: the cone in one or two sheets, the collars and pipes that
// are there, their areas, the layout of the development window and the marking texts.
void Tenkai_MaruWRTYB(const Size_View& sizes);
void Register_Tenkai_MaruWRTYB();
// The cone routine's inputs from the state.
Maru_Cone_Input MaruWrtyb_Cone_Input();

}  // namespace mrx6
