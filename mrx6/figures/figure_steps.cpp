#include "mrx6/figures/figure_steps.h"

#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/figures/figure_outputs.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Size_Box(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }

float Scale_Base_Of(std::initializer_list<double> sizes) {
  float base = 0;
  for (double size : sizes)
    if (static_cast<float>(size) > base) base = static_cast<float>(size);
  return base;
}

void Figure_Start(float scale_base) {
  Scale_BaseSize = scale_base;
  if (Kaikou_Mode != vb::Text_True && Print_Mode != vb::Text_True) Pic_Clear();
}

void Store_Figure_Sizes(std::span<const int16_t> slots, std::span<const double> values) {
  for (std::size_t i = 0; i < slots.size() && i < values.size(); ++i)
    Input_Size[static_cast<std::size_t>(slots[i])] = values[i];
}

void Print_End_Code(int16_t end, double x, double y, double angle, double distance) {
  Print_Text(Print_Setu_Texts[static_cast<std::size_t>(end - 1)][1], x, y, angle, distance);
}

}  // namespace mrx6
