// Marking texts of the elbows, the S pipes and the wraps (ﾊﾘﾏｷ). Each builder gives the rows of the
// plates of the current part (marking/texts.h): the top and bottom plates with a W×H size text, the side
// plates with the H×W one, anchored on the base edge of their plate past its offset and seam allowance.
//
// The elbows take the letters of their side plates from the item's direction (Muki_LR): a left-hand elbow
// has its right plate first, a right-hand one its left plate; any other direction gives the plates no
// letter, only the part label and the separator, so the plates are still marked.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// "可変ｴﾙﾎﾞ" and its variants: a1, a2 and a4 (the straight length turned by the angle S38) are read.
Marking_Texts KahenErubo_Texts(double a1, double a2, double a3, double a4, double a5, double a6);
// "勾配角度ｴﾙﾎﾞ_R", "勾配角度ｴﾙﾎﾞ_内": a5 the top plate's width, a6 and a7 those of the side plates.
Marking_Texts KoubaiKakudoErubo_Texts(double a1, double a2, double a3, double a4, double a5, double a6, double a7);
// The elbow with separate side plates: a4 the straight length, a6 the inner plate's piece count (1 or 2),
// a7 and a8 its pieces' lengths, a9 and a10 the top and bottom angles, a11-a14 the top and bottom anchors
// used when the plate is offset.
Marking_Texts Erubo_Texts(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                          double a9, double a10, double a11, double a12, double a13, double a14);
// The elbow with a wrap-around side plate: a2 the far piece's length, a4 the straight length, a6 the
// piece count (1-3).
Marking_Texts Erubo3Mai_Texts(double a2, double a4, double a6);
// The taper elbow in two pieces: a1 added to the top and bottom anchors, a2 and a3 to the side anchors.
Marking_Texts Erubo2Mai_Texts(double a1, double a2, double a3);
// "勾配ｴﾙﾎﾞ立" and "勾配_ｴﾙﾎﾞ": the anchors from the development's plate widths and offsets.
Marking_Texts KoubaiEruboTate_Texts(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                    double a8, double a9, double a10, double a11, double a12, double a13,
                                    double a14);
Marking_Texts KoubaiErubo_Texts(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                double a8, double a9, double a10, double a11, double a12, double a13, double a14,
                                double a15, double a16, double a17, double a18, double a19);
// "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ": rise the rise of the top plate.
Marking_Texts KoukakuErubo_Texts(double rise);
// The S pipes; a direction other than left or right marks nothing.
Marking_Texts SKan_Texts();
Marking_Texts KoubaiSKan_Texts(double top_width, double left_width, double right_width);
// The wraps.
Marking_Texts Hari_Texts();

void Making_KahenErubo(double a1, double a2, double a3, double a4, double a5, double a6);
void Making_KoubaiKakudoErubo(double a1, double a2, double a3, double a4, double a5, double a6, double a7);
void Making_Erubo3Mai(double a2, double a4, double a6);
void Making_KoubaiEruboTate(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                            double a9, double a10, double a11, double a12, double a13, double a14);
void Making_KoubaiErubo(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                        double a9, double a10, double a11, double a12, double a13, double a14, double a15,
                        double a16, double a17, double a18, double a19);
void Making_KoukakuErubo(double rise);
void Making_SKan();
void Making_KoubaiSKan(double top_width, double left_width, double right_width);
void Making_Hari();

// Points the elbow developments' marking seams (Making_Erubo, Making_Erubo_Guru, Making_Erubo2Mai) at
// the builders here.
void Marking_Elbows_Install();

}  // namespace mrx6
