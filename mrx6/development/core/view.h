// The development view: draws the pieces of one stored part of the item into the development window's
// picture, lists the part's outline moves with a closure line per piece, shows the part's plate areas,
// and zooms and scrolls the picture.
//
// A point (x, y) of a piece, in millimetres, is drawn at (View_OriginX + x·s, View_OriginY − y·s) with
// s = View_Scale: the development's y points up, the picture's down. The pieces of the part are laid out
// by Tenkai_DrawMode, each piece's inner-shape, fold and rib runs drawn under its outline. Lengths of the
// view state are picture units of Purazuma_F's Pic1: twips, or the unit a new development's drawing
// chose to fit the picture (Tenkai_Byouga_Fit).
//
// The part shown is Tenkai_Bun_No (mrx6/entry/entry_seams.h), fold lines are drawn while
// Tenkai_Line_Show (mrx6/shell/startup.h) is -1, the plate-area frame is shown while M2表示
// (settings/other_settings.h) is -1.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/core/purazuma_f.h"

namespace mrx6 {

// Picture units per millimetre; set per part by the development run (Preview_Scale and its sisters),
// raised or lowered by 1 by the zoom, never below 1 through the zoom.
extern double View_Scale;
// The picture position of the origin of the piece being drawn.
extern double View_OriginX, View_OriginY;
// The current point, relative to the piece origin, already scaled.
extern double View_CurX, View_CurY;
// Before a drawing the horizontal scroll offset; during one the largest picture x the outline reached.
extern double View_OffsetX;
// During a drawing the smallest picture y the outline reached, 0 meaning none yet.
extern double View_OffsetY;
// The style of the next segment Tenkai_Line draws: "展開転送線" (outline, solid light green), "内形状線"
// (inner shapes, dotted yellow), "展開線" (arcs of the fold lines, dotted light cyan), "ﾘﾌﾞ線" (ribs,
// solid light magenta); any other text moves without drawing.
extern std::string Line_Kind;
// The piece layout: "描画_通常" (side by side, set before each run), "描画_上" (stacked), "描画_任意上左",
// "描画_任意右上" (two columns from piece Draw_Count on) and "描画_WRTYB" (rows ending at the pieces of
// Draw_Rows 1-3), the last three set by the round-duct developments.
extern std::string Tenkai_DrawMode;
extern int16_t Draw_Count;
extern std::array<int16_t, 4> Draw_Rows;

// How far each piece 1-15 reaches left of and below its origin, in picture units (element 0 unused).
using Piece_Extent_List = std::array<double, 16>;

// Offsets 0, the origin at the picture's left edge and 200·s above its bottom (ScaleHeight, in the
// picture's own unit).
void Tenkai_View_Reset();
// Offsets from the scroll bars' values, then a drawing.
void Tenkai_Scroll();
// 0 raises the scale by 1, 1 lowers it while it stays above 0, any other value keeps it; then the scroll
// bars are put back to 0, the view reset and redrawn, and TB_Rate shows the scale.
void Tenkai_Zoom(int16_t direction);
// Clears Pic1 and List1 and draws the part Tenkai_Bun_No: its outline with ports, holes and circles, and
// under each piece its inner-shape, fold and rib runs; lists each outline move and each piece's sums;
// then resets the view and shows the plate areas. An arc the arc-division bands cannot divide raises
// Tenkai_Error.
void Tenkai_Byouga();
// The drawing of a new development: Tenkai_Byouga with Pic1's unit chosen so that the part at the run's
// scale fills the picture, margins included, whatever its size and number of pieces.
void Tenkai_Byouga_Fit();
// One segment by (dx, dy) from the current point in the style of Line_Kind; the outline keeps the
// extremes it reached.
void Tenkai_Line(double& dx, double& dy);
// The arc from the current point to (ex, ey) about (cx, cy), both relative to it, 2 counter-clockwise,
// 3 clockwise, drawn as the arc division's steps in the style of Line_Kind.
void Arc_Draw(double ex, double ey, double cx, double cy, double code);
// A full circle of radius r about the current point; the current point ends r to its right.
void Circle_Draw(double r);
// A filled light-green marker of radius 10 at (x, y) of the piece; the current point stays.
void Point_Draw(double x, double y);
// One fold segment: kind 20000 dotted light cyan, 30000 and 40000 solid light red; other kinds only move.
void Ori_Line_Draw(double dx, double dy, double kind);
// The next piece's run of the inner-shape, fold and rib streams of the part shown.
void Kei_Draw();
void Ori_Draw();
void Rib_Draw();
// The extents of the pieces of the part shown.
void Piece_Extents(Piece_Extent_List& ax, Piece_Extent_List& ay);
// The plate-area frame 板別㎡ of the part shown.
void Area_Show();

// The development window's picture handlers: the zoom buttons and the scroll bars redraw the view.
class Purazuma_F_View : public Purazuma_F_Form {
 public:
  Purazuma_F_View();
  void CB_Zoom_Click(int16_t Index);
  void HScroll_Change();
  void VScroll_Change();
};
// Builds Purazuma_F with the view's handlers from now on.
void Tenkai_View_Install();

void Reset_Tenkai_View_State();

}  // namespace mrx6
