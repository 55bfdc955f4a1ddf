/*
 * Builds the labels, anchors and rows for the plates of bent pieces. The side labels read the
 * direction and the part label from shared state at each call, so the item must be set up first.
 */
#include "mrx6/development/marking/bend_plates.h"

#include <cmath>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/nest_settings.h"

namespace mrx6 {

const std::string Marking_Key_W2H2 = "マーキングW2×H2";
const std::string Marking_Key_H2W2 = "マーキングH2×W2";

std::string Marking_Side_Label(bool right_plate, const std::string& suffix) {
  if (Muki_LR != "左" && Muki_LR != "右") return Marking_ItemText + ItaNo_Hyphen + suffix;
  return Plate_Label(right_plate ? Plate_Letter::右板 : Plate_Letter::左板, suffix);
}
std::string Marking_Side_First(const std::string& suffix) { return Marking_Side_Label(Muki_LR == "左", suffix); }
std::string Marking_Side_Second(const std::string& suffix) { return Marking_Side_Label(Muki_LR != "左", suffix); }

// With half = 150 and zero_extra = 10, an offset of 50 gives 200, 0 gives 160 and -50 gives 150
// plus `negative`; the size of a negative offset does not enter.
double Marking_By_Offset(double half, double o, double zero_extra, double negative) {
  if (o > 0) return std::abs(o) + half;
  if (o == 0) return half + zero_extra;
  return half + negative;
}

Marking_Texts Marking_Offset_TopBottom(const std::string& key, double top_x, bool top_offset, double tx, double ty,
                                       double t_angle, double bottom_x, bool bottom_offset, double bx, double by,
                                       double b_angle) {
  // The two plates are decided separately. Without offset y is 0, but the angle still applies, so
  // it must be valid in both cases.
  return {top_offset ? Marking_Text{1, key, Plate_Label(Plate_Letter::天板), tx, ty, t_angle}
                     : Marking_Text{1, key, Plate_Label(Plate_Letter::天板), top_x, 0, t_angle},
          bottom_offset ? Marking_Text{2, key, Plate_Label(Plate_Letter::地板), bx, by, b_angle}
                        : Marking_Text{2, key, Plate_Label(Plate_Letter::地板), bottom_x, 0, b_angle}};
}

}  // namespace mrx6
