// The reselection: the palette rows read backwards. For a stored shape name it finds the row of the
// buttons that choose it (palette_tables.h: Reselect_Rows, whose names are those the buttons' own rows
// give) and presses them as a user would.
#include "mrx6/entry/shape_reselect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/palette_tables.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/entry_reset.h"

namespace mrx6 {

namespace {

using F = Input_F_Entry;
using namespace palette;

// The buttons of one stored name: its row, the kind pressed after the first press (-1 none) and, for a
// branch pipe, its ends.
struct Step {
  const Reselect_Row* row = nullptr;
  int16_t kind = -1;
  const Branch_Ends* ends = nullptr;
};

struct Name_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using Step_Table = std::unordered_map<std::string, Step, Name_Hash, std::equal_to<>>;

// Every name the rows put back, with its buttons. The rows are fixed tables, so the table is made once;
// where two rows (or a row's held names and its kinds) give the same name, the first in the rows'
// order presses it, the one a walk down the rows would meet first.
Step_Table Step_Table_Of() {
  Step_Table steps;
  auto add = [&](const Names& names, const Reselect_Row& row, std::optional<int16_t> kind) {
    for (int16_t i = 0; i < names.count; ++i) {
      const auto index = static_cast<int16_t>(names.from + i);
      steps.try_emplace(names.at(index), Step{&row, kind.value_or(index)});
    }
  };
  for (const Reselect_Row& row : Reselect_Rows) {
    add(row.held, row, row.held_kind);
    add(row.kinds, row, std::nullopt);
    if (row.branch_pipe == nullptr) continue;
    for (const Branch_Ends& ends : Branch_Endings)
      steps.try_emplace(std::string(row.branch_pipe) + std::string(ends.ending), Step{&row, -1, &ends});
  }
  return steps;
}

// Each item of a job is loaded through its name; a walk down the rows comparing every name was a cost
// of every item.
Step Step_Of(std::string_view name) {
  static const Step_Table steps = Step_Table_Of();
  const auto found = steps.find(name);
  return found == steps.end() ? Step{} : found->second;
}

void Press_First(F& f, const First_Press& p) {
  if (p.plain) {
    (f.*p.plain)();
  } else if (p.indexed) {
    (f.*p.indexed)(p.index);
  } else if (p.pad1) {
    // The pad is loaded for the press and unloads itself after it; it is never shown.
    ((*Btn1_F).*p.pad1)();
  } else if (p.pad2) {
    ((*Btn2_F).*p.pad2)();
  }
}

}  // namespace

void Shape_Reselect() {
  const std::string entry = Shape_Name;
  const Step step = Step_Of(entry);
  if (step.row == nullptr) return;
  const Reselect_Row& row = *step.row;
  F& f = *Input_F_E;
  // A stored or imported item is not a sloped shape entered by hand: the upright sloped elbow's
  // kind button must not ask whether to drop the hand entry.
  if (Silent_Check == -1) Koubai_New_Entry = 0;
  // The shape's own palette, square or round: a square shape put on the form while a round one's palette
  // stands there would keep the seam and rib frames the round buttons hide, and the round palette's
  // seam margins.
  f.Select_Input_Kind(row.round ? "丸ダクト入力" : "角ダクト入力");
  {
    // An item loaded to be turned into data is shown to no one: where the kind's button follows, which
    // resets the form and runs the checks again, the first button neither resets the form nor runs the
    // checks of the default sizes.
    const bool set_up_again = step.kind >= 0 && Load_Stored_Names == -1;
    const Reset_Held reset(set_up_again);
    const Checks_Held checks(set_up_again);
    Press_First(f, row.first);
  }
  if (step.kind >= 0) (f.*row.kind)(step.kind);
  if (step.ends != nullptr) {
    f.OB_TKanL[step.ends->left].Value = true;
    f.OB_TKanR[step.ends->right].Value = true;
  }
  if (row.then == Then::Plain_Faces && (row.then_kind < 0 || row.then_kind == step.kind)) Plain_Inner_Faces(f);
}

}  // namespace mrx6
