/*
 * Shared steps for the steel sketches: placing the origin, drawing lines, holes and dimensions in
 * model units, and reading and checking sizes typed on the entry form. Slots pass through Size_Map
 * to reach the form's box numbers. On a printed sheet the origin stays as already set, the form's
 * boxes are not read and no message is shown.
 */
#include "mrx6/figures/round_fittings/steel_sketch.h"

#include <algorithm>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

int16_t Box_Of(int slot) { return Size_Map[static_cast<std::size_t>(slot)]; }

}  // namespace

// The offset is added to the base, not to the current origin, so repeated redraws do not drift.
void Steel_Origin(double dx, double dy) {
  if (!Sketch_Printing()) {
    Figure_Origin_X = Figure_Base_X + dx;
    Figure_Origin_Y = Figure_Base_Y + dy;
  }
  Figure_Scale();
}

void Steel_Dim(int slot, Sketch_Point p, Sketch_Point q, double side, double distance) {
  Pic_DimLine(Box_Of(slot), 0, p.x, p.y, q.x, q.y, 99, side, distance);
}

void Steel_Dim_Pair(int slot, Sketch_Point p, Sketch_Point q, double side, double distance) {
  Pic_DimLine(Box_Of(slot), 1, p.x, p.y, q.x, q.y, 0, side, distance);
}

// across and Gap are screen lengths, hence the division by the scale: distance 100, across 80 and
// scale 0.5 give 100 + 50 + 140 / 0.5 = 430.
double Steel_Clear_Of_Boxes(double distance, double across, double at_least) {
  // A dimension's label and box start 50 past its line's middle, in model units; a small gap on screen
  // parts them from the next line.
  constexpr double Box_Distance = 50, Gap = 60;
  const double f = Figure_Scale(0);
  if (Sketch_Printing() || !(f > 0)) return at_least;
  return std::max(at_least, distance + Box_Distance + (across + Gap) / f);
}

void Steel_Line(Sketch_Point p, Sketch_Point q, int16_t pen) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

void Steel_Rect(Sketch_Point p, Sketch_Point q, int16_t pen) {
  Steel_Line(p, {q.x, p.y}, pen);
  Steel_Line({q.x, p.y}, q, pen);
  Steel_Line(q, {p.x, q.y}, pen);
  Steel_Line({p.x, q.y}, p, pen);
}

void Steel_Hole(Sketch_Point centre, int16_t pen) { Pic_FullCircle(centre.x, centre.y, 10, pen); }

// Callers must expect null; the box stays owned by the form.
vb::TextBox* Steel_Form_Box(int slot) {
  if (Sketch_Printing() || Target_Form == nullptr) return nullptr;
  auto* form = dynamic_cast<InputMF_F_Form*>(Target_Form);
  const int16_t box = Box_Of(slot);
  if (form == nullptr || !form->Size.Exists(box)) return nullptr;
  return &form->Size[box];
}

// A missing or empty box reads as 0.
double Steel_Box_Value(int slot) {
  const vb::TextBox* box = Steel_Form_Box(slot);
  return box == nullptr ? 0 : vb::Val(box->Text.get());
}

bool Steel_Checking() { return Silent_Check == 0 && !Sketch_Printing(); }

void Steel_Checks(std::span<const Steel_Check> checks, bool equal_fails) {
  if (!Steel_Checking()) return;
  for (const Steel_Check& check : checks) {
    const vb::TextBox* guard = Steel_Form_Box(check.guard);
    // Only the guard must be filled; an empty part or limit still counts as 0.
    if (guard == nullptr || guard->Text.get().empty()) continue;
    double sum = 0;
    for (int slot : check.sum)
      if (slot >= 0) sum += Steel_Box_Value(slot);
    const double limit = Steel_Box_Value(check.limit);
    // Parts 400 + 600 against limit 1000 fail only with equal_fails. The loop goes on, so one
    // entry can raise several messages.
    if (limit < sum || (equal_fails && limit == sum))
      vb::MsgBox(check.message, vb::vbOKOnly | vb::vbExclamation, "入力ｴﾗｰ");
  }
}

}  // namespace mrx6
