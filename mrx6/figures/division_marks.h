// The marks that the square-duct sketches put across a duct: where it is divided and how the division
// joint is made, where a horizontal reinforcement sits and where an elbow's guide vane runs. Each mark
// is built on a division line P1-P2 in model millimetres; angles are in degrees from +x counter-clockwise.
// The callers decide whether a mark is wanted and where; these procedures only draw it.
//
// Joint codes: 1 a joint of the 共板 kinds (a bar with cross bars at both ends), 2 an FG joint (a band
// 40 wide round the line); any other code draws nothing. Division joints use pen 2, reinforcements pen
// 12 (red) and the guide pen 6 (dashed).
#pragma once
#include <cstdint>

namespace mrx6 {

// Reinforcement bracket on P1 = (x1, y1), P2 = (x2, y2), `a` the direction from P1 to P2: the line, a
// tick 20 long at each end to the left of the direction and a parallel 20 away reaching 20 past each end.
void Bunkatu_Mark(double x1, double y1, double x2, double y2, double a);
// The same bracket on the radial line from radius r to r + len at angle a around (cx, cy).
void Bunkatu_Mark_R(double cx, double cy, double r, double a, double len);

// Division joint on P1 = (x1, y1), P2 = (x2, y2), `a` the direction from P1 to P2. A split S-pipe drawn
// to the right mirrors the mark (built for -a); drawn with no direction it gets no mark. The 共板 bar of
// a split wrap is always mirrored.
void Bunkatu_Mark_LR(double x1, double y1, double x2, double y2, double a, int16_t code);
void Bunkatu_Mark_LR_FG(double x1, double y1, double x2, double y2, double a);
void Bunkatu_Mark_LR_TFD(double x1, double y1, double x2, double y2, double a);

// Division joint of an elbow on the radial line from radius r, w long, at angle a around (cx, cy),
// labelled with the width (the whole millimetres of w) beyond its outer end on the entry form.
void Bunkatu_Mark_Erubo(double cx, double cy, double r, double a, double w, int16_t code);
void Bunkatu_Mark_Erubo_FG(double cx, double cy, double r, double a, double w);
void Bunkatu_Mark_Erubo_TFD(double cx, double cy, double r, double a, double w);

// Division joint of a wrap on P1 = (x1, y1), P2 = (x2, y2), where `a` (at most 90) is the direction of
// the line's normal; side 2 builds it for a, side 1 for -a. Any other side, or a beyond 90, draws nothing.
void Bunkatu_Mark_Hari(double x1, double y1, double x2, double y2, double a, int16_t code, int16_t side);
void Bunkatu_Mark_Hari_FG(double x1, double y1, double x2, double y2, double a, int16_t side);
void Bunkatu_Mark_Hari_TFD(double x1, double y1, double x2, double y2, double a, int16_t side);

// The guide vane along the edge P1 = (x1, y1) to P2 = (x2, y2): a band 40 wide on the edge shortened by
// 50 at each end. Stores the edge's length, rounded half to even, in Guide_Len for the item record.
// An edge of no length draws nothing and stores 0.
void Bunkatu_Mark_Edge(double x1, double y1, double x2, double y2);

}  // namespace mrx6
