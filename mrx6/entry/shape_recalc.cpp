// The recalculation of a stored item: the working copy Recalc_Sizes taken from the stored sizes, and the
// figure of the item's shape called with the arguments of the shape's recalculation row
// (Family_Shape::recalc), worked out over the working copy by item-size slot and handed by the names of
// the sizes they stand for. The figures are reached
// through the dispatcher's figure registry by the exact shape name, the same way the input checks reach
// them, so a family's row starts drawing as soon as its figures are registered; until then the row draws
// nothing, as a shape without a row does.
#include "mrx6/entry/shape_recalc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/sketch_arguments.h"
#include "mrx6/entry/family_hooks.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {

Recalc_Sizes_Type Recalc_Sizes;

namespace {

using Z = Load_Size_Type;

// The working copy's sizes by item-size slot: the 41 dimension symbols, the arc angles, the radius
// limits and the sway.
constexpr double Z::*Recalc_Slot_Fields[] = {
    &Z::W1,     &Z::H1,     &Z::W2,     &Z::H2,     &Z::W3,     &Z::H3,     &Z::W4,     &Z::H4,
    &Z::F1,     &Z::F2,     &Z::F3,     &Z::F4,     &Z::L1,     &Z::L2,     &Z::L3,     &Z::L4,
    &Z::R1,     &Z::R2,     &Z::R3,     &Z::R4,     &Z::R5,     &Z::R6,     &Z::R7,     &Z::R8,
    &Z::R9,     &Z::R10,    &Z::R11,    &Z::R12,    &Z::S1,     &Z::S2,     &Z::S3,     &Z::C1,
    &Z::C2,     &Z::C3,     &Z::C4,     &Z::C5,     &Z::C6,     &Z::C7,     &Z::Sita1,  &Z::Sita2,
    &Z::Up,     &Z::SitaR1, &Z::SitaR2, &Z::SitaR3, &Z::SitaR4, &Z::SitaR5, &Z::SitaR6, &Z::SitaR7,
    &Z::SitaR8, &Z::R1_Max, &Z::R2_Max, &Z::Sin_Fure,
};
static_assert(std::size(Recalc_Slot_Fields) == Size_Slot::Sin_Fure + 1);
static_assert(Size_Slot::SitaR1 == Size_Symbol_Count);

// The rows' texts read into arguments, each text once: the entry form recalculates on every press.
struct Text_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
std::unordered_map<std::string, std::vector<Sketch_Argument>, Text_Hash, std::equal_to<>> Recalc_Arguments_Read;

const std::vector<Sketch_Argument>& Recalc_Arguments_Of(std::string_view text) {
  auto found = Recalc_Arguments_Read.find(text);
  if (found == Recalc_Arguments_Read.end())
    found = Recalc_Arguments_Read.emplace(std::string(text), Sketch_Arguments_Of(text)).first;
  return found->second;
}

// The working copy from the stored sizes, then the size block `sizes` from the working copy.
void Take_Stored_Sizes(Item_Size& sizes) {
  Recalc_Sizes = {};
  Recalc_Sizes.sizes = Load_Size;
  Recalc_Sizes.sizes.Sin_Fure = 0;
  const Z& z = Recalc_Sizes.sizes;
  Item_Args.W = {z.W1, z.W2, z.W3, z.W4};
  Item_Args.H = {z.H1, z.H2, z.H3, z.H4};
  Item_Args.L = {z.L1, z.L2, z.L3, z.L4};
  Item_Args.F = {z.F1, z.F2, z.F3, z.F4};
  Item_Args.R = {z.R1, z.R2, z.R3, z.R4, z.R5, z.R6, z.R7, z.R8, z.R9, z.R10, z.R11, z.R12};
  Item_Args.C = {z.C1, z.C2, z.C3, z.C4, z.C5, z.C6, z.C7};
  Item_Args.S = {z.S1, z.S2, z.S3};
  Size_Block_FromLoad(sizes);
}

// The stored sizes taken, and the arguments of the shape's recalculation row worked out over them, each
// under the name of the size it stands for (a stored size as itself, "Sita1=0d" as the figure's Sita1);
// none for a shape without a row. An item the row names no size for is a fault of the row.
std::optional<Figure_Sizes> Recalc_Sizes_By_Name(Item_Size& block) {
  Take_Stored_Sizes(block);
  const Recalc_Row& row = Family_Rows_Of(Shape_Name).recalc;
  if (!row.arguments.given()) return std::nullopt;
  std::array<double, std::size(Recalc_Slot_Fields)> slots{};
  for (std::size_t n = 0; n < slots.size(); ++n) slots[n] = Recalc_Sizes.sizes.*Recalc_Slot_Fields[n];
  return Figure_Sizes_Of(Recalc_Arguments_Of(row.arguments.text()), slots, nullptr,
                         "the recalculation row of " + Shape_Name, row.arguments.text());
}

}  // namespace

namespace kaku_records {

void Shape_Recalc(Item_Size& item) {
  const std::optional<Figure_Sizes> sizes = Recalc_Sizes_By_Name(item);
  if (!sizes) return;
  // A copy of the name: a figure may change the shape name it was called for.
  const std::string shape = Shape_Name;
  {
    // The hand-over redraws every item it loads: its figure finds the target's picture once.
    const Target_Held target(Load_Stored_Names == -1);
    const Figure_Block_Held block(item);
    Call_Figure(shape, *sizes);
  }
  if (const auto after = Entry_Hooks_Of(shape).after_redraw) after({*Input_F, item, Bunkatu_Su[0]});
}

bool Shape_Sizes(Item_Size& item) {
  const std::optional<Figure_Sizes> sizes = Recalc_Sizes_By_Name(item);
  if (!sizes) return false;
  const Figure_Block_Held block(item);
  return Call_Figure_Sizes(Shape_Name, *sizes);
}

}  // namespace kaku_records

void Reset_Shape_Recalc_State() {
  Recalc_Sizes = {};
  Recalc_Arguments_Read.clear();
}

}  // namespace mrx6
