// Two items compared field by field, for the tests that hold the item typed, the item loaded back and the
// item its stored rows give to be one value.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "mrx6/common/item.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {

// The fields in which two items differ, each with both values.
inline std::vector<std::string> Item_Differences(const Item& a, const Item& b) {
  std::vector<std::string> out;
  const auto field = [&out](const std::string& name, const auto& x, const auto& y) {
    if (x == y) return;
    std::ostringstream text;
    text << name << ": " << x << " / " << y;
    out.push_back(text.str());
  };
  field("shape", a.shape, b.shape);
  for (std::size_t k = 0; k < a.sizes.size(); ++k) field("size slot " + std::to_string(k), a.sizes[k], b.sizes[k]);
  for (std::size_t i = 0; i < a.ends.size(); ++i) {
    const std::string end = "end " + std::to_string(i + 1) + " ";
    field(end + "joint", a.ends[i].joint, b.ends[i].joint);
    field(end + "joint shown", a.layout.joint_shown[i], b.layout.joint_shown[i]);
    field(end + "steel size", a.ends[i].steel_size, b.ends[i].steel_size);
    field(end + "steel material", a.ends[i].steel_material, b.ends[i].steel_material);
    field(end + "blanked", a.ends[i].blanked, b.ends[i].blanked);
    field(end + "stored joint", a.ends[i].row.joint, b.ends[i].row.joint);
    field(end + "stored steel size", a.ends[i].row.steel_size, b.ends[i].row.steel_size);
    field(end + "stored steel material", a.ends[i].row.steel_material, b.ends[i].row.steel_material);
    field(end + "stored blank plate", a.ends[i].row.blanked, b.ends[i].row.blanked);
    field(end + "top/bottom", a.ends[i].top_bottom, b.ends[i].top_bottom);
    field(end + "top/bottom amount", a.ends[i].top_bottom_amount, b.ends[i].top_bottom_amount);
    field(end + "top offset", a.ends[i].top_offset, b.ends[i].top_offset);
    field(end + "bottom offset", a.ends[i].bottom_offset, b.ends[i].bottom_offset);
  }
  for (std::size_t i = 0; i < a.thicknesses.size(); ++i)
    field("thickness " + std::to_string(i + 1), a.thicknesses[i], b.thicknesses[i]);
  field("material", a.material, b.material);
  field("seam", a.seam, b.seam);
  field("inner seam", a.inner_seam, b.inner_seam);
  field("inner seam shown", a.layout.inner_seam_shown, b.layout.inner_seam_shown);
  field("rib", a.rib, b.rib);
  field("seal", a.seal, b.seal);
  field("flange material", a.flange_material, b.flange_material);
  field("quantity", a.quantity, b.quantity);
  field("number 1", a.number1, b.number1);
  field("number 2", a.number2, b.number2);
  const Item_Options &x = a.options, &y = b.options;
  field("across", x.across, y.across);
  field("across kind", x.across_kind, y.across_kind);
  field("along", x.along, y.along);
  field("along count", x.along_count, y.along_count);
  for (std::size_t i = 0; i < x.along_panel_counts.size(); ++i)
    field("along panel count " + std::to_string(i + 1), x.along_panel_counts[i], y.along_panel_counts[i]);
  field("across required", x.across_required, y.across_required);
  field("guide", x.guide, y.guide);
  for (std::size_t i = 0; i < x.division_joints.size(); ++i)
    field("division joint " + std::to_string(i + 1), x.division_joints[i], y.division_joints[i]);
  field("slope", x.slope, y.slope);
  field("spare number", x.spare_number, y.spare_number);
  field("checked", x.checked, y.checked);
  field("direction", x.direction, y.direction);
  field("branch elbow direction", x.branch_elbow_direction, y.branch_elbow_direction);
  field("flange kind", x.flange_kind, y.flange_kind);
  field("divisions", x.divisions, y.divisions);
  field("box divisions", x.box_divisions, y.box_divisions);
  field("lining", x.lining, y.lining);
  field("box joint", x.box_joint, y.box_joint);
  field("plate size", x.plate_size, y.plate_size);
  // A field added to the item and left out above shows here.
  if (out.empty() && !(a == b)) out.push_back("a field the list above does not name");
  return out;
}

// An item loaded or read back, with what is not the typed item's taken from it: the L1 and L2 stored for a
// shape that keeps its end-plate split (its descriptor says so) are the split its development works out at
// 登録, not sizes the user typed; an inner seam box the shape hides is not the item's own (the load leaves it
// as the form's reset filled it).
inline Item As_Compared(Item item, const Item& typed) {
  if (Family_Rows_Of(typed.shape).keep_end_split.on_register) {
    item.sizes[Sym::L1] = typed.sizes[Sym::L1];
    item.sizes[Sym::L2] = typed.sizes[Sym::L2];
  }
  if (!typed.layout.inner_seam_shown) item.inner_seam = typed.inner_seam;
  return item;
}

}  // namespace mrx6::testing
