// Connection-end edges: the edge of a plate that carries the joint of a duct end (a formed flange, a butt
// edge, an inner flange, a socket ...), with its corner seam tabs, corner ears and joint cuts. Setu_Edge
// sets up the connection-edge working state (tenkai_connection_cuts.h), lets the joint variant of the
// end write the moves in the edge's own frame (tenkai_joint_variants.h), turns them onto the outline of
// the open part and books the strip areas. Setu_Edge_Uchi is its twin for plates whose corner seams may
// be inner seams (elbow cheeks, T pipes and other curved plates).
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// ---- Inputs of the item, set up with it before a development run.

// Joint method text of each end 1-4 (element 0 is indexed by end number 0 and holds nothing of use).
extern std::array<std::string, 5> Setu_Kouhou;
// Return margin of a ﾒｯﾂ end, per end number 0-4.
extern std::array<double, 5> Metz_Siro;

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

void Reset_Tenkai_Connection_Edges_State();

}  // namespace mrx6
