// The shape rows of the families: for each family, in its folder here (<stem>/rows.h), the rows of its
// shapes that the entry form, the checks and the figures read (the names and checks, the size boxes, the
// sketches' scales and origins, the ends' joint lists, the opening faces ...). The family's development
// descriptor (mrx6/development/<stem>/descriptor.cpp) names each of these rows by its shape and adds what
// only the development reads (its size corrections and remaps, plate taking, window set-up ...), so that
// the program's start-up registers one row a shape, as it always has. Each rows.h gives its family's rows
// as a `Family` too (its stem and rows, no installer, no development rows), which the family's check and
// figure tests register (shape_rows_fixture.h) and so need nothing above the figures.
#pragma once
#include <span>
#include <string_view>

#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The row of `name` among a family's rows, for the descriptor that adds the development's part to it; a
// name the family has no row for does not compile.
constexpr const Family_Shape& Row_Of(std::span<const Family_Shape> rows, std::string_view name) {
  for (const Family_Shape& row : rows)
    if (row.name && std::string_view(row.name) == name) return row;
  throw "the family has no row of this shape";
}

// The development's part of a shape's row: the shape's row of the family, with what only the development
// reads added by `edit`.
template <class Edit>
constexpr Family_Shape Developed(std::span<const Family_Shape> rows, std::string_view name, Edit edit) {
  return With(Row_Of(rows, name), edit);
}

// Whether a descriptor's rows are the family's rows, one for one and in their order (the registration
// keeps the family's order).
constexpr bool Same_Shapes(std::span<const Family_Shape> descriptor, std::span<const Family_Shape> rows) {
  if (descriptor.size() != rows.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (std::string_view(descriptor[i].name) != std::string_view(rows[i].name)) return false;
  return true;
}

}  // namespace mrx6
