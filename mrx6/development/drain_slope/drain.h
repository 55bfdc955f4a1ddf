// The drain pockets (ﾄﾞﾚﾝRR, ﾄﾞﾚﾝR直, ﾄﾞﾚﾝ直直): an elbow from connection end 1, along the foot of the side
// plate's profile, to end 2 along its side, whose outer wall carries a bend (two equal arcs, an arc and a
// straight tangent, or two straight slopes) and a round drain hole. One part of four plates: the two side
// plates with the profile (plates 1 and 2), the developed inner wall (3) and the developed outer wall with
// the hole (4), then the drain's marking.
//
// The hole is cut from a list of the outer wall's own: the openings typed for the item are neither cut
// into the wraps nor touched.
#pragma once

namespace mrx6 {

struct Size_View;

// ﾄﾞﾚﾝRR and ﾄﾞﾚﾝR直 (the development table's Tenkai_Doren).
void Tenkai_Doren_R(const Size_View& sizes);
// ﾄﾞﾚﾝ直直 (the development table's Tenkai_Doren_ChokuChoku).
void Tenkai_Doren_Tyoku(const Size_View& sizes);

// Registers both with the development run.
void Register_Tenkai_Doren();

}  // namespace mrx6
