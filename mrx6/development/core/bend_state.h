// Shared by the bent families (elbows, angle, sloped and silencer elbows, S and sloped S pipes, hoppers, louvre box, U pipe) and core's curved side plates, which develop on the elbow's plate routines:
// the driver's piece state below, the side plates' edge profiles core/curved_sides.cpp cuts, the piece ends
// and edge cut kinds every bent piece clears, the right-angle corner cuts of the hoppers and the louvre box,
// and the three-point arc.
//
// The elbow module: what the elbow driver (Tenkai_Erubo) works out once per piece and leaves for the plate
// routines of the top and bottom plates and of the side plates. Every value lives from one call to the
// next; the driver clears the piece ends and the edge cut kinds itself, empties the rib stations and the
// edge profiles before it fills them, and the development run empties the corner flags at its start.
//
// The plan frame of the top and bottom plates: the outer corner at (slot 2 + Erubo_LegA, slot 0 +
// Erubo_LegB), the inner corner at (Erubo_LegA, Erubo_LegB); leg A runs along x and ends at x = 0 (end A),
// leg B runs along -y and ends at y = 0 (end B).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/common/development_state.h"

namespace mrx6 {

struct Size_View;

// ---- The two connection ends of the piece (Piece_SetuEnds_Clear empties them).
// Straight (connection) length of end A and end B, from TyokuSun_W1..W4 of the ends' numbers.
extern double Erubo_StraightA, Erubo_StraightB;
// The connection-end numbers (1-4) of end A (element 0) and end B (element 1).
extern std::array<int16_t, 2> Erubo_EndNo;
// The straight lengths less the flange margin FGｼﾛ of that end.
extern double Erubo_StraightNetA, Erubo_StraightNetB;
// The joint text of the end's FG_Siro entry.
extern std::string Erubo_EndKindA, Erubo_EndKindB;

// ---- Plan geometry of the legs.
extern double Erubo_LegA, Erubo_LegB;                  // inner edges without the connection straights
extern double Erubo_TaperLegA, Erubo_TaperLegB;        // inner straights before an inner taper
extern double Erubo_OutTaperLegA, Erubo_OutTaperLegB;  // outer taper legs (outer and double tapers only)
extern double Erubo_Ri, Erubo_Ro;                      // effective inner and outer radius
extern double Erubo_OutStraightA, Erubo_OutStraightB;
extern double Erubo_InStraightA, Erubo_InStraightB;
extern double Erubo_OutArc, Erubo_InArc;               // quarter arcs of Erubo_Ro and Erubo_Ri
extern double Erubo_OutTaperLen, Erubo_TaperLen, Erubo_TaperAngle;
extern double Erubo_OutLen, Erubo_InLen;               // developed lengths of the outer and inner edge
// Drop angles (degrees) of the outer and inner edge for the top and the bottom plate; 0 without a drop.
extern double Erubo_OutSlopeTop, Erubo_InSlopeTop, Erubo_OutSlopeBot, Erubo_InSlopeBot;

// ---- The plate being built.
extern int16_t Erubo_TenChi;               // 1 top plate, 2 bottom plate
extern double Erubo_Drop;                  // its drop, signed (slot 52 or 53)
extern double Erubo_OutSlope, Erubo_InSlope;
// The corner values handed to the connection edges of end A and end B by the flat plate.
extern double Erubo_ExtA, Erubo_ExtB;

// ---- Rib stations, record n for station n (1 to Erubo_RibCount, 20 at most): the station's point, the
// step from the previous station (station 1: from the start of its edge, (0, slot 0 + Erubo_LegB) on the
// outer edge, (0, Erubo_LegB) on the inner one) and its position along the edge from end A. The side
// plates read the position as the rib's place along the outer and inner plate.
struct Erubo_Rib_Rec {
  double x = 0, y = 0, dx = 0, dy = 0, pos = 0;
};
inline constexpr int16_t Erubo_RibMax = 20;
extern int16_t Erubo_RibCount;
extern std::array<Erubo_Rib_Rec, 21> Erubo_RibOut, Erubo_RibIn;

// ---- Cut kinds of the plate's edges (start and end in outline order: the outer edge from end A to end
// B, the inner edge from end B to end A) and of the four corners of its connection edges.
extern std::string ErCut_OutA_S, ErCut_OutA_E, ErCut_OutArc_S, ErCut_OutArc_E, ErCut_OutB_S, ErCut_OutB_E;
extern std::string ErCut_InB_S, ErCut_InB_E, ErCut_InArc_S, ErCut_InArc_E, ErCut_InA_S, ErCut_InA_E;
extern std::string ErCut_EndA_In, ErCut_EndA_Out, ErCut_EndB_Out, ErCut_EndB_In;
// -1 when the connection corner of end 1 (index 1 = end A) or 2 (end B) of the single-seam plates (S) or
// of the double-seam plates (W) is cut square instead of taking an ear, because the straight at that end is
// too short for the ear. The elbows, S pipes and beam wraps set them; the hopper and ﾊｺﾞｲﾀ plates read
// the W flags as a straight at that end drawn without seam allowance.
extern std::array<int16_t, 3> Corner_RightCut_S, Corner_RightCut_W;
void Corner_RightCut_Clear();

// ---- Side plates.
// The outer and inner plate lengths with both connection straights.
extern double Erubo_SotoFull, Erubo_UchiFull;
// The long-edge profile of a side plate: element [k][t] is segment k (1-3, in the order long edge 1 is
// drawn, from end B towards end A) of plate edge t (1 the top side, 2 the bottom side). In the side
// plate's own frame the first coordinate runs across the plate, the second along it: dx is the drop over
// the segment, dy its developed length, length = √(dx² + dy²). The cut kinds are chosen by the curved
// plate's seam-cut selection; the corner angles are read by the variable-elbow plates only.
struct Erubo_Edge_Rec {
  double dx = 0, dy = 0, length = 0;
  std::string Cut_S, Cut_E;
  double Angle_S = 0, Angle_E = 0;
};
using Erubo_Edge_Table = std::array<std::array<Erubo_Edge_Rec, 3>, 4>;
extern Erubo_Edge_Table Erubo_SotoEdge, Erubo_UchiEdge;
void Erubo_Edge_Clear(Erubo_Edge_Table& table);
// Segments of the profile listed last; in the wrap-around path the counts of the inner and outer profile.
extern int16_t Erubo_EdgeSegs, Erubo_UchiSegsGuru, Erubo_SotoSegsGuru;

// ---- The circle through three points (core/arc3.h): the eight results of the last call.
extern double Arc3_Cx, Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle, Arc3_Len, Arc3_StartAngle;

// Empties the piece's two connection ends (straights, end numbers, net straights, joint texts).
void Piece_SetuEnds_Clear();
// The straight (connection) length of the item's connection end 1-4 (TyokuSun_W1..W4); 0 for another.
double End_TyokuSun(int16_t end);
// Empties the twelve edge cut kinds ErCut_OutA_S to ErCut_InA_E (not the four connection corners).
void Edge_CutKind_Clear();

// ---- The silencer elbows' curved plates.
// The ear by which a neck stands out beyond the duct width on each side; the silencer marking centres its
// marks on the plate with it (x = ear + bottom width / 2).
extern int16_t Sirent_NeckEar;

// ---- Marking hooks. The marking of an elbow piece belongs to the elbow family's marking texts: its builders
// stand here as hooks that do nothing until the development's settings install points them (a test may set
// them to watch the calls).
// Each is handed the sizes of the piece being developed, then its values.
// An elbow piece with separate side plates: leg B, outer length, inner length, straight A, straight B,
// the outer plate's part count, the split plate's two values, the top and bottom plate's angle, then the
// top plate's x, y and the bottom plate's x, y.
extern std::function<void(const Size_View&, double, double, double, double, double, double, double, double, double,
                          double, double, double, double, double)>
    Making_Erubo;
// An elbow piece with a wrap-around side plate: leg B, outer length, inner length, straight A, straight B,
// the part count.
extern std::function<void(const Size_View&, double, double, double, double, double, double)> Making_Erubo_Guru;
// The two-piece taper elbow: the top/bottom, outer and inner plate offsets and three values not read.
extern std::function<void(const Size_View&, double, double, double, double, double, double)> Making_Erubo2Mai;

void Reset_Tenkai_Erubo_State();

}  // namespace mrx6
