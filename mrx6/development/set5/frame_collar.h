// The frame collar "額縁": a flat frame of four mitred members round a wall opening W1 × H1, outer edge
// W2 × H2, member widths F1 (left), F2 (right), F3 (bottom) and F4 (top). The inner edges may carry a
// return S1 and the outer edges a return S2, each ending in 45° corners; the mitres of the left and right
// members are stepped C1 across and C2 along the member. No seams: every edge is a plain move.
//
// The plate taking 定尺板取り (Teisyaku_Itadori) chooses how the frame comes off the sheet: 0 four members,
// 1 two L pieces (left + bottom, top + right), 2 the bottom member and a U of the other three.
#pragma once

namespace mrx6 {

struct Size_View;

// The entry: the frame collar of the current item, one part, then its marking.
void Tenkai_Gakubuchi(const Size_View& sizes);
// The three plate takings.
void Gakubuchi_Ita4();
void Gakubuchi_ItaL();
void Gakubuchi_ItaU();

}  // namespace mrx6
