/*
 * Stacks a shape's size boxes in one column 400 apart: box 0 at 4800, box 3 at 3600.
 */
#include "mrx6/figures/fitting_store_figures.h"

#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Show_Fitting_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

}  // namespace mrx6
