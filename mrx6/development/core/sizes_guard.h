// A development whose sizes leave the toolbox's arithmetic without an answer (circles that do not meet,
// points on one line, a degenerate chamfer or arc) ends as the development error that names the item's
// shape, like any other size that cannot be developed, so nothing of the item is stored.
#pragma once
#include <utility>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

template <typename F>
void Sizes_Guarded(F&& body) {
  try {
    std::forward<F>(body)();
  } catch (const MathError&) {
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);
  }
}

}  // namespace mrx6
