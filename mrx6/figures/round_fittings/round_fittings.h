// The sketches of the secondary-material form (round fittings, flexible ducts, steel items, hoods, nets
// and canvases), each under its own procedure name, which the round form's dispatcher (Byouga_Maru_Call)
// runs for the current kind.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// Ready-made fittings: straight pipe, sleeve, 丸_1.6, elbows, reducer, tees and crosses.
void Byouga_Maru_Choku();
void Byouga_Maru_Sleeve();
void Byouga_Maru_Jikkan();
void Byouga_Maru_E90();
void Byouga_Maru_E45();
void Byouga_Maru_Reducer();
void Byouga_Maru_T();
void Byouga_Maru_RT();
void Byouga_Maru_TM();
void Byouga_Maru_Cross();
void Byouga_Maru_CrossM();
void Byouga_Maru_RCross();
// Other ready-made fittings and the flexible ducts.
void Byouga_Maru_Nipple();
void Byouga_Maru_Neck();
void Byouga_Maru_Cap();
void Byouga_Maru_Collar();
void Byouga_Maru_Pinky();
void Byouga_Maru_Y();
void Byouga_Maru_RY();
void Byouga_Maru_TY();
void Byouga_Maru_RTY();
void Byouga_Maru_S();
// The flexible ducts; each returns the length chosen on the entry form for the item's L1.
Figure_Worked Byouga_Maru_Fureki1();
Figure_Worked Byouga_Maru_Fureki2();
// The plasma-cut fittings.
void Byouga_MaruPz_Erubo();
void Byouga_MaruPz_S();
void Byouga_MaruPz_T();
void Byouga_MaruPz_Y();
void Byouga_MaruPz_Reducer();
void Byouga_MaruPz_Nipple();
// The flange-type items: flanges, brackets, stops, W angles, stands and the duct leg.
void Byouga_Maru_KakuFG();
void Byouga_Maru_KyoitaFG();
void Byouga_Maru_AimaruFG();
void Byouga_Maru_Bracket();
void Byouga_Maru_FureDome();
void Byouga_Maru_ZuriDome();
void Byouga_Maru_WAngle();
void Byouga_Maru_Uma();
void Byouga_Maru_DuctAsi();
// The hoods, the wire net and the canvas.
void Byouga_Maru_Hood();
void Byouga_Maru_Kanaami();
void Byouga_Maru_Canvas();

// The Y-branch points of Maru_Sketch from its nominal dimensions and the fitting-end length J.
void Maru_Y_Points(double J);

// Registers every sketch above with the round form's dispatcher.
void Register_Round_Fitting_Sketches();

}  // namespace mrx6
