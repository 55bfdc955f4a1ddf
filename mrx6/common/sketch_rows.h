// The rows of a shape that the entry form's sketch and the printed sheets' sketch read: what the entry
// form sets up for the shape's sketch. Plain data, held by the shape's descriptor (Family_Shape).
#pragma once
#include <cstdint>
#include <initializer_list>

namespace mrx6 {

// When the entry form offers the openings entry (開口入力) for a shape: never; always; only while the form
// is shown, when end 2 is closed with ｸﾞﾙ巻き (left as it is while the form is hidden); by the division
// (undivided: offered, in two: not, any other count: left as it is); as that, but an undivided item only
// when end 1 stands level (no top or bottom offset); whenever end 1 stands level.
enum class Openings_Rule : uint8_t { Never, Always, Closed_End2_While_Shown, By_Division, By_Division_Level_End1,
                                     Level_End1 };
// The openings rule when the sketch is cleared and when the form is reset for the shape.
struct Openings_Offer {
  Openings_Rule on_clear = Openings_Rule::Never;
  Openings_Rule on_reset = Openings_Rule::Never;
};
constexpr Openings_Offer Openings(Openings_Rule both) { return {both, both}; }
constexpr Openings_Offer Openings(Openings_Rule on_clear, Openings_Rule on_reset) { return {on_clear, on_reset}; }

// What the entry form's sketch sets up for a shape: the openings entry, the 3D view button, the labels of
// the radius-code legend it shows (bit n for label n; the legend hides none), and whether a shown end left
// unset starts at 上下芯 (centres level) instead of 地平 (bottoms level).
struct Entry_Sketch {
  Openings_Offer openings{};
  bool view3d = false;
  uint8_t radius_legend = 0;
  bool ends_centred = false;
};
constexpr uint8_t Legend_Labels(std::initializer_list<int> labels) {
  uint8_t bits = 0;
  for (int label : labels) bits |= static_cast<uint8_t>(1u << label);
  return bits;
}

}  // namespace mrx6
