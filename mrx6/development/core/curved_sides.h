// The curved side plates of variable elbows, of the elbow pieces the variable-elbow development draws, of
// S-pipes and of the S parts of branches: one outer ('Soto') or inner ('Uchi') plate as one contour of the
// current part. The contour starts at the bottom corner of long edge 1 and runs up long edge 1 piece by
// piece, across the top connection end from left to right, down long edge 2 and back across the bottom
// edge: a connection end, or the joined end of a branch piece extended by its 抱き合せ part. Every piece
// carries its own corner angles for the sloped seam cuts; the S-pipe shapes draw a straight lead next to
// a connection end without seam allowance where Corner_RightCut_W asks for it. The calling development
// fills the long-edge piece tables (Erubo_SotoEdge, Erubo_UchiEdge) and the rib positions or the S-pipe
// rib tables, calls the routine with "Soto" and then "Uchi", and ends each contour with 253.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

// The rib end points of the S-pipe plates, by rib number from 1: the point on the plate and the step from
// the previous rib's point on the same long edge (rib 1: the point itself). Table 1 of a side holds long
// edge 1, table 2 long edge 2; the S-pipe development fills them before it draws the curved plates and
// sizes them for its rib count. They start with room for ribs 1-15.
struct SKanRib_Rec {
  double X = 0, Y = 0, dX = 0, dY = 0;
};
inline constexpr int SKanRib_Max = 15;
extern std::vector<SKanRib_Rec> SKanRib_Soto1, SKanRib_Soto2, SKanRib_Uchi1, SKanRib_Uchi2;

// One curved plate. PieceCount pieces (1-3) per long edge; the widths at the top and bottom edge; the
// side "Soto" or "Uchi"; the plate length along its long edges; the rib angles of long edges 1 and 2; the
// rib count; the straight lengths and end numbers of the bottom and top connection ends; InnerSeam -1 for
// inner double seams (the inner plate of a variable elbow), else 0. A piece count, side or rib count the
// tables cannot take, a piece the shape's rules draw no edge for, and a bottom edge the branch rules give
// no kind for leave no closed plate: each is a development error, raised before anything is drawn.
struct Kahen_Plate_Args {
  int16_t PieceCount = 1;
  double WidthTop = 0, WidthBottom = 0;
  std::string Side;
  double PlateLen = 0, Ang1 = 0, Ang2 = 0;
  int16_t RibCount = 0;
  double TyokuBottom = 0, TyokuTop = 0;
  int16_t EndNoBottom = 1, EndNoTop = 2, InnerSeam = 0;
};
void TumaIta_KahenErubo_SKan(const Size_View& s, const Kahen_Plate_Args& a);

void Reset_Tenkai_Tuma_Kahen_State();

}  // namespace mrx6
