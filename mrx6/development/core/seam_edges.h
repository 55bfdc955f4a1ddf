// Seam edges: a plate edge joined to the next plate by a lock seam (ハゼ). The outline leaves the plate
// edge by the seam allowance, runs parallel to it and drops back at its far end; the two ends of the strip
// are cut to the shape the development asks for (V notch, slope, corner cut ...). Each primitive builds
// its moves in the edge's own frame (x along the edge, y towards the seam), turns them onto the outline of
// the open part from the current point, marks the cut faces of the strip with the seam flag 4096 and
// books the strip's area with the sheet area.
//
// The edge state (core/streams.h: Haze_Siro, Cut_Run_S, Edge_Flag, Edge_Angle1/2; here: the row and the
// other cut sizes, Edge_Deg) keeps what the last edge left: a seam kind the primitive does not know works
// with the allowance and row of the edge before it, of whatever part or item.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "mrx6/common/shape_family.h"

namespace mrx6 {

// 1 single seam (the S row of the seam-cut settings), 2 double seam (the W row); 0 (a row of zeros)
// before any seam edge has run.
extern int16_t Haze_Row;
// Start cut: the height risen from the plate edge (the run is Cut_Run_S); end cut: the height dropped
// back to the plate edge and the length advanced along it.
extern double Cut_Rise_S;
extern double Cut_Rise_E, Cut_Run_E;
// Direction of the last edge in degrees.
extern double Edge_Deg;
// Set by the box developments before a box seam edge of a five-face box: 1 ear at the start, 10 ear at
// the end, 11 both.
extern int16_t Box_Edge_Sel;

// An edge's moves in its own frame: triples (code, dx, dy) from index 1, ended by the code 254.
inline constexpr std::size_t Edge_Move_List_Size = 100;
using Edge_Move_List = std::array<double, Edge_Move_List_Size>;

// Turns the moves of `moves` by `angle` degrees and appends them to the outline, each as the step between
// the turned running sums, so the appended steps add up to the turned sum of all the moves. Only line
// codes (1, 1025, 2049, 3073, 4097) are taken. A list without its 254 ends the run with Tenkai_Error.
void Edge_Moves_Add(double angle, std::span<const double> moves);

// The general seam edge along (dx, dy) of `length`, with a cut at each end and the allowance of seamKind.
void Haze_Edge(const double& dx, const double& dy, const std::string& cutStart, const std::string& cutEnd,
               const std::string& seamKind, const double& length);
// End-plate and box-plate edges: one cut for both ends, always the full allowance, main run code 3073.
void Haze_Edge_Tuma(const double& dx, const double& dy, const std::string& cut, const std::string& seamKind,
                    const double& length);
// A seam strip over the middle of the edge only: freeStart and freeEnd stay unseamed.
void Haze_EdgeR(double dx, double dy, std::string cutStart, std::string cutEnd, const std::string& seamKind,
                double length, double freeStart, double freeEnd);
// As Haze_EdgeR for box plates, whose unseamed end pieces may carry an ear (ミミ).
void Haze_EdgeR_Box(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                    const std::string& seamKind, double length, double freeStart, double freeEnd);
// The two halves of Haze_EdgeR_Box, for the box edges that decide their ears or unseamed end pieces by
// rules of their own. Box_Strip_Ends: the ears (es, ee: 1 = an ear on that unseamed end piece) and the
// unseamed lengths that stay (fs, fe) by the development shape. Haze_EdgeR_Box_Strip: the strip itself
// with the allowance and row already set by a seam kind, an ear only where the ear height of the row is
// above 0.
// Haze_Siro and Haze_Row as the strip edges (Haze_EdgeR, Haze_EdgeR_Box) take a seam kind; a kind they do
// not know keeps the last edge's.
void Haze_EdgeR_Seam_Set(const std::string& seamKind);
void Box_Strip_Ends(double freeStart, double freeEnd, double& es, double& ee, double& fs, double& fe);
// The joining seams of the item: both above 0 (a strip's ears stand only then), neither 0.
bool Joining_Seams_Both();
bool Joining_Seams_Set();
// The six-face boxes' strip (the deformed and the six-face BL boxes' too, a descriptor's box strip): an ear
// on each unseamed end piece where both joining seams are above 0, the pieces kept where neither is 0.
void Six_Face_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out);
// The five-face boxes' ears: the five-face ear on the ends the edge asks them at (Box_Edge_Sel 1 the start,
// 10 the end, 11 both), where both joining seams are above 0; the unseamed pieces left as they were.
void Five_Face_Strip_Ears(Strip_Ends& out);
void Haze_EdgeR_Box_Strip(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                          double length, double es, double ee, double fs, double fe);
// Edges of five-face box plates with explicit rises and optional V-notch steps (notch above 0); `flag`
// is added to the main run's code.
void Haze_Edge_5Box(double dx, double dy, double notchStart, double notchEnd, double riseStart, double riseEnd,
                    double flag, double length);

void Reset_Tenkai_Seam_Edges_State();

}  // namespace mrx6
