// The marking texts of the drains and of the sloped and the angled hoppers.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The drains: a shifts the top and bottom plates, b the left, c the right.
Marking_Texts Doren_Texts(const Size_View& s, double a, double b, double c);
void Making_Doren(const Size_View& s, double a, double b, double c);

// "勾配_ﾎｯﾊﾟｰ": each plate from its own base width and offset.
Marking_Texts KoubaiHopper_Texts(const Size_View& s, double top_width, double top_offset, double left_width,
                                 double right_width, double left_offset, double right_offset, double ref_straight);
// "角度ﾎｯﾊﾟｰ": the edge cut kinds of the top, bottom, left and right plates.
Marking_Texts KakudoHopper_Texts(const Size_View& s, const std::string& cut_top, const std::string& cut_bottom,
                                 const std::string& cut_left, const std::string& cut_right);

// The builders the development calls once per part.
void Making_KoubaiHopper(const Size_View& s, double top_width, double top_offset, double left_width, double right_width,
                         double left_offset, double right_offset, double ref_straight);
void Making_KakudoHopper(const Size_View& s, const std::string& cut_top, const std::string& cut_bottom,
                         const std::string& cut_left, const std::string& cut_right);

// The sloped elbows and S pipe, their side plates lettered by the item's direction
// (marking/bend_plates.h).
// "勾配ｴﾙﾎﾞ立" and "勾配_ｴﾙﾎﾞ": the anchors from the development's plate widths and offsets.
Marking_Texts KoubaiEruboTate_Texts(const Size_View& s, double a1, double a2, double a3, double a4, double a5,
                                    double a6, double a7, double a8, double a9, double a10, double a11, double a12,
                                    double a13, double a14);
Marking_Texts KoubaiErubo_Texts(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6,
                                double a7, double a8, double a9, double a10, double a11, double a12, double a13,
                                double a14, double a15, double a16, double a17, double a18, double a19);
// The sloped S pipe; a direction other than left or right marks nothing.
Marking_Texts KoubaiSKan_Texts(const Size_View& s, double top_width, double left_width, double right_width);

void Making_KoubaiEruboTate(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6,
                            double a7, double a8, double a9, double a10, double a11, double a12, double a13,
                            double a14);
void Making_KoubaiErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                        double a8, double a9, double a10, double a11, double a12, double a13, double a14, double a15,
                        double a16, double a17, double a18, double a19);
void Making_KoubaiSKan(const Size_View& s, double top_width, double left_width, double right_width);

}  // namespace mrx6
