// What every box development shares: the unseamed lengths of a box seam next to the joining seams, the
// test whether the joining seams leave room for the ear of the B unseamed pattern, the side-edge segment
// of a box body plate with its unseamed part and its fall-prevention notch, and a plate's area taken from
// its net outline in the inner-shape lines.
//
// A box plate goes into the lists of the open part in one frame: the outline gets 99, the openings of
// the faces it carries, the start point (4, 0, 0), its seam edges and 253; the inner-shape lines 99,
// (4, 0, 0), the net outline and fold lines and 254; the rib lines one section of its own; the fold lines
// one empty section per plate, appended by the entry in one go. So the n-th group of every list belongs
// to the n-th plate.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/edge_words.h"

namespace mrx6 {

// The fall-prevention notch length (mm): "落ち防止カット" ha3 of the double-seam row of the seam-cut
// settings, set by every box entry before it draws anything.
extern double Ochi_CutLen;
// Sets Ochi_CutLen from the seam-cut settings.
void Ochi_CutLen_Set();

// The unseamed pattern the development shape's descriptor row names (its unseamed box): for the lengths
// lookup, or for the ear check where the row takes it there too; 0 for a shape without one.
int16_t Box_HazeNuki_Pattern(bool earCheck);
struct Tuma_Rec;
// The shop's unseamed patterns of the six-face boxes and of the five-face boxes (a descriptor's unseamed box).
int16_t Six_Face_Unseamed_Pattern(const Tuma_Rec& shop);
int16_t Five_Face_Unseamed_Pattern(const Tuma_Rec& shop);

// The unseamed lengths next to a double (w) and a single (s) joining seam, plain and overlap-avoiding.
// Pattern A gives the plain ones only, B all four; any other pattern leaves all four as they were (the
// callers pass zeros).
void Box_HazeNuki_Lengths(double& w, double& wOverlap, double& s, double& sOverlap);

// -1 when the box's pattern is B and both joining seam allowances are above 0, else 0.
void Box_NukiMimi_Check(int16_t& result);

// One face's segment of a long side of a box body plate, with the double body seam: side "左" runs up
// (0, +length), "右" down; mode "ハゼ抜き　前", "ハゼ抜き　後" or "ハゼ抜き　全部" leaves `unseamed` at the
// start, at the end or at both ends unseamed. With the fall-prevention switch on and notch -1 the
// segment is Ochi_CutLen shorter and the notch makes up the length: at its upper end on both sides. A
// spot-welded item cuts its V notches at 45 degrees. Any other side appends nothing. Edge_Flag is
// edgeFlag while the segment is drawn and 0 afterwards.
void Box_HazeNuki_Edge(int16_t notch, double length, const std::string& startCut, const std::string& endCut,
                       const std::string& side, double edgeFlag, double unseamed, const std::string& mode);

// The area (m²) of the polygon whose steps are the inner-shape entries at positions first, first + 3,
// ... up to last (each step the two values after the position); positions past the list read as 0.
// More than 100 steps is no plate outline the boxes draw: Tenkai_Error.
void Kei_Area(double& result, double first, double last);

// The net rectangle w across and h up in the inner-shape lines, as a section of its own: 99, the start
// point (4, 0, 0), the four sides and 254.
void Box_Kei_Rectangle(double w, double h);

// A box side plate of one face, L along and H up, from its start point on the open edge: up the first end
// (the cut `openCut` at the open edge, the corner cut at the top, `foot` left unseamed at the open edge),
// along the top with the fold flag, down the second end the same way back, and the open edge home.
void Box_Open_Side_Edges(double L, double H, const std::string& openCut, const std::string& seam, double foot);

// A box's end plate W × L carrying face `face`: the face's openings and, when phi is above 0, a round port
// of diameter phi at (X, Y) from the plate's corner; corner-cut single body seams on all four edges; the
// net rectangle; the rib section, measured from x0.
void Box_End_Plate(int16_t face, double W, double L, double rib_x0, double phi = 0, double X = 0, double Y = 0);
// The same plate with a rectangular hole, w along x and h along y, its corner at (x, y) from the plate's
// corner, in place of the round port.
void Box_End_Plate_Hole(int16_t face, double W, double L, double rib_x0, double x, double y, double w, double h);

void Reset_Tenkai_Box_Plates_State();

}  // namespace mrx6
