// The development of a square-to-round transition (角丸): a rectangular duct end to a spiral duct end,
// laid flat by triangulation in one, two or four plates, with an optional nipple strip that forms the
// collar at the round end. Everything goes into the one part the run has opened: each plate and the
// nipple a closed contour of its own, each with its marking entry.
#pragma once

namespace mrx6 {

struct Size_View;

// Develops the current 角丸 item: its sizes into the work values of 展開形状2_M, the division of the
// round end, the triangulation, the layout of KakuMaru_Set.Itadori, the nipple when C1 > 0 and the
// markings. A layout outside 1-4 and a negative allowance are refused
// with a development error before anything is written.
void Tenkai_Kakumaru(const Size_View& s);

// The division count of each quarter of a round end of diameter d.
int Kakumaru_Div_Of(double d);

// Registers the development with the development run (core/run.h).
void Register_Tenkai_Kakumaru();

}  // namespace mrx6
