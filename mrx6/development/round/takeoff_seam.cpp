/*
 * Each function hands back one of its two allowances unchanged.
 */
#include "mrx6/development/round/takeoff_seam.h"

#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

double Tee_Takeoff_Seam(double t_row, double) { return t_row; }

double Y_Takeoff_Seam(double, double y_row) { return y_row; }

double Takeoff_Seam_By_Angle(double t_row, double y_row) {
  // The angle comes from Development_Item(), not the arguments; even 89.9 gives y_row.
  return Development_Item().sizes[Sym::Sita1] == 90 ? t_row : y_row;
}

}  // namespace mrx6
