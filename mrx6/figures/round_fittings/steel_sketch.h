// What the sketches of the steel items (flanges, brackets, stops, W angles, stands, duct legs), the hoods,
// the wire net and the canvas share: the origin on the entry form, the lines, holes and dimension lines
// they draw in model millimetres, and the entry boxes their checks, completions and largest sides read.
//
// Those boxes are the entry form's own and are read only while the entry form is the picture drawn: a
// printed sheet's figure reads nothing of the form, whatever the form holds. Checks and completions are
// also left out while the form is drawn silently (Silent_Check not 0, as while a stored item is loaded
// back), so a loaded item keeps its stored sizes and shows no message.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "mrx6/figures/round_fittings/sketch_state.h"

namespace vb {
class TextBox;
}

namespace mrx6 {

// On the entry form, the model origin dx to the right of and dy above the form's figure base point; a
// printed sheet keeps the origin the dispatcher set. The scale of the group is taken either way, so the
// boxes drawn with the stored scale use this figure's.
void Steel_Origin(double dx, double dy);

// The dimension line of a size slot between two model points, set off towards `side` (0 right, 90 up,
// 180 left, 270 down) by `distance`, its box in the one-box layout; the pair layout puts the slot's box
// and the next one with the "×" sign Fugou(0) between.
void Steel_Dim(int slot, Sketch_Point p, Sketch_Point q, double side, double distance);
void Steel_Dim_Pair(int slot, Sketch_Point p, Sketch_Point q, double side, double distance);
// On the entry form, the distance for a dimension line that must stand clear past the label and box of
// a line set off by `distance` on the same side: `across` is what that label and box take on screen
// towards the side (their height, or their width for a side to the left or right), in picture units.
// The boxes keep their size while the sketch's scale shrinks with the item, so the distance grows as the
// scale falls. `at_least` where that is farther, and on a printed sheet, which shows values, not boxes.
double Steel_Clear_Of_Boxes(double distance, double across, double at_least);
void Steel_Line(Sketch_Point p, Sketch_Point q, int16_t pen);
// A rectangle drawn as four lines between two opposite corners.
void Steel_Rect(Sketch_Point p, Sketch_Point q, int16_t pen);
// A bolt hole: a whole circle of radius 10.
void Steel_Hole(Sketch_Point centre, int16_t pen);

// The entry form's box of a size slot while the entry form is drawn; nullptr on a printed sheet, while
// another form is the target, and for a slot without a box.
vb::TextBox* Steel_Form_Box(int slot);
// The numeric value of that box's text (its leading number; 0 for an empty text or no box).
double Steel_Box_Value(int slot);

// One range check: made only when the guard box holds a text; it fails when the limit's value is below
// the sum of the listed slots' values (-1 ends the list), or equal to it where equality fails too.
struct Steel_Check {
  int guard, limit;
  std::array<int, 3> sum;
  const char* message;
};
// Makes the checks in their order on the entry form: each failure is its own message box (入力ｴﾗｰ,
// exclamation, OK) and nothing else happens. Nothing is read or shown on a printed sheet or while the
// form is drawn silently.
void Steel_Checks(std::span<const Steel_Check> checks, bool equal_fails);
// True while checks and completions may read and write the entry form's boxes.
bool Steel_Checking();

}  // namespace mrx6
