/*
 * Builds marking rows as plain values for the caller; the top and bottom pair comes from
 * TenChi_Texts and the side rows are appended after it.
 */
#include "mrx6/development/marking/plate_rows.h"

#include "mrx6/development/marking/plate_anchors.h"

namespace mrx6 {

Marking_Text Plate_Row(int16_t n, const std::string& key, const std::string& text2, double x, double y) {
  return {n, key, text2, x, y, 0};
}

Marking_Text Plate_Own_Row(int16_t n, const std::string& text1, const std::string& text2, double x, double y) {
  // The trailing true sets this row apart from Plate_Row, whose first text is a size key.
  return {n, text1, text2, x, y, 0, true};
}

Marking_Texts Four_Plates_Texts(double top_bottom_x, double left_x, double right_x) {
  Marking_Texts rows = TenChi_Texts(top_bottom_x, 0, 0, top_bottom_x, 0, 0);
  Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板), left_x),
                              Plate_Row(4, Marking_Key_HW, Plate_Label(Plate_Letter::右板), right_x)});
  return rows;
}

}  // namespace mrx6
