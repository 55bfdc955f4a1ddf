// The routes of the families' descriptors as the build read them, for the tests below the development,
// which cannot link the catalogue: registered as the rows of one family that hold each routed shape's
// name and check and nothing else, they let the dispatcher reach a shape's check through its descriptor
// row as the program does. Every other row of such a shape is the default, the row of a shape the shared
// tables do not name. Header only, for test executables.
#pragma once
#include <array>
#include <cstddef>
#include <iterator>

#include "mrx6/checks/routed_names.h"
#include "mrx6/common/shape_family.h"

namespace mrx6::testing {

inline void Register_Built_Routes() {
  static const auto rows = [] {
    std::array<Family_Shape, std::size(Routed_Names)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
      rows[i] = Family_Shape{.name = Routed_Names[i].shape, .check = Routed_Names[i].check};
    return rows;
  }();
  static const Shape_Family routes[] = {{.stem = "routes", .shapes = rows, .tenkai = {}}};
  Register_Shape_Families(routes);
}

}  // namespace mrx6::testing
