/*
 * Fills shared sketch values from raw size lists, the scale base and the governing size, and shows
 * a part-by-part area.
 */
#include "mrx6/figures/sheet_area.h"

#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/sketch/area_caption.h"

namespace mrx6 {

void ScaleBase_FromList(const double* list, int16_t n) {
  // A negative n counts as an empty list, which leaves the base at 0.
  const std::vector<double> sizes(list, list + (n > 0 ? n : 0));
  Scale_BaseSize = 0;
  for (double size : sizes)
    if (static_cast<float>(size) > Scale_BaseSize) Scale_BaseSize = static_cast<float>(size);
}

void MaxSize_FromList(const double* list, int16_t n) {
  MaxSize_List = {0, 0, 0};
  for (int16_t i = 0; i < n; ++i)
    if (list[i] > MaxSize_List[0]) MaxSize_List[0] = list[i];
}

void Show_Sheet_Area(double first, double second, double third) {
  if (Figure_Ready == 0) return;
  const double fourth = 0;
  const float total = static_cast<float>(second + first + third + fourth);
  // The sum is rounded to float before the double multiplication and the product again after it,
  // so merging these steps could change the last digits.
  Item_Area = static_cast<float>(static_cast<double>(total) * Heibei_Keisu[0]);
  Show_Area(Item_Area);
}

}  // namespace mrx6
