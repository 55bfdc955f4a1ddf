#include "mrx6/figures/fitting_store_figures.h"

#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Register_Store_Figure(Routed_Shape shape, std::span<const int16_t> slots, void (*also)(Figure_Args)) {
  Register_Figure(shape, slots.size(), [slots, also](Figure_Args a) {
    Store_Figure_Sizes(slots, std::span<const double>(a.data(), slots.size()));
    if (also != nullptr) also(a);
    Show_Fitting_Boxes();
  });
}

void Show_Fitting_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

}  // namespace mrx6
