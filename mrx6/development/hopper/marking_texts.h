// The hopper family's marking texts: the hoppers, the R hoppers, the split hoppers, the paddle's wrap
// plate and the two-plate hopper.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The R hopper bodies, with connection end 2 joined otherwise than ｸﾞﾙ巻き, and joined ｸﾞﾙ巻き (the end
// plate in TumaIta_Bunkatu pieces).
Marking_Texts HopperR_Texts(const Size_View& s);
Marking_Texts HopperR_Guru_Texts(const Size_View& s);
void Making_HopperR(const Size_View& s);
void Making_HopperR_Guru(const Size_View& s);

// "ﾎｯﾊﾟｰ" and "S管_3分割". The straight length of end 2 and the seam kinds are not read.
Marking_Texts Hopper_Texts(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2);
// "ﾎｯﾊﾟｰ天地分割": top and bottom in two pieces each. Base widths of the first and second piece at end 1,
// then at end 2 (only those at end 1 are read).
Marking_Texts HopperTenti_Texts(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2,
                                double first_e1, double second_e1, double first_e2, double second_e2);
// "ﾎｯﾊﾟｰﾂﾏ分割": the side plates in two pieces each; heights of the first and second side piece at end 1,
// then at end 2.
Marking_Texts HopperTuma_Texts(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2,
                               double side_first_e1, double side_second_e1, double side_first_e2,
                               double side_second_e2);
// "ﾎｯﾊﾟｰ縦分割": every plate in two pieces.
Marking_Texts HopperTate_Texts(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2,
                               double first_e1, double second_e1, double first_e2, double second_e2,
                               double side_first_e1, double side_second_e1, double side_first_e2,
                               double side_second_e2);
// "ﾊｺﾞｲﾀ" and "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ": the wrap plate in 1 piece, 2 joined at a corner, 2 joined at the centre or 3,
// labelled W, W1-W3 behind the part label. Any other division marks the top and bottom only.
Marking_Texts Hagoita_Texts(const Size_View& s, int16_t division, double extension1, double extension2, double slant,
                            double ref_straight);
// "ﾎｯﾊﾟｰ2枚取り": plate 1 (the W, H, W faces) lettered as the face the cut shows (bottom when cut
// outside face up, top when inside face up), plate 2 as the right plate; a and b the seam allowances of
// the two plates.
Marking_Texts Hopper2Mai_Texts(const Size_View& s, double a, double b);

// The builders the development calls once per part.
void Making_Hopper(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2);
void Making_HopperTenti(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                        double second_e1, double first_e2, double second_e2);
void Making_HopperTuma(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2);
void Making_HopperTate(const Size_View& s, double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                       double second_e1, double first_e2, double second_e2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2);
void Making_Hagoita(const Size_View& s, int16_t division, double extension1, double extension2, double slant, double ref_straight);
void Making_Hopper_2Mai(const Size_View& s, double unread, double a, double b);

}  // namespace mrx6
