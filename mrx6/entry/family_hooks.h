// What a shape family does on the entry form besides what its descriptor's rows say: how the left/right
// option turns a shape's slope, what the item load restores by the family's own buttons and works out
// again, and what follows the redraw of a stored item. Each family that has any keeps them in its entry
// folder (mrx6/entry/<stem>/entry_hooks.cpp), a table by the names of its shapes under the family's stem,
// and the list below names those tables; the entry form asks Entry_Hooks_Of for the shape it shows. So
// the development's descriptors, below the entry form, name nothing of it.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mrx6 {

class Input_F_Entry;
class Input_F_Form;
struct Load_Size_Type;

// What the load hooks are given of the stored item being restored: the entry form, its stored sizes by
// name and the stored value of each of the shape's size boxes, and its stored top/bottom setting of
// ends 1-4 (names and values).
struct Entry_Load_Item {
  Input_F_Entry& form;
  const Load_Size_Type& sizes;
  const std::vector<double>& box_values;
  const std::array<std::string, 4>& tenchi_names;
  const std::array<double, 4>& tenchi_values;
};

// What follows a stored item's redraw on the entry form is given: the form, the item's sizes as the
// redraw left them and its division count.
struct Recalc_Item {
  Input_F_Form& form;
  const std::array<double, 70>& sizes;
  int16_t division = 0;
};

struct Entry_Hooks {
  // How the left/right option turns the slope: shows and presses the family's slope arrows of the side
  // chosen; none: the direction alone.
  void (*slope_direction)(Input_F_Entry& form, bool left) = nullptr;
  // Restores the stored slope direction code by the family's buttons (the sloped elbows'); none: by the
  // common buttons.
  void (*incline)(Input_F_Entry& form, int16_t code) = nullptr;
  // Presses the family's split buttons (the divided hoppers'); none: nothing.
  void (*split)(Input_F_Entry& form) = nullptr;
  // Works out top/bottom offsets again before the redraw (end 2's from end 1's, the louvre chamber) and
  // after it (the third end's of a fork turned to the right, not lying); none: nothing.
  void (*offsets)(const Entry_Load_Item& item) = nullptr;
  void (*offsets_after_redraw)(const Entry_Load_Item& item) = nullptr;
  // What follows the figure when a stored item is redrawn (the split BL box's drawn division count, the
  // inner common plate's face buttons); none: nothing.
  void (*after_redraw)(const Recalc_Item& item) = nullptr;
};

struct Entry_Shape_Hooks {
  const char* name = nullptr;
  Entry_Hooks hooks{};
};

// A family's table: its stem (the descriptor's) and its shapes that have hooks.
struct Entry_Family_Hooks {
  const char* stem = nullptr;
  std::span<const Entry_Shape_Hooks> shapes;
};

// The families' tables, one for each family that has hooks.
std::span<const Entry_Family_Hooks> Entry_Family_Hook_Tables();

// The hooks of a shape (exact text): those its registered family's table gives it; none (every hook
// empty) for a shape whose family has no table or no row for it, and for a shape no family holds.
const Entry_Hooks& Entry_Hooks_Of(std::string_view shape_name);

}  // namespace mrx6
