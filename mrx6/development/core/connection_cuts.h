// The tab of a connection end, built as a short list of relative moves in the edge's own frame (x along
// the plate edge from the start corner to the end corner, y outwards, away from the plate): the left side
// at the start corner, the connection part along the edge, the right side at the end corner. This module
// holds the working state every connection edge fills, the side patterns that write the moves, the corner
// values an angled corner needs, the check between a straight and an angled side and the size of the
// connection-port cut. Which pattern a corner gets is the joint variant's choice (core/joint_variants.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/core/plate_state.h"

#include "mrx6/development/core/streams.h"

namespace mrx6 {

// The texts of the sides and of the corner cuts the connection edges tell apart.
inline const std::string Setu_Side_L = "左辺";
inline const std::string Setu_Side_Port = "接続口部";
inline const std::string Setu_Side_R = "右辺";

// ---- Working state: one copy, overwritten by every connection edge; what an edge does not set keeps
// what the previous edge left.

// As long as a part's outline: an edge's moves go into the outline whole, and a KD flange lays three
// moves a notch pitch (about 1,150 values on an edge of 6,400), more than the thousand the short joints need.
inline constexpr std::size_t Setu_Work_Size = Tenkai_List_Size;
// The move list of the edge being built: (code, dx, dy) from index 1, ended by 254. It is written below
// its count (a move may be changed in place) and at its count (the end mark), never beyond: the clear
// erases only that far.
extern std::array<double, Setu_Work_Size> Setu_Work;
extern double Setu_Work_Cnt;   // next free index, 1 at the start of an edge; only the moves raise it
extern double Setu_Len;        // length of the plate edge
extern double Setu_Siro;       // seam allowance of the seam kind of the corners
extern double Setu_Ha1;        // 勾配カット ha1 of the seam's cut row
extern double Setu_SlopeRad;   // slope of the seam cut, radians
extern int16_t Setu_HazeNo;    // the seam's cut row: 1 single, 2 double
extern int16_t Setu_FGCut;     // flange-cut setting of that row: 1 or 2
extern double Setu_SiroStart, Setu_SiroEnd;  // seam allowance at the start and at the end corner
extern double Setu_Tyoku;      // straight length of the end
extern double Setu_Flange;     // height of a side below its step
extern double Setu_SlopeRun;   // run of the seam slope
extern double Setu_CornerSiro; // allowance of the corner being built
extern double Setu_TabH;       // full height of a stepped or sloped side
extern double Setu_FGSiro;     // height of a plain side above its step
// Corner values: element 13·c + k holds value k (0-12) of corner c (1 start, 2 end).
extern std::array<double, 39> Setu_Cut;
extern double Setu_PortLen;    // length of the connection part last written
extern int16_t Setu_Mimi;      // -1 when the edge gets ears at its corners

// Value k of corner c of Setu_Cut; a position outside the corners ends the run.
double& Setu_V(int c, int k);
// A move of the tab: (code, dx, dy) to Setu_Work, nothing for a zero move.
void Setu_Work_Add(double dx, double dy, double code);
// The end mark 254 after the last move.
void Setu_Work_End();
// Erases the move list and the corner values for a new edge.
void Setu_Work_Clear();

// ---- Settings read by the patterns, under the names the edges use.

double Setu_HazeCut_Ha1(int row);  // 勾配カット ha1 of seam-cut row 1 or 2
double Setu_Mimi_Long();           // Wハゼミミ長さ（半分）
double Setu_SetuCut_W();           // 接続口カット幅

// ---- Side patterns. Sides are "左辺", "接続口部" and "右辺"; a side a pattern does not handle adds
// nothing.

// Straight side with a square step, the flange-cut chamfer, or the connection part (3073). A seam-cut
// side starts (left) or ends (right) at the plate corner, as the angled side does; an uncut side of the
// other patterns meets the seam line instead.
void Setu_Side_Step(const std::string& side, const std::string& cut);
// Angled side built from the corner values, or the connection part (3073).
void Setu_Side_Slope(const std::string& side);
// Side without a cut: straight part Setu_Tyoku, step over the corner allowance, flange part Setu_FGSiro.
void Setu_Side_Plain(const std::string& side);
// As Setu_Side_Plain with a in place of the straight part and b of the flange part.
void Setu_Side_Length(const std::string& side, double a, double b);
// Connection-port cut: diagonal sides (4097) of half the width and the depth, the connection part
// (Edge_Flag + 1) over what the diagonals leave.
void Setu_Side_PortCut(const std::string& side, double width, double depth);
// Plain side at a corner on a joining seam: "左" or "右".
void Setu_Side_Joint(int end, const std::string& side, const std::string& cut);
// Side without a cut of the hopper variants: the step at the base, then Setu_FGSiro.
void Setu_Side_Flange(const std::string& side);

// ---- Corner values, the cut check and the port cut.

// The thirteen values of corner c (1 or 2) for a corner angle in degrees, a = straight length, b = return
// margin, rounded to 3 decimals; a chamfer wider than 接続口カット幅 is dropped. Angle 0 writes nothing; a
// corner of 90 degrees or more has no tab corner to cut and ends the run.
void Setu_Corner_Calc(double angle, double a, double b, double flange, int16_t c);
// The same with the half ear length of a seam with half ears in place of the corner allowance.
void Setu_Corner_CalcMimi(double angle, double a, double b, double flange, int16_t c);
// flag 0 when the turned cut line of the corner crosses the seam slope line (0, 0)-(siro, run) within the
// allowance, else -1.
void Setu_Cut_Check(double siro, double run, double corner_siro, double angle, const std::string& cut,
                    int16_t& flag);
// flag 0 when line B crosses the line through A at an abscissa between A's ends, else -1 (also for
// parallel lines).
void Cut_Cross_Check(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                     double by2, int16_t& flag);
// Turns the moves of a 21-element move list in place by the angle; the end mark and skipped entries
// become 0.
void Moves_Rotate(double angle, std::array<double, 21>& list);
// Width and depth of the connection-port cut of end n; joint "共板" takes the common-plate sizes.
void Setu_PortCut_Size(double& width, double& depth, int end, const std::string& cut1, const std::string& cut2,
                       const std::string& joint);

// The move codes the edges treat as lines.
bool Setu_Is_Line_Code(double code);

void Reset_Tenkai_Connection_Cuts_State();

}  // namespace mrx6
