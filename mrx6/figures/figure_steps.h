// Steps every shape's sketch takes the same way, whatever the family: the entry box of a size symbol, the governing size of the scale, the start of a run (the
// picture cleared unless the opening form draws or a sheet is printed), the sizes stored into the
// item's size block by a slot table, and the short joint codes printed at the ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace mrx6 {

// The entry box of the current shape that carries the size symbol `symbol` (Sym::W1 ...).
int16_t Size_Box(int symbol);

// The governing size of the drawing scale: the largest of the sizes, each taken as a Single.
float Scale_Base_Of(std::initializer_list<double> sizes);

// The start of a run: the scale's governing size set, the picture cleared unless the opening form
// draws or a sheet is printed.
void Figure_Start(float scale_base);

// The sizes of a run into the item's size block: value i into slot i of the shape's slot table. A list
// of values longer or shorter than the table does not build.
void Store_Figure_Sizes(std::span<const int16_t> slots, std::span<const double> values);
template <std::size_t N>
void Store_Figure_Sizes(const std::array<int16_t, N>& slots, const double (&values)[N]) {
  Store_Figure_Sizes(std::span<const int16_t>(slots), std::span<const double>(values));
}

// On a printed sheet, the short joint code of end 1 or 2 (the second text of the end's row).
void Print_End_Code(int16_t end, double x, double y, double angle, double distance);

}  // namespace mrx6
