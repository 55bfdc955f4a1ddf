// What the dropping S-pipe plates share: the seam kind of their long edges and the guard that turns a
// triangle that cannot be laid into a development error.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6::skan_drop_detail {

inline const std::string Drop_Seam = "ﾊｾﾞｼﾝｸﾞﾙ";

// Runs the layout; circles that do not meet, points on one line or any other value without a number end
// the run naming the plate, so nothing of the item is stored.
template <class Fn>
void Guarded([[maybe_unused]] const std::string& what, Fn&& fn) {
  try {
    fn();
  } catch (const MathError& e) {
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);
  }
}
inline void Finite_Or_Throw(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) throw MathError("a length or angle has no value");
  }
}

void Seam(double dx, double dy, const std::string& s, const std::string& e, double len);
void Angles(double a, double b);

}  // namespace mrx6::skan_drop_detail
