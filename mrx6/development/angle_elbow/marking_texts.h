// The angle elbows' marking texts: the top and bottom plates carry the W×H size text past the straight
// length turned by the elbow's angle S38, the side plates the H×W one, lettered by the item's direction
// (marking/bend_plates.h).
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// "可変ｴﾙﾎﾞ" and its variants: a1, a2 and a4 (the straight length turned by the angle S38) are read.
Marking_Texts KahenErubo_Texts(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6);
// "勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_内": a5 the top plate's width, a6 and a7 those of the side plates.
Marking_Texts KoubaiKakudoErubo_Texts(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7);

// The builders the development calls once per part.
void Making_KahenErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6);
void Making_KoubaiKakudoErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7);

}  // namespace mrx6
