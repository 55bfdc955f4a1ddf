// The face layouts of the opening sketch, each drawing the face chosen by Kaikou_Men_Index and leaving the
// face state (opening_sketch.h). A shape's descriptor names its layout (Opening_Rows::faces) and
// Kaikou_Men_Set draws it; the helpers below are shared by the layouts: the entry box of a symbol, a size
// as a dimension line whose box shows the item's value on screen, the printed position of an opening, and
// where the marks stand.
#pragma once
#include <array>
#include <cstdint>

#include "mrx6/common/shape_family.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

// ---- Helpers shared by the layouts.

// True while a printed sheet is drawn (Print_Mode "True").
bool Kaikou_Printing();
// The entry box of a dimension symbol on the target form; a symbol the form lacks is the spare box 99.
int16_t Kaikou_Box(int sym);
// On screen, the value written into entry box `box` of the target form; nothing on a printed sheet.
void Kaikou_ShowValue(int16_t box, double value);
// One size: the dimension line of box `box` (layout 0) and, on screen, the value in the box.
void Kaikou_Dim(int16_t box, double x1, double y1, double x2, double y2, double angle, double offset, double value);
// The same for the entry box of dimension symbol `sym`, from a to b.
void Kaikou_Symbol_Dim(int sym, vb::Point2 a, vb::Point2 b, double angle, double offset, double value);
// An outline edge from a to b in pen 2.
void Kaikou_Outline(vb::Point2 a, vb::Point2 b);
// A neighbour's text centred at (x, y), on screen only.
void Kaikou_Screen_Label(double x, double y, const char* text);

// ---- The printed position of an opening and where its mark stands, the steps several families share.

// The printed dimension lines of an opening: X and the rest of X along the line at height x_line (angle
// x_angle, offset x_offset), from the opening origin; Y and the rest of Y up the line at y_at from y_from.
struct Kaikou_Print_Axes {
  double x_line = 0, x_angle = 270, x_offset = 100;
  double y_at = 0, y_from = 0, y_angle = 0;
};
// The usual lines: along the bottom edge, and up the far side of the opening (far X xr) from the origin.
Kaikou_Print_Axes Kaikou_Print_Axes_Of(double xr);
// Draws the lines of an opening at scaled X, Y, far X xr and top Y yt.
void Kaikou_Print_Lines(double x, double y, double xr, double yt, const Kaikou_Print_Axes& a);
// The louvre faces' lines: from the face's corner, below it and up the far side.
void Kaikou_Print_From_Corner(double x, double y, double xr, double yt);
// The marks stand where the face layout left them.
void Kaikou_Marks_As_Drawn();
// The BL boxes' marks: face 1's stand H2 up.
void Kaikou_Marks_BL_Box();

// ---- Straight ducts, chamber, end plates, plain boxes and cut plates, the T-shaped variant box.

void Kaikou_Men_Straight();
// The standard length's: its length, none of its size boxes, in box 2.
void Kaikou_Men_StandardLength();
void Kaikou_Men_Chamber();
void Kaikou_Men_HeisiKyoban();
void Kaikou_Men_HeisiFG();
void Kaikou_Men_KoubaiHeisiKyoban();
void Kaikou_Men_KoubaiHeisiFG();
void Kaikou_Men_KiriItaKaku();
void Kaikou_Men_KiriItaMaru();
void Kaikou_Men_SixBox();
void Kaikou_Men_FiveBox();
void Kaikou_Men_HenkeiBoxT();

// ---- Paddles and hoppers.

// One edge of a paddle or hopper face from end 1 up to end 2: rows 1 to 3 hold its three segments
// (x1, y1, x2, y2), row 0 is unused. As points, p0 p1 are row 1, p2 p3 row 2, p4 p5 row 3.
using Kaikou_Edge = std::array<std::array<double, 4>, 4>;
// The left and right edge of the last paddle face 1-4 drawn; the printed opening dimensions read them.
extern Kaikou_Edge Hago_EdgeL, Hago_EdgeR;
// The same for the hopper.
extern Kaikou_Edge Hop_EdgeL, Hop_EdgeR;
// Of the last side plate (face 3 or 4) drawn: the leftmost x of the left edge, the rightmost of the right.
extern double Kaikou_EdgeXMin, Kaikou_EdgeXMax;

// ---- Variant short pipe, elbows and taper elbows.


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


// ---- Louvre chambers and boxes.

void Kaikou_Men_Garari();
void Kaikou_Men_GarariBox();
void Kaikou_Men_BL5Box();
void Kaikou_Men_BL6Box();
void Kaikou_Men_BL6SplitBox();
void Kaikou_Men_KoubaiBox();
void Kaikou_Men_SirentEBox();

// ---- Corner-cut plates and rounded paddles.

void Kaikou_Men_KiriItaNotched();
void Kaikou_Men_KiriItaChamfered();
void Kaikou_Men_KiriItaRounded();
void Kaikou_Men_HanenHagoita();
void Kaikou_Men_KataRHagoita();

void Reset_Opening_Faces_State();

}  // namespace mrx6
