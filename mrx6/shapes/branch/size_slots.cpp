#include "mrx6/shapes/branch/size_slots.h"

#include <array>
#include <string_view>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The further boxes by offset kind and direction; an empty direction matches any direction.
struct Two_Way_Row {
  std::string_view fure_kind;
  std::array<std::string_view, 2> muki_tate;
  const char* boxes;
};
constexpr Two_Way_Row Two_Way_RS_Tails[] = {
    {"内ﾌﾚ", {}, "R5 R6"},
    {"芯ﾌﾚ", {"横"}, "R5 R6"},
    {"芯ﾌﾚ", {"立上げ", "立下げ"}, "C5 R3 R5"},
    {"外ﾌﾚ", {"横"}, "R5 R6"},
    {"外ﾌﾚ", {"立上げ", "立下げ"}, "R5"},
};

// The offset kind from the signs of F3 and F4; a sign pair that fits no kind keeps it.
void Derive_Fure_Kind(const std::array<double, 70>& entered) {
  const double f3 = entered[Sym::F3];
  const double f4 = entered[Sym::F4];
  if (f3 <= 0 && f4 >= 0) Fure_Kind = "芯ﾌﾚ";
  else if (f3 < 0 && f4 < 0) Fure_Kind = "内ﾌﾚ";
  else if (f3 > 0 && f4 > 0) Fure_Kind = "外ﾌﾚ";
}

}  // namespace

const char* Two_Way_RS_More_Boxes(const Size_Slot_Item& item) {
  Derive_Fure_Kind(item.entered);
  for (const Two_Way_Row& tail : Two_Way_RS_Tails) {
    if (tail.fure_kind != Fure_Kind) continue;
    bool any = tail.muki_tate[0].empty();
    for (std::string_view m : tail.muki_tate)
      if (!m.empty() && m == item.direction) any = true;
    if (any) return tail.boxes;
  }
  return nullptr;
}

}  // namespace mrx6
