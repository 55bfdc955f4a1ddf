// The marking texts of the silencer short pipe and the rounded paddles.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// "消音短管".
Marking_Texts SyouonTankan_Texts();
// "片Rﾊｺﾞｲﾀ" and "半円ﾊｺﾞｲﾀ": the end plate whole (TumaIta_Bunkatu 1) or in two (2).
Marking_Texts KataRHagoita_Texts();

// The builders the development calls once per part.
void Making_SyouonTankan();
void Making_KataRHagoita();

// "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ": rise the rise of the top plate, which lifts the top and bottom texts at
// 180°; the end plate whole (TumaIta_Bunkatu 1) or in two (2).
Marking_Texts KoukakuErubo_Texts(double rise);
void Making_KoukakuErubo(double rise);

}  // namespace mrx6
