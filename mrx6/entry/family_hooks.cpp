/*
 * Finds the hooks of a shape in two steps: Family_Of gives the shape's family, whose stem picks a
 * table, and the shape's exact name then picks a row in it.
 */
#include "mrx6/entry/family_hooks.h"

#include <string_view>

#include "mrx6/common/shape_family.h"
#include "mrx6/entry/angle_elbow/entry_hooks.h"
#include "mrx6/entry/bl_box/entry_hooks.h"
#include "mrx6/entry/branch/entry_hooks.h"
#include "mrx6/entry/drain_slope/entry_hooks.h"
#include "mrx6/entry/hopper/entry_hooks.h"
#include "mrx6/entry/variant_box/entry_hooks.h"

namespace mrx6 {

std::span<const Entry_Family_Hooks> Entry_Family_Hook_Tables() {
  // Static, because the span returned refers to this array after the call ends.
  static const Entry_Family_Hooks tables[] = {
      BL_Box_Entry_Hooks(), Hopper_Entry_Hooks(),      Branch_Entry_Hooks(),
      Drain_Slope_Entry_Hooks(), Variant_Box_Entry_Hooks(), Angle_Elbow_Entry_Hooks(),
  };
  return tables;
}

const Entry_Hooks& Entry_Hooks_Of(std::string_view shape_name) {
  // Returned by reference, so it has to outlive the call; callers test its empty pointers rather
  // than a null result.
  static constexpr Entry_Hooks kNone{};
  const Shape_Family* family = Family_Of(shape_name);
  if (family == nullptr || family->stem == nullptr) return kNone;
  for (const Entry_Family_Hooks& table : Entry_Family_Hook_Tables()) {
    if (std::string_view(table.stem) != family->stem) continue;
    for (const Entry_Shape_Hooks& shape : table.shapes)
      if (shape_name == shape.name) return shape.hooks;
  }
  return kNone;
}

}  // namespace mrx6
