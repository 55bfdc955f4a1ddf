// What the dropping S-pipe plates share: the seam kind of their long edges and the guard that turns a
// triangle that cannot be laid into a development error.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/sizes_guard.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6::skan_drop_detail {

inline const std::string Drop_Seam = "ﾊｾﾞｼﾝｸﾞﾙ";

// Runs the layout of the plate `what` names (core/sizes_guard.h).
template <class Fn>
void Guarded([[maybe_unused]] const std::string& what, Fn&& fn) {
  Sizes_Guarded(std::forward<Fn>(fn));
}
inline void Finite_Or_Throw(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) throw MathError("a length or angle has no value");
  }
}

void Seam(double dx, double dy, const std::string& s, const std::string& e, double len);
void Angles(double a, double b);

}  // namespace mrx6::skan_drop_detail
