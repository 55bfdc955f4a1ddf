// The marking texts of the drains and of the sloped and the angled hoppers.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// The drains: a shifts the top and bottom plates, b the left, c the right.
Marking_Texts Doren_Texts(double a, double b, double c);
void Making_Doren(double a, double b, double c);

// "勾配_ﾎｯﾊﾟｰ": each plate from its own base width and offset.
Marking_Texts KoubaiHopper_Texts(double top_width, double top_offset, double left_width, double right_width,
                                 double left_offset, double right_offset, double ref_straight);
// "角度ﾎｯﾊﾟｰ": the edge cut kinds of the top, bottom, left and right plates.
Marking_Texts KakudoHopper_Texts(const std::string& cut_top, const std::string& cut_bottom,
                                 const std::string& cut_left, const std::string& cut_right);

// The builders the development calls once per part.
void Making_KoubaiHopper(double top_width, double top_offset, double left_width, double right_width,
                         double left_offset, double right_offset, double ref_straight);
void Making_KakudoHopper(const std::string& cut_top, const std::string& cut_bottom, const std::string& cut_left,
                         const std::string& cut_right);

}  // namespace mrx6
