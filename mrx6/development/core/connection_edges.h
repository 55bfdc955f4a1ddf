// Connection-end edges: the edge of a plate that carries the joint of a duct end (a formed flange, a butt
// edge, an inner flange, a socket ...), with its corner seam tabs, corner ears and joint cuts. Setu_Edge
// sets up the connection-edge working state (core/connection_cuts.h), lets the joint variant of the
// end write the moves in the edge's own frame (core/joint_variants.h), turns them onto the outline of
// the open part and books the strip areas. Setu_Edge_Uchi is its twin for plates whose corner seams may
// be inner seams (elbow cheeks, T pipes and other curved plates).
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// ---- Inputs of the item, set up with it before a development run.

// The second margin of a ﾒｯﾂ end is Metz_Siro (core/joint_margins.h).

// ---- Corner allowances of the end-1 edges, which the marking of straight ducts and boxes reads: one
// record per run of outline moves, the first end-1 edge after an inner-shape append or an arc edge opens
// the next, later end-1 edges of the same run overwrite it.

struct Setu_SiroRec_Type {
  double Start = 0;  // allowance at the start corner
  double End = 0;    // allowance at the end corner
};
inline constexpr int Setu_SiroRec_Size = 9;  // records 0-8
extern std::array<Setu_SiroRec_Type, Setu_SiroRec_Size> Setu_SiroRec;
// Last used record; the development run sets it back to 0.
extern int16_t Setu_SiroRec_Cnt;
// -1 while a record is open for the current run of moves, 0 otherwise.
extern int16_t Setu_SiroRec_Open;
// Writes the record of this run (opening it first when none is open): each corner keeps the allowance
// Setu_Siro where it is not cut ("カットなし" or "接続口ｶｯﾄ"), else 0.
void Setu_SiroRec_Write(const std::string& cut1, const std::string& cut2);

// ---- The edges. Arguments: the edge angle in degrees (the direction the tab points away from the plate:
// the plate edge's direction plus 90), the end number 0-4, the seam kind of the corner seams ("ﾊｾﾞﾀﾞﾌﾞﾙ"
// or "ﾊｾﾞｼﾝｸﾞﾙ"; any other text keeps the seam values of the previous edge), the corner angles at the
// start and the end corner (0 for a square corner), the cut kinds there ("カットなし", "接続口ｶｯﾄ" or a seam
// cut kind) and the length of the plate edge. An end number outside 0-4 ends the run.

void Setu_Edge(double angle, int end, const std::string& seam, double angle1, double angle2,
               const std::string& cut1, const std::string& cut2, double length);
// The same for corners whose seams may be inner seams (-1): an inner corner steps over the inner seam
// allowance.
void Setu_Edge_Uchi(double angle, int end, const std::string& seam, double angle1, double angle2,
                    const std::string& cut1, const std::string& cut2, double length, int16_t inner1,
                    int16_t inner2);

// Sets both of the item's ear settings to no ears for the rest of the run: the edges of a shape whose
// connection edges are earless call it before they lay their joint.
void Earless_Run();

// Turns the finished move list by the edge angle less 90 and appends it to the outline. `cancel`: a first
// move that exactly reverses the last outline move removes both.
void Setu_Work_Transfer(double angle, bool cancel);

void Reset_Tenkai_Connection_Edges_State();

}  // namespace mrx6
