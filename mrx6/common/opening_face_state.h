// The face state of the opening sketch: the face shown, its size, origin and shifts, the item sizes the
// face layouts read, the edges the paddle, hopper and elbow faces leave for the printed dimensions, and the
// end-plate settings they use. Every redraw of the opening form writes it: the sketch resets it, the face
// layout of the shape (in mrx6/sketch or in the shape's family of the development) sets what its face
// needs, and the marks, the remaining distances, the origin mark and the printed opening sheet read it right
// after. The layouts of the development's families sit above the entry that draws the sketch, so the state
// lives here, in the lowest library. All lengths are item millimetres unless named picture units.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

// The opening module's copies of the item sizes, taken from the item's size block at every redraw (the
// opening form copies the entry form's, the printed opening sheet the stored item's); the face layouts
// read (and may overwrite) these, never the item block.
struct Kaikou_Size_Rec {
  double W1 = 0, H1 = 0, L1 = 0, W2 = 0, H2 = 0, S1 = 0, S2 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, W3 = 0, W4 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double R1 = 0, R1b = 0;              // R1, held twice (the radiused faces change one copy)
  std::array<double, 8> R{};           // R[2] .. R[8] = R2 .. R8 (0 and 1 unused)
  std::array<double, 4> Slot41_44{};   // item size slots 41 to 44
  double L2 = 0;
};
extern Kaikou_Size_Rec Kaikou_Size;

// The face shown, 0-based (0 is "1面").
extern int16_t Kaikou_Men_Index;
// How much a face layout shrinks a long face; opening positions and sizes are multiplied by it.
extern double Kaikou_Scale;
// True width and height of the face shown.
extern double Kaikou_Men_W, Kaikou_Men_H;
// The face's opening origin relative to its drawing origin.
extern double Kaikou_Org_X, Kaikou_Org_Y;
// Shift added to an opening's X and Y when its mark is drawn (times Kaikou_Scale).
extern double Kaikou_Mark_DX, Kaikou_Mark_DY;
// Picture-unit shifts of the face origin: X for the origin mark and every opening mark, Y for the
// origin mark.
extern double Kaikou_PicOfs_X, Kaikou_PicOfs_Y;
// Lowest allowed lower edge of an opening on this face; 0 = no limit.
extern double Kaikou_Min_Y;
// Part of the face height outside the opening area.
extern double Kaikou_Men_HCut;
// Shifts a face layout may use: left 0; top −20 for the paddle, else 0.
extern double Kaikou_LeftShift, Kaikou_TopShift;
// FG seam height of ends 1 and 2 (index 0 and 1) of a hopper or paddle: the hopper check sets them from
// its joint allowances, the paddle's opening form from its joints; the hopper and paddle face layouts
// keep openings out of the seam of end 1.
extern std::array<int16_t, 2> Hago_FGHeight;

// The settings of 閉止板設定 the end-plate faces use. The development settings store owns the table and
// points this at it when it is installed; until then every value is 0.
struct Kaikou_Heisi_Values {
  double 共板立上シロ = 0;
  double 共板返しシロ = 0;
  double フランジふかしシロ = 0;
  double 共板閉止板種類 = 0;
};
extern Kaikou_Heisi_Values (*Kaikou_Heisi_Settings)();

// One edge of a paddle or hopper face from end 1 up to end 2: rows 1 to 3 hold its three segments
// (x1, y1, x2, y2), row 0 is unused. As points, p0 p1 are row 1, p2 p3 row 2, p4 p5 row 3.
using Kaikou_Edge = std::array<std::array<double, 4>, 4>;
// The left and right edge of the last paddle face 1-4 drawn; the printed opening dimensions read them.
extern Kaikou_Edge Hago_EdgeL, Hago_EdgeR;
// The same for the hopper.
extern Kaikou_Edge Hop_EdgeL, Hop_EdgeR;
// Of the last side plate (face 3 or 4) drawn: the leftmost x of the left edge, the rightmost of the right.
extern double Kaikou_EdgeXMin, Kaikou_EdgeXMax;

// The plate lengths of an elbow, worked out before its face is drawn: the flat plates' set (20 of joint
// allowance at each end) and the wrap plates' set (the ends' flange margins). A value the shape does not
// work out keeps the last elbow's.
struct Kaikou_Erubo_Lengths {
  double F1a = 0, F2a = 0, Ra = 0, Rb = 0, I1 = 0, I2 = 0, O1 = 0, O2 = 0, S1a = 0, S2a = 0, T1 = 0, T2 = 0,
         K1 = 0, K2 = 0;
  double F1g = 0, F2g = 0, Rig = 0, Rog = 0, Ig1 = 0, Ig2 = 0, Og1 = 0, Og2 = 0, S1g = 0, S2g = 0, Tg1 = 0,
         Tg2 = 0, TIg = 0, Kg1 = 0, Kg2 = 0, TO = 0, Lin = 0, Lout = 0;
};
extern Kaikou_Erubo_Lengths Kaikou_Erubo_Len;

// Everything above back to its start (the end-plate settings to all 0 until the store installs them).
void Reset_Opening_Face_State();

}  // namespace mrx6
